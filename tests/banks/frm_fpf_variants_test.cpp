// The final-settlement, loan and payroll payment-form forms end to end: their defaults and
// source, the format lookups with the kind of template each asks for, the paying bank of the
// final-settlement form, the status-bar text and the field history.
#include "fpf_rows.h"

#include <procedure_test.h>

#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

// One row describes one form. The form and browse names are the ones used to open it, while
// procedure is the name its window reports. The source is what FUENTE must hold, and it need not
// match the end of the form's name: the form ending in _G stores N.
struct Variant {
  std::string form, browse, procedure, source, title;
  std::string dropList, defaultItem;
};
const Variant kVariants[] = {
    {"KOPA2:FRMFPF_D", "KOPA2:BRWFPF_D", "Kopa2:FrmFPF_D", "D", "Registro Formas de Pago definitivas",
     "?FPF:TIPO_PAGO", "Nomina"},
    {"KOPA2:FRMFPF_P", "KOPA2:BRWFPF_P", "Kopa2:FrmFPF_P", "P", "Registro de Formas de Pago de Préstamos",
     "?FPF:FORM_PAG", "Nómina"},
    {"KOPA2:FRMFPF_G", "KOPA2:BRWFPF_G", "Kopa2:FrmFPF_G", "N", "Registro Formas de Pago de Nomina",
     "?FPF:REQ_BANCO", "No"},
};

class FrmFPFVariantTest : public ProcedureTest {
protected:
  // The two kinds let a test see whether a list is filtered, and REMLARGO is there to be too long
  // for a format field. The base SetUp runs first because addRow needs its preparation.
  void SetUp() override {
    ProcedureTest::SetUp();
    addTemplate("CHQ01", "Documento");
    addTemplate("ACU01", "Politica");
    addTemplate("REMLARGO", "Documento");
  }
  void addTemplate(const std::string& code, const std::string& kind) {
    addRow("PLT", {{"PLT:CODIGO", code}, {"PLT:TIPO", kind}, {"PLT:DESCRIPCION", kind + " " + code}});
  }
  // The code is always FP, so a loop that opens several stored forms has to empty FPF between
  // them.
  void openStored(const std::string& form, const std::string& source, const FieldValues& values = {},
                  int request = ChangeRequest) {
    addPaymentForm("FP", source, values);
    open(form, request, paymentFormInBuffer("FP"));
  }
  std::string text(const std::string& name) { return control(name).text; }
  Texts payingAccount() { return {text("?FPF:BANCO_G"), text("?FPF:SUCURSAL_G"), text("?FPF:CTA_BCO_G")}; }
};

// FPF is not emptied between passes. In the third it holds NVD, NVP and NVN, and the browse must
// still show just its own source's row.
TEST_F(FrmFPFVariantTest, ANewFormOpensWithItsDefaultAndIsSavedInItsSourcesList) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.form);
    ui = std::make_unique<ScriptedDisplay>();
    open(v.browse);
    ui->press("?Insert:3");
    ASSERT_EQ(top().procedure, v.procedure);
    EXPECT_EQ(top().title, v.title);
    EXPECT_EQ(text(v.dropList), v.defaultItem);
    EXPECT_EQ(bufferField("FPF:FUENTE"), v.source);
    ui->type("?FPF:FORMAPAGO", "NV" + v.source);
    ui->press("?OK");
    ASSERT_NE(top().procedure, v.procedure) << ui->lastMessage();
    EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"NV" + v.source}));
    ui->close();
    EXPECT_EQ(rows("SELECT FUENTE FROM FPF WHERE FORMAPAGO = 'NV" + v.source + "'"), (std::vector<Texts>{{v.source}}));
  }
}

