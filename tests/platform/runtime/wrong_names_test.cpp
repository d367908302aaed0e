// A control named wrong, or a number that is no control, is a programmer error: it is reported
// (the tests fail, the program logs it) and the window goes on unchanged. find() is the quiet
// question for a control a window may lack.
#include <kopa/rt/window.h>
#include <kopa/testing/programmer_errors.h>

#include <gtest/gtest.h>

#include <functional>

namespace kopa {
namespace {

// Works through errors_, which gathers the reported mistakes: taken() hands over those gathered so
// far and leaves none, so a test can check each step separately.
class WrongNames : public ::testing::Test {
protected:
  // Whatever field name a control asks for, it gets the address of text_. That is why text_ is
  // declared before window_: it is built first and destroyed last.
  WrongNames() : window_(definition(), [this](const std::string&) { return &text_; }) {}

  static const WindowDef& definition() {
    // Built once and shared by the tests. Controls are numbered from 1 in the order listed, so ?OK
    // is 3.
    static const WindowDef def = [] {
      WindowDef d{.id = "TESTNAMES"};
      d.controls = {{.name = "?Entry", .kind = ControlKind::Entry, .use = "X", .picture = "@s10"},
                    {.name = "?Items", .kind = ControlKind::DropList, .use = "X", .from = "Uno|#1|Dos|#2"},
                    {.name = "?OK", .kind = ControlKind::Button, .text = "Aceptar"}};
      return d;
    }();
    return def;
  }
  // Every run-time property of every control, to see that nothing changed.
  std::string state() {
    // A flag leaves a mark only when set: a control both hidden and required gives its name, then
    // " h r", then its text in brackets.
    std::string out;
    for (const auto& c : window_.controls())
      out += c->name() + (c->hidden ? " h" : "") + (c->disabled ? " d" : "") + (c->required ? " r" : "") +
             (c->readOnly ? " ro" : "") + " [" + c->text + "] " + std::to_string(c->selected) + c->from + ";";
    return out;
  }

  Value text_{cstring(11)};
  Window window_;
  testing::ProgrammerErrors errors_;
};

TEST_F(WrongNames, ANameTheWindowLacksIsReportedWithTheWindowAndTheName) {
  EXPECT_EQ(window_.number("?ok"), 3);  // any case
  EXPECT_TRUE(errors_.taken().empty());
  // The 0 returned is itself the number of no control, so handing it on to hide() or setText()
  // would be reported in turn.
  EXPECT_EQ(window_.number("?Entyr"), 0);
  EXPECT_EQ(errors_.taken(), std::vector<std::string>{"la ventana TESTNAMES no tiene el control ?Entyr"});
  // The quiet question.
  EXPECT_EQ(window_.find("?Help"), nullptr);
  EXPECT_TRUE(errors_.taken().empty());
}

TEST_F(WrongNames, EveryPropertyOfANumberThatIsNoControlIsReportedAndChangesNothing) {
  // Each name must be spelled as the window reports it, since the expected message is built from
  // it. The lambdas bring calls with different arguments to one signature.
  const std::pair<const char*, std::function<void(int)>> operations[] = {
      {"hide", [&](int c) { window_.hide(c); }},
      {"unhide", [&](int c) { window_.unhide(c); }},
      {"disable", [&](int c) { window_.disable(c); }},
      {"enable", [&](int c) { window_.enable(c); }},
      {"lockHidden", [&](int c) { window_.lockHidden(c); }},
      {"lockDisabled", [&](int c) { window_.lockDisabled(c); }},
      {"setRequired", [&](int c) { window_.setRequired(c, true); }},
      {"setReadOnly", [&](int c) { window_.setReadOnly(c, true); }},
      {"setText", [&](int c) { window_.setText(c, "otro"); }},
      {"setFrom", [&](int c) { window_.setFrom(c, "Tres|#3"); }},
      {"setChoice", [&](int c) { window_.setChoice(c, 2); }},
      {"showChoice", [&](int c) { window_.showChoice(c, 2); }},
      {"choice", [&](int c) { window_.choice(c); }},
      {"attachList", [&](int c) { window_.attachList(c, nullptr); }},
  };
  // Taken once, before the first call, so a change made by any operation shows in the comparison
  // right after it.
  const std::string before = state();
  // With three controls the numbers tried are 0, -1 and 4: both sides of the valid range 1 to 3.
  for (const auto& [operation, apply] : operations)
    for (int c : {0, -1, window_.count() + 1}) {
      SCOPED_TRACE(std::string(operation) + " " + std::to_string(c));
      apply(c);
      // Exactly one report per call: hide with 4 must give "la ventana TESTNAMES: hide de un
      // control que no tiene (4)".
      EXPECT_EQ(errors_.taken(), std::vector<std::string>{"la ventana TESTNAMES: " + std::string(operation) +
                                                          " de un control que no tiene (" + std::to_string(c) + ")"});
      EXPECT_EQ(state(), before);
    }
}

TEST(ProgrammerErrorLog, WithoutAHandlerEachMistakeIsLoggedOnceAndTheProgramGoesOn) {
  // The empty handler sends mistakes to the log. The previous one is kept and put back below, so
  // that later tests still catch theirs.
  ProgrammerErrorHandler tests = setProgrammerErrorHandler({});
  ::testing::internal::CaptureStderr();
  programmerError("la ventana TESTLOG no tiene el control ?Uno");
  programmerError("la ventana TESTLOG no tiene el control ?Dos");
  // Same text as the first report, so it adds no third line; the second differed only in the
  // control's name and was logged.
  programmerError("la ventana TESTLOG no tiene el control ?Uno");
  std::string logged = ::testing::internal::GetCapturedStderr();
  setProgrammerErrorHandler(std::move(tests));
  EXPECT_EQ(logged,
            "KOPA2: error de programación: la ventana TESTLOG no tiene el control ?Uno\n"
            "KOPA2: error de programación: la ventana TESTLOG no tiene el control ?Dos\n");
}

}  // namespace
}  // namespace kopa
