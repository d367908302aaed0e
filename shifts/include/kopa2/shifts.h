#pragma once
// For the host: registers the window procedures of shifts and cashiers by exported name.
namespace kopa2 {

void registerShiftProcedures();

}  // namespace kopa2
