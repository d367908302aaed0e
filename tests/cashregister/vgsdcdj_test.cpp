// Variables of a register end to end: the list of the register's values for the variables of
// registers, the form that changes one value by the variable's type, its calendar, the insert it
// refuses and the confirmation before changes are given up.
#include "register_list_rows.h"

#include <kopa/cl/errors.h>
#include <kopa/rt/date.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kopa;
using kopa2::testing::addPlainRegister;
using kopa2::testing::addRow;
using kopa2::testing::registerInHand;
using kopa2::testing::shownColumn;
using kopa2::testing::shownRows;
using kopa2::testing::Texts;

// Tests the list and the form for the values a cash register holds for its variables. A variable
// is defined by a VGS row, which gives its type and entity, and its value for one register is a
// VGSD row, so most tests call define and addValue with the same name before opening anything. The
// list depends on the register being in the CDJ buffer, and the form also on the value being in
// the VGSD buffer; the setup functions passed to open put them there. Results are read from the
// windows and, through storedValue, from the table.
class VGSDCDJTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addPlainRegister("C1", "Caja principal");
  }
  // An empty description becomes "Variable " and the name, so the rows of a list can be told apart
  // without naming each one.
  void define(const std::string& name, const std::string& entity, const std::string& type,
              const std::string& description = "") {
    addRow("VGS", {{"VGS:IDVARIABLE", name}, {"VGS:USO", entity}, {"VGS:TIPO", type},
                   {"VGS:DESCRIPCION", description.empty() ? "Variable " + name : description}});
  }
  // No definition is needed for a value to be added, which lets a test store one whose variable
  // does not exist.
  void addValue(const std::string& name, const std::string& value, const std::string& entity = "Cajas",
                const std::string& register_ = "C1") {
    addRow("VGSD", {{"VGSD:USO", entity}, {"VGSD:IDENTIFICADOR", register_}, {"VGSD:IDVARIABLE", name},
                    {"VGSD:DATO", value}, {"VGSD:COMPLEMENTO", "comp"}});
  }
  // The form on the value of one variable of register C1, as its list opens it.
  void openValue(const std::string& name) {
    open("KOPA2:FRMVGSDCDJ", ChangeRequest, [name] {
      // registerInHand returns a function, so the second pair of parentheses is what actually
      // reads the register. It comes first, as the list has the register in its buffer before it
      // opens the form.
      registerInHand("C1")();
      // The key is made of register, entity and variable, and all three must match the stored text
      // for the fetch to succeed.
      buffer("VGSD").clear();
      field("VGSD:IDENTIFICADOR") = "C1";
      field("VGSD:USO") = "Cajas";
      field("VGSD:IDVARIABLE") = name;
      ASSERT_EQ(Access("VGSD").Fetch("VGSD:VGSDIDENTIFICADOR"), 0);
    });
    ASSERT_EQ(top().procedure, "Kopa2:FrmVGSDCDJ");
  }
  // Looks up by name alone, whatever the register or entity, so a test should hold one value per
  // name it asks for. "(none)" tells a missing row from a value that is empty.
  std::string storedValue(const std::string& name) {
    auto r = rows("SELECT DATO FROM VGSD WHERE IDVARIABLE = '" + name + "'");
    return r.empty() ? "(none)" : r[0][0];
  }
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
};

TEST_F(VGSDCDJTest, TheListShowsTheRegistersValuesOfVariablesOfRegistersInAnyCase) {
  define("MAXIMO", "Cajas", "Numerica", "Monto maximo");
  define("SERIE", "CAJAS", "Texto");
  define("TICKET", "cajas", "Texto");
  // Each of the last three values is left out for its own reason: BODEGA belongs to another
  // entity, HUERFANA has no definition and the value 900 belongs to register C2. The different
  // spellings of Cajas must all be listed.
  define("BODEGA", "Bodegas", "Texto");
  addValue("MAXIMO", "         500");
  addValue("SERIE", "A", "CAJAS");
  addValue("TICKET", "T1", "cajas");
  addValue("BODEGA", "B1", "Bodegas");
  addValue("HUERFANA", "sin definicion");
  addValue("MAXIMO", "900", "Cajas", "C2");
  open("KOPA2:BRWVGSDCDJ", 0, registerInHand("C1"));
  EXPECT_EQ(top().title, "Variables de Cajas");
  // The key orders by entity before the name; the entities' order is the database's.
  std::vector<Texts> shown = shownRows(control("?BROWSE:1"));
  // Sorting by the name in column 1 makes the comparison independent of how the database orders
  // Cajas, CAJAS and cajas.
  std::sort(shown.begin(), shown.end(), [](const Texts& a, const Texts& b) { return a[1] < b[1]; });
  EXPECT_EQ(shown,
            (std::vector<Texts>{{"C1", "MAXIMO", "Monto maximo", "         500", "         500", "Cajas", "comp"},
                                {"C1", "SERIE", "Variable SERIE", "A", "A", "CAJAS", "comp"},
                                {"C1", "TICKET", "Variable TICKET", "T1", "T1", "cajas", "comp"}}));
  EXPECT_TRUE(control("?Select:2").hidden);
}

