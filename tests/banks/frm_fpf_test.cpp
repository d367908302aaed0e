// The financial payment-form form end to end: its defaults, the rules that follow the credit
// handling, movement, deposit, nature and posting, the drop lists of stored codes, and the
// lookups with the policy check.
#include "fpf_rows.h"

#include <procedure_test.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

// Each test stores a row or starts a new form, drives it by control name on a scripted display,
// and then reads one of three places: the control's text, the form's buffer, or the row in FPF.
// The first two show what the rules did at once. The stored row tells something only after ?OK, so
// tests of the rules alone read the buffer and leave by ?Cancel. The helpers look past the tabs,
// because a control behind another tab is still one the rules have shown and enabled.
class FrmFPFTest : public ProcedureTest {
protected:
  void openNew() { open("KOPA2:FRMFPF", InsertRequest); }
  // The row is stored first and then opened through the buffer. Its code is always EF, so a test
  // that calls this again must empty FPF before the second call or the new row would meet the same
  // key.
  void openStored(const FieldValues& values = {}, int request = ChangeRequest) {
    addPaymentForm("EF", "F", values);
    open("KOPA2:FRMFPF", request, paymentFormInBuffer("EF"));
  }
  // The second half covers a control whose tab is behind another one. It is not visible at that
  // moment, but neither it nor a container around it has been hidden.
  bool shown(const std::string& name) { return top().visible(control(name).number()) || shownOnItsTab(name); }
  // Visible once its tab is in front: the rules hide and show, the tabs only take turns.
  bool shownOnItsTab(const std::string& name) {
    bool on = true;
    // The walk starts at the control itself and climbs until the parent is 0. One hidden container
    // is enough to make the answer false.
    for (int c = control(name).number(); c; c = top().control(c).parent)
      if (top().control(c).hidden) on = false;
    return on;
  }
  // The user brings the control's tab to the front before acting on it.
  void frontTabOf(const std::string& name) {
    // This climbs the same parent chain and selects each tab it meets by index on ?CurrentTab. A
    // control that sits on no tab changes nothing.
    for (int c = control(name).number(); c; c = top().control(c).parent)
      if (top().control(c).kind() == ControlKind::Tab) ui->tab("?CurrentTab", top().control(c).tabIndex);
  }
  // The lookup by tab comes first so that a test need not know which tab holds the field. ?OK and
  // ?Cancel are pressed through ui directly.
  void type(const std::string& name, const std::string& value) {
    frontTabOf(name);
    ui->type(name, value);
  }
  void press(const std::string& name) {
    frontTabOf(name);
    ui->press(name);
  }
  bool enabled(const std::string& name) { return top().usableOnAnyTab(control(name).number()); }
  bool required(const std::string& name) { return control(name).required; }
  std::string text(const std::string& name) { return control(name).text; }
  // Values come back in the order of the columns asked for, so the expected list must follow it.
  // Without a matching row the result is an empty list, which makes the comparison fail instead of
  // reading r[0] of nothing.
  Texts stored(const std::string& columns, const std::string& code = "EF") {
    auto r = rows("SELECT " + columns + " FROM FPF WHERE FORMAPAGO = '" + code + "'");
    return r.empty() ? Texts{} : r[0];
  }
  void addBankConcept(const std::string& code) {
    addRow("CPB", {{"CPB:CPTBCO", code}, {"CPB:DESCRIPCION", "Concepto " + code}});
  }
  // Bank and branch go in before the account, and only when absent, so that several accounts may
  // share them.
  void addAccount(const std::string& bank, const std::string& branch, const std::string& account) {
    addRowUnlessStored("BCO", {{"BCO:BANCO", bank}});
    addRowUnlessStored("BCU", {{"BCU:BANCO", bank}, {"BCU:SUCURSAL", branch}});
    addRow("BCT", {{"BCT:BANCO", bank}, {"BCT:SUCURSAL", branch}, {"BCT:CTA_BCO", account}});
  }
  // The table name decides how the form treats the policy: the tests use FPF for policies it
  // accepts and CPB for ones it refuses.
  void addPolicy(const std::string& table, const std::string& code, const std::string& company = "01") {
    addRow("CUPC", {{"CUPC:COMPANIA", company}, {"CUPC:TABLA", table}, {"CUPC:CODIGO", code}, {"CUPC:DESCRIPCION", code}});
  }
};

