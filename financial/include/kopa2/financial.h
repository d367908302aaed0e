#pragma once
// For the host: registers the window procedures of the financial catalogue by exported name.
namespace kopa2 {

void registerFinancialProcedures();

}  // namespace kopa2
