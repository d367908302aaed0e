#include "window_view.h"

#include "case_validator.h"
#include "form_plan.h"
#include "list_widget.h"
#include "spin_box.h"
#include "text_box.h"

#include <kopa/rt/picture.h>
#include <kopa/rt/value.h>
#include <kopa/rt/window.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace kopa::desktop {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool isNumeric(const ControlDef& d) {
  return !d.picture.empty() && Picture::parse(d.picture).kind == Picture::Kind::Number;
}

// Controls whose text the user types and leaves (a spin's value is judged on Enter or a change).
bool takesText(ControlKind k) {
  return k == ControlKind::Entry || k == ControlKind::TextBox || k == ControlKind::Combo;
}

std::string withoutAccelerator(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size() && s[i + 1] == '&') {
      out += '&';
      ++i;
    } else if (s[i] != '&') {
      out += s[i];
    }
  }
  return out;
}

// A tab strip is about this high, in dialog units, above the pages of a sheet.
constexpr int kTabStripHeight = 14;
constexpr int kTextBoxLines = 4;
constexpr int kAbsoluteMargin = 4;  // right of and below placed controls
constexpr int kPickButtonMargin = 12;  // around the caption of a button beside a field

// Wide enough for the picture's characters (at most 40 of them) and the entry's frame.
int pictureWidth(const QWidget& w, const std::string& picture) {
  constexpr int kWidestShown = 40;
  constexpr int kFrame = 12;  // pixels: the frame and the margins of an entry
  Picture p = Picture::parse(picture);
  int chars = std::clamp(p.width, 1, kWidestShown);
  return w.fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + kFrame;
}

}  // namespace

WindowView::WindowView(const WindowDef& def, const WindowState& first, QWidget* owner)
    : QWidget(owner, Qt::Window), def_(&def) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  if (owner) setWindowModality(Qt::WindowModal);
  units_ = DialogUnits::of(this);
  build(first);
}

// Building ------------------------------------------------------------------------------------

void WindowView::build(const WindowState& first) {
  int count = static_cast<int>(def_->controls.size());
  items_.resize(count);
  std::vector<int> parents(count + 1, 0);
  for (int n = 1; n <= count; ++n) {
    items_[n - 1].def = &def_->controls[n - 1];
    parents[n] = n - 1 < static_cast<int>(first.controls.size()) ? first.controls[n - 1].parent : 0;
    const ControlDef& d = def_->controls[n - 1];
    absolute_ = absolute_ || d.x > 0 || d.y > 0;
  }
  // A definition that places its controls shows each in its own container.
  std::vector<int> shown = absolute_ ? parents : shownIn(*def_, parents);
  std::vector<std::vector<int>> kids(count + 1);
  for (int n = 1; n <= count; ++n) kids[shown[n]].push_back(n);
  auto* outer = new QVBoxLayout(this);
  // Made before the controls, the toolbar's buttons come first when Tab goes round.
  renderTools(first.tools);
  auto* body = new QWidget(this);
  outer->addWidget(body, 1);
  if (absolute_) {
    buildAbsolute(0, body, 0, 0, kids);
    // The window's own size, and never less than what its controls cover.
    QRect covered = body->childrenRect();
    int margin = units_.px(kAbsoluteMargin);
    body->setMinimumSize(std::max(units_.px(def_->w), covered.right() + margin),
                         std::max(units_.py(def_->h), covered.bottom() + margin));
  } else {
    buildForm(0, body, kids);
  }
  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(def_->resizable);
  for (auto*& z : zones_) {
    z = new QLabel(status_);
    status_->addWidget(z, 1);
  }
  outer->addWidget(status_);
  outer->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= count; ++n) connectWidget(n);
}

