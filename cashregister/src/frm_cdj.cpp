// Kopa2:FrmCDJ: the form on one cash register: its billing centre, currency, products and price
// lists, control amounts, inventory transactions, invoice document types, what it asks the
// cashier for, health payments with the collector, and its analytic dimensions.
#include "frm_cdj_dimensions.h"
#include "frm_cdj_lookups.h"
#include "frm_cdj_rules.h"
#include "procedures.h"

#include <kopa2/procedure_window.h>

#include <kopa/cl/file_manager.h>

namespace kopa2 {

using namespace kopa;

namespace {

// Field 23 of the register: its refresh time.
constexpr int RefreshTimeField = 23;

// The form overrides the steps of FormWindow and leaves the decisions to three helpers: the
// lookups, the rules and the dimensions. Ask brings the window in line with the stored codes
// before the user can act, and TakeAccepted does the same after a change. The helpers read and
// write the CDJ buffer, so a rule may change the record as well as the window.
class FrmCDJ : public FormWindow {
public:
  FrmCDJ() : FormWindow("Kopa2:FrmCDJ", "KOPA2045", "CDJ"), dimensions_(*this, cdj::RegisterDimensions()) {
    tables = {{"BDG", true}, {"CPJ", true}, {"LIP", true}, {"MND", true}, {"CFTP", false}, {"CFTS", false},
              {"CDJ", false}};
    // Each control is paired with the number of its field in the CDJ record; ?CDJ:TIMER carries
    // 23, the same number as RefreshTimeField. The pairs follow the window, so the numbers are not
    // in order.
    historyFields = {
        {"?CDJ:CAJA", 1},           {"?CDJ:CDJMAYOR", 4},       {"?CDJ:DESCRIPCION", 2},   {"?CDJ:CLASE_FAC", 5},
        {"?CDJ:IDCCJ", 3},          {"?CDJ:TABLA", 6},          {"?CDJ:MONEDA", 15},       {"?CDJ:INDCTLTURNO", 56},
        {"?CDJ:TIPO_P", 7},         {"?CDJ:IND_ITEMS", 36},     {"?CDJ:BODEGA", 12},       {"?CDJ:IND_BALANCEO", 24},
        {"?CDJ:TIPOLISTAV", 8},     {"?CDJ:LISTAV", 9},         {"?CDJ:TIPOLISTAC", 10},   {"?CDJ:LISTAC", 11},
        {"?CDJ:TIMER", 23},         {"?CDJ:IND_BORRAR", 38},    {"?CDJ:MONT_MAX", 17},     {"?CDJ:MONT_MIN", 18},
        {"?CDJ:MONT_REM", 19},      {"?CDJ:MONT_FOFI", 20},     {"?CDJ:CPTFOFI", 28},      {"?CDJ:CUENTA", 16},
        {"?CDJ:TRANSS", 13},        {"?CDJ:TRANSE", 14},        {"?CDJ:TIPOFCT", 39},      {"?CDJ:SUBTIPOFCT", 40},
        {"?CDJ:CCOSTO", 51},        {"?CDJ:UBICACION", 41},     {"?CDJ:DPTO", 48},         {"?CDJ:AREA", 47},
        {"?CDJ:SECCION", 49},       {"?CDJ:SUCURSAL", 50},      {"?CDJ:IND_TERCREFE", 30}, {"?CDJ:IND_DOCREFE", 29},
        {"?CDJ:IND_REMITE", 31},    {"?CDJ:IND_CAUSA", 35},     {"?CDJ:IND_SOLICITA", 34}, {"?CDJ:INDTERCEROFAF", 57},
        {"?CDJ:INDDESTINO", 58},    {"?CDJ:INDCOMENTARIO", 59}, {"?CDJ:IND_SALUD", 37},    {"?CDJ:IND_BENEF", 32},
        {"?CDJ:RECAUDO", 25},       {"?CDJ:CPTCOP", 27},        {"?CDJ:RECAUDADOR", 26}};
    rightsControls = {"?CDJ:CAJA",       "?CDJ:DESCRIPCION", "?CDJ:IDCCJ",       "?CallLookup",     "?CDJ:MONEDA",
                      "?CallLookup:2",   "?CDJ:BODEGA",      "?CallLookup:3",    "?CDJ:LISTAV",     "?CallLookup:6",
                      "?CDJ:LISTAC",     "?CallLookup:7",    "?CDJ:TIMER",       "?CDJ:MONT_MAX",   "?CDJ:MONT_MIN",
                      "?CDJ:MONT_REM",   "?CDJ:MONT_FOFI",   "?CDJ:CPTFOFI",     "?CallLookup:9",   "?CDJ:CUENTA",
                      "?CallLookup:8",   "?CDJ:TRANSS",      "?CallLookup:4",    "?CDJ:TRANSE",     "?CallLookup:5",
                      "?CDJ:TIPOFCT",    "?CallLookup:12",   "?CDJ:SUBTIPOFCT",  "?CallLookup:13",  "?CDJ:CCOSTO",
                      "?Button13",       "?CDJ:UBICACION",   "?Button4",         "?CDJ:DPTO",       "?Button8",
                      "?CDJ:AREA",       "?Button5",         "?CDJ:SECCION",     "?Button11",       "?CDJ:SUCURSAL",
                      "?Button12",       "?CDJ:CPTCOP",      "?CallLookup:10",   "?CDJ:RECAUDADOR", "?CallLookup:11",
                      "?OK",             "?Cancel",          "?Help"};
    // The two go together: the list number in a lookup is a key of this map. The currency lookup
    // has list 2, which the map turns into KOPA1:BRWMND.
    procedures = cdj::RegisterLookupLists();
    lookups = cdj::RegisterLookups();
  }

