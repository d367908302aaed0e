// The cash-concept form end to end: the defaults of a new concept, the items shown for stored
// codes, the rules by payment-form requirement, value type, concept type and advance, the code
// lookups, and the policy table the form sets while it is open.
#include "cpj_rows.h"

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::cash_concepts;

// Opens the cash-concept form on a cleared CPJ buffer or on a CPJ row added beforehand, then types
// and presses through the scripted display by control name. Each step looks at the window on top,
// so lookup tests follow another procedure's window as it rises above the form and goes away. What
// was saved is read back from the database, after the form has closed wherever OK is expected to
// write it. Derived fixtures add the rows the lookups choose from, and the policy tests also watch
// the shared value glo::CUPCTABLA.
class FrmCPJTest : public ProcedureTest {
protected:
  // Clears the CPJ buffer for the insert, so values left there by an earlier row cannot pass for
  // the form's own defaults.
  void openNew() { open("KOPA2:FRMCPJ", InsertRequest, [] { buffer("CPJ").clear(); }); }
  // Inserts the row on every call and then opens the form on its code. A test that calls this in a
  // loop therefore empties CPJ first.
  void openStored(const CashConceptRow& c, int request = ChangeRequest) {
    addCashConcept(c);
    open("KOPA2:FRMCPJ", request, cashConceptInBuffer(c.code));
  }
  // Asks the window on top, so the form must be there when this is called; with a lookup list open
  // the name would be searched in the list.
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
  std::string text(const std::string& name) { return control(name).text; }
  // Returns the values in the order of the column list, or an empty Texts when the code has no
  // row. Callers that index the result need the row to exist. The default code VTA is that of a
  // CashConceptRow built without one.
  Texts stored(const std::string& columns, const std::string& code = "VTA") {
    auto r = rows("SELECT " + columns + " FROM CPJ WHERE CPTCDJ = '" + code + "'");
    return r.empty() ? Texts{} : r[0];
  }
  // Goes through all the names even after a mismatch, and puts the name in the message so that a
  // failure tells which control was wrong.
  void expectShown(std::initializer_list<const char*> names, bool expected) {
    for (const char* name : names) EXPECT_EQ(shown(name), expected) << name;
  }
};

// Only the code and the description are typed, so every other value in the saved row comes from
// the defaults the form set at opening.
TEST_F(FrmCPJTest, ANewConceptOpensAsANormalDebitOfDefinedValueWithoutPaymentFormAndIsWrittenSo) {
  openNew();
  EXPECT_EQ(top().title, "Registro Conceptos de Caja");
  EXPECT_EQ(text("?CPJ:REQFPAGO"), "No Aplica");
  EXPECT_EQ(text("?CPJ:NTZ"), "DB");
  EXPECT_EQ(text("?CPJ:TPVALOR"), "Definido");
  EXPECT_EQ(text("?CPJ:TPCONCEPTO"), "Normal");
  // These entries are hidden by the defaults themselves: "No Aplica" needs no payment form,
  // "Definido" no amount, "Normal" no tax concept, and without an advance there is no advance
  // concept to ask for.
  expectShown({"?CPJ:FORMAPAGO", "?CallLookup", "?CPJ:VALOR", "?CPJ:IVA", "?CallLookup:3", "?CPJ:IMPUTACION",
               "?CallLookup:4", "?CPJ:INDICEDEFAULT"},
              false);
  EXPECT_TRUE(control("?TAB2").hidden);
  expectShown({"?CPJ:POLCONTABLE", "?CPJ:IPF_FACTURACION", "?CPJ:IND_REF", "?CPJ:IND_REINTEGRO"}, true);
  ui->type("?CPJ:CPTCDJ", "VTA");
  ui->type("?CPJ:DESCRIPCION", "Ventas de contado");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(response(), CompletedResponse);
  // The drop lists save one-letter codes for their items: "No Aplica" as N, "Definido" as D,
  // "Normal" as N. The nature is saved as the DB it shows.
  EXPECT_EQ(stored("DESCRIPCION, REQFPAGO, FORMAPAGO, NTZ, TPVALOR, TPCONCEPTO, IMPUTACION"),
            (Texts{"Ventas de contado", "N", "", "DB", "D", "N", ""}));
  // Compared as a number, so the text format the database gives a zero does not matter.
  EXPECT_DOUBLE_EQ(readNumber(stored("VALOR")[0]), 0);
}

