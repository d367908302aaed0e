/*
 * Prepares database, module, rights and scripted display for a test, and runs the procedure under
 * test on its own thread. Teardown drops the display first and the database last, so the module is
 * not unloaded while the display still exists. Record buffers and globals belong to the
 * procedure's thread, so they are read there and copied out to the test.
 */
#include "procedure_test.h"

#include <kopa/data/database.h>
#include <kopa/procedures.h>
#include <kopa/waq55.h>
#include <kopa2/module.h>
#include <kopa2/register_procedures.h>

#include <filesystem>
#include <unistd.h>

namespace kopa2::testing {

using namespace kopa;

// The process id keeps test processes running side by side apart: pid 4711 gives
// kopa2-test-4711.ini.
std::string ProcedureTest::settingsFile() {
  return (std::filesystem::temp_directory_path() / ("kopa2-test-" + std::to_string(getpid()) + ".ini")).string();
}

void ProcedureTest::SetUp() {
  DatabaseTest::SetUp();
  // Window positions of tests go to a file of their own, never the user's settings.
  std::filesystem::remove(settingsFile());
  setenv("KOPA2_INI", settingsFile().c_str(), 1);
  moduleUnload();
  moduleLoad();
  registerProcedures();
  waq55::grant("tester", "*", true, true, true, true);
  ui = std::make_unique<ScriptedDisplay>();
}

void ProcedureTest::TearDown() {
  ui.reset();
  moduleUnload();
  std::filesystem::remove(settingsFile());
  DatabaseTest::TearDown();
}

void ProcedureTest::open(const std::string& exported, int request, std::function<void()> prime,
                         std::vector<std::string> args) {
  // The lambda copies its arguments because it may still need them after open() has returned. The
  // request is set after prime, so prime cannot change it.
  ui->start([exported, request, prime, args] {
    if (prime) prime();
    GLOBALREQUEST() = static_cast<uint8_t>(request);
    callProcedure(exported, args);
  });
}

std::string ProcedureTest::bufferField(const std::string& name) {
  std::string v;
  onThread([&] { v = field(name).clipped(); });
  return v;
}

int ProcedureTest::response() {
  int r = -1;
  onThread([&] { r = GLOBALRESPONSE(); });
  return r;
}

Window& ProcedureTest::top() {
  Window* w = ui->top();
  if (!w) throw std::runtime_error("no window is open");
  return *w;
}

Control& ProcedureTest::control(const std::string& name) {
  Control* c = top().find(name);
  if (!c) throw std::runtime_error("no control " + name);
  return *c;
}

// Climbs from the control through its parents until the number is 0, and brings each enclosing tab
// to the front on its own sheet.
void ProcedureTest::showTabOf(const Control& c) {
  Window& w = top();
  for (int p = c.parent; p; p = w.control(p).parent) {
    const Control& tab = w.control(p);
    if (tab.kind() == ControlKind::Tab) ui->tab(w.control(tab.parent).name(), tab.tabIndex);
  }
}

void ProcedureTest::grant(const std::string& procedure, bool add, bool change, bool remove, bool view) {
  // The rights on "*" from SetUp are withdrawn first, otherwise they could still cover what the
  // named procedure is denied here.
  waq55::grant("tester", "*", false, false, false, false);
  waq55::grant("tester", procedure, add, change, remove, view);
}

void ProcedureTest::grantOpenOnly(const std::string& procedure) {
  waq55::grant("tester", "*", false, false, false, false);
  waq55::grant("tester", procedure, false, false, false, false, true);
}

std::vector<std::vector<std::string>> ProcedureTest::rows(const std::string& sql) {
  Database::Rows r;
  auto st = Database::query(sql, r);
  if (!st) throw std::runtime_error(st.message);
  return r.rows;
}

void ProcedureTest::exec(const std::string& sql) {
  auto st = Database::execute(sql);
  if (!st) throw std::runtime_error(st.message);
}

}  // namespace kopa2::testing
