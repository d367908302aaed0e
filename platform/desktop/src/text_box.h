#pragma once
// A text box of several lines that takes no more characters than its field holds: keys typed,
// text pasted or dropped beyond the limit are not taken, and of a longer paste what fits is kept.
#include <QPlainTextEdit>

namespace kopa::desktop {

class TextBox : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TextBox(QWidget* parent);

  void setMaxLength(int characters);  // 0: no limit
  int maxLength() const { return maxLength_; }

private:
  void cutToLimit(int position, int added);

  int maxLength_ = 0;
  bool cutting_ = false;
};

}  // namespace kopa::desktop
