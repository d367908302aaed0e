#pragma once
// The layout the lists of one register's payment forms share: the register and payment-form
// name of the highlighted row, the list, the update buttons where the list has them, the exit
// and help buttons, one tab with the code locator and the select button.
#include <kopa2/windows.h>

namespace kopa2::wd {

struct RegisterPaymentFormList {
  std::string id{};
  std::vector<ColumnDef> columns{};  // JFP:CAJA is carried after them
  std::string locatorPrompt{}, locatorPicture{};
  bool updateButtons = false;
};

inline WindowDef registerPaymentFormList(RegisterPaymentFormList l) {
  WindowDef w{.id = std::move(l.id), .title = "Pagos por Caja"};
  const std::string t = "?TAB1";
  l.columns.push_back(carried("JFP:CAJA"));
  w.controls = {
      show("?JFP:CAJA", "JFP:CAJA", "@s4"),
      show("?FPF:DESCRIPCION", "FPF:DESCRIPCION", "@s30"),
      list("?BROWSE:1", std::move(l.columns)),
  };
  if (l.updateButtons)
    for (auto b : {button("?Insert:2", "&Insertar"), button("?Change:2", "Ca&mbiar"), button("?Delete:2", "&Borrar")})
      w.controls.push_back(b);
  for (auto c : {button("?Close", "Salir"), button("?Help", "A&yuda"), sheet("?CURRENTTAB"),
                 tab(t, "Por Pago", "?CURRENTTAB"), prompt("?JFP:PAGO:PROMPT", l.locatorPrompt, t),
                 entry("?JFP:FORMAPAGO", "JFP:FORMAPAGO", l.locatorPicture, "", 0, t),
                 button("?Select", "&Seleccionar")})
    w.controls.push_back(c);
  placeWith(w, "?JFP:FORMAPAGO", {"?JFP:PAGO:PROMPT"});
  return w;
}

}  // namespace kopa2::wd