TEST_F(FrmCPJTest, EachDropListShowsTheItemOfTheStoredCodeAndTheLastItemForAnyOther) {
  struct Case {
    std::string requirement, valueType, conceptType;
    std::string requirementItem, valueTypeItem, conceptTypeItem;
  };
  // The second row shows that lower-case codes find their items. The later rows show the fallback:
  // "X", "Z", "Q" and blank match nothing, so each list stands on its last item, "Definida",
  // "Calculado" or "Hospedaje". A stored requirement "D" gives "Definida" as well, by a true
  // match.
  const Case cases[] = {
      {"N", "F", "N", "No Aplica", "Fijo", "Normal"},
      {"f", "d", "i", "Fija", "Definido", "Impuesto"},
      {"I", "C", "P", "Ingreso CxC", "Calculado", "Propina"},
      {"D", "", "H", "Definida", "Calculado", "Hospedaje"},
      {"X", "Z", "Q", "Definida", "Calculado", "Hospedaje"},
      {"", "X", "", "Definida", "Calculado", "Hospedaje"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.requirement + "' '" + c.valueType + "' '" + c.conceptType + "'");
    // Each case adds the same code again, so the row of the previous case has to go first.
    exec("DELETE FROM CPJ");
    // A new display for each case keeps the windows and messages of the previous one out of the
    // checks.
    ui = std::make_unique<ScriptedDisplay>();
    openStored({.requirement = c.requirement, .valueType = c.valueType, .conceptType = c.conceptType});
    EXPECT_EQ(text("?CPJ:REQFPAGO"), c.requirementItem);
    EXPECT_EQ(text("?CPJ:TPVALOR"), c.valueTypeItem);
    EXPECT_EQ(text("?CPJ:TPCONCEPTO"), c.conceptTypeItem);
    ui->press("?Cancel");
  }
}

// A requirement that asks for no payment form also blanks the one already entered, and going back
// to "Fija" does not restore it.
TEST_F(FrmCPJTest, ThePaymentFormIsAskedForOnlyWhenTheRequirementIsFixedOrAReceivable) {
  addPaymentForm("EF");
  openStored({});
  struct Case {
    const char* item;
    bool asked;
  };
  // The order matters: each item that asks for the payment form comes before one that does not. EF
  // typed under "Fija" must be gone under "Definida", and EF typed under "Ingreso CxC" must be
  // gone under "No Aplica".
  for (const Case& c : {Case{"Fija", true}, Case{"Definida", false}, Case{"Ingreso CxC", true}, Case{"No Aplica", false}}) {
    SCOPED_TRACE(c.item);
    ui->type("?CPJ:REQFPAGO", c.item);
    expectShown({"?CPJ:FORMAPAGO", "?CPJ:FORMAPAGO:Prompt", "?CallLookup"}, c.asked);
    EXPECT_EQ(control("?CPJ:FORMAPAGO").required, c.asked);
    if (c.asked) ui->type("?CPJ:FORMAPAGO", "EF");
    else EXPECT_EQ(text("?CPJ:FORMAPAGO"), "");
  }
  ui->type("?CPJ:REQFPAGO", "Fija");
  EXPECT_EQ(text("?CPJ:FORMAPAGO"), "");  // blanked by "No Aplica"
  // The entry is required again under "Fija", so it must be filled before OK can close the form.
  ui->type("?CPJ:FORMAPAGO", "EF");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("REQFPAGO, FORMAPAGO"), (Texts{"F", "EF"}));
}

TEST_F(FrmCPJTest, AFixedRequirementLeftWithoutPaymentFormIsRefused) {
  openStored({.requirement = "F"});
  // OK checks the required entry before writing. Closing the list without a pick returns to the
  // form with the focus on the empty entry, and nothing has been saved.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF");  // the blank required code is looked up
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(top().focus(), control("?CPJ:FORMAPAGO").number());
  ui->press("?Cancel");
  EXPECT_EQ(stored("FORMAPAGO")[0], "");
}

