/*
 * Supplies the host's work around a procedure run: choosing the database setting, checking a
 * request number, reading a password, filling a new database and carrying out the security
 * commands. The functions share no state of their own; users and rights go through waq55 and rows
 * through the open Database, so the database has to be open before initialise or securityCommand
 * is called. Problems are reported as text plus an exit status, and a SecurityError from a
 * security command is turned into both.
 */
#include "host.h"

#include "demo_rows.h"

#include "runner.h"

#include <kopa/cl/ini.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/rt/date.h>
#include <kopa/waq55.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace kopa2::host {

using namespace kopa;

std::string databaseSetting(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  // A variable that is set but empty counts as not set, here and for the two folders below, so the
  // next choice is tried.
  if (const char* env = std::getenv("KOPA2_DB"); env && *env) return env;
  std::filesystem::path folder = ".";
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) folder = std::filesystem::path(xdg) / "kopa2";
  else if (const char* home = std::getenv("HOME"); home && *home)
    folder = std::filesystem::path(home) / ".local" / "share" / "kopa2";
  // The folder is made with the database, by --init.
  return "sqlite:" + (folder / "kopa2.db").string();
}

std::optional<int> requestNumber(const std::string& text) {
  // At most three digits get through, so n never passes 999 and cannot overflow. "007" gives 7,
  // "256" falls at the last check, and "-1" or "+5" at the digit test.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > 255) return std::nullopt;
  return n;
}

std::string readPassword(const std::string& prompt) {
  // A variable that is set but empty still wins: the empty password is returned without a prompt,
  // and the callers that create a user refuse it.
  if (const char* env = std::getenv("KOPA2_PASSWORD"); env) return env;
  // The prompt goes to stderr, which keeps stdout for the program's own output.
  std::cerr << prompt << std::flush;
  termios old{};
  bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
  // Echo is touched only on a real terminal whose settings could be read; piped input is read as
  // it comes, with nothing to restore.
  if (tty) {
    termios quiet = old;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string password;
  std::getline(std::cin, password);
  if (tty) {
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
    // The user's Enter was not echoed, so the line is ended here.
    std::cerr << '\n';
  }
  return password;
}

int withSettingsSaved(int status, std::ostream& err) {
  std::string failure = ModuleSettings().writeFailure();
  if (failure.empty()) return status;
  err << failure << '\n';
  // An earlier failure keeps its own status: 1 stays 1, while 0 becomes 2.
  return status == ExitOk ? ExitError : status;
}

void initialise(const std::string& user, const std::string& password, const std::string& company, bool demo) {
  Database::createSchema();
  waq55::addUser(user, password, "ADM", user);
  waq55::grant(user, "*", true, true, true, true);
  if (!demo) return;
  // Demo rows the database refuses are a fault of the demo: said, never hidden.
  for (const std::string& refused : addDemoRows(company)) std::cerr << "Fila de demostración rechazada: " << refused << '\n';
}

namespace {
int runSecurityCommand(const std::vector<std::string>& words, std::ostream& err);
}

int securityCommand(const std::vector<std::string>& words, std::ostream& err) {
  try {
    return runSecurityCommand(words, err);
  } catch (const waq55::SecurityError& e) {
    err << e.what() << '\n';
    return 2;
  }
}

namespace {
int runSecurityCommand(const std::vector<std::string>& words, std::ostream& err) {
  if (words.empty()) {
    err << "uso: security user NOMBRE [--group G] | grant USUARIO PROCEDIMIENTO [add] [change] [delete] [view] [open]"
           " | control GRUPO PROCEDIMIENTO CONTROL RESPUESTA\n";
    return 2;
  }
  const std::string& what = words[0];
  if (what == "user" && words.size() >= 2) {
    std::string group = "USR";
    // The bound leaves room for the value, so a final "--group" without one is ignored; when the
    // option is repeated, the last group wins.
    for (size_t i = 2; i + 1 < words.size(); ++i)
      if (words[i] == "--group") group = words[i + 1];
    std::string password = readPassword("Contraseña para " + words[1] + ": ");
    if (password.empty()) {
      err << "La contraseña no puede estar vacía\n";
      return 2;
    }
    waq55::addUser(words[1], password, group, words[1]);
    return 0;
  }
  if (what == "grant" && words.size() >= 3) {
    bool add = false, change = false, remove = false, view = false, open = false;
    for (size_t i = 3; i < words.size(); ++i) {
      if (words[i] == "add") add = true;
      else if (words[i] == "change") change = true;
      else if (words[i] == "delete") remove = true;
      else if (words[i] == "view") view = true;
      else if (words[i] == "open") open = true;
      else {
        err << "derecho desconocido: " << words[i] << '\n';
        return 2;
      }
    }
    if (!waq55::userExists(words[1])) {
      err << "El usuario " << words[1] << " no existe\n";
      return 2;
    }
    // Any other right brings "open" with it: "grant ANA P view" passes view and open as true. With
    // no right named, all five are passed as false.
    waq55::grant(words[1], words[2], add, change, remove, view, open || add || change || remove || view);
    return 0;
  }
  if (what == "control" && words.size() == 5) {
    waq55::setControlAnswer(words[1], words[2], words[3], words[4]);
    waq55::setControlRights(words[2], true);
    return 0;
  }
  err << "orden de seguridad no válida\n";
  return 2;
}
}  // namespace

}  // namespace kopa2::host
