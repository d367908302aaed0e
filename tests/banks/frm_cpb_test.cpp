// The bank-concept form end to end: the defaults of a new concept, the value-type rule with its
// stored codes, the advance concept, the policy that must belong to the bank-concept table, the
// lookups, and the globals the form leaves behind.
#include "cpb_rows.h"

#include <procedure_test.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::bank_concepts;
using Texts = std::vector<std::string>;

// Drives the bank-concept form through a scripted display and compares what its controls show with
// the codes stored in CPB. Most tests store a concept, open the form on it, type or press controls
// and read the row back after OK. The form also depends on shared state: access rights are set
// before it opens, and it writes the globals CUPCTABLA and CLASE_NOM, the first of which selects
// the policies its list shows. The policy tests extend the same fixture with policies of several
// tables and companies.
class FrmCPBTest : public ProcedureTest {
protected:
  // Clearing the buffer keeps values left by an earlier concept out of the new one, so the
  // defaults seen are the form's own.
  void openNew() { open("KOPA2:FRMCPB", InsertRequest, [] { buffer("CPB").clear(); }); }
  // Fields not named by the caller keep the defaults of BankConceptRow, so openStored({}) opens
  // the debit cheque "CHQ". The row is inserted on each call, so a loop has to empty CPB before
  // calling again with the same code.
  void openStored(const BankConceptRow& c, int request = ChangeRequest) {
    addBankConcept(c);
    open("KOPA2:FRMCPB", request, bankConceptInBuffer(c.code));
  }
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
  // TPVALOR, VALOR, POLCONTABLE, IND_ANTICIPO, IMPUTACION of a stored concept.
  Texts stored(const std::string& code = "CHQ") {
    // Callers index the result by position, for example stored()[2] for the policy. A missing
    // concept gives an empty list, so the row must exist before an element is read.
    auto r = rows("SELECT TPVALOR, VALOR, POLCONTABLE, IND_ANTICIPO, IMPUTACION FROM CPB WHERE CPTBCO = '" + code + "'");
    return r.empty() ? Texts{} : r[0];
  }
  // Reads the list of the window on top, so the caller first checks that the expected list has
  // opened.
  Texts listed(size_t column = 0) { return shownColumn(control("?Browse:1"), column); }
};

TEST_F(FrmCPBTest, ANewConceptOpensAsADebitChequeOfDefinedValueAndIsWrittenSo) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Conceptos de Banco");
  EXPECT_EQ(control("?CPB:NTZ").text, "DB");
  EXPECT_EQ(control("?CPB:INDTIPO").text, "Cheque");
  EXPECT_EQ(control("?CPB:TPVALOR").text, "Definido");
  EXPECT_FALSE(shown("?CPB:VALOR"));
  EXPECT_FALSE(shown("?CPB:IMPUTACION"));
  ui->type("?CPB:CPTBCO", "TRF");
  ui->type("?CPB:DESCRIPCION", "Transferencia");
  ui->type("?CPB:INDTIPO", "Transferencia");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  auto r = rows("SELECT CPTBCO, DESCRIPCION, NTZ, TPVALOR, INDTIPO, VALOR, IMPUTACION FROM CPB");
  ASSERT_EQ(r.size(), 1u);
  // The controls show words and the table holds codes: "Transferencia" is stored as "T" and
  // "Definido" as "D". VALOR, at index 5, is skipped here and compared as a number below.
  EXPECT_EQ((Texts{r[0][0], r[0][1], r[0][2], r[0][3], r[0][4], r[0][6]}),
            (Texts{"TRF", "Transferencia", "DB", "D", "T", ""}));
  EXPECT_DOUBLE_EQ(readNumber(r[0][5]), 0);
}

