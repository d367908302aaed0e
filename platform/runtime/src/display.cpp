/*
 * Gives the calling thread the display it talks to and passes messages, stops, clipboard calls and
 * the date on to it. The thread's own display comes first, then the process's, then one that needs
 * nobody. Message boxes and STOP also hold a PersonWait, which tells the listener and marks the
 * thread as waiting for as long as the call lasts.
 */
#include <kopa/rt/date.h>
#include <kopa/rt/display.h>

#include <atomic>
#include <cstdio>

namespace kopa {

namespace {

// Without a display (a batch run), messages go to standard error and take the default button.
class NoDisplay : public Display {
public:
  void opened(Window&) override {}
  void closed(Window&) override {}
  UserAction nextAction(Window&) override { return {UserAction::Kind::Close}; }
  unsigned message(const MessageRequest& r) override {
    std::fprintf(stderr, "%s\n", r.text.c_str());
    return r.defaultButton ? r.defaultButton : firstButton(r.buttons);
  }
  void stop(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void setClipboard(const std::string& text) override { clip_ = text; }
  std::string clipboard() override { return clip_; }
  int64_t today() override { return systemToday(); }

  // Tries the bits from the lowest up to ButtonHelp, so a mask of 6 gives 2; a mask with none of
  // them gives ButtonOk.
  static unsigned firstButton(unsigned buttons) {
    for (unsigned b = 1; b <= ButtonHelp; b <<= 1)
      if (buttons & b) return b;
    return ButtonOk;
  }

private:
  std::string clip_;
};

NoDisplay& noDisplay() {
  static NoDisplay d;
  return d;
}

std::atomic<Display*> processDisplay{nullptr};
thread_local Display* threadDisplay = nullptr;
std::atomic<void (*)()> waitListener{nullptr};
// A count, not a flag, so that an inner wait that ends does not hide the outer one.
thread_local int waits = 0;

}  // namespace

void onWaitingForPerson(void (*listener)()) { waitListener.store(listener); }
bool waitingForPerson() { return waits > 0; }

PersonWait::PersonWait() {
  // The listener runs before the count goes up, so within an outermost wait's listener
  // waitingForPerson() is still false.
  if (auto* l = waitListener.load()) l();
  ++waits;
}

PersonWait::~PersonWait() { --waits; }

Display& display() {
  if (threadDisplay) return *threadDisplay;
  Display* d = processDisplay.load();
  return d ? *d : noDisplay();
}

void setProcessDisplay(Display* d) { processDisplay.store(d); }
void setThreadDisplay(Display* d) { threadDisplay = d; }

unsigned message(const std::string& text, const std::string& caption, MessageIcon icon,
                 unsigned buttons, unsigned defaultButton) {
  PersonWait wait;
  return display().message({text, caption, icon, buttons, defaultButton});
}

void STOP(const std::string& text) {
  PersonWait wait;
  display().stop(text);
}
void setClipboard(const std::string& text) { display().setClipboard(text); }
std::string clipboard() { return display().clipboard(); }
int64_t today() { return display().today(); }

}  // namespace kopa
