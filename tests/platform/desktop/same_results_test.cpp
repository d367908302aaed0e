// One script through the scripted display and through the desktop's widgets (real key and mouse
// events) gives the same values, messages and events.
#include "desk_window.h"

#include <kopa/desktop/desktop_driver.h>
#include <kopa/rt/scripted_display.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace desk;

namespace {

std::vector<std::vector<std::string>> rowsOfSix() {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 6; ++i) rows.push_back({"C" + std::to_string(i), "Fila " + std::to_string(i), "1.00", "k"});
  return rows;
}

// Everything the run leaves behind, as one text to compare.
template <class UI>
std::string play(UI& ui) {
  Seen seen;
  PagedRows rows(rowsOfSix());
  ui.start([&] { runDeskWindow(seen, rows); });
  std::ostringstream out;
  auto values = [&] {
    for (const auto& [name, v] : seen.vars) out << name << '=' << v.clipped() << ';';
    out << '\n';
  };
  ui.type("?Name", "josé");
  setWhole(ui, "?Code", "abcdefg");  // wider than its picture
  ui.type("?Amount", "abc");      // refused by the picture
  ui.type("?Amount", "3.5");
  ui.type("?Amount", "3.5");      // typed again unchanged: still accepted
  ui.press("?Active");
  ui.type("?Kind", "Fijo");       // on a tab that is not shown: refused
  ui.tab("?Sheet", 2);
  ui.type("?Kind", "Calculado");
  ui.type("?Kind", "X");          // no such item
  ui.type("?Where", "CxC");
  ui.press("?Role:1");
  ui.type("?Priority", "12");
  setWhole(ui, "?Priority", "1234");  // too wide for the picture
  ui.row("?List", 2);
  ui.row("?List", 9);             // no such row
  ui.answer(kopa::ButtonNo);
  ui.press("?Ask");
  ui.press("?Ask");               // no answer queued: the default button
  ui.tab("?Sheet", 3);            // hidden tab
  ui.key(kopa::AltF12, "?List");
  ui.key(kopa::AltF11);           // not alerted
  values();
  ui.press("?Toggle");
  ui.type("?Name", "oculto");     // hidden by the procedure now
  values();
  ui.press("?OK");
  for (const auto& m : ui.messages()) out << (m.isStop ? "stop:" : "message:") << m.request.text << '/' << m.answer << '\n';
  for (const auto& e : seen.events) out << static_cast<int>(e.kind) << ':' << e.control << ':' << e.keycode << ' ';
  out << "\nresponse " << seen.response << " answer " << seen.answer << " finished " << ui.finished() << '\n';
  return out.str();
}

}  // namespace

TEST(SameResults, OneScriptGivesTheSameResultsThroughBothDisplays) {
  kopa::ScriptedDisplay scripted;
  std::string expected = play(scripted);
  kopa::desktop::DesktopDriver desktop;
  std::string actual = play(desktop);
  EXPECT_EQ(actual, expected);
  EXPECT_NE(expected.find("5 caracteres"), std::string::npos);  // the refusals were shown
}
