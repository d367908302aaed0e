// The financial-concept browse end to end: the three lists with their description columns, the
// sort tabs, the policy filter and its refusal, the gate of the reference buttons, select mode,
// and the update forms reached from each list.
#include "ipf_rows.h"

#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/rt/display.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

// Runs the concept browse on a few known rows and checks its lists, buttons, policy filter, select
// mode and update forms. In SetUp the code order A1, B1, C1 is the exact reverse of the
// description order, so a listing tells which sort is in force, and the policies divide into the
// prefixes P and Q. The fourth concept belongs to company 02 and must not be listed. Tests add
// their own rows before opening the window, then work through the highlighted row, since the child
// lists and the reference and base buttons follow it.
class BrwIPFTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addConcept({.code = "B1", .description = "Comisiones", .policy = "P10", .references = "1"});
    addConcept({.code = "A1", .description = "Intereses", .policy = "P20", .references = "0"});
    addConcept({.code = "C1", .description = "Avances", .policy = "Q10", .references = ""});
    addConcept({.code = "A0", .description = "Otra compañía", .policy = "P10", .company = "02"});
  }
  Texts shown(const std::string& list, size_t column = 0) { return shownColumn(control(list), column); }
  Texts codes() { return shown("?Browse:1"); }
  bool usable(const std::string& name) { return top().usable(control(name).number()); }
  bool onScreen(const std::string& name) { return top().visible(control(name).number()); }
  // The entry and its button are used from the third tab, which stays selected afterwards; a test
  // that wants another sort has to change tabs itself.
  void searchPolicy(const std::string& text) {
    ui->tab("?CurrentTab", 3);
    ui->type("?LOC:POLITICA", text);
    ui->press("?Button13");
  }
};

