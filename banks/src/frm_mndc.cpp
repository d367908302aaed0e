// Kopa2:FrmMNDC: the form on one exchange rate: its date, origin and destination currencies and
// the rate, stored as entered.
#include "procedures.h"

#include <kopa2/date_picker.h>
#include <kopa2/description_row.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

CodeLookup currency(std::string field, int list) {
  return {.field = std::move(field), .table = "MND", .key = "MND:MNDLLAVE", .code = "MND:CODIGO", .list = list};
}

class FrmMNDC : public FormWindow {
public:
  FrmMNDC() : FormWindow("Kopa2:FrmMNDC", "KOPA2021", "MNDC") {
    locals.declare("LOC:MONEDAOR", cstring(21));
    // The rates are opened with the currencies, through the currency table's relation manager.
    tables = {{"MND", true}};
    historyFields = {{"?MNDC:FECHA", 1}, {"?MNDC:ORIGEN", 2}, {"?MNDC:TASA", 3}, {"?MNDC:DESTINO", 4}};
    rightsControls = {"?MNDC:FECHA", "?Button6",      "?MNDC:ORIGEN", "?CallLookup", "?MNDC:TASA",
                      "?MNDC:DESTINO", "?CallLookup:2", "?OK",         "?Cancel",     "?Help"};
    procedures = {{1, "KOPA1:BRWMND"}, {2, "KOPA1:BRWMND"}};
    CodeLookup originEntry = currency("MNDC:ORIGEN", 1);
    originEntry.entry = "?MNDC:ORIGEN";
    // Only the origin's "..." shows the origin's description, also when the list was left.
    CodeLookup originButton = currency("MNDC:ORIGEN", 1);
    originButton.button = "?CallLookup";
    originButton.followUp = describeOrigin;
    originButton.cancelled = describeOrigin;
    CodeLookup destination = currency("MNDC:DESTINO", 2);
    destination.entry = "?MNDC:DESTINO";
    destination.button = "?CallLookup:2";
    lookups = {originEntry, originButton, destination};
  }

  int TakeAccepted() override {
    int rc = FormWindow::TakeAccepted();
    if (rc == StepStop || closing()) return rc;
    if (accepted() && accepted() == ctl("?Button6")) PickDate(*this, "MNDC:FECHA");
    return rc;
  }

private:
  // Read by the code in the field: a list left without a pick leaves in the currency buffer the
  // row it last highlighted.
  static void describeOrigin(ProcedureWindow& w) {
    FetchDescriptionRow("MND", "MND:MNDLLAVE", {{"MND:CODIGO", field("MNDC:ORIGEN")}});
    w.locals["LOC:MONEDAOR"] = field("MND:DESCRIPCION");
    w.Display();
  }
};

}  // namespace

void FrmMNDC_(const Args& args) { runProcedure<FrmMNDC>(args); }

}  // namespace kopa2
