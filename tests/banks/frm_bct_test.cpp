// The bank-account form end to end: the voucher type shown by the system variable, the lookups
// of the third party, the company's ledger account and voucher type, the date picker, and the
// account written for the branch the banks browse has highlighted.
#include "bank_rows.h"

#include <procedure_test.h>

#include <kopa/rt/date.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::addRow;
using kopa2::testing::newRowOf;

using Texts = std::vector<std::string>;

// Drives the bank-account form through a scripted display, opened for a new account of branch 02
// of bank 01, for a stored account or from the banks browse. What the form offers depends on state
// set beforehand: the user's company, the rows of the lookup tables, the system variable in VSV
// and the control rights. Each of these has to be in place before the form opens. The results are
// read from the controls and, after OK, from the BCT table.
class FrmBCTTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The user's company decides which ledger accounts and voucher types count. Each of those
    // tables gets one row for company 01 and one for 02, so a lookup that forgot the company would
    // accept 111010 or EX.
    glo::CIAUSR().set("01");
    addRow("PRO", {{"PRO:IDTERCERO", "900100"}, {"PRO:RAZONSOCIAL", "Titular S.A."}});
    addRow("PRO", {{"PRO:IDTERCERO", "900200"}, {"PRO:RAZONSOCIAL", "Otro S.A."}});
    addRow("CUE", {{"CUE:COMPANIA", "01"}, {"CUE:CUENTA", "111005"}, {"CUE:DETALLE", "1"}});
    addRow("CUE", {{"CUE:COMPANIA", "02"}, {"CUE:CUENTA", "111010"}, {"CUE:DETALLE", "1"}});
    addRow("CBT", {{"CBT:COMPANIA", "01"}, {"CBT:CODIGO", "EG"}});
    addRow("CBT", {{"CBT:COMPANIA", "02"}, {"CBT:CODIGO", "EX"}});
  }
  // Adds a row and does not change an existing one, so a test that tries several values empties
  // VSV between them.
  void postsByAccountVoucher(const std::string& value) {
    exec("INSERT INTO VSV (NOMBRE, DESCRIPCION, TIPO, VALOR) VALUES ('MCH:Cbte_Bco', '', 'Numerica', '" + value + "')");
  }
  // A new account of branch 02 of bank 01, as the accounts list primes it.
  void openNew() {
    // The parent bank and branch are added only when absent, because a test may open the form
    // several times on the same data.
    kopa2::testing::addRowUnlessStored("BCO", {{"BCO:BANCO", "01"}});
    kopa2::testing::addRowUnlessStored("BCU", {{"BCU:BANCO", "01"}, {"BCU:SUCURSAL", "02"}});
    // Bank and branch are put in the new row before the form shows; the tests never type them, so
    // the values stored must come from here.
    open("KOPA2:FRMBCT", InsertRequest, newRowOf("BCT", [](Record& r) {
           r["BCT:BANCO"] = "01";
           r["BCT:SUCURSAL"] = "02";
         }));
  }
  void openStored(const std::string& account) { open("KOPA2:FRMBCT", ChangeRequest, accountInBuffer("01", "02", account)); }
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
};

