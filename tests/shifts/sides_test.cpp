// The cashier side and the shift side of the register shifts: the cashiers with their
// assignments, the shifts with their registers, and their two forms.
#include "shift_rows.h"

#include <kopa/waq55.h>
#include <kopa2/register_lookup.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::Texts;
using kopa2::testing::timeText;

// Walks through the cashier list and the shift list, where the highlighted row of the upper list
// decides what the lower one shows, and through the forms opened from them. SetUp gives C1 the
// shift M and C2 the shifts M and T, so T exists for C2 alone, which the lookup tests rely on. The
// forms take codes typed in or chosen in picker windows, and the outcome is checked on the form
// and in the stored rows. RegisterLookupActive is shared by the tests, so it is set to zero before
// and after each one.
class SidesTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    kopa2::RegisterLookupActive = 0;
    kopa2::testing::addRegister("C1", "Caja Uno");
    kopa2::testing::addRegister("C2", "Caja Dos");
    kopa2::testing::addShift("M", "Mañana", timeText(6, 0), timeText(14, 0));
    kopa2::testing::addShift("T", "Tarde", timeText(14, 0), timeText(22, 0));
    kopa2::testing::addRegisterShift("C1", "M");
    kopa2::testing::addRegisterShift("C2", "M", "1");
    kopa2::testing::addRegisterShift("C2", "T");
    // Codes and names sort in opposite orders: BETO comes first by code, but ZOE does by name,
    // because her name is Ana Zapata. That lets a test tell the two orders apart.
    kopa2::testing::addCashier("ZOE", "Ana Zapata");
    kopa2::testing::addCashier("BETO", "Zuleta Beto");
  }
  void TearDown() override {
    kopa2::RegisterLookupActive = 0;
    ProcedureTest::TearDown();
  }
  std::vector<Texts> lower(size_t columns) { return kopa2::testing::shownRows(control("?List"), columns); }
  Texts upperCodes() { return kopa2::testing::shownColumn(control("?Browse:1")); }
  bool shown(const std::string& name) { return top().visible(top().number(name)); }
};

TEST_F(SidesTest, TheCashiersListTakesOverNewUsersAndShowsEachCashiersAssignments) {
  // Added as a user of group CAJ and not as a cashier, so the row for NUEVO can only come from
  // opening the list.
  waq55::addUser("NUEVO", "x", "CAJ", "Nuevo Cajero");
  kopa2::testing::addAssignment("C2", "T", "BETO", "S");
  kopa2::testing::addAssignmentUnchecked("C1", "X", "BETO");
  open("KOPA2:BRWUSJUTJ");
  EXPECT_EQ(top().title, "Cajeros");
  EXPECT_EQ(upperCodes(), (Texts{"BETO", "NUEVO", "ZOE"}));
  // A shift the shift table lacks shows without name or hours.
  EXPECT_EQ(lower(7), (std::vector<Texts>{{"C1", "X", "", "", "", "A", "U"}, {"C2", "T", "Tarde", "14:00", "22:00", "A", "S"}}));
  // Row 2 is NUEVO, who has no assignments, so the rows of BETO must go.
  ui->row("?Browse:1", 2);
  EXPECT_TRUE(lower(7).empty());
}

TEST_F(SidesTest, TheNameTabListsByNameAndItsEntryPositionsTheList) {
  open("KOPA2:BRWUSJUTJ");
  EXPECT_EQ(upperCodes(), (Texts{"BETO", "ZOE"}));
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(upperCodes(), (Texts{"ZOE", "BETO"}));
  // The entry searches by name on this tab: Zu leads to Zuleta Beto, whose code is BETO.
  ui->type("?USJ:NOMBRE", "Zu");
  EXPECT_EQ(kopa2::testing::highlighted(control("?Browse:1")), "BETO");
  ui->tab("?CurrentTab", 1);
  EXPECT_EQ(upperCodes(), (Texts{"BETO", "ZOE"}));
}

TEST_F(SidesTest, ANewAssignmentTakesRegisterAndShiftFromThePickedRegisterShift) {
  open("KOPA2:BRWUSJUTJ");
  ui->row("?Browse:1", 2);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJTCJ");
  EXPECT_EQ(control("?USJ:NOMBRE").text, "Ana Zapata");
  EXPECT_EQ(control("?UTJ:CAJA").text, "");
  EXPECT_EQ(control("?UTJ:TURNO").text, "");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJTCJ");
  EXPECT_TRUE(shown("?Select:2"));
  ui->row("?Browse:1", 2);
  EXPECT_EQ(lower(3), (std::vector<Texts>{{"C2", "Caja Dos", ""}}));
  ui->row("?List", 1);
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJTCJ");
  for (auto [name, text] : {std::pair{"?UTJ:CAJA", "C2"}, std::pair{"?CDJ:DESCRIPCION", "Caja Dos"},
                            std::pair{"?UTJ:TURNO", "T"}, std::pair{"?TUJ:DESCRIPCION", "Tarde"},
                            std::pair{"?TUJ:HORA_INI_TIME", "14:00"}})
    EXPECT_EQ(control(name).text, text) << name;
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwUSJUTJ");
  // Role U and state A were not entered by the test; a new assignment gets them from the form.
  EXPECT_EQ(rows("SELECT CAJA, TURNO, USUARIO, TIPO_USR, ESTADO FROM UTJ"), (std::vector<Texts>{{"C2", "T", "ZOE", "U", "A"}}));
}