TEST_F(FrmCPBTest, TheStoredValueTypeChoosesTheItemAndOnlyAFixedValueIsKept) {
  struct Case {
    std::string stored;
    std::string item;
    bool valueShown;
    std::string written;
    double value;
  };
  // A lower-case "f" counts as fixed and is written back as "F". Blank and unknown types show
  // "Calculado" and become "C" on OK even though the user changed nothing.
  const Case cases[] = {
      {"F", "Fijo", true, "F", 12.5},     {"f", "Fijo", true, "F", 12.5},      {"D", "Definido", false, "D", 0},
      {"C", "Calculado", false, "C", 0}, {"", "Calculado", false, "C", 0},    {"X", "Calculado", false, "C", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.stored + "'");
    exec("DELETE FROM CPB");
    ui = std::make_unique<ScriptedDisplay>();
    // Every case starts with 12.5 stored, so a 0 read back shows that the form cleared the value
    // for a type that is not fixed.
    openStored({.valueType = c.stored, .value = 12.5});
    EXPECT_EQ(control("?CPB:TPVALOR").text, c.item);
    EXPECT_EQ(shown("?CPB:VALOR"), c.valueShown);
    EXPECT_EQ(shown("?CPB:VALOR:Prompt"), c.valueShown);
    // The entry may be required only while it is visible; a required entry that is hidden and zero
    // would keep the user from completing the form.
    EXPECT_EQ(control("?CPB:VALOR").required, c.valueShown);
    ui->press("?OK");
    ASSERT_TRUE(closed());
    Texts r = stored();
    EXPECT_EQ(r[0], c.written);
    EXPECT_DOUBLE_EQ(readNumber(r[1]), c.value);
  }
}

TEST_F(FrmCPBTest, LeavingAFixedValueZeroesAndHidesItAndComingBackAsksForItAgain) {
  openStored({.valueType = "F", .value = 40});
  ui->type("?CPB:TPVALOR", "Definido");
  EXPECT_FALSE(shown("?CPB:VALOR"));
  EXPECT_FALSE(control("?CPB:VALOR").required);
  ui->type("?CPB:TPVALOR", "Fijo");
  EXPECT_TRUE(shown("?CPB:VALOR"));
  EXPECT_TRUE(control("?CPB:VALOR").required);
  // The 40 is not remembered: passing through "Definido" set it to zero, so returning to "Fijo"
  // starts from 0 and a new value has to be typed.
  EXPECT_DOUBLE_EQ(readNumber(control("?CPB:VALOR").text), 0);
  ui->type("?CPB:VALOR", "15.25");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored()[0], "F");
  EXPECT_DOUBLE_EQ(readNumber(stored()[1]), 15.25);
}

TEST_F(FrmCPBTest, TheAdvanceConceptIsAskedOnlyForAnAdvanceAndIsClearedWithoutOne) {
  addConcept({.code = "ANT", .description = "Anticipos"});
  openStored({});
  for (const char* name : {"?CPB:IMPUTACION", "?CPB:IMPUTACION:Prompt", "?CallLookup:3"}) EXPECT_FALSE(shown(name)) << name;
  // The check box works as a switch: this press turns the advance on, and the second one below
  // turns it off again.
  ui->press("?CPB:IND_ANTICIPO");
  for (const char* name : {"?CPB:IMPUTACION", "?CPB:IMPUTACION:Prompt", "?CallLookup:3"}) EXPECT_TRUE(shown(name)) << name;
  EXPECT_TRUE(control("?CPB:IMPUTACION").required);
  ui->type("?CPB:IMPUTACION", "ANT");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  ui->press("?CPB:IND_ANTICIPO");
  EXPECT_FALSE(shown("?CPB:IMPUTACION"));
  EXPECT_FALSE(control("?CPB:IMPUTACION").required);
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // "ANT" was accepted while the advance was on, so the empty concept stored here shows that
  // turning the advance off discards it.
  EXPECT_EQ(stored()[3], "0");
  EXPECT_EQ(stored()[4], "");
}

TEST_F(FrmCPBTest, AnAdvanceKeepsItsConceptAndOpensWithItShown) {
  addConcept({.code = "ANT", .description = "Anticipos"});
  openStored({.advance = "1", .advanceConcept = "ANT"});
  // Shown without any press: the stored "1" alone has to bring up the entry when the form opens.
  EXPECT_TRUE(shown("?CPB:IMPUTACION"));
  EXPECT_EQ(control("?CPB:IMPUTACION").text, "ANT");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored()[4], "ANT");
}

