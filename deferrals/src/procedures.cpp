// The window procedures of deferrals and transfer references, by exported name.
#include <kopa/procedures.h>
#include <kopa2/deferrals.h>

namespace kopa2 {

void registerDeferralProcedures() {
  const std::string group = "Diferidos y traslados";
  (void)group;
}

}  // namespace kopa2
