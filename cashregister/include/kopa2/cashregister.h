#pragma once
// For the host: registers the window procedures of cash registers by exported name.
namespace kopa2 {

void registerCashRegisterProcedures();

}  // namespace kopa2
