// Message boxes are real dialogs with the runtime's buttons, icons and lines; the script
// driver answers them by clicking.
#include "desk_fixture.h"

#include <kopa/desktop/desktop_display.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace desk;
using kopa::ButtonNo;
using kopa::ButtonYes;

// The poll timer has to be running before the press, since it looks for the box while the box is
// open and clicks it there. The answer chosen is No because the default is Yes, so a No in
// `seen.answer` can only come from the click.
TEST_F(DeskTest, MessageBoxIsADialogWithTheRuntimesButtonsAndLines) {
  // A person answers this one: nothing is queued and nothing is taken by default.
  driver->display().answerAll = false;
  QString title, text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick that comes before the box is up does nothing and leaves the timer running for the
    // next one.
    if (!box) return;
    // Stopped before the click, so that no later tick handles a box a second time.
    poll.stop();
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    QAbstractButton* no = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      buttons << b->text();
      if (b->text() == "&No") no = b;
    }
    ASSERT_NE(no, nullptr);
    QTest::mouseClick(no, Qt::LeftButton);
  });
  poll.start(5);
  driver->press("?Ask");
  EXPECT_EQ(seen.answer, ButtonNo);
  EXPECT_EQ(title, "Pregunta");
  // The line break is written as `|` in the message's request and reaches the dialog as a newline.
  EXPECT_EQ(text, QString::fromUtf8("¿Seguro?\nSegunda línea"));
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("&Sí")));
  EXPECT_TRUE(buttons.contains("&No"));
  EXPECT_EQ(buttons.size(), 2);
}

TEST_F(DeskTest, ScriptAnswersAreClickedAndWithoutOneTheDefaultButtonIsTaken) {
  // The case with nothing queued stands between the two queued ones on purpose: if the No of the
  // first case were not used up by its box, the second would give No instead of the default Yes.
  struct Case {
    std::optional<unsigned> queued;
    unsigned expected;
    bool answered;
  } cases[] = {{ButtonNo, ButtonNo, true}, {std::nullopt, ButtonYes, false}, {ButtonYes, ButtonYes, true}};
  for (const auto& c : cases) {
    if (c.queued) driver->answer(*c.queued);
    driver->press("?Ask");
    EXPECT_EQ(seen.answer, c.expected);
    auto shown = driver->messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().answer, c.expected);
    EXPECT_EQ(shown.back().answered, c.answered);
    EXPECT_EQ(shown.back().request.text, "¿Seguro?|Segunda línea");
  }
}

TEST_F(DeskTest, ClipboardIsTheDesktopsOwn) {
  driver->onProcedureThread([] { kopa::setClipboard("SELECT * FROM DTUP WHERE DTUP.COMPANIA = '01'"); });
  EXPECT_EQ(QApplication::clipboard()->text(), "SELECT * FROM DTUP WHERE DTUP.COMPANIA = '01'");
  // The ñ checks that text outside ASCII comes back as the same UTF-8 bytes.
  QApplication::clipboard()->setText(QString::fromUtf8("pegado: año"));
  std::string read;
  driver->onProcedureThread([&] { read = kopa::clipboard(); });
  EXPECT_EQ(read, "pegado: año");
}

TEST_F(DeskTest, StopPromptGoesOnAndOffersToEndTheProgram) {
  driver->display().answerAll = false;
  bool ended = false;
  // The callback only sets a flag, so the test can see the request to end and still watch `STOP`
  // return to its caller.
  driver->display().onEndProgram = [&] { ended = true; };
  QStringList buttons;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    EXPECT_EQ(box->text(), QString::fromUtf8("Error 33 Archivo no encontrado"));
    // The labels are read in a loop of their own, before the click can close the box.
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "&Terminar el programa") QTest::mouseClick(b, Qt::LeftButton);
  });
  poll.start(5);
  bool wentOn = false;
  driver->onProcedureThread([&] {
    kopa::STOP("Error 33 Archivo no encontrado");
    wentOn = true;  // the code goes on after the prompt
  });
  driver->settle();
  EXPECT_TRUE(wentOn);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(buttons.contains("&Continuar"));
  ASSERT_FALSE(driver->messages().empty());
  EXPECT_TRUE(driver->messages().back().isStop);
}

// A short message under a long caption: the box is wide enough for the title bar to show the
// caption whole, beside its icon and buttons.
TEST_F(DeskTest, AMessageBoxShowsItsCaptionWhole) {
  driver->display().answerAll = false;
  const QString caption = QString::fromUtf8("Registro de Cuentas Bancarias de la Compañía");
  int width = 0, needed = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The width counts only once the box is on screen, so a box not yet visible is left for a
    // later tick.
    if (!box || !box->isVisible()) return;
    poll.stop();
    QFont bold = box->font();
    bold.setBold(true);
    width = box->width();
    // The room needed is the caption in bold plus four title bar heights for the icon and buttons:
    // a 30 pixel bar adds 120 pixels.
    needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) +
             4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    box->grab().save("desktop-message-caption.png");  // for a person to look at
    QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
  });
  poll.start(5);
  driver->onProcedureThread([&] { kopa::message("Sí", caption.toStdString(), kopa::MessageIcon::Information); });
  // Guards the next check: had the poll never measured a box, both numbers would still be 0 and 0
  // >= 0 would pass.
  EXPECT_GT(needed, 0);
  EXPECT_GE(width, needed);
}