void WindowView::buildForm(int container, QWidget* host, const std::vector<std::vector<int>>& kids) {
  auto* grid = new QGridLayout(host);
  grid->setColumnStretch(1, 1);
  ContainerPlan plan = planContainer(*def_, kids[container]);
  int row = 0;
  bool stretches = false;
  // Widgets are made in the order they stand, which is the order the focus moves in.
  auto buttonRow = [&](const std::vector<int>& buttons) {
    auto* line = new QHBoxLayout;
    line->addStretch(1);
    for (int b : buttons) line->addWidget(makeWidget(b, host, kids));
    return line;
  };
  for (const PlanUnit& u : plan.units) {
    switch (u.kind) {
      case PlanUnit::Kind::Field: {
        QWidget* label = u.label ? makeWidget(u.label, host, kids) : nullptr;
        QWidget* field = makeWidget(u.main, host, kids);
        auto* line = new QHBoxLayout;
        line->addWidget(field, fieldStretches(u.main) ? 1 : 0);
        for (int a : u.after) {
          QWidget* beside = makeWidget(a, host, kids);
          if (auto* pick = qobject_cast<QPushButton*>(beside)) {
            if (!items_[u.main - 1].pick) items_[u.main - 1].pick = a;
            pick->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            pick->setMaximumWidth(pick->fontMetrics().horizontalAdvance(pick->text()) + units_.px(kPickButtonMargin));
          }
          line->addWidget(beside);
        }
        if (!fieldStretches(u.main)) line->addStretch(1);
        if (label) {
          grid->addWidget(label, row, 0);
          if (auto* l = qobject_cast<QLabel*>(label)) l->setBuddy(field);
        }
        grid->addLayout(line, row, 1);
        if (def(u.main).kind == ControlKind::TextBox) {
          grid->setRowStretch(row, 1);
          stretches = true;
        }
        ++row;
        break;
      }
      case PlanUnit::Kind::List: {
        auto* block = new QVBoxLayout;
        for (int c : u.before) block->addWidget(makeWidget(c, host, kids));
        auto* list = static_cast<ListWidget*>(makeWidget(u.main, host, kids));
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(list, 1);
        if (list->pageBar()) line->addWidget(list->pageBar());
        block->addLayout(line, 1);
        if (!u.after.empty()) block->addLayout(buttonRow(u.after));
        grid->addLayout(block, row, 0, 1, 2);
        grid->setRowStretch(row++, 1);
        stretches = true;
        break;
      }
      case PlanUnit::Kind::Wide: {
        grid->addWidget(makeWidget(u.main, host, kids), row, 0, 1, 2);
        if (holdsList(u.main, kids)) {
          grid->setRowStretch(row, 1);
          stretches = true;
        }
        ++row;
        break;
      }
    }
  }
  if (!stretches) grid->setRowStretch(row++, 1);
  if (!plan.buttons.empty()) grid->addLayout(buttonRow(plan.buttons), row, 0, 1, 2);
}

// The rows a list has room for at least: those of its definition's height, and ten for the
// window's main list, a clerk's first reading.
int WindowView::rowsFor(int n) const {
  constexpr int kUnitsPerRow = 10;  // dialog units a row takes in a definition
  constexpr int kMainRows = 10, kOtherRows = 4;
  int main = controlNumber(*def_, "?Browse:1");
  for (int k = 1; !main && k <= static_cast<int>(items_.size()); ++k)
    if (def(k).kind == ControlKind::List) main = k;
  int rows = def(n).h / kUnitsPerRow;
  return std::max(rows, n == main ? kMainRows : kOtherRows);
}

// Text boxes, and entries and displays without a picture to size them, take the field column's
// width; the others are as wide as their picture or their items.
bool WindowView::fieldStretches(int n) const {
  const ControlDef& d = def(n);
  switch (d.kind) {
    case ControlKind::TextBox: return true;
    case ControlKind::Entry:
    case ControlKind::Display: return d.picture.empty();
    default: return false;
  }
}

bool WindowView::holdsList(int n, const std::vector<std::vector<int>>& kids) const {
  for (int k : kids[n]) {
    ControlKind kind = def(k).kind;
    if (kind == ControlKind::List || kind == ControlKind::TextBox || holdsList(k, kids)) return true;
  }
  return false;
}

void WindowView::buildAbsolute(int container, QWidget* host, int ox, int oy,
                               const std::vector<std::vector<int>>& kids) {
  for (int n : kids[container]) {
    const ControlDef& d = def(n);
    if (d.kind == ControlKind::Tab || d.kind == ControlKind::Radio) continue;  // built by their container
    QWidget* w = makeWidget(n, host, kids);
    if (d.w > 0 && d.h > 0) w->setGeometry(units_.rect(d.x - ox, d.y - oy, d.w, d.h));
    else {
      w->adjustSize();
      w->move(units_.px(d.x - ox), units_.py(d.y - oy));
    }
  }
}