TEST_F(FrmCPBTest, AnUnknownAdvanceConceptIsPickedAmongTheCompanysConcepts) {
  addConcept({.code = "ANT", .description = "Anticipos"});
  addConcept({.code = "OTR", .description = "Otra compañía", .company = "02"});
  openStored({.advance = "1"});
  ui->type("?CPB:IMPUTACION", "ZZ");
  ASSERT_EQ(top().procedure, "Kopa2:BrwIPF");
  // "OTR" belongs to company 02 and must be missing. That leaves "ANT" as the only row, so Select
  // below can take it without a row being highlighted first.
  EXPECT_EQ(listed(), (Texts{"ANT"}));
  ui->press("?Select:2");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  EXPECT_EQ(control("?CPB:IMPUTACION").text, "ANT");
  ui->press("?Cancel");
}

TEST_F(FrmCPBTest, WhileOpenThePolicyListShowsBankConceptPoliciesAndAfterwardsNoTableIsSet) {
  // Starts from a value other than "P", so that finding "P" later proves the form wrote it. Unlike
  // the policy table, it is not cleared on closing.
  glo::CLASE_NOM().set("C");
  openStored({});
  EXPECT_EQ(glo::CUPCTABLA().get(), "CPB");
  EXPECT_EQ(glo::CLASE_NOM().get(), "P");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(clip(glo::CUPCTABLA().get()), "");
  EXPECT_EQ(glo::CLASE_NOM().get(), "P");
}

TEST_F(FrmCPBTest, ARefusedFormLeavesThePolicyTableOfAnotherWindow) {
  glo::CUPCTABLA().set("IPF");
  // Denied before opening, so the form closes by itself. It must not run the clearing that a
  // normal close does, or the "IPF" another window relies on would be lost.
  grant("Kopa2:FrmCPB", false, false, false, false);
  openNew();
  ASSERT_TRUE(closed());
  EXPECT_EQ(glo::CUPCTABLA().get(), "IPF");
}

TEST_F(FrmCPBTest, APaymentFormOnFileIsTakenWithoutAList) {
  addRow("FPF", {{"FPF:FORMAPAGO", "EF"}, {"FPF:DESCRIPCION", "Efectivo"}, {"FPF:FUENTE", "F"}});
  openStored({});
  ui->type("?CPB:FORMAPAGO", "EF");
  // The form still on top means that "EF" was found and no list opened.
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT FORMAPAGO FROM CPB")[0][0], "EF");
}

TEST_F(FrmCPBTest, DeleteRemovesAConceptNothingRefersTo) {
  // Given before opening, since the deletion is confirmed while the form opens.
  ui->answer(ButtonYes);
  openStored({}, DeleteRequest);
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_TRUE(rows("SELECT * FROM CPB").empty());
}

