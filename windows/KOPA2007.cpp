// Kopa2:FrmIPFB: one imputation base of a financial concept.
#include <kopa2/concept_child_form.h>

kopa::WindowDef KOPA2007() {
  return kopa2::wd::conceptChildForm("KOPA2007", "Registro de Bases de Imputacion", "IPFB", "Imputacion Base :",
                                     "IPFB:IMPUTACIONB", "@s16");
}
