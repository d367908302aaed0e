// What the user types: on a list, for its locator; into a spin, as typed; and the value the
// procedure puts into the entry the user is in.
#include "spin_box.h"
#include "window_view.h"

#include <kopa/rt/picture.h>

#include <QApplication>
#include <QLineEdit>

namespace kopa::desktop {

// What is typed on a list goes to the locator of its sort order: the text typed since the last
// pause fills the locator's entry, as typed there, and the list seeks it in the database; the
// focus stays on the list. A locator of the keys themselves takes a capital letter as its key; a
// list without a locator takes no typing.
void WindowView::typedOnList(int list, const QString& typed) {
  int entry = state_.controls[list - 1].locatorEntry;
  if (!entry) {
    for (QChar c : typed) {
      int code = c.toUpper().unicode();
      if (code < 0x80 && state_.alerts.at(code, list)) send({UserAction::Kind::Key, list, "", code});
    }
    return;
  }
  auto* e = qobject_cast<QLineEdit*>(widgetOf(entry));
  if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) return;
  // A number, a date or a time: what cannot be part of one is no search.
  const Picture picture = Picture::parse(def(entry).picture);
  if (picture.kind > Picture::Kind::Text) {
    for (QChar c : typed)
      if (!c.isDigit() && !QStringLiteral(".-/:").contains(c)) return;
  }
  bool goesOn = search_.list == list && search_.clock.isValid() &&
                search_.clock.elapsed() <= QApplication::keyboardInputInterval();
  QString text = (goesOn ? search_.text : QString()) + typed;
  int at = static_cast<int>(text.size());
  if (const QValidator* v = e->validator()) v->validate(text, at);  // the entry's capitals
  if (text.size() > e->maxLength()) return;  // no more fits: the key is not taken
  search_.list = list;
  search_.text = text;
  search_.clock.start();
  e->setText(text);
  // A date or a number is sought once what is typed reads as one ("25.12" is not a date yet).
  std::string error;
  if (picture.kind <= Picture::Kind::Text || parseInput(text.toStdString(), picture, error)) commitText(entry, true);
}

// A spin's typing: the number it holds, or, what is typed being none it can hold, the text as
// typed, which the runtime refuses saying why.
void WindowView::commitSpin(int n, bool enter) {
  auto* s = static_cast<SpinBox*>(items_[n - 1].widget);
  if (s->holdsTyped()) {
    s->interpretText();
    commitText(n, enter);
    return;
  }
  Item& item = items_[n - 1];
  std::string typed = s->cleanText().toStdString();
  if (item.sentText && *item.sentText == typed) return;
  item.sentText = typed;
  send({UserAction::Kind::Type, n, typed, 0});
}

// A value the procedure puts into the entry the user is in is selected whole when the old one
// was (as an entry reached by Tab has it), so that typing replaces it as it would have the old.
void WindowView::replaceText(QLineEdit* e, const QString& text, bool userIsIn) {
  bool whole = e->text().isEmpty() || e->selectedText() == e->text();
  e->setText(text);
  if (userIsIn && whole) e->selectAll();
}

}  // namespace kopa::desktop
