#pragma once
// The runtime's message box and STOP prompt as dialogs.
#include <kopa/rt/display.h>

#include <optional>
#include <string>

class QWidget;

namespace kopa::desktop {

// Shows the box over `owner` and returns the button chosen. With `answer` the box is answered
// with that button as soon as it shows (the script driver).
unsigned showMessageBox(QWidget* owner, const MessageRequest& request, std::optional<unsigned> answer);

// The button a box gives when nobody chooses: its default, else its first.
unsigned defaultAnswer(const MessageRequest& request);

// The STOP prompt: true when the user chose to end the program (offered only with `offerEnd`).
bool showStop(QWidget* owner, const std::string& text, bool offerEnd, bool answerAtOnce);

}  // namespace kopa::desktop
