// The cash-register form end to end: the defaults of a new register, the drop lists shown from
// stored codes, the rules that follow the invoice class, the products, the list types and the
// collections interface, and the write of the record.
#include "register_rows.h"

#include <kopa/procedures.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;

constexpr int ProductsTab = 2, HealthTab = 7;

// Starts with the looked-up rows and no register of its own. Tests of a new register can therefore
// expect an empty CDJ table, and the others add their row through openRegister or by hand.
class FrmCDJTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addLookedUpRows();
  }
  // Shown by the form's rules, whichever tab is in front.
  bool shown(const std::string& name) { return !control(name).hidden; }
  void onTab(int tab) { ui->tab("?CURRENTTAB", tab); }
  // An entry counts as offered when it shows with its prompt (and its "..." button).
  bool offered(const std::string& entry, const std::string& button = "") {
    bool all = shown(entry) && shown(entry + ":Prompt");
    return button.empty() ? all : all && shown(button);
  }
  std::string text(const std::string& name) { return control(name).text; }
  // Stores and opens in one go. Tests that must alter the stored row or the buffer between the two
  // steps call addRegister and open themselves.
  void openRegister(const RegisterRow& r) {
    addRegister(r);
    open("KOPA2:FRMCDJ", ChangeRequest, registerInBuffer(r.code));
  }
};

// Opening for insert must set the fields and then apply the form's rules to them. Both list types
// start as Producto, so neither price list is offered, and without the collections interface the
// collector is hidden.
TEST_F(FrmCDJTest, ANewRegisterOpensWithItsDefaults) {
  open("KOPA2:FRMCDJ", InsertRequest);
  EXPECT_EQ(top().title, "Registro de Caja");
  const std::pair<const char*, const char*> lists[] = {
      {"?CDJ:CLASE_FAC", "Definida"},   {"?CDJ:TABLA", "Definido"},     {"?CDJ:TIPO_P", "Definido"},
      {"?CDJ:IND_BALANCEO", "1-Al Registro"}, {"?CDJ:TIPOLISTAV", "Producto"}, {"?CDJ:TIPOLISTAC", "Producto"},
      {"?CDJ:IND_SOLICITA", "No"},      {"?CDJ:INDTERCEROFAF", "No"},   {"?CDJ:INDDESTINO", "No"}};
  for (auto [list, item] : lists) EXPECT_EQ(text(list), item) << list;
  EXPECT_FALSE(offered("?CDJ:LISTAV", "?CallLookup:6"));
  EXPECT_FALSE(offered("?CDJ:LISTAC", "?CallLookup:7"));
  EXPECT_FALSE(shown("?CDJ:RECAUDADOR"));
  EXPECT_FALSE(shown("?CDJ:CUENTA"));
  EXPECT_FALSE(shown("?CallLookup:8"));
  EXPECT_EQ(text("?CDJ:TIMER"), "4");
  // Read from the record buffer, which is what would be written, rather than from a control's
  // text.
  EXPECT_EQ(bufferField("CDJ:INDCTLTURNO"), "1");
  EXPECT_EQ(bufferField("CDJ:IND_ITEMS"), "1");
  EXPECT_TRUE(control("?CDJ:CAJA").required);
  EXPECT_TRUE(control("?CDJ:MONEDA").required);
  EXPECT_TRUE(control("?CDJ:BODEGA").required);
  EXPECT_TRUE(control("?CDJ:TRANSS").required);
  EXPECT_TRUE(control("?CDJ:TRANSE").required);
}

// The item chosen in the invoice class list, and whether the sales and the purchase list types
// should remain offered after it.
struct InvoiceClassCase {
  std::string item;
  bool salesType, purchaseType;
};
void PrintTo(const InvoiceClassCase& c, std::ostream* os) { *os << c.item; }

class FrmCDJInvoiceClassTest : public FrmCDJTest, public ::testing::WithParamInterface<InvoiceClassCase> {};

