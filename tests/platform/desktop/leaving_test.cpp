// Leaving a window without saving (Esc, the Cancel button, the close box) never judges what was
// typed into the entry the user leaves: a value the picture refuses asks nothing and keeps
// nobody in the window. Real keys and clicks throughout.
#include "desk_fixture.h"
#include "user_input.h"

#include <kopa/data/globals.h>

#include <QLineEdit>

using namespace desk;

namespace {

TEST_F(DeskTest, EscCancelAndTheCloseBoxLeaveWithoutJudgingTheEntryLeft) {
  enum class How { Esc, Cancel, CloseBox };
  for (How how : {How::Esc, How::Cancel, How::CloseBox}) {
    SCOPED_TRACE(static_cast<int>(how));
    if (driver->finished()) driver->start([this] { runDeskWindow(seen, rows); });
    user::click(driver->widget("?Amount"));
    user::type(view(), "12,x");  // the picture refuses it
    switch (how) {
      case How::Esc: user::key(view(), Qt::Key_Escape); break;
      case How::Cancel: user::click(driver->widget("?Cancel")); break;
      case How::CloseBox: view()->close(); break;
    }
    driver->settle();
    EXPECT_TRUE(driver->finished());
    EXPECT_EQ(seen.response, kopa::CancelledResponse);
    EXPECT_TRUE(driver->messages().empty()) << driver->lastMessage();
  }
}

// Cancel's own question is about what was accepted; answered "no", the user goes on, and what
// was typed before the click is taken then, as leaving the entry would have.
TEST_F(DeskTest, TypingHeldBackByACancelNotConfirmedIsTakenWhenTheUserGoesOn) {
  driver->type("?Name", "ana");
  auto* code = widget<QLineEdit>("?Code");
  user::click(code);
  user::type(view(), "xy");
  driver->answer(kopa::ButtonNo);
  user::click(driver->widget("?Cancel"));
  driver->settle();
  ASSERT_FALSE(driver->finished());
  EXPECT_EQ(driver->lastMessage(), "¿Desea salir sin guardar?");
  EXPECT_EQ(code->text(), "Xy");
  EXPECT_EQ(var("LOC:CODE"), "");
  user::click(driver->widget("?OK"));
  driver->settle();
  EXPECT_TRUE(driver->finished());
  EXPECT_EQ(var("LOC:CODE"), "Xy");
  EXPECT_EQ(seen.response, kopa::CompletedResponse);
}

}  // namespace
