// The host's desktop mode: the sign-on dialog and the launcher, whose windows each run on a
// thread of their own; a person's clicks and keys throughout.
#include "user_input.h"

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
  // The condition is tested before the clock and before any event is served, so one that already
  // holds returns at once. Windows run on threads of their own but are drawn by this one, so a
  // test that waited without serving events would never see them open or close. The limit is 20
  // seconds for the whole wait.
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 20000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Matches the view class by its name, which leaves the launcher's own window out of the count. The
// titles are sorted because windows on separate threads may appear in either order.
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
    // Set before the module loads and the display is made. The process id in the file name keeps
    // test runs side by side from sharing one file.
    setenv("KOPA2_INI", settings_.c_str(), 1);
    kopa2::moduleUnload();
    kopa2::moduleLoad();
    kopa2::registerProcedures();
    // Registered with an empty body, to stand for a procedure that is listed but cannot be run.
    registerProcedure({"TEST:FUTURA", "Test:Futura", "Ventana futura", "Pruebas", {}});
    // Opens every procedure to the user; a test that needs a refusal grants a single procedure
    // again with everything off.
    waq55::grant("tester", "*", true, true, true, true);
    display = std::make_unique<DesktopDisplay>();
    setProcessDisplay(display.get());
  }
  void TearDown() override {
    // The process lets go of the display before it is destroyed, so no pointer to a dead display
    // stays behind.
    setProcessDisplay(nullptr);
    display.reset();
    kopa2::moduleUnload();
    std::filesystem::remove(settings_);
    DatabaseTest::TearDown();
  }
  std::string settings_;
  std::unique_ptr<DesktopDisplay> display;
};

// The titles the launcher offers, by group.
std::map<QString, QStringList> offered(const Launcher& launcher) {
  // A hidden group does not mark its children hidden, so both are asked. A group enters the map
  // only with its first visible title, which makes the map's size the number of groups that still
  // offer something.
  std::map<QString, QStringList> out;
  QTreeWidget* tree = launcher.tree();
  for (int g = 0; g < tree->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (!group->isHidden() && !group->child(i)->isHidden()) out[group->text(0)] << group->child(i)->text(0);
  }
  return out;
}

TEST_F(DesktopMode, TheLauncherOffersTheStartingWindowsBySubsystemEachTitleOnceUnderTheUser) {
  // The company is set before the launcher is built, because the window title checked next shows
  // it.
  glo::CIAUSR().set("07");
  Launcher launcher(*display);
  EXPECT_EQ(launcher.windowTitle(), QString::fromUtf8("KOPA2 - Usuario: tester - Compañía: 07"));
  auto groups = offered(launcher);
  EXPECT_EQ(groups.size(), 5u);
  QStringList all;
  for (const auto& [group, titles] : groups) all << titles;
  // removeDuplicates returns how many titles it took out, so 0 means that no title appears twice,
  // even under different groups.
  EXPECT_EQ(all.removeDuplicates(), 0) << all.join(", ").toStdString();
  EXPECT_TRUE(groups[QString::fromUtf8("Catálogo financiero")].contains("Transacciones Financieras"));
  EXPECT_TRUE(groups["Cajas"].contains(QString::fromUtf8("Consulta de Facturación Pendiente")));
  EXPECT_TRUE(groups["Turnos y cajeros"].contains("Turnos y sus cajas"));
  // Forms, selection lists and the lists of one parent row open from those windows.
  for (const char* notOffered : {"Registro de Transacciones Financieras", "Procesos por Plantilla", "Alias de Conceptos Financieros",
                                  "Ventana futura"})
    EXPECT_FALSE(all.contains(QString::fromUtf8(notOffered))) << notOffered;
  // Nobody is there to press a button, so the display answers the message itself; otherwise the
  // wait below would run out.
  display->answerAll = true;
  EXPECT_FALSE(launcher.open("TEST:FUTURA"));  // not built: says so
  ASSERT_TRUE(pumpUntil([&] { return !display->busy(); }));
  EXPECT_EQ(display->messages().back().request.text, "El procedimiento TEST:FUTURA no está disponible");
}

