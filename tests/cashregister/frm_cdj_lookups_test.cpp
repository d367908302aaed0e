// The cash-register form's code lookups and its dimension block end to end: each code found by
// its key or picked from its list, the context the lists read, view mode, and the six dimensions
// bound by the reference types of the user's company.
#include "../financial/pdr_rows.h"
#include "register_rows.h"

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;

// These are the page numbers onTab hands to ?CURRENTTAB. Tests that use ?CDJ:MONEDA or ?CDJ:IDCCJ
// right after opening select no tab, so they count on the form opening with those entries
// reachable.
constexpr int GeneralTab = 1, ProductsTab = 2, AmountsTab = 3, TransactionsTab = 4, ReferencesTab = 5, HealthTab = 7;

// A register that shows every code entry: a fixed sales list and the collections interface.
RegisterRow everyCode() {
  // The values must agree with the rows SetUp stores: price list 3 belongs to warehouse B1, and
  // 900 is the third party added there. A test that types into the price list or the collector
  // starts from this register, not from a default one.
  return {.salesListType = "F", .salesList = 3, .collections = "1", .collector = "900"};
}

// Shared by the code tests and, through a derived fixture, by the dimension tests, so a row added
// in SetUp shows up in the lists of both.
class FrmCDJLookupTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addLookedUpRows();
    addRow("CCJ", {{"CCJ:IDCCJ", "N"}, {"CCJ:DESCRIPCION", "Norte"}});
    // The two price lists sit in different warehouses, which lets a test tell a list narrowed to
    // B1 (only 3) from one showing everything (3 and 5).
    addRow("LIP", {{"LIP:CODIGO", "3"}, {"LIP:BODEGA", "B1"}, {"LIP:DESCRIPCION", "Mostrador"}});
    addRow("LIP", {{"LIP:CODIGO", "5"}, {"LIP:BODEGA", "B2"}, {"LIP:DESCRIPCION", "Otra bodega"}});
    // The types differ in class. FP exists only under class P, so the register's invoice-type
    // entry has to treat it as missing, and its list has to show FV alone.
    addRow("CFTP", {{"CFTP:CLASE", "C"}, {"CFTP:CODIGO", "FV"}, {"CFTP:DESCRIPCION", "Factura"}});
    addRow("CFTP", {{"CFTP:CLASE", "P"}, {"CFTP:CODIGO", "FP"}, {"CFTP:DESCRIPCION", "De pagos"}});
    addRow("CFTS", {{"CFTS:CLASE", "C"}, {"CFTS:CODIGO", "CO"}, {"CFTS:DESCRIPCION", "Contado"}});
    addThirdParty("900", "Recaudos SA", "");
    // Row order matters in the concept list: ANTICIPO sorts first and the long code second, and
    // the tests pick them by row number.
    addRow("CPJ", {{"CPJ:CPTCDJ", "ANTICIPO"}, {"CPJ:DESCRIPCION", "Anticipo"}});
    addRow("CPJ", {{"CPJ:CPTCDJ", LongConcept}, {"CPJ:DESCRIPCION", "Zeta"}});
  }
  // A concept code stored by another module, longer than the register's concept fields.
  static constexpr const char* LongConcept = "ZZ_CONCEPTO_DEMASIADO_LARGO";
  // The register is stored before the form opens, because the buffer set-up then reads it back by
  // its code. Reference types, rights and globals must also be in place before this call, since
  // the form is already open when it returns. Each call inserts a row, so one test can't use it
  // twice with the same code.
  void openRegister(const RegisterRow& r, int request = ChangeRequest) {
    addRegister(r);
    open("KOPA2:FRMCDJ", request, registerInBuffer(r.code));
  }
  void onTab(int tab) { ui->tab("?CURRENTTAB", tab); }
  std::string text(const std::string& name) { return control(name).text; }
};

// One entry to try: known is accepted as typed, unknown must open the procedure named in list, and
// picked is the code on the first row of that list.
struct CodeCase {
  int tab;
  std::string entry, known, unknown, list, picked;
};
// GoogleTest finds this overload by argument type and prints the entry's name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.entry; }

class FrmCDJCodeTest : public FrmCDJLookupTest, public ::testing::WithParamInterface<CodeCase> {};

