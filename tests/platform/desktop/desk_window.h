#pragma once
// A window with every kind of control and a tiny procedure on the class library's window
// manager, for the desktop display's tests.
#include <kopa/cl/window_manager.h>
#include <kopa/rt/window.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace desk {

inline const char* kWindowId = "KOPA2TST";
void registerDeskWindow();

// The rows of a list, a page of three at a time.
class PagedRows : public kopa::ListModel {
public:
  explicit PagedRows(std::vector<std::vector<std::string>> all) : all_(std::move(all)) {}
  size_t rowCount() override;
  std::vector<std::string> cells(size_t row) override;
  int selectedRow() override { return selected_; }
  void selectRow(int row) override { selected_ = row; }
  void nextPage();
  static constexpr size_t kPage = 3;

private:
  std::vector<std::vector<std::string>> all_;
  size_t first_ = 0;
  int selected_ = 0;
};

// What the procedure saw; written on its thread while the test waits.
struct Seen {
  std::vector<kopa::Event> events;
  unsigned answer = 0;
  int response = 0;
  kopa::Window* window = nullptr;
  std::map<std::string, kopa::Value> vars;
  bool accepted(const std::string& control) const;
  int count(kopa::EventKind kind, int control = -1) const;
};

// The procedure body: opens the window and runs it until it closes.
void runDeskWindow(Seen& seen, PagedRows& rows);

// A text no keys could type (wider than the picture lets the entry take) set whole, so that the
// runtime judges it on both displays: the desktop's driver sets it, the scripted display types it.
template <class UI>
void setWhole(UI& ui, const std::string& control, const std::string& text) {
  if constexpr (requires { ui.set(control, text); }) ui.set(control, text);
  else ui.type(control, text);
}

}  // namespace desk
