// The agreement lookups end to end: the agreements by code and by description, and the concepts
// of one agreement with the variables of the highlighted concept.
#include "deferral_rows.h"

#include <kopa/cl/browse.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Runs the two agreement windows, KOPA2:SLCCNV for agreements and KOPA2:SLCCPTVCNV for the
// concepts of one agreement, over rows inserted with SQL. The concept window takes its agreement
// from CNV:CONVENIO in the record buffer, so agreementInBuffer is handed to open to set it first.
// Its lower list follows the highlighted concept and shows the variables stored for that concept
// and agreement together. A selection is read back from the response and the record buffer once
// the window has closed.
class AgreementLookupsTest : public kopa2::testing::DeferralTest {
protected:
  // The validity dates are passed as day numbers, the form in which CNV stores them.
  void addAgreement(const std::string& code, const std::string& description, int from = 0, int to = 0) {
    exec("INSERT INTO CNV (CONVENIO, DESCRIPCION, POLITICA, FORMATO, FECHA_INI, FECHA_FIN, PLTFCT, INDICETRC) VALUES (" +
         quoted(code) + ", " + quoted(description) + ", 'POL', 'FMT', " + std::to_string(from) + ", " +
         std::to_string(to) + ", 'TES', 'CCOSTO')");
  }
  // A concept has two codes: code goes to CONCEPTO, which other agreements may reuse, and
  // agreementCode to CPTCNV, the agreement's own code for it. No CNV row is needed for the
  // agreement; some tests add concepts to C20 without one.
  void addAgreementConcept(const std::string& agreement, const std::string& code, const std::string& agreementCode,
                           const std::string& description = "Concepto del convenio") {
    exec("INSERT INTO CPTV (CONCEPTO, CONVENIO, CPTCNV, DESCRIPCION, PRIORIDAD, POL_FCT, POLCONTABLE) VALUES (" +
         quoted(code) + ", " + quoted(agreement) + ", " + quoted(agreementCode) + ", " + quoted(description) +
         ", 1, 'F1', 'P1')");
  }
  // The name is kept apart from the agreement's concept, and a concept without one is still
  // listed, with a blank name.
  void addConceptName(const std::string& code, const std::string& description) {
    exec("INSERT INTO CPT (CONCEPTO, DESCRIPCION) VALUES (" + quoted(code) + ", " + quoted(description) + ")");
  }
  void addVariable(const std::string& agreement, const std::string& code, const std::string& name,
                   const std::string& type, const std::string& value) {
    exec("INSERT INTO CVRV (CONCEPTO, CONVENIO, RELACION, ARGUMENTO, VARIABLE_, TP_VARIABLE, DATO, DESCRIPCION) "
         "VALUES (" +
         quoted(code) + ", " + quoted(agreement) + ", '=', '', " + quoted(name) + ", " + quoted(type) + ", " +
         quoted(value) + ", " + quoted("Variable " + name) + ")");
  }
  // Sets the code without fetching the agreement, so the window has nothing but the code to start
  // from. The lambda copies the string and can therefore run after the caller's argument is gone.
  static std::function<void()> agreementInBuffer(const std::string& code) {
    return [code] {
      buffer("CNV").clear();
      field("CNV:CONVENIO") = code;
    };
  }
};

