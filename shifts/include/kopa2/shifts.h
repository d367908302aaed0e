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

void registerShiftProcedures();

}  // namespace kopa2