// The data module keeps references and equivalences from losing their concept.
TEST_F(FrmCPBTest, AConceptWithReferencesOrEquivalencesIsNeitherDeletedNorRecoded) {
  struct Case {
    const char* child;
    std::function<void()> add;
  };
  // Each case stores one kind of child only, so a refusal can come from no other table. The
  // equivalence also names a bank, which is stored before it.
  const Case cases[] = {{"CPBR", [] { addBankConceptReference("CHQ", "Ccosto"); }},
                        {"CPBC", [] {
                           addBank("01", "Banco Uno");
                           addEquivalence("01", "CHQ", "C1");
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    // The child tables come first in the list, so no row is left pointing at a bank or concept
    // already removed.
    for (const char* table : {"CPBR", "CPBC", "BCO", "CPB"}) exec(std::string("DELETE FROM ") + table);
    addBankConcept({});
    c.add();
    ui = std::make_unique<ScriptedDisplay>();
    // The user agrees to the deletion, so what stops it is the reference and not the answer.
    ui->answer(ButtonYes);
    open("KOPA2:FRMCPB", DeleteRequest, bankConceptInBuffer("CHQ"));
    ASSERT_TRUE(closed());
    EXPECT_NE(response(), CompletedResponse);
    EXPECT_NE(ui->lastMessage().find("No se puede borrar"), std::string::npos) << ui->lastMessage();

    // A new display, so that the message checked below cannot be the one from the refused
    // deletion.
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:FRMCPB", ChangeRequest, bankConceptInBuffer("CHQ"));
    // Changing the code from "CHQ" to "CH2" would leave the child row pointing at a concept that
    // no longer exists.
    ui->type("?CPB:CPTBCO", "CH2");
    ui->press("?OK");
    EXPECT_FALSE(closed());
    EXPECT_NE(ui->lastMessage().find("No se puede cambiar la llave"), std::string::npos) << ui->lastMessage();
    ui->press("?Cancel");
    // Parent and child must both remain under the old code: the refusal may neither remove one nor
    // carry the other along.
    EXPECT_EQ(rows("SELECT * FROM CPB WHERE CPTBCO = 'CHQ'").size(), 1u);
    EXPECT_EQ(rows(std::string("SELECT * FROM ") + c.child + " WHERE CPTBCO = 'CHQ'").size(), 1u);
  }
}

// The accounting policy: looked up in the user's company, and refused when it belongs to
// another table than the bank concepts'.
class FrmCPBPolicyTest : public FrmCPBTest {
protected:
  // "B2" names its table in lower case with trailing blanks, to show that a typed policy is
  // matched without regard to either. "F1" exists but belongs to another table, and "X1" has the
  // right table in the wrong company.
  void SetUp() override {
    FrmCPBTest::SetUp();
    addPolicy("B1", "CPB");
    addPolicy("B2", "cpb  ");
    addPolicy("F1", "FPF");
    addPolicy("X1", "CPB", "02");  // another company's
  }
};

TEST_F(FrmCPBPolicyTest, ATypedPolicyIsKeptOnlyWhenItBelongsToTheBankConceptTable) {
  struct Case {
    std::string typed;
    bool refused;
  };
  for (const Case& c : {Case{"B1", false}, Case{"B2", false}, Case{"F1", true}}) {
    SCOPED_TRACE(c.typed);
    exec("DELETE FROM CPB");
    ui = std::make_unique<ScriptedDisplay>();
    // Needed for "F1" only, whose refusal shows a message box; the accepted policies must raise
    // none.
    ui->answer(ButtonOk);
    openStored({});
    ui->type("?CPB:POLCONTABLE", c.typed);
    EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
    EXPECT_EQ(ui->messages().size(), c.refused ? 1u : 0u);
    EXPECT_EQ(control("?CPB:POLCONTABLE").text, c.refused ? "" : c.typed);
    // A refusal empties the entry and also makes it required, so the user cannot get past it by
    // leaving the policy blank.
    EXPECT_EQ(control("?CPB:POLCONTABLE").required, c.refused);
    if (c.refused) {
      EXPECT_EQ(ui->lastMessage(), "Politica de contabilizacion NO ES DE BANCOS");
      EXPECT_EQ(ui->messages().back().request.caption, "SELECCIONE");
      EXPECT_EQ(top().focus(), control("?CPB:POLCONTABLE").number());
    }
    ui->press("?Cancel");
  }
}

TEST_F(FrmCPBPolicyTest, ARefusedPolicyKeepsTheFormFromCompletingUntilABankPolicyIsGiven) {
  ui->answer(ButtonOk);
  openStored({});
  ui->type("?CPB:POLCONTABLE", "F1");
  // A blank policy normally passes, but after the refusal of "F1" the entry is required, so OK
  // opens the list and does not save.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");  // the required blank policy opens the list
  ui->press("?Close");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  ui->type("?CPB:POLCONTABLE", "B1");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored()[2], "B1");
}

TEST_F(FrmCPBPolicyTest, ABlankPolicyIsAcceptedWithoutMessageOrList) {
  openStored({.policy = "B1"});
  // The counterpart of the refused policy: with no refusal before it the entry is not required, so
  // "B1" can be removed and the blank is stored.
  ui->type("?CPB:POLCONTABLE", "");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  EXPECT_TRUE(ui->messages().empty());
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored()[2], "");
}