QWidget* WindowView::makeWidget(int n, QWidget* host, const std::vector<std::vector<int>>& kids) {
  Item& item = items_[n - 1];
  const ControlDef& d = *item.def;
  QWidget* w = nullptr;
  const bool absolute = absolute_;
  switch (d.kind) {
    case ControlKind::Entry: {
      auto* e = new QLineEdit(host);
      if (d.attrs & AttrPassword) e->setEchoMode(QLineEdit::Password);
      if (d.attrs & AttrUpper) e->setValidator(new CaseValidator(CaseValidator::Upper, e));
      else if (d.attrs & AttrCaps) e->setValidator(new CaseValidator(CaseValidator::Capitalised, e));
      if (isNumeric(d) || (d.attrs & AttrRight)) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      w = e;
      break;
    }
    case ControlKind::TextBox: {
      auto* t = new TextBox(host);
      t->setTabChangesFocus(true);
      t->setMinimumHeight(units_.py(8 * kTextBoxLines + 4));
      w = t;
      break;
    }
    case ControlKind::Display: {
      auto* l = new QLabel(host);
      l->setTextFormat(Qt::PlainText);
      if (isNumeric(d) || (d.attrs & AttrRight)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      w = l;
      break;
    }
    case ControlKind::Prompt: {
      auto* l = new QLabel(host);
      l->setTextFormat(Qt::PlainText);
      w = l;
      break;
    }
    case ControlKind::Button: {
      auto* b = new QPushButton(qs(d.text), host);
      b->setAutoDefault(false);
      w = b;
      break;
    }
    case ControlKind::Check: w = new QCheckBox(qs(d.text), host); break;
    case ControlKind::DropList:
    case ControlKind::Combo: {
      auto* c = new QComboBox(host);
      if (d.kind == ControlKind::Combo) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
      }
      w = c;
      break;
    }
    case ControlKind::Spin: {
      auto* s = new SpinBox(host);
      Picture p = d.picture.empty() ? Picture{} : Picture::parse(d.picture);
      int digits = p.width > 0 ? std::min(p.width - (p.decimals ? p.decimals + 1 : 0), 15) : 9;
      double top = std::pow(10.0, std::max(digits, 1)) - 1;
      s->setDecimals(p.decimals);
      s->setRange(p.negative ? -top : 0, top);
      // The runtime reads a decimal point, and a comma is no part of a number typed here.
      QLocale c = QLocale::c();
      c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
      s->setLocale(c);
      s->setKeyboardTracking(false);
      s->setGroupSeparatorShown(false);
      s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      w = s;
      break;
    }
    case ControlKind::Radio: w = new QRadioButton(qs(d.text), host); break;
    case ControlKind::List: w = new ListWidget(d, units_, rowsFor(n), !absolute, host); break;
    case ControlKind::Group:
    case ControlKind::Option: {
      auto* g = new QGroupBox(qs(withoutAccelerator(d.text)), host);
      if (d.kind == ControlKind::Group) {
        if (absolute) buildAbsolute(n, g, d.x, d.y, kids);
        else buildForm(n, g, kids);
      } else {
        auto* column = new QVBoxLayout(g);
        for (int r : kids[n]) {
          if (def(r).kind != ControlKind::Radio) continue;
          QWidget* radio = makeWidget(r, g, kids);
          if (absolute && def(r).w > 0) radio->setGeometry(units_.rect(def(r).x - d.x, def(r).y - d.y, def(r).w, def(r).h));
          else column->addWidget(radio);
        }
        if (absolute) delete column;
      }
      w = g;
      break;
    }
    case ControlKind::Sheet: {
      auto* sheet = new QTabWidget(host);
      // Every tab name shows whole: the window widens to the tab bar rather than scroll it.
      sheet->setUsesScrollButtons(false);
      sheet->setElideMode(Qt::ElideNone);
      int position = 0;
      for (int t : kids[n]) {
        if (def(t).kind != ControlKind::Tab) continue;
        auto* page = new QWidget(sheet);
        sheet->addTab(page, qs(def(t).text));
        items_[t - 1].widget = page;
        items_[t - 1].sheet = sheet;
        items_[t - 1].tabPosition = position++;
        numbers_.insert(page, t);
        if (absolute) buildAbsolute(t, page, d.x, d.y + kTabStripHeight, kids);
        else buildForm(t, page, kids);
      }
      w = sheet;
      break;
    }
    case ControlKind::Tab: return nullptr;
  }
  // A list shows no tip: it would cover the rows under the pointer.
  if (!d.tip.empty() && d.kind != ControlKind::List) w->setToolTip(qs(d.tip));
  // In a form laid out by the display, a size of the definition is the least the control gets.
  if (!absolute) {
    if (d.w > 0) w->setMinimumWidth(units_.px(d.w));
    if (d.h > 0 && d.kind != ControlKind::List) w->setMinimumHeight(units_.py(d.h));  // a list: its rows
    // An entry or a value shown is as wide as its picture, so it stands near its prompt.
    if ((d.kind == ControlKind::Entry || d.kind == ControlKind::Display) && !d.picture.empty())
      w->setFixedWidth(std::max(pictureWidth(*w, d.picture), d.w > 0 ? units_.px(d.w) : 0));
  }
  w->setObjectName(qs(d.name));
  item.widget = w;
  numbers_.insert(w, n);
  return w;
}

