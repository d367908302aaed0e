// The bank-concept selection list end to end: the concepts by tab, the references of any
// concept, and the pick or its absence.
#include "cpb_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::bank_concepts;
using Texts = std::vector<std::string>;

class SlcCPBTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // Codes and descriptions sort in opposite ways: CHQ comes before TRF, but "Abono" before "Pago
    // con cheque". A tab that kept the wrong order would show.
    addBankConcept({.code = "TRF", .description = "Abono", .references = "1"});
    addBankConcept({.code = "CHQ", .description = "Pago con cheque", .references = "0"});
    // The flags contradict the data on purpose: CHQ is marked "0" and has a reference, while TRF
    // is marked "1" and has none.
    addBankConceptReference("CHQ", "Ccosto");
    addDimension("Ccosto", "Centro de costo");
  }
  Texts shown(const std::string& list, size_t column = 0) { return shownColumn(control(list), column); }
};

TEST_F(SlcCPBTest, ListsTheConceptsByTabWithTheReferencesOfTheHighlightedOneWhateverItsFlag) {
  open("KOPA2:SLCCPB", SelectRequest);
  EXPECT_EQ(top().title, "Consultar Conceptos de Banco");
  EXPECT_EQ(shown("?Browse:1"), (Texts{"CHQ", "TRF"}));
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto"}));
  // The second column comes from the dimension that the reference names.
  EXPECT_EQ(shown("?List", 1), (Texts{"Centro de costo"}));
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(shown("?Browse:1"), (Texts{"TRF", "CHQ"}));
  // On this tab row 1 is TRF, so its reference list is empty in spite of the flag "1".
  ui->row("?Browse:1", 1);
  EXPECT_TRUE(shown("?List").empty());
  ui->close();
}

TEST_F(SlcCPBTest, SelectLeavesTheHighlightedConceptAndSalirLeavesCancelled) {
  open("KOPA2:SLCCPB", SelectRequest);
  // The list opens in code order, where row 2 is TRF.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "TRF");

  // The same row is highlighted again, so only the button pressed makes the answer differ.
  open("KOPA2:SLCCPB", SelectRequest);
  ui->row("?Browse:1", 2);
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

}  // namespace
