// What a user does, for the script driver: key clicks into the focused widget and mouse clicks on
// buttons, tabs and rows, through the event loop as a person's keys and mouse arrive. What no
// widget can take here is left to the caller, which hands it to the runtime to judge.
#include "list_widget.h"
#include "text_box.h"
#include "window_view.h"

#include <kopa/desktop/key_codes.h>
#include <kopa/rt/value.h>
#include <kopa/rt/window.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace kopa::desktop {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
constexpr int kActivationWait = 1000;  // milliseconds; a window never made active is typed into all the same

// Keys reach the window the user works in, once the window system has made it the active one.
void activate(QWidget* w) {
  QWidget* window = w->window();
  if (QApplication::activeWindow() == window && QGuiApplication::focusWindow() == window->windowHandle()) return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
  (void)QTest::qWaitForWindowActive(window, kActivationWait);
}

void clickAt(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }

// Into the widget's place in its window, all its text selected by keys, so that what is typed
// replaces it.
void focusForTyping(QWidget* w, QWidget* keys) {
  activate(w);
  w->setFocus(Qt::TabFocusReason);
  QTest::keyClick(keys, Qt::Key_End);
  QTest::keyClick(keys, Qt::Key_Home, Qt::ShiftModifier);
}

}  // namespace

// The drop-list item a text names, by its text or else its code (0-based); -1 when none.
int WindowView::itemOf(int n, const std::string& text) const {
  auto items = parseItems(state_.controls[n - 1].from);
  for (size_t i = 0; i < items.size(); ++i)
    if (sameTextNoCase(items[i].text, text)) return static_cast<int>(i);
  for (size_t i = 0; i < items.size(); ++i)
    if (sameTextNoCase(items[i].code, text)) return static_cast<int>(i);
  return -1;
}

bool WindowView::typeInto(int n, const std::string& text) {
  QWidget* w = widgetOf(n);
  if (!w || !w->isVisible() || !w->isEnabled()) return false;
  Item& item = items_[n - 1];
  switch (def(n).kind) {
    case ControlKind::Entry:
    case ControlKind::Spin: {
      bool readOnly = def(n).kind == ControlKind::Entry ? static_cast<QLineEdit*>(w)->isReadOnly()
                                                        : static_cast<QDoubleSpinBox*>(w)->isReadOnly();
      if (readOnly) return false;
      focusForTyping(w, w);
      typeKeys(w, qs(text));
      QTest::keyClick(w, Qt::Key_Return);
      return true;
    }
    case ControlKind::Combo: {
      auto* c = static_cast<QComboBox*>(w);
      if (!c->lineEdit() || c->lineEdit()->isReadOnly()) return false;
      focusForTyping(c, c->lineEdit());
      typeKeys(c->lineEdit(), qs(text));
      QTest::keyClick(c->lineEdit(), Qt::Key_Return);
      return true;
    }
    case ControlKind::TextBox: {
      auto* t = static_cast<QPlainTextEdit*>(w);
      if (t->isReadOnly()) return false;
      activate(t);
      t->setFocus(Qt::TabFocusReason);
      QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);  // all of it, to type over
      typeKeys(t, qs(text));
      item.sentText.reset();
      QTest::keyClick(t, Qt::Key_Tab);  // leaves it
      // Left unchanged, it is still accepted, as every typed control is.
      if (!item.sentText) commitText(n, true);
      return true;
    }
    case ControlKind::DropList: {
      auto* c = static_cast<QComboBox*>(w);
      int found = itemOf(n, text);
      if (found < 0 || found >= c->count()) return false;
      // The list opened from the keyboard, walked down to the item, chosen with Enter.
      activate(c);
      c->setFocus(Qt::TabFocusReason);
      QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
      QAbstractItemView* popup = c->view();
      if (!popup || !popup->isVisible()) return false;
      QTest::keyClick(popup, Qt::Key_Home);
      for (int i = 0; i < found; ++i) QTest::keyClick(popup, Qt::Key_Down);
      QTest::keyClick(popup, Qt::Key_Return);
      return true;
    }
    default: return false;
  }
}

