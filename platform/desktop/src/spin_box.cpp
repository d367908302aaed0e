#include "spin_box.h"

namespace kopa::desktop {

QValidator::State SpinBox::validate(QString& text, int& position) const {
  QValidator::State state = QDoubleSpinBox::validate(text, position);
  if (state != QValidator::Invalid) return state;
  // Digits with signs, points, commas and blanks: a number as someone types it.
  for (QChar c : text)
    if (!c.isDigit() && !QStringLiteral(",.-+ ").contains(c)) return QValidator::Invalid;
  return QValidator::Intermediate;
}

void SpinBox::fixup(QString&) const {}

bool SpinBox::holdsTyped() const {
  QString typed = text();
  int position = 0;
  return QDoubleSpinBox::validate(typed, position) == QValidator::Acceptable;
}

}  // namespace kopa::desktop
