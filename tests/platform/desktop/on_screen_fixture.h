#pragma once
// The module's procedures on screen over a test database: each test starts a procedure through
// the desktop display and acts on its widgets.
#include <demo_rows.h>

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_driver.h>
#include <kopa/procedures.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>
#include <kopa2/module.h>
#include <kopa2/register_procedures.h>

#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace desk {

class OnScreenTest : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Window positions of tests go to a file of their own, never the user's settings.
    settings_ = (std::filesystem::temp_directory_path() / ("kopa2-desktop-" + std::to_string(getpid()) + ".ini")).string();
    std::filesystem::remove(settings_);
    setenv("KOPA2_INI", settings_.c_str(), 1);
    kopa2::moduleUnload();
    kopa2::moduleLoad();
    kopa2::registerProcedures();
    kopa::waq55::grant("tester", "*", true, true, true, true);
    driver = std::make_unique<kopa::desktop::DesktopDriver>();
  }
  void TearDown() override {
    driver.reset();
    kopa2::moduleUnload();
    std::filesystem::remove(settings_);
    DatabaseTest::TearDown();
  }

  void exec(const std::string& sql) { ASSERT_TRUE(kopa::Database::execute(sql)) << sql; }
  std::vector<std::vector<std::string>> rows(const std::string& sql) {
    kopa::Database::Rows out;
    EXPECT_TRUE(kopa::Database::query(sql, out)) << sql;
    return out.rows;
  }
  void addTransaction(const std::string& code, const std::string& description) {
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', '" + code + "', '" +
         description + "', 0, 0)");
  }
  // `prime` runs first on the procedure's thread, as a calling window leaves its buffers.
  void open(const std::string& exported, int request = 0, std::function<void()> prime = {}) {
    driver->start([exported, request, prime] {
      if (prime) prime();
      kopa::GLOBALREQUEST() = static_cast<uint8_t>(request);
      kopa::callProcedure(exported);
    });
  }
  QStringList column(const std::string& list, int col) {
    auto* tree = qobject_cast<QTreeWidget*>(driver->widget(list));
    QStringList out;
    if (!tree) return out;
    for (int r = 0; r < tree->topLevelItemCount(); ++r) out << tree->topLevelItem(r)->text(col);
    return out;
  }
  std::string procedure() { return driver->top() ? driver->top()->procedure : "(ninguna)"; }

  std::string settings_;
  std::unique_ptr<kopa::desktop::DesktopDriver> driver;
};

// The same over the program's demo data (app/demo_rows.cpp), as a newcomer first sees the windows.
class DemoOnScreenTest : public OnScreenTest {
protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    for (const auto& refused : kopa2::host::addDemoRows("01")) ADD_FAILURE() << refused;
  }
};

}  // namespace desk
