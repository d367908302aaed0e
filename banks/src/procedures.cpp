// The window procedures of banks and payment forms, by exported name.
#include "procedures.h"

#include <kopa/procedures.h>
#include <kopa2/banks.h>

namespace kopa2 {

// Ties each exported name to the function that runs it, along with a display name, a title and the
// group. Other code refers to a procedure by the capital-letter name, as PaymentFormSource does
// with "KOPA2:FRMFPF" for its form, so renaming an entry means changing those strings too; the
// compiler cannot check them.
void registerBankProcedures() {
  // Shared by every entry below, so a change of this text moves them all together.
  const std::string group = "Bancos y formas de pago";
  (void)group;
  // Payment forms.
  kopa::registerProcedure({"KOPA2:FRMFPF", "Kopa2:FrmFPF", "Registro de Formas de Pago/Cobro", group, FrmFPF_});
  kopa::registerProcedure({"KOPA2:BRWFPF", "Kopa2:BrwFPF", "Formas de Pago Financieras", group, BrwFPF_});
  kopa::registerProcedure(
      {"KOPA2:BRWFPF_D", "Kopa2:BrwFPF_D", "Formas de Pago de Liquidaciones Definitivas", group, BrwFPF_D_});
  kopa::registerProcedure(
      {"KOPA2:BRWFPF_P", "Kopa2:BrwFPF_P", "Registro de Formas de Pago de Prestamos", group, BrwFPF_P_});
  kopa::registerProcedure({"KOPA2:BRWFPF_G", "Kopa2:BrwFPF_G", "Registro Formas de Pago de Nomina", group, BrwFPF_G_});
  kopa::registerProcedure({"KOPA2:FRMFPF_D", "Kopa2:FrmFPF_D", "Registro Formas de Pago definitivas", group, FrmFPF_D_});
  // New records from this form get "P" in FPF:FUENTE, the same letter as its suffix.
  kopa::registerProcedure(
      {"KOPA2:FRMFPF_P", "Kopa2:FrmFPF_P", "Registro de Formas de Pago de Préstamos", group, FrmFPF_P_});
  // Here suffix and source letter differ: FrmFPF_G stores "N" in FPF:FUENTE, so a filter for its
  // records has to use "N", not "G".
  kopa::registerProcedure({"KOPA2:FRMFPF_G", "Kopa2:FrmFPF_G", "Registro Formas de Pago de Nomina", group, FrmFPF_G_});
  // Banks, branches, accounts, ACH codes and exchange rates.
  kopa::registerProcedure({"KOPA2:BRWBCO", "Kopa2:BrwBCO", "Bancos", group, BrwBCO_});
  kopa::registerProcedure({"KOPA2:FRMBCO", "Kopa2:FrmBCO", "Registro de Bancos", group, FrmBCO_});
  kopa::registerProcedure({"KOPA2:FRMBCU", "Kopa2:FrmBCU", "Registro de Sucursales", group, FrmBCU_});
  kopa::registerProcedure({"KOPA2:FRMBCT", "Kopa2:FrmBCT", "Registro de Cuentas Bancarias", group, FrmBCT_});
  kopa::registerProcedure({"KOPA2:SLCBCO", "Kopa2:SlcBCO", "Consultar Bancos", group, SlcBCO_});
  // Both currency lists of this form run KOPA1:BRWMND, a name outside the KOPA2 set registered
  // here.
  kopa::registerProcedure({"KOPA2:FRMMNDC", "Kopa2:FrmMNDC", "Registro de Tasas de Cambio", group, FrmMNDC_});
  kopa::registerProcedure({"KOPA2:BRWMNDC", "Kopa2:BrwMNDC", "Tasas de Cambio", group, BrwMNDC_});
  kopa::registerProcedure({"KOPA2:BRWBCOA", "Kopa2:BrwBCOA", "Codigos Ach", group, BrwBCOA_});
  kopa::registerProcedure({"KOPA2:FRMBCOA", "Kopa2:FrmBCOA", "Registro de Codigos ACH", group, FrmBCOA_});
  // Runs on the table alias A_BCO, whereas SLCBCO opens BCO itself; the two are not
  // interchangeable for a caller that holds a current bank.
  kopa::registerProcedure({"KOPA2:SLCA_BCO", "Kopa2:SlcA_BCO", "Alias de Bancos", group, SlcA_BCO_});
  kopa::registerProcedure({"KOPA2:FRMCPB", "Kopa2:FrmCPB", "Registro de Conceptos de Banco", group, FrmCPB_});
  kopa::registerProcedure({"KOPA2:BRWCPB", "Kopa2:BrwCPB", "Conceptos de Banco", group, BrwCPB_});
  kopa::registerProcedure({"KOPA2:FRMCPBR", "Kopa2:FrmCPBR", "Registro de Referencias Por Concepto Bancario", group, FrmCPBR_});
  kopa::registerProcedure({"KOPA2:SLCCPB", "Kopa2:SlcCPB", "Consultar Conceptos de Banco", group, SlcCPB_});
  kopa::registerProcedure({"KOPA2:FRMCPBC", "Kopa2:FrmCPBC", "Registro Equivalencias de Conciliacion", group, FrmCPBC_});
  kopa::registerProcedure({"KOPA2:BRWCPBC", "Kopa2:BrwCPBC", "Equivalencias de Conciliacion", group, BrwCPBC_});
}

}  // namespace kopa2