bool WindowView::setInto(int n, const std::string& text) {
  QWidget* w = widgetOf(n);
  if (!w || !w->isVisible() || !w->isEnabled()) return false;
  switch (def(n).kind) {
    case ControlKind::Entry: {
      auto* e = static_cast<QLineEdit*>(w);
      if (e->isReadOnly()) return false;
      e->setFocus(Qt::OtherFocusReason);
      // The text reaches the runtime whole, so the picture's rule judges it as it does through
      // the scripted display; the entry shows what the runtime kept afterwards.
      int limit = e->maxLength();
      e->setMaxLength(kNoLimit);
      e->setText(qs(text));
      commitText(n, true);
      e->setMaxLength(limit);
      return true;
    }
    case ControlKind::TextBox: {
      auto* t = static_cast<TextBox*>(w);
      if (t->isReadOnly()) return false;
      t->setFocus(Qt::OtherFocusReason);
      // Whole, as into an entry: the runtime judges it.
      int limit = t->maxLength();
      t->setMaxLength(0);
      t->setPlainText(qs(text));
      commitText(n, true);
      t->setMaxLength(limit);
      return true;
    }
    case ControlKind::Spin: {
      auto* sp = static_cast<QDoubleSpinBox*>(w);
      bool ok = false;
      double v = readNumber(text, &ok);
      if (!ok || sp->isReadOnly() || v < sp->minimum() || v > sp->maximum()) return false;
      sp->setFocus(Qt::OtherFocusReason);
      {
        QSignalBlocker block(sp);
        sp->setValue(v);
      }
      // The text goes as given, so the picture's rule judges it as it would any entry.
      items_[n - 1].sentText = text;
      send({UserAction::Kind::Type, n, text, 0});
      return true;
    }
    case ControlKind::DropList: {
      auto* c = static_cast<QComboBox*>(w);
      int found = itemOf(n, text);
      if (found < 0 || found >= c->count()) return false;
      c->setFocus(Qt::OtherFocusReason);
      c->setCurrentIndex(found);
      emit c->activated(found);
      return true;
    }
    case ControlKind::Combo: {
      auto* c = static_cast<QComboBox*>(w);
      c->setFocus(Qt::OtherFocusReason);
      // Whole, as into an entry: the runtime judges it.
      int limit = c->lineEdit() ? c->lineEdit()->maxLength() : kNoLimit;
      if (c->lineEdit()) c->lineEdit()->setMaxLength(kNoLimit);
      c->setEditText(qs(text));
      commitText(n, true);
      if (c->lineEdit()) c->lineEdit()->setMaxLength(limit);
      return true;
    }
    default: return false;
  }
}

bool WindowView::pressControl(int n) {
  QWidget* w = widgetOf(n);
  if (!w || !w->isVisible() || !w->isEnabled()) return false;
  switch (def(n).kind) {
    case ControlKind::Button:
      activate(w);
      clickAt(w);
      return true;
    case ControlKind::Check:
    case ControlKind::Radio: {
      // On its box: a check box stretched across its column takes clicks only on box and text.
      QStyle::PixelMetric box = def(n).kind == ControlKind::Check ? QStyle::PM_IndicatorWidth
                                                                   : QStyle::PM_ExclusiveIndicatorWidth;
      activate(w);
      clickAt(w, QPoint(w->style()->pixelMetric(box, nullptr, w) / 2 + 1, w->height() / 2));
      return true;
    }
    default: return false;
  }
}

bool WindowView::chooseTab(int n, int number) {
  auto* sheet = qobject_cast<QTabWidget*>(widgetOf(n));
  if (!sheet || !sheet->isVisible() || !sheet->isEnabled()) return false;
  int index = number - 1;
  if (index < 0 || index >= sheet->count() || !sheet->isTabVisible(index) || !sheet->isTabEnabled(index))
    return false;
  bool current = sheet->currentIndex() == index;
  activate(sheet);
  clickAt(sheet->tabBar(), sheet->tabBar()->tabRect(index).center());
  // The tab in front chosen again is still a choice.
  if (current) send({UserAction::Kind::Tab, n, "", number});
  return true;
}

bool WindowView::highlightRow(int n, int number) {
  auto* list = qobject_cast<ListWidget*>(widgetOf(n));
  if (!list || !list->isVisible() || !list->isEnabled()) return false;
  if (number < 1 || number > list->topLevelItemCount()) return false;
  QTreeWidgetItem* item = list->topLevelItem(number - 1);
  bool current = list->highlighted() == number;
  activate(list);
  list->scrollToItem(item);
  clickAt(list->viewport(), list->visualItemRect(item).center());
  // Highlighting the highlighted row again is still a choice.
  if (current) list->highlight(number);
  return true;
}

bool WindowView::pressTool(const std::string& name) {
  for (const ToolButton& t : state_.tools) {
    if (!sameTextNoCase(t.name, name)) continue;
    QWidget* button = toolButtons_.value(t.id);
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    activate(button);
    clickAt(button);
    return true;
  }
  return false;
}

bool WindowView::pressKey(int n, int code) {
  QWidget* w = n ? widgetOf(n) : focusWidget();
  if (n && (!w || !w->isVisible() || !w->isEnabled())) return false;
  if (!w) w = this;
  activate(w);
  if (n) w->setFocus(Qt::OtherFocusReason);
  if (code == kExtraButtonCode) {
    QTest::mouseClick(w, Qt::XButton1);
    return true;
  }
  Qt::Key key{};
  Qt::KeyboardModifiers modifiers;
  if (!keyOfCode(code, key, modifiers)) return false;
  QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key, modifiers);
  return true;
}

}  // namespace kopa::desktop
