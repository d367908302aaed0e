#pragma once
// Start-up and shut-down of the sibling modules.
#include <string>
#include <vector>

namespace kopa {
class ErrorClass;
class INIClass;

struct SiblingModule {
  std::string name;  // "KOPA1"
  void (*init)(ErrorClass*, INIClass*);
  void (*kill)();
};
// In the order the module starts and stops them: KOPA1, ZULQ, KOPAC, KOPA0, DK55, ZUPL, ZUCOMUN,
// ZUCO2.
const std::vector<SiblingModule>& siblingModules();

// What the siblings were called with, for checks of the start-up order.
struct SiblingCall {
  std::string module;
  std::string operation;  // "INIT" or "KILL"
  ErrorClass* errors = nullptr;
  INIClass* settings = nullptr;
};
std::vector<SiblingCall>& siblingCalls();

// Registers the selection lists of the sibling modules (KOPA0:BRWDTX, KOPAC:BRWCUPC, ...).
void registerSiblingProcedures();
}  // namespace kopa
