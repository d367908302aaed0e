#pragma once
// The window procedures of banks and payment forms.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void registerBankProcedures();

// Payment forms.
void FrmFPF_(const Args& args);    // KOPA2:FRMFPF
void BrwFPF_(const Args& args);    // KOPA2:BRWFPF
void BrwFPF_D_(const Args& args);  // KOPA2:BRWFPF_D
void BrwFPF_P_(const Args& args);  // KOPA2:BRWFPF_P
void BrwFPF_G_(const Args& args);  // KOPA2:BRWFPF_G

}  // namespace kopa2
