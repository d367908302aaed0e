// The transaction browse and form on screen, end to end: the user types into the form's
// widgets, presses OK, and the row is in the database and in the list.
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_driver.h>
#include <kopa/procedures.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>
#include <kopa2/module.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace kopa;

class TransactionsOnScreen : public kopa::testing::DatabaseTest {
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
    waq55::grant("tester", "*", true, true, true, true);
    driver = std::make_unique<desktop::DesktopDriver>();
  }
  void TearDown() override {
    driver.reset();
    kopa2::moduleUnload();
    std::filesystem::remove(settings_);
    DatabaseTest::TearDown();
  }

  void exec(const std::string& sql) { ASSERT_TRUE(Database::execute(sql)) << sql; }
  std::vector<std::vector<std::string>> rows(const std::string& sql) {
    Database::Rows out;
    EXPECT_TRUE(Database::query(sql, out)) << sql;
    return out.rows;
  }
  void addTransaction(const std::string& code, const std::string& description) {
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', '" + code + "', '" +
         description + "', 0, 0)");
  }
  void open(const std::string& exported, int request = 0) {
    driver->start([exported, request] {
      GLOBALREQUEST() = static_cast<uint8_t>(request);
      callProcedure(exported);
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
  std::unique_ptr<desktop::DesktopDriver> driver;
};

TEST_F(TransactionsOnScreen, InsertThroughTheFormShowsTheRowInTheDatabaseAndTheList) {
  addTransaction("B", "Alfa");
  addTransaction("C", "Beta");
  open("KOPA2:BRWTRF");
  ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
  EXPECT_EQ(column("?Browse:1", 0), (QStringList{"B", "C"}));
  EXPECT_TRUE(driver->screenshot("desktop-Kopa2-BrwTRF.png"));
  QWidget* browse = driver->topView();

  driver->press("?Insert:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmTRF");
  // The form is modal over the list it was opened from.
  EXPECT_EQ(driver->topView()->parentWidget(), browse);
  EXPECT_TRUE(driver->topView()->isModal());
  driver->type("?TRF:TRANSACCION", "A");
  driver->type("?TRF:DESCRIPCION", "Núñez y compañía");
  driver->type("?TRF:PLAZO", "30");
  EXPECT_TRUE(driver->screenshot("desktop-Kopa2-FrmTRF.png"));
  driver->press("?OK");

  ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
  auto stored = rows("SELECT COMPANIA, DESCRIPCION, PLAZO FROM TRF WHERE TRANSACCION = 'A'");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0][0], "01");
  EXPECT_EQ(stored[0][1], "Núñez y compañía");
  EXPECT_EQ(std::stod(stored[0][2]), 30);
  EXPECT_EQ(column("?Browse:1", 0), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(column("?Browse:1", 1)[0], QString::fromUtf8("Núñez y compañía"));
}

TEST_F(TransactionsOnScreen, TheListShowsAPageAndMovingPastItsLastRowReadsTheNext) {
  for (int i = 0; i < 40; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "T%03d", i);
    addTransaction(code, "D");
  }
  open("KOPA2:BRWTRF");
  auto* list = qobject_cast<QTreeWidget*>(driver->widget("?Browse:1"));
  ASSERT_NE(list, nullptr);
  int page = list->topLevelItemCount();
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 40);  // only a page is ever read
  driver->row("?Browse:1", page);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(list, &down);
  driver->settle();
  ASSERT_EQ(list->topLevelItemCount(), page);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "T001");
  char next[8];
  std::snprintf(next, sizeof next, "T%03d", page);
  EXPECT_EQ(list->currentItem()->text(0), next);
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(list, &pageDown);
  driver->settle();
  EXPECT_NE(list->topLevelItem(0)->text(0), "T001");
}

TEST_F(TransactionsOnScreen, DeleteAsksAndTheAnsweredBoxRemovesTheRow) {
  addTransaction("B", "Alfa");
  addTransaction("C", "Beta");
  open("KOPA2:BRWTRF");
  driver->row("?Browse:1", 1);
  driver->answer(ButtonYes);
  driver->press("?Delete:3");
  ASSERT_FALSE(driver->messages().empty());
  EXPECT_TRUE(driver->messages().back().answered);
  EXPECT_TRUE(rows("SELECT TRANSACCION FROM TRF WHERE TRANSACCION = 'B'").empty());
  EXPECT_EQ(column("?Browse:1", 0), (QStringList{"C"}));
}

TEST_F(TransactionsOnScreen, ControlsTheProcedureHidesAreHiddenOnScreen) {
  struct Case {
    int request;
    bool selectShown;
  } cases[] = {{0, false}, {SelectRequest, true}};
  for (const auto& c : cases) {
    open("KOPA2:BRWTRF", c.request);
    ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
    QWidget* select = driver->widget("?Select:2");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(!select->isHidden(), c.selectShown) << "request " << c.request;
    EXPECT_EQ(!select->isHidden(), driver->top()->visible(driver->top()->number("?Select:2")));
    driver->close();
  }
}

}  // namespace