TEST_F(FrmCPBPolicyTest, AnUnknownPolicyOpensTheCompanysBankConceptPoliciesAndTakesThePick) {
  addPolicy("B3", "CPB");
  openStored({});
  // The form has to set the table again just before it opens the list; relying on the value set at
  // opening would list the policies of "IPF".
  glo::CUPCTABLA().set("IPF");  // another window changed it meanwhile
  ui->type("?CPB:POLCONTABLE", "X1");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  // "X1" is on file only for company 02, so it counts as unknown and opens the list. "B2" is
  // missing here although it is accepted when typed: the list compares the table name more
  // strictly than the check does.
  EXPECT_EQ(listed(), (Texts{"B1", "B3"}));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  EXPECT_EQ(control("?CPB:POLCONTABLE").text, "B3");
  EXPECT_TRUE(ui->messages().empty());
  ui->press("?Cancel");
}

TEST_F(FrmCPBPolicyTest, ACancelledPolicyListKeepsTheTypedCodeWithTheFocusOnIt) {
  openStored({});
  ui->type("?CPB:POLCONTABLE", "ZZ");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->press("?Close");
  EXPECT_EQ(control("?CPB:POLCONTABLE").text, "ZZ");
  EXPECT_EQ(top().focus(), control("?CPB:POLCONTABLE").number());
  // An unknown code left after cancelling is not treated as a policy of another table, so no
  // refusal appears and nothing is cleared.
  EXPECT_TRUE(ui->messages().empty());
  ui->press("?Cancel");
}

TEST_F(FrmCPBPolicyTest, ThePolicyButtonPicksABankPolicyAndAPolicyOfAnotherTableIsRefusedAfterIt) {
  ui->answer(ButtonOk);
  // The concept is stored with the wrong policy already. Opening it raises no message; the policy
  // is checked only once the lookup has ended.
  openStored({.policy = "F1"});
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?CPB:POLCONTABLE").text, "B1");
  EXPECT_TRUE(ui->messages().empty());
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored()[2], "B1");
}

// The list leaves the row it last highlighted in the policy buffer: the policy is read again.
TEST_F(FrmCPBPolicyTest, APolicyOfAnotherTableIsRefusedAfterAListLeftWithoutAPick) {
  ui->answer(ButtonOk);
  openStored({.policy = "F1"});
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  // Puts "B1" in the policy buffer before the list is left. A check that trusted the buffer would
  // see table "CPB" and let "F1" pass; reading "F1" again finds "FPF", so it is refused and
  // cleared.
  ui->row("?Browse:1", 1);
  ui->press("?Close");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPB");
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(ui->lastMessage(), "Politica de contabilizacion NO ES DE BANCOS");
  EXPECT_EQ(control("?CPB:POLCONTABLE").text, "");
  EXPECT_TRUE(control("?CPB:POLCONTABLE").required);
  ui->press("?Cancel");
}

TEST_F(FrmCPBPolicyTest, AUserWithoutRightsGetsThePolicyListInViewModeAndNoPick) {
  // Both rights are set before opening: the form may only be opened, and the list gets a grant of
  // its own so that it can still come up.
  grantOpenOnly("Kopa2:FrmCPB");
  waq55::grant("tester", "KopaC:SlcCUPC", false, false, false, false, true);
  openStored({});
  ui->type("?CPB:POLCONTABLE", "ZZ");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  // Without the Select button nothing can be picked, so closing is the way out and the typed "ZZ"
  // stays in the entry.
  EXPECT_FALSE(top().visible(control("?Select").number()));
  ui->press("?Close");
  EXPECT_EQ(control("?CPB:POLCONTABLE").text, "ZZ");
  ui->press("?Cancel");
}

}  // namespace
