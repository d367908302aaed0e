// The three forms of a cashier's assignment to a register shift, as a clerk reads them: every
// value they show stands on the row of the prompt that says what it is (a name beside its code).
#include "on_screen_fixture.h"

#include <QLabel>

namespace {

class AssignmentPrompts : public desk::OnScreenTest {};

QRect onWindow(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }

TEST_F(AssignmentPrompts, EveryValueShownStandsOnItsPromptsRow) {
  struct Case {
    const char* form;
    std::vector<std::pair<const char*, const char*>> values;  // the value and its prompt
  };
  const Case cases[] = {
      {"KOPA2:FRMUTJ",
       {{"?CDJ:CAJA", "Caja :"}, {"?CDJ:DESCRIPCION", "Caja :"}, {"?TUJ:TURNO", "Turno :"},
        {"?TUJ:DESCRIPCION", "Turno :"}, {"?TUJ:HORA_INI_TIME", "Hora inicial :"},
        {"?TUJ:HORA_FIN_TIME", "Hora Final :"}, {"?USJ:NOMBRE", "Usuario :"}}},
      {"KOPA2:FRMUTJCDJ",
       {{"?CDJ:CAJA", "Caja :"}, {"?CDJ:DESCRIPCION", "Caja :"}, {"?USJ:NOMBRE", "Usuario :"},
        {"?TUJ:DESCRIPCION", "Turno :"}, {"?TUJ:HORA_INI_TIME", "Hora inicial :"},
        {"?TUJ:HORA_FIN_TIME", "Hora Final :"}}},
      {"KOPA2:FRMUTJTCJ",
       {{"?USJ:USUARIO", "Cajero :"}, {"?USJ:NOMBRE", "Cajero :"}, {"?CDJ:DESCRIPCION", "Caja :"},
        {"?TUJ:DESCRIPCION", "Turno :"}, {"?TUJ:HORA_INI_TIME", "Hora inicial :"},
        {"?TUJ:HORA_FIN_TIME", "Hora Final :"}}},
  };
  for (const Case& c : cases) {
    open(c.form, kopa::InsertRequest);
    ASSERT_NE(driver->top(), nullptr) << c.form;
    for (const auto& [value, text] : c.values) {
      QWidget* shown = driver->widget(value);
      ASSERT_NE(shown, nullptr) << c.form << " " << value;
      const QLabel* prompt = nullptr;
      for (const QLabel* l : driver->topView()->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == QString::fromUtf8(text)) prompt = l;
      ASSERT_NE(prompt, nullptr) << c.form << " has no prompt \"" << text << "\"";
      QRect p = onWindow(prompt), v = onWindow(shown);
      EXPECT_TRUE(p.top() < v.bottom() && v.top() < p.bottom()) << c.form << " " << value << " not on the row of " << text;
      EXPECT_LT(p.right(), v.left()) << c.form << " " << value;
    }
    while (driver->top()) driver->close();
  }
}

}  // namespace
