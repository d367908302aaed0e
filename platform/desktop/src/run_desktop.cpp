/*
 * Runs the desktop program from sign-on to exit, and can save a picture of its front window.
 * Signing on comes first: a cancelled dialog returns 0 with neither the start nor the stop hook
 * run. After that, closing the launcher ends the event loop, whose exit code becomes the result.
 */
#include <kopa/desktop/launcher.h>
#include <kopa/desktop/sign_on_dialog.h>

#include <kopa/desktop/desktop_display.h>
#include <kopa/desktop/run_desktop.h>

#include <QApplication>
#include <QPixmap>

namespace kopa::desktop {

int runDesktop(int argc, char** argv, const DesktopOptions& options) {
  int qtArgc = argc;  // the application keeps a reference to it
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName("KOPA2");
  QApplication::setQuitOnLastWindowClosed(false);  // the launcher ends the program, after every window
  SignOnDialog signOn(options);
  if (signOn.exec() != QDialog::Accepted) return 0;
  if (options.start) options.start();
  int status = 0;
  {
    // The block destroys launcher and display before the stop hook runs and while the application
    // still exists; the process display is reset before its object goes.
    DesktopDisplay display;
    setProcessDisplay(&display);
    Launcher launcher(display);
    launcher.onClosed = [] { QApplication::exit(0); };
    launcher.show();
    if (!options.procedure.empty()) launcher.open(options.procedure, options.args);
    status = QApplication::exec();
    setProcessDisplay(nullptr);
  }
  if (options.stop) options.stop();
  return status;
}

int runDesktop(int argc, char** argv, const std::string& user, const std::string& company) {
  DesktopOptions options;
  options.user = user;
  options.company = company;
  return runDesktop(argc, argv, options);
}

bool saveTopWindowPicture(const std::string& file) {
  QWidget* top = QApplication::activeWindow();
  // With no active window, the last visible one in Qt's list is taken.
  if (!top) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->isWindow()) top = w;
  }
  if (!top) return false;
  return top->grab().save(QString::fromStdString(file), "PNG");
}

}  // namespace kopa::desktop