TEST_F(VGSDCDJTest, ADateValueShowsAsADateBesideItsDayNumber) {
  define("APERTURA", "Cajas", "Fecha");
  // The entity is matched in any case but the type is not: with fecha in lower case the value is
  // plain text and column 3 repeats the stored day number.
  define("TEXTO", "Cajas", "fecha");
  std::string day = std::to_string(dayNumber(2024, 3, 5));
  addValue("APERTURA", day);
  addValue("TEXTO", day);
  open("KOPA2:BRWVGSDCDJ", 0, registerInHand("C1"));
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 3), (Texts{"05.03.2024", day}));
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 4), (Texts{day, day}));
}

TEST_F(VGSDCDJTest, AValueIsStoredAsItsVariablesTypeWantsIt) {
  struct Case {
    std::string type, typed, stored;
  };
  // Only the exact type Numerica is formatted: a whole number with thousands commas, right-aligned
  // in twelve characters. 1000000 becomes the nine characters 1,000,000 after three blanks, and
  // -1234.4 is rounded to -1,234 after six. A value already in that form comes out unchanged, so
  // saving twice does no harm. Other spellings of the type and Texto keep what was typed.
  const std::vector<Case> cases = {{"Numerica", "1000000", "   1,000,000"},
                                   {"Numerica", "-1234.4", "      -1,234"},
                                   {"Numerica", "   1,000,000", "   1,000,000"},
                                   {"numerica", "1000000", "1000000"},
                                   {"NUMERICA", "1000000", "1000000"},
                                   {"Texto", "1,5 kilos", "1,5 kilos"}};
  int n = 0;
  for (const auto& c : cases) {
    // A new name for each case keeps its definition and value apart from the earlier ones, so
    // storedValue reads the row of this case.
    std::string name = "V" + std::to_string(++n);
    define(name, "Cajas", c.type);
    addValue(name, "");
    openValue(name);
    ui->type("?VGSD:DATO", c.typed);
    ui->press("?OK");
    ASSERT_TRUE(closed());
    EXPECT_EQ(storedValue(name), c.stored) << c.type << " typed " << c.typed;
  }
}

// A number the twelve characters cannot show, or a text that is no number, would be kept as
// hashes or 0: it is refused, the value goes back to what it was and the form stays open.
TEST_F(VGSDCDJTest, ANumberThatDoesNotFitOrIsNoNumberIsRefused) {
  define("MAXIMO", "Cajas", "Numerica");
  addValue("MAXIMO", "         500");
  struct Case {
    std::string typed, message;
  };
  // The first number has thirteen digits, one more than the field can show even without commas;
  // the second begins with digits but is not a number as a whole.
  for (const Case& c : {Case{"1234567890123", "El valor no cabe en 12 caracteres"},
                        Case{"12 kilos", "El valor debe ser numérico"}}) {
    openValue("MAXIMO");
    ui->type("?VGSD:DATO", c.typed);
    EXPECT_EQ(ui->lastMessage(), c.message) << c.typed;
    EXPECT_EQ(control("?VGSD:DATO").text, "500") << c.typed;  // entries show no alignment blanks
    // OK is accepted after the refusal because the entry is back at 500, and the stored text keeps
    // its alignment blanks.
    ui->press("?OK");
    ASSERT_TRUE(closed());
    EXPECT_EQ(storedValue("MAXIMO"), "         500") << c.typed;
  }
  openValue("MAXIMO");
  // Twelve digits just fit. With commas they would take fifteen characters, so the number is
  // stored without them.
  ui->type("?VGSD:DATO", "123456789012");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(storedValue("MAXIMO"), "123456789012");
}