TEST_F(AgreementLookupsTest, AgreementsListByCodeOrByDescriptionEachWithItsLocator) {
  // Codes and descriptions sort differently: C10, C20, C30 by code, but Alfa (C20), Beta (C30),
  // Gamma (C10) by description. A tab that kept the other order would fail.
  addAgreement("C20", "Alfa", 60000, 60365);
  addAgreement("C10", "Gamma");
  addAgreement("C30", "Beta");
  open("KOPA2:SLCCNV", SelectRequest);
  EXPECT_EQ(top().title, "Selecion de Convenios");
  EXPECT_EQ(column("?BROWSE:1", 0), (Texts{"C10", "C20", "C30"}));
  // cells counts rows from 0, so row 1 is C20, the agreement that was given dates. ui->row, by
  // contrast, counts from 1.
  EXPECT_EQ(list("?BROWSE:1").cells(1)[2], formatDate(60000, Picture::parse("@d6.")));
  ui->type("?CNV:CONVENIO", "C2");
  EXPECT_EQ(bufferField("CNV:CONVENIO"), "C20");
  ui->tab("?CURRENTTAB", 2);
  EXPECT_EQ(column("?BROWSE:1", 1), (Texts{"Alfa", "Beta", "Gamma"}));
  // The locator now searches descriptions: Be stops at Beta, whose code is C30, and the selection
  // below must return that same row.
  ui->type("?CNV:DESCRIPCION", "Be");
  EXPECT_EQ(bufferField("CNV:CONVENIO"), "C30");
  ui->press("?SELECT:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CNV:CONVENIO"), "C30");
}