TEST_F(FrmBCTTest, ANewAccountIsWrittenForTheBranchItWasOpenedFor) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Cuentas Bancarias");
  ui->type("?BCT:CTA_BCO", "123-45");
  ui->type("?BCT:TERCERO", "900100");
  ui->type("?BCT:PROPIETARIO", "Ana Pérez");
  // Typed as day, month, year and stored as a day number: 05.03.2024 has to become dayNumber(2024,
  // 3, 5), the fifth of March and not the third of May.
  ui->type("?BCT:F_APERTURA", "05.03.2024");
  ui->type("?BCT:TIPO_CUENTA", "AH");
  ui->type("?BCT:TARIFA", "12.5");
  ui->type("?BCT:COD_CONTABLE", "111005");
  ui->press("?BCT:INDSERIE");
  ui->type("?BCT:SERIE", "A");
  ui->type("?BCT:CONSECUTIVO", "42");
  // The zeros belong to the display only: 42 is shown with twelve digits and read back from the
  // table as "42".
  EXPECT_EQ(control("?BCT:CONSECUTIVO").text, "000000000042");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  auto r = rows("SELECT BANCO, SUCURSAL, CTA_BCO, TERCERO, PROPIETARIO, F_APERTURA, TIPO_CUENTA, COD_CONTABLE, "
                "INDSERIE, SERIE, CONSECUTIVO, TARIFA FROM BCT");
  ASSERT_EQ(r.size(), 1u);
  Texts expected{"01", "02", "123-45", "900100", "Ana Pérez", std::to_string(dayNumber(2024, 3, 5)), "AH", "111005",
                 "1", "A", "42"};
  // TARIFA, the last column, is left out of the text comparison and compared as a number below, so
  // the way 12.5 is written as text does not matter.
  EXPECT_EQ(Texts(r[0].begin(), r[0].end() - 1), expected);
  EXPECT_DOUBLE_EQ(readNumber(r[0].back()), 12.5);
}

TEST_F(FrmBCTTest, TheVoucherTypeIsOfferedOnlyWhenTheSystemVariableIsOne) {
  struct Case {
    std::string value;  // "(none)": the variable does not exist yet
    bool shown;
  };
  // Only "1" offers the voucher type; another number, an empty value or a word hides it. The case
  // without a variable must stay last, because the check after the loop reads the row its opening
  // created.
  for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"", false}, Case{"sí", false},
                        Case{"(none)", false}}) {
    SCOPED_TRACE(c.value);
    exec("DELETE FROM VSV");
    if (c.value != "(none)") postsByAccountVoucher(c.value);
    ui = std::make_unique<ScriptedDisplay>();
    openNew();
    // Prompt, entry and lookup button must appear and disappear together, so that no button is
    // left beside a hidden entry.
    for (const char* name : {"?BCT:COMPROBANTE:PROMPT", "?BCT:COMPROBANTE", "?CallLookup:2"})
      EXPECT_EQ(shown(name), c.shown) << name;
    ui->press("?Cancel");
  }
  // The first read created the variable with its default.
  EXPECT_EQ(rows("SELECT VALOR FROM VSV WHERE NOMBRE = 'MCH:Cbte_Bco'"), (std::vector<Texts>{{"0"}}));
}

// No variable is stored, so the voucher type is hidden. Saving another field must still write back
// the "EG" that the user could not see, not blank it.
TEST_F(FrmBCTTest, AHiddenVoucherTypeIsSavedUnchanged) {
  addAccount("01", "02", "123");
  // Reaches just the account added above, the only row of the table.
  exec("UPDATE BCT SET COMPROBANTE = 'EG'");
  openStored("123");
  EXPECT_FALSE(shown("?BCT:COMPROBANTE"));
  ui->type("?BCT:PROPIETARIO", "Nuevo titular");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT PROPIETARIO, COMPROBANTE FROM BCT"), (std::vector<Texts>{{"Nuevo titular", "EG"}}));
}

TEST_F(FrmBCTTest, AVoucherTypeHiddenByTheRightsStaysHiddenWhenTheVariableOffersIt) {
  postsByAccountVoucher("1");
  // Set before opening, and for the entry alone: the prompt still follows the variable, while the
  // entry stays hidden although the variable is "1".
  waq55::setControlAnswer("", "Kopa2:FrmBCT", "?BCT:COMPROBANTE", "1 ");
  openNew();
  EXPECT_TRUE(shown("?BCT:COMPROBANTE:PROMPT"));
  EXPECT_FALSE(shown("?BCT:COMPROBANTE"));
  ui->press("?Cancel");
}

// One lookup of the form: the entry, a code it accepts, a code it must not find, and the procedure
// name of the list that then opens.
struct LookupCase {
  std::string entry, known, missing, list;
};
// GoogleTest calls this to name the case in its output; it has to stay in the namespace of
// LookupCase to be found.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.entry; }

