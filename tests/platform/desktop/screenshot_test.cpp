// The top window can be saved as a picture, so a person can look at what the user sees.
#include "desk_fixture.h"

#include <QImage>

#include <filesystem>

using namespace desk;

TEST_F(DeskTest, ScreenshotOfTheTopWindowIsAPng) {
  const std::string file = "desktop-test-window.png";  // in the build folder, for a person to look at
  std::filesystem::remove(file);
  ASSERT_TRUE(driver->screenshot(file));
  QImage picture(QString::fromStdString(file));
  ASSERT_FALSE(picture.isNull());
  // The whole window; on a screen whose window manager frames it, its frame too.
  const QWidget* view = driver->topView();
  const qreal ratio = view->devicePixelRatio();
  EXPECT_GE(picture.width(), view->width() * ratio);
  EXPECT_GE(picture.height(), view->height() * ratio);
  EXPECT_LE(picture.width(), view->window()->frameGeometry().width() * ratio);
  EXPECT_LE(picture.height(), view->window()->frameGeometry().height() * ratio);
  driver->tab("?Sheet", 2);
  EXPECT_TRUE(driver->screenshot("desktop-test-window-tab2.png"));
}

TEST_F(DeskTest, NoScreenshotWithoutAWindow) {
  driver->close();
  EXPECT_FALSE(driver->screenshot("desktop-test-none.png"));
}
