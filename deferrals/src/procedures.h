#pragma once
// The window procedures of deferrals and transfer references.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void FrmTRD_(const Args& args);  // KOPA2:FRMTRD
void BrwTRD_(const Args& args);  // KOPA2:BRWTRD
void FrmTRDI_(const Args& args);  // KOPA2:FRMTRDI
void FrmCPD_(const Args& args);   // KOPA2:FRMCPD
void BrwCPD_(const Args& args);   // KOPA2:BRWCPD
void FrmCPDR_(const Args& args);  // KOPA2:FRMCPDR
void SlcCnv_(const Args& args);      // KOPA2:SLCCNV
void SlcCPTVcnv_(const Args& args);  // KOPA2:SLCCPTVCNV
void FrmMVTR_(const Args& args);  // KOPA2:FRMMVTR
void BrwMVTR_(const Args& args);  // KOPA2:BRWMVTR, with the movement's consecutive

}  // namespace kopa2
