// The transfer references browse end to end: the list narrowed to the movement its argument
// names, the update form it opens, select mode and a filter the database refuses.
#include "transfer_rows.h"

#include <kopa/data/database.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using Rows = std::vector<std::vector<std::string>>;

// Position of the CNS value in the list, counted from 0.
constexpr size_t kCnsColumn = 18;

class BrwMVTRTest : public kopa2::testing::TransferTest {
protected:
  // The base setup runs first, then both movements are stored for each test, because openFor
  // brings a movement into the buffer by its consecutive and needs its row to exist.
  void SetUp() override {
    TransferTest::SetUp();
    addMovement({.consecutive = "M1"});
    addMovement({.consecutive = "M2"});
  }
  // The host leaves the movement in the MVT buffer and names its consecutive.
  void openFor(const std::string& consecutive, std::vector<std::string> args, int request = 0) {
    // Two separate inputs: consecutive chooses the movement in the buffer, which new references
    // take, while args holds the text that narrows the list. They normally agree, but a test may
    // pass different ones, or no argument at all.
    open("KOPA2:BRWMVTR", request, movementInBuffer(consecutive), std::move(args));
  }
  // Column 0 shows CCOSTO, the value most tests here use to tell references apart.
  Texts listed(size_t col = 0) { return column("?BROWSE:1", col); }
};

TEST_F(BrwMVTRTest, ListsTheReferencesOfTheMovementOfEveryCompanyByCompany) {
  // Stored first but expected second, so the order must come from the company and not from
  // insertion.
  addReference({.consecutive = "M1", .company = "02", .values = {{"CCOSTO", "200"}, {"CCOSTOT", "210"}}});
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "100"}, {"SUCURSALT", "S9"}}});
  // The 900 of movement M2 must not appear in any of the columns checked below.
  addReference({.consecutive = "M2", .values = {{"CCOSTO", "900"}}});
  openFor("M1", {"M1"});
  EXPECT_EQ(top().procedure, "Kopa2:BrwMVTR");
  EXPECT_EQ(top().title, "Referencias para Traslados");
  EXPECT_EQ(listed(0), (Texts{"100", "200"}));
  EXPECT_EQ(listed(9), (Texts{"", "210"}));
  EXPECT_EQ(listed(17), (Texts{"S9", ""}));
  EXPECT_EQ(listed(kCnsColumn), (Texts{"M11", "M11"}));
  EXPECT_FALSE(shown("?SELECT:2"));
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
}

TEST_F(BrwMVTRTest, TypingOnTheListPositionsOnTheCompany) {
  // The companies start with three different letters, so a single key is enough to tell where the
  // highlight went.
  for (const char* company : {"A1", "M1", "Z1"}) addReference({.consecutive = "M1", .company = company});
  openFor("M1", {"M1"});
  ui->key('M', "?BROWSE:1");
  EXPECT_EQ(bufferField("MVTR:COMPANIA"), "M1");
  ui->key('Z', "?BROWSE:1");
  EXPECT_EQ(bufferField("MVTR:COMPANIA"), "Z1");
}

TEST_F(BrwMVTRTest, TheArgumentIsComparedClippedAndOnlyAsALiteral) {
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "100"}}});
  addReference({.consecutive = "", .values = {{"CCOSTO", "SIN"}}});
  addReference({.consecutive = "M'1", .values = {{"CCOSTO", "COMILLA"}}});
  struct Case {
    std::vector<std::string> args;
    Texts listed;
  };
  // Trailing blanks are dropped, so "M1   " finds M1. No argument finds the reference with a blank
  // consecutive, not the whole list. An apostrophe is part of the value, and the last argument
  // matches nothing because it is compared as one text; read as a condition it would have listed
  // all three.
  for (const Case& c : {Case{{"M1   "}, {"100"}}, Case{{}, {"SIN"}}, Case{{"M'1"}, {"COMILLA"}},
                        Case{{"M1' OR '1'='1"}, {}}}) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    // A new display for each case keeps the windows and messages of the previous one out of the
    // checks.
    ui = std::make_unique<ScriptedDisplay>();
    openFor("M1", c.args);
    EXPECT_EQ(listed(), c.listed);
    EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
    ui->press("?CLOSE");
    // Asserted so that the next case does not open its window over one that failed to close.
    ASSERT_TRUE(closed());
  }
}

TEST_F(BrwMVTRTest, InsertAddsAReferenceOfTheMovementAndListsIt) {
  // The stored rows below must carry B7, which shows that the form takes the warehouse column from
  // this global.
  glo::BODEGA().set("B7");
  openFor("M1", {"M1"});
  EXPECT_TRUE(listed().empty());
  ui->press("?INSERT:4");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR") << ui->lastMessage();
  EXPECT_EQ(listed(kCnsColumn), (Texts{"M11"}));
  // A second insert right after the first: CNS comes out as M11 again, so neither it nor the other
  // three columns read below tell two references of a movement apart.
  ui->press("?INSERT:4");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR") << ui->lastMessage();
  EXPECT_EQ(listed(kCnsColumn), (Texts{"M11", "M11"}));
  EXPECT_EQ(rows("SELECT COMPANIA, BODEGA, CNSMVT, CNS FROM MVTR"),
            (Rows{{"01", "B7", "M1", "M11"}, {"01", "B7", "M1", "M11"}}));
}

