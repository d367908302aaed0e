// The bank form end to end: the transfer-file layouts loaded when it opens, the stored code
// kept, the code of a chosen layout stored, and the frame's insert and delete; the view mode of
// both forms of the banks browse.
#include "bank_rows.h"

#include <procedure_test.h>

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;

using Texts = std::vector<std::string>;

// Fixture for the bank form. An insert opens it on nothing stored; change, delete and view need
// the row read into the buffer first, which bankInBuffer does on the procedure's thread as the
// browse would.
class FrmBCOTest : public kopa2::testing::ProcedureTest {
protected:
  void openNew() { open("KOPA2:FRMBCO", InsertRequest); }
  // Returns "(none)" for a bank that isn't stored, so a missing row can't be mistaken for a blank
  // layout.
  std::string storedLayout(const std::string& bank) {
    auto r = rows("SELECT DLL_GEN FROM BCO WHERE BANCO = '" + bank + "'");
    return r.empty() ? "(none)" : r[0][0];
  }
};

TEST_F(FrmBCOTest, ANewBankShowsTheFirstLayoutAndStoresItsCode) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Bancos");
  // Nothing has been chosen yet: the form itself starts on the first item. It shows the whole
  // text, but only the code "1" reaches the table.
  EXPECT_EQ(control("?BCO:DLL_GEN").text, "1 BANCO DE BOGOTA");
  ui->type("?BCO:BANCO", "07");
  ui->type("?BCO:DESCRIPCION", "Banco Siete");
  ui->type("?BCO:CDGACH", "1007");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT BANCO, DESCRIPCION, CDGACH, DLL_GEN FROM BCO"),
            (std::vector<Texts>{{"07", "Banco Siete", "1007", "1"}}));
}

TEST_F(FrmBCOTest, TheLayoutListHoldsTheFortyThreeBankFormatsInOrder) {
  openNew();
  auto items = parseItems(control("?BCO:DLL_GEN").from);
  ASSERT_EQ(items.size(), 43u);
  // The length of the whole list text catches a changed name that the count and the few sampled
  // items would miss.
  EXPECT_EQ(control("?BCO:DLL_GEN").from.size(), 978u);
  EXPECT_EQ(items[3].text, "6.1 CORPBANCA ACH");
  EXPECT_EQ(items[3].code, "6.1");
  EXPECT_EQ(items[42].text, "79 GENERAL PANAMA");
  // Every stored code is the first word of its text.
  for (const auto& item : items) EXPECT_EQ(item.code, item.text.substr(0, item.text.find(' '))) << item.text;
  ui->press("?Cancel");
}

TEST_F(FrmBCOTest, AChosenLayoutStoresItsCode) {
  struct Case {
    std::string item, code;
  };
  for (const Case& c : {Case{"7.3 BANCOLOMBIA SAP VER 2016", "7.3"}, Case{"40.1 BANCO AGRARIO GENTIEX", "40.1"},
                        Case{"79 GENERAL PANAMA", "79"}}) {
    SCOPED_TRACE(c.item);
    exec("DELETE FROM BCO");
    // The bank starts with layout "1", which no case uses, so the code read back must come from
    // the choice. Codes such as 7.3 and 40.1 must keep their decimals.
    addBank("01", "Banco Uno");
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:FRMBCO", ChangeRequest, bankInBuffer("01"));
    ui->type("?BCO:DLL_GEN", c.item);
    ui->press("?OK");
    ASSERT_TRUE(closed());
    EXPECT_EQ(storedLayout("01"), c.code);
  }
}

TEST_F(FrmBCOTest, AStoredLayoutShowsItsItemAndIsKeptWhenTheListIsLeftAlone) {
  struct Case {
    std::string code, shown;
  };
  // A code no format has shows no item, and stays stored as it was.
  for (const Case& c : {Case{"52.1", "52.1 BANCO AV VILLAS ANTERIOR"}, Case{"52", "52 BANCO AV VILLAS"},
                        Case{"6", "6 BANCO CORPBANCA"}, Case{"8", ""}}) {
    SCOPED_TRACE(c.code);
    exec("DELETE FROM BCO");
    addBank("01", "Banco Uno", c.code);
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:FRMBCO", ChangeRequest, bankInBuffer("01"));
    EXPECT_EQ(control("?BCO:DLL_GEN").text, c.shown);
    // Another field is changed so that OK has something to write; the layout, even the unknown
    // "8", must come through that write untouched.
    ui->type("?BCO:DESCRIPCION", "Cambiado");
    ui->press("?OK");
    ASSERT_TRUE(closed());
    EXPECT_EQ(storedLayout("01"), c.code);
  }
}

