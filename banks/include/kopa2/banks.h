#pragma once
// For the host: registers the window procedures of banks and payment forms by exported name.
namespace kopa2 {

void registerBankProcedures();

}  // namespace kopa2