TEST_F(DesktopMode, TheSearchFieldKeepsTheWindowsWhoseTitleHoldsEachWordTypedAndEnterOpensTheFirst) {
  Launcher launcher(*display);
  launcher.show();
  desk::user::click(launcher.search());
  // The plain spelling has to find both "Facturacion" and "Facturación".
  desk::user::type(&launcher, "facturacion");  // accents and capitals need not be typed
  auto groups = offered(launcher);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups["Cajas"], (QStringList{"Cajas por Centros de Facturacion", "Centros de Facturacion",
                                          QString::fromUtf8("Consulta de Facturación Pendiente")}));
  // Selecting the old text makes the next typing replace it instead of adding to it.
  desk::user::selectAll(&launcher);
  // The words are parts of "Financieras" and "Transacciones", typed in the opposite order to the
  // title.
  desk::user::type(&launcher, "fin transac");  // each word, anywhere in the title
  groups = offered(launcher);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[QString::fromUtf8("Catálogo financiero")], (QStringList{"Transacciones Financieras"}));
  desk::user::key(&launcher, Qt::Key_Return);
  ASSERT_TRUE(pumpUntil([] { return openWindowTitles() == QStringList{"Transacciones Financieras"}; }));
  // Closing the launcher closes the window it opened; the wait lets that window's thread end
  // before the launcher and the display are destroyed.
  launcher.close();
  ASSERT_TRUE(pumpUntil([&] { return !display->busy(); }));
}

// Down and Up in the search field move through what it found while the field keeps the focus;
// Enter opens the window highlighted; back from it, what is typed is the next search.
TEST_F(DesktopMode, TheSearchFieldMovesThroughItsResultsOpensOneAndHasTheFocusBackFromIt) {
  Launcher launcher(*display);
  launcher.show();
  desk::user::click(launcher.search());
  desk::user::type(&launcher, "facturacion");
  auto current = [&] { return launcher.tree()->currentItem() ? launcher.tree()->currentItem()->text(0) : QString(); };
  EXPECT_EQ(current(), "Cajas por Centros de Facturacion");
  for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) desk::user::key(&launcher, k);
  EXPECT_EQ(current(), "Centros de Facturacion");  // the last result stops Down
  EXPECT_EQ(QApplication::focusWidget(), launcher.search());
  auto openAndLeave = [&](const QString& title) {
    desk::user::key(&launcher, Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return openWindowTitles() == QStringList{title}; }));
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == title) desk::user::key(w, Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return !display->busy(); }));
    EXPECT_EQ(launcher.focusWidget(), launcher.search()) << title.toStdString();
  };
  openAndLeave("Centros de Facturacion");
  desk::user::type(&launcher, "transac fin");  // over the last search
  EXPECT_EQ(launcher.search()->text(), "transac fin");
  // Opened from the windows themselves, the focus comes back to the search all the same.
  QTreeWidgetItem* found = launcher.tree()->currentItem();
  ASSERT_NE(found, nullptr);
  QTest::mouseClick(launcher.tree()->viewport(), Qt::LeftButton, {}, launcher.tree()->visualItemRect(found).center());
  ASSERT_EQ(QApplication::focusWidget(), launcher.tree());
  openAndLeave("Transacciones Financieras");
}

TEST_F(DesktopMode, WhatIsTypedOnTheWindowsGoesToTheSearch) {
  Launcher launcher(*display);
  launcher.show();
  desk::user::click(launcher.tree());
  desk::user::type(&launcher, "turnos");
  EXPECT_EQ(launcher.search()->text(), "turnos");
  EXPECT_EQ(QApplication::focusWidget(), launcher.search());
  EXPECT_TRUE(offered(launcher)["Turnos y cajeros"].contains("Turnos y sus cajas"));
}

TEST_F(DesktopMode, ARefusedWindowSaysSoAndOpensNothing) {
  // This entry for one procedure has to win over the "*" grant made in SetUp.
  waq55::grant("tester", "Kopa2:BrwTRF", false, false, false, false);
  Launcher launcher(*display);
  display->answerAll = true;
  // The call still returns true, unlike the one for a procedure without a body: the window's run
  // is started, and the refusal arrives as a message from it.
  ASSERT_TRUE(launcher.open("KOPA2:BRWTRF"));
  ASSERT_TRUE(pumpUntil([&] { return !display->busy(); }));
  // Exactly one message, checked first because the next line reads element 0.
  ASSERT_EQ(display->messages().size(), 1u);
  EXPECT_EQ(display->messages()[0].request.text, "No tiene permiso para abrir la ventana \"Transacciones Financieras\".");
  EXPECT_TRUE(openWindowTitles().isEmpty());
}

