// Cashier assignments from the register's side: from the cashiers of a register shift and from
// the register's list of all its assignments.
#include "shift_rows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace kopa;
using kopa2::testing::Texts;
using kopa2::testing::timeText;

// Plays a user who puts cashiers on the shifts of a cash register, either from a highlighted shift
// or from the register's whole list. SetUp fills the tables before a procedure is opened, because
// the windows take their rows from there. Each test then opens a list, drives it through ui, and
// checks the texts shown, the UTJ rows stored or the buffers left behind. The register reaches the
// procedure through its buffer, so a helper fills that on the procedure's thread first.
class UTJTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    kopa2::testing::addRegister("C1", "Caja Uno");
    kopa2::testing::addRegister("C2", "Caja Dos");
    kopa2::testing::addShift("M", "Mañana", timeText(6, 0), timeText(14, 0));
    kopa2::testing::addShift("T", "Tarde", timeText(14, 0), timeText(22, 0));
    kopa2::testing::addRegisterShift("C1", "M");
    kopa2::testing::addRegisterShift("C1", "T");
    // No shift row "N" is added, so C2 works a code that C1 does not and that has no name or hours
    // to show.
    kopa2::testing::addRegisterShiftUnchecked("C2", "N");
    kopa2::testing::addCashier("ANA", "Ana Ruiz");
    kopa2::testing::addCashier("LUIS", "Luis Mora");
  }
  void openAssignmentsOf(const std::string& reg) { open("KOPA2:BRWUTJ", 0, kopa2::testing::registerInBuffer(reg)); }
  std::vector<Texts> assignments() { return kopa2::testing::shownRows(control("?Browse:1"), 6); }
  std::vector<Texts> stored() { return rows("SELECT CAJA, TURNO, USUARIO, TIPO_USR, ESTADO FROM UTJ ORDER BY USUARIO"); }
};

TEST_F(UTJTest, ACashierPutOnTheHighlightedShiftTakesItsRegisterAndShiftAsAUserActive) {
  open("KOPA2:BRWTCJ", 0, kopa2::testing::registerInBuffer("C1"));
  // Rows count from 1 and the shifts stand in code order, M then T, so row 2 is "T".
  ui->row("?Browse:1", 2);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJ");
  EXPECT_EQ(top().title, "Registra Usuario por Turno");
  for (auto [name, text] : {std::pair{"?CDJ:CAJA", "C1"}, std::pair{"?TUJ:TURNO", "T"},
                            std::pair{"?TUJ:DESCRIPCION", "Tarde"}, std::pair{"?TUJ:HORA_INI_TIME", "14:00"},
                            std::pair{"?TUJ:HORA_FIN_TIME", "22:00"}, std::pair{"?USJ:NOMBRE", ""}})
    EXPECT_EQ(control(name).text, text) << name;
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "Kopa2:BrwUSJ");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJ");
  EXPECT_EQ(control("?USJ:NOMBRE").text, "Luis Mora");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTCJ");
  // Neither option was touched, so "U" and "A" are the values a new assignment starts with.
  EXPECT_EQ(stored(), (std::vector<Texts>{{"C1", "T", "LUIS", "U", "A"}}));
  EXPECT_EQ(kopa2::testing::shownRows(control("?List"), 5), (std::vector<Texts>{{"LUIS", "Luis Mora", "", "U", "A"}}));
}

TEST_F(UTJTest, TheRegistersListShowsEachCashiersOwnNameAndShiftHours) {
  kopa2::testing::addAssignment("C1", "T", "LUIS", "S");
  kopa2::testing::addAssignment("C1", "M", "ANA");
  // Neither cashier GONE nor shift X has a row. The list must still show the assignment, with
  // blank name and hours instead of those of a neighbouring row.
  kopa2::testing::addAssignmentUnchecked("C1", "X", "GONE", "U", "I");
  // The same cashier on another register must stay out of C1's list, which shows that the list is
  // limited by register.
  kopa2::testing::addAssignmentUnchecked("C2", "N", "ANA");
  openAssignmentsOf("C1");
  EXPECT_EQ(top().title, "Cajeros por Turno de la Caja");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Uno");
  EXPECT_EQ(assignments(), (std::vector<Texts>{{"ANA", "Ana Ruiz", "U", "06:00", "14:00", "A"},
                                               {"GONE", "", "U", "", "", "I"},
                                               {"LUIS", "Luis Mora", "S", "14:00", "22:00", "A"}}));
}