// Signals into user actions -------------------------------------------------------------------

void WindowView::connectWidget(int n) {
  Item& item = items_[n - 1];
  QWidget* w = item.widget;
  if (!w) return;
  const ControlDef& d = *item.def;
  auto press = [this, n] { pressed(n); };
  switch (d.kind) {
    case ControlKind::Entry: {
      auto* e = static_cast<QLineEdit*>(w);
      e->installEventFilter(this);
      connect(e, &QLineEdit::returnPressed, this, [this, n, e] {
        commitText(n, true);
        if (e->hasFocus()) focusNextChild();
      });
      break;
    }
    case ControlKind::TextBox: w->installEventFilter(this); break;
    case ControlKind::Button:
      w->installEventFilter(this);  // Enter presses it
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, press);
      break;
    case ControlKind::Check:
    case ControlKind::Radio:
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, press);
      break;
    case ControlKind::DropList:
    case ControlKind::Combo: {
      auto* c = static_cast<QComboBox*>(w);
      connect(c, &QComboBox::activated, this, [this, n, c](int index) {
        std::string text = c->itemText(index).toStdString();
        Item& item = items_[n - 1];
        if (rendering_ || (item.sentText && *item.sentText == text)) return;
        item.sentText = text;  // Enter in a combo's text also activates it: one Type for both
        send({UserAction::Kind::Type, n, text, 0});
      });
      if (c->lineEdit()) {
        c->lineEdit()->installEventFilter(this);
        numbers_.insert(c->lineEdit(), n);
        connect(c->lineEdit(), &QLineEdit::returnPressed, this, [this, n] { commitText(n, true); });
      }
      break;
    }
    case ControlKind::Spin: {
      auto* s = static_cast<QDoubleSpinBox*>(w);
      connect(s, &QDoubleSpinBox::valueChanged, this, [this, n](double) { commitText(n, true); });
      s->installEventFilter(this);
      break;
    }
    case ControlKind::List: {
      auto* l = static_cast<ListWidget*>(w);
      l->onRow = [this, n](int row) { send({UserAction::Kind::Row, n, "", row}); };
      l->onScroll = [this, n](EventKind how, int at) { send({UserAction::Kind::Scroll, n, "", static_cast<int>(how), at}); };
      l->onAccept = press;
      l->onRows = [this, n](int rows) { send({UserAction::Kind::Rows, n, "", rows}); };
      // An entry of the popup menu: its key on the list, or a click on its button.
      l->onMenu = [this, n](const MenuItem& m) {
        if (m.button) clickButton(m.button);
        else if (m.keycode) send({UserAction::Kind::Key, n, "", m.keycode});
      };
      l->onTyped = [this, n](const QString& text) { typedOnList(n, text); };
      break;
    }
    case ControlKind::Sheet: {
      auto* sheet = static_cast<QTabWidget*>(w);
      connect(sheet, &QTabWidget::currentChanged, this, [this, n](int index) {
        if (index >= 0) send({UserAction::Kind::Tab, n, "", index + 1});
      });
      break;
    }
    default: break;
  }
}

std::string WindowView::widgetText(int n) const {
  QWidget* w = items_[n - 1].widget;
  switch (def(n).kind) {
    case ControlKind::Entry: return static_cast<QLineEdit*>(w)->text().toStdString();
    case ControlKind::TextBox: return static_cast<QPlainTextEdit*>(w)->toPlainText().toStdString();
    case ControlKind::Combo:
    case ControlKind::DropList: return static_cast<QComboBox*>(w)->currentText().toStdString();
    case ControlKind::Spin: {
      auto* s = static_cast<QDoubleSpinBox*>(w);
      return QString::number(s->value(), 'f', s->decimals()).toStdString();
    }
    default: return {};
  }
}

