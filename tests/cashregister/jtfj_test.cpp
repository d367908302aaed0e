// Invoice types end to end: the numbering rule of the prefix, the drop lists from stored codes,
// the voucher-type lookup with its description, and the list's spelled-out codes.
#include "cash_rows.h"

#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::addRow;
using kopa2::testing::shownColumn;
using kopa2::testing::Texts;

// Checks the invoice-type form and list against JTFJ rows whose codes are chosen per test.
// InvoiceType holds one row with valid defaults, so a test states only the codes it is about. The
// form is opened for an insert, or on a row fetched into the JTFJ buffer; its drop lists then
// decide whether a prefix is shown, required and saved. The list is checked for the texts it gives
// the codes, its two sort orders and what it leaves in the buffer after a pick.
struct InvoiceType {
  std::string code = "T1";
  std::string description = "Contado";
  std::string numbering = "C";
  std::string prefix = "FV";
  std::string posting = "J";
  std::string voucher = "VC";
};

class JTFJTest : public kopa2::testing::ProcedureTest {
protected:
  // VX is a voucher type of company 02, there to prove that both the typed code and the list are
  // limited to the user's company.
  void SetUp() override {
    ProcedureTest::SetUp();
    addRow("CBT", {{"CBT:COMPANIA", "01"}, {"CBT:CODIGO", "VC"}, {"CBT:DESCRIPCION", "Ventas de contado"}});
    addRow("CBT", {{"CBT:COMPANIA", "01"}, {"CBT:CODIGO", "VR"}, {"CBT:DESCRIPCION", "Ventas a crédito"}});
    addRow("CBT", {{"CBT:COMPANIA", "02"}, {"CBT:CODIGO", "VX"}, {"CBT:DESCRIPCION", "Otra compañía"}});
    addRow("GCSP", {{"GCSP:COMPANIA", "01"}, {"GCSP:PREFIJO", "FV"}, {"GCSP:DESCRIPCION", "Facturas"}});
  }
  // Writes directly to the table, so codes outside the drop lists can be stored as well.
  void addType(const InvoiceType& t) {
    addRow("JTFJ", {{"JTFJ:TIPO_FAC", t.code}, {"JTFJ:DESCRIPCION", t.description}, {"JTFJ:TIPOCNS", t.numbering},
                    {"JTFJ:PREFIJO", t.prefix}, {"JTFJ:APLICA_A", t.posting}, {"JTFJ:COMPROBANTE", t.voucher}});
  }
  // Returns the step that loads the record by its key, for open() to run. A change needs the whole
  // record in the buffer, not just its code.
  std::function<void()> typeInBuffer(const std::string& code) {
    return [code] {
      buffer("JTFJ").clear();
      field("JTFJ:TIPO_FAC") = code;
      ASSERT_EQ(Access("JTFJ").Fetch("JTFJ:JTFJLLAVE"), 0);
    };
  }
  // True only when the prompt, the entry and the button are all visible, since the form is meant
  // to show and hide them together.
  bool prefixOffered() {
    bool all = true;
    for (const char* name : {"?JTFJ:PREFIJO:PROMPT", "?JTFJ:PREFIJO", "?CallLookup"})
      all = all && top().visible(top().number(name));
    return all;
  }
  // Fills what a new type needs apart from the prefix, so the numbering rule alone decides whether
  // OK succeeds.
  void enterNewType() {
    ui->type("?JTFJ:TIPO_FAC", "N1");
    ui->type("?JTFJ:DESCRIPCION", "Nuevo");
    ui->type("?JTFJ:COMPROBANTE", "VC");
  }
  std::vector<Texts> stored() {
    return rows("SELECT TIPO_FAC, DESCRIPCION, TIPOCNS, PREFIJO, APLICA_A, COMPROBANTE FROM JTFJ");
  }
};

