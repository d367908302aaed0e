// Kopa2:FrmIPFR: one reference dimension of a financial concept.
#include <kopa2/concept_child_form.h>

kopa::WindowDef KOPA2005() {
  return kopa2::wd::conceptChildForm("KOPA2005", "Registro de Referencias por Concepto", "IPFR", "Relacion :",
                                     "IPFR:INDICE", "@s20");
}
