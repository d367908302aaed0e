// The banks browse end to end: the three linked lists, their update forms with the parent's key
// in a new row, select mode with the rows the caller reads, the two buttons of the highlighted
// bank, and the rights.
#include "bank_rows.h"
#include "fpf_rows.h"

#include <procedure_test.h>

#include <kopa/cl/browse.h>
#include <kopa/procedures.h>
#include <kopa/rt/date.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::shownColumn;
using kopa2::testing::StandInList;

using Texts = std::vector<std::string>;

// Fixture for the banks browse. A test fills the tables first and then calls open(), drives the
// window through ui, and checks both what the lists show and what rows() finds in the database.
// The helpers name the three linked lists: ?Browse:1 holds the banks, ?List the branches of the
// current bank, ?List:2 the accounts of the current branch.
class BrwBCOTest : public kopa2::testing::ProcedureTest {
protected:
  // Bank 01 with branches 01 and 02 (accounts 111 and 222 in 01, 333 in 02); bank 02 with branch
  // 01 and account 444; bank 03 without branches.
  void hierarchy() {
    // Banks, branches and accounts are stored out of code order, so a list that shows 01, 02, 03
    // proves that the browse sorts and doesn't repeat the order of insertion.
    addBank("02", "Banco Dos", "52.1", "ACH02");
    addBank("01", "Banco Uno", "7.3", "ACH01");
    addBank("03", "Banco Tres");
    addBranch("01", "02", "Norte");
    addBranch("01", "01", "Centro");
    addBranch("02", "01", "Sur");
    // Accounts come last because addAccount stores a bare bank or branch when its parent is
    // missing, which would get ahead of the named rows above.
    addAccount("01", "01", "222", "Ana");
    addAccount("01", "01", "111", "Luis");
    addAccount("01", "02", "333");
    addAccount("02", "01", "444");
  }
  Texts banks() { return shownColumn(control("?Browse:1")); }
  Texts branches() { return shownColumn(control("?List")); }
  Texts accounts() { return shownColumn(control("?List:2")); }
  // Tells whether a control is visible, which is not the same as usable: a button may be shown and
  // still be disabled.
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
};

TEST_F(BrwBCOTest, OpensOnTheFirstBankWithItsBranchesAndTheAccountsOfTheFirstBranch) {
  hierarchy();
  // The opening date is stored as a day number and must come out as day.month.year: 5 March 2024
  // reads 05.03.24. Day and month differ, so a swap would show.
  exec("UPDATE BCT SET F_APERTURA = " + std::to_string(dayNumber(2024, 3, 5)) + " WHERE CTA_BCO = '111'");
  open("KOPA2:BRWBCO");
  EXPECT_EQ(top().title, "Bancos");
  EXPECT_EQ(banks(), (Texts{"01", "02", "03"}));
  // The layout column shows the stored code, not the format's name.
  EXPECT_EQ(control("?Browse:1").list->cells(0), (Texts{"01", "Banco Uno", "ACH01", "7.3"}));
  // No row has been clicked yet: opening alone must make bank 01 and its branch 01 current and
  // fill both child lists.
  EXPECT_EQ(branches(), (Texts{"01", "02"}));
  EXPECT_EQ(control("?List").list->cells(0), (Texts{"01", "Centro", "01"}));
  EXPECT_EQ(accounts(), (Texts{"111", "222"}));
  EXPECT_EQ(control("?List:2").list->cells(0)[2], "05.03.24");
}

TEST_F(BrwBCOTest, ChildListsFollowTheHighlightedBankAndBranch) {
  hierarchy();
  open("KOPA2:BRWBCO");
  // Rows count from 1, so this is branch 02 of bank 01, with the single account 333.
  ui->row("?List", 2);
  EXPECT_EQ(accounts(), (Texts{"333"}));
  // Branch code 01 exists in both banks. Accounts filtered by branch alone would also bring 111
  // and 222; by bank and branch only 444 remains.
  ui->row("?Browse:1", 2);
  EXPECT_EQ(branches(), (Texts{"01"}));
  EXPECT_EQ(shownColumn(control("?List"), 1), (Texts{"Sur"}));
  EXPECT_EQ(accounts(), (Texts{"444"}));
  // Bank 03 has no branch, so the account list has no parent row and must be emptied too, not left
  // on 444.
  ui->row("?Browse:1", 3);
  EXPECT_TRUE(branches().empty());
  EXPECT_TRUE(accounts().empty());
}