// The known code goes first, to show that a match opens nothing; only then does the unknown code
// bring up the list. After the pick, the entry must hold the picked code in place of the unknown
// one that was typed.
TEST_P(FrmCDJCodeTest, AFoundCodeIsTakenAndAMissingOneIsPickedFromItsList) {
  const CodeCase& c = GetParam();
  openRegister(everyCode());
  onTab(c.tab);
  ui->type(c.entry, c.known);
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(text(c.entry), c.known);
  ui->type(c.entry, c.unknown);
  ASSERT_EQ(top().procedure, c.list);
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(text(c.entry), c.picked);
}
// The ?CDJ:TRANSS case is the one whose pick differs from its known code: SA is typed and found,
// XX opens the list, and row 1 puts EN in the entry. The ?CDJ:TIPOFCT case uses a stored code, FP,
// as its unknown one, so it also proves the class filter.
INSTANTIATE_TEST_SUITE_P(
    Entries, FrmCDJCodeTest,
    ::testing::Values(CodeCase{GeneralTab, "?CDJ:IDCCJ", "N", "X", "Kopa2:BrwCCJ", "N"},
                      CodeCase{GeneralTab, "?CDJ:MONEDA", "COP", "USD", "Kopa1:BrwMND", "COP"},
                      CodeCase{ProductsTab, "?CDJ:BODEGA", "B1", "ZZ", "Kopa1:BrwBDG", "B1"},
                      CodeCase{ProductsTab, "?CDJ:LISTAV", "3", "7", "Kopa1:BrwLIP", "3"},
                      CodeCase{TransactionsTab, "?CDJ:TRANSS", "SA", "XX", "Kopa1:BrwTRA", "EN"},
                      CodeCase{TransactionsTab, "?CDJ:TRANSE", "EN", "XX", "Kopa1:BrwTRA", "EN"},
                      CodeCase{TransactionsTab, "?CDJ:TIPOFCT", "FV", "FP", "KopaC:BrwCFTP", "FV"},
                      CodeCase{TransactionsTab, "?CDJ:SUBTIPOFCT", "CO", "XX", "KopaC:BrwCFTS", "CO"},
                      CodeCase{AmountsTab, "?CDJ:CPTFOFI", "ANTICIPO", "XX", "Kopa2:BrwCPJ", "ANTICIPO"},
                      CodeCase{HealthTab, "?CDJ:CPTCOP", "ANTICIPO", "XX", "Kopa2:BrwCPJ", "ANTICIPO"},
                      CodeCase{HealthTab, "?CDJ:RECAUDADOR", "900", "901", "Kopa1:SlcPRO", "900"}));

TEST_F(FrmCDJLookupTest, AConceptCodeLongerThanTheRegistersFieldIsRefusedInsteadOfStoredCut) {
  openRegister(everyCode());
  onTab(AmountsTab);
  // A valid code goes in first, so the last check can tell a refused pick from one that emptied or
  // cut the entry.
  ui->type("?CDJ:CPTFOFI", "ANTICIPO");
  ui->press("?CallLookup:9");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPJ");
  ui->row("?Browse:1", 2);
  ASSERT_EQ(highlighted(control("?Browse:1")), "ZZ_CONCEPTO_DEMA");  // the list shows 16 characters
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  // The message quotes all 27 characters although the list showed 16, so the length is judged on
  // the stored code and not on the text of the cell.
  EXPECT_EQ(ui->lastMessage(), std::string("El código ") + LongConcept + " tiene más de 16 caracteres y no cabe en este campo");
  EXPECT_EQ(text("?CDJ:CPTFOFI"), "ANTICIPO");
}

TEST_F(FrmCDJLookupTest, APriceListIsLookedUpAmongTheListsOfTheRegistersWarehouse) {
  // The global starts on the other warehouse on purpose. Had the form left it at B2, list 3 would
  // not be found and the browse would offer 5; the form has to put the register's B1 there before
  // it looks anything up.
  glo::BODEGA().set("B2");
  openRegister(everyCode());
  onTab(ProductsTab);
  ui->type("?CDJ:LISTAV", "3");
  EXPECT_EQ(glo::BODEGA().get(), "B1");
  ui->press("?CallLookup:6");
  ASSERT_EQ(top().procedure, "Kopa1:BrwLIP");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"3"}));
  ui->press("?Close");
  EXPECT_EQ(text("?CDJ:LISTAV"), "3");
}