TEST_F(SidesTest, LeavingTheRegisterShiftPickerChangesNothing) {
  kopa2::testing::addAssignment("C1", "M", "ZOE");
  open("KOPA2:BRWUSJUTJ");
  ui->row("?Browse:1", 2);
  ui->press("?Change");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJTCJ");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Uno");
  // "T" is a shift of another register only: the picker opens.
  ui->type("?UTJ:TURNO", "T");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJTCJ");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJTCJ");
  EXPECT_EQ(top().focus(), top().number("?UTJ:TURNO"));
  // Makes the pair valid again, C1 with M, so that the next picker is opened by its button and not
  // by a failed lookup.
  ui->type("?UTJ:TURNO", "M");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJTCJ");
  // Highlighting T makes the picker show C2 with T; closing it must still leave C1 and M on the
  // form.
  ui->row("?Browse:1", 2);
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJTCJ");
  EXPECT_EQ(control("?UTJ:CAJA").text, "C1");
  EXPECT_EQ(control("?UTJ:TURNO").text, "M");
  ui->press("?OK");
  EXPECT_EQ(rows("SELECT CAJA, TURNO FROM UTJ"), (std::vector<Texts>{{"C1", "M"}}));
}

TEST_F(SidesTest, PickingAShiftNoRegisterWorksPicksNoRegisterShift) {
  kopa2::testing::addShift("N", "Noche");
  open("KOPA2:BRWUSJUTJ");
  ui->press("?Insert");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJTCJ");
  // The shifts sort as M, N, T. Going over M first puts its registers in the lower list, and
  // Select on the empty list of N must not return one of them.
  ui->row("?Browse:1", 1);
  ui->row("?Browse:1", 2);
  EXPECT_TRUE(lower(3).empty());
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUTJTCJ");
  EXPECT_EQ(control("?UTJ:CAJA").text, "");
  EXPECT_EQ(control("?UTJ:TURNO").text, "");
  ui->press("?Cancel");
}

TEST_F(SidesTest, TheShiftsListShowsTheRegistersOfTheHighlightedShift) {
  kopa2::testing::addRegisterShiftUnchecked("C9", "T");
  open("KOPA2:BRWTUJTCJ");
  EXPECT_FALSE(shown("?Select:2"));
  EXPECT_EQ(lower(3), (std::vector<Texts>{{"C1", "Caja Uno", ""}, {"C2", "Caja Dos", "1"}}));
  ui->row("?Browse:1", 2);
  // A register the register table lacks shows without a name.
  EXPECT_EQ(lower(3), (std::vector<Texts>{{"C2", "Caja Dos", ""}, {"C9", "", ""}}));
}

TEST_F(SidesTest, ARegisterPutOnAShiftIsLookedUpWithoutTheConfigurationButton) {
  open("KOPA2:BRWTUJTCJ");
  ui->row("?Browse:1", 2);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTCJTUJ");
  EXPECT_EQ(control("?TCJ:TURNO").text, "T");
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "Tarde");
  EXPECT_EQ(control("?TCJ:CAJA").text, "");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "");
  ui->type("?TCJ:CAJA", "C2");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Dos");
  // The flag is 1 while the form is open and has to be back at 0 once the form has closed.
  EXPECT_EQ(kopa2::RegisterLookupActive.load(), 1);
  // C7 is not in the register table, so the lookup opens the register list; C2 above was found and
  // opened nothing.
  ui->type("?TCJ:CAJA", "C7");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCDJ");
  EXPECT_FALSE(shown("?Button6"));
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTCJTUJ");
  EXPECT_EQ(control("?TCJ:CAJA").text, "C1");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Uno");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJTCJ");
  EXPECT_EQ(kopa2::RegisterLookupActive.load(), 0);
  // C2 on T comes from SetUp; C1 is the row just added.
  EXPECT_EQ(rows("SELECT CAJA FROM TCJ WHERE TURNO = 'T' ORDER BY CAJA"), (std::vector<Texts>{{"C1"}, {"C2"}}));
}

}  // namespace
