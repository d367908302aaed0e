// Payment forms of a register end to end: the form with its discount and invoice-type rules and
// its three lookups, the list of the register in the CDJ buffer, and the two selection lists, one
// of them narrowed to the invoice type of the register invoice in the FACJ buffer.
#include "register_list_rows.h"

#include "../banks/fpf_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kopa;
using kopa2::testing::addPaymentForm;
using kopa2::testing::addPlainRegister;
using kopa2::testing::addRow;
using kopa2::testing::highlighted;
using kopa2::testing::registerInHand;
using kopa2::testing::shownColumn;
using kopa2::testing::shownRows;
using kopa2::testing::Texts;

// The defaults describe a plain cash form of register C1, with no discount and no invoice type.
// Tests override fields with designated initializers, which must follow the order of declaration
// here. The underscore is needed because register is a reserved word.
struct RegisterPaymentForm {
  std::string register_ = "C1";
  std::string form = "EF";
  std::string discount = "0";
  std::string calculation = "N";
  std::string prefix{};
  std::string tied = "0";
  std::string invoiceType{};
};

// Everything the forms look up is stored once here; the payment forms of the registers themselves
// are added by each test.
class JFPTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The prefix lookup depends on this company: FV is stored for 01 and OTRA for 02, so OTRA
    // exists but must not be accepted.
    glo::CIAUSR().set("01");
    addPlainRegister("C1", "Caja principal");
    addPlainRegister("C2", "Caja norte");
    addPaymentForm("EF", "F", {{"FPF:DESCRIPCION", "Efectivo"}, {"FPF:NTZ", "DB"}});
    addPaymentForm("TC", "F", {{"FPF:DESCRIPCION", "Tarjeta"}, {"FPF:NTZ", "CR"}});
    // LQ is the one form here with source D. It can be typed in the register's form, but its
    // picker must leave it out.
    addPaymentForm("LQ", "D", {{"FPF:DESCRIPCION", "Liquidacion"}, {"FPF:NTZ", "DB"}});
    addRow("JTFJ", {{"JTFJ:TIPO_FAC", "CONTADO"}, {"JTFJ:DESCRIPCION", "Factura de contado"}});
    addRow("JTFJ", {{"JTFJ:TIPO_FAC", "CREDITO"}, {"JTFJ:DESCRIPCION", "Factura a credito"}});
    addRow("GCSP", {{"GCSP:COMPANIA", "01"}, {"GCSP:PREFIJO", "FV"}});
    addRow("GCSP", {{"GCSP:COMPANIA", "02"}, {"GCSP:PREFIJO", "OTRA"}});
  }
  // The row goes straight into the table, past the form's checks. Tests use this to store what the
  // form would not produce, such as calculation code X or payment form XX, which has no FPF row.
  void add(const RegisterPaymentForm& r) {
    addRow("JFP", {{"JFP:CAJA", r.register_},
                   {"JFP:FORMAPAGO", r.form},
                   {"JFP:TPPAGO", r.discount},
                   {"JFP:INDCALCULO", r.calculation},
                   {"JFP:PREFIJO", r.prefix},
                   {"JFP:INDTIPO_FAC", r.tied},
                   {"JFP:TIPO_FAC", r.invoiceType}});
  }
  void openList(const std::string& register_ = "C1") { open("KOPA2:BRWJFP", 0, registerInHand(register_)); }
  // The form is reached through the list, so it gets its register the way a user would give it,
  // and closing it returns to BrwJFP.
  void openNew() {
    openList();
    ui->press("?Insert:2");
    ASSERT_EQ(top().procedure, "Kopa2:FrmJFP");
  }
  // The set-up runs inside open, so r is copied into the lambda rather than referenced. The
  // register is read first and the payment form after it, by the full key of register and form.
  void openStored(const RegisterPaymentForm& r) {
    add(r);
    open("KOPA2:FRMJFP", ChangeRequest, [r] {
      registerInHand(r.register_)();
      // Clearing must come before the key fields are set, or it would wipe them, and no value from
      // an earlier record may remain.
      buffer("JFP").clear();
      field("JFP:CAJA") = r.register_;
      field("JFP:FORMAPAGO") = r.form;
      // Fetch returns 0 when the record is found. An ASSERT in a lambda leaves only the lambda, so
      // a failure here is recorded but open still goes on.
      ASSERT_EQ(Access("JFP").Fetch("JFP:JFPLLAVE"), 0);
    });
  }
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
  // The columns follow the order of RegisterPaymentForm, and sorting by the key keeps the
  // comparison independent of the order of insertion.
  std::vector<Texts> stored() {
    return rows("SELECT CAJA, FORMAPAGO, TPPAGO, INDCALCULO, PREFIJO, INDTIPO_FAC, TIPO_FAC FROM JFP ORDER BY CAJA, "
                "FORMAPAGO");
  }
};

