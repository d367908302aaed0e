/*
 * Builds the runtime's message box and STOP prompt on QMessageBox and blocks in exec() until one
 * is answered. A request's button bits pass through one table that gives each its Qt button and
 * Spanish caption, and the button clicked is mapped back to its bit for the caller. A scripted
 * answer takes the same path: a click queued before exec() and delivered by the dialog's own event
 * loop.
 */
#include "message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <utility>
#include <vector>

namespace kopa::desktop {

namespace {

struct ButtonKind {
  unsigned runtime;
  QMessageBox::StandardButton standard;
  const char* caption;
};

const std::vector<ButtonKind>& buttonKinds() {
  static const std::vector<ButtonKind> kinds = {
      {ButtonOk, QMessageBox::Ok, "&Aceptar"},        {ButtonYes, QMessageBox::Yes, "&Sí"},
      {ButtonNo, QMessageBox::No, "&No"},             {ButtonAbort, QMessageBox::Abort, "A&nular"},
      {ButtonRetry, QMessageBox::Retry, "&Reintentar"}, {ButtonIgnore, QMessageBox::Ignore, "&Omitir"},
      {ButtonCancel, QMessageBox::Cancel, "&Cancelar"}, {ButtonHelp, QMessageBox::Help, "A&yuda"},
  };
  return kinds;
}

QMessageBox::Icon iconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Hand: return QMessageBox::Critical;
    case MessageIcon::None: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// A '|' in the runtime's text is a line break: "Uno|Dos" shows as two lines.
QString lines(const std::string& text) { return QString::fromStdString(text).replace('|', '\n'); }

const char* kProgramName = "KOPA2";

// A box is at least as wide as the title bar needs to show its caption whole: the caption in a
// bold face (as window managers draw titles), with room for the bar's icon and buttons.
void fitCaption(QMessageBox& box) {
  QFont bold = box.font();
  bold.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 5 * bar;
  // An empty spacer in a new last row, across all columns, holds the width; with a title bar 30
  // pixels high it is the caption plus 150. The title must be set before this runs, as it is
  // measured here.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

// Without a default the lowest bit set wins: buttons 6 fails on 1 and gives 2. No buttons at all
// gives OK, the same button showMessageBox then puts up.
unsigned defaultAnswer(const MessageRequest& r) {
  if (r.defaultButton) return r.defaultButton;
  for (unsigned b = 1; b <= ButtonHelp; b <<= 1)
    if (r.buttons & b) return b;
  return ButtonOk;
}

unsigned showMessageBox(QWidget* owner, const MessageRequest& r, std::optional<unsigned> answer) {
  QMessageBox box(owner);
  box.setWindowTitle(r.caption.empty() ? QString(kProgramName) : QString::fromStdString(r.caption));
  box.setText(lines(r.text));
  box.setIcon(iconOf(r.icon));
  // Message text may hold '<' or '&'; left to detect the format, Qt could render it as markup.
  box.setTextFormat(Qt::PlainText);
  fitCaption(box);
  unsigned buttons = r.buttons ? r.buttons : ButtonOk;
  std::vector<std::pair<QAbstractButton*, unsigned>> shown;
  for (const auto& k : buttonKinds()) {
    if (!(buttons & k.runtime)) continue;
    QPushButton* b = box.addButton(k.standard);
    b->setText(QString::fromUtf8(k.caption));
    shown.emplace_back(b, k.runtime);
  }
  auto buttonFor = [&](unsigned runtime) -> QAbstractButton* {
    for (auto& [b, kind] : shown)
      if (kind == runtime) return b;
    return nullptr;
  };
  if (auto* d = buttonFor(defaultAnswer(r))) box.setDefaultButton(static_cast<QPushButton*>(d));
  // Escape takes the first of these the box has: No in a Yes/No box, Cancel where there is one.
  for (unsigned escape : {ButtonCancel, ButtonNo, ButtonOk})
    if (auto* e = buttonFor(escape)) {
      box.setEscapeButton(e);
      break;
    }
  if (answer) {
    QAbstractButton* target = buttonFor(*answer);
    // Answered as a user would: by clicking the button once the box shows.
    QTimer::singleShot(0, &box, [&box, target] {
      if (target) target->click();
      else box.reject();
    });
  }
  box.exec();
  // An answer the box has no button for rejected the dialog, and goes back to the caller as given.
  if (answer && !buttonFor(*answer)) return *answer;
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [b, kind] : shown)
    if (b == clicked) return kind;
  return defaultAnswer(r);
}

bool showStop(QWidget* owner, const std::string& text, bool offerEnd, bool answerAtOnce) {
  QMessageBox box(owner);
  box.setWindowTitle(kProgramName);
  box.setText(lines(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::Critical);
  QPushButton* goOn = box.addButton(QString::fromUtf8("&Continuar"), QMessageBox::AcceptRole);
  QPushButton* end = offerEnd ? box.addButton(QString::fromUtf8("&Terminar el programa"), QMessageBox::DestructiveRole)
                              : nullptr;
  box.setDefaultButton(goOn);
  // Escape counts as going on, so dismissing the prompt does not end the program.
  box.setEscapeButton(goOn);
  if (answerAtOnce) QTimer::singleShot(0, goOn, [goOn] { goOn->click(); });
  box.exec();
  // Without the end button `end` is null, and so may clickedButton() be: the first test keeps two
  // nulls from counting as a choice to end.
  return end && box.clickedButton() == end;
}

}  // namespace kopa::desktop
