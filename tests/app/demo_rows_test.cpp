// The demo database a newcomer learns from: every row stored, every stored code one its drop
// list offers, every code within the entry that edits it.
#include <demo_rows.h>
#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/rt/picture.h>
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace kopa;

class DemoRows : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    refused = kopa2::host::addDemoRows("01");
  }
  // The stored values of a field named as a window uses it ("TBL:FIELD"); none when the table
  // is not one of the data module's.
  std::vector<std::string> stored(const std::string& use) {
    size_t colon = use.find(':');
    const TableDecl* t = colon == std::string::npos ? nullptr : Catalog::instance().find(use.substr(0, colon));
    if (!t || t->fieldIndex(use) < 0) return {};
    std::vector<std::string> out;
    for (const auto& r : rows("SELECT " + use.substr(colon + 1) + " FROM " + t->sqlName)) out.push_back(r[0]);
    return out;
  }
  std::vector<std::string> refused;
};

TEST_F(DemoRows, EveryRowIsStoredWithItsParent) {
  for (const auto& r : refused) ADD_FAILURE() << r;
  struct Count {
    const char* table;
    size_t least;
  } counts[] = {{"BCO", 5}, {"BCU", 5}, {"BCT", 4}, {"IPF", 4}, {"CPB", 4}, {"FPF", 8}, {"CDJ", 3},
                {"TUJ", 3}, {"USJ", 3}, {"TCJ", 4}, {"UTJ", 4}, {"TRD", 3}, {"TRDI", 3}, {"CPJ", 4}};
  for (const auto& c : counts)
    EXPECT_GE(rows(std::string("SELECT * FROM ") + c.table).size(), c.least) << c.table;
}

// Each drop list, option group and check box finds the stored code among its items, and each
// entry with a text picture shows the whole stored code, in capitals where it takes capitals.
TEST_F(DemoRows, StoredCodesAreOnesTheFormsOfferAndFitTheirEntries) {
  // Loaded when the bank form opens; the definition holds a placeholder.
  const std::set<std::string> loadedAtRunTime{"BCO:DLL_GEN"};
  for (const std::string& id : windowDefinitionIds()) {
    const WindowDef& w = windowDefinition(id);
    for (const ControlDef& c : w.controls) {
      if (c.use.empty() || loadedAtRunTime.count(c.use)) continue;
      std::set<std::string> offered;
      if (c.kind == ControlKind::DropList)
        for (const auto& item : parseItems(c.from)) offered.insert(item.code);
      if (c.kind == ControlKind::Check) offered = {c.trueValue, c.falseValue};
      if (c.kind == ControlKind::Option)
        for (const ControlDef& r : w.controls)
          if (r.kind == ControlKind::Radio && r.parent == c.name) offered.insert(r.from.empty() ? r.text.substr(0, 1) : r.from);
      const bool text = c.kind == ControlKind::Entry && !c.picture.empty() && Picture::parse(c.picture).kind == Picture::Kind::Text;
      if (offered.empty() && !text) continue;
      const FieldTraits* traits = nullptr;
      if (const TableDecl* t = Catalog::instance().find(c.use.substr(0, c.use.find(':'))); t && t->fieldIndex(c.use) >= 0)
        traits = &t->fields[static_cast<size_t>(t->fieldIndex(c.use))].traits;
      for (const std::string& v : stored(c.use)) {
        if (text) {
          EXPECT_LE(textLength(v), static_cast<size_t>(Picture::parse(c.picture).width))
              << id << " " << c.name << " " << c.picture << ": \"" << v << "\"";
          // An upper-case entry shows what a user could have typed into it.
          if (c.attrs & AttrUpper) {
            EXPECT_EQ(v, upper(v)) << id << " " << c.name << " is an upper-case entry";
          }
          continue;
        }
        bool found = false;
        for (const std::string& code : offered) {
          Value probe(*traits);
          probe = code;
          Value value(*traits);
          value = v;
          found = found || probe == value;
        }
        EXPECT_TRUE(found) << id << " " << c.name << ": \"" << v << "\" is no item";
      }
    }
  }
}

TEST_F(DemoRows, EachBankShowsItsTransferLayoutInTheBankForm) {
  for (const auto& bank : rows("SELECT BANCO FROM BCO")) {
    open("KOPA2:FRMBCO", ChangeRequest, [code = bank[0]] {
      buffer("BCO").clear();
      field("BCO:BANCO") = code;
      store::fetch(buffer("BCO"), *Catalog::instance().table("BCO").key("BCO:BCOLLAVE"));
    });
    EXPECT_NE(control("?BCO:DLL_GEN").selected, 0) << bank[0];
    ui->close();
  }
}

}  // namespace
