#pragma once
// Ctrl+Tab and Ctrl+PgDn show the next tab, Ctrl+Shift+Tab and Ctrl+PgUp the one before, from any
// control of the window (a drop list, a list, a text box as well as an entry) and without
// changing its value: the sheet the focus is in, else the window's first sheet of several tabs.
class QKeyEvent;
class QWidget;

namespace kopa::desktop {

class WindowView;

// -1 or 1 for the keys that change the tab, 0 for any other.
int tabStep(const QKeyEvent& key);
// Shows the tab `step` away in the sheet that the keys change from `focus`; the focus goes to
// the new tab's first control when it was on the tab left. False when the window has no sheet of
// several tabs.
bool stepTab(const WindowView& view, int step, QWidget* focus);

}  // namespace kopa::desktop
