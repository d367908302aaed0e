// Kopa2:FrmCPBR: one reference dimension of the bank concept highlighted in the bank-concept
// browse (the browse has set the concept of a new row and left the concept in its buffer).
#include "procedures.h"

#include <kopa2/reference_form.h>

namespace kopa2 {

namespace {

class FrmCPBR : public ReferenceForm {
public:
  FrmCPBR() : ReferenceForm("Kopa2:FrmCPBR", "KOPA2015", "CPBR", "CPBR:INDICE") {
    tables = {{"CPB", true}, {"TRC", false}};
    historyFields = {{"?CPBR:INDICE", 2}};
    rightsControls = {"?CPBR:INDICE", "?CallLookup", "?OK", "?Cancel", "?Help"};
  }
};

}  // namespace

void FrmCPBR_(const Args& args) { runProcedure<FrmCPBR>(args); }

}  // namespace kopa2