// Leaving "Fijo" does more than hide the amount: it resets it, and the requirement on the entry
// follows its visibility.
TEST_F(FrmCPJTest, TheAmountIsKeptOnlyForAFixedValue) {
  openStored({.valueType = "F", .value = 12.5});
  EXPECT_TRUE(shown("?CPJ:VALOR"));
  EXPECT_TRUE(control("?CPJ:VALOR").required);
  ui->type("?CPJ:TPVALOR", "Calculado");
  expectShown({"?CPJ:VALOR", "?CPJ:VALOR:Prompt"}, false);
  EXPECT_FALSE(control("?CPJ:VALOR").required);
  ui->type("?CPJ:TPVALOR", "Fijo");
  expectShown({"?CPJ:VALOR", "?CPJ:VALOR:Prompt"}, true);
  EXPECT_TRUE(control("?CPJ:VALOR").required);
  // The stored 12.5 was zeroed on the way through "Calculado", so returning to "Fijo" shows 0 and
  // a new amount has to be typed.
  EXPECT_DOUBLE_EQ(readNumber(text("?CPJ:VALOR")), 0);
  ui->type("?CPJ:VALOR", "40.75");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_DOUBLE_EQ(readNumber(stored("VALOR")[0]), 40.75);
}

// The rules run at opening: what they clear is saved when the user presses OK.
TEST_F(FrmCPJTest, OpeningAStoredConceptClearsThePaymentFormAndAmountItsCodesDoNotUse) {
  addPaymentForm("EF");
  // The row combines codes and values that do not go together: requirement D with payment form EF,
  // and value type D with amount 7. No entry is touched before OK, so the clearing can only come
  // from the opening.
  openStored({.requirement = "D", .paymentForm = "EF", .valueType = "D", .value = 7});
  EXPECT_EQ(text("?CPJ:FORMAPAGO"), "");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("FORMAPAGO")[0], "");
  EXPECT_DOUBLE_EQ(readNumber(stored("VALOR")[0]), 0);
}

TEST_F(FrmCPJTest, TheSecondNatureItemStoresCredit) {
  openStored({});
  ui->type("?CPJ:NTZ", "CR");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("NTZ")[0], "CR");
}

// Unlike the payment form and the amount, the tax concept is only hidden when it does not apply.
// Its code stays in the record and is written back with it.
TEST_F(FrmCPJTest, TheTaxConceptShowsForOtherThanNormalConceptsAndANormalOneKeepsItsStoredTax) {
  addConcept({.code = "IVA16", .description = "IVA"});
  openStored({.conceptType = "N", .tax = "IVA16"});
  expectShown({"?CPJ:IVA", "?CPJ:IVA:Prompt", "?CallLookup:3"}, false);
  ui->type("?CPJ:TPCONCEPTO", "Impuesto");
  expectShown({"?CPJ:IVA", "?CPJ:IVA:Prompt", "?CallLookup:3"}, true);
  // Shown does not mean required here: a concept of type "Impuesto" may be saved without a tax
  // concept.
  EXPECT_FALSE(control("?CPJ:IVA").required);
  ui->type("?CPJ:TPCONCEPTO", "Normal");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("TPCONCEPTO, IVA"), (Texts{"N", "IVA16"}));
}

// The advance flag decides three things together: whether the entry shows, whether it is required,
// and whether its code survives the save.
TEST_F(FrmCPJTest, TheAdvanceConceptIsAskedOnlyForAnAdvanceAndIsSavedBlankWithoutOne) {
  addConcept({.code = "ANT", .description = "Anticipos"});
  openStored({.advance = "1", .advanceConcept = "ANT"});
  expectShown({"?CPJ:IMPUTACION", "?CPJ:IMPUTACION:Prompt", "?CallLookup:4"}, true);
  EXPECT_TRUE(control("?CPJ:IMPUTACION").required);
  // The check box is toggled, so pressing it once turns the stored "1" into "0".
  ui->press("?CPJ:IND_ANTICIPO");
  expectShown({"?CPJ:IMPUTACION", "?CPJ:IMPUTACION:Prompt", "?CallLookup:4"}, false);
  EXPECT_FALSE(control("?CPJ:IMPUTACION").required);
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("IND_ANTICIPO, IMPUTACION"), (Texts{"0", ""}));
}

