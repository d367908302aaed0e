// Billing centres end to end: the list with its form, the lookup use and the amounts.
#include "cash_rows.h"

#include <kopa/cl/browse.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::Texts;

// Exercises the billing-centre list and its form through the scripted display and compares the
// screen, the buffers and the CCJ table. Each test starts by storing its own centres, because the
// fixture adds none by itself. The list then opens either plainly or with SelectRequest, which
// decides whether the select button shows. One test skips the list and calls the form twice on one
// thread, since recall needs an earlier entry.
class CCJTest : public kopa2::testing::ProcedureTest {
protected:
  // The address is built from the code, so a row is recognisable in each column: C3 gives "Calle
  // C3".
  void addCentre(const std::string& code, const std::string& description, const std::string& city = "BOG") {
    kopa2::testing::addRow("CCJ", {{"CCJ:IDCCJ", code}, {"CCJ:DESCRIPCION", description},
                                   {"CCJ:DIRECCION", "Calle " + code}, {"CCJ:CIUDAD", city}});
  }
  // Stored as C2, C1, C3, out of code order, so a list that merely kept the order of insertion
  // would fail the tests.
  void threeCentres() {
    addCentre("C2", "Norte");
    addCentre("C1", "Centro");
    addCentre("C3", "Sur", "MED");
  }
  Texts codes() { return kopa2::testing::shownColumn(control("?Browse:1")); }
  bool shown(const std::string& name) { return top().visible(top().number(name)); }
};

TEST_F(CCJTest, ListShowsTheCentresByCodeWithTheirColumns) {
  threeCentres();
  open("KOPA2:BRWCCJ");
  EXPECT_EQ(top().title, "Centros de Facturacion");
  EXPECT_EQ(codes(), (Texts{"C1", "C2", "C3"}));
  // Index 2 is the third row, C3, the one centre whose city is not the default BOG.
  EXPECT_EQ(kopa2::testing::shownRows(control("?Browse:1"))[2], (Texts{"C3", "Sur", "Calle C3", "MED"}));
  EXPECT_FALSE(shown("?Select"));
}

TEST_F(CCJTest, AKeyTypedOnTheListMovesToTheFirstCodeAtOrAfterIt) {
  threeCentres();
  // A5 sorts before the other codes, so the key C has to skip a row to reach C1.
  addCentre("A5", "Aeropuerto");
  open("KOPA2:BRWCCJ");
  ui->key('C', "?Browse:1");
  EXPECT_EQ(kopa2::testing::highlighted(control("?Browse:1")), "C1");
  // No code is at or after Z; the highlight then ends on the last row, C3.
  ui->key('Z', "?Browse:1");
  EXPECT_EQ(kopa2::testing::highlighted(control("?Browse:1")), "C3");
}

TEST_F(CCJTest, AsALookupSelectLeavesTheHighlightedCentreInTheBuffer) {
  threeCentres();
  open("KOPA2:BRWCCJ", SelectRequest);
  EXPECT_TRUE(shown("?Select"));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // Row 2 in code order is C2, although it was the first centre stored.
  EXPECT_EQ(bufferField("CCJ:IDCCJ"), "C2");
  EXPECT_EQ(bufferField("CCJ:DESCRIPCION"), "Norte");
}

