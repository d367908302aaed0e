#pragma once
// A number entry with arrows. What the clerk types that is no number it can hold (a decimal
// comma, a decimal in a whole number) is taken as typed, for the runtime to refuse saying why:
// never quietly dropped key by key, as "2,5" would become 25.
#include <QDoubleSpinBox>

namespace kopa::desktop {

class SpinBox : public QDoubleSpinBox {
  Q_OBJECT
public:
  using QDoubleSpinBox::QDoubleSpinBox;

  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;  // mends nothing: "2,5" never becomes 25
  bool holdsTyped() const;  // what is typed is a number it holds
};

}  // namespace kopa::desktop
