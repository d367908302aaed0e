#pragma once
// The wiring of the module: every subsystem's window procedures, the windows they show and the
// siblings' procedures, registered once.
namespace kopa2 {

void registerProcedures();

}  // namespace kopa2
