#pragma once
// Start-up and shut-down of the module.
namespace kopa {
class ErrorClass;
class INIClass;
}

namespace kopa2 {

// The library is attached to / detached from the process: the module's own error manager and
// settings store ("KOPA2.INI") come into being and become current / are shut down and destroyed.
void moduleLoad();
void moduleUnload();

void KOPA2_INIT(kopa::ErrorClass* errors, kopa::INIClass* settings);
void KOPA2_KILL();

kopa::ErrorClass& ownErrorManager();
kopa::INIClass& ownSettingsStore();

// Lists every exported procedure, built or not (a built one then registers its body).
void registerExportedProcedures();
// Marks the windows a user starts work from, once every body is registered.
void markStartingWindows();

}  // namespace kopa2