// The ticked deposit makes the bank concept required, yet the bank relation starts at "No", so the
// fixed bank group stays disabled. The default tick does not act as a user's tick does; that one
// also sets the relation to "Fija".
TEST_F(FrmFPFTest, ANewFormOpensForDepositWithTheBankConceptRequiredAndNoFixedBank) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Formas de Pago/Cobro");
  EXPECT_EQ(text("?FPF:FUENTE"), "Financiera");
  EXPECT_FALSE(enabled("?FPF:FUENTE"));
  EXPECT_EQ(text("?Group2"), "Consignar en");
  EXPECT_EQ(control("?FPF:INDCONSG").selected, 1);
  EXPECT_TRUE(enabled("?FPF:INDCONSG"));
  EXPECT_TRUE(enabled("?FPF:CPTBCO"));
  EXPECT_TRUE(required("?FPF:CPTBCO"));
  EXPECT_FALSE(enabled("?Group2"));
  EXPECT_FALSE(enabled("?FPF:BANCO_C"));
  EXPECT_EQ(text("?FPF:TIPORELBCO"), "No");
  for (const char* name : {"?FPF:TRANSACCION", "?FPF:CLASE_PRE", "?FPF:PLAZO", "?FPF:AMORTIZACION", "?FPF:POLCONTABLE"})
    EXPECT_FALSE(shown(name)) << name;
  ui->press("?Cancel");
}

// The concept is typed because the default deposit requires it. The other expected values come
// from the form's defaults, apart from the fields typed or pressed here.
TEST_F(FrmFPFTest, ANewFormIsSavedWithItsDefaultsAsAFinancialForm) {
  addBankConcept("CB1");
  openNew();
  type("?FPF:FORMAPAGO", "EF");
  type("?FPF:DESCRIPCION", "Efectivo");
  type("?FPF:CPTBCO", "CB1");
  // The list shows "J-Caja" but the row holds just "J". The two checks pressed next are stored as
  // 1, while IND_BCO, left alone, is stored as 0.
  type("?FPF:MODULO_", "J-Caja");
  press("?FPF:PAGOPOS");
  press("?FPF:IND_DOCTO");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(stored("DESCRIPCION, FUENTE, IND_CREDITO, DISPONIBLE, EGRESOBCO, TIPORELBCO, NTZ, INDCONSG, CPTBCO"),
            (Texts{"Efectivo", "F", "No", "N", "N", "N", "DB", "1", "CB1"}));
  EXPECT_EQ(stored("MODULO_, PAGOPOS, IND_DOCTO, IND_BCO"), (Texts{"J", "1", "1", "0"}));
}