// A form of source F already has EF, so the other three forms must refuse that code although none
// of their lists would show the row.
TEST_F(FrmFPFVariantTest, TheSourcesShareOneCodeSpace) {
  addPaymentForm("EF", "F");
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.form);
    ui = std::make_unique<ScriptedDisplay>();
    open(v.form, InsertRequest);
    ui->type("?FPF:FORMAPAGO", "EF");
    ui->press("?OK");
    EXPECT_FALSE(closed());
    // A result of 0 from rfind with position 0 means the message begins with this sentence; more
    // text may follow it.
    EXPECT_EQ(ui->lastMessage().rfind("Ya existe un registro con esa llave.", 0), 0u) << ui->lastMessage();
    ui->press("?Cancel");
  }
  EXPECT_EQ(rows("SELECT FUENTE FROM FPF"), (std::vector<Texts>{{"F"}}));
}

// The final-settlement form's code entry shows 20 characters of a 16-character key: a longer
// code is refused with the key's width, not stored cut.
TEST_F(FrmFPFVariantTest, ACodeLongerThanTheKeyIsRefusedNotCut) {
  open("KOPA2:FRMFPF_D", InsertRequest);
  ui->type("?FPF:FORMAPAGO", "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(ui->lastMessage(), "El valor no puede tener más de 16 caracteres");
  EXPECT_EQ(control("?FPF:FORMAPAGO").text, "");
  // Exactly 16 characters is the longest code that passes, and the row must hold all of them. The
  // refused entry before it had 20 and left the field blank.
  ui->type("?FPF:FORMAPAGO", "ABCDEFGHIJKLMNOP");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT FORMAPAGO FROM FPF"), (std::vector<Texts>{{"ABCDEFGHIJKLMNOP"}}));
}

// The description entry shows 20 of the field's 30 characters: Enter on it untouched (the shown
// text typed again) keeps the whole description.
TEST_F(FrmFPFVariantTest, ADescriptionLongerThanItsEntryIsKeptWhenTypedAgainAsShown) {
  // The text has 28 characters, so the entry shows "Liquidacion definiti". Typing those 20 back
  // must not be taken as a change, or the last 8 would be lost on saving.
  const std::string description = "Liquidacion definitiva anual";
  openStored("KOPA2:FRMFPF_D", "D", {{"FPF:DESCRIPCION", description}});
  const std::string shown = text("?FPF:DESCRIPCION");
  ASSERT_EQ(shown, description.substr(0, 20));
  ui->type("?FPF:DESCRIPCION", shown);
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM FPF"), (std::vector<Texts>{{description}}));
}

TEST_F(FrmFPFVariantTest, APayrollFormStartsWithBothChecksClearAndStoresThemAsTicked) {
  open("KOPA2:FRMFPF_G", InsertRequest);
  EXPECT_EQ(control("?FPF:MULTIPLESCTAS").selected, 0);
  EXPECT_EQ(control("?FPF:SUMARIZAMULTC").selected, 0);
  EXPECT_EQ(bufferField("FPF:MULTIPLESCTAS"), "0");
  ui->type("?FPF:FORMAPAGO", "N1");
  // One check is pressed and the other left alone, so the row must hold 1 and 0. "Si" is stored as
  // its code S.
  ui->press("?FPF:MULTIPLESCTAS");
  ui->type("?FPF:REQ_BANCO", "Si");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT MULTIPLESCTAS, SUMARIZAMULTC, REQ_BANCO, FUENTE FROM FPF"),
            (std::vector<Texts>{{"1", "0", "S", "N"}}));
}