// Leaving a changed entry accepts it; Enter accepts it even unchanged.
void WindowView::commitText(int n, bool enter) {
  if (rendering_) return;
  Item& item = items_[n - 1];
  std::string text = widgetText(n);
  if (item.sentText && text == *item.sentText) return;  // already on its way
  if (!enter && text == item.shown) return;
  item.sentText = text;
  send({UserAction::Kind::Type, n, text, 0});
}

// Typed into a text control since it was drawn and not yet sent to the procedure.
bool WindowView::typedNotSent(int n) const {
  const Item& item = items_[n - 1];
  if (!takesText(def(n).kind) || !item.widget) return false;
  std::string now = widgetText(n);
  return now != item.shown && !(item.sentText && *item.sentText == now);
}

// A button pressed by its accelerator or a key leaves the focus where it was: what the user typed
// there is taken first, as leaving the entry would.
void WindowView::pressed(int n) {
  if (rendering_) return;
  // The button that leaves without saving (Esc's) abandons what was typed: it is never judged.
  if (!abandons(n)) takeTyping(n);
  send({UserAction::Kind::Press, n, "", 0});
}

bool WindowView::abandons(int button) const { return button && button == boundButton(EscKey); }

void WindowView::takeTyping(int except) {
  int typing = controlOf(focusWidget());
  if (!typing || typing == except) return;
  if (def(typing).kind == ControlKind::Spin) {
    commitSpin(typing, false);
  } else if (takesText(def(typing).kind)) {
    commitText(typing, false);
  }
}

void WindowView::send(const UserAction& a) {
  if (rendering_ || !onAction) return;
  bool leaving = a.kind == UserAction::Kind::Close || (a.kind == UserAction::Kind::Press && abandons(a.control));
  if (heldBack_ && !leaving) {
    int typed = std::exchange(heldBack_, 0);
    commitText(typed, false);
  }
  switch (a.kind) {
    case UserAction::Kind::Type:
    case UserAction::Kind::Press:
    case UserAction::Kind::Row:
    case UserAction::Kind::Focus: expectedFocus_ = a.control; break;
    case UserAction::Kind::Key:
      if (a.control) expectedFocus_ = a.control;
      break;
    default: break;
  }
  onAction(a);
}

bool WindowView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut && !rendering_) {
    auto reason = static_cast<QFocusEvent*>(e)->reason();
    // Switching to another program or opening a menu does not leave the entry.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      int n = controlOf(watched);
      // Clicking the button that leaves without saving keeps the typing back: it is taken only
      // when the user goes on in the window instead.
      if (n && takesText(def(n).kind)) {
        if (abandons(controlOf(QApplication::focusWidget()))) heldBack_ = n;
        else commitText(n, false);
      }
      // A spin left with what it cannot hold keeps it, for the runtime to judge: its own
      // leaving would put its last number back.
      if (n && def(n).kind == ControlKind::Spin && watched == items_[n - 1].widget &&
          !static_cast<SpinBox*>(watched)->holdsTyped()) {
        commitSpin(n, false);
        return true;
      }
    }
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    int n = controlOf(watched);
    bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    bool typing = !k->text().isEmpty() && k->text()[0].isPrint() &&
                  !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (n && typing && items_[n - 1].styledReadOnly) {
      auto* w = items_[n - 1].widget;
      QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), readOnlyHint(n), w);
    }
    if (n && enter && def(n).kind == ControlKind::Button && watched == items_[n - 1].widget) {
      static_cast<QAbstractButton*>(items_[n - 1].widget)->click();
      return true;
    }
    if (n && enter && def(n).kind == ControlKind::Spin) {
      commitSpin(n, true);
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

bool WindowView::alerted(int code, const QObject* receiver) const {
  if (!code) return false;
  if (boundButton(code)) return true;
  int focus = controlOf(receiver);
  // A letter or digit on a list whose order has a locator entry is typing for that entry, though
  // the list's step locator of another order alerts it.
  bool letter = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
  if (letter && focus && def(focus).kind == ControlKind::List && state_.controls[focus - 1].locatorEntry) return false;
  return state_.alerts.at(code, focus);
}

int WindowView::boundButton(int code) const {
  for (const auto& [key, button] : state_.keyButtons)
    if (key == code) return button;
  return 0;
}

// As a click on the button; one the user could not click does nothing.
void WindowView::clickButton(int n) {
  auto* button = qobject_cast<QAbstractButton*>(widgetOf(n));
  if (button && button->isVisible() && button->isEnabled()) button->click();
}

bool WindowView::takeKey(int code, const QObject* receiver) {
  if (!alerted(code, receiver)) return false;
  if (int b = boundButton(code)) {
    clickButton(b);
    return true;
  }
  send({UserAction::Kind::Key, controlOf(receiver), "", code});
  return true;
}

int WindowView::controlOf(const QObject* o) const {
  for (; o; o = o->parent()) {
    auto it = numbers_.find(o);
    if (it != numbers_.end()) return it.value();
    if (o == this) return 0;
  }
  return 0;
}

QWidget* WindowView::widgetOf(int control) const {
  if (control < 1 || control > static_cast<int>(items_.size())) return nullptr;
  return items_[control - 1].widget;
}

void WindowView::closeEvent(QCloseEvent* e) {
  if (closable_) {
    e->accept();
    return;
  }
  // The procedure decides whether the window closes.
  e->ignore();
  send({UserAction::Kind::Close, 0, "", 0});
}

void WindowView::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!rendering_ && drawn_ && onPlaced)
    onPlaced(units_.ux(x()), units_.uy(y()), units_.ux(width()), units_.uy(height()));
}