TEST_F(UTJTest, ATypedShiftIsTakenOnlyWhenThisRegisterWorksIt) {
  openAssignmentsOf("C1");
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJCDJ");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Uno");
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "");
  EXPECT_EQ(control("?USJ:NOMBRE").text, "");
  // C1 works M, so the code is accepted in place and the form stays on top with the shift's name
  // and hours filled in.
  ui->type("?UTJ:TURNO", "M");
  EXPECT_EQ(top().procedure, "Kopa2:FrmUTJCDJ");
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "Mañana");
  EXPECT_EQ(control("?TUJ:HORA_FIN_TIME").text, "14:00");
  // Another register works "N": here it opens this register's shifts, and leaving them keeps
  // the cursor on the code.
  ui->type("?UTJ:TURNO", "N");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTCJCDJ");
  EXPECT_EQ(kopa2::testing::shownColumn(control("?Browse:1")), (Texts{"M", "T"}));
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJCDJ");
  EXPECT_EQ(top().focus(), top().number("?UTJ:TURNO"));
  ui->type("?UTJ:TURNO", "T");
  // Radio2 is Supervisor here and Inactivo in the next group; each stores its first letter, hence
  // "S" and "I" in the row below.
  ui->press("?UTJ:TIPO_USR:Radio2");
  ui->press("?UTJ:ESTADO:Radio2");
  ui->type("?UTJ:USUARIO", "ANA");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwUTJ");
  EXPECT_EQ(stored(), (std::vector<Texts>{{"C1", "T", "ANA", "S", "I"}}));
  EXPECT_EQ(assignments(), (std::vector<Texts>{{"ANA", "Ana Ruiz", "S", "14:00", "22:00", "I"}}));
}

// An assignment puts a cashier on a register shift: without one it is refused, naming the entry
// that wants it, and nothing is stored; given the cashier, it is saved.
TEST_F(UTJTest, AnAssignmentWithoutItsCashierIsRefusedAndNothingIsStored) {
  // reach brings the form to the point where only the cashier is missing, giveCashier supplies it,
  // and stored is the one row the table must then hold.
  struct Case {
    const char* form;
    std::function<void()> reach;
    std::function<void()> giveCashier;
    Texts stored;
  } cases[] = {
      {"Kopa2:FrmUTJ",
       [&] {
         open("KOPA2:BRWTCJ", 0, kopa2::testing::registerInBuffer("C1"));
         ui->row("?Browse:1", 2);
         ui->press("?Insert");
       },
       [&] {
         ui->press("?CallLookup:2");  // the entry takes no typing: the cashier is picked
         ui->row("?Browse:1", 1);
         ui->press("?Select");
       },
       {"C1", "T", "ANA", "U", "A"}},
      {"Kopa2:FrmUTJCDJ",
       [&] {
         openAssignmentsOf("C1");
         ui->press("?Insert:2");
         ui->type("?UTJ:TURNO", "M");
       },
       [&] { ui->type("?UTJ:USUARIO", "LUIS"); },
       {"C1", "M", "LUIS", "U", "A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    c.reach();
    ASSERT_EQ(top().procedure, c.form);
    ui->press("?OK");
    ASSERT_EQ(top().procedure, c.form);
    EXPECT_EQ(ui->messages().back().request.text, "Debe dar un valor en Usuario.");
    EXPECT_EQ(top().focus(), top().number("?UTJ:USUARIO"));
    EXPECT_TRUE(stored().empty());
    c.giveCashier();
    ui->press("?OK");
    EXPECT_NE(top().procedure, c.form);
    EXPECT_EQ(stored(), (std::vector<Texts>{c.stored}));
    while (!closed()) ui->close();
    // The next case expects a single row. Left in place, C1/T/ANA from the first would stand
    // beside C1/M/LUIS and fail the comparison.
    exec("DELETE FROM UTJ");
  }
}

// A register without shifts offers an empty shift picker: leaving it keeps the assignment and
// the register list on their register, so nothing is later stored under a blank register.
TEST_F(UTJTest, LeavingAnEmptyShiftPickerKeepsTheRegister) {
  kopa2::testing::addRegister("C3", "Caja Tres");
  openAssignmentsOf("C3");
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJCDJ");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTCJCDJ");
  EXPECT_TRUE(kopa2::testing::shownColumn(control("?Browse:1")).empty());
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJCDJ");
  // The record's own register field and the register shown are checked separately, because the
  // form could keep one while the picker blanks the other.
  EXPECT_EQ(bufferField("UTJ:CAJA"), "C3");
  EXPECT_EQ(control("?CDJ:CAJA").text, "C3");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Tres");
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:BrwUTJ");
  // After Cancel the list still needs C3 in the buffer, as the next insert takes its register from
  // there.
  EXPECT_EQ(bufferField("CDJ:CAJA"), "C3");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Tres");
}

TEST_F(UTJTest, ChangingAnAssignmentShowsItsOwnCashierAndShiftFromTheStart) {
  kopa2::testing::addAssignment("C1", "M", "ANA");
  kopa2::testing::addAssignment("C1", "T", "LUIS");
  openAssignmentsOf("C1");
  ui->row("?Browse:1", 2);
  ui->press("?Change:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJCDJ");
  EXPECT_EQ(control("?USJ:NOMBRE").text, "Luis Mora");
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "Tarde");
  // No cashier NADIE exists, so the entry opens the cashier picker; row 1 there is ANA.
  ui->type("?UTJ:USUARIO", "NADIE");
  ASSERT_EQ(top().procedure, "Kopa2:BrwUSJ");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?USJ:NOMBRE").text, "Ana Ruiz");
  ui->press("?OK");
  // Only the cashier of the second row changed. ANA now holds both M and T, so one cashier may
  // have several shifts of a register.
  EXPECT_EQ(stored(), (std::vector<Texts>{{"C1", "M", "ANA", "U", "A"}, {"C1", "T", "ANA", "U", "A"}}));
}

}  // namespace
