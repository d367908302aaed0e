#pragma once
// The layout the forms on a child row of a financial concept share: the concept's company, code
// and description shown, one code entry with its "..." button, and "Aceptar", "Salir", "Ayuda".
#include <kopa2/windows.h>

namespace kopa2::wd {

// `child` is the child table ("IPFR"); `entryPrompt`, `codeField` and `picture` its code entry.
inline WindowDef conceptChildForm(std::string id, std::string title, const std::string& child, std::string entryPrompt,
                                  const std::string& codeField, std::string picture) {
  WindowDef w{.id = std::move(id), .title = std::move(title), .controls = {}};
  const std::string t = "?Tab:1";
  const std::string codeEntry = "?" + codeField;
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?" + child + ":COMPANIA", child + ":COMPANIA", "@s2", t),
      show("?" + child + ":IMPUTACION", child + ":IMPUTACION", "@s16", t),
      show("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s60", t),
      prompt(codeEntry + ":Prompt", std::move(entryPrompt), t),
      entry(codeEntry, codeField, std::move(picture), "", 0, t),
      button("?CallLookup", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}

}  // namespace kopa2::wd