TEST_F(FrmFPFTest, ChoosingACreditHandlingFillsItsCodesAndShowsItsFields) {
  struct Case {
    std::string item;
    Texts codes;  // DISPONIBLE, EGRESOBCO, TIPORELBCO, INDCONSG after the choice
    bool bankGroup, conceptRequired, movementEnabled, transaction, loanClass;
    std::string transactionPrompt;
  };
  // Prompts are compared exactly, including the leading blanks of the commitment's. A cheque has
  // the amortization prompt even though its transaction field is hidden.
  const Case cases[] = {
      {"Cheque", {"N", "C", "F", "1"}, true, true, true, false, false, "Tipo de Amortizacion :"},
      {"Compromiso Financiero", {"N", "N", "N", "0"}, false, false, false, true, false, "         Transaccion :"},
      {"Prestamos", {"N", "N", "N", "0"}, false, false, false, true, true, "Tipo de Amortizacion :"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Every case stores the code EF again, so the previous row has to go, and a new display leaves
    // no window or message from the case before.
    exec("DELETE FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    // The starting codes differ from the results that matter: a cheque must move the movement from
    // N to C and the relation from N to F, while the other two must move the availability from B
    // to N and the deposit from 1 to 0. A rule that did not run would therefore show.
    openStored({{"FPF:IND_CREDITO", "No"}, {"FPF:DISPONIBLE", "B"}, {"FPF:EGRESOBCO", "N"},
                {"FPF:TIPORELBCO", "N"}, {"FPF:NTZ", "DB"}, {"FPF:INDCONSG", "1"}});
    type("?FPF:IND_CREDITO", c.item);
    if (c.item == "Cheque") {
      EXPECT_EQ(bufferField("FPF:DISPONIBLE"), "B");  // a cheque leaves the availability
    } else {
      EXPECT_EQ(bufferField("FPF:DISPONIBLE"), c.codes[0]);
    }
    EXPECT_EQ(bufferField("FPF:EGRESOBCO"), c.codes[1]);
    EXPECT_EQ(bufferField("FPF:TIPORELBCO"), c.codes[2]);
    EXPECT_EQ(bufferField("FPF:INDCONSG"), c.codes[3]);
    EXPECT_TRUE(shown("?FPF:PLAZO"));
    EXPECT_TRUE(required("?FPF:PLAZO"));
    EXPECT_TRUE(shown("?FPF:AMORTIZACION"));
    EXPECT_TRUE(required("?FPF:AMORTIZACION"));
    EXPECT_EQ(enabled("?Group2"), c.bankGroup);
    EXPECT_EQ(required("?FPF:BANCO_C"), c.bankGroup);
    EXPECT_EQ(required("?FPF:CPTBCO"), c.conceptRequired);
    EXPECT_EQ(enabled("?FPF:CPTBCO"), c.conceptRequired);
    for (const char* name : {"?FPF:EGRESOBCO", "?FPF:DISPONIBLE", "?FPF:TIPORELBCO", "?FPF:INDCONSG"})
      EXPECT_EQ(enabled(name), c.movementEnabled) << name;
    EXPECT_EQ(shown("?FPF:TRANSACCION"), c.transaction);
    EXPECT_EQ(shown("?Button10"), c.transaction);
    EXPECT_EQ(required("?FPF:TRANSACCION"), c.transaction);
    EXPECT_EQ(shown("?FPF:CLASE_PRE"), c.loanClass);
    EXPECT_EQ(required("?FPF:CLASE_PRE"), c.loanClass);
    EXPECT_EQ(text("?FPF:TRANSACCION:PROMPT"), c.transactionPrompt);
    ui->press("?Cancel");
  }
}

// The codes are filled when the choice differs from the one remembered, and "No" does not replace
// that memory. So Cheque fills C, the user changes it to O, "No" leaves the memory at "Ch", and
// choosing Cheque again finds nothing new and keeps O.
TEST_F(FrmFPFTest, AChosenCreditHandlingFillsItsCodesOnceAndHidingKeepsTheValues) {
  openStored({{"FPF:IND_CREDITO", "No"}, {"FPF:EGRESOBCO", "N"}, {"FPF:TIPORELBCO", "N"}, {"FPF:INDCONSG", "0"},
              {"FPF:TRANSACCION", "T1"}});
  type("?FPF:IND_CREDITO", "Cheque");
  EXPECT_EQ(bufferField("FPF:EGRESOBCO"), "C");
  type("?FPF:EGRESOBCO", "Otro");
  type("?FPF:IND_CREDITO", "No");
  type("?FPF:IND_CREDITO", "Cheque");  // "No" left the remembered value at "Ch"
  EXPECT_EQ(bufferField("FPF:EGRESOBCO"), "O");
  // The transaction field is shown and then hidden again with T1 in it. Hiding touches only the
  // control, so the buffer must still hold T1.
  type("?FPF:IND_CREDITO", "Compromiso Financiero");
  EXPECT_TRUE(shown("?FPF:TRANSACCION"));
  type("?FPF:IND_CREDITO", "No");
  EXPECT_FALSE(shown("?FPF:TRANSACCION"));
  EXPECT_EQ(bufferField("FPF:TRANSACCION"), "T1");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, ACreditNatureUnticksTheDepositAndDropsTheFixedBank) {
  openStored({{"FPF:TIPORELBCO", "F"}, {"FPF:INDCONSG", "1"}, {"FPF:EGRESOBCO", "O"}, {"FPF:BANCO_C", "01"},
              {"FPF:SUCURSAL_C", "02"}, {"FPF:CTA_BCO_C", "123"}});
  EXPECT_EQ(text("?Group2"), "Consignar en");
  EXPECT_EQ(text("?FPF:BANCO_C"), "01");
  // One change of the nature sets off the whole chain: the deposit goes from 1 to 0 and is
  // disabled, the relation drops from F to N, bank 01, branch 02 and account 123 are blanked, and
  // the group is disabled.
  type("?FPF:NTZ", "CR");
  EXPECT_EQ(text("?Group2"), "Desembolsar de");
  EXPECT_EQ(bufferField("FPF:INDCONSG"), "0");
  EXPECT_FALSE(enabled("?FPF:INDCONSG"));
  EXPECT_EQ(bufferField("FPF:TIPORELBCO"), "N");
  for (const char* name : {"FPF:BANCO_C", "FPF:SUCURSAL_C", "FPF:CTA_BCO_C"}) EXPECT_EQ(bufferField(name), "") << name;
  EXPECT_FALSE(enabled("?Group2"));
  ui->press("?Cancel");
}

// Opening only shows a stored form: a credit nature with the deposit ticked and a fixed bank,
// accepted untouched, is stored as it was; the rules act on the user's change of the nature.
TEST_F(FrmFPFTest, AStoredCreditFormAcceptedUntouchedKeepsItsDepositAndFixedBank) {
  // This test ends in ?OK rather than ?Cancel, so the concept and the account that the row names
  // are stored beforehand.
  addBankConcept("C1");
  addAccount("01", "02", "123");
  openStored({{"FPF:NTZ", "CR"}, {"FPF:TIPORELBCO", "F"}, {"FPF:INDCONSG", "1"}, {"FPF:EGRESOBCO", "T"},
              {"FPF:CPTBCO", "C1"}, {"FPF:BANCO_C", "01"}, {"FPF:SUCURSAL_C", "02"}, {"FPF:CTA_BCO_C", "123"}});
  EXPECT_EQ(text("?Group2"), "Desembolsar de");
  EXPECT_FALSE(enabled("?FPF:INDCONSG"));
  // On opening, the group follows the stored relation F, although the credit nature already
  // disables the deposit check. The rule that would clear both waits for the user to change the
  // nature.
  EXPECT_TRUE(enabled("?Group2"));
  EXPECT_TRUE(required("?FPF:BANCO_C"));
  EXPECT_EQ(text("?FPF:BANCO_C"), "01");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("NTZ, INDCONSG, TIPORELBCO, BANCO_C, SUCURSAL_C, CTA_BCO_C"),
            (Texts{"CR", "1", "F", "01", "02", "123"}));
}

TEST_F(FrmFPFTest, TheDepositCheckSetsTheBankRelationAndUntickingItClearsTheBank) {
  openStored({{"FPF:TIPORELBCO", "F"}, {"FPF:INDCONSG", "1"}, {"FPF:EGRESOBCO", "O"}, {"FPF:BANCO_C", "01"},
              {"FPF:SUCURSAL_C", "02"}, {"FPF:CTA_BCO_C", "123"}});
  EXPECT_TRUE(required("?FPF:BANCO_C"));
  // The first press takes the deposit from 1 to 0, which sets the relation to N and blanks the
  // bank. The second brings back F and makes the bank required again, but the cleared account is
  // not restored, so the user has to enter it anew.
  press("?FPF:INDCONSG");
  EXPECT_EQ(bufferField("FPF:TIPORELBCO"), "N");
  EXPECT_EQ(text("?FPF:TIPORELBCO"), "No");
  EXPECT_EQ(bufferField("FPF:BANCO_C"), "");
  EXPECT_EQ(bufferField("FPF:CTA_BCO_C"), "");
  press("?FPF:INDCONSG");
  EXPECT_EQ(bufferField("FPF:TIPORELBCO"), "F");
  EXPECT_EQ(text("?FPF:TIPORELBCO"), "Fija");
  EXPECT_TRUE(enabled("?FPF:BANCO_C"));
  EXPECT_TRUE(required("?FPF:BANCO_C"));
  EXPECT_EQ(bufferField("FPF:BANCO_C"), "");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, OnlyTransferAndChequeMovementsAskForABankConceptAndAFixedBank) {
  struct Case {
    std::string item, relation;
    bool needsConcept;
  };
  const Case cases[] = {{"Transferencia", "F", true}, {"Cheque", "F", true},     {"Otro", "N", false},
                        {"MasterCard", "N", false},   {"Inversiones", "N", false}, {"No Aplica", "N", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    exec("DELETE FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    // The deposit starts unticked because a ticked one can require the concept by itself, which
    // would hide what the movement does. The case "Otro" types the item the row already has and
    // must leave the relation at N.
    openStored({{"FPF:EGRESOBCO", "O"}, {"FPF:TIPORELBCO", "N"}, {"FPF:INDCONSG", "0"}});
    type("?FPF:EGRESOBCO", c.item);
    EXPECT_EQ(bufferField("FPF:TIPORELBCO"), c.relation);
    EXPECT_EQ(required("?FPF:CPTBCO"), c.needsConcept);
    EXPECT_EQ(enabled("?Group2"), c.relation == "F");
    ui->press("?Cancel");
  }
}

// Codes are matched to items without regard to case, so "ch" shows Cheque. A code that matches
// none still lands on some item, such as Z on "Otro" for the movement. The buffer must keep the
// stored code in both situations, or merely opening a form and accepting it would rewrite the row.
TEST_F(FrmFPFTest, AStoredFormOpensWithItsOwnCodesOnTheItemsTheyName) {
  struct Case {
    FieldValues row;
    std::string control, shown, field, kept;
  };
  const Case cases[] = {
      {{{"FPF:IND_CREDITO", "ch"}}, "?FPF:IND_CREDITO", "Cheque", "FPF:IND_CREDITO", "ch"},
      {{{"FPF:IND_CREDITO", "XX"}}, "?FPF:IND_CREDITO", "Compromiso Financiero", "FPF:IND_CREDITO", "XX"},
      {{{"FPF:DISPONIBLE", "a"}}, "?FPF:DISPONIBLE", "Ambos", "FPF:DISPONIBLE", "a"},
      {{{"FPF:DISPONIBLE", "Z"}}, "?FPF:DISPONIBLE", "No Aplica", "FPF:DISPONIBLE", "Z"},
      {{{"FPF:EGRESOBCO", "i"}}, "?FPF:EGRESOBCO", "Inversiones", "FPF:EGRESOBCO", "i"},
      {{{"FPF:EGRESOBCO", "Z"}}, "?FPF:EGRESOBCO", "Otro", "FPF:EGRESOBCO", "Z"},
      {{{"FPF:TIPORELBCO", "D"}, {"FPF:INDCONSG", "0"}}, "?FPF:TIPORELBCO", "Definida", "FPF:TIPORELBCO", "D"},
      {{{"FPF:TIPORELBCO", "Z"}, {"FPF:INDCONSG", "0"}}, "?FPF:TIPORELBCO", "No", "FPF:TIPORELBCO", "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control + " " + c.kept);
    exec("DELETE FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    openStored(c.row);
    EXPECT_EQ(text(c.control), c.shown);
    EXPECT_EQ(bufferField(c.field), c.kept);
    ui->press("?Cancel");
  }
}

// The list shows such a code as "Compromiso Financiero", but the rules go by the code itself. The
// commitment's transaction field and the credit term stay hidden, and the movement stays enabled.
TEST_F(FrmFPFTest, AStoredCreditCodeNoneOfTheFourIsNoCreditHandling) {
  openStored({{"FPF:IND_CREDITO", "XX"}});
  EXPECT_FALSE(shown("?FPF:TRANSACCION"));
  EXPECT_FALSE(shown("?FPF:PLAZO"));
  EXPECT_TRUE(enabled("?FPF:EGRESOBCO"));
  ui->press("?Cancel");
}

// The two presses go there and back: the policy and its button appear and the policy becomes
// required, then it is hidden and no longer required. Dropping the requirement matters, since the
// user could not fill a hidden field.
TEST_F(FrmFPFTest, ThePostingCheckShowsAndRequiresThePolicy) {
  openStored();
  EXPECT_FALSE(shown("?FPF:POLCONTABLE"));
  press("?FPF:INDIMPCT");
  EXPECT_TRUE(shown("?FPF:POLCONTABLE"));
  EXPECT_TRUE(shown("?CallLookup:4"));
  EXPECT_TRUE(required("?FPF:POLCONTABLE"));
  press("?FPF:INDIMPCT");
  EXPECT_FALSE(shown("?FPF:POLCONTABLE"));
  EXPECT_FALSE(required("?FPF:POLCONTABLE"));
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, AControlTheRightsDisabledStaysDisabledWhenTheRulesEnableIt) {
  // The group and its answers are set before the form opens. "Transferencia" would normally enable
  // the concept and the bank group; here the concept must stay disabled and the bank code hidden.
  // The concept's button and the branch, which have no answer of their own, show that the rule did
  // run.
  waq::GRUPO().set("CAJ");
  waq55::setControlAnswer("CAJ", "Kopa2:FrmFPF", "?FPF:CPTBCO", "1D");
  waq55::setControlAnswer("CAJ", "Kopa2:FrmFPF", "?FPF:BANCO_C", "1");
  openStored({{"FPF:INDCONSG", "0"}, {"FPF:EGRESOBCO", "O"}});
  type("?FPF:EGRESOBCO", "Transferencia");
  EXPECT_FALSE(enabled("?FPF:CPTBCO"));
  EXPECT_TRUE(enabled("?CallLookup:2"));
  EXPECT_FALSE(shown("?FPF:BANCO_C"));
  EXPECT_TRUE(shown("?FPF:SUCURSAL_C"));
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, ThePolicyTableIsThePaymentFormsWhileOpenAndTheCallersAfterwards) {
  // CPB stands for the value of whoever called the form. The form replaces it with FPF while it is
  // open and must put CPB back on leaving, even by ?Cancel, or the caller would go on with the
  // wrong table.
  glo::CUPCTABLA().set("CPB");
  openStored();
  EXPECT_EQ(glo::CUPCTABLA().get(), "FPF");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(glo::CUPCTABLA().get(), "CPB");
}

// The lookups ---------------------------------------------------------------------------------

TEST_F(FrmFPFTest, ACommitmentLooksUpATransactionOfTheUsersCompany) {
  addRow("TRF", {{"TRF:COMPANIA", "01"}, {"TRF:TRANSACCION", "T1"}, {"TRF:DESCRIPCION", "Cartera"}});
  addRow("TRF", {{"TRF:COMPANIA", "02"}, {"TRF:TRANSACCION", "T2"}, {"TRF:DESCRIPCION", "Otra"}});
  openStored({{"FPF:IND_CREDITO", "Co"}});
  type("?FPF:TRANSACCION", "T1");
  EXPECT_EQ(top().procedure, "Kopa2:FrmFPF");
  // T2 exists, but under company 02, so it counts as not found and opens the list, which offers
  // just T1. Picking that row replaces the typed T2.
  type("?FPF:TRANSACCION", "T2");  // another company's
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"T1"}));
  ui->press("?Select:2");
  EXPECT_EQ(text("?FPF:TRANSACCION"), "T1");
  // The button opens the list even though T1 is valid, and closing the list leaves the field as it
  // was.
  press("?Button10");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->press("?Close");
  EXPECT_EQ(text("?FPF:TRANSACCION"), "T1");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, ALoanLooksUpAnAmortizationTypeAndNoCreditLooksUpNothing) {
  addRow("MAM", {{"MAM:CODIGO", "FRANCES"}, {"MAM:DESCRIPCION", "Cuota fija"}});
  openStored({{"FPF:IND_CREDITO", "Pr"}});
  // With a loan the same field is looked up among the amortization types instead of the
  // transactions. An unknown code stays in the field with the focus on it when the list is closed
  // without a choice.
  type("?FPF:TRANSACCION", "ALEMAN");
  ASSERT_EQ(top().procedure, "Comun:BrwMAM");
  ui->press("?Close");
  EXPECT_EQ(text("?FPF:TRANSACCION"), "ALEMAN");
  EXPECT_EQ(top().focus(), control("?FPF:TRANSACCION").number());
  press("?Button10");
  ASSERT_EQ(top().procedure, "Comun:BrwMAM");
  ui->press("?Select");
  EXPECT_EQ(text("?FPF:TRANSACCION"), "FRANCES");
  ui->press("?Cancel");

  ui = std::make_unique<ScriptedDisplay>();
  exec("DELETE FROM FPF");
  // With "No" there is no table to look in, so the free text LIBRE is accepted as a value and the
  // button leaves the user on the form.
  openStored({{"FPF:IND_CREDITO", "No"}, {"FPF:TRANSACCION", "LIBRE"}});
  press("?Button10");
  EXPECT_EQ(top().procedure, "Kopa2:FrmFPF");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, TheFixedBankIsAnAccountOfTheBankPickedWhenTheThreeNameNone) {
  addAccount("01", "02", "123");
  StandInList accounts("KOPA2:SLCBCO", [] {
    field("BCT:BANCO") = "07";
    field("BCT:SUCURSAL") = "08";
    field("BCT:CTA_BCO") = "999";
  });
  // The bank is left blank so that typing 01 completes 01, 02, 123, which is stored, and no list
  // opens. With account 124 the three name nothing, and entering the bank again opens the list
  // once.
  openStored({{"FPF:TIPORELBCO", "F"}, {"FPF:INDCONSG", "1"}, {"FPF:SUCURSAL_C", "02"}, {"FPF:CTA_BCO_C", "123"}});
  type("?FPF:BANCO_C", "01");
  EXPECT_EQ(accounts.calls, 0);
  type("?FPF:CTA_BCO_C", "124");
  type("?FPF:BANCO_C", "01");
  EXPECT_EQ(accounts.calls, 1);
  EXPECT_EQ(accounts.request, SelectRequest);
  EXPECT_EQ((Texts{text("?FPF:BANCO_C"), text("?FPF:SUCURSAL_C"), text("?FPF:CTA_BCO_C")}), (Texts{"07", "08", "999"}));
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, ACancelledBankListLeavesBankBranchAndAccount) {
  // A null function stands for leaving the list without a pick. The three fields must then keep
  // their values, although no such account is stored here.
  StandInList accounts("KOPA2:SLCBCO", nullptr);
  openStored({{"FPF:TIPORELBCO", "F"}, {"FPF:INDCONSG", "1"}, {"FPF:BANCO_C", "01"}, {"FPF:SUCURSAL_C", "02"},
              {"FPF:CTA_BCO_C", "123"}});
  press("?CallLookup");
  EXPECT_EQ(accounts.calls, 1);
  EXPECT_EQ((Texts{text("?FPF:BANCO_C"), text("?FPF:SUCURSAL_C"), text("?FPF:CTA_BCO_C")}), (Texts{"01", "02", "123"}));
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, APolicyOfAnotherTableIsRefusedOnlyWhenTheFormIsPostedThroughAPolicy) {
  addPolicy("FPF", "P1");
  addPolicy("CPB", "B1");
  openStored({{"FPF:INDIMPCT", "0"}, {"FPF:POLCONTABLE", "B1"}});
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("POLCONTABLE"), (Texts{"B1"}));

  ui = std::make_unique<ScriptedDisplay>();
  // The row is still in the table from the first half, so it is opened directly; openStored would
  // try to add EF a second time.
  open("KOPA2:FRMFPF", ChangeRequest, paymentFormInBuffer("EF"));
  press("?FPF:INDIMPCT");
  type("?FPF:POLCONTABLE", "B1");
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(ui->lastMessage(), "Politica de contabilizacion NO ES DE FORMAS DE PAGO");
  EXPECT_EQ(ui->messages().back().request.caption, "SELECCIONE");
  EXPECT_EQ(bufferField("FPF:POLCONTABLE"), "");
  EXPECT_TRUE(required("?FPF:POLCONTABLE"));
  EXPECT_EQ(top().focus(), control("?FPF:POLCONTABLE").number());
  type("?FPF:POLCONTABLE", "P1");
  // The count is still 1, so the valid policy P1 brought no second message.
  EXPECT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(bufferField("FPF:POLCONTABLE"), "P1");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, ThePolicyListShowsThePaymentFormPoliciesAndACancelKeepsAGoodPolicy) {
  addPolicy("FPF", "P1");
  addPolicy("FPF", "P2");
  addPolicy("CPB", "B1");
  openStored({{"FPF:INDIMPCT", "1"}, {"FPF:POLCONTABLE", "P1"}});
  // The button has to set the table to FPF again just before the list opens. Relying on the value
  // set when the form opened would list B1 in place of P1 and P2.
  glo::CUPCTABLA().set("CPB");  // another window changed it meanwhile
  press("?CallLookup:4");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"P1", "P2"}));
  // Moving the highlight makes P2 the list's current row. Closing must not take it over, so the
  // field is expected to stay at P1.
  ui->row("?Browse:1", 2);  // highlighted, then abandoned
  ui->press("?Close");
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(text("?FPF:POLCONTABLE"), "P1");
  press("?CallLookup:4");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(text("?FPF:POLCONTABLE"), "P2");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, AChosenFormatLongerThanTheFieldIsRefusedAndTheFieldKeepsItsCode) {
  addRow("PLT", {{"PLT:CODIGO", "CHQ01"}, {"PLT:TIPO", "Documento"}, {"PLT:DESCRIPCION", "Cheque"}});
  addRow("PLT", {{"PLT:CODIGO", "CHQLARGO"}, {"PLT:TIPO", "Documento"}, {"PLT:DESCRIPCION", "Cheque largo"}});
  addRow("PLT", {{"PLT:CODIGO", "POL1"}, {"PLT:TIPO", "Politica"}, {"PLT:DESCRIPCION", "Politica"}});
  // The global starts at the wrong kind on purpose. The button must set "Documento", which also
  // keeps POL1 out of the list.
  glo::TIPOPLT().set("Politica");
  openStored({{"FPF:FMTCHQ", "CHQ01"}});
  press("?CallLookup:5");
  ASSERT_EQ(top().procedure, "Brax:BrwPLT");
  EXPECT_EQ(glo::TIPOPLT().get(), "Documento");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"CHQ01", "CHQLARGO"}));
  // CHQLARGO does not fit the field. It is refused whole with a message that names it, since a
  // shortened code would point to another template or to none.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(text("?FPF:FMTCHQ"), "CHQ01");
  EXPECT_NE(ui->lastMessage().find("CHQLARGO"), std::string::npos) << ui->lastMessage();
  type("?FPF:FMTCBTE", "CHQ01");
  EXPECT_EQ(top().procedure, "Kopa2:FrmFPF");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("FMTCBTE, FMTCHQ"), (Texts{"CHQ01", "CHQ01"}));
}

