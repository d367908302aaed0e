#pragma once
// The one interface through which the module meets a person: next action, message boxes, the
// STOP prompt, the clipboard and today's date. The scripted display (tests, headless runner)
// and the desktop display implement it; procedures never see a widget.
#include <cstdint>
#include <string>

namespace kopa {

class Window;

// What a user did to the top window.
struct UserAction {
  enum class Kind {
    Type,    // typed `text` into control `control` and left it (entry, drop list, combo, spin)
    Press,   // pressed a button, a check box or a radio
    Tab,     // chose tab `number` (1-based) of sheet `control`
    Row,     // highlighted row `number` (1-based) of list `control`
    Key,     // pressed key code `number` with the focus on `control` (0: where it is)
    Scroll,  // scrolled list `control`: number is the event kind (PageDown...); `at` a dragged
             // thumb's place (ScrollDrag), in thousandths of the way down
    Close,   // the close box
    Focus,   // moved the focus to `control`
    Rows,    // list `control` has room for `number` rows on screen (no event follows)
    Tool,    // pressed the toolbar button whose id is `number`
  };
  Kind kind = Kind::Close;
  int control = 0;
  std::string text{};
  int number = 0;
  int at = 0;
};

enum MessageButton : unsigned {
  ButtonOk = 1, ButtonYes = 2, ButtonNo = 4, ButtonAbort = 8, ButtonRetry = 16,
  ButtonIgnore = 32, ButtonCancel = 64, ButtonHelp = 128,
};
enum class MessageIcon { None, Information, Exclamation, Question, Hand };

struct MessageRequest {
  std::string text;  // "|" breaks lines
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  unsigned buttons = ButtonOk;
  unsigned defaultButton = 0;
};

class Display {
public:
  virtual ~Display() = default;
  // The window was shown / closed. Both come from the window's own thread.
  virtual void opened(Window& window) = 0;
  virtual void closed(Window& window) = 0;
  // Blocks until the user acts on the window (which is the calling thread's top window).
  virtual UserAction nextAction(Window& window) = 0;
  virtual unsigned message(const MessageRequest& request) = 0;  // the button chosen
  virtual void stop(const std::string& text) = 0;  // returns when the user goes on
  virtual void setClipboard(const std::string& text) = 0;
  virtual std::string clipboard() = 0;
  virtual int64_t today() = 0;  // day number
};

// The display of the calling thread: a thread's own, else the process's.
Display& display();
void setProcessDisplay(Display* d);
void setThreadDisplay(Display* d);  // nullptr: back to the process's

// A thread waiting for the person (for its next action, a message box's answer, a stop prompt)
// holds nothing open on the database meanwhile: the data module listens for the start of each
// wait, and asks whether the calling thread is inside one (a task it runs meanwhile reads on its
// own).
void onWaitingForPerson(void (*listener)());
bool waitingForPerson();
class PersonWait {
public:
  PersonWait();
  ~PersonWait();
  PersonWait(const PersonWait&) = delete;
  PersonWait& operator=(const PersonWait&) = delete;
};

// Person-facing operations for procedures.
unsigned message(const std::string& text, const std::string& caption = "",
                 MessageIcon icon = MessageIcon::None, unsigned buttons = ButtonOk,
                 unsigned defaultButton = 0);
void STOP(const std::string& text);
void setClipboard(const std::string& text);
std::string clipboard();
int64_t today();

}  // namespace kopa