TEST_F(CCJTest, ClosingTheLookupWithoutAPickIsCancelled) {
  threeCentres();
  open("KOPA2:BRWCCJ", SelectRequest);
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(CCJTest, InsertThroughTheListWritesEveryFieldAndNegativeAmounts) {
  open("KOPA2:BRWCCJ");
  ui->press("?Insert:2");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCCJ");
  EXPECT_EQ(top().title, "Registro Centros de Facturación");
  ui->type("?CCJ:IDCCJ", "C9");
  ui->type("?CCJ:DESCRIPCION", "Aeropuerto");
  ui->type("?CCJ:DIRECCION", "Av. El Dorado");
  ui->type("?CCJ:TELEFONOS", "601 555 0101");
  ui->type("?CCJ:CIUDAD", "11001");
  ui->type("?CCJ:JERARQUIA", "N1");
  ui->type("?CCJ:RESPONSABLE", "JPEREZ");
  ui->type("?CCJ:MONTO_MAX", "5000000");
  ui->type("?CCJ:MONTO_MIN", "-2500");
  // The thousands separator belongs to the display only: -2500 is shown as -2,500 and stored
  // without the comma, as the query below checks.
  EXPECT_EQ(control("?CCJ:MONTO_MIN").text, "-2,500");
  ui->press("?OK");
  EXPECT_EQ(top().procedure, "Kopa2:BrwCCJ");
  EXPECT_EQ(codes(), (Texts{"C9"}));
  EXPECT_EQ(rows("SELECT IDCCJ, DESCRIPCION, DIRECCION, TELEFONOS, CIUDAD, JERARQUIA, RESPONSABLE, MONTO_MAX, "
                 "MONTO_MIN FROM CCJ"),
            (std::vector<Texts>{{"C9", "Aeropuerto", "Av. El Dorado", "601 555 0101", "11001", "N1", "JPEREZ",
                                 "5000000", "-2500"}}));
}

TEST_F(CCJTest, ChangeAndDeleteThroughTheListActOnTheHighlightedCentre) {
  threeCentres();
  open("KOPA2:BRWCCJ");
  ui->row("?Browse:1", 2);
  ui->press("?Change:2");
  EXPECT_EQ(control("?CCJ:DESCRIPCION").text, "Norte");
  ui->type("?CCJ:DESCRIPCION", "Norte Nuevo");
  ui->press("?OK");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM CCJ WHERE IDCCJ = 'C2'")[0][0], "Norte Nuevo");
  ui->row("?Browse:1", 1);
  // The answer is queued before the press, because the question about deleting comes up while the
  // press is being handled.
  ui->answer(ButtonYes);
  ui->press("?Delete:2");
  EXPECT_EQ(codes(), (Texts{"C2", "C3"}));
}

TEST_F(CCJTest, WithoutTheAddRightInsertIsHiddenAndTheListInsertsNothing) {
  threeCentres();
  grant("Kopa2:BrwCCJ", false, true, true, false);
  open("KOPA2:BRWCCJ");
  EXPECT_FALSE(shown("?Insert:2"));
  EXPECT_TRUE(shown("?Change:2"));
  // Hiding the button is not enough, as the insert key reaches the list directly. The browse must
  // still be on top, so no form was opened.
  ui->key(BrowseClass::kInsertKey, "?Browse:1");
  EXPECT_EQ(top().procedure, "Kopa2:BrwCCJ");
}

TEST_F(CCJTest, HistoryKeyRecallsEachEntryFromItsOwnField) {
  // Two inserts one after the other on one thread: the second form recalls what the first wrote.
  ui->start([] {
    for (int i = 0; i < 2; ++i) {
      // The request is set again in each pass, so the second form opens for an insert whatever the
      // first one left there.
      GLOBALREQUEST() = InsertRequest;
      callProcedure("KOPA2:FRMCCJ");
    }
  });
  ui->type("?CCJ:IDCCJ", "H1");
  ui->type("?CCJ:CIUDAD", "BOG");
  ui->type("?CCJ:MONTO_MAX", "900");
  ui->type("?CCJ:MONTO_MIN", "100");
  ui->press("?OK");
  // The first form has ended but the loop has called the second, so the thread must still be
  // running before its fields are used.
  ASSERT_FALSE(closed());
  // The three values differ, so an entry that recalled another field's value would be noticed.
  for (auto [entry, recalled] : {std::pair{"?CCJ:CIUDAD", "BOG"}, std::pair{"?CCJ:MONTO_MAX", "900"},
                                 std::pair{"?CCJ:MONTO_MIN", "100"}}) {
    ui->key(CtrlQuote, entry);
    EXPECT_EQ(control(entry).text, recalled) << entry;
  }
  ui->press("?Cancel");
}

}  // namespace
