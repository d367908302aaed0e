// The selection lists of the sibling modules (KOPA0:BRWDTX, KOPAC:BRWCUPC, ...).
#include <kopa/siblings.h>

#include <kopa/selection_list.h>

namespace kopa {

void registerSiblingProcedures() { siblings::registerSelectionLists(); }

}  // namespace kopa