TEST_F(BrwBCOTest, ABranchWithoutAccountsShowsAnEmptyAccountList) {
  addBank("01", "Banco Uno");
  addBranch("01", "01");
  open("KOPA2:BRWBCO");
  EXPECT_EQ(branches(), (Texts{"01"}));
  EXPECT_TRUE(accounts().empty());
}

TEST_F(BrwBCOTest, TypingABankCodePositionsTheBankList) {
  hierarchy();
  open("KOPA2:BRWBCO");
  // Typing in the code field must do what a click on the row does: bank 02 lands in the buffer and
  // both levels below it are read again, down to account 444.
  ui->type("?BCO:BANCO", "02");
  EXPECT_EQ(bufferField("BCO:BANCO"), "02");
  EXPECT_EQ(accounts(), (Texts{"444"}));
}

TEST_F(BrwBCOTest, InsertOnTheBranchListOpensTheBranchFormOnTheHighlightedBank) {
  hierarchy();
  open("KOPA2:BRWBCO");
  ui->row("?Browse:1", 3);
  // The suffix tells the lists apart: plain ?Insert serves the branches, ?Insert:3 the banks and
  // ?Insert:2 the accounts. Change and Delete follow the same pattern.
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCU");
  EXPECT_EQ(control("?BCU:BANCO").text, "03");
  EXPECT_TRUE(control("?BCU:BANCO").readOnly);
  ui->type("?BCU:SUCURSAL", "07");
  ui->type("?BCU:DESCRIPCION", "Nueva");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
  EXPECT_EQ(branches(), (Texts{"07"}));
  // Looks the row up by its branch code and reads the bank back, which proves that the key shown
  // read-only in the form was also stored.
  EXPECT_EQ(rows("SELECT BANCO, DESCRIPCION FROM BCU WHERE SUCURSAL = '07'"), (std::vector<Texts>{{"03", "Nueva"}}));
}

TEST_F(BrwBCOTest, ChangeOnTheBankListOpensTheBankFormOnTheHighlightedBank) {
  hierarchy();
  open("KOPA2:BRWBCO");
  ui->row("?Browse:1", 2);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCO");
  EXPECT_EQ(control("?BCO:BANCO").text, "02");
  ui->type("?BCO:DESCRIPCION", "Banco Segundo");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
  EXPECT_EQ(shownColumn(control("?Browse:1"), 1), (Texts{"Banco Uno", "Banco Segundo", "Banco Tres"}));
}

TEST_F(BrwBCOTest, ABankWithBranchesIsNotDeleted) {
  hierarchy();
  open("KOPA2:BRWBCO");
  // The answer is set before the press because the question comes up while the press is being
  // handled.
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
  EXPECT_FALSE(ui->lastMessage().empty());
  EXPECT_EQ(banks(), (Texts{"01", "02", "03"}));
  // Bank 03 has no branches, so the same steps now delete it. This shows that the refusal above
  // came from the branches of bank 01.
  ui->row("?Browse:1", 3);
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  EXPECT_EQ(banks(), (Texts{"01", "02"}));
}

// Banks another program stored beside their twins: a trailing or a leading blank in the code.
TEST_F(BrwBCOTest, TheHighlightedTwinIsTheOneChangedOrDeletedAndPagesShowEachOnce) {
  // Plain SQL puts the codes in the table with their blanks exactly as written here.
  exec("INSERT INTO BCO (BANCO, DESCRIPCION) VALUES ('Y', 'sin blanco'), ('Y ', 'con blanco final'), "
       "('5', 'cinco'), (' 5', 'cinco con blanco inicial')");
  exec("INSERT INTO BCU (BANCO, SUCURSAL, DESCRIPCION) VALUES ('Y', '01', 'de Y'), ('Y ', '02', 'de Y con blanco')");
  open("KOPA2:BRWBCO");
  // Codes that differ by a blank are hard to tell apart, so rows are found by description. The
  // list is read once; its positions stay good because the change below leaves the codes alone and
  // the delete comes last. A name that isn't listed gives a row past the end.
  const Texts shown = shownColumn(control("?Browse:1"), 1);
  auto rowOf = [&](const std::string& name) {
    return static_cast<int>(std::find(shown.begin(), shown.end(), name) - shown.begin()) + 1;
  };
  // Each shows its own branches.
  ui->row("?Browse:1", rowOf("sin blanco"));
  EXPECT_EQ(branches(), (Texts{"01"}));
  ui->row("?Browse:1", rowOf("con blanco final"));
  EXPECT_EQ(branches(), (Texts{"02"}));
  // A bank with branches is refused deletion, so the branches go before 'Y ' is deleted below.
  exec("DELETE FROM BCU");
  ui->row("?Browse:1", rowOf("cinco con blanco inicial"));
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCO") << ui->lastMessage();
  ui->type("?BCO:DESCRIPCION", "cambiado");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCO") << ui->lastMessage();
  ui->row("?Browse:1", rowOf("con blanco final"));
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  EXPECT_NE(ui->lastMessage().find("con blanco final"), std::string::npos) << ui->lastMessage();
  // The brackets make the blanks visible. Of four banks three remain: 'Y ' is gone, ' 5' has the
  // new description, and the twins 'Y' and '5' are as they were.
  EXPECT_EQ(rows("SELECT '[' || BANCO || ']', DESCRIPCION FROM BCO ORDER BY DESCRIPCION"),
            (std::vector<Texts>{{"[ 5]", "cambiado"}, {"[5]", "cinco"}, {"[Y]", "sin blanco"}}));
}