// The form closes in both cases, so closing alone does not tell whether the row was deleted. The
// tables are read at the end for that: VTA is gone, while REF remains together with its CPJR row.
TEST_F(FrmCPJTest, DeleteRemovesAConceptWithoutReferencesAndKeepsOneWithThem) {
  addCashConcept({.code = "REF", .references = "1"});
  addCashConceptReference("REF", "Ccosto");
  for (const char* code : {"VTA", "REF"}) {
    SCOPED_TRACE(code);
    if (std::string(code) == "VTA") addCashConcept({});
    ui = std::make_unique<ScriptedDisplay>();
    // The answer is queued before the form opens, because a delete asks for confirmation and
    // closes within open() and leaves no later moment to answer.
    ui->answer(ButtonYes);
    open("KOPA2:FRMCPJ", DeleteRequest, cashConceptInBuffer(code));
    ASSERT_TRUE(closed());
  }
  EXPECT_EQ(rows("SELECT CPTCDJ FROM CPJ"), (std::vector<Texts>{{"REF"}}));
  EXPECT_EQ(rows("SELECT CPTCDJ, INDICE FROM CPJR"), (std::vector<Texts>{{"REF", "Ccosto"}}));
}

// The financial concepts of the user's company: tax, advance and receivable.
class FrmCPJConceptLookupTest : public FrmCPJTest {
protected:
  void SetUp() override {
    FrmCPJTest::SetUp();
    addConcept({.code = "C1", .description = "Uno"});
    addConcept({.code = "C2", .description = "Dos"});
    // C9 exists, but under company 02. The form must treat it as unknown, and the list must leave
    // it out.
    addConcept({.code = "C9", .description = "Otra compañía", .company = "02"});
  }
};

TEST_F(FrmCPJConceptLookupTest, EachConceptEntryTakesAKnownCodeAndPicksAnUnknownOneFromTheCompanysConcepts) {
  struct Case {
    const char* entry;
    const char* button;
    const char* column;
  };
  const Case cases[] = {{"?CPJ:IVA", "?CallLookup:3", "IVA"},
                        {"?CPJ:IMPUTACION", "?CallLookup:4", "IMPUTACION"},
                        {"?CPJ:IPF_FACTURACION", "?CallLookup:5", "IPF_FACTURACION"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    exec("DELETE FROM CPJ");
    ui = std::make_unique<ScriptedDisplay>();
    openStored({.conceptType = "I", .advance = "1", .advanceConcept = "C1"});
    ui->type(c.entry, "C1");
    EXPECT_EQ(top().procedure, "Kopa2:FrmCPJ");
    ui->type(c.entry, "C9");
    ASSERT_EQ(top().procedure, "Kopa2:BrwIPF");
    EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"C1", "C2"}));
    // Leaving the list without a pick puts the focus back on the entry that holds the unknown
    // code.
    ui->close();
    ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
    EXPECT_EQ(top().focus(), control(c.entry).number());
    ui->press(c.button);
    ASSERT_EQ(top().procedure, "Kopa2:BrwIPF");
    // Row 2 is C2, which differs from the C1 typed earlier, so the final value can only come from
    // the pick.
    ui->row("?Browse:1", 2);
    ui->press("?Select:2");
    ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
    EXPECT_EQ(text(c.entry), "C2");
    ui->press("?OK");
    ASSERT_TRUE(closed()) << ui->lastMessage();
    EXPECT_EQ(stored(c.column)[0], "C2");
  }
}

// The payment form and the accounting policy, and the policy table the form keeps.
class FrmCPJPolicyTest : public FrmCPJTest {
protected:
  // F1 differs from J1 and J2 by its table and J9 by its company, so a list showing only J1 and J2
  // has applied both filters.
  void SetUp() override {
    FrmCPJTest::SetUp();
    addPolicy("J1", "CPJ");
    addPolicy("J2", "CPJ");
    addPolicy("F1", "FPF");
    addPolicy("J9", "CPJ", "02");
  }
  // Reads the window on top, so it is meaningful only while the policy list is open.
  Texts listedPolicies() { return shownColumn(control("?Browse:1")); }
};

TEST_F(FrmCPJPolicyTest, WhileOpenThePolicyTableIsTheCashConceptsAndAfterwardsBlank) {
  // Starting from another table's name proves that the form sets the value itself and does not
  // merely find it there.
  glo::CUPCTABLA().set("IPF");
  openStored({});
  EXPECT_EQ(glo::CUPCTABLA().get(), "CPJ");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(clip(glo::CUPCTABLA().get()), "");
}

TEST_F(FrmCPJPolicyTest, ARefusedFormLeavesThePolicyTableOfAnotherWindow) {
  glo::CUPCTABLA().set("IPF");
  // With all four rights denied the form closes during open(). It must neither set the shared
  // value nor blank it on the way out, since the value still belongs to whoever set it.
  grant("Kopa2:FrmCPJ", false, false, false, false);
  open("KOPA2:FRMCPJ", InsertRequest, [] { buffer("CPJ").clear(); });
  ASSERT_TRUE(closed());
  EXPECT_EQ(glo::CUPCTABLA().get(), "IPF");
}

