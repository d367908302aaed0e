// A clerk who works by keyboard: the list's keys act on the list alone, Enter presses the focused
// button, an accelerator first takes what was typed into the entry, Esc leaves as Cancel does
// (abandoning what was typed) and F1 presses Help. Real key events into the focused widget
// throughout.
#include "desk_fixture.h"
#include "user_input.h"

#include <kopa/data/globals.h>

#include <QLineEdit>
#include <QTreeWidget>

using namespace desk;
using kopa::EventKind;

namespace {

// The controls accepted, in order, from the `from`-th event on.
std::vector<int> acceptedSince(const Seen& seen, size_t from) {
  std::vector<int> out;
  for (size_t i = from; i < seen.events.size(); ++i)
    if (seen.events[i].kind == EventKind::Accepted) out.push_back(seen.events[i].control);
  return out;
}

TEST_F(DeskTest, TheListsKeysActOnTheListAndAreTypedIntoAnEntry) {
  auto* name = widget<QLineEdit>("?Name");
  user::click(name);
  user::type(view(), "7ab");
  user::key(view(), Qt::Key_Insert);  // in an entry: the entry's own key
  EXPECT_EQ(name->text(), "7AB");
  driver->settle();
  EXPECT_EQ(seen.count(EventKind::AlertKey), 0);

  user::clickRow(widget<QTreeWidget>("?List"), 1);
  driver->settle();
  user::key(view(), Qt::Key_7);
  user::key(view(), Qt::Key_Insert);
  driver->settle();
  std::vector<int> controls;
  for (const auto& e : seen.events)
    if (e.kind == EventKind::AlertKey) controls.push_back(e.control);
  EXPECT_EQ(controls, (std::vector<int>{number("?List"), number("?List")}));
}

TEST_F(DeskTest, EnterOnAFocusedButtonPressesIt) {
  QWidget* ask = driver->widget("?Ask");
  user::activate(ask);
  ask->setFocus(Qt::TabFocusReason);  // tabbed onto it
  driver->answer(kopa::ButtonNo);
  user::key(view(), Qt::Key_Return);
  driver->settle();
  EXPECT_TRUE(seen.accepted("?Ask"));
  EXPECT_EQ(seen.answer, kopa::ButtonNo);
}

TEST_F(DeskTest, AButtonsAcceleratorFromAnEntryTakesWhatWasTypedFirst) {
  user::click(driver->widget("?Name"));
  user::type(view(), "ana");
  size_t from = seen.events.size();
  driver->answer(kopa::ButtonYes);
  user::accelerator(view(), Qt::Key_P);  // "&Preguntar", the cursor still in the entry
  driver->settle();
  EXPECT_EQ(acceptedSince(seen, from), (std::vector<int>{number("?Name"), number("?Ask")}));
  EXPECT_EQ(var("LOC:NAME"), "ANA");
}

TEST_F(DeskTest, AltWithALetterNoButtonAnswersToTypesNothing) {
  auto* name = widget<QLineEdit>("?Name");
  user::click(name);
  user::type(view(), "ana");
  user::key(view(), Qt::Key_Z, Qt::AltModifier);
  user::key(view(), Qt::Key_7, Qt::AltModifier);
  EXPECT_EQ(name->text(), "ANA");
}

TEST_F(DeskTest, EscLeavesAsCancelDoesAskingWhatCancelAsks) {
  user::click(driver->widget("?Name"));
  user::type(view(), "ana");
  user::key(view(), Qt::Key_Tab);
  driver->settle();
  driver->answer(kopa::ButtonNo);
  user::key(view(), Qt::Key_Escape);
  driver->settle();
  ASSERT_FALSE(driver->finished());  // answered no: the window stays, with what was typed
  EXPECT_EQ(driver->lastMessage(), "¿Desea salir sin guardar?");
  EXPECT_EQ(var("LOC:NAME"), "ANA");
  driver->answer(kopa::ButtonYes);
  user::key(view(), Qt::Key_Escape);
  driver->settle();
  EXPECT_TRUE(driver->finished());
  EXPECT_EQ(seen.response, kopa::CancelledResponse);
}

TEST_F(DeskTest, F1PressesTheHelpButtonWhereverTheFocusIs) {
  user::click(driver->widget("?Amount"));
  user::key(view(), Qt::Key_F1);
  driver->settle();
  EXPECT_TRUE(seen.accepted("?Help"));
}

// A spin takes what is typed as typed: a comma or a decimal that its whole number cannot hold is
// refused saying why, never dropped key by key.
TEST_F(DeskTest, ASpinRefusesWhatItsNumberCannotHoldSayingWhy) {
  driver->tab("?Sheet", 2);
  struct Case {
    const char* typed;
    const char* said;
    const char* stored;
  } cases[] = {
      {"2,5", "Use el punto como separador decimal, por ejemplo 4012.75", "0"},
      {"2.5", "El valor no admite decimales", "0"},
      {"7", "", "7"},
  };
  for (const auto& c : cases) {
    const size_t messages = driver->messages().size();
    driver->type("?Priority", c.typed);
    EXPECT_EQ(driver->messages().size() == messages ? "" : driver->lastMessage(), c.said) << c.typed;
    EXPECT_EQ(var("LOC:PRIORITY"), c.stored) << c.typed;
  }
}

TEST_F(DeskTest, TypedKeysStopAtThePicturesWidthWhileASetTextIsJudgedWhole) {
  struct Case {
    int tab;
    const char* control;
    std::string typed;
    const char* variable;
    std::string kept;
  } cases[] = {
      {1, "?Code", "abcdefg", "LOC:CODE", "Abcde"},  // an entry
      {2, "?Where", std::string(25, 'w'), "LOC:WHERE", std::string(20, 'w')},  // a combo's text
      {2, "?Notes", std::string(210, 'n'), "LOC:NOTES", std::string(200, 'n')},  // a text box
  };
  for (const auto& c : cases) {
    driver->tab("?Sheet", c.tab);
    driver->type(c.control, c.typed);  // key by key
    EXPECT_EQ(var(c.variable), c.kept) << c.control;
  }
  EXPECT_TRUE(driver->messages().empty()) << driver->lastMessage();
  driver->tab("?Sheet", 1);
  driver->set("?Code", "abcdefg");
  EXPECT_EQ(driver->lastMessage(), "El valor no puede tener más de 5 caracteres");
  EXPECT_EQ(var("LOC:CODE"), "Abcde");
}

}  // namespace