TEST_F(FrmCDJLookupTest, AnOptionalCodeLeftEmptyIsAcceptedWithoutItsList) {
  openRegister(everyCode());
  ui->type("?CDJ:IDCCJ", "");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCDJ");
}

TEST_F(FrmCDJLookupTest, AListLeftWithoutAPickKeepsTheCursorInTheEntry) {
  openRegister(everyCode());
  ui->type("?CDJ:MONEDA", "USD");
  ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  // The rejected USD stays in the entry and the cursor stays with it, so the user can correct the
  // code.
  EXPECT_EQ(top().focus(), top().number("?CDJ:MONEDA"));
  EXPECT_EQ(text("?CDJ:MONEDA"), "USD");
}

// The first half leaves the transaction list with ?Close and expects the stored SA untouched. The
// second half opens the invoice types by button and does pick, which shows that the button path
// applies the same class filter as typing.
TEST_F(FrmCDJLookupTest, APickButtonLeftWithoutAPickChangesNothing) {
  openRegister(everyCode());
  onTab(TransactionsTab);
  ui->press("?CallLookup:4");
  ASSERT_EQ(top().procedure, "Kopa1:BrwTRA");
  ui->press("?Close");
  EXPECT_EQ(text("?CDJ:TRANSS"), "SA");
  ui->press("?CallLookup:12");
  ASSERT_EQ(top().procedure, "KopaC:BrwCFTP");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"FV"}));
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(text("?CDJ:TIPOFCT"), "FV");
}

TEST_F(FrmCDJLookupTest, ANewRegisterWithItsCodesIsWritten) {
  // No buffer set-up is passed, because a new register has no row to read.
  open("KOPA2:FRMCDJ", InsertRequest);
  ui->type("?CDJ:CAJA", "c9");
  ui->type("?CDJ:DESCRIPCION", "caja nueve");
  // The codes are typed in lower case but stored in upper case. The conversion has to come before
  // the lookup, or cop would miss COP and open the currency list over the form.
  ui->type("?CDJ:MONEDA", "cop");
  onTab(ProductsTab);
  ui->type("?CDJ:BODEGA", "b1");
  onTab(TransactionsTab);
  ui->type("?CDJ:TRANSS", "sa");
  ui->type("?CDJ:TRANSE", "en");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // CLASE_FAC, TIMER and INDCTLTURNO are never typed here; their D, 4 and 1 are what the form
  // gives a new register.
  EXPECT_EQ(rows("SELECT CAJA, DESCRIPCION, MONEDA, BODEGA, TRANSS, TRANSE, CLASE_FAC, TIMER, INDCTLTURNO FROM CDJ"),
            (std::vector<Texts>{{"C9", "CAJA NUEVE", "COP", "B1", "SA", "EN", "D", "4", "1"}}));
}

// The refusal is checked at three points: the message, the text still in the entry, and the stored
// row after ?OK, which closes the form without writing USD.
TEST_F(FrmCDJLookupTest, InViewModeACodeTakesNoTypingAndOpensNothing) {
  openRegister(everyCode(), ViewRequest);
  ui->type("?CDJ:MONEDA", "USD");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(ui->lastMessage(), "El campo ?CDJ:MONEDA es de solo lectura");
  EXPECT_EQ(control("?CDJ:MONEDA").text, "COP");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT MONEDA FROM CDJ")[0][0], "COP");
}

TEST_F(FrmCDJLookupTest, WithoutRightsTheCodeListsOpenForViewingOnly) {
  grantOpenOnly("Kopa2:FrmCDJ");
  // The user gets full rights on the currency list itself, so the hidden ?Select can only come
  // from the missing rights on the calling form.
  waq55::grant("tester", "Kopa1:BrwMND", true, true, true, true);
  openRegister(everyCode());
  ui->type("?CDJ:MONEDA", "USD");
  ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
  EXPECT_TRUE(control("?Select").hidden);
  ui->press("?Close");
  EXPECT_EQ(top().focus(), top().number("?CDJ:MONEDA"));
}

// The dimension block ----------------------------------------------------------------------------

