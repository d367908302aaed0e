#pragma once
// End-to-end tests of window procedures: the procedure runs on its own thread exactly as in
// production, and the test acts as its user through the scripted display.
#include <kopa/data/globals.h>
#include <kopa/data/record.h>
#include <kopa/rt/scripted_display.h>
#include <kopa/testing/test_database.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kopa2::testing {

class ProcedureTest : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a procedure by exported name with a request; `prime` runs first on the procedure's
  // thread (to leave a record in a buffer, as a calling list does).
  void open(const std::string& exported, int request = 0, std::function<void()> prime = {},
            std::vector<std::string> args = {});
  // Reads on the procedure's thread (its record buffers), while it waits or after it returned.
  void onThread(const std::function<void()>& fn) { ui->onProcedureThread(fn); }
  std::string bufferField(const std::string& name);
  int response();  // GLOBALRESPONSE of the procedure's thread after it returned

  kopa::Window& top();  // fails the test when no window is open
  kopa::Control& control(const std::string& name);
  void showTabOf(const kopa::Control& c);  // the tabs that hold the control, brought to the front
  bool closed() { return ui->top() == nullptr; }

  // Rights of the signed-on user "tester" for a procedure (default: every right on "*").
  void grant(const std::string& procedure, bool add, bool change, bool remove, bool view);
  // May open the procedure holding none of the four rights.
  void grantOpenOnly(const std::string& procedure);

  // Rows of a query on the test database.
  std::vector<std::vector<std::string>> rows(const std::string& sql);
  void exec(const std::string& sql);

  static std::string settingsFile();  // the settings store of the test process

  std::unique_ptr<kopa::ScriptedDisplay> ui;
};

}  // namespace kopa2::testing
