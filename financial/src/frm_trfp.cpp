// Kopa2:FrmTRFP: the form on one distribution process of a template line.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmTRFP : public FormWindow {
public:
  FrmTRFP() : FormWindow("Kopa2:FrmTRFP", "KOPA2073", "TRFP") {
    tables = {{"IPF", true}, {"PDR", true}, {"TRFP", false}};
    historyFields = {{"?TRFP:PROCESO", 5}};
    rightsControls = {"?TRFP:PROCESO", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWPDR"}};
    lookups = {{.entry = "?TRFP:PROCESO",
                .button = "?CallLookup",
                .table = "PDR",
                .key = "PDR:PDRLLAVE",
                .code = "PDR:PROCESO",
                .list = 1}};
  }

  // A new row belongs to the template line in the TRFI buffer.
  int PrimeFields() override {
    int rc = FormWindow::PrimeFields();
    field("TRFP:COMPANIA") = field("TRFI:COMPANIA");
    field("TRFP:TRANSACCION") = field("TRFI:TRANSACCION");
    field("TRFP:IMPUTACION") = field("TRFI:IMPUTACION");
    field("TRFP:ITEM") = field("TRFI:ITEM");
    field("TRFP:PROCESO") = "";
    return rc;
  }

protected:
  // The displays show the line's transaction and concept.
  void openingSteps() override {
    FetchDescriptionRow("TRF", "TRF:TRFLLAVE",
                        {{"TRF:COMPANIA", field("TRFP:COMPANIA")}, {"TRF:TRANSACCION", field("TRFP:TRANSACCION")}});
    FetchDescriptionRow("IPF", "IPF:IPFLLAVE",
                        {{"IPF:COMPANIA", field("TRFP:COMPANIA")}, {"IPF:IMPUTACION", field("TRFP:IMPUTACION")}});
    Display();
  }
};

}  // namespace

void FrmTRFP_(const Args& args) { runProcedure<FrmTRFP>(args); }

}  // namespace kopa2
