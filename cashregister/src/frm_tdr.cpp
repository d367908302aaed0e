// Kopa2:FrmTDR: the form on one collection type: its class (fixed while the caller wants one
// class), type, name, the document format of its orders and the prefix of its consecutives.
#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>

#include "collection_class.h"
#include "procedures.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmTDR : public FormWindow {
public:
  FrmTDR() : FormWindow("Kopa2:FrmTDR", "KOPA2023", "TDR") {
    tables = {{"GCSP", true}, {"PLT", false}, {"TDR", false}};
    historyFields = {{"?TDR:CLASE", 1},       {"?TDR:TIPO", 2},    {"?TDR:DESCRIPCION", 3},
                     {"?TDR:FMTO_CIG", 4},    {"?TDR:PREFIJO", 5}, {"?TDR:INDCNSAUTO", 6}};
    rightsControls = {"?TDR:TIPO",     "?TDR:DESCRIPCION", "?TDR:FMTO_CIG", "?CallLookup", "?CallLookup:2",
                      "?TDR:PREFIJO", "?OK",              "?Cancel",       "?Help"};
    procedures = {{1, "BRAX:BRWPLT"}, {2, "KOPA0:BRWGCSP"}};
    lookups = {{.entry = "?TDR:FMTO_CIG",
                .button = "?CallLookup",
                .table = "PLT",
                .key = "PLT:PLTLLAVE",
                .code = "PLT:CODIGO",
                .list = 1},
               {.entry = "?TDR:PREFIJO",
                .button = "?CallLookup:2",
                .table = "GCSP",
                .key = "GCSP:GCSPLLAVE",
                .code = "GCSP:PREFIJO",
                .list = 2}};
  }

  int PrimeFields() override {
    std::string wanted = WantedCollectionClass();
    field("TDR:CLASE") = wanted.empty() ? std::string("C") : wanted.substr(0, 1);
    return FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    // The format picker lists document formats, whether or not the typed code is found.
    int c = accepted();
    if (c && (c == ctl("?TDR:FMTO_CIG") || c == ctl("?CallLookup"))) glo::TIPOPLT().set("Documento");
    return FormWindow::TakeAccepted();
  }

protected:
  void openingSteps() override {
    // A class outside the list chooses no item.
    ShowStoredItems(*this, {{"?TDR:CLASE", DropListPosition::kNone}});
    // While the caller wants one class, a type keeps that class.
    win().disable(ctl("?TDR:CLASE"));
    if (WantedCollectionClass().empty()) win().enable(ctl("?TDR:CLASE"));
    field("GCSP:COMPANIA") = glo::CIAUSR().get();
  }
};

}  // namespace

void FrmTDR_(const Args& args) { runProcedure<FrmTDR>(args); }

}  // namespace kopa2