class FrmBCTLookupTest : public FrmBCTTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FrmBCTLookupTest, AKnownCodeIsTakenAndAMissingOneOpensItsListWhichMayBeLeft) {
  const LookupCase& c = GetParam();
  // Needed for the COMPROBANTE case, whose entry is hidden without it; the other cases do not
  // depend on it.
  postsByAccountVoucher("1");
  openNew();
  ui->type(c.entry, c.known);
  EXPECT_EQ(top().procedure, "Kopa2:FrmBCT");
  ui->type(c.entry, c.missing);
  ASSERT_EQ(top().procedure, c.list);
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCT");
  // Closing the list neither clears the code nor moves on: the typed text stays with the focus on
  // it.
  EXPECT_EQ(control(c.entry).text, c.missing);
  EXPECT_EQ(top().focus(), control(c.entry).number());
  // An empty entry is not looked up, so the user can get out of a wrong code without choosing from
  // the list.
  ui->type(c.entry, "");
  EXPECT_EQ(top().procedure, "Kopa2:FrmBCT");
  ui->press("?Cancel");
}

TEST_P(FrmBCTLookupTest, AMissingCodeTakesTheRowPickedFromItsList) {
  const LookupCase& c = GetParam();
  postsByAccountVoucher("1");
  openNew();
  ui->type(c.entry, c.missing);
  ASSERT_EQ(top().procedure, c.list);
  // The known code must be the first row of its list: 900100 comes before 900200, and the other
  // two lists leave out the row of company 02.
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCT");
  EXPECT_EQ(control(c.entry).text, c.known);
  ui->press("?Cancel");
}

// The ledger account and the voucher type of another company count as missing.
INSTANTIATE_TEST_SUITE_P(Codes, FrmBCTLookupTest,
                         ::testing::Values(LookupCase{"?BCT:TERCERO", "900100", "999", "Kopa1:SlcPRO"},
                                           LookupCase{"?BCT:COD_CONTABLE", "111005", "111010", "KopaC:SlcCUEDET"},
                                           LookupCase{"?BCT:COMPROBANTE", "EG", "EX", "KopaC:SlcCBT"}));

TEST_F(FrmBCTTest, ChoosingAThirdPartyLeavesTheOwnerAsItWas) {
  openNew();
  ui->type("?BCT:PROPIETARIO", "Escrito a mano");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa1:SlcPRO");
  // The second row is 900200, whose name is "Otro S.A."; that name must not replace the owner
  // typed by hand.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(control("?BCT:TERCERO").text, "900200");
  EXPECT_EQ(control("?BCT:PROPIETARIO").text, "Escrito a mano");
  ui->press("?Cancel");
}

TEST_F(FrmBCTTest, TheCalendarStoresTheDatePickedAndKeepsTheDateWhenNothingIsPicked) {
  openNew();
  ui->press("?Button6");
  ASSERT_EQ(top().procedure, "O_CALENDAR");
  ui->type("?Fecha", "15.03.2024");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCT");
  EXPECT_EQ(control("?BCT:F_APERTURA").text, "15.03.2024");
  ui->press("?Button6");
  // This Cancel closes the calendar and the last one closes the form; the date picked earlier has
  // to survive the first.
  ui->press("?Cancel");
  EXPECT_EQ(control("?BCT:F_APERTURA").text, "15.03.2024");
  ui->press("?Cancel");
}

TEST_F(FrmBCTTest, TheBanksBrowseOpensTheFormForANewAccountOfTheHighlightedBranch) {
  addBank("01", "Banco Uno");
  addBranch("01", "01");
  addBranch("01", "02");
  open("KOPA2:BRWBCO");
  // Highlights branch 02. Neither bank nor branch is typed later, so the stored pair "01", "02"
  // shows that the browse handed over the highlighted branch and not the first.
  ui->row("?List", 2);
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCT");
  ui->type("?BCT:CTA_BCO", "777");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
  // The accounts list must show the new row as soon as the form returns, without being opened
  // again.
  EXPECT_EQ(kopa2::testing::shownColumn(control("?List:2")), (Texts{"777"}));
  EXPECT_EQ(rows("SELECT BANCO, SUCURSAL FROM BCT WHERE CTA_BCO = '777'"), (std::vector<Texts>{{"01", "02"}}));
}

}  // namespace