TEST_F(JFPTest, ANewPaymentFormBelongsToTheRegisterAndStartsAsNoDiscountNotCalculated) {
  openNew();
  EXPECT_EQ(top().title, "Ingreso Forma de Pago");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja principal");
  EXPECT_EQ(control("?JFP:CAJA").text, "C1");
  // Both fields start hidden because both flags start at 0. Pressing ?JFP:TPPAGO turns the
  // discount on and reveals the calculation, already at No Aplica, which is stored as N.
  EXPECT_FALSE(shown("?JFP:INDCALCULO"));
  EXPECT_FALSE(shown("?JFP:TIPO_FAC"));
  ui->type("?JFP:FORMAPAGO", "EF");
  ui->press("?JFP:TPPAGO");
  EXPECT_TRUE(shown("?JFP:INDCALCULO"));
  EXPECT_EQ(control("?JFP:INDCALCULO").text, "No Aplica");
  ui->type("?JFP:PREFIJO", "FV");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwJFP");
  EXPECT_EQ(stored(), (std::vector<Texts>{{"C1", "EF", "1", "N", "FV", "0", ""}}));
}

TEST_F(JFPTest, TheCalculationListShowsTheItemOfTheStoredCodeInEitherCase) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C", "Calculado"}, {"c", "Calculado"}, {"I", "Indicado"}, {"i", "Indicado"}, {"N", "No Aplica"},
      {"X", "No Aplica"}, {"", "No Aplica"}};
  // The counter gives each case its own payment form, F1, F2 and so on, since a register can hold
  // a form only once.
  int n = 0;
  for (const auto& [code, item] : cases) {
    std::string form = "F" + std::to_string(++n);
    addPaymentForm(form, "F");
    // The discount flag must be 1 here, or the calculation list would be hidden.
    openStored({.form = form, .discount = "1", .calculation = code});
    EXPECT_EQ(control("?JFP:INDCALCULO").text, item) << "stored " << code;
    ui->press("?Cancel");
  }
}

TEST_F(JFPTest, OnlyADiscountFlagReadingAsOneShowsTheCalculation) {
  // Flag 2 is the telling case: the form compares with 1 and does not treat just any non-zero
  // value as on.
  const std::vector<std::pair<std::string, bool>> cases = {{"1", true}, {"0", false}, {"", false}, {"2", false}};
  int n = 0;
  for (const auto& [flag, expected] : cases) {
    std::string form = "F" + std::to_string(++n);
    addPaymentForm(form, "F");
    openStored({.form = form, .discount = flag, .calculation = "C"});
    EXPECT_EQ(shown("?JFP:INDCALCULO"), expected) << "flag '" << flag << "'";
    EXPECT_EQ(shown("?JFP:INDCALCULO:PROMPT"), expected);
    ui->press("?Cancel");
  }
}

TEST_F(JFPTest, HidingTheCalculationKeepsItsCode) {
  openStored({.discount = "1", .calculation = "C"});
  // The press turns the stored 1 into 0. The calculation disappears from the window, but the row
  // is written with 0 and its C intact, unlike the invoice type, which is dropped when untied.
  ui->press("?JFP:TPPAGO");
  EXPECT_FALSE(shown("?JFP:INDCALCULO"));
  ui->press("?OK");
  EXPECT_EQ(stored(), (std::vector<Texts>{{"C1", "EF", "0", "C", "", "0", ""}}));
}

TEST_F(JFPTest, ATiedInvoiceTypeIsRequiredShownWithItsDescriptionAndDroppedWhenUntied) {
  openNew();
  ui->type("?JFP:FORMAPAGO", "EF");
  ui->press("?JFP:INDTIPO_FAC");
  EXPECT_TRUE(shown("?JFP:TIPO_FAC"));
  EXPECT_TRUE(shown("?CallLookup:3"));
  EXPECT_TRUE(control("?JFP:TIPO_FAC").required);
  // OK re-checks the empty required type, and its list opens; left, the form stays open.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwJTFJ");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmJFP");
  EXPECT_TRUE(stored().empty());
  ui->type("?JFP:TIPO_FAC", "CREDITO");
  EXPECT_EQ(control("?JTFJ:DESCRIPCION").text, "Factura a credito");
  // Unticking hides the type, lifts the requirement and empties the value, so ?OK passes this
  // time. The description control still holds its last text, while the stored row has no type.
  ui->press("?JFP:INDTIPO_FAC");
  EXPECT_FALSE(shown("?JFP:TIPO_FAC"));
  EXPECT_FALSE(control("?JFP:TIPO_FAC").required);
  EXPECT_EQ(control("?JTFJ:DESCRIPCION").text, "Factura a credito");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwJFP");
  EXPECT_EQ(stored(), (std::vector<Texts>{{"C1", "EF", "0", "N", "", "0", ""}}));
}

