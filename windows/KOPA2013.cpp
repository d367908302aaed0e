// Kopa2:BrwCPB: the bank concepts and, below, the reference dimensions of the highlighted one.
#include <kopa2/bank_concept_lists.h>

using namespace kopa2::wd;

// Assembles the browser from shared list parts: the concepts and their buttons, then the sort
// tabs, then the references sheet with its own buttons.
kopa::WindowDef KOPA2013() {
  WindowDef w{.id = "KOPA2013", .title = "Conceptos de Banco", .resizable = true, .controls = {}};
  w.controls = {
      bankConceptList(),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      button("?Select", "&Seleccionar"),
  };
  // The loop keeps the returned list alive until it ends, so its elements can be moved out.
  for (ControlDef& c : bankConceptSortTabs()) w.controls.push_back(std::move(c));
  // Elements of a braced list are const, so each is copied into c and the copy is moved; a
  // non-const reference would not compile.
  for (ControlDef c : {sheet("?Sheet2"), tab("?Tab:3", "Referencias", "?Sheet2"), bankConceptReferenceList("?Tab:3"),
                       button("?Insert", "&Insertar", "", "?Tab:3"), button("?Change", "&Cambiar", "", "?Tab:3"),
                       button("?Delete", "&Borrar", "", "?Tab:3"), button("?Close", "&Salir"), button("?Help", "A&yuda")})
    w.controls.push_back(std::move(c));
  placeWith(w, "?Browse:1", {"?Insert:2", "?Change:2", "?Delete:2", "?Select"});
  return w;
}
