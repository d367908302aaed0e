// Kopa2:FrmPDR: the form on one distribution process: its code, description, the dimension it
// distributes over and the default account of its lines.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmPDR : public FormWindow {
public:
  FrmPDR() : FormWindow("Kopa2:FrmPDR", "KOPA2070", "PDR") {
    tables = {{"CUE", true}, {"PDR", true}};
    historyFields = {{"?PDR:PROCESO", 1}, {"?PDR:DESCRIPCION", 2}, {"?PDR:INDICE", 3}, {"?PDR:CUENTA", 4}};
    rightsControls = {"?PDR:PROCESO", "?PDR:DESCRIPCION", "?PDR:INDICE", "?CallLookup", "?PDR:CUENTA",
                      "?CallLookup:2", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA0:SLCDTR"}, {2, "KOPAC:SLCCUEDET"}};
    // The description beside the index is the DTR row each lookup leaves in the buffer.
    lookups = {{.entry = "?PDR:INDICE",
                .button = "?CallLookup",
                .table = "DTR",
                .key = "DTR:DTRLLAVE",
                .code = "DTR:INDICE",
                .list = 1},
               {.entry = "?PDR:CUENTA",
                .button = "?CallLookup:2",
                .table = "CUE",
                .key = "CUE:CUELLAVE",
                .code = "CUE:CUENTA",
                .list = 2}};
  }

protected:
  void openingSteps() override {
    FetchDescriptionRow("DTR", "DTR:DTRLLAVE", {{"DTR:INDICE", field("PDR:INDICE")}});
    // The account lookups search the user's company.
    field("CUE:COMPANIA") = glo::CIAUSR().get();
    Display();
  }
};

}  // namespace

void FrmPDR_(const Args& args) { runProcedure<FrmPDR>(args); }

}  // namespace kopa2