TEST_F(JFPTest, AStoredTypeShowsItsDescriptionAndAMissingOneShowsBlank) {
  openStored({.tied = "1", .invoiceType = "CONTADO"});
  EXPECT_EQ(control("?JTFJ:DESCRIPCION").text, "Factura de contado");
  ui->press("?Cancel");
  // The second row needs another payment form, because EF is already taken in C1. BORRADO has no
  // JTFJ row, and the description must not keep the text of the previous record.
  addPaymentForm("OT", "F");
  openStored({.form = "OT", .tied = "1", .invoiceType = "BORRADO"});
  EXPECT_EQ(control("?JTFJ:DESCRIPCION").text, "");
  ui->press("?Cancel");
}

TEST_F(JFPTest, AnInvoiceTypeMissingOpensItsListAndThePickedTypeIsTaken) {
  openStored({.tied = "1", .invoiceType = "CONTADO"});
  ui->type("?JFP:TIPO_FAC", "NINGUNO");
  ASSERT_EQ(top().procedure, "Kopa2:BrwJTFJ");
  Texts types = shownColumn(control("?Browse:1"));
  // Rows are counted from 1 while find gives an offset from 0, hence the + 1: if CREDITO is the
  // second type shown, its offset is 1 and row 2 is picked. Looking it up spares the test from
  // relying on the list's order.
  ui->row("?Browse:1", static_cast<int>(std::find(types.begin(), types.end(), "CREDITO") - types.begin()) + 1);
  ui->press("?Select:2");
  EXPECT_EQ(control("?JFP:TIPO_FAC").text, "CREDITO");
  EXPECT_EQ(control("?JTFJ:DESCRIPCION").text, "Factura a credito");
  ui->press("?Cancel");
}

// Typing checks only that the form exists, while the picker also filters by source, so LQ is
// accepted but the picker shows EF and TC. Row 2 then replaces LQ with TC.
TEST_F(JFPTest, APaymentFormOfAnySourceIsAcceptedTypedThoughThePickerOffersOnlyFinancialOnes) {
  openNew();
  ui->type("?JFP:FORMAPAGO", "LQ");
  EXPECT_EQ(top().procedure, "Kopa2:FrmJFP");
  EXPECT_EQ(control("?JFP:FORMAPAGO").text, "LQ");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"EF", "TC"}));
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  EXPECT_EQ(control("?JFP:FORMAPAGO").text, "TC");
  ui->press("?Cancel");
}

TEST_F(JFPTest, AMissingPaymentFormLeftWithoutAPickKeepsTheFormOnTheEntry) {
  openNew();
  ui->type("?JFP:FORMAPAGO", "ZZ");
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmJFP");
  EXPECT_EQ(control("?JFP:FORMAPAGO").text, "ZZ");
  // The cursor must come back to the entry, with the unknown code still in it.
  EXPECT_EQ(top().focus(), control("?JFP:FORMAPAGO").number());
  ui->press("?Cancel");
}

TEST_F(JFPTest, APrefixOfAnotherCompanyOpensTheCompanysPrefixes) {
  openNew();
  ui->type("?JFP:PREFIJO", "FV");
  EXPECT_EQ(top().procedure, "Kopa2:FrmJFP");
  ui->type("?JFP:PREFIJO", "OTRA");
  ASSERT_EQ(top().procedure, "Kopa0:BrwGCSP");
  ui->press("?Close");
  ui->press("?Cancel");
}

TEST_F(JFPTest, APaymentFormTheRegisterAlreadyHasIsRefusedAndTheFormStaysOpen) {
  // The default row is C1 with EF, the same key the form then tries to insert.
  add({});
  openList();
  ui->press("?Insert:2");
  ui->type("?JFP:FORMAPAGO", "EF");
  // The answer is given before the press, because the message comes up while ?OK is being handled.
  ui->answer(ButtonOk);
  ui->press("?OK");
  EXPECT_EQ(top().procedure, "Kopa2:FrmJFP");
  EXPECT_FALSE(ui->lastMessage().empty());
  EXPECT_EQ(stored().size(), 1u);
  ui->press("?Cancel");
}

