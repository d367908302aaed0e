#pragma once
// The three linked lists the banks browse and the bank list share: the banks, the branches of
// the highlighted bank and the accounts of the highlighted branch.
#include <kopa2/windows.h>

namespace kopa2::wd {

// "?Browse:1" of the banks; the browse shows each bank's transfer-file layout code as well.
inline ControlDef bankList(bool withLayout) {
  std::vector<ColumnDef> columns = {
      column("Banco", "BCO:BANCO", "@s2", 28),
      column("Descripcion", "BCO:DESCRIPCION", "@s50", 160),
      column("Identificación ACH", "BCO:CDGACH", "@s20", 80),
  };
  if (withLayout) columns.push_back(column("Transferencia", "BCO:DLL_GEN", "@s5", 40));
  ControlDef banks = list("?Browse:1", std::move(columns));
  banks.tip = "Browsing Records";
  banks.w = 320;
  banks.h = 90;
  return banks;
}

// "?List": the branches of the highlighted bank. "Ciudad" shows the branch's bank code: the
// branch record holds no city.
inline ControlDef branchList() {
  ControlDef branches = list("?List", {
      column("Sucursal", "BCU:SUCURSAL", "@s2", 36),
      column("Descripción", "BCU:DESCRIPCION", "@s30", 120),
      column("Ciudad", "BCU:BANCO", "@s5", 28),
  });
  branches.tip = "Browsing Records";
  branches.w = 200;
  branches.h = 70;
  return branches;
}

// "?List:2": the accounts of the highlighted branch, carrying their bank and branch.
inline ControlDef accountList() {
  ControlDef accounts = list("?List:2", {
      column("Número Cuenta", "BCT:CTA_BCO", "@s15", 64),
      column("Propietario", "BCT:PROPIETARIO", "@s30", 120),
      column("Fecha de  Apertura", "BCT:F_APERTURA", "@D5.", 40),
      column("Tipo de la Cuenta", "BCT:TIPO_CUENTA", "@s2", 28),
      carried("BCT:BANCO"),
      carried("BCT:SUCURSAL"),
  });
  accounts.tip = "Browsing Records";
  accounts.w = 260;
  accounts.h = 70;
  return accounts;
}

}  // namespace kopa2::wd