void WindowView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!rendering_ && drawn_ && onPlaced)
    onPlaced(units_.ux(x()), units_.uy(y()), units_.ux(width()), units_.uy(height()));
}

// Drawing -------------------------------------------------------------------------------------

void WindowView::render(const WindowState& s) {
  rendering_ = true;
  bool first = !drawn_;
  // A form in view mode says so, and nothing in it can be changed.
  viewOnly_ = s.viewOnly;
  setWindowTitle(qs(s.title));
  renderTools(s.tools);
  for (int z = 0; z < 4; ++z) zones_[z]->setText(qs(s.status[z]));
  int count = std::min(static_cast<int>(items_.size()), static_cast<int>(s.controls.size()));
  refusedControl_ = interrupted_ ? s.focus : 0;
  for (int n = 1; n <= count; ++n) renderControl(n, s.controls[n - 1]);
  refusedControl_ = 0;
  if (s.place || first) place(s, first);
  if (first) {
    show();
    activateWindow();
  }
  bool moved = first || s.focus != state_.focus || interrupted_;
  if (moved && s.focus && (s.focus != expectedFocus_ || interrupted_ || first)) focusControl(s.focus);
  state_ = s;
  expectedFocus_ = 0;
  interrupted_ = false;
  drawn_ = true;
  rendering_ = false;
  // A list read a page at a time reads pages of the rows it has room for.
  for (auto& item : items_)
    if (item.def->kind == ControlKind::List && item.widget) static_cast<ListWidget*>(item.widget)->tellRoom();
}

void WindowView::redraw() {
  forceTexts_ = true;
  WindowState s = state_;
  s.place = false;
  render(s);
  forceTexts_ = false;
}

// What a window manager's frame takes around a window: as the last framed window had it, or
// what a title bar and borders of the style take before any has been seen.
QSize WindowView::frameRoom() const {
  static QSize seen;
  QSize framed = frameGeometry().size() - size();
  if (isVisible() && framed.width() > 0 && framed.height() > 0) seen = framed;
  if (seen.isValid() && !seen.isEmpty()) return seen;
  const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  return {2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border};
}

void WindowView::place(const WindowState& s, bool first) {
  const QSize room = frameRoom();
  const QRect screenArea = screen() ? screen()->availableGeometry() : QRect();
  if (first) {
    // As large as its contents ask, as far as the screen goes with its frame (not the two thirds
    // of it that adjustSize keeps to), never under the least its layout needs.
    QSize size = sizeHint();
    if (screenArea.isValid()) size = size.boundedTo(screenArea.size() - room);
    resize(size.expandedTo(minimumSizeHint()));
  }
  if (s.w > 0 && s.h > 0 && (def_->resizable || first)) resize(units_.px(s.w), units_.py(s.h));
  if (s.x || s.y) {
    move(units_.px(s.x), units_.py(s.y));
  } else if (first) {
    QWidget* over = parentWidget();
    QRect area = over ? over->frameGeometry() : screenArea;
    if (!area.isValid()) return;
    // Centred with its frame, and never past the screen's top or left.
    QPoint at = area.center() - QPoint((width() + room.width()) / 2, (height() + room.height()) / 2);
    if (screenArea.isValid()) at = QPoint(std::max(at.x(), screenArea.left()), std::max(at.y(), screenArea.top()));
    move(at);
  }
}

