// kopa2: the host. Signs a user on, starts the module, runs one procedure (from a script, or on
// the desktop) and shuts the module down.
#include "host.h"
#include "runner.h"

#include <kopa/data/connection_setting.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/waq55.h>
#include <kopa2/host_request.h>
#include <kopa2/module.h>
#include <kopa2/register_procedures.h>

#include <fstream>
#include <iostream>

#ifdef KOPA2_HAVE_DESKTOP
#include <kopa/desktop/desktop.h>
#endif

using namespace kopa;
using namespace kopa2;
using namespace kopa2::host;

namespace {

// An empty string means the option was not given, so main treats --user "" like no --user at all.
// parse fills the struct; main and runScript only read it.
struct Options {
  std::string db, user, company, script, procedure, display = "scripted";
  std::vector<std::string> args;
  int request = 0;
  bool init = false, demo = false;
  std::vector<std::string> security;  // "security ..." words
  std::string problem;                 // why the command line was refused, when usage does not say
};

const char* kUsage =
    "uso:\n"
    "  kopa2 [--db AJUSTE] --user U --company C [--request N] [--display scripted|desktop] --script ARCHIVO PROCEDIMIENTO [ARG]\n"
    "  kopa2 [--db AJUSTE] --init|--init-demo --user U --company C\n"
    "  kopa2 [--db AJUSTE] security user NOMBRE [--group G]\n"
    "  kopa2 [--db AJUSTE] security grant USUARIO PROCEDIMIENTO [add] [change] [delete] [view] [open]\n"
    "  kopa2 [--db AJUSTE] security control GRUPO PROCEDIMIENTO CONTROL RESPUESTA\n"
    "  kopa2 [--db AJUSTE] [--user U --company C [PROCEDIMIENTO [ARG]]]   (escritorio)\n";

// The first plain word becomes the procedure and later ones its arguments: `PROC 12 --user U`
// gives procedure PROC and args {12}. A word starting with a dash that matches no option is
// refused, even after the procedure. On false, main prints `problem`, or the usage text when that
// is empty.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next word whatever it looks like and moves i past it, so the loop does not read
    // the value as a procedure or option. It fails when the option is the last word.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--db") { if (!value(o.db)) return false; }
    else if (a == "--user") { if (!value(o.user)) return false; }
    else if (a == "--company") { if (!value(o.company)) return false; }
    else if (a == "--script") { if (!value(o.script)) return false; }
    else if (a == "--display") { if (!value(o.display)) return false; }
    else if (a == "--request") {
      std::string r;
      if (!value(r)) return false;
      std::optional<int> n = requestNumber(r);
      if (!n) {
        o.problem = "--request admite un número entero de 0 a 255, no \"" + r + "\"";
        return false;
      }
      o.request = *n;
    } else if (a == "--init") o.init = true;
    else if (a == "--init-demo") o.init = o.demo = true;
    else if (a == "security") {
      // The remaining words are taken as they stand, so --group reaches securityCommand instead of
      // being refused here, and --db has to come before "security". The word itself goes in front
      // so that the vector is not empty even when nothing follows; main recognises the command by
      // that.
      o.security.assign(argv + i + 1, argv + argc);
      o.security.insert(o.security.begin(), "security");
      return true;
    } else if (!a.empty() && a[0] == '-') return false;
    else if (o.procedure.empty()) o.procedure = a;
    else o.args.push_back(a);
  }
  return true;
}

// Expects main to have registered the procedures, signed the user on and run KOPA2_INIT. Script,
// procedure and display are checked in that order before anything starts, so a syntax error in the
// last line stops the run before the first one acts.
int runScript(const Options& o) {
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "No se puede leer el guion " << o.script << '\n';
    return ExitError;
  }
  std::vector<ScriptLine> lines;
  try {
    lines = parseScript(in);
  } catch (const ScriptSyntaxError& e) {
    std::cerr << e.what() << '\n';
    return ExitError;
  }
  const ProcedureInfo* p = findProcedure(o.procedure);
  if (!p || !p->body) {
    std::cerr << "Procedimiento desconocido: " << o.procedure << '\n';
    return ExitError;
  }
  std::unique_ptr<Driver> driver;
#ifdef KOPA2_HAVE_DESKTOP
  // A build without the desktop leaves the driver null here, so "desktop" is then refused below
  // like an unknown display.
  if (o.display == "desktop") driver = kopa::desktop::makeScriptDriver();
