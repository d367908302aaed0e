#pragma once
// The registry of window procedures by exported name ("KOPA2:FRMTRF", "KOPA0:BRWDTX"): window
// procedures call each other through it and the host runs them through it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kopa {

using ProcedureBody = std::function<void(const std::vector<std::string>& args)>;

struct ProcedureInfo {
  std::string exported;   // "KOPA2:FRMTRF"
  std::string name;       // "Kopa2:FrmTRF": the key for rights, settings and errors
  std::string title;      // the window's title, for the launcher
  std::string group;      // "Transacciones financieras"... for the launcher
  ProcedureBody body;     // empty: known but not available yet
  // A window a user starts work from (a list or query that needs no caller): the launcher
  // offers it, under `launcherTitle` where the window's title alone would not tell it apart.
  bool starting = false;
  std::string launcherTitle{};
};

void registerProcedure(ProcedureInfo info);
const ProcedureInfo* findProcedure(std::string_view exported);  // case-insensitive
std::vector<const ProcedureInfo*> registeredProcedures();

// Tells the user why a window never opens: the security module refused it, or, with `unread`
// (the database's message and status code), its rights could not be read, which is never told
// as a missing right.
void tellRefused(std::string_view windowTitle, const std::string& unread = "", int unreadCode = 0);

// Runs a procedure by exported name on the calling thread. An unknown or unavailable one shows
// "El procedimiento ... no está disponible", leaves GLOBALRESPONSE at cancelled and returns false.
bool callProcedure(std::string_view exported, const std::vector<std::string>& args = {});

}  // namespace kopa
