// The concept alias list end to end: the company's concepts but the one in the IPF buffer, the
// locator, the select button in every mode and the pick left in the alias buffer.
#include "ipf_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;

class SlcA_IPFTest : public ProcedureTest {
protected:
  // Concept A0 of company 02 would sort ahead of A1, so a list that ignored the company would show
  // it in its first row.
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const char* code : {"A1", "B2", "C3", "D4"}) addConcept({.code = code, .description = std::string("Concepto ") + code});
    addConcept({.code = "A0", .company = "02"});
  }
  // The code passed here is the concept being edited: it is fetched into the IPF buffer first, and
  // the list then leaves it out.
  void openFor(const std::string& code, int request = SelectRequest) { open("KOPA2:SLCA_IPF", request, conceptInBuffer(code)); }
  std::vector<std::string> listed() { return shownColumn(control("?Browse:1")); }
};

TEST_F(SlcA_IPFTest, ListsTheCompanysConceptsButTheOneBeingEdited) {
  // B2 lies in the middle of the codes, so the expected A1, C3, D4 shows a gap rather than a list
  // cut short at one end.
  openFor("B2");
  EXPECT_EQ(top().title, "Alias de Conceptos Financieros");
  EXPECT_EQ(listed(), (std::vector<std::string>{"A1", "C3", "D4"}));
  EXPECT_EQ(shownColumn(control("?Browse:1"), 1), (std::vector<std::string>{"Concepto A1", "Concepto C3", "Concepto D4"}));
  ui->close();
}

TEST_F(SlcA_IPFTest, SelectIsShownWhateverTheRequest) {
  // Request 0 stands beside SelectRequest to show that the button does not depend on the request.
  for (int request : {0, int(SelectRequest)}) {
    SCOPED_TRACE(request);
    ui = std::make_unique<ScriptedDisplay>();
    openFor("A1", request);
    EXPECT_TRUE(top().visible(control("?Select").number()));
    ui->close();
  }
}

TEST_F(SlcA_IPFTest, ThePickStaysInTheAliasBufferWithTheConceptInItsOwn) {
  openFor("A1");
  // With A1 left out the list starts at B2; typing C in the locator moves to C3, the one code that
  // begins with it.
  ui->type("?A_IPF:IMPUTACION", "C");
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("A_IPF:IMPUTACION"), "C3");
  EXPECT_EQ(bufferField("A_IPF:DESCRIPCION"), "Concepto C3");
  // The pick fills the alias buffer only. If both shared one buffer, the edited concept A1 would
  // be overwritten by C3 here.
  EXPECT_EQ(bufferField("IPF:IMPUTACION"), "A1");
}

TEST_F(SlcA_IPFTest, ClosingPicksNothing) {
  openFor("A1");
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

}  // namespace
