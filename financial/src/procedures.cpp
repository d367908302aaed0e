// The financial catalogue's window procedures, by exported name.
#include "procedures.h"

#include <kopa/procedures.h>
#include <kopa2/financial.h>

namespace kopa2 {

// Each entry joins an upper-case name, the procedure's own name, a Spanish title, the shared group
// and the function to run. The upper-case name is the one the forms write in their procedures
// lists, so renaming an entry means changing those lists too.
void registerFinancialProcedures() {
  const std::string group = "Catálogo financiero";
  kopa::registerProcedure({"KOPA2:FRMTRF", "Kopa2:FrmTRF", "Registro de Transacciones Financieras", group, FrmTRF_});
  kopa::registerProcedure({"KOPA2:FRMIPF", "Kopa2:FrmIPF", "Registro de Conceptos Financieras", group, FrmIPF_});
  kopa::registerProcedure({"KOPA2:FRMIPFR", "Kopa2:FrmIPFR", "Registro de Referencias por Concepto", group, FrmIPFR_});
  kopa::registerProcedure({"KOPA2:FRMIPFB", "Kopa2:FrmIPFB", "Registro de Bases de Imputacion", group, FrmIPFB_});
  // FrmIPFB names this entry as its list 1, the concept list that works on the alias table.
  kopa::registerProcedure({"KOPA2:SLCA_IPF", "Kopa2:SLCA_IPF", "Alias de Conceptos Financieros", group, SlcA_IPF_});
  // FrmTRFI opens this one from its concept lookup.
  kopa::registerProcedure({"KOPA2:BRWIPF", "Kopa2:BrwIPF", "Conceptos Financieros", group, BrwIPF_});
  kopa::registerProcedure({"KOPA2:BRWTRF", "Kopa2:BrwTRF", "Transacciones Financieras", group, BrwTRF_});
  kopa::registerProcedure({"KOPA2:FRMTRFI", "Kopa2:FrmTRFI", "Registro de Plantillas Financieras", group, FrmTRFI_});
  kopa::registerProcedure({"KOPA2:SLCDTRIPFR", "Kopa2:SlcDTRIPFR", "Estructura Administrativa", group, SlcDTRIPFR_});
  kopa::registerProcedure({"KOPA2:FRMPDR", "Kopa2:FrmPDR", "Registro de Procesos para Distribución", group, FrmPDR_});
  // FrmTRFP names this entry as the list for its process lookup.
  kopa::registerProcedure({"KOPA2:BRWPDR", "Kopa2:BrwPDR", "Procesos para Distribución", group, BrwPDR_});
  kopa::registerProcedure({"KOPA2:FRMPDRI", "Kopa2:FrmPDRI", "Registro de Distribución por Proceso", group, FrmPDRI_});
  kopa::registerProcedure({"KOPA2:FRMTRFP", "Kopa2:FrmTRFP", "Registro Procesos por Plantilla", group, FrmTRFP_});
  kopa::registerProcedure({"KOPA2:BRWTRFP", "Kopa2:BrwTRFP", "Procesos por Plantilla", group, BrwTRFP_});
}

}  // namespace kopa2
