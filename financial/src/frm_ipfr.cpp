// Kopa2:FrmIPFR: one reference dimension of the financial concept highlighted in the concept
// browse (the browse has set the company and the concept of a new row).
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmIPFR : public FormWindow {
public:
  FrmIPFR() : FormWindow("Kopa2:FrmIPFR", "KOPA2005", "IPFR") {
    tables = {{"IPF", true}, {"TRC", false}};
    historyFields = {{"?IPFR:COMPANIA", 1}, {"?IPFR:IMPUTACION", 2}, {"?IPFR:INDICE", 3}};
    rightsControls = {"?IPFR:INDICE", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA0:BRWTRC"}};
    lookups = {{.entry = "?IPFR:INDICE",
                .button = "?CallLookup",
                .table = "TRC",
                .key = "TRC:TRCLLAVE",
                .code = "TRC:INDICE",
                .list = 1}};
  }

  int PrimeFields() override {
    field("IPFR:INDICE") = "Ccosto";
    return FormWindow::PrimeFields();
  }
};

}  // namespace

void FrmIPFR_(const Args& args) { runProcedure<FrmIPFR>(args); }

}  // namespace kopa2
