// The window procedures of cash registers and their configuration, by exported name.
#include "procedures.h"

#include <kopa/procedures.h>
#include <kopa2/cashregister.h>

namespace kopa2 {

// Each entry pairs an upper-case name with the function that runs the procedure; the function is
// only handed over here, so no window opens during registration. Menus and lookups refer to a
// procedure by that string, which the compiler cannot check: a name changed here must be changed
// at its callers too.
void registerCashRegisterProcedures() {
  const std::string group = "Cajas";
  kopa::registerProcedure({"KOPA2:FRMCCJ", "Kopa2:FrmCCJ", "Registro Centros de Facturación", group, FrmCCJ_});
  kopa::registerProcedure({"KOPA2:BRWCCJ", "Kopa2:BrwCCJ", "Centros de Facturacion", group, BrwCCJ_});
  kopa::registerProcedure({"KOPA2:FRMTDR", "Kopa2:FrmTDR", "Registro de Tipos de Recaudo", group, FrmTDR_});
  kopa::registerProcedure({"KOPA2:BRWTDR", "Kopa2:BrwTDR", "Tipos de Recaudo", group, BrwTDR_});
  kopa::registerProcedure({"KOPA2:FRMJTFJ", "Kopa2:FrmJTFJ", "Registro Tipos de Facturas", group, FrmJTFJ_});
  // FrmJFP names this list as its procedure 3, for picking the invoice type.
  kopa::registerProcedure({"KOPA2:BRWJTFJ", "Kopa2:BrwJTFJ", "Tipos de Facturas", group, BrwJTFJ_});
  // The form reads FCT:CNS and FCT:N_FACTURA from the FCT buffer to number and fill a new
  // attachment, so the invoice must be there before it runs.
  kopa::registerProcedure({"KOPA2:FRMFCTA", "Kopa2:FrmFCTA", "Registro Anexos a Factura", group, FrmFCTA_});
  kopa::registerProcedure({"KOPA2:BRWFCTA", "Kopa2:BrwFCTA", "Anexos a Facturas", group, BrwFCTA_});
  kopa::registerProcedure({"KOPA2:SLCFCTA", "Kopa2:SlcFCTA", "Anexos a Facturas", group, SlcFCTA_});
  kopa::registerProcedure({"KOPA2:WINSLCFCTPEND", "Kopa2:WinSlcFCTPend", "Consulta de Facturación Pendiente", group,
                           WinSlcFCTPend_});
  // Cash concepts and their references.
  kopa::registerProcedure({"KOPA2:FRMCPJ", "Kopa2:FrmCPJ", "Registro de Conceptos de Caja", group, FrmCPJ_});
  kopa::registerProcedure({"KOPA2:BRWCPJ", "Kopa2:BrwCPJ", "Conceptos de Caja", group, BrwCPJ_});
  // A new reference takes its concept code from CPJ:CPTCDJ, so the caller must leave the concept
  // in the CPJ buffer.
  kopa::registerProcedure(
      {"KOPA2:FRMCPJR", "Kopa2:FrmCPJR", "Registro Referencias Conceptos de Caja", group, FrmCPJR_});
  // The lists of the register in the CDJ buffer.
  kopa::registerProcedure(
      {"KOPA2:FRMCDHCDJ", "Kopa2:FrmCDHCDJ", "Días NO Hábiles por Caja", group, FrmCDHCDJ_});
  // MnuCnfCDJ opens this list from ?Button2 by this exact string.
  kopa::registerProcedure({"KOPA2:BRWCDHCDJ", "Kopa2:BrwCDHCDJ", "Dias No habiles Por Caja", group, BrwCDHCDJ_});
  kopa::registerProcedure({"KOPA2:FRMJFP", "Kopa2:FrmJFP", "Ingreso Forma de Pago", group, FrmJFP_});
  kopa::registerProcedure({"KOPA2:BRWJFP", "Kopa2:BrwJFP", "Pagos por Caja", group, BrwJFP_});
  kopa::registerProcedure({"KOPA2:SLCJFP", "Kopa2:SLCJFP", "Pagos por Caja", group, SlcJFP_});
  kopa::registerProcedure({"KOPA2:SLCJFP_FAC", "Kopa2:SlcJFP_FAC", "Pagos por Caja", group, SlcJFP_FAC_});
  kopa::registerProcedure(
      {"KOPA2:FRMVGSDCDJ", "Kopa2:FrmVGSDCDJ", "Registro de Variables de Articulos", group, FrmVGSDCDJ_});
  // MnuCnfCDJ opens this list only after CREARVGSD has returned something other than 0 for the
  // register; a caller that runs it directly by name skips that step.
  kopa::registerProcedure({"KOPA2:BRWVGSDCDJ", "Kopa2:BrwVGSDCDJ", "Variables de Cajas", group, BrwVGSDCDJ_});
  kopa::registerProcedure({"KOPA2:FRMCDJ", "Kopa2:FrmCDJ", "Registro de Caja", group, FrmCDJ_});
  kopa::registerProcedure({"KOPA2:BRWCDJ", "Kopa2:BrwCDJ", "Cajas por Centros de Facturacion", group, BrwCDJ_});
  kopa::registerProcedure({"KOPA2:SLCCDJ", "Kopa2:SlcCDJ", "Cajas por Centros de Facturacion", group, SlcCDJ_});
  kopa::registerProcedure({"KOPA2:MNUCNFCDJ", "Kopa2:MnuCnfCDJ", "Configuracion de Caja", group, MnuCnfCDJ_});
}

}  // namespace kopa2