TEST_F(DesktopMode, EachOpenedWindowRunsBesideTheOthersAndClosingTheLauncherClosesThemAll) {
  Launcher launcher(*display);
  bool closed = false;
  // Tells the test when closing is complete, which is later than the return of close().
  launcher.onClosed = [&] { closed = true; };
  launcher.show();
  EXPECT_TRUE(launcher.grab().save("desktop-launcher.png"));  // for a person to look at
  // A form missing from the launcher's tree can still be opened by its name.
  ASSERT_TRUE(launcher.open("KOPA2:FRMTRF"));
  ASSERT_TRUE(launcher.open("KOPA2:BRWTRF"));
  // Both wait for the user at once, neither modal to the other.
  ASSERT_TRUE(pumpUntil([] { return openWindowTitles().size() == 2; }));
  EXPECT_EQ(openWindowTitles(),
            (QStringList{"Registro de Transacciones Financieras", "Transacciones Financieras"}));
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->inherits("kopa::desktop::WindowView")) {
      // A parent would tie one window to another; each stands alone on the desktop.
      EXPECT_EQ(w->parentWidget(), nullptr);
    }
  }

  EXPECT_TRUE(display->busy());
  // A form opened from the list runs on the list's thread, modal to it.
  QWidget* browse = nullptr;
  // Both open windows are of the same class, so the list is picked out by its title.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Transacciones Financieras") browse = w;
  ASSERT_NE(browse, nullptr);
  auto* insert = browse->findChild<QPushButton*>("?Insert:3");
  ASSERT_NE(insert, nullptr);
  desk::user::click(insert);
  // The form opened by the button is the third window, over the list that now waits for it.
  ASSERT_TRUE(pumpUntil([] { return openWindowTitles().size() == 3; }));
  // The hardest state to close from: one window on its own, and a list held up by its form. By the
  // time onClosed is called, all three must be gone and the display idle.
  launcher.close();
  ASSERT_TRUE(pumpUntil([&] { return closed; }));
  EXPECT_FALSE(display->busy());
  EXPECT_TRUE(openWindowTitles().isEmpty());
}

TEST_F(DesktopMode, SignOnChecksThePasswordAndSetsTheCompany) {
  waq55::addUser("ana", "clave secreta", "ADM", "Ana");
  // The user and the company come filled in from the options, so only the password is typed.
  kopa::desktop::DesktopOptions options;
  options.user = "ana";
  options.company = "07";
  kopa::desktop::SignOnDialog dialog(options);
  auto* password = dialog.findChild<QLineEdit*>("password");
  ASSERT_NE(password, nullptr);
  dialog.show();
  desk::user::click(password);
  desk::user::type(&dialog, "mala");
  // A wrong password leaves the dialog open for another try, with the reason in problem().
  EXPECT_FALSE(dialog.trySignOn());
  EXPECT_EQ(dialog.problem(), QString::fromUtf8("Usuario o contraseña no válidos"));
  EXPECT_TRUE(dialog.grab().save("desktop-sign-on.png"));
  // Replaces the wrong password; without the selection the right one would be added after it.
  desk::user::selectAll(&dialog);
  desk::user::type(&dialog, "clave secreta");
  EXPECT_TRUE(dialog.trySignOn());
  EXPECT_EQ(glo::CIAUSR().get(), "07");
  // The user and the right password stay in their fields, so the emptied company alone causes this
  // refusal, and the message asks for the missing entry rather than blaming the password.
  desk::user::click(dialog.findChild<QLineEdit*>("company"));
  desk::user::selectAll(&dialog);
  desk::user::key(&dialog, Qt::Key_Delete);
  EXPECT_FALSE(dialog.trySignOn());
  EXPECT_EQ(dialog.problem(), QString::fromUtf8("Indique el usuario y la compañía"));
}

}  // namespace
