#pragma once
// Entries marked upper case or capitalised turn what is typed into capitals as it is typed.
#include <QValidator>

namespace kopa::desktop {

class CaseValidator : public QValidator {
public:
  enum Mode { Upper, Capitalised };
  CaseValidator(Mode mode, QObject* parent) : QValidator(parent), mode_(mode) {}

  State validate(QString& input, int&) const override {
    if (mode_ == Upper) {
      input = input.toUpper();
      return Acceptable;
    }
    bool start = true;
    for (auto& ch : input) {
      if (start && ch.isLetter()) ch = ch.toUpper();
      start = ch.isSpace();
    }
    return Acceptable;
  }

private:
  Mode mode_;
};

}  // namespace kopa::desktop
