#pragma once
// For the host: registers the window procedures of deferrals and transfer references by exported name.
namespace kopa2 {

void registerDeferralProcedures();

}  // namespace kopa2
