/*
 * Starts the test window's procedure on a fresh driver for each test and gives the tests short
 * ways to its widgets, its runtime window, and the events and variables the procedure records.
 */
#pragma once
// The test window running on its own thread, driven through the desktop display.
#include "desk_window.h"

#include <kopa/desktop/desktop_driver.h>

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace desk {

inline std::vector<std::vector<std::string>> sampleRows() {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 6; ++i)
    rows.push_back({"C" + std::to_string(i), "Descripción " + std::to_string(i), std::to_string(i * 10) + ".00", "k"});
  // Marks the first row of the second page.
  rows[3][0] = "D4";
  return rows;
}

class DeskTest : public ::testing::Test {
protected:
  void SetUp() override {
    driver = std::make_unique<kopa::desktop::DesktopDriver>();
    driver->start([this] { runDeskWindow(seen, rows); });
    ASSERT_NE(driver->top(), nullptr);
  }
  void TearDown() override { driver.reset(); }

  template <class W>
  W* widget(const std::string& name) {
    QWidget* w = driver->widget(name);
    EXPECT_NE(w, nullptr) << name;
    return qobject_cast<W*>(w);
  }
  kopa::Window& window() { return *driver->top(); }
  QWidget* view() { return driver->topView(); }
  int number(const std::string& name) { return window().number(name); }
  std::string var(const std::string& name) { return seen.vars.at(name).clipped(); }

  // The procedure uses seen and rows by reference, so the driver is declared after them and is
  // destroyed first.
  Seen seen;
  PagedRows rows{sampleRows()};
  std::unique_ptr<kopa::desktop::DesktopDriver> driver;
};

}  // namespace desk
