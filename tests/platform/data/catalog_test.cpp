/*
 * Checks the table declarations every other data test relies on, without opening a database. Some
 * tests walk the whole catalog for rules that hold for each table, others compare chosen fields,
 * aliases and relations with literal expectations. All of them read the one shared Catalog
 * instance and change nothing in it, so their order does not matter.
 */
#include <kopa/data/catalog.h>

#include <gtest/gtest.h>

#include <set>

namespace kopa {
namespace {

TEST(CatalogTest, EveryTableHasADescriptionAPrimaryKeyAndQualifiedFields) {
  for (const auto& t : Catalog::instance().tables()) {
    SCOPED_TRACE(t.code);
    EXPECT_FALSE(t.description.empty());
    ASSERT_FALSE(t.keys.empty());
    EXPECT_TRUE(t.primaryKey().unique);
    // A field's full name is its table's code, a colon and the column name used in SQL, as in
    // TRF:PLAZO for column PLAZO.
    for (const auto& f : t.fields) EXPECT_EQ(f.name, t.code + ":" + f.column());
    // rfind with position 0 can match only at the start, so this is a prefix test that does not
    // search the rest of the name.
    for (const auto& k : t.keys) EXPECT_EQ(k.name.rfind(t.code + ":", 0), 0u) << k.name;
  }
}

TEST(CatalogTest, LayoutsFollowTheRecordOrderAndWidths) {
  struct Case {
    const char* field;
    int index;
    FieldType type;
    int capacity;
  };
  const Case cases[] = {
      {"TRF:COMPANIA", 0, FieldType::CString, 20},  {"TRF:AMORTIZACION", 4, FieldType::Long, 0},
      {"TRFI:TP_IMPT", 9, FieldType::CString, 1},   {"TRFI:NTZ", 11, FieldType::CString, 2},
      {"TRFI:ORIGEN", 26, FieldType::CString, 20},  {"IPF:IND_APLICA", 12, FieldType::CString, 1},
      {"CPB:IMPUTACION", 15, FieldType::CString, 30}, {"BCT:TARIFA", 14, FieldType::Real, 0},
      {"BCT:F_APERTURA", 5, FieldType::Date, 0},    {"FPF:FUENTE", 28, FieldType::CString, 1},
      {"FPF:CTA_BCO_G", 39, FieldType::CString, 20}, {"FPF:PAGOPOS", 23, FieldType::Short, 0},
      {"PLT:TIPO", 1, FieldType::String, 20},       {"MNDC:DESTINO", 3, FieldType::CString, 3},
      {"VGSD:DATO", 3, FieldType::CString, 60},     {"DTR:PER_COMPANY", 2, FieldType::Short, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The position of the colon is also the length of the code: in TRFI:NTZ it is 4, which leaves
    // TRFI. Each case therefore needs its table prefix.
    std::string code(c.field, std::string_view(c.field).find(':'));
    const TableDecl& t = Catalog::instance().table(code);
    EXPECT_EQ(t.fieldIndex(c.field), c.index);
    ASSERT_GE(t.fieldIndex(c.field), 0);
    const FieldTraits& traits = t.fields[static_cast<size_t>(c.index)].traits;
    EXPECT_EQ(traits.type, c.type);
    EXPECT_EQ(traits.capacity(), c.capacity);
  }
}

TEST(CatalogTest, NamesResolveWithoutRegardToCase) {
  const Catalog& c = Catalog::instance();
  ASSERT_NE(c.find("trfi"), nullptr);
  EXPECT_EQ(c.find("trfi"), c.find("TRFI"));
  EXPECT_EQ(c.table("TRF").fieldIndex("trf:descripcion"), 2);
  // The prefix counts: TRF has a DESCRIPCION of its own at index 2, yet the name qualified with
  // IPF is not found in it.
  EXPECT_EQ(c.table("TRF").fieldIndex("IPF:DESCRIPCION"), -1);
  // Addresses are compared, so key() must return the element inside the table's own list and not a
  // copy.
  EXPECT_EQ(c.table("TRF").key("trf:trfllave1"), &c.table("TRF").keys[1]);
  EXPECT_EQ(c.find("NOPE"), nullptr);
}

TEST(CatalogTest, AliasesAreSecondBuffersOnTheSameTable) {
  const Catalog& c = Catalog::instance();
  for (auto [alias, base] : {std::pair{"A_IPF", "IPF"}, std::pair{"A_BCO", "BCO"}}) {
    const TableDecl& a = c.table(alias);
    const TableDecl& b = c.table(base);
    EXPECT_TRUE(a.isAlias());
    // SQL for an alias goes to the base table, while its field and key names carry the alias as
    // prefix, as in A_IPF:IPFLLAVE. That keeps the two buffers' names apart.
    EXPECT_EQ(a.sqlName, b.code);
    ASSERT_EQ(a.fields.size(), b.fields.size());
    EXPECT_EQ(a.fields[0].name, std::string(alias) + ":" + b.fields[0].column());
    EXPECT_NE(a.key(std::string(alias) + ":" + base + "LLAVE"), nullptr);
  }
}

TEST(CatalogTest, ParentChildRelationsLinkExistingFields) {
  const Catalog& c = Catalog::instance();
  // Collected as a set of pairs so the check does not depend on the order of declaration. A
  // further relation passes; one missing from the list below fails.
  std::set<std::pair<std::string, std::string>> declared;
  for (const auto& r : c.relations()) declared.insert({r.parent, r.child});
  for (auto [parent, child] : {std::pair{"TRF", "TRFI"}, {"IPF", "IPFR"}, {"IPF", "IPFB"}, {"PDR", "PDRI"},
                               {"CPB", "CPBR"}, {"BCO", "CPBC"}, {"BCO", "BCU"}, {"BCU", "BCT"},
                               {"TRFI", "TRFP"}, {"BCO", "BCOA"}})
    EXPECT_TRUE(declared.count({parent, child})) << parent << "->" << child;
  // The size is asserted first because the next line takes element 0. The lower-case code also
  // shows that this lookup ignores case.
  ASSERT_EQ(c.childrenOf("bcu").size(), 1u);
  EXPECT_EQ(c.childrenOf("bcu")[0]->child, "BCT");
  EXPECT_EQ(c.parentsOf("BCT")[0]->parent, "BCU");
}

}  // namespace
}  // namespace kopa
