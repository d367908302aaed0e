// A text box takes no more characters than its field holds, typed or pasted: what fits is kept,
// nothing is refused on leaving and nothing typed is thrown away. Every text box of every window
// over the demo data, on each tab of each sheet, with real keys and the clipboard.
#include "demo_windows.h"
#include "user_input.h"


#include <kopa/rt/window.h>

#include <QClipboard>
#include <QPlainTextEdit>

#include <set>

namespace {

using namespace kopa;

class TextBoxLength : public desk::DemoOnScreenTest {
protected:
  std::string held(Control& c) {
    std::string value;
    driver->onProcedureThread([&] { value = c.variable->clipped(); });
    return value;
  }

  void fillTextBoxes(const std::string& procedure) {
    Window* w = driver->top();
    for (int n = 1; n <= w->count(); ++n) {
      Control& c = w->control(n);
      if (c.kind() != ControlKind::TextBox || !c.variable || !c.variable->traits().isText()) continue;
      auto* box = qobject_cast<QPlainTextEdit*>(driver->widget(c.name()));
      if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
      const std::string where = procedure + " " + c.name();
      if (!checked.insert(where).second) continue;
      const int capacity = c.variable->traits().capacity();
      const auto limit = static_cast<size_t>(c.picture().width > 0 ? std::min(capacity, c.picture().width) : capacity);
      const size_t messages = driver->messages().size();
      desk::user::click(box);
      desk::user::key(box, Qt::Key_A, Qt::ControlModifier);
      desk::user::type(box, std::string(limit + 5, 'x'));
      EXPECT_EQ(box->toPlainText().toStdString(), std::string(limit, 'x')) << where << " typed";
      // Pasted over all of it: the start of the clipboard's text, as much as fits.
      QApplication::clipboard()->setText(QString(static_cast<int>(limit) + 5, QLatin1Char('y')));
      desk::user::key(box, Qt::Key_A, Qt::ControlModifier);
      desk::user::key(box, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(box->toPlainText().toStdString(), std::string(limit, 'y')) << where << " pasted";
      EXPECT_EQ(box->textCursor().position(), static_cast<int>(limit)) << where;
      desk::user::key(box, Qt::Key_Tab);
      driver->settle();
      EXPECT_EQ(driver->messages().size(), messages) << where << ": " << driver->lastMessage();
      EXPECT_EQ(held(c), std::string(limit, 'y')) << where << " kept";
    }
  }

  std::set<std::string> checked;
};

TEST_F(TextBoxLength, NoTextBoxTakesMoreThanItsFieldHolds) {
  desk::onEveryWindowsTabs(*driver, [&](const std::string& name, int, int) { fillTextBoxes(name); });
  EXPECT_TRUE(checked.count("Kopa2:FrmFCTA ?FCTA:ANEXO"));  // the invoice attachment's text
}

// The attachment typed past its 255 characters is stored with the 255 that fit.
TEST_F(TextBoxLength, ALongAttachmentIsStoredWithWhatFits) {
  open("KOPA2:BRWFCTA", 0, [] {
    kopa::SqlCursor rows;
    if (rows.open("SELECT * FROM FCT WHERE CNS = 'FV-1001'")) rows.next(kopa::buffer("FCT"));
  });
  ASSERT_EQ(procedure(), "Kopa2:BrwFCTA");
  driver->press("?Insert:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmFCTA");
  const std::string text = "Anexo: " + std::string(300, 'a');
  driver->type("?FCTA:ANEXO", text);
  driver->press("?OK");
  ASSERT_EQ(procedure(), "Kopa2:BrwFCTA") << driver->lastMessage();
  auto stored = rows("SELECT ANEXO FROM FCTA WHERE CNSFCT = 'FV-1001' ORDER BY CNS DESC");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored[0][0], text.substr(0, 255));
}

}  // namespace
