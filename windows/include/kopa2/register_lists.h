#pragma once
// What the register browse and the register selection list share: the list of registers with
// their control amounts and billing centre, and the sort tabs by code, description and centre.
#include <kopa2/windows.h>

namespace kopa2::wd {

inline ControlDef registerList() {
  const std::string amounts = "Montos";
  return list("?BROWSE:1", {
                               column("Caja", "CDJ:CAJA", "@s4", 24),
                               column("Descripcion", "CDJ:DESCRIPCION", "@s40", 120),
                               column("Maximo", "CDJ:MONT_MAX", "@n-13.2", 56, true, amounts),
                               column("Mínimo en Caja", "CDJ:MONT_MIN", "@n-13.2", 56, true, amounts),
                               column("Maximo para Reembolsos", "CDJ:MONT_REM", "@n-13.2", 56, true, amounts),
                               column("Fondo Fijo (BASE)", "CDJ:MONT_FOFI", "@n-13.2", 56, true, amounts),
                               column("Centro Facturacion", "CDJ:IDCCJ", "@s5", 28),
                               column("Descripción", "CCJ:DESCRIPCION", "@s25", 100),
                               column("Dirección", "CCJ:DIRECCION", "@s30", 120),
                               column("Ciudad", "CCJ:CIUDAD", "@s5", 28),
                           });
}

// The sheet with its three tabs, each holding the locator of its order.
inline void registerSortTabs(WindowDef& w) {
  w.controls.push_back(sheet("?CURRENTTAB"));
  w.controls.push_back(tab("?TAB1", "Cajas", "?CURRENTTAB"));
  w.controls.push_back(prompt("?CDJ:CAJA:Prompt", "Caja :", "?TAB1"));
  w.controls.push_back(entry("?CDJ:CAJA", "CDJ:CAJA", "@s4", "", kopa::AttrUpper, "?TAB1"));
  w.controls.push_back(tab("?TAB2", "Por Descripcion", "?CURRENTTAB"));
  w.controls.push_back(prompt("?CDJ:DESCRIPCION:Prompt", "Descripcion :", "?TAB2"));
  w.controls.push_back(entry("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", "", kopa::AttrUpper, "?TAB2"));
  w.controls.push_back(tab("?TAB3", "Por Centro Facturacion", "?CURRENTTAB"));
  w.controls.push_back(prompt("?CDJ:IDCCJ:Prompt", "IdCentro", "?TAB3"));
  w.controls.push_back(entry("?CDJ:IDCCJ", "CDJ:IDCCJ", "@s5", "", 0, "?TAB3"));
}

}  // namespace kopa2::wd