#endif
  if (!driver && o.display != "scripted") {
    std::cerr << "Pantalla desconocida: " << o.display << '\n';
    return ExitError;
  }
  if (!driver) driver = std::make_unique<ScriptedDriver>();
  ScriptRunner runner(*driver, std::cout, std::cerr);
  int request = o.request;
  std::string name = p->exported;
  auto args = o.args;
  // The driver runs this after the presets, so the request is set immediately before the call it
  // is meant for. The cast loses nothing, since parse accepts 0 to 255 only.
  return runner.run(lines, [request, name, args] {
    GLOBALREQUEST() = requestFromHost(name, static_cast<uint8_t>(request));
    callProcedure(name, args);
  });
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << (o.problem.empty() ? kUsage : o.problem + '\n');
    return ExitError;
  }
  try {
    // Only the init options may create a database; otherwise a mistyped --db is reported instead
    // of leaving a new, empty one behind.
    Database::open(databaseSetting(o.db), o.init ? Database::OpenMode::CreateMissing : Database::OpenMode::Existing);
  } catch (const DatabaseMissing& e) {
    std::cerr << e.what() << ": se crea con --init o --init-demo\n";
    return ExitError;
  } catch (const DatabaseUnavailable& e) {
    std::cerr << e.what() << '\n';
    return ExitError;
  }
  moduleLoad();
  registerProcedures();
  if (!o.security.empty()) {
    // Drops the leading "security" that parse put there as a marker.
    std::vector<std::string> words(o.security.begin() + 1, o.security.end());
    return securityCommand(words, std::cerr);
  }
  // Init wins over a script or procedure on the same command line, which are then ignored.
  if (o.init) {
    if (o.user.empty() || o.company.empty()) {
      std::cerr << kUsage;
      return ExitError;
    }
    std::string password = readPassword("Contraseña para " + o.user + ": ");
    if (password.empty()) {
      std::cerr << "La contraseña no puede estar vacía\n";
      return ExitError;
    }
    initialise(o.user, password, o.company, o.demo);
    std::cout << "Base de datos lista: " << Database::connectionSetting().shown << '\n';
    return ExitOk;
  }
  if (o.script.empty()) {
#ifdef KOPA2_HAVE_DESKTOP
    // An unknown name is refused before the desktop opens; no name at all is fine and opens the
    // desktop alone.
    if (!o.procedure.empty() && !findProcedure(o.procedure)) {
      std::cerr << "Procedimiento desconocido: " << o.procedure << '\n';
      return ExitError;
    }
    kopa::desktop::DesktopOptions d;
    d.user = o.user;
    d.company = o.company;
    d.procedure = o.procedure;  // opened once signed on
    d.args = o.args;
    d.start = [] { KOPA2_INIT(nullptr, nullptr); };
    int settingsStatus = ExitOk;
    // The settings status is taken before KOPA2_KILL and moduleUnload, as in the script path
    // below. It is captured by reference, which holds because the variable outlives runDesktop.
    d.stop = [&settingsStatus] {
      settingsStatus = withSettingsSaved(ExitOk, std::cerr);
      KOPA2_KILL();
      moduleUnload();
    };
    int rc = kopa::desktop::runDesktop(argc, argv, d);
    // The desktop's own failure takes precedence; a settings failure shows only when the desktop
    // ended well.
    return rc == ExitOk ? settingsStatus : rc;
#else
    std::cerr << kUsage;
    return ExitError;
#endif
  }
  if (o.user.empty() || o.company.empty() || o.procedure.empty()) {
    std::cerr << kUsage;
    return ExitError;
  }
  // The password is asked for only once the arguments are complete. An empty string means the
  // sign-on was accepted, and KOPA2_INIT waits for that.
  if (std::string refusal = waq55::signOnToCompany(o.user, readPassword("Contraseña: "), o.company);
      !refusal.empty()) {
    std::cerr << refusal << '\n';
    return ExitError;
  }
  KOPA2_INIT(nullptr, nullptr);
  // runScript reports its failures as a status, so a failed script still passes through the
  // shutdown below.
  int rc = withSettingsSaved(runScript(o), std::cerr);
  KOPA2_KILL();
  moduleUnload();
  return rc;
}
