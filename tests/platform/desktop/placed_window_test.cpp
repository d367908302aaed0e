// A definition that places its controls is shown as placed, in dialog units that follow the font.
#include <kopa/cl/window_manager.h>
#include <kopa/desktop/desktop_driver.h>
#include <kopa/rt/window.h>
#include <kopa2/windows.h>

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace kopa;
using namespace kopa2::wd;

// Builds a window whose controls carry explicit positions, runs it through a minimal window
// manager on the driver's procedure and compares the resulting widgets. The definition is
// registered once per process and must be registered before it is looked up by its id. The checks
// use relations and proportions instead of pixels, since the size of a dialog unit depends on the
// font.
const WindowDef& placedDefinition() {
  static std::once_flag once;
  std::call_once(once, [] {
    WindowDef w{.id = "KOPA2TSP", .title = "Ventana ubicada"};
    auto at = [](ControlDef c, int x, int y, int width, int height) {
      c.x = x, c.y = y, c.w = width, c.h = height;
      return c;
    };
    w.controls = {
        at(prompt("?Code:Prompt", "Código :"), 8, 10, 40, 10),
        at(entry("?Code", "", "@s10"), 60, 10, 60, 12),
        at(group("?Box", "Montos"), 8, 30, 150, 50),
        at(entry("?Inside", "", "@n10.2", "", 0, "?Box"), 20, 45, 60, 12),
        at(button("?OK", "&Aceptar"), 100, 90, 50, 14),
    };
    registerWindowDefinition(std::move(w));
  });
  return windowDefinition("KOPA2TSP");
}

class Placed : public WindowManager {
public:
  int Init() override {
    Open();
    return StepGoOn;
  }
};

TEST(PlacedWindow, ControlsStandWhereTheDefinitionPutsThem) {
  desktop::DesktopDriver driver;
  driver.start([] {
    Window w(placedDefinition(), nullptr);
    Placed m;
    m.setWindow(&w);
    m.Run();
  });
  QWidget* prompt = driver.widget("?Code:Prompt");
  QWidget* code = driver.widget("?Code");
  QWidget* box = driver.widget("?Box");
  QWidget* inside = driver.widget("?Inside");
  QWidget* ok = driver.widget("?OK");
  ASSERT_TRUE(prompt && code && box && inside && ok);
  EXPECT_EQ(code->y(), prompt->y());
  // The prompt spans 8 to 48 units, so its middle is at 28, well left of the entry's 60.
  EXPECT_GT(code->x(), prompt->x() + prompt->width() / 2);
  // The expected ratio is 1.5, and the tolerance leaves room for rounding to whole pixels.
  EXPECT_NEAR(code->width() / double(prompt->width()), 60.0 / 40.0, 0.05);  // sizes keep their proportions
  EXPECT_EQ(inside->parentWidget(), box);                // placed within its group
  // Here y() counts from the group, its parent; in the definition the entry's 45 lies between the
  // group's edges at 30 and 80.
  EXPECT_LT(inside->y(), box->height());
  // The button starts at 90, below the group's lower edge at 30 + 50 = 80.
  EXPECT_GT(ok->y(), box->y() + box->height());
  QWidget* view = driver.topView();
  EXPECT_GE(view->width(), ok->x() + ok->width());
  EXPECT_TRUE(driver.screenshot("desktop-placed-window.png"));
  driver.close();
  EXPECT_TRUE(driver.finished());
}

}  // namespace