void WindowView::focusControl(int n) {
  // A prompt hands the focus to the entry it labels, a tab to the next control that takes it.
  if (n >= 1 && n <= static_cast<int>(items_.size()) && def(n).kind == ControlKind::Prompt)
    if (int labelled = labelledControl(*def_, n)) n = labelled;
  QWidget* w = widgetOf(n);
  for (int k = n; k <= static_cast<int>(items_.size()) && (!w || w->focusPolicy() == Qt::NoFocus); ++k)
    w = widgetOf(k);
  if (!w) return;
  // A window that is not the user's current one keeps its focus for when the user comes back.
  w->setFocus(Qt::OtherFocusReason);
  // Its whole text selected, as the Tab key leaves it, so that typing replaces it.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
  else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) sp->selectAll();
}

void WindowView::renderItems(int n, const ControlState& s, bool keep) {
  Item& item = items_[n - 1];
  auto* c = static_cast<QComboBox*>(item.widget);
  if (item.from != s.from || c->count() == 0) {
    item.from = s.from;
    c->clear();
    for (const auto& it : parseItems(s.from)) c->addItem(qs(it.text));
    keep = false;  // the items went, and the text typed with them
  }
  if (QLineEdit* e = c->lineEdit()) {
    e->setReadOnly(s.readOnly || viewOnly_);
    if (e->maxLength() != s.typingLimit) e->setMaxLength(s.typingLimit > 0 ? s.typingLimit : kNoLimit);
  }
  // Choosing even the item shown puts its text back into a combo's entry: the text the user is
  // in stays as it is.
  if (keep) return;
  c->setCurrentIndex(s.selected >= 1 && s.selected <= c->count() ? s.selected - 1 : -1);
  if (def(n).kind == ControlKind::Combo && c->currentText().toStdString() != s.text) c->setEditText(qs(s.text));
}

void WindowView::renderOption(int n, const ControlState& s) {
  int k = 0;
  for (auto& item : items_) {
    if (item.def->kind != ControlKind::Radio || !item.widget) continue;
    if (item.widget->parentWidget() != items_[n - 1].widget) continue;
    auto* radio = static_cast<QRadioButton*>(item.widget);
    ++k;
    // Nothing chosen is a state that an exclusive group cannot show by itself.
    radio->setAutoExclusive(false);
    radio->setChecked(k == s.selected);
    radio->setAutoExclusive(true);
  }
}

