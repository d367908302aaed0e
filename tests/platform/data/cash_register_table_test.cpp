/*
 * Holds the cash register table CDJ to its declared layout and to what the store keeps of it. The
 * first two tests read only the catalog's declaration, so they need no database: one checks field
 * numbers, types and widths, the other the keys. The last test derives from the database fixture
 * and writes a row through the store, then reads it into a second record by primary key.
 */
#include "data_fixture.h"

namespace kopa {
namespace {

// The register form numbers its history fields by their place in the record, and other modules
// read the fields this module never names: the layout is fixed.
TEST(CashRegisterTableTest, FieldsKeepTheirNumbersInTheRecord) {
  struct Case {
    const char* field;
    int number;
    FieldType type;
    int capacity;
  };
  const Case cases[] = {
      {"CDJ:CAJA", 1, FieldType::CString, 4},           {"CDJ:DESCRIPCION", 2, FieldType::CString, 40},
      {"CDJ:IDCCJ", 3, FieldType::CString, 5},          {"CDJ:LISTAV", 9, FieldType::Short, 0},
      {"CDJ:LISTAC", 11, FieldType::Short, 0},          {"CDJ:BODEGA", 12, FieldType::CString, 2},
      {"CDJ:MONEDA", 15, FieldType::CString, 3},        {"CDJ:CUENTA", 16, FieldType::CString, 30},
      {"CDJ:MONT_MAX", 17, FieldType::Real, 0},         {"CDJ:MONT_FOFI", 20, FieldType::Real, 0},
      {"CDJ:TIMER", 23, FieldType::Long, 0},            {"CDJ:IND_BALANCEO", 24, FieldType::CString, 1},
      {"CDJ:RECAUDADOR", 26, FieldType::CString, 20},   {"CDJ:CPTFOFI", 28, FieldType::CString, 16},
      {"CDJ:IND_SOLICITA", 34, FieldType::CString, 1},  {"CDJ:SUBTIPOFCT", 40, FieldType::CString, 20},
      {"CDJ:UBICACION", 41, FieldType::CString, 20},    {"CDJ:AREA", 47, FieldType::CString, 20},
      {"CDJ:CCOSTO", 51, FieldType::CString, 20},       {"CDJ:INDCTLTURNO", 56, FieldType::CString, 1},
      {"CDJ:INDCOMENTARIO", 59, FieldType::CString, 1},
  };
  const TableDecl& t = Catalog::instance().table("CDJ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // Numbers here count from 1 and fieldIndex from 0, so CDJ:CAJA at index 0 is number 1. An
    // unknown name gives -1, which becomes 0 and matches no case, so the test stops before the
    // subscript below.
    ASSERT_EQ(t.fieldIndex(c.field) + 1, c.number);
    const FieldTraits& traits = t.fields[static_cast<size_t>(c.number - 1)].traits;
    EXPECT_EQ(traits.type, c.type);
    // Only the string types have a width here; Short, Long and Real fields are expected to report
    // 0.
    EXPECT_EQ(traits.capacity(), c.capacity);
  }
  EXPECT_GT(t.fields.size(), 59u);
}

TEST(CashRegisterTableTest, RegistersAreReadByCodeDescriptionOrBillingCentre) {
  const TableDecl& t = Catalog::instance().table("CDJ");
  EXPECT_EQ(t.primaryKey().name, "CDJ:CDJLLAVE");
  // Key fields are held as indexes, not numbers: 0 is CDJ:CAJA, number 1 in the test above.
  EXPECT_EQ(t.primaryKey().fields, std::vector<int>{0});
  ASSERT_NE(t.key("CDJ:CDJLLAVE1"), nullptr);
  EXPECT_EQ(t.key("CDJ:CDJLLAVE1")->fields.front(), t.fieldIndex("CDJ:DESCRIPCION"));
  ASSERT_NE(t.key("CDJ:CDJLLAVE2"), nullptr);
  EXPECT_EQ(t.key("CDJ:CDJLLAVE2")->fields.front(), t.fieldIndex("CDJ:IDCCJ"));
}

class CashRegisterStoreTest : public testing::DatabaseTest {};

TEST_F(CashRegisterStoreTest, FieldsNoWindowShowsRoundTrip) {
  const TableDecl& t = Catalog::instance().table("CDJ");
  Record r(t);
  r["CDJ:CAJA"] = "C1";
  r["CDJ:CAMPO21"] = "ABCD";
  r["CDJ:CAMPO33"] = "X";
  r["CDJ:CAMPO67"] = "FIN";
  ASSERT_TRUE(store::insert(r));

  // A fresh record with just the key set, so the values compared below can only come from the
  // stored row.
  Record back(t);
  back["CDJ:CAJA"] = "C1";
  ASSERT_TRUE(store::fetch(back, t.primaryKey()));
  EXPECT_EQ(back["CDJ:CAMPO21"].clipped(), "ABCD");
  EXPECT_EQ(back["CDJ:CAMPO33"].clipped(), "X");
  EXPECT_EQ(back["CDJ:CAMPO67"].clipped(), "FIN");
}

}  // namespace
}  // namespace kopa
