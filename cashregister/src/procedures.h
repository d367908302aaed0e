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
// Cash concepts and their references.
void FrmCPJ_(const Args& args);   // KOPA2:FRMCPJ
void BrwCPJ_(const Args& args);   // KOPA2:BRWCPJ
void FrmCPJR_(const Args& args);  // KOPA2:FRMCPJR
// The lists of the register in the CDJ buffer.
void FrmCDHCDJ_(const Args& args);  // KOPA2:FRMCDHCDJ
void BrwCDHCDJ_(const Args& args);  // KOPA2:BRWCDHCDJ
void FrmJFP_(const Args& args);     // KOPA2:FRMJFP
void BrwJFP_(const Args& args);     // KOPA2:BRWJFP
void SlcJFP_(const Args& args);     // KOPA2:SLCJFP
void SlcJFP_FAC_(const Args& args);  // KOPA2:SLCJFP_FAC, for the register invoice in the FACJ buffer
void FrmVGSDCDJ_(const Args& args);  // KOPA2:FRMVGSDCDJ
void BrwVGSDCDJ_(const Args& args);  // KOPA2:BRWVGSDCDJ

void FrmCDJ_(const Args& args);     // KOPA2:FRMCDJ
void BrwCDJ_(const Args& args);     // KOPA2:BRWCDJ
void SlcCDJ_(const Args& args);     // KOPA2:SLCCDJ
void MnuCnfCDJ_(const Args& args);  // KOPA2:MNUCNFCDJ

}  // namespace kopa2
