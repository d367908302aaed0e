#pragma once
// The host's desktop mode: sign-on dialog, then the launcher with the windows a user starts
// from; each window chosen there runs on a thread of its own. Returns the program's exit status.
#include <functional>
#include <string>
#include <vector>

namespace kopa::desktop {

struct DesktopOptions {
  std::string user, company;  // shown in the sign-on dialog to begin with
  std::function<void()> start;  // once signed on (the module's start-up)
  std::function<void()> stop;   // once the last window has closed (the module's shut-down)
  // A procedure opened straight after the sign-on, beside the launcher (a desktop shortcut).
  std::string procedure;
  std::vector<std::string> args;
};

int runDesktop(int argc, char** argv, const DesktopOptions& options);
int runDesktop(int argc, char** argv, const std::string& user, const std::string& company);

// Saves the window on top of the screen as a PNG; false when there is none or it cannot write.
bool saveTopWindowPicture(const std::string& file);

}  // namespace kopa::desktop
