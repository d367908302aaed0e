#pragma once
// What a person does on the screen, as the event loop gets it: mouse clicks on widgets and rows,
// key clicks into the widget that has the focus. The window is made the active one first, as a
// person's click makes it.
#include <kopa/desktop/key_codes.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <string>

namespace desk::user {

constexpr int kAnimatedClick = 200;  // milliseconds: longer than a button shows itself pressed

inline void activate(QWidget* w) {
  QWidget* window = w->window();
  if (QApplication::activeWindow() == window && QGuiApplication::focusWindow() == window->windowHandle()) return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
  (void)QTest::qWaitForWindowActive(window, 1000);
}

// A click in the middle of the widget (a button, an entry: the focus goes there).
inline void click(QWidget* w) {
  activate(w);
  QTest::mouseClick(w, Qt::LeftButton);
}
// Through the window, as the window system delivers it: a right click also asks for the widget's
// context menu.
inline void rightClick(QWidget* w, QPoint at) {
  activate(w);
  QWidget* window = w->window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, w->mapTo(window, at));
}

inline void clickRow(QTreeWidget* list, int row, bool twice = false) {
  activate(list);
  QTreeWidgetItem* item = list->topLevelItem(row - 1);
  QPoint at = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Keys into the widget that has the focus in `window` (a message box that came and went leaves
// that window to be made the active one again, as a person's click does).
inline QWidget* focused(QWidget* window) {
  activate(window);
  QWidget* w = window->focusWidget();
  return w ? w : window;
}
inline void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(focused(window), k, modifiers);
}
inline void type(QWidget* window, const std::string& text) {
  kopa::desktop::typeKeys(focused(window), QString::fromStdString(text));
}
// Alt with a button's underlined letter: the button shows itself pressed a moment, then clicks.
inline void accelerator(QWidget* window, Qt::Key letter) {
  key(window, letter, Qt::AltModifier);
  QTest::qWait(kAnimatedClick);
}
// All of the focused entry's text selected, to type over it.
inline void selectAll(QWidget* window) {
  key(window, Qt::Key_End);
  key(window, Qt::Key_Home, Qt::ShiftModifier);
}

}  // namespace desk::user