TEST_F(FrmBCOTest, DeleteAsksAndRemovesTheBank) {
  addBank("01", "Banco Uno");
  // Set before open() because the form asks while it opens and then closes by itself, with no
  // button pressed.
  ui->answer(ButtonYes);
  open("KOPA2:FRMBCO", DeleteRequest, bankInBuffer("01"));
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_TRUE(rows("SELECT * FROM BCO").empty());
}

TEST_F(FrmBCOTest, ADuplicateBankCodeIsRefusedAndTheFormStaysOpen) {
  addBank("01", "Banco Uno");
  openNew();
  ui->type("?BCO:BANCO", "01");
  ui->type("?BCO:DESCRIPCION", "Otro");
  ui->press("?OK");
  ASSERT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  // The refused form is still open and has to be cancelled before the test ends. The query then
  // shows that the first bank kept its name and no second row was added.
  ui->press("?Cancel");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM BCO"), (std::vector<Texts>{{"Banco Uno"}}));
}

// Both forms of the banks browse in view mode: the record shown, OK closes without writing.
TEST_F(FrmBCOTest, InViewModeBothFormsShowTheRecordAndOkClosesWithoutWriting) {
  addBank("01", "Banco Uno");
  addBranch("01", "02", "Norte");
  struct Case {
    std::string procedure, control, shown;
    std::function<void()> row;
  };
  for (const Case& c : {Case{"KOPA2:FRMBCO", "?BCO:DESCRIPCION", "Banco Uno", bankInBuffer("01")},
                        Case{"KOPA2:FRMBCU", "?BCU:DESCRIPCION", "Norte", branchInBuffer("01", "02")}}) {
    SCOPED_TRACE(c.procedure);
    ui = std::make_unique<ScriptedDisplay>();
    open(c.procedure, ViewRequest, c.row);
    EXPECT_EQ(control(c.control).text, c.shown);
    // Typing first gives OK something it could write; the queries after the loop show that neither
    // table took it.
    ui->type(c.control, "Cambiado");
    ui->press("?OK");
    ASSERT_TRUE(closed());
    // Anything but completed tells the caller that nothing was changed.
    EXPECT_NE(response(), CompletedResponse);
  }
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM BCO"), (std::vector<Texts>{{"Banco Uno"}}));
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM BCU"), (std::vector<Texts>{{"Norte"}}));
}

}  // namespace

namespace {

// A bank another program stored with texts longer than the form's fields.
class FrmBCOLongTextsTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // SQL stores the texts at full length, past what the form's fields admit. The two constants
    // are members, set before SetUp runs.
    exec("INSERT INTO BCO (BANCO, DESCRIPCION, CDGACH, DLL_GEN) VALUES ('07', '" + kDescription + "', '" + kAch +
         "', '1')");
  }
  void openStored() {
    // Fills the buffer from a cursor over the whole row instead of a fetch by key.
    open("KOPA2:FRMBCO", ChangeRequest, [] {
      kopa::SqlCursor row;
      ASSERT_TRUE(row.open("SELECT * FROM BCO WHERE BANCO = '07'"));
      ASSERT_TRUE(row.next(buffer("BCO")));
    });
    ASSERT_FALSE(closed()) << ui->lastMessage();
  }
  // Lengths count characters, not bytes: é and í are one each, which gives the 38 the message
  // below reports.
  const std::string kDescription = "Banco de ahorro y crédito del Pacífico";  // 38 of 30
  const std::string kAch = "ACH-0000000000000000001";                          // 23 of 20
};

TEST_F(FrmBCOLongTextsTest, UntouchedTheyStayWholeAndAChangedOneIsSaidToBeCut) {
  openStored();
  // First pass: OK without typing must not cut the texts to what the fields show.
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT DESCRIPCION, CDGACH FROM BCO"), (std::vector<Texts>{{kDescription, kAch}}));

  openStored();
  ui->type("?BCO:DESCRIPCION", "Banco del Pacífico");
  // The warning comes on typing, before OK, while the user can still cancel. Only the edited field
  // is replaced: the ACH code keeps its 23 characters.
  EXPECT_EQ(ui->lastMessage(),
            "El valor guardado en Descripcion tiene 38 caracteres y el campo admite 30: se guardará como se ve ahora.");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT DESCRIPCION, CDGACH FROM BCO"), (std::vector<Texts>{{"Banco del Pacífico", kAch}}));
}

}  // namespace