TEST_F(FrmCPJPolicyTest, ThePolicyButtonListsTheCashConceptPoliciesWhateverAnotherWindowSetMeanwhile) {
  openStored({.policy = "J1"});
  glo::CUPCTABLA().set("");  // as the financial-concept form leaves it when it closes
  // The button has to supply the table again before opening the list, as the value set when the
  // form opened is no longer there.
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "KopaC:BrwCUPC");
  EXPECT_EQ(listedPolicies(), (Texts{"J1", "J2"}));
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(text("?CPJ:POLCONTABLE"), "J1");
  ui->press("?Cancel");
}

TEST_F(FrmCPJPolicyTest, APolicyOfTheCompanyIsAcceptedWhateverItsTableAndThePickerListsTheCashConceptOnes) {
  openStored({});
  // F1 belongs to table FPF and is still accepted, so the typed code is not checked against the
  // table. J9 is refused because of its company, and that opens the list.
  ui->type("?CPJ:POLCONTABLE", "F1");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPJ");
  ui->type("?CPJ:POLCONTABLE", "J9");
  ASSERT_EQ(top().procedure, "KopaC:BrwCUPC");
  EXPECT_EQ(listedPolicies(), (Texts{"J1", "J2"}));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(text("?CPJ:POLCONTABLE"), "J2");
  EXPECT_FALSE(control("?CPJ:POLCONTABLE").required);
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("POLCONTABLE")[0], "J2");
}

TEST_F(FrmCPJPolicyTest, APaymentFormOfAnySourceIsAcceptedAndAnUnknownOneIsPickedAmongTheFinancialOnes) {
  addPaymentForm("EF");
  // NO1 has source N. It passes when typed, but the list that opens for ZZ leaves it out and shows
  // only EF.
  addPaymentForm("NO1", "N");
  openStored({.requirement = "F"});
  ui->type("?CPJ:FORMAPAGO", "NO1");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPJ");
  ui->type("?CPJ:FORMAPAGO", "ZZ");
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"EF"}));
  // No row is chosen first: EF is the only one listed, and Select takes the highlighted row.
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(text("?CPJ:FORMAPAGO"), "EF");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("FORMAPAGO")[0], "EF");
}

// The payment-form form blanks the policy table when it closes; the policy list still lists
// the cash-concept policies afterwards, on both paths into the payment-form list.
TEST_F(FrmCPJPolicyTest, APaymentFormFormOpenedFromThePaymentFormListLeavesThePolicyTableOfTheConcepts) {
  for (const char* path : {"entry", "button"}) {
    SCOPED_TRACE(path);
    exec("DELETE FROM CPJ");
    ui = std::make_unique<ScriptedDisplay>();
    openStored({.requirement = "F"});
    // An unknown code opens the list through the entry's check, the button opens it directly. The
    // shared value must be CPJ again after either path.
    if (std::string(path) == "entry") ui->type("?CPJ:FORMAPAGO", "ZZ");
    else ui->press("?CallLookup");
    ASSERT_EQ(top().procedure, "Kopa2:BrwFPF");
    ui->press("?Insert:3");
    ASSERT_EQ(top().procedure, "Kopa2:FrmFPF");
    ui->press("?Cancel");
    ASSERT_EQ(top().procedure, "Kopa2:BrwFPF");
    ui->close();
    ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
    EXPECT_EQ(glo::CUPCTABLA().get(), "CPJ");
    ui->press("?Cancel");
  }
}

TEST_F(FrmCPJPolicyTest, AUserWithoutRightsGetsThePickersInViewModeAndCannotPick) {
  grantOpenOnly("Kopa2:FrmCPJ");
  // The user has full rights on the policy list itself, so the refusal to pick comes from the
  // limited rights on the form that opened it.
  waq55::grant("tester", "KopaC:BrwCUPC", true, true, true, true);
  openStored({});
  ui->type("?CPJ:POLCONTABLE", "J9");
  ASSERT_EQ(top().procedure, "KopaC:BrwCUPC");
  // Select has no effect in view mode: the list stays on top, and the form keeps the J9 that was
  // typed.
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "KopaC:BrwCUPC");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(text("?CPJ:POLCONTABLE"), "J9");
  ui->press("?Cancel");
}

}  // namespace