// A request the browse is opened with, and whether its select button must then be visible.
struct SelectCase {
  int request;
  bool shown;
};
// GoogleTest finds this function by the type of its argument and prints "request 4" for a failing
// case instead of raw bytes.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << "request " << c.request; }

// Adds the parameter to the same fixture, so hierarchy() and shown() serve the parameterized test
// while the plain tests stay without one.
class BrwBCOSelectTest : public BrwBCOTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(BrwBCOSelectTest, TheSelectButtonShowsOnlyInSelectMode) {
  hierarchy();
  open("KOPA2:BRWBCO", GetParam().request);
  EXPECT_EQ(shown("?Select:2"), GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(Requests, BrwBCOSelectTest,
                         ::testing::Values(SelectCase{0, false}, SelectCase{4, true}, SelectCase{6, false}));

// The bank is never clicked: the first one is current from the start. The buffers are read after
// the window has closed, as a caller would, and must still hold the branch of row 1 and the
// account of row 2.
TEST_F(BrwBCOTest, SelectingLeavesTheBankTheBranchAndTheAccountInTheirBuffers) {
  hierarchy();
  open("KOPA2:BRWBCO", SelectRequest);
  ui->row("?List", 1);
  ui->row("?List:2", 2);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("BCO:BANCO"), "01");
  EXPECT_EQ(bufferField("BCU:SUCURSAL"), "01");
  EXPECT_EQ(bufferField("BCT:BANCO"), "01");
  EXPECT_EQ(bufferField("BCT:SUCURSAL"), "01");
  EXPECT_EQ(bufferField("BCT:CTA_BCO"), "222");
}

TEST_F(BrwBCOTest, ClosingInSelectModeAnswersCancelled) {
  hierarchy();
  open("KOPA2:BRWBCO", SelectRequest);
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(BrwBCOTest, OpenedToViewItOffersNoUpdate) {
  hierarchy();
  open("KOPA2:BRWBCO", ViewRequest);
  for (const char* list : {"?Browse:1", "?List", "?List:2"}) {
    // The cast is to a reference, so a list of another type throws and fails the test instead of
    // giving a null pointer. A control number of 0 means the list has no button for that update.
    auto& b = dynamic_cast<BrowseClass&>(*control(list).list);
    EXPECT_EQ(b.INSERTCONTROL, 0) << list;
    EXPECT_EQ(b.CHANGECONTROL, 0) << list;
    EXPECT_EQ(b.DELETECONTROL, 0) << list;
  }
  // Pressing the button anyway must open no form: the browse stays on top.
  ui->press("?Insert:3");
  EXPECT_EQ(top().procedure, "Kopa2:BrwBCO");
}

TEST_F(BrwBCOTest, TheEquivalencesAndTheAchCodesOpenAsPlainListsForTheHighlightedBank) {
  hierarchy();
  for (const char* button : {"?Button13", "?Button14"}) {
    SCOPED_TRACE(button);
    std::string bank;
    StandInList called(std::string(button) == "?Button13" ? "KOPA2:BRWCPBC" : "KOPA2:BRWBCOA",
                       [&bank] { bank = field("BCO:BANCO").clipped(); });
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:BRWBCO", SelectRequest);
    ui->row("?Browse:1", 2);
    ui->press(button);
    ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
    EXPECT_EQ(bank, "02");
    EXPECT_EQ(called.request, 0);
    EXPECT_EQ(bufferField("BCO:BANCO"), "02");
    ui->press("?Close");
  }
}

// A branch needs a bank and an account a branch: a list offers no Insert, by button, key or
// popup, while its parent list has no row; the buttons of the current bank need a bank.
TEST_F(BrwBCOTest, NothingIsOfferedForARowThatIsNotThere) {
  struct Case {
    const char* rows;
    std::function<void()> add;
    bool bank, branch;  // a current bank, a current branch
  };
  // The cases build on each other: the tables aren't cleared between rounds, so the third adds its
  // branch to the bank of the second. Their order matters.
  const Case cases[] = {{"no bank", [] {}, false, false},
                        {"a bank without branches", [] { addBank("03", "Banco Tres"); }, true, false},
                        {"a branch", [] { addBranch("03", "01"); }, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    c.add();
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:BRWBCO");
    auto usable = [&](const char* name) { return top().usable(top().number(name)); };
    EXPECT_TRUE(usable("?Insert:3"));
    EXPECT_EQ(usable("?Insert"), c.bank);
    EXPECT_EQ(usable("?Button13"), c.bank);
    EXPECT_EQ(usable("?Button14"), c.bank);
    EXPECT_EQ(usable("?Insert:2"), c.branch);
    // The insert key is tried just where the button is unusable; it must not open a form either.
    if (!c.bank) ui->key(BrowseClass::kInsertKey, "?List");
    if (!c.branch) ui->key(BrowseClass::kInsertKey, "?List:2");
    EXPECT_EQ(top().procedure, "Kopa2:BrwBCO");
    ui->close();
  }
  EXPECT_EQ(rows("SELECT BANCO, SUCURSAL FROM BCU"), (std::vector<Texts>{{"03", "01"}}));
  EXPECT_TRUE(rows("SELECT * FROM BCT").empty());
}

// Rights ------------------------------------------------------------------------------------

TEST_F(BrwBCOTest, WithNoRightAtAllEveryUpdateButtonOpensItsFormInViewMode) {
  hierarchy();
  // The wildcard entry gives full rights to the forms, so what stops the saving is the entry for
  // the browse itself.
  waq55::grant("tester", "*", true, true, true, true);
  waq55::grant("tester", "Kopa2:BrwBCO", false, false, false, false, true);
  struct Case {
    const char* button;
    const char* form;
    const char* control;
  };
  for (const Case& c : {Case{"?Change:3", "Kopa2:FrmBCO", "?BCO:DESCRIPCION"},
                        Case{"?Change", "Kopa2:FrmBCU", "?BCU:DESCRIPCION"},
                        Case{"?Change:2", "Kopa2:FrmBCT", "?BCT:PROPIETARIO"}}) {
    SCOPED_TRACE(c.button);
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:BRWBCO");
    ui->press(c.button);
    ASSERT_EQ(top().procedure, c.form);
    // The typed text is a marker: OK must return to the browse, and the queries after the loop
    // look for it in all three tables.
    ui->type(c.control, "No se guarda");
    ui->press("?OK");
    ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
    ui->press("?Close");
  }
  EXPECT_TRUE(rows("SELECT * FROM BCO WHERE DESCRIPCION = 'No se guarda'").empty());
  EXPECT_TRUE(rows("SELECT * FROM BCU WHERE DESCRIPCION = 'No se guarda'").empty());
  EXPECT_TRUE(rows("SELECT * FROM BCT WHERE PROPIETARIO = 'No se guarda'").empty());
}

TEST_F(BrwBCOTest, TheChangeAndDeleteRightsRemoveTheirButtonsOnEveryList) {
  hierarchy();
  // Insert is the one right left. Here the Change buttons disappear, while in the test above,
  // without any right, they stay and open their forms for viewing.
  grant("Kopa2:BrwBCO", true, false, false, false);
  open("KOPA2:BRWBCO");
  for (const char* c : {"?Insert:3", "?Insert", "?Insert:2"}) EXPECT_TRUE(shown(c)) << c;
  for (const char* c : {"?Change:3", "?Delete:3", "?Change", "?Delete", "?Change:2", "?Delete:2"})
    EXPECT_FALSE(shown(c)) << c;
}

}  // namespace
