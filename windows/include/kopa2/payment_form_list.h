#pragma once
// The layout the payment-form lists share: the list of one source's forms, the select and update
// buttons, one tab with the code locator, and the exit and help buttons.
#include <kopa2/windows.h>

namespace kopa2::wd {

struct PaymentFormList {
  std::string id{}, title{};
  std::vector<ColumnDef> columns{};
  std::string tab{}, tabCaption{};                       // "?Tab:1", "Por Forma de Pago"
  std::string locatorPrompt{}, locatorPicture{}, locatorTip{};  // of the entry ?FPF:FORMAPAGO
  std::string change = "&Cambiar", close = "Salir", help = "Ayuda";
  bool resizable = true;
};

inline WindowDef paymentFormList(PaymentFormList l) {
  WindowDef w{.id = std::move(l.id), .title = std::move(l.title), .resizable = l.resizable, .controls = {}};
  ControlDef forms = list("?Browse:1", std::move(l.columns));
  forms.w = 340;
  forms.h = 130;
  w.controls = {
      forms,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", std::move(l.change)),
      button("?Delete:3", "&Borrar"),
      sheet("?CurrentTab"),
      tab(l.tab, std::move(l.tabCaption), "?CurrentTab"),
      prompt("?FPF:FORMAPAGO:Prompt", std::move(l.locatorPrompt), l.tab),
      entry("?FPF:FORMAPAGO", "FPF:FORMAPAGO", std::move(l.locatorPicture), std::move(l.locatorTip), 0, l.tab),
      button("?Close", std::move(l.close)),
      button("?Help", std::move(l.help)),
  };
  return w;
}

}  // namespace kopa2::wd