struct Slot {
  const char* entry;
  const char* button;
  const char* description;
};
// The button numbers follow no order, so each row ties an entry to its own button and description.
// A wrong pairing would make offered mix the states of two dimensions.
const Slot slots[] = {{"?CDJ:UBICACION", "?Button4", "?LOC:DSCUBICACION"}, {"?CDJ:AREA", "?Button5", "?LOC:DSCAREA"},
                      {"?CDJ:CCOSTO", "?Button13", "?LOC:DSCCCOSTO"},      {"?CDJ:DPTO", "?Button8", "?LOC:DSCDPTO"},
                      {"?CDJ:SECCION", "?Button11", "?LOC:DSCSECCION"},    {"?CDJ:SUCURSAL", "?Button12", "?LOC:DSCSUCURSAL"}};

class FrmCDJDimensionTest : public FrmCDJLookupTest {
protected:
  // A slot counts as offered only when its entry, prompt and button are all enabled. The prompt's
  // name is built from the entry's, as in ?CDJ:AREA:Prompt.
  bool offered(const Slot& s) {
    return !control(s.entry).disabled && !control(std::string(s.entry) + ":Prompt").disabled &&
           !control(s.button).disabled;
  }
  // All six slots carry a stored code, so a test can see that a slot which is off still displays
  // its value.
  RegisterRow withDimensions() {
    RegisterRow r;
    r.more = {{"CDJ:UBICACION", "U1"}, {"CDJ:AREA", "A1"}, {"CDJ:CCOSTO", "C10"},
              {"CDJ:DPTO", "D1"},      {"CDJ:SECCION", "S1"}, {"CDJ:SUCURSAL", "BOG"}};
    return r;
  }
};

TEST_F(FrmCDJDimensionTest, WithoutReferenceTypesEverySlotIsOffDisplayingItsStoredValue) {
  // Ccosto has a definition and a value named Ventas but no reference type. That is not enough to
  // switch the slot on, and the description stays blank even though C10 exists.
  addDefinition("Ccosto", "Centro de costo", true);
  addCompanyValue("Ccosto", "C10", "Ventas");
  openRegister(withDimensions());
  onTab(ReferencesTab);
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.entry);
    EXPECT_FALSE(offered(s));
    EXPECT_FALSE(control(s.entry).required);
    EXPECT_EQ(text(s.description), "");
  }
  EXPECT_EQ(text("?CDJ:CCOSTO"), "C10");
  EXPECT_EQ(text("?CDJ:SUCURSAL"), "BOG");
}

// Each row fails one condition except Sucursal: Grupo has no slot in this form, Ccosto has no
// definition, and Area's reference type belongs to company 02.
TEST_F(FrmCDJDimensionTest, OnlyTheCompanysAppliedReferenceTypesWithASlotAreOffered) {
  addDimension("Grupo", "Grupos");
  addDimension("Sucursal", "Sucursales");
  addDimension("Ccosto", "Centros");  // no definition: the dimension does not apply
  addDimension("Area", "Areas", "02");
  addDefinition("Grupo", "Grupos", false);
  addDefinition("Sucursal", "Sucursales", false);
  addDefinition("Area", "Areas", true);
  addSharedValue("Sucursal", "BOG", "Bogotá");
  openRegister(withDimensions());
  onTab(ReferencesTab);
  for (const Slot& s : slots) {
    bool sucursal = std::string(s.entry) == "?CDJ:SUCURSAL";
    EXPECT_EQ(offered(s), sucursal) << s.entry;
    EXPECT_FALSE(control(s.entry).required) << s.entry;
  }
  EXPECT_EQ(text("?LOC:DSCSUCURSAL"), "Bogotá");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "");
  EXPECT_EQ(text("?CDJ:CCOSTO"), "C10");
}

// The true passed to addDefinition goes with values kept per company, picked in BrwDTX; false goes
// with shared values, picked in BrwDTS. C30 is stored under company 02, so here it counts as
// missing and the list leaves it out.
TEST_F(FrmCDJDimensionTest, AValueOfACompanyDimensionIsTakenOrPickedFromTheCompanysValues) {
  addDimension("Ccosto", "Centros");
  addDefinition("Ccosto", "Centro de costo", true);
  addCompanyValue("Ccosto", "C10", "Ventas");
  addCompanyValue("Ccosto", "C20", "Compras");
  addCompanyValue("Ccosto", "C30", "De otra", "02");
  openRegister({});
  onTab(ReferencesTab);
  ui->type("?CDJ:CCOSTO", "C20");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Compras");
  ui->type("?CDJ:CCOSTO", "C30");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"C10", "C20"}));
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(text("?CDJ:CCOSTO"), "C10");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  // Optional in this form: an empty value is accepted as it is.
  ui->type("?CDJ:CCOSTO", "");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCDJ");
}

