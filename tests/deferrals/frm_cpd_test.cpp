// The deferral-concept form and the form on one of its reference rows, end to end.
#include "deferral_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Both forms expect their caller to have left rows in the buffers, so these helpers stand in for
// the concept list that would normally open them.
class FrmCPDTest : public kopa2::testing::DeferralTest {
protected:
  // The concept in the CPD buffer, as the concept list leaves it before it calls a form.
  static std::function<void()> conceptInBuffer(const std::string& code) {
    // The callable reads the concept from the database when open runs it, so the test must have
    // stored the concept by then.
    return [code] {
      buffer("CPD").clear();
      field("CPD:COMPANIA") = "01";
      field("CPD:CONCEPTO") = code;
      // The fetch looks the row up by the company and code set just above, and fills in the rest
      // of the buffer. A failed ASSERT leaves only this callable; the test itself goes on to open
      // the window.
      ASSERT_EQ(Access("CPD").Fetch("CPD:CPDLLAVE"), 0);
    };
  }
  // A new reference row primed with the concept, as the concept list's references do.
  static std::function<void()> newReferenceOf(const std::string& code) {
    return [code] {
      // The concept is loaded first because the reference form also shows its description, which
      // comes from the CPD row and not from the reference.
      conceptInBuffer(code)();
      Record& r = buffer("CPDR");
      r.clear();
      field("CPDR:COMPANIA") = "01";
      field("CPDR:CONCEPTO") = code;
      // Set after the clear and once both keys are in place; the form then opens with company and
      // concept filled in although the test types neither.
      r.setPrimedByCaller(true);
    };
  }
};

TEST_F(FrmCPDTest, InsertStoresTheConceptWithTheUsersCompany) {
  // A company other than the builders' default 01, so the 07 in the stored row can only come from
  // this global. The policy is stored under 07 as well, since policies belong to a company.
  glo::CIAUSR().set("07");
  addPolicy("DIF", "07");
  open("KOPA2:FRMCPD", InsertRequest);
  EXPECT_EQ(top().title, "Registro de Conceptos de Diferidos");
  ui->type("?CPD:CONCEPTO", "ARRIENDO");
  ui->type("?CPD:DESCRIPCION", "Arriendos anticipados");
  ui->type("?CPD:POLCONTABLE", "DIF");
  ui->type("?CPD:NTZ", "CR");
  // A single press turns the check box on, which is stored as "1".
  ui->press("?CPD:IND_REF");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT COMPANIA, CONCEPTO, DESCRIPCION, POLCONTABLE, NTZ, IND_REF FROM CPD"),
            (std::vector<Texts>{{"07", "ARRIENDO", "Arriendos anticipados", "DIF", "CR", "1"}}));
}

TEST_F(FrmCPDTest, AConceptCodeHoldsSixteenCharacters) {
  open("KOPA2:FRMCPD", InsertRequest);
  // Seventeen characters, one more than the entry holds, so the limit itself is what brings up the
  // message.
  ui->type("?CPD:CONCEPTO", std::string(17, 'A'));
  EXPECT_FALSE(ui->messages().empty());
  ui->press("?Cancel");
}

TEST_F(FrmCPDTest, AMissingPolicyOpensThePolicyListAndACancelKeepsTheCursorThere) {
  addPolicy("A1");
  addConcept({.code = "C1", .policy = "A1"});
  open("KOPA2:FRMCPD", ChangeRequest, conceptInBuffer("C1"));
  // No policy has the code NO, so leaving the entry opens the list instead of accepting it.
  ui->type("?CPD:POLCONTABLE", "NO");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPD");
  EXPECT_EQ(top().focus(), top().number("?CPD:POLCONTABLE"));
  // The button opens the same list on request. A1 is its one row, so it can be selected without
  // moving the highlight.
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->press("?Select");
  EXPECT_EQ(text("?CPD:POLCONTABLE"), "A1");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // The refused NO must not reach the table; the stored policy is the one picked.
  EXPECT_EQ(rows("SELECT POLCONTABLE FROM CPD")[0][0], "A1");
}

TEST_F(FrmCPDTest, EmptyRequiredEntriesAreRefused) {
  open("KOPA2:FRMCPD", InsertRequest);
  // Just the code is typed, so the other required entries are still blank when OK is pressed. The
  // form must stay open and store nothing.
  ui->type("?CPD:CONCEPTO", "C1");
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_TRUE(rows("SELECT * FROM CPD").empty());
  ui->press("?Cancel");
}

// Reference rows ----------------------------------------------------------------------------

TEST_F(FrmCPDTest, ANewReferenceRowOpensOnCcostoUnderTheCurrentConcept) {
  addConcept({.code = "C1", .description = "Arriendos", .references = "1"});
  // The form proposes Ccosto by itself; storing this type lets OK accept the proposal without
  // opening the list of types.
  addReferenceType("Ccosto", "Centro de costo");
  open("KOPA2:FRMCPDR", InsertRequest, newReferenceOf("C1"));
  EXPECT_EQ(top().title, "Registro de Referencias por Concepto");
  EXPECT_EQ(text("?CPDR:INDICE"), "Ccosto");
  EXPECT_EQ(text("?CPDR:COMPANIA"), "01");
  EXPECT_EQ(text("?CPDR:CONCEPTO"), "C1");
  EXPECT_EQ(text("?CPD:DESCRIPCION"), "Arriendos");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT COMPANIA, CONCEPTO, INDICE FROM CPDR"), (std::vector<Texts>{{"01", "C1", "Ccosto"}}));
}

TEST_F(FrmCPDTest, AReferenceRowMayHaveABlankDimensionAndAnUnknownOneIsPicked) {
  addConcept({.code = "C1", .references = "1"});
  addReferenceType("Area", "Area");
  addReferenceType("Depto", "Departamento");
  // One callable serves both opens, because each run clears the reference buffer and primes it
  // again, leaving nothing of the first row in the second.
  auto primed = newReferenceOf("C1");
  open("KOPA2:FRMCPDR", InsertRequest, primed);
  // Typed to remove the proposed Ccosto. A blank dimension is accepted as it stands, so no list
  // opens over the form.
  ui->type("?CPDR:INDICE", "");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPDR");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  open("KOPA2:FRMCPDR", InsertRequest, primed);
  ui->type("?CPDR:INDICE", "Nada");
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  // Area comes before Depto in the list, so the second row is Depto and the pick cannot be the
  // default highlight.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(text("?CPDR:INDICE"), "Depto");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // The blank dimension sorts first. Both rows belong to C1, so a concept may have a blank
  // reference beside a named one.
  EXPECT_EQ(rows("SELECT INDICE FROM CPDR ORDER BY INDICE"), (std::vector<Texts>{{""}, {"Depto"}}));
}

}  // namespace
