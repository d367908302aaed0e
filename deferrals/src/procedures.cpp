// The window procedures of deferrals and transfer references, by exported name.
#include "procedures.h"

#include <kopa/procedures.h>
#include <kopa2/deferrals.h>

namespace kopa2 {

// Makes the ten deferral and transfer windows known to the kopa runtime, pairing an upper-case
// exported name with the function declared in procedures.h that runs the window. It opens no
// window itself.
void registerDeferralProcedures() {
  const std::string group = "Diferidos y traslados";
  // Values are matched by position: the exported name, the same name in mixed case, the title, the
  // group and the function.
  kopa::registerProcedure({"KOPA2:FRMTRD", "Kopa2:FrmTRD", "Registro de Transacciones de Diferidos", group, FrmTRD_});
  kopa::registerProcedure({"KOPA2:BRWTRD", "Kopa2:BrwTRD", "Transacciones de Diferidos", group, BrwTRD_});
  kopa::registerProcedure({"KOPA2:FRMTRDI", "Kopa2:FrmTRDI", "Registro de Plantillas para Diferidos", group, FrmTRDI_});
  kopa::registerProcedure({"KOPA2:FRMCPD", "Kopa2:FrmCPD", "Registro de Conceptos de Diferidos", group, FrmCPD_});
  kopa::registerProcedure({"KOPA2:BRWCPD", "Kopa2:BrwCPD", "Conceptos de Diferidos", group, BrwCPD_});
  kopa::registerProcedure({"KOPA2:FRMCPDR", "Kopa2:FrmCPDR", "Registro de Referencias por Concepto", group, FrmCPDR_});
  kopa::registerProcedure({"KOPA2:SLCCNV", "Kopa2:SlcCnv", "Selecion de Convenios", group, SlcCnv_});
  // Works on the agreement that SlcCnv leaves in the CNV buffer: with CNV:CONVENIO blank its Init
  // shows a message and aborts, so an agreement must be picked or loaded first.
  kopa::registerProcedure({"KOPA2:SLCCPTVCNV", "Kopa2:SlcCPTVcnv", "Conceptos por Convenios", group, SlcCPTVcnv_});
  kopa::registerProcedure({"KOPA2:FRMMVTR", "Kopa2:FrmMVTR", "Registro de Referencias para Traslados", group, FrmMVTR_});
  kopa::registerProcedure({"KOPA2:BRWMVTR", "Kopa2:BrwMVTR", "Referencias para Traslados", group, BrwMVTR_});
}

}  // namespace kopa2
