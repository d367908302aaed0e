#include "tab_keys.h"

#include "window_view.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace kopa::desktop {

namespace {

int usableTabs(const QTabWidget& sheet) {
  int n = 0;
  for (int i = 0; i < sheet.count(); ++i)
    if (sheet.isTabVisible(i) && sheet.isTabEnabled(i)) ++n;
  return n;
}

bool changes(const QTabWidget* sheet) { return sheet && sheet->isVisible() && sheet->isEnabled() && usableTabs(*sheet) > 1; }

// The sheet the focus is in, the innermost with tabs to change; else the window's first.
QTabWidget* sheetFor(const WindowView& view, QWidget* focus) {
  for (QWidget* w = focus; w && w != &view; w = w->parentWidget())
    if (auto* sheet = qobject_cast<QTabWidget*>(w); changes(sheet)) return sheet;
  const int count = static_cast<int>(view.definition().controls.size());
  for (int n = 1; n <= count; ++n)
    if (auto* sheet = qobject_cast<QTabWidget*>(view.widgetOf(n)); changes(sheet)) return sheet;
  return nullptr;
}

// The first control of the page the Tab key reaches.
QWidget* firstOn(QWidget* page) {
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w)) continue;
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

}  // namespace

int tabStep(const QKeyEvent& k) {
  const Qt::KeyboardModifiers held = k.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool ctrl = held == Qt::ControlModifier, ctrlShift = held == (Qt::ControlModifier | Qt::ShiftModifier);
  switch (k.key()) {
    case Qt::Key_Tab: return ctrl ? 1 : ctrlShift ? -1 : 0;
    case Qt::Key_Backtab: return ctrl || ctrlShift ? -1 : 0;
    case Qt::Key_PageDown: return ctrl ? 1 : 0;
    case Qt::Key_PageUp: return ctrl ? -1 : 0;
    default: return 0;
  }
}

bool stepTab(const WindowView& view, int step, QWidget* focus) {
  QTabWidget* sheet = sheetFor(view, focus);
  if (!sheet || !step) return false;
  const int count = sheet->count();
  int next = sheet->currentIndex();
  do {
    next = (next + step + count) % count;
  } while (!sheet->isTabVisible(next) || !sheet->isTabEnabled(next));
  const bool onTab = focus && sheet->currentWidget() && sheet->currentWidget()->isAncestorOf(focus);
  // Leaving the tab leaves its entry first: what was typed there is taken before the tab changes.
  if (onTab) focus->clearFocus();
  sheet->setCurrentIndex(next);
  if (onTab)
    if (QWidget* first = firstOn(sheet->currentWidget())) first->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace kopa::desktop
