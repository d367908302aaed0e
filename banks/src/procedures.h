#pragma once
// The window procedures of banks and payment forms.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

// Bank concepts, their references and the reconciliation equivalences of a bank.
void FrmCPB_(const Args& args);
void BrwCPB_(const Args& args);
void FrmCPBR_(const Args& args);
void SlcCPB_(const Args& args);
void FrmCPBC_(const Args& args);
void BrwCPBC_(const Args& args);

// Payment forms.
void FrmFPF_(const Args& args);    // KOPA2:FRMFPF
void BrwFPF_(const Args& args);    // KOPA2:BRWFPF
void BrwFPF_D_(const Args& args);  // KOPA2:BRWFPF_D
void BrwFPF_P_(const Args& args);  // KOPA2:BRWFPF_P
void BrwFPF_G_(const Args& args);  // KOPA2:BRWFPF_G
void FrmFPF_D_(const Args& args);  // KOPA2:FRMFPF_D
void FrmFPF_P_(const Args& args);  // KOPA2:FRMFPF_P
void FrmFPF_G_(const Args& args);  // KOPA2:FRMFPF_G

// Banks with their branches and accounts, their ACH codes, the bank lists and exchange rates.
void BrwBCO_(const Args& args);    // KOPA2:BRWBCO
void FrmBCO_(const Args& args);    // KOPA2:FRMBCO
void FrmBCU_(const Args& args);    // KOPA2:FRMBCU
void FrmBCT_(const Args& args);    // KOPA2:FRMBCT
void SlcBCO_(const Args& args);    // KOPA2:SLCBCO
void FrmMNDC_(const Args& args);   // KOPA2:FRMMNDC
void BrwMNDC_(const Args& args);   // KOPA2:BRWMNDC
void BrwBCOA_(const Args& args);   // KOPA2:BRWBCOA
void FrmBCOA_(const Args& args);   // KOPA2:FRMBCOA
void SlcA_BCO_(const Args& args);  // KOPA2:SLCA_BCO

}  // namespace kopa2
