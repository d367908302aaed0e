#pragma once
// The window procedures of cash registers and their configuration.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void FrmCCJ_(const Args& args);  // KOPA2:FRMCCJ
void BrwCCJ_(const Args& args);  // KOPA2:BRWCCJ
void FrmTDR_(const Args& args);  // KOPA2:FRMTDR
void BrwTDR_(const Args& args);  // KOPA2:BRWTDR
void FrmJTFJ_(const Args& args);  // KOPA2:FRMJTFJ
void BrwJTFJ_(const Args& args);  // KOPA2:BRWJTFJ
void FrmFCTA_(const Args& args);  // KOPA2:FRMFCTA
void BrwFCTA_(const Args& args);  // KOPA2:BRWFCTA
void SlcFCTA_(const Args& args);  // KOPA2:SLCFCTA
void WinSlcFCTPend_(const Args& args);  // KOPA2:WINSLCFCTPEND, argument: the third party
// The lists of the register in the CDJ buffer.
void FrmCDHCDJ_(const Args& args);  // KOPA2:FRMCDHCDJ
void BrwCDHCDJ_(const Args& args);  // KOPA2:BRWCDHCDJ

void registerCashRegisterProcedures();

}  // namespace kopa2