TEST_F(BrwMVTRTest, CtrlHRecallsTheValueTheLastReferenceWasSavedWith) {
  addDefinition("Ccosto", true);
  addCompanyValue("Ccosto", "101", "Compras");
  // TD goes with the CCOSTOT entry used here, as TO goes with CCOSTO in the change test further
  // down. The definition and the value 101 are stored first so that the entry has something to
  // accept.
  require("TD", {"Ccosto"});
  openFor("M1", {"M1"});
  ui->press("?INSERT:4");
  ui->type("?MVTR:CCOSTOT", "101");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR") << ui->lastMessage();
  ui->press("?INSERT:4");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  // Tried first, while the entry is still blank: it must recall nothing, so the 101 that follows
  // can come from CtrlH alone.
  ui->key(CtrlQuote, "?MVTR:CCOSTOT");
  EXPECT_EQ(text("?MVTR:CCOSTOT"), "");
  ui->key(CtrlH, "?MVTR:CCOSTOT");
  EXPECT_EQ(text("?MVTR:CCOSTOT"), "101");
  ui->press("?CANCEL");
}

TEST_F(BrwMVTRTest, AReferenceInsertedForAnotherMovementIsSavedButNotListed) {
  // The buffer holds M2 while the list is narrowed to M1. The new row takes its movement from the
  // buffer, so it is stored under M2 and falls outside the list.
  openFor("M2", {"M1"});
  ui->press("?INSERT:4");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR") << ui->lastMessage();
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(rows("SELECT CNSMVT FROM MVTR"), (Rows{{"M2"}}));
}

TEST_F(BrwMVTRTest, ChangeViewAndDeleteActOnTheHighlightedReference) {
  addDefinition("Ccosto", true);
  addCompanyValue("Ccosto", "100", "Ventas");
  // The company has 100 and 300 as values but not 200, so the second reference below starts with a
  // code that has no value row and is changed to one that has.
  addCompanyValue("Ccosto", "300", "Compras");
  require("TO", {"Ccosto"});
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "100"}}});
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "200"}}});
  openFor("M1", {"M1"});
  // The second row is changed and the first is viewed and deleted, so an action that ignored the
  // highlight would hit the wrong reference.
  ui->row("?BROWSE:1", 2);
  ui->press("?CHANGE:4");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  EXPECT_EQ(text("?MVTR:CCOSTO"), "200");
  ui->type("?MVTR:CCOSTO", "300");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR") << ui->lastMessage();
  EXPECT_EQ(listed(), (Texts{"100", "300"}));
  ui->row("?BROWSE:1", 1);
  ui->press("?VIEW:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  EXPECT_EQ(text("?MVTR:CCOSTO"), "100");
  EXPECT_TRUE(control("?MVTR:CCOSTO").readOnly);
  // OK on a viewed reference just returns to the browse, leaving its row as it was.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR");
  // The answer is queued before the press because the delete asks for confirmation while the press
  // is being handled.
  ui->answer(ButtonYes);
  ui->press("?DELETE:4");
  EXPECT_EQ(listed(), (Texts{"300"}));
  EXPECT_EQ(rows("SELECT CCOSTO FROM MVTR"), (Rows{{"300"}}));
}

TEST_F(BrwMVTRTest, SelectModeLeavesThePickedReferenceInItsBuffer) {
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "100"}}});
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "200"}}});
  openFor("M1", {"M1"}, SelectRequest);
  ASSERT_TRUE(shown("?SELECT:2"));
  ui->row("?BROWSE:1", 2);
  ui->press("?SELECT:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("MVTR:CCOSTO"), "200");
}

TEST_F(BrwMVTRTest, AUserWithoutRightsChangesNothingTheFormOnlyShows) {
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "100"}}});
  // The browse may only be opened while the form has full rights. The entry is still read-only, so
  // the rights on the browse decide what its buttons may do.
  grantOpenOnly("Kopa2:BrwMVTR");
  waq55::grant("tester", "Kopa2:FrmMVTR", true, true, true, true);
  openFor("M1", {"M1"});
  ui->press("?CHANGE:4");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  EXPECT_TRUE(control("?MVTR:CCOSTO").readOnly);
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMVTR");
}

// Without its filter the list would show, change and delete the references of every movement.
TEST_F(BrwMVTRTest, AFilterTheDatabaseRefusesIsReportedAndListsNothing) {
  // This row would be listed if the browse dropped the refused filter and read the table without
  // one.
  addReference({.consecutive = "M1", .values = {{"CCOSTO", "100"}}});
  exec("ALTER TABLE MVTR RENAME COLUMN CNSMVT TO CNSMVT_APARTE");
  // Puts the column name back on leaving the test, even when an ASSERT returns early; otherwise
  // later tests would meet the altered table. It is declared after the rename, so it undoes only a
  // rename that was carried out.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE MVTR RENAME COLUMN CNSMVT_APARTE TO CNSMVT"); }
  } restore;
  openFor("M1", {"M1"});
  ASSERT_FALSE(ui->messages().empty());
  // The text is raised to upper case first, so the check does not depend on how the database
  // spells the column in its message.
  EXPECT_NE(upper(ui->messages().front().request.text).find("CNSMVT"), std::string::npos)
      << ui->messages().front().request.text;
  EXPECT_TRUE(listed().empty());
}

}  // namespace