TEST_F(AgreementLookupsTest, OutsideSelectModeTheAgreementListHasNoSelectButtonAndSalirCancels) {
  addAgreement("C10", "Gamma");
  open("KOPA2:SLCCNV");
  EXPECT_FALSE(shown("?SELECT:2"));
  ui->press("?CLOSE");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(AgreementLookupsTest, WithoutAnAgreementTheConceptListSaysSoAndCloses) {
  // With a blank code the window closes by itself, so no button is pressed before closed() is
  // checked.
  open("KOPA2:SLCCPTVCNV", SelectRequest, agreementInBuffer(""));
  ASSERT_TRUE(closed());
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(ui->messages()[0].request.text, "Defina Convenio");
  EXPECT_EQ(ui->messages()[0].request.caption, "Atención");
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(AgreementLookupsTest, AnAgreementWithoutConceptsShowsBothListsEmpty) {
  addAgreement("C10", "Gamma");
  // The one concept belongs to C20, so a list that ignored the agreement would show a row here.
  addAgreementConcept("C20", "01", "X");
  open("KOPA2:SLCCPTVCNV", SelectRequest, agreementInBuffer("C10"));
  EXPECT_EQ(top().title, "Conceptos por Convenios");
  EXPECT_EQ(text("?CNV:DESCRIPCION"), "");
  EXPECT_EQ(list("?BROWSE:1").rowCount(), 0u);
  EXPECT_EQ(list("?LIST").rowCount(), 0u);
}

TEST_F(AgreementLookupsTest, ConceptsShowTheirNameAndTheVariablesOfTheirOwnAgreement) {
  addAgreement("C10", "Gamma");
  addAgreementConcept("C10", "01", "A");
  addAgreementConcept("C10", "02", "B");
  // C20 reuses concept 01, so both lists must filter by agreement as well as by concept.
  addAgreementConcept("C20", "01", "Z");
  addConceptName("01", "Sueldo");
  addVariable("C10", "01", "TOPE", "Numerica", "100");
  addVariable("C20", "01", "OTRA", "Numerica", "5");  // the same concept in another agreement
  addVariable("C10", "02", "DESDE", "Texto", "ABC");
  open("KOPA2:SLCCPTVCNV", SelectRequest, agreementInBuffer("C10"));
  EXPECT_EQ(column("?BROWSE:1", 0), (Texts{"01", "02"}));
  // Concept 02 was given no name and must stay in the list with that column blank.
  EXPECT_EQ(column("?BROWSE:1", 3), (Texts{"Sueldo", ""}));
  EXPECT_EQ(column("?LIST", 2), (Texts{"TOPE"}));
  ui->row("?BROWSE:1", 2);
  EXPECT_EQ(column("?LIST", 2), (Texts{"DESDE"}));
  ui->press("?SELECT");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CPTV:CONCEPTO"), "02");
  EXPECT_EQ(bufferField("CPTV:CONVENIO"), "C10");
}

TEST_F(AgreementLookupsTest, ADateVariableShowsItsDayNumberAsADate) {
  addAgreement("C10", "Gamma");
  addAgreementConcept("C10", "01", "A");
  // The expected text comes from the same formatter, so the test does not spell out a date layout.
  const std::string date = formatDate(76000, Picture::parse("@D6."));
  struct Case {
    std::string name, type, value, shown;
  };
  // The type Fecha is recognised in any mix of case, and it alone turns the number into a date:
  // the same 76000 under Numerica stays 76000. The names A1 to A5 keep the rows in the order of
  // the array, so index i fits both.
  const Case cases[] = {{"A1", "Fecha", "76000", date},
                        {"A2", "FECHA", "76000", date},
                        {"A3", "fEcHa", "76000", date},
                        {"A4", "Numerica", "76000", "76000"},
                        {"A5", "Texto", "Libre", "Libre"}};
  for (const Case& c : cases) addVariable("C10", "01", c.name, c.type, c.value);
  open("KOPA2:SLCCPTVCNV", SelectRequest, agreementInBuffer("C10"));
  ASSERT_EQ(list("?LIST").rowCount(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].type);
    // Column 4 holds the value as shown to the user and column 6 the value as stored.
    EXPECT_EQ(list("?LIST").cells(i)[4], cases[i].shown);
    EXPECT_EQ(list("?LIST").cells(i)[6], cases[i].value);
  }
}

TEST_F(AgreementLookupsTest, TheConceptListOffersNoUpdatesFromItsPopupAndLocatesByConcept) {
  addAgreement("C10", "Gamma");
  for (const char* code : {"01", "05", "09"}) addAgreementConcept("C10", code, "X");
  // Request 0 is not a selection, yet the select button is expected here, unlike in the agreement
  // list.
  open("KOPA2:SLCCPTVCNV", 0, agreementInBuffer("C10"));
  // A cast to a reference throws std::bad_cast when the list is of another class, so a wrong
  // control fails the test at once.
  auto& concepts = dynamic_cast<BrowseClass&>(*control("?BROWSE:1").list);
  EXPECT_FALSE(concepts.EDITVIAPOPUP);
  EXPECT_TRUE(shown("?SELECT"));
  ui->key(BrowseClass::kInsertKey, "?BROWSE:1");
  EXPECT_EQ(top().procedure, "Kopa2:SlcCPTVcnv");
  // The entry is bound to CPTCNV, which is X in all three rows, but the search goes by CONCEPTO:
  // 04 does not exist, so the next concept, 05, is taken.
  ui->type("?CPTV:CPTCNV", "04");
  EXPECT_EQ(bufferField("CPTV:CONCEPTO"), "05");
}

TEST_F(AgreementLookupsTest, TheVariablesFollowAConceptFoundByItsCode) {
  addAgreement("C10", "Gamma");
  for (const char* code : {"01", "05", "09"}) {
    addAgreementConcept("C10", code, "X");
    // Each concept gets one variable named after it, so the lower list alone tells which concept
    // is highlighted.
    addVariable("C10", code, std::string("V") + code, "Texto", "T");
  }
  open("KOPA2:SLCCPTVCNV", SelectRequest, agreementInBuffer("C10"));
  EXPECT_EQ(column("?LIST", 2), (Texts{"V01"}));
  ui->type("?CPTV:CPTCNV", "09");
  EXPECT_EQ(column("?LIST", 2), (Texts{"V09"}));
  EXPECT_EQ(control("?CPTV:CPTCNV").text, "X");  // the entry shows the agreement's code of the concept found
  ui->type("?CPTV:CPTCNV", "02");  // none: the next one
  EXPECT_EQ(column("?LIST", 2), (Texts{"V05"}));
  // The concept reached through the locator is the one returned, although 02 was typed.
  ui->press("?SELECT");
  EXPECT_EQ(bufferField("CPTV:CONCEPTO"), "05");
}

}  // namespace
