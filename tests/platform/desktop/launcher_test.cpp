// The host's desktop mode: the sign-on dialog and the launcher, whose windows each run on a
// thread of their own.
#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_display.h>
#include <kopa/desktop/launcher.h>
#include <kopa/desktop/sign_on_dialog.h>
#include <kopa/procedures.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>
#include <kopa2/module.h>
#include <kopa2/register_procedures.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

using namespace kopa;
using kopa::desktop::DesktopDisplay;
using kopa::desktop::Launcher;

// Serves the event loop until `done`, or gives up after a while so a fault fails instead of hanging.
template <class F>
bool pumpUntil(F done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 20000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

QStringList openWindowTitles() {
  QStringList titles;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("kopa::desktop::WindowView")) titles << w->windowTitle();
  titles.sort();
  return titles;
}

class DesktopMode : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Window positions of tests go to a file of their own, never the user's settings.
    settings_ = (std::filesystem::temp_directory_path() / ("kopa2-launcher-" + std::to_string(getpid()) + ".ini")).string();
    setenv("KOPA2_INI", settings_.c_str(), 1);
    kopa2::moduleUnload();
    kopa2::moduleLoad();
    kopa2::registerProcedures();
    registerProcedure({"TEST:FUTURA", "Test:Futura", "Ventana futura", "Pruebas", {}});
    waq55::grant("tester", "*", true, true, true, true);
    display = std::make_unique<DesktopDisplay>();
    setProcessDisplay(display.get());
  }
  void TearDown() override {
    setProcessDisplay(nullptr);
    display.reset();
    kopa2::moduleUnload();
    std::filesystem::remove(settings_);
    DatabaseTest::TearDown();
  }
  std::string settings_;
  std::unique_ptr<DesktopDisplay> display;
};

TEST_F(DesktopMode, LauncherListsEveryProcedureByGroupAndMarksTheUnavailable) {
  Launcher launcher(*display);
  std::map<QString, QTreeWidgetItem*> items;
  QTreeWidget* tree = launcher.tree();
  for (int g = 0; g < tree->topLevelItemCount(); ++g)
    for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i) {
      QTreeWidgetItem* item = tree->topLevelItem(g)->child(i);
      items[item->text(1)] = item;
    }
  auto procedures = registeredProcedures();
  EXPECT_EQ(items.size(), procedures.size());
  for (const ProcedureInfo* p : procedures) {
    QTreeWidgetItem* item = items[QString::fromStdString(p->exported)];
    ASSERT_NE(item, nullptr) << p->exported;
    EXPECT_EQ(item->parent()->text(0).toStdString(), p->group.empty() ? "Otros" : p->group) << p->exported;
    EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), static_cast<bool>(p->body)) << p->exported;
  }
  EXPECT_EQ(items["TEST:FUTURA"]->text(0), "Ventana futura (no disponible)");
  EXPECT_FALSE(launcher.open("TEST:FUTURA"));
  EXPECT_FALSE(display->busy());
}

TEST_F(DesktopMode, EachOpenedWindowRunsBesideTheOthersAndClosingTheLauncherClosesThemAll) {
  Launcher launcher(*display);
  bool closed = false;
  launcher.onClosed = [&] { closed = true; };
  launcher.show();
  EXPECT_TRUE(launcher.grab().save("desktop-launcher.png"));  // for a person to look at
  ASSERT_TRUE(launcher.open("KOPA2:FRMTRF"));
  ASSERT_TRUE(launcher.open("KOPA2:BRWTRF"));
  // Both wait for the user at once, neither modal to the other.
  ASSERT_TRUE(pumpUntil([] { return openWindowTitles().size() == 2; }));
  EXPECT_EQ(openWindowTitles(),
            (QStringList{"Registro de Transacciones Financieras", "Transacciones Financieras"}));
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->inherits("kopa::desktop::WindowView")) {
      EXPECT_EQ(w->parentWidget(), nullptr);
    }
  }

  EXPECT_TRUE(display->busy());
  // A form opened from the list runs on the list's thread, modal to it.
  QWidget* browse = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Transacciones Financieras") browse = w;
  ASSERT_NE(browse, nullptr);
  auto* insert = browse->findChild<QPushButton*>("?Insert:3");
  ASSERT_NE(insert, nullptr);
  insert->click();
  ASSERT_TRUE(pumpUntil([] { return openWindowTitles().size() == 3; }));
  launcher.close();
  ASSERT_TRUE(pumpUntil([&] { return closed; }));
  EXPECT_FALSE(display->busy());
  EXPECT_TRUE(openWindowTitles().isEmpty());
}

TEST_F(DesktopMode, SignOnChecksThePasswordAndSetsTheCompany) {
  waq55::addUser("ana", "clave secreta", "ADM", "Ana");
  kopa::desktop::DesktopOptions options;
  options.user = "ana";
  options.company = "07";
  kopa::desktop::SignOnDialog dialog(options);
  auto* password = dialog.findChild<QLineEdit*>("password");
  ASSERT_NE(password, nullptr);
  password->setText("mala");
  EXPECT_FALSE(dialog.trySignOn());
  EXPECT_EQ(dialog.problem(), QString::fromUtf8("Usuario o contraseña no válidos"));
  dialog.show();
  EXPECT_TRUE(dialog.grab().save("desktop-sign-on.png"));
  password->setText("clave secreta");
  EXPECT_TRUE(dialog.trySignOn());
  EXPECT_EQ(glo::CIAUSR().get(), "07");
  dialog.findChild<QLineEdit*>("company")->clear();
  EXPECT_FALSE(dialog.trySignOn());
  EXPECT_EQ(dialog.problem(), QString::fromUtf8("Indique el usuario y la compañía"));
}

}  // namespace