TEST_F(FrmFPFVariantTest, AFormatIsLookedUpWithTheKindOfTemplateItsFieldTakes) {
  struct Case {
    std::string form, source, entry, kind;
    bool kindOnEveryAccept;
  };
  const Case cases[] = {{"KOPA2:FRMFPF_D", "D", "?FPF:FMT_CHQ", "Documento", true},
                        {"KOPA2:FRMFPF_D", "D", "?FPF:POL_ACUM", "Politica", true},
                        {"KOPA2:FRMFPF_P", "P", "?FPF:FMTO_REMIS", "Documento", true},
                        {"KOPA2:FRMFPF_G", "N", "?FPF:DLL_FMTO", "Documento", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    exec("DELETE FROM FPF");
    // The global starts at the kind the field does not want, so a form that sets it can be told
    // from one that leaves it. The payroll form sets it just before opening the list; the other
    // two also set it when a typed code is accepted.
    const std::string left = c.kind == "Politica" ? "Documento" : "Politica";  // by the last window
    glo::TIPOPLT().set(left);
    ui = std::make_unique<ScriptedDisplay>();
    openStored(c.form, c.source);
    ui->type(c.entry, "CHQ01");  // only the code is tested, not its kind
    // The first 10 characters, "Kopa2:FrmF", are common to the three forms, so this says that no
    // list has opened.
    EXPECT_EQ(top().procedure.substr(0, 10), "Kopa2:FrmF");
    EXPECT_EQ(text(c.entry), "CHQ01");
    EXPECT_EQ(glo::TIPOPLT().get(), c.kindOnEveryAccept ? c.kind : left);
    ui->type(c.entry, "");  // a blank format is no format
    EXPECT_EQ(top().procedure.substr(0, 10), "Kopa2:FrmF");
    ui->type(c.entry, "ZZ");
    ASSERT_EQ(top().procedure, "Brax:BrwPLT");
    EXPECT_EQ(glo::TIPOPLT().get(), c.kind);
    ui->press("?Close");
    EXPECT_EQ(text(c.entry), "ZZ");
    EXPECT_EQ(top().focus(), control(c.entry).number());
    ui->press("?Cancel");
  }
}

TEST_F(FrmFPFVariantTest, AChosenTemplateLongerThanTheFieldIsRefused) {
  openStored("KOPA2:FRMFPF_P", "P", {{"FPF:FMTO_REMIS", "CHQ01"}});
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Brax:BrwPLT");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"CHQ01", "REMLARGO"}));
  ui->row("?Browse:1", 2);
  // REMLARGO is too long for the field and must leave CHQ01 in place. The second visit to the list
  // picks CHQ01 itself, to show that the button still works after a refusal.
  ui->press("?Select");
  EXPECT_EQ(text("?FPF:FMTO_REMIS"), "CHQ01");
  EXPECT_NE(ui->lastMessage().find("REMLARGO"), std::string::npos) << ui->lastMessage();
  ui->press("?CallLookup");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(text("?FPF:FMTO_REMIS"), "CHQ01");
  ui->press("?Cancel");
}

TEST_F(FrmFPFVariantTest, InViewModeTheFormatButtonOpensNoList) {
  // The format is looked up with the same button as in change mode, but viewing must not lead to a
  // pick, so the form has to stay on top.
  openStored("KOPA2:FRMFPF_G", "N", {}, ViewRequest);
  ui->press("?CallLookup");
  EXPECT_EQ(top().procedure, "Kopa2:FrmFPF_G");
  ui->press("?OK");
  EXPECT_TRUE(closed());
}

TEST_F(FrmFPFVariantTest, TheStatusBarSaysWhatTheFormIsDoing) {
  struct Case {
    std::string form, source;
    int request;
    std::string said;
  };
  // The texts are compared exactly, including the two blanks in the loan form's insert text. The
  // payroll form is expected to leave this part of the bar empty.
  const Case cases[] = {
      {"KOPA2:FRMFPF_D", "D", InsertRequest, "Insertando Formas de Pago definitivas"},
      {"KOPA2:FRMFPF_D", "D", ChangeRequest, "Cambiando Formas de Pago definitivas"},
      {"KOPA2:FRMFPF_D", "D", ViewRequest, "View Record"},
      {"KOPA2:FRMFPF_P", "P", InsertRequest, "Insertando  Formas de Pago de Préstamos"},
      {"KOPA2:FRMFPF_P", "P", ChangeRequest, "Modificando Formas de Pago de Préstamos"},
      {"KOPA2:FRMFPF_G", "N", ChangeRequest, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    exec("DELETE FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    // An insert needs no stored row; the other requests do, so openStored adds one.
    if (c.request == InsertRequest) open(c.form, InsertRequest);
    else openStored(c.form, c.source, {}, c.request);
    EXPECT_EQ(top().status[1], c.said);
    ui->press("?Cancel");
  }
}

TEST_F(FrmFPFVariantTest, TheHistoryKeyRecallsTheLastSavedValueWhereTheFormKeepsHistory) {
  struct Case {
    std::string form, source;
    int key;
    bool recalls;
  };
  const Case cases[] = {{"KOPA2:FRMFPF_D", "D", 704, true},
                        {"KOPA2:FRMFPF_G", "N", 734, true},
                        {"KOPA2:FRMFPF_P", "P", 734, false},
                        {"KOPA2:FRMFPF_P", "P", 704, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form + " " + std::to_string(c.key));
    exec("DELETE FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    // Two forms one after the other on one thread: the history is the thread's.
    ui->start([form = c.form] {
      // Pressing ?OK ends the first form and the loop opens the second, which is why closed() must
      // be false afterwards. The request is set again before each call so that both open for
      // insert.
      for (int i = 0; i < 2; ++i) {
        GLOBALREQUEST() = InsertRequest;
        callProcedure(form);
      }
    });
    ui->type("?FPF:FORMAPAGO", "H1");
    ui->type("?FPF:DESCRIPCION", "Guardada");
    ui->press("?OK");
    ASSERT_FALSE(closed()) << ui->lastMessage();
    ASSERT_EQ(rows("SELECT DESCRIPCION FROM FPF").size(), 1u);
    // The second form starts with a blank description, so "Guardada" can come only from the first
    // one's save. The loan form is tried with both keys and must recall nothing with either.
    ui->key(c.key, "?FPF:DESCRIPCION");
    EXPECT_EQ(text("?FPF:DESCRIPCION"), c.recalls ? "Guardada" : "");
    ui->press("?Cancel");
  }
}

// The paying bank of a final-settlement form ---------------------------------------------------

class PayingBankTest : public FrmFPFVariantTest {
protected:
  // Bank 01 has a branch and an account, while bank 02 exists without any. Tests that need an
  // account for bank 02 add it themselves.
  void SetUp() override {
    FrmFPFVariantTest::SetUp();
    addRow("BCO", {{"BCO:BANCO", "01"}, {"BCO:DESCRIPCION", "Banco uno"}});
    addRow("BCO", {{"BCO:BANCO", "02"}, {"BCO:DESCRIPCION", "Banco dos"}});
    addRow("BCU", {{"BCU:BANCO", "01"}, {"BCU:SUCURSAL", "10"}});
    addRow("BCT", {{"BCT:BANCO", "01"}, {"BCT:SUCURSAL", "10"}, {"BCT:CTA_BCO", "111"}});
  }
  void openWithAccount() {
    openStored("KOPA2:FRMFPF_D", "D", {{"FPF:BANCO_G", "01"}, {"FPF:SUCURSAL_G", "10"}, {"FPF:CTA_BCO_G", "111"}});
  }
  // The bank browse leaves the chosen bank and the branch and account current in its lists.
  static void pickBankTwo() {
    // The four fields are written together as the browse would leave them, with the same bank in
    // both tables. The form takes branch and account from BCT.
    field("BCO:BANCO") = "02";
    field("BCT:BANCO") = "02";
    field("BCT:SUCURSAL") = "20";
    field("BCT:CTA_BCO") = "222";
  }
};

TEST_F(PayingBankTest, TheBranchAndAccountAreNeverTyped) {
  openWithAccount();
  EXPECT_TRUE(control("?FPF:SUCURSAL_G").readOnly);
  EXPECT_TRUE(control("?FPF:CTA_BCO_G").readOnly);
  ui->press("?Cancel");
}

TEST_F(PayingBankTest, TypingTheBankOfTheAccountKeepsBranchAndAccount) {
  openWithAccount();
  ui->type("?FPF:BANCO_G", "01");
  EXPECT_EQ(payingAccount(), (Texts{"01", "10", "111"}));
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT BANCO_G, SUCURSAL_G, CTA_BCO_G FROM FPF"), (std::vector<Texts>{{"01", "10", "111"}}));
}

// Bank 02 is known, so no browse opens, but it has no branch 10 with account 111. Keeping those
// two would pair them with the wrong bank, so they are cleared. A blank bank clears them too.
TEST_F(PayingBankTest, ABankWithoutTheAccountOrNoBankLeavesNoBranchNorAccount) {
  for (const std::string bank : {"02", ""}) {
    SCOPED_TRACE(bank);
    exec("DELETE FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    openWithAccount();
    ui->type("?FPF:BANCO_G", bank);
    EXPECT_EQ(top().procedure, "Kopa2:FrmFPF_D");
    EXPECT_EQ(payingAccount(), (Texts{bank, "", ""}));
    ui->press("?Cancel");
  }
}

// Code 99 is not stored, so the browse opens for selection. The pick replaces the typed code along
// with branch 10 and account 111.
TEST_F(PayingBankTest, AnUnknownBankPickedFromTheBankBrowseTakesItsBranchAndAccount) {
  StandInList banks("KOPA2:BRWBCO", pickBankTwo);
  addRow("BCU", {{"BCU:BANCO", "02"}, {"BCU:SUCURSAL", "20"}});
  addRow("BCT", {{"BCT:BANCO", "02"}, {"BCT:SUCURSAL", "20"}, {"BCT:CTA_BCO", "222"}});
  openWithAccount();
  ui->type("?FPF:BANCO_G", "99");
  EXPECT_EQ(banks.calls, 1);
  EXPECT_EQ(banks.request, SelectRequest);
  EXPECT_EQ(payingAccount(), (Texts{"02", "20", "222"}));
  ui->press("?Cancel");
}

// The unknown code is not erased; it stays with the focus on it so that the user can correct it.
TEST_F(PayingBankTest, ACancelledBankBrowseLeavesTheTypedBankWithTheFocusOnIt) {
  StandInList banks("KOPA2:BRWBCO", nullptr);
  openWithAccount();
  ui->type("?FPF:BANCO_G", "99");
  EXPECT_EQ(banks.calls, 1);
  EXPECT_EQ(text("?FPF:BANCO_G"), "99");
  EXPECT_EQ(top().focus(), control("?FPF:BANCO_G").number());
  ui->press("?Cancel");
}

TEST_F(PayingBankTest, TheBankButtonTakesAllThreeOnAPickAndKeepsThemOnACancel) {
  addRow("BCU", {{"BCU:BANCO", "02"}, {"BCU:SUCURSAL", "20"}});
  addRow("BCT", {{"BCT:BANCO", "02"}, {"BCT:SUCURSAL", "20"}, {"BCT:CTA_BCO", "222"}});
  {
    StandInList banks("KOPA2:BRWBCO", nullptr);
    openWithAccount();
    ui->press("?CallLookup:3");
    EXPECT_EQ(banks.calls, 1);
    EXPECT_EQ(payingAccount(), (Texts{"01", "10", "111"}));
  }
  StandInList banks("KOPA2:BRWBCO", pickBankTwo);
  ui->press("?CallLookup:3");
  EXPECT_EQ(payingAccount(), (Texts{"02", "20", "222"}));
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT BANCO_G, SUCURSAL_G, CTA_BCO_G FROM FPF"), (std::vector<Texts>{{"02", "20", "222"}}));
}

}  // namespace
