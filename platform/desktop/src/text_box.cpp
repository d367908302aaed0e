#include "text_box.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kopa::desktop {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { cutToLimit(position, added); });
}

// What it holds already stays: only what goes in after is limited.
void TextBox::setMaxLength(int characters) { maxLength_ = characters; }

// What went in beyond the limit comes out again, from the end of what went in: the cursor stays
// right after what was kept.
void TextBox::cutToLimit(int position, int added) {
  if (cutting_ || maxLength_ <= 0 || added <= 0) return;
  int excess = static_cast<int>(toPlainText().size()) - maxLength_;
  if (excess <= 0) return;
  // A change that reaches the end of the text counts the end of its last line too.
  int end = std::min(position + added, document()->characterCount() - 1);
  excess = std::min(excess, end - position);
  cutting_ = true;
  QTextCursor cut(document());
  cut.setPosition(end - excess);
  cut.setPosition(end, QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  cutting_ = false;
}

}  // namespace kopa::desktop