// The list displays its first item while no numbering has been chosen yet, so the prefix stays
// hidden. Typing the very item already shown counts as the choice and brings the prefix up.
TEST_F(JTFJTest, ANewTypeShowsTheFirstItemsWithThePrefixHiddenUntilSystemNumberingIsChosen) {
  open("KOPA2:FRMJTFJ", InsertRequest);
  EXPECT_EQ(top().title, "Registro Tipos de Facturas");
  EXPECT_EQ(control("?JTFJ:TIPOCNS").text, "Consecutivo del Sistema");
  EXPECT_EQ(control("?JTFJ:APLICA_A").text, "J-Caja");
  EXPECT_FALSE(prefixOffered());
  ui->type("?JTFJ:TIPOCNS", "Consecutivo del Sistema");
  EXPECT_TRUE(prefixOffered());
  EXPECT_TRUE(control("?JTFJ:PREFIJO").required);
  ui->type("?JTFJ:TIPOCNS", "Forma de Pago");
  EXPECT_FALSE(prefixOffered());
  EXPECT_FALSE(control("?JTFJ:PREFIJO").required);
}

TEST_F(JTFJTest, NumberingByThePaymentFormSavesNoPrefixEvenWhenOneWasTyped) {
  open("KOPA2:FRMJTFJ", InsertRequest);
  enterNewType();
  ui->type("?JTFJ:TIPOCNS", "Consecutivo del Sistema");
  ui->type("?JTFJ:PREFIJO", "fv");
  // Changing the numbering after a prefix was typed is the point here: the saved row has numbering
  // F and a blank prefix, although "fv" was entered.
  ui->type("?JTFJ:TIPOCNS", "Forma de Pago");
  ui->type("?JTFJ:APLICA_A", "C-Cuentas x Cobrar");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(stored(), (std::vector<Texts>{{"N1", "Nuevo", "F", "", "C", "VC"}}));
}

// OK turns the numbering that was only displayed into the actual one, so its rule applies from
// then on and the prefix appears and is required.
TEST_F(JTFJTest, ANewTypeLeftOnTheShownSystemNumberingIsNotSavedWithoutItsPrefix) {
  open("KOPA2:FRMJTFJ", InsertRequest);
  enterNewType();
  // OK asks for the prefix the shown numbering requires, through the prefix list.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa0:BrwGCSP");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmJTFJ");
  EXPECT_TRUE(prefixOffered());
  EXPECT_TRUE(control("?JTFJ:PREFIJO").required);
  EXPECT_EQ(top().focus(), top().number("?JTFJ:PREFIJO"));
  EXPECT_TRUE(rows("SELECT * FROM JTFJ").empty());
  ui->type("?JTFJ:PREFIJO", "FV");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // Numbering C and posting J were never typed. They are saved from the items the two lists were
  // showing.
  EXPECT_EQ(stored(), (std::vector<Texts>{{"N1", "Nuevo", "C", "FV", "J", "VC"}}));
}

// One pair of stored codes with the texts the form must show for them, and whether the prefix is
// offered.
struct StoredCodesCase {
  std::string numbering, posting;
  std::string numberingShown, postingShown;
  bool prefix;
};
// Found by the test framework through the parameter's type, so a failing case is reported by its
// codes.
void PrintTo(const StoredCodesCase& c, std::ostream* os) {
  *os << "TIPOCNS \"" << c.numbering << "\" APLICA_A \"" << c.posting << "\"";
}

class JTFJStoredCodesTest : public JTFJTest, public ::testing::WithParamInterface<StoredCodesCase> {};

TEST_P(JTFJStoredCodesTest, ChangingATypeShowsItsStoredCodesAndThePrefixOnlyForSystemNumbering) {
  const StoredCodesCase& c = GetParam();
  addType({.numbering = c.numbering, .posting = c.posting});
  // No entry is touched after opening, so the visible items, the prefix rule and the voucher
  // description all come from the stored record.
  open("KOPA2:FRMJTFJ", ChangeRequest, typeInBuffer("T1"));
  EXPECT_EQ(control("?JTFJ:TIPOCNS").text, c.numberingShown);
  EXPECT_EQ(control("?JTFJ:APLICA_A").text, c.postingShown);
  EXPECT_EQ(prefixOffered(), c.prefix);
  EXPECT_EQ(control("?JTFJ:PREFIJO").required, c.prefix);
  EXPECT_EQ(control("?CBT:DESCRIPCION").text, "Ventas de contado");
}
// The third and fourth cases separate display from rule: code X or a blank shows "Consecutivo del
// Sistema" as the first item, yet the prefix stays hidden because the stored code is not C.
INSTANTIATE_TEST_SUITE_P(
    Codes, JTFJStoredCodesTest,
    ::testing::Values(StoredCodesCase{"C", "J", "Consecutivo del Sistema", "J-Caja", true},
                      StoredCodesCase{"F", "C", "Forma de Pago", "C-Cuentas x Cobrar", false},
                      StoredCodesCase{"X", "X", "Consecutivo del Sistema", "J-Caja", false},
                      StoredCodesCase{"", "", "Consecutivo del Sistema", "J-Caja", false}));