TEST_P(FrmCDJInvoiceClassTest, TheInvoiceClassHidesTheListTypeOfTheSideItNeverUses) {
  const InvoiceClassCase& c = GetParam();
  // Both sides start as fixed, with lists 3 and 4. The test can then see a side being reset, which
  // would go unnoticed if it already held P and 0.
  openRegister({.salesListType = "F", .purchaseListType = "F", .salesList = 3, .purchaseList = 4});
  ui->type("?CDJ:CLASE_FAC", c.item);
  EXPECT_EQ(offered("?CDJ:TIPOLISTAV"), c.salesType);
  EXPECT_EQ(offered("?CDJ:LISTAV", "?CallLookup:6"), c.salesType);
  EXPECT_EQ(offered("?CDJ:TIPOLISTAC"), c.purchaseType);
  EXPECT_EQ(offered("?CDJ:LISTAC", "?CallLookup:7"), c.purchaseType);
  // A hidden side is also reset in the record. After P-Egreso the sales side holds P and 0 while
  // the purchase side keeps F and 4; after Definida both keep F with 3 and 4.
  EXPECT_EQ(bufferField("CDJ:TIPOLISTAV"), c.salesType ? "F" : "P");
  EXPECT_EQ(bufferField("CDJ:LISTAV"), c.salesType ? "3" : "0");
  EXPECT_EQ(bufferField("CDJ:TIPOLISTAC"), c.purchaseType ? "F" : "P");
  EXPECT_EQ(bufferField("CDJ:LISTAC"), c.purchaseType ? "4" : "0");
}
INSTANTIATE_TEST_SUITE_P(Classes, FrmCDJInvoiceClassTest,
                         ::testing::Values(InvoiceClassCase{"P-Egreso", false, true},
                                           InvoiceClassCase{"C-Ingreso", true, false},
                                           InvoiceClassCase{"Definida", true, true}));

// The list type decides whether its price list is shown and required, and the two flags change
// together. Going back to Producto must drop the requirement too, or OK would ask for an entry the
// user cannot see.
TEST_F(FrmCDJTest, AFixedListTypeAsksForItsPriceList) {
  open("KOPA2:FRMCDJ", InsertRequest);
  onTab(ProductsTab);
  ui->type("?CDJ:TIPOLISTAV", "Fija");
  EXPECT_TRUE(offered("?CDJ:LISTAV", "?CallLookup:6"));
  EXPECT_TRUE(control("?CDJ:LISTAV").required);
  // The purchase type is still Producto: choosing a fixed list for sales must not bring up the
  // other side's price list.
  EXPECT_FALSE(offered("?CDJ:LISTAC", "?CallLookup:7"));
  ui->type("?CDJ:TIPOLISTAV", "Producto");
  EXPECT_FALSE(offered("?CDJ:LISTAV", "?CallLookup:6"));
  EXPECT_FALSE(control("?CDJ:LISTAV").required);
}