void WindowView::renderControl(int n, const ControlState& s) {
  Item& item = items_[n - 1];
  const ControlDef& d = *item.def;
  QWidget* w = item.widget;
  if (!w) return;
  const bool typing = typedNotSent(n);
  item.sentText.reset();
  if (d.kind == ControlKind::Tab) {
    if (item.sheet) {
      item.sheet->setTabVisible(item.tabPosition, !s.hidden);
      item.sheet->setTabEnabled(item.tabPosition, !s.disabled);
      item.sheet->setTabText(item.tabPosition, qs(s.text));
    }
    return;
  }
  w->setVisible(!s.hidden);
  bool choice = d.kind == ControlKind::Check || d.kind == ControlKind::Radio || d.kind == ControlKind::Option ||
                d.kind == ControlKind::DropList || d.kind == ControlKind::Combo;
  w->setEnabled(!s.disabled && !(viewOnly_ && choice));
  const bool readOnly = s.readOnly || viewOnly_;
  std::string text = shownText(d, s);
  // The control the user is in (or typed into and is given back after a refusal) keeps its text,
  // cursor and selection: what is typed there and not yet handed over, and what was handed over
  // and the procedure left as it was (a refused value, to be mended). A value the procedure
  // changed shows.
  bool editing = w == focusWidget() || w->isAncestorOf(focusWidget()) || n == refusedControl_ || n == heldBack_;
  bool keep = !forceTexts_ && drawn_ && editing && (typing || text == item.shown);
  switch (d.kind) {
    case ControlKind::Entry: {
      auto* e = static_cast<QLineEdit*>(w);
      // Typing beyond what the picture shows or the field holds is impossible; refusing it only
      // when the entry is left would lose what was typed. Setting the limit puts the cursor at
      // the end: only when it changes.
      int limit = s.typingLimit > 0 ? s.typingLimit : kNoLimit;
      if (e->maxLength() != limit) e->setMaxLength(limit);
      if (!keep && e->text().toStdString() != text) replaceText(e, qs(text), editing);
      e->setReadOnly(readOnly);
      break;
    }
    case ControlKind::TextBox: {
      auto* t = static_cast<TextBox*>(w);
      if (t->maxLength() != s.typingLimit) t->setMaxLength(s.typingLimit);
      if (!keep && t->toPlainText().toStdString() != text) t->setPlainText(qs(text));
      t->setReadOnly(readOnly);
      break;
    }
    case ControlKind::Spin: {
      auto* sp = static_cast<QDoubleSpinBox*>(w);
      QSignalBlocker block(sp);
      if (!keep && sp->value() != readNumber(text)) sp->setValue(readNumber(text));
      sp->setReadOnly(readOnly);
      break;
    }
    case ControlKind::Display: static_cast<QLabel*>(w)->setText(qs(text)); break;
    case ControlKind::Prompt: {
      auto* l = static_cast<QLabel*>(w);
      l->setText(qs(l->buddy() ? text : withoutAccelerator(text)));
      break;
    }
    case ControlKind::Button: static_cast<QPushButton*>(w)->setText(qs(text)); break;
    case ControlKind::Check: {
      auto* c = static_cast<QCheckBox*>(w);
      c->setText(qs(s.text.empty() ? d.text : s.text));
      c->setChecked(s.selected != 0);
      break;
    }
    case ControlKind::Radio: break;  // drawn with its option group
    case ControlKind::DropList:
    case ControlKind::Combo: {
      QSignalBlocker block(w);
      renderItems(n, s, keep);
      break;
    }
    case ControlKind::Option:
      static_cast<QGroupBox*>(w)->setTitle(qs(withoutAccelerator(d.text)));
      renderOption(n, s);
      break;
    case ControlKind::Group: static_cast<QGroupBox*>(w)->setTitle(qs(withoutAccelerator(text))); break;
    case ControlKind::Sheet: {
      auto* sheet = static_cast<QTabWidget*>(w);
      if (s.selected >= 1 && s.selected <= sheet->count() && sheet->currentIndex() != s.selected - 1)
        sheet->setCurrentIndex(s.selected - 1);
      break;
    }
    case ControlKind::List: static_cast<ListWidget*>(w)->render(s); break;
    case ControlKind::Tab: break;
  }
  item.shown = text;
  styleField(n, s.required, readOnly);
}

// A field is marked by its background: one that takes no typing has the window's, a required one
// a light yellow. Typing into one that takes none says why nothing shows.
void WindowView::styleField(int n, bool required, bool readOnly) {
  Item& item = items_[n - 1];
  const ControlKind kind = def(n).kind;
  if (kind == ControlKind::Prompt || kind == ControlKind::Display) return;
  readOnly = readOnly && (kind == ControlKind::Entry || kind == ControlKind::TextBox || kind == ControlKind::Spin);
  if (required == item.styledRequired && readOnly == item.styledReadOnly) return;
  item.styledRequired = required;
  item.styledReadOnly = readOnly;
  QWidget* w = item.widget;
  w->setProperty("required", required);
  if (readOnly) w->setStyleSheet(QStringLiteral("background-color: palette(window);"));
  else w->setStyleSheet(required ? QStringLiteral("background-color: #fff4c2;") : QString());
  QString tip = qs(def(n).tip);
  if (readOnly) tip = tip.isEmpty() ? readOnlyHint(n) : tip + "\n" + readOnlyHint(n);
  w->setToolTip(tip);
}

QString WindowView::readOnlyHint(int n) const {
  if (viewOnly_) return QStringLiteral("La ventana es de consulta: en ella no se escribe.");
  int pick = items_[n - 1].pick;
  if (!pick) return QStringLiteral("En este campo no se escribe.");
  return QStringLiteral("En este campo no se escribe: su valor se elige con el botón \"%1\".")
      .arg(qs(withoutAccelerator(def(pick).text)));
}

}  // namespace kopa::desktop