TEST_F(JFPTest, TheListShowsTheRegistersFormsWithTheirNamesBlankForAFormGone) {
  // The rows go in out of order to show that the list sorts by payment form. LQ belongs to C2 and
  // must not appear, and XX has no FPF row, so its name and nature are blank while the rest of the
  // line remains.
  add({.form = "TC", .discount = "1", .calculation = "C", .prefix = "FV"});
  add({.form = "EF"});
  add({.form = "XX"});
  add({.register_ = "C2", .form = "LQ"});
  openList();
  EXPECT_EQ(top().title, "Pagos por Caja");
  EXPECT_EQ(shownRows(control("?BROWSE:1")),
            (std::vector<Texts>{{"EF", "Efectivo", "0", "N", "DB", "", "C1"},
                                {"TC", "Tarjeta", "1", "C", "CR", "FV", "C1"},
                                {"XX", "", "0", "N", "", "", "C1"}}));
  EXPECT_EQ(control("?JFP:CAJA").text, "C1");
  EXPECT_EQ(control("?FPF:DESCRIPCION").text, "Efectivo");
  // The description below the list follows the highlighted row, from Efectivo on row 1 to Tarjeta
  // on row 2.
  ui->row("?BROWSE:1", 2);
  EXPECT_EQ(control("?FPF:DESCRIPCION").text, "Tarjeta");
  EXPECT_TRUE(control("?Select").hidden);
  // The entry works as a locator: EF and TC sort before U, so the highlight lands on XX, the first
  // form after it.
  ui->type("?JFP:FORMAPAGO", "U");
  EXPECT_EQ(highlighted(control("?BROWSE:1")), "XX");
}

TEST_F(JFPTest, EveryListOfARegisterWithoutPaymentFormsIsEmpty) {
  // A row of the other register is stored, so a list that ignored the register in hand would show
  // it and fail.
  add({.register_ = "C2"});
  for (const char* list : {"KOPA2:BRWJFP", "KOPA2:SLCJFP", "KOPA2:SLCJFP_FAC"}) {
    open(list, SelectRequest, registerInHand("C1"));
    EXPECT_TRUE(shownRows(control("?BROWSE:1")).empty()) << list;
    ui->press("?Close");
  }
}

TEST_F(JFPTest, TheSelectionListLeavesThePickedFormAndItsPaymentFormInTheBuffers) {
  add({.form = "EF"});
  add({.form = "TC"});
  open("KOPA2:SLCJFP", SelectRequest, registerInHand("C1"));
  EXPECT_EQ(shownRows(control("?BROWSE:1")), (std::vector<Texts>{{"EF", "Efectivo", "DB", "C1"}, {"TC", "Tarjeta", "CR", "C1"}}));
  ui->row("?BROWSE:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // The buffers are read after the list has closed, since they are how the caller receives the
  // pick: the register's row in JFP and the matching payment form in FPF.
  EXPECT_EQ(bufferField("JFP:FORMAPAGO"), "TC");
  EXPECT_EQ(bufferField("FPF:DESCRIPCION"), "Tarjeta");
  EXPECT_EQ(bufferField("FPF:NTZ"), "CR");
}

TEST_F(JFPTest, TheRegistersListPicksOnlyWhenCalledToSelect) {
  add({.form = "EF"});
  add({.form = "TC"});
  open("KOPA2:BRWJFP", SelectRequest, registerInHand("C1"));
  // The same list opened with request 0 hides this button; the request alone makes the difference.
  EXPECT_FALSE(control("?Select").hidden);
  ui->row("?BROWSE:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("JFP:FORMAPAGO"), "TC");
  EXPECT_EQ(bufferField("FPF:DESCRIPCION"), "Tarjeta");
}

TEST_F(JFPTest, TheInvoiceListOffersFormsTiedToTheInvoicesTypeAndFormsTiedToNone) {
  addPaymentForm("F1", "F");
  addPaymentForm("F2", "F");
  // For an invoice of type CONTADO, EF matches and LQ is offered because it is untied, even though
  // it carries CREDITO. TC is tied to another type, and F2 is left out because contado in lower
  // case doesn't match.
  add({.form = "EF", .tied = "1", .invoiceType = "CONTADO"});
  add({.form = "TC", .tied = "1", .invoiceType = "CREDITO"});
  add({.form = "LQ", .tied = "0", .invoiceType = "CREDITO"});
  add({.form = "F1", .tied = "1", .invoiceType = ""});
  add({.form = "F2", .tied = "1", .invoiceType = "contado"});
  const std::vector<std::pair<std::string, Texts>> cases = {{"CONTADO", {"EF", "LQ"}}, {"", {"F1", "LQ"}}};
  for (const auto& [type, offered] : cases) {
    // The invoice is never stored; the list reads its type from the FACJ buffer, which is cleared
    // first so that no other field carries a value over from the previous case.
    open("KOPA2:SLCJFP_FAC", SelectRequest, [type] {
      registerInHand("C1")();
      buffer("FACJ").clear();
      field("FACJ:TIPO_FAC") = type;
    });
    EXPECT_EQ(shownColumn(control("?BROWSE:1")), offered) << "invoice type '" << type << "'";
    ui->press("?Close");
  }
}

}  // namespace