// Choosing concepts hides the article settings and clears their fields at once, so going back to
// articles shows the settings without their former values.
TEST_F(FrmCDJTest, ConceptsDropTheArticleSettingsAndArticlesBringThemBackEmpty) {
  openRegister({.salesListType = "F", .purchaseListType = "F", .salesList = 3, .purchaseList = 4});
  onTab(ProductsTab);
  ui->type("?CDJ:TIPO_P", "Conceptos");
  EXPECT_FALSE(offered("?CDJ:BODEGA", "?CallLookup:3"));
  // The warehouse is required for articles. The requirement has to go when the entry is hidden and
  // emptied, and return with it.
  EXPECT_FALSE(control("?CDJ:BODEGA").required);
  EXPECT_EQ(bufferField("CDJ:BODEGA"), "");
  EXPECT_FALSE(offered("?CDJ:IND_BALANCEO"));
  EXPECT_EQ(bufferField("CDJ:IND_BALANCEO"), "0");
  for (const char* name : {"?CDJ:TIPOLISTAV", "?CDJ:TIPOLISTAC", "?CDJ:LISTAV", "?CDJ:LISTAC"})
    EXPECT_FALSE(offered(name)) << name;
  EXPECT_EQ(bufferField("CDJ:LISTAV"), "0");
  EXPECT_EQ(bufferField("CDJ:LISTAC"), "0");

  ui->type("?CDJ:TIPO_P", "Articulos");
  EXPECT_TRUE(offered("?CDJ:BODEGA", "?CallLookup:3"));
  EXPECT_TRUE(control("?CDJ:BODEGA").required);
  EXPECT_EQ(text("?CDJ:BODEGA"), "");
  EXPECT_TRUE(offered("?CDJ:IND_BALANCEO"));
  // The field was set to 0 by the change to concepts and keeps it, so the list shows 0-No and not
  // the 1-Al Registro of a new register.
  EXPECT_EQ(text("?CDJ:IND_BALANCEO"), "0-No");
  EXPECT_TRUE(offered("?CDJ:TIPOLISTAV"));
  EXPECT_TRUE(offered("?CDJ:TIPOLISTAC"));
  // The types were F before the change. They return as Producto, which is why the two price lists
  // below stay hidden although both were offered at the start.
  EXPECT_EQ(text("?CDJ:TIPOLISTAV"), "Producto");
  EXPECT_FALSE(offered("?CDJ:LISTAV"));
  EXPECT_FALSE(offered("?CDJ:LISTAC"));
}

TEST_F(FrmCDJTest, TheCollectorIsAskedForOnlyWithTheCollectionsInterface) {
  // The stored row has the interface on. The first press on ?CDJ:RECAUDO turns it off and the
  // second turns it on again.
  openRegister({.collections = "1", .collector = "900"});
  EXPECT_TRUE(offered("?CDJ:RECAUDADOR", "?CallLookup:11"));
  EXPECT_TRUE(control("?CDJ:RECAUDADOR").required);
  EXPECT_EQ(text("?CDJ:RECAUDADOR"), "900");
  onTab(HealthTab);
  ui->press("?CDJ:RECAUDO");
  EXPECT_FALSE(offered("?CDJ:RECAUDADOR", "?CallLookup:11"));
  EXPECT_FALSE(control("?CDJ:RECAUDADOR").required);
  EXPECT_EQ(bufferField("CDJ:RECAUDADOR"), "");
  ui->press("?CDJ:RECAUDO");
  EXPECT_TRUE(offered("?CDJ:RECAUDADOR", "?CallLookup:11"));
  EXPECT_TRUE(control("?CDJ:RECAUDADOR").required);
  // Turning the interface off emptied the record's field, so the earlier 900 does not come back
  // and the required collector has to be entered again.
  EXPECT_EQ(text("?CDJ:RECAUDADOR"), "");
}

// A drop list's control name, the code placed in its field, and the item the list should show for
// it.
struct StoredCodeCase {
  std::string list, code, shown;
};
// The code is printed in quotes so that the cases with an empty code can be recognised in the test
// output.
void PrintTo(const StoredCodeCase& c, std::ostream* os) { *os << c.list << " \"" << c.code << "\""; }

class FrmCDJStoredCodeTest : public FrmCDJTest, public ::testing::WithParamInterface<StoredCodeCase> {};

