/*
 * Exercises the procedure registry: registerProcedure stores an entry, findProcedure looks it up,
 * and callProcedure runs its body or reports through the thread's display that it cannot. The
 * registry is shared by all the tests here, so they register names of their own and compare
 * positions relative to each other. The outcome of a call travels through GLOBALRESPONSE.
 */
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kopa {
namespace {

// A display that only answers message boxes and remembers them.
class MessageRecorder : public Display {
public:
  std::vector<MessageRequest> shown;
  void opened(Window&) override {}
  void closed(Window&) override {}
  UserAction nextAction(Window&) override { return {}; }
  // Answers at once with OK, so a call that reports an error returns to the test without waiting
  // for a user.
  unsigned message(const MessageRequest& r) override {
    shown.push_back(r);
    return ButtonOk;
  }
  void stop(const std::string&) override {}
  void setClipboard(const std::string&) override {}
  std::string clipboard() override { return {}; }
  int64_t today() override { return 0; }
};

class ProceduresTest : public ::testing::Test {
protected:
  void SetUp() override {
    setThreadDisplay(&display_);
    GLOBALRESPONSE() = 0;
  }
  // display_ is destroyed with the fixture, so the thread must let go of it here.
  void TearDown() override { setThreadDisplay(nullptr); }

  // Each test registers names of its own: the registry lives as long as the program.
  static std::string uniqueName(const std::string& base) {
    // The running test's name makes the difference: BRWY in RegisteringANameAgainReplacesItsEntry
    // gives "TEST:BRWY_RegisteringANameAgainReplacesItsEntry".
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return "TEST:" + base + "_" + info->name();
  }

  MessageRecorder display_;
};

TEST_F(ProceduresTest, FindsARegisteredProcedureWhateverTheCase) {
  std::string exported = uniqueName("FRMX");
  registerProcedure({exported, "Test:FrmX", "Registro X", "Pruebas", [](const auto&) {}});

  std::string lower = exported;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  for (const std::string& asked : {exported, lower}) {
    const ProcedureInfo* p = findProcedure(asked);
    ASSERT_NE(p, nullptr) << asked;
    EXPECT_EQ(p->name, "Test:FrmX");
    EXPECT_EQ(p->title, "Registro X");
  }
  EXPECT_EQ(findProcedure(exported + "Z"), nullptr);
}

TEST_F(ProceduresTest, RegisteringANameAgainReplacesItsEntry) {
  std::string exported = uniqueName("BRWY");
  registerProcedure({exported, "Test:BrwY", "Primero", "Pruebas", {}});
  const ProcedureInfo* before = findProcedure(exported);
  registerProcedure({exported, "Test:BrwY", "Segundo", "Pruebas", {}});

  // The same pointer comes back, so replacing an entry changes it in place and a pointer obtained
  // earlier sees the new title.
  EXPECT_EQ(findProcedure(exported), before);
  EXPECT_EQ(before->title, "Segundo");
  auto all = registeredProcedures();
  EXPECT_EQ(std::count(all.begin(), all.end(), before), 1);
}

TEST_F(ProceduresTest, ListsProceduresInRegistrationOrder) {
  // B is registered before A, so a list sorted by name would fail the comparison.
  std::string first = uniqueName("B"), second = uniqueName("A");
  registerProcedure({first, "Test:B", "", "", {}});
  registerProcedure({second, "Test:A", "", "", {}});

  auto all = registeredProcedures();
  auto at = [&](const std::string& n) {
    return std::find(all.begin(), all.end(), findProcedure(n)) - all.begin();
  };
  EXPECT_LT(at(first), at(second));
}

TEST_F(ProceduresTest, CallRunsTheBodyWithItsArguments) {
  std::string exported = uniqueName("BRWMVTR");
  std::vector<std::string> received;
  // The body holds a reference to a local variable but stays registered after the test ends. It
  // must not be called later, which the unique name guards against.
  registerProcedure({exported, "Test:BrwMVTR", "", "", [&](const std::vector<std::string>& a) {
                       received = a;
                       GLOBALRESPONSE() = CompletedResponse;
                     }});

  EXPECT_TRUE(callProcedure(exported, {"000123"}));
  EXPECT_EQ(received, std::vector<std::string>{"000123"});
  EXPECT_EQ(GLOBALRESPONSE(), CompletedResponse);
  EXPECT_TRUE(display_.shown.empty());
}

TEST_F(ProceduresTest, CallOfAProcedureThatCannotRunSaysSoAndCancels) {
  std::string withoutBody = uniqueName("SLCSINCUERPO");
  registerProcedure({withoutBody, "Test:SlcSinCuerpo", "", "", {}});
  const std::string unknown = "KOPA9:NOEXISTE";

  // Covers both ways a call can fail: a name with no entry, and an entry whose body is an empty
  // function.
  for (const std::string& name : {unknown, withoutBody}) {
    display_.shown.clear();
    // Preset to the opposite answer, so the cancelled response must come from callProcedure itself
    // and not from an earlier call.
    GLOBALRESPONSE() = CompletedResponse;
    EXPECT_FALSE(callProcedure(name)) << name;
    EXPECT_EQ(GLOBALRESPONSE(), CancelledResponse) << name;
    ASSERT_EQ(display_.shown.size(), 1u) << name;
    EXPECT_EQ(display_.shown[0].text, "El procedimiento " + name + " no está disponible");
    EXPECT_EQ(display_.shown[0].caption, "KOPA2");
  }
}

TEST_F(ProceduresTest, AProcedureMayCallAnotherThroughTheRegistry) {
  std::string outer = uniqueName("OUTER"), inner = uniqueName("INNER");
  bool innerRan = false;
  registerProcedure({inner, "Test:Inner", "", "", [&](const auto&) { innerRan = true; }});
  // The inner lookup happens while the outer body is still running; a registry that held a
  // non-recursive lock during the call would hang here.
  registerProcedure({outer, "Test:Outer", "", "", [&](const auto&) { callProcedure(inner); }});

  EXPECT_TRUE(callProcedure(outer));
  EXPECT_TRUE(innerRan);
}

}  // namespace
}  // namespace kopa