TEST_F(JTFJTest, AFoundVoucherTypeShowsItsDescriptionAndAnUnknownOneOpensTheCompanysVoucherTypes) {
  open("KOPA2:FRMJTFJ", InsertRequest);
  ui->type("?JTFJ:COMPROBANTE", "VR");
  EXPECT_EQ(control("?CBT:DESCRIPCION").text, "Ventas a crédito");
  // VX exists only for company 02, so it opens the list, which offers just VC and VR.
  ui->type("?JTFJ:COMPROBANTE", "VX");
  ASSERT_EQ(top().procedure, "KopaC:SlcCBT");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"VC", "VR"}));
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?JTFJ:COMPROBANTE").text, "VC");
  EXPECT_EQ(control("?CBT:DESCRIPCION").text, "Ventas de contado");
}

TEST_F(JTFJTest, AVoucherListLeftWithoutAPickKeepsTheCodeAndItsDescription) {
  open("KOPA2:FRMJTFJ", InsertRequest);
  ui->type("?JTFJ:COMPROBANTE", "VR");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "KopaC:SlcCBT");
  // Moves the highlight to VC before leaving, to show that only a pick changes the entry: VR and
  // its description stay.
  ui->row("?Browse:1", 1);
  ui->press("?Close");
  EXPECT_EQ(control("?JTFJ:COMPROBANTE").text, "VR");
  EXPECT_EQ(control("?CBT:DESCRIPCION").text, "Ventas a crédito");
  // The entry is required: a blank code goes to the list too.
  ui->type("?JTFJ:COMPROBANTE", "");
  ASSERT_EQ(top().procedure, "KopaC:SlcCBT");
  ui->press("?Close");
  EXPECT_EQ(top().focus(), top().number("?JTFJ:COMPROBANTE"));
}

TEST_F(JTFJTest, TheListSpellsOutTheCodesAndShowsNothingForACodeOutsideTheLists) {
  addType({.code = "A", .numbering = "C", .posting = "J"});
  addType({.code = "B", .numbering = "F", .posting = "C"});
  // Z is in neither list, so the row keeps its raw codes and the two text columns stay blank.
  addType({.code = "C", .numbering = "Z", .posting = "Z"});
  open("KOPA2:BRWJTFJ");
  EXPECT_EQ(top().title, "Tipos de Facturas");
  auto shown = kopa2::testing::shownRows(control("?BROWSE:1"));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], (Texts{"A", "Contado", "C", "Consecutivo del Sistema", "J", "Caja", "VC", "FV"}));
  // Type B is numbered by the payment form and still shows prefix FV, because the row was added
  // directly and the list displays what is stored.
  EXPECT_EQ(shown[1], (Texts{"B", "Contado", "F", "Forma de Pago", "C", "Cuentas x Cobrar", "VC", "FV"}));
  EXPECT_EQ(shown[2], (Texts{"C", "Contado", "Z", "", "Z", "", "VC", "FV"}));
}

// The codes and descriptions are in opposite order, A with "Beta" and B with "Alfa", so each tab
// gives a different sequence.
TEST_F(JTFJTest, TheListSortsByTypeOrDescriptionAndPicksInSelectMode) {
  addType({.code = "B", .description = "Alfa"});
  addType({.code = "A", .description = "Beta"});
  open("KOPA2:BRWJTFJ", SelectRequest);
  EXPECT_EQ(shownColumn(control("?BROWSE:1")), (Texts{"A", "B"}));
  ui->tab("?CURRENTTAB", 2);
  EXPECT_EQ(shownColumn(control("?BROWSE:1")), (Texts{"B", "A"}));
  // On the description tab, typing "Be" moves to "Beta", so the pick returns type A and not the
  // first row, B.
  ui->type("?JTFJ:DESCRIPCION", "Be");
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("JTFJ:TIPO_FAC"), "A");
}

}  // namespace