TEST_F(FrmFPFTest, ABankConceptLongerThanTheFormHoldsIsRefused) {
  addBankConcept("CB1");
  std::string chosen = "CONCEPTO-DE-VEINTE-CHARS";
  StandInList concepts("KOPA2:SLCCPB", [&chosen] { field("CPB:CPTBCO") = chosen; });
  openStored({{"FPF:CPTBCO", "CB1"}, {"FPF:INDCONSG", "1"}});
  press("?CallLookup:2");
  EXPECT_EQ(concepts.calls, 1);
  EXPECT_EQ(text("?FPF:CPTBCO"), "CB1");
  EXPECT_NE(ui->lastMessage().find(chosen), std::string::npos) << ui->lastMessage();
  chosen = "CB2";
  press("?CallLookup:2");
  EXPECT_EQ(text("?FPF:CPTBCO"), "CB2");
  ui->press("?Cancel");
}

TEST_F(FrmFPFTest, InViewModeTheButtonsOpenNoList) {
  StandInList concepts("KOPA2:SLCCPB", nullptr);
  openStored({}, ViewRequest);
  press("?CallLookup:2");
  press("?CallLookup:4");
  EXPECT_EQ(top().procedure, "Kopa2:FrmFPF");
  EXPECT_EQ(concepts.calls, 0);
  ui->press("?OK");
  EXPECT_TRUE(closed());
}

}  // namespace
