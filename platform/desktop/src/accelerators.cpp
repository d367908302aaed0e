#include "accelerators.h"

#include "window_view.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace kopa::desktop {

namespace {

// Alt with a letter or digit, nothing else held.
bool isAltLetter(const QKeyEvent& k) {
  if ((k.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier)) != Qt::AltModifier)
    return false;
  return !k.text().isEmpty() || (k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z) || (k.key() >= Qt::Key_0 && k.key() <= Qt::Key_9);
}

// The accelerator a control shows: a button's, or a prompt's that labels an entry.
QKeySequence acceleratorOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return QKeySequence::mnemonic(b->text());
  if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) return QKeySequence::mnemonic(l->text());
  return {};
}

// The controls on screen, in window order, that show the key as their accelerator.
std::vector<int> answering(const WindowView& view, const QKeyEvent& k) {
  std::vector<int> out;
  if (!isAltLetter(k)) return out;
  const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(k.key())));
  const int count = static_cast<int>(view.definition().controls.size());
  for (int n = 1; n <= count; ++n) {
    QWidget* w = view.widgetOf(n);
    if (w && w->isVisible() && acceleratorOf(w) == wanted) out.push_back(n);
  }
  return out;
}

int depth(const QWidget* w) {
  int d = 0;
  for (; w; w = w->parentWidget()) ++d;
  return d;
}

// How deep the innermost container holding both widgets lies.
int sharedDepth(const QWidget* a, const QWidget* b) {
  for (const QWidget* p = a; p; p = p->parentWidget())
    if (p == b || p->isAncestorOf(b)) return depth(p);
  return 0;
}

// The list the user is in: the focused list, or the list whose button has the focus.
int listOfFocus(const WindowView& view, int focused) {
  if (!focused) return 0;
  const auto& controls = view.state().controls;
  if (focused <= static_cast<int>(controls.size()) && controls[static_cast<size_t>(focused - 1)].hasList) return focused;
  for (size_t n = 0; n < controls.size(); ++n) {
    const auto& b = controls[n].buttons;
    if (std::find(b.begin(), b.end(), focused) != b.end()) return static_cast<int>(n + 1);
  }
  return 0;
}

}  // namespace

bool sharedAccelerator(const WindowView& view, const QKeyEvent& key) { return answering(view, key).size() > 1; }

bool pressSharedAccelerator(const WindowView& view, const QKeyEvent& key, QWidget* focus) {
  std::vector<int> usable;
  for (int n : answering(view, key))
    if (view.widgetOf(n)->isEnabled()) usable.push_back(n);
  if (usable.empty()) return false;
  int chosen = usable.front();
  if (int list = listOfFocus(view, view.controlOf(focus))) {
    const auto& own = view.state().controls[static_cast<size_t>(list - 1)].buttons;
    auto mine = std::find_if(usable.begin(), usable.end(), [&](int n) { return std::find(own.begin(), own.end(), n) != own.end(); });
    if (mine != usable.end()) chosen = *mine;
  } else if (focus) {
    int best = -1;
    for (int n : usable)
      if (int d = sharedDepth(view.widgetOf(n), focus); d > best) best = d, chosen = n;
  }
  QWidget* w = view.widgetOf(chosen);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->animateClick();
  else if (auto* l = qobject_cast<QLabel*>(w)) l->buddy()->setFocus(Qt::ShortcutFocusReason);
  return true;
}

}  // namespace kopa::desktop
