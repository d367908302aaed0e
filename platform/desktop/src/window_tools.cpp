// The window's toolbar (a form's record navigation): a row of buttons above the controls, drawn
// the first time the window has any. They take the focus like any button, first when Tab goes
// round, and answer to their Alt letters.
#include "window_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kopa::desktop {

void WindowView::renderTools(const std::vector<ToolButton>& tools) {
  if (tools.empty() && !toolbar_) return;
  if (!toolbar_) {
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName("?Toolbar");
    auto* row = new QHBoxLayout(toolbar_);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, toolbar_);
  }
  auto* row = static_cast<QHBoxLayout*>(toolbar_->layout());
  for (const ToolButton& t : tools) {
    QPushButton*& b = toolButtons_[t.id];
    if (!b) {
      b = new QPushButton(QString::fromStdString(t.text), toolbar_);
      b->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
      b->setObjectName(QString::fromStdString(t.name));
      b->setToolTip(QString::fromStdString(t.tip));
      row->insertWidget(row->count() - 1, b);
      int id = t.id;
      connect(b, &QPushButton::clicked, this, [this, id] {
        if (rendering_) return;
        takeTyping(0);
        send({UserAction::Kind::Tool, 0, "", id});
      });
    }
    b->setEnabled(!t.disabled);
  }
}

}  // namespace kopa::desktop