TEST_F(BrwIPFTest, OpensListingTheCompanysConceptsByCodeWithTheirColumns) {
  open("KOPA2:BRWIPF");
  EXPECT_EQ(top().title, "Conceptos Financieros");
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1"}));
  Texts first = control("?Browse:1").list->cells(0);
  // Fatal, because the cells are indexed up to 8 below and a shorter row would be read past its
  // end.
  ASSERT_GE(first.size(), 9u);
  EXPECT_EQ((Texts{first[0], first[1], first[2], first[3], first[4], first[5], first[6]}),
            (Texts{"A1", "Intereses", "N", "DB", "P20", "R", "0"}));
  // Blanks around the figure are dropped so that the column's width does not matter. A wholly
  // blank cell would make substr throw, which also fails the test.
  EXPECT_EQ(clip(first[8]).substr(clip(first[8]).find_first_not_of(' ')), "0.00");
  // The first row is highlighted on opening and its record is already in the buffer, without any
  // selection by the user.
  EXPECT_EQ(bufferField("IPF:IMPUTACION"), "A1");
  ui->close();
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(BrwIPFTest, TheSortFollowsTheTabAndOnlyTheFirstTabShowsTheConceptButtons) {
  open("KOPA2:BRWIPF");
  EXPECT_TRUE(onScreen("?Insert"));
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(codes(), (Texts{"C1", "B1", "A1"}));  // Avances, Comisiones, Intereses
  for (const char* b : {"?Insert", "?Change", "?Delete"}) EXPECT_FALSE(onScreen(b)) << b;
  ui->tab("?CurrentTab", 3);
  // The third tab lists by code as well. By policy, B1 with P10 would come before A1 with P20.
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1"}));
  for (const char* b : {"?Insert", "?Change", "?Delete"}) EXPECT_FALSE(onScreen(b)) << b;
  ui->close();
}

TEST_F(BrwIPFTest, TheChildListsShowTheHighlightedConceptsReferencesAndBasesWithTheirDescriptions) {
  addDimension("Ccosto", "Centro de costo");
  addReference("B1", "Ccosto");
  addReference("B1", "Zona");  // no such dimension in the company
  addBase("B1", "A1");
  addBase("B1", "Z9");  // no such concept
  open("KOPA2:BRWIPF");
  // The window opens on A1, which has no children here, so B1's rows must not show until B1 is
  // highlighted.
  EXPECT_TRUE(shown("?List").empty());
  EXPECT_TRUE(shown("?List:2").empty());
  ui->row("?Browse:1", 2);
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto", "Zona"}));
  // A child row whose code finds no description is still listed, with a blank column rather than
  // the text of the row before it.
  EXPECT_EQ(shown("?List", 1), (Texts{"Centro de costo", ""}));
  EXPECT_EQ(shown("?List:2"), (Texts{"A1", "Z9"}));
  EXPECT_EQ(shown("?List:2", 1), (Texts{"Intereses", ""}));
  // The base list describes other concepts, A1 among them, yet the concept buffer must still hold
  // the highlighted B1 afterwards.
  EXPECT_EQ(bufferField("IPF:IMPUTACION"), "B1");
  ui->close();
}

// The reference buttons follow the highlighted concept's flag, and change and delete need a row
// of their list; the base buttons need only the row.
TEST_F(BrwIPFTest, TheReferenceButtonsFollowTheHighlightedConceptsFlagAndEveryButtonItsRow) {
  addConcept({.code = "D1", .description = "Sin referencias aún", .references = "1"});
  addReference("A1", "Ccosto");  // kept from when A1 carried references
  addReference("B1", "Ccosto");
  addBase("B1", "A1");
  struct Case {
    int row;
    bool flag, references, bases;
  };
  open("KOPA2:BRWIPF");
  // The rows cover the combinations: A1 has a reference but its flag off, B1 has the flag and both
  // children, C1 has none of them, and D1 has the flag without references. B1 comes round again to
  // show that buttons disabled on C1 and D1 are enabled once more.
  for (const Case& c : {Case{1, false, true, false}, Case{2, true, true, true}, Case{3, false, false, false},
                        Case{4, true, false, false}, Case{2, true, true, true}}) {
    SCOPED_TRACE(c.row);
    ui->row("?Browse:1", c.row);
    EXPECT_EQ(usable("?Insert:2"), c.flag);
    for (const char* b : {"?Change:2", "?Delete:2"}) EXPECT_EQ(usable(b), c.flag && c.references) << b;
    EXPECT_TRUE(usable("?Insert:3"));
    for (const char* b : {"?Change:3", "?Delete:3"}) EXPECT_EQ(usable(b), c.bases) << b;
  }
  ui->close();
}

TEST_F(BrwIPFTest, TheGateAppliesFromTheOpeningAndLeavesWhatTheRightsDisabled) {
  waq::GRUPO().set("CAJ");
  waq55::setControlAnswer("CAJ", "Kopa2:BrwIPF", "?Insert:2", "1D");
  addReference("B1", "Ccosto");
  open("KOPA2:BRWIPF");
  EXPECT_FALSE(usable("?Change:2"));  // A1 carries no references
  ui->row("?Browse:1", 2);
  // B1's flag is on, so the gate would enable both buttons. Change becoming usable shows that the
  // gate ran, and Insert staying disabled that the rights outweigh it.
  EXPECT_TRUE(usable("?Change:2"));
  EXPECT_FALSE(usable("?Insert:2"));
  ui->close();
}

TEST_F(BrwIPFTest, SearchingAPolicyPrefixNarrowsTheListOnEveryTabUntilRefreshed) {
  open("KOPA2:BRWIPF");
  searchPolicy("P");
  EXPECT_EQ(codes(), (Texts{"A1", "B1"}));
  ui->tab("?CurrentTab", 2);
  // Only the order changes with the tab: Comisiones now comes before Intereses, and C1 with its
  // policy Q10 stays filtered out.
  EXPECT_EQ(codes(), (Texts{"B1", "A1"}));
  ui->tab("?CurrentTab", 1);
  EXPECT_EQ(codes(), (Texts{"A1", "B1"}));
  searchPolicy("P2");
  EXPECT_EQ(codes(), (Texts{"A1"}));
  ui->press("?Button14");
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1"}));
  ui->close();
}

TEST_F(BrwIPFTest, AnEmptyPolicySearchListsWhatRefreshingLists) {
  // A concept with a blank policy tells an empty search that lists everything from one that lists
  // only concepts having a policy.
  addConcept({.code = "D1", .policy = ""});
  open("KOPA2:BRWIPF");
  // Narrowing to C1 first means that the empty search has to widen the list again and cannot pass
  // by leaving it as it was.
  searchPolicy("Q");
  EXPECT_EQ(codes(), (Texts{"C1"}));
  searchPolicy("");
  Texts searched = codes();
  ui->press("?Button14");
  EXPECT_EQ(codes(), searched);
  EXPECT_EQ(searched, (Texts{"A1", "B1", "C1", "D1"}));
  ui->close();
}

TEST_F(BrwIPFTest, QuotesAndPatternCharactersTypedAsAPolicyStayInsideTheLiteral) {
  addConcept({.code = "E1", .policy = "O'X1"});
  open("KOPA2:BRWIPF");
  // The first text must find the policy O'X1. The other two would add a condition that is true for
  // every row if their quote closed the literal, so an empty list shows that they were compared as
  // plain text.
  for (const auto& [typed, listed] : {std::pair<std::string, Texts>{"O'", {"E1"}},
                                      {"x' OR '1'='1", {}},
                                      {"%' OR '1'='1", {}}}) {
    SCOPED_TRACE(typed);
    searchPolicy(typed);
    EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
    EXPECT_EQ(codes(), listed);
  }
  ui->close();
}

// A typed "%", "_" or the escape character is matched as itself, never as a wildcard.
TEST_F(BrwIPFTest, PercentAndUnderscoreTypedAsAPolicyMatchThemselves) {
  addConcept({.code = "F1", .policy = "1%A"});
  addConcept({.code = "F2", .policy = "10A"});
  addConcept({.code = "F3", .policy = "1_B"});
  addConcept({.code = "F4", .policy = "12B"});
  addConcept({.code = "F5", .policy = "1!C"});
  addConcept({.code = "F6", .policy = "1\\D"});
  open("KOPA2:BRWIPF");
  // Read as wildcards, 1% and 1_ would each list all six concepts, as the plain 1 does. A lone %
  // would list every concept, but no policy begins with that character, so nothing is expected.
  for (const auto& [typed, listed] : {std::pair<std::string, Texts>{"1%", {"F1"}},
                                      {"1_", {"F3"}},
                                      {"1!", {"F5"}},
                                      {"1\\", {"F6"}},
                                      {"1", {"F1", "F2", "F3", "F4", "F5", "F6"}},
                                      {"%", {}}}) {
    SCOPED_TRACE(typed);
    // Each search replaces the one before: 1_ finds F3 although 1% had just left only F1 in the
    // list.
    searchPolicy(typed);
    EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
    EXPECT_EQ(codes(), listed);
  }
  ui->close();
}

TEST_F(BrwIPFTest, AFilterTheDatabaseRefusesIsReportedAndListsNothingUntilOneIsTaken) {
  open("KOPA2:BRWIPF");
  ASSERT_EQ(codes().size(), 3u);
  Database::close();  // the database goes away while the window is open
  searchPolicy("P");
  // Reopened straight after the failed search, so that the empty lists below come from the refused
  // filter and not from a missing database.
  Database::open(kopa::testing::testDatabaseSetting());
  ASSERT_FALSE(ui->messages().empty());
  // rfind limited to position 0 tests only the beginning: the message has to start with this
  // heading, and the database's own reason comes somewhere after it.
  EXPECT_EQ(ui->messages().front().request.text.rfind("No se pudo filtrar los conceptos por política.|", 0), 0u)
      << ui->messages().front().request.text;
  EXPECT_NE(ui->messages().front().request.text.find("La base de datos no está abierta"), std::string::npos);
  EXPECT_TRUE(codes().empty());
  ui->tab("?CurrentTab", 1);  // a refresh with the database back lists nothing still
  EXPECT_TRUE(codes().empty());
  // Insert is shown only on the first tab, selected just above. Returning from the form must not
  // bring back the unfiltered rows either.
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmIPF");
  ui->press("?Cancel");
  EXPECT_TRUE(codes().empty());
  ui->tab("?CurrentTab", 3);
  // Refreshing sets a filter that the database accepts, and that ends the empty state.
  ui->press("?Button14");
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1"}));
  ui->close();
}

struct SelectCase {
  int request;
  bool shown;
};
class BrwIPFSelectTest : public BrwIPFTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(BrwIPFSelectTest, SelectIsShownOnlyInSelectMode) {
  open("KOPA2:BRWIPF", GetParam().request);
  EXPECT_EQ(onScreen("?Select:2"), GetParam().shown);
  ui->close();
}
// Request 6 rules out a button that is shown for just any non-zero request.
INSTANTIATE_TEST_SUITE_P(Requests, BrwIPFSelectTest,
                         ::testing::Values(SelectCase{0, false}, SelectCase{4, true}, SelectCase{6, false}));

TEST_F(BrwIPFTest, APickLeavesTheWholeConceptInTheBufferWithinTheUsersCompany) {
  // The fields are filled with values of their own so that each one compared after the pick can be
  // recognised as K1's.
  addConcept({.code = "K1", .description = "Costo", .type = "C", .nature = "CR", .rate = 4.5, .withholding = "V",
              .references = "1"});
  open("KOPA2:BRWIPF", SelectRequest, [] {
    buffer("IPF").clear();
    field("IPF:COMPANIA") = "02";  // whatever the caller primed, the list is the user's company
    field("IPF:IMPUTACION") = "K1";
  });
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1", "K1"}));
  // The primed code does count, unlike the primed company: the window opens on K1 although it is
  // the last of the four rows.
  EXPECT_EQ(bufferField("IPF:IMPUTACION"), "K1");
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // The caller had cleared the buffer and set only two fields, so the remaining values come from
  // the browse's own read, and 01 has replaced the primed 02.
  EXPECT_EQ((Texts{bufferField("IPF:COMPANIA"), bufferField("IPF:DESCRIPCION"), bufferField("IPF:NTZ"),
                   bufferField("IPF:TP_IMPT"), bufferField("IPF:INDCPTORET"), bufferField("IPF:TASA"),
                   bufferField("IPF:IND_REF")}),
            (Texts{"01", "Costo", "CR", "C", "V", "4.5", "1"}));
}

TEST_F(BrwIPFTest, InsertsFromEachListOpenTheirFormsPrimedFromTheirRange) {
  addDimension("Ccosto", "Centro de costo");
  open("KOPA2:BRWIPF");
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmIPF");
  ui->type("?IPF:IMPUTACION", "N1");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwIPF");
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1", "N1"}));
  ui->row("?Browse:1", 2);  // B1 carries references
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmIPFR");
  // The reference form receives the concept from the highlighted row, so nobody types it.
  EXPECT_EQ(control("?IPFR:IMPUTACION").text, "B1");
  // Nothing is typed before OK; the reference stored is Ccosto, the only dimension added in this
  // test.
  ui->press("?OK");
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto"}));
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmIPFB");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Comisiones");
  ui->type("?IPFB:IMPUTACIONB", "A1");
  ui->press("?OK");
  EXPECT_EQ(shown("?List:2"), (Texts{"A1"}));
  ui->close();
  // The tables are read as well as the lists, to check that company and concept were stored in
  // each child row and not merely shown.
  EXPECT_EQ(rows("SELECT COMPANIA, IMPUTACION FROM IPF WHERE IMPUTACION = 'N1'"), (std::vector<Texts>{{"01", "N1"}}));
  EXPECT_EQ(rows("SELECT COMPANIA, IMPUTACION, INDICE FROM IPFR"), (std::vector<Texts>{{"01", "B1", "Ccosto"}}));
  EXPECT_EQ(rows("SELECT COMPANIA, IMPUTACION, IMPUTACIONB FROM IPFB"), (std::vector<Texts>{{"01", "B1", "A1"}}));
}

TEST_F(BrwIPFTest, DeletingAConceptWithBasesIsRefusedAndTheListKeepsIt) {
  addBase("B1", "A1");
  open("KOPA2:BRWIPF");
  ui->row("?Browse:1", 2);
  // The answer is given before the press, because the question comes up while the press is being
  // handled. As the user agrees, it is the base row that prevents the deletion.
  ui->answer(ButtonYes);
  ui->press("?Delete");
  EXPECT_NE(ui->lastMessage().find("No se puede borrar"), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(codes(), (Texts{"A1", "B1", "C1"}));
  // The base row survives too, so the refusal does not leave the concept stripped of its children.
  EXPECT_EQ(shown("?List:2"), (Texts{"A1"}));
  ui->close();
}

}  // namespace
