// The selection lists of the sibling modules (KOPA0:BRWDTX, KOPAC:BRWCUPC, ...) come with the
// lists themselves; until then callers meet the registry's "not available" answer.
#include <kopa/siblings.h>

namespace kopa {

void registerSiblingProcedures() {}

}  // namespace kopa
