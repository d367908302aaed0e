#pragma once
// The window procedures of shifts and cashiers.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void FrmTUJ_(const Args& args);  // KOPA2:FRMTUJ
void BrwTUJ_(const Args& args);  // KOPA2:BRWTUJ
void FrmUSJ_(const Args& args);  // KOPA2:FRMUSJ
void BrwUSJ_(const Args& args);  // KOPA2:BRWUSJ
// The lists and forms of the register in the CDJ buffer.
void FrmTCJ_(const Args& args);     // KOPA2:FRMTCJ
void BrwTCJ_(const Args& args);     // KOPA2:BRWTCJ
void BrwTCJCDJ_(const Args& args);  // KOPA2:BRWTCJCDJ
void FrmUTJ_(const Args& args);     // KOPA2:FRMUTJ
void FrmUTJCDJ_(const Args& args);  // KOPA2:FRMUTJCDJ
void BrwUTJ_(const Args& args);     // KOPA2:BRWUTJ
// The cashier side and the shift side.
void BrwUSJUTJ_(const Args& args);  // KOPA2:BRWUSJUTJ
void FrmUTJTCJ_(const Args& args);  // KOPA2:FRMUTJTCJ
void BrwTUJTCJ_(const Args& args);  // KOPA2:BRWTUJTCJ
void FrmTCJTUJ_(const Args& args);  // KOPA2:FRMTCJTUJ

}  // namespace kopa2
