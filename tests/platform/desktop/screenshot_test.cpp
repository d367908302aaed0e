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
  EXPECT_EQ(picture.size(), driver->topView()->size() * driver->topView()->devicePixelRatio());
  driver->tab("?Sheet", 2);
  EXPECT_TRUE(driver->screenshot("desktop-test-window-tab2.png"));
}

TEST_F(DeskTest, NoScreenshotWithoutAWindow) {
  driver->close();
  EXPECT_FALSE(driver->screenshot("desktop-test-none.png"));
}