  // The classes are set before the base initialises. The buttons of both lookups depend on this,
  // because PrimeLookupContext sets the class again only when the entry itself is accepted.
  int Init() override {
    // The document-type and subtype lookups list the documents of invoices.
    field("CFTP:CLASE") = "C";
    field("CFTS:CLASE") = "C";
    return FormWindow::Init();
  }

  // Starting values of a new register. Under the rules, class D leaves both list types visible and
  // product type D keeps the warehouse, while list type P on both sides hides the two price list
  // numbers and sets them to 0.
  int PrimeFields() override {
    Record& r = record();
    r["CDJ:CLASE_FAC"] = "D";
    r["CDJ:IND_ITEMS"] = "1";
    r["CDJ:IND_BALANCEO"] = "1";
    r["CDJ:TIMER"] = 4;
    r["CDJ:TABLA"] = "D";
    r["CDJ:TIPO_P"] = "D";
    r["CDJ:BODEGA"] = "";
    r["CDJ:TIPOLISTAV"] = "P";
    r["CDJ:TIPOLISTAC"] = "P";
    r["CDJ:INDCTLTURNO"] = "1";
    r["CDJ:IND_SOLICITA"] = "N";
    r["CDJ:INDTERCEROFAF"] = "N";
    r["CDJ:INDDESTINO"] = "N";
    return FormWindow::PrimeFields();
  }

  // Drop lists first, so they show the codes as stored; the rules may then replace a list type by
  // P. Both must precede the base call, which runs the window's event loop.
  void Ask() override {
    cdj::SyncRegisterDropLists(*this);
    cdj::ApplyRegisterRules(*this);
    FormWindow::Ask();
  }

  // The lookup context is set before the base handles the accept, because the lookup reads it
  // there. Everything after the base call is skipped when nothing was accepted, when the base
  // stopped the event or when the form is closing. An accept owned by the dimensions ends with
  // their result and reaches neither the rules nor the refresh time check.
  int TakeAccepted() override {
    int c = accepted();
    cdj::PrimeLookupContext(*this, c);
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (dimensions_.owns(c)) return dimensions_.TakeAccepted(c);
    if (cdj::DrivesRegisterRules(*this, c)) cdj::ApplyRegisterRules(*this);
    if (c == ctl("?CDJ:TIMER")) return CheckRefreshTime();
    return rc;
  }

protected:
  // LoadCompanyDimensions: the slots start unbound, whatever the company defines.
  void openingSteps() override {
    // The order matters: refresh binds the slots from the company's reference types, so unbinding
    // after it would undo the result.
    dimensions_.unbindAll();
    dimensions_.refresh();
  }

private:
  // The data module's rule for the refresh time. A refused time ends the event, and with it the
  // completion pass of OK, on the entry.
  int CheckRefreshTime() {
    // Zero means the data module accepts the value; with any other result the cursor goes back to
    // the entry.
    if (Access("CDJ").ValidateField(RefreshTimeField) == 0) return StepGoOn;
    win().select(ctl("?CDJ:TIMER"));
    return StepStop;
  }

  ReferenceDimensions dimensions_;
};

}  // namespace

void FrmCDJ_(const Args& args) { runProcedure<FrmCDJ>(args); }

}  // namespace kopa2