// Codes are matched without regard to case; a code no item has shows the last item, and the
// field keeps it until the user picks an item.
TEST_P(FrmCDJStoredCodeTest, AStoredCodeShowsItsItemOrTheLastOne) {
  const StoredCodeCase& c = GetParam();
  // Dropping the leading question mark turns the control name into the field name: ?CDJ:TABLA
  // becomes CDJ:TABLA.
  std::string fieldName = c.list.substr(1);
  addRegister({});
  open("KOPA2:FRMCDJ", ChangeRequest, [&] {
    // The register is loaded first and the code is then put over it in the buffer. In the other
    // order, loading would overwrite the code under test.
    registerInBuffer("C1")();
    field(fieldName) = c.code;
  });
  EXPECT_EQ(text(c.list), c.shown);
  // Showing an item must not write its code back. After "p" the list shows P-Egreso, yet the field
  // still holds the small letter.
  EXPECT_EQ(bufferField(fieldName), c.code);
}
// The last item is not the same thing as the default. An unknown "Z" in ?CDJ:TABLA shows No, while
// a new register shows Definido there.
INSTANTIATE_TEST_SUITE_P(
    Codes, FrmCDJStoredCodeTest,
    ::testing::Values(StoredCodeCase{"?CDJ:CLASE_FAC", "p", "P-Egreso"}, StoredCodeCase{"?CDJ:CLASE_FAC", "X", "Definida"},
                      StoredCodeCase{"?CDJ:TABLA", "e", "Empleadores"}, StoredCodeCase{"?CDJ:TABLA", "Z", "No"},
                      StoredCodeCase{"?CDJ:TIPO_P", "a", "Articulos"}, StoredCodeCase{"?CDJ:TIPO_P", "", "Definido"},
                      StoredCodeCase{"?CDJ:IND_BALANCEO", "3", "3-Al Cierre"},
                      StoredCodeCase{"?CDJ:IND_BALANCEO", "9", "0-No"},
                      StoredCodeCase{"?CDJ:TIPOLISTAV", "f", "Fija"}, StoredCodeCase{"?CDJ:TIPOLISTAC", "Q", "Producto"},
                      StoredCodeCase{"?CDJ:IND_SOLICITA", "i", "Items"}, StoredCodeCase{"?CDJ:IND_SOLICITA", "", "Ambos"},
                      StoredCodeCase{"?CDJ:INDTERCEROFAF", "P", "Pagos"},
                      StoredCodeCase{"?CDJ:INDDESTINO", "f", "Factura"}, StoredCodeCase{"?CDJ:INDDESTINO", "W", "Ambos"}));

// The rules have to cope with the unknown class as well as the list does: X is displayed as
// Definida, and neither the sales nor the purchase type is hidden.
TEST_F(FrmCDJTest, AStoredClassOutsideTheListShowsDefinidaWithBothListTypes) {
  openRegister({.invoiceClass = "X"});
  EXPECT_EQ(text("?CDJ:CLASE_FAC"), "Definida");
  EXPECT_TRUE(offered("?CDJ:TIPOLISTAV"));
  EXPECT_TRUE(offered("?CDJ:TIPOLISTAC"));
}

TEST_F(FrmCDJTest, AChangedRegisterKeepsTheFieldsNoWindowShows) {
  addRegister({});
  // Written straight to the table before the form opens. If the form saved just the fields it
  // shows, these values would be lost when the description is changed.
  exec("UPDATE CDJ SET CAMPO21 = 'OTRO', CAMPO33 = 'X', CUENTA = '1105', CAMPO67 = 'FIN' WHERE CAJA = 'C1'");
  open("KOPA2:FRMCDJ", ChangeRequest, registerInBuffer("C1"));
  ui->type("?CDJ:DESCRIPCION", "caja principal");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT DESCRIPCION, CAMPO21, CAMPO33, CUENTA, CAMPO67 FROM CDJ"),
            (std::vector<Texts>{{"CAJA PRINCIPAL", "OTRO", "X", "1105", "FIN"}}));
}

// OK looks up the blank required currency instead of writing. Leaving that list without a pick
// must cancel the save and put the cursor on the currency, which the empty table confirms.
TEST_F(FrmCDJTest, ANewRegisterIsNotWrittenWithoutItsRequiredEntries) {
  open("KOPA2:FRMCDJ", InsertRequest);
  ui->type("?CDJ:CAJA", "c9");
  // The required currency is looked up in its list, which is left without a pick.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(top().focus(), top().number("?CDJ:MONEDA"));
  EXPECT_TRUE(rows("SELECT CAJA FROM CDJ").empty());
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

}  // namespace
