// The tests run headless: one application for the whole program, on the offscreen platform;
// with KOPA2_TEST_ON_SCREEN set, on the screen DISPLAY names (an Xvfb under a window manager), to
// see the windows as a user does.
#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

QtMessageHandler shownMessages = nullptr;

// Headless, the offscreen platform says what it cannot do (size hints, raising a window,
// grabbing the keyboard) each time a window asks, and the test machine has no session folder:
// notices of where the tests run, not of the program. Everything else is shown.
void withoutHeadlessNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && (text.startsWith("This plugin does not support ") ||
                               text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  shownMessages(type, context, text);
}

class QtEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (!getenv("KOPA2_TEST_ON_SCREEN")) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      shownMessages = qInstallMessageHandler(withoutHeadlessNotices);
    }
    static int argc = 1;
    static char name[] = "test_desktop";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
