#pragma once
// The window procedures of the financial catalogue.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void FrmTRF_(const Args& args);  // KOPA2:FRMTRF
void FrmIPF_(const Args& args);   // KOPA2:FRMIPF
void FrmIPFR_(const Args& args);  // KOPA2:FRMIPFR
void FrmIPFB_(const Args& args);  // KOPA2:FRMIPFB
void SlcA_IPF_(const Args& args);  // KOPA2:SLCA_IPF
void BrwIPF_(const Args& args);   // KOPA2:BRWIPF
void BrwTRF_(const Args& args);  // KOPA2:BRWTRF
void FrmTRFI_(const Args& args);  // KOPA2:FRMTRFI
void SlcDTRIPFR_(const Args& args);  // KOPA2:SLCDTRIPFR

void FrmPDR_(const Args& args);   // KOPA2:FRMPDR
void BrwPDR_(const Args& args);   // KOPA2:BRWPDR
void FrmPDRI_(const Args& args);  // KOPA2:FRMPDRI
void FrmTRFP_(const Args& args);  // KOPA2:FRMTRFP
void BrwTRFP_(const Args& args);  // KOPA2:BRWTRFP

}  // namespace kopa2
