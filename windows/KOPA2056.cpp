// Kopa2:SlcCPB: picks a bank concept; the references of the highlighted one are shown below.
#include <kopa2/bank_concept_lists.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2056() {
  WindowDef w{.id = "KOPA2056", .title = "Consultar Conceptos de Banco", .controls = {}};
  w.controls = {bankConceptList(), button("?Select", "&Seleccionar", "", "", kopa::AttrDefault)};
  for (ControlDef& c : bankConceptSortTabs()) w.controls.push_back(std::move(c));
  for (ControlDef c : {sheet("?Sheet2"), tab("?Tab:3", "Referencias", "?Sheet2"), bankConceptReferenceList("?Tab:3"),
                       button("?Close", "&Salir"), button("?Help", "A&yuda")})
    w.controls.push_back(std::move(c));
  placeWith(w, "?Browse:1", {"?Select"});
  return w;
}