TEST_F(FrmCDJDimensionTest, AMissingSharedValueLeftUnpickedKeepsTheCursorInTheSlot) {
  addDimension("Sucursal", "Sucursales");
  addDefinition("Sucursal", "Sucursales", false);
  addSharedValue("Sucursal", "BOG", "Bogotá");
  openRegister({});
  onTab(ReferencesTab);
  ui->type("?CDJ:SUCURSAL", "MED");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTS");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(top().focus(), top().number("?CDJ:SUCURSAL"));
}

// This is the opposite of the currency list, which opens without ?Select when the form has no
// rights: a dimension picker still selects, and its pick reaches the entry and the description.
TEST_F(FrmCDJDimensionTest, TheDimensionPickersOpenForSelectionWhateverTheFormsRights) {
  addDimension("Sucursal", "Sucursales");
  addDefinition("Sucursal", "Sucursales", false);
  addSharedValue("Sucursal", "BOG", "Bogotá");
  grantOpenOnly("Kopa2:FrmCDJ");
  waq55::grant("tester", "Kopa0:BrwDTS", true, true, true, true);
  openRegister({});
  onTab(ReferencesTab);
  ui->press("?Button12");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTS");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(text("?CDJ:SUCURSAL"), "BOG");
  EXPECT_EQ(text("?LOC:DSCSUCURSAL"), "Bogotá");
}

TEST_F(FrmCDJDimensionTest, ControlsTheRightsTookAwayStayAwayWhenTheRulesOrTheDimensionsOfferThem) {
  addDimension("Sucursal", "Sucursales");
  addDefinition("Sucursal", "Sucursales", false);
  // The control answers are stored per group, so the user's group has to match the CAJ they are
  // given for. Answer 1 leaves the collector hidden, and 1D leaves the branch entry disabled.
  waq::GRUPO().set("CAJ");
  waq55::setControlAnswer("CAJ", "Kopa2:FrmCDJ", "?CDJ:RECAUDADOR", "1");
  waq55::setControlAnswer("CAJ", "Kopa2:FrmCDJ", "?CDJ:SUCURSAL", "1D");
  openRegister({});
  onTab(HealthTab);
  ui->press("?CDJ:RECAUDO");
  // Pressing the checkbox reveals the prompt, which proves the rule ran; the entry stays hidden
  // because the rights outrank it. The branch slot shows the same with its button enabled and its
  // entry disabled.
  EXPECT_FALSE(control("?CDJ:RECAUDADOR:Prompt").hidden);
  EXPECT_TRUE(control("?CDJ:RECAUDADOR").hidden);
  onTab(ReferencesTab);
  EXPECT_FALSE(control("?Button12").disabled);
  EXPECT_TRUE(control("?CDJ:SUCURSAL").disabled);
}

TEST_F(FrmCDJDimensionTest, ARefusedReferenceTypeStatementStopsWithItsTextAndLeavesItOnTheClipboard) {
  exec("ALTER TABLE TRC RENAME TO TRC_APARTE");
  // The destructor gives the table its name back even when an ASSERT returns from the test early.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE TRC_APARTE RENAME TO TRC"); }
  } restore;
  openRegister(withDimensions());
  // The text is compared character by character, double spaces included, so a change in how the
  // form builds its filter has to be repeated here.
  const std::string statement = "SELECT * FROM TRC  WHERE  TRC.COMPANIA = '01' ORDER BY TRC.INDICE";
  // Calling back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(ui->messages().empty());
  const ShownMessage& stop = ui->messages().back();
  EXPECT_TRUE(stop.isStop);
  // Searching backwards from position 0 can only match at the start, so this checks that the
  // message begins with the status number and a space.
  EXPECT_EQ(stop.request.text.rfind(std::to_string(DataStatus::Refused) + " ", 0), 0u) << stop.request.text;
  EXPECT_EQ(stop.request.text.substr(stop.request.text.size() - statement.size()), statement);
  EXPECT_EQ(ui->clipboard(), statement);
  // The form goes on with every slot off.
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  onTab(ReferencesTab);
  for (const Slot& s : slots) EXPECT_FALSE(offered(s)) << s.entry;
}

}  // namespace