TEST_F(VGSDCDJTest, OnlyADateVariableOffersTheCalendarAndShowsItsDate) {
  define("APERTURA", "Cajas", "Fecha", "Fecha de apertura");
  // In upper case the type does not count as a date, so the form offers no calendar button and
  // leaves the date blank although the value is a valid day number.
  define("OTRA", "Cajas", "FECHA");
  std::string day = std::to_string(dayNumber(2024, 3, 5));
  addValue("APERTURA", day);
  addValue("OTRA", day);
  openValue("OTRA");
  EXPECT_FALSE(shown("?Button4"));
  EXPECT_EQ(control("?LOC:FECHA").text, "");
  // Nothing was changed, so Cancel closes the form without a question and the next value can be
  // opened.
  ui->press("?Cancel");
  openValue("APERTURA");
  EXPECT_EQ(top().title, "Registro de Variables de Articulos");
  EXPECT_EQ(control("?VGS:DESCRIPCION").text, "Fecha de apertura");
  EXPECT_TRUE(control("?VGSD:IDVARIABLE").readOnly);
  EXPECT_TRUE(control("?VGSD:IDENTIFICADOR").readOnly);
  EXPECT_TRUE(shown("?Button4"));
  EXPECT_EQ(control("?LOC:FECHA").text, "05.03.2024");
  ui->press("?Button4");
  ASSERT_EQ(top().procedure, "O_CALENDAR");
  EXPECT_EQ(control("?Fecha").text, "05.03.2024");
  // The date passes through two windows: OK in the calendar only brings it back to the form, and
  // the form's own OK stores it, as a day number and not as the text shown.
  ui->type("?Fecha", "31.12.2024");
  ui->press("?OK");
  EXPECT_EQ(control("?LOC:FECHA").text, "31.12.2024");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(storedValue("APERTURA"), std::to_string(dayNumber(2024, 12, 31)));
}

TEST_F(VGSDCDJTest, TheInsertButtonShowsTheErrorAndAddsNothing) {
  define("SERIE", "Cajas", "Texto");
  addValue("SERIE", "A");
  open("KOPA2:BRWVGSDCDJ", 0, registerInHand("C1"));
  // The refusal must come from the list itself: the message appears while the list is still the
  // top window, and the row count and the shown rows stay as they were.
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:BrwVGSDCDJ");
  EXPECT_EQ(ui->lastMessage(), ErrorClass::text(ErrorClass::InsertIllegal, ""));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM VGSD"), (std::vector<Texts>{{"1"}}));
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 1), (Texts{"SERIE"}));
}

TEST_F(VGSDCDJTest, CancellingAfterAChangeAsksBeforeTheChangeIsGivenUp) {
  define("SERIE", "Cajas", "Texto");
  addValue("SERIE", "A");
  // The Cancel button, or Esc, which leaves the form as Cancel does.
  for (bool esc : {false, true}) {
    auto cancel = [&] {
      if (esc) ui->key(EscKey);
      else ui->press("?Cancel");
    };
    // The second pass would otherwise still see the question raised in the first and fail the
    // check that an unchanged form closes without a message.
    ui->clearMessages();
    openValue("SERIE");
    cancel();
    ASSERT_TRUE(closed()) << esc;
    EXPECT_TRUE(ui->messages().empty());
    openValue("SERIE");
    ui->type("?VGSD:DATO", "B");
    // The answer is set before the cancel, since the question is raised and answered within that
    // call. No keeps the form open with the change in it, so the same form can be cancelled again
    // with Yes.
    ui->answer(ButtonNo);
    cancel();
    ASSERT_EQ(top().procedure, "Kopa2:FrmVGSDCDJ") << esc;
    EXPECT_EQ(ui->lastMessage(), ErrorClass::text(ErrorClass::CancelQuestion, ""));
    ui->answer(ButtonYes);
    cancel();
    ASSERT_TRUE(closed()) << esc;
    EXPECT_EQ(response(), CancelledResponse);
    // The value is still A, which also gives the pass with Esc the same starting point.
    EXPECT_EQ(storedValue("SERIE"), "A");
  }
}

TEST_F(VGSDCDJTest, ChangingAndDeletingThroughTheListWorkOnTheHighlightedValue) {
  define("SERIE", "Cajas", "Texto");
  define("TICKET", "Cajas", "Texto");
  addValue("SERIE", "A");
  addValue("TICKET", "T1");
  open("KOPA2:BRWVGSDCDJ", 0, registerInHand("C1"));
  // Both values belong to the same entity, so the list orders them by name: SERIE is row 1 and
  // TICKET row 2.
  ui->row("?BROWSE:1", 2);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmVGSDCDJ");
  EXPECT_EQ(control("?VGSD:IDVARIABLE").text, "TICKET");
  ui->type("?VGSD:DATO", "T2");
  ui->press("?OK");
  EXPECT_EQ(storedValue("TICKET"), "T2");
  ui->row("?BROWSE:1", 1);
  // Deleting asks for confirmation, so the answer has to be ready before the button is pressed.
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  EXPECT_EQ(storedValue("SERIE"), "(none)");
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 1), (Texts{"TICKET"}));
}

}  // namespace
