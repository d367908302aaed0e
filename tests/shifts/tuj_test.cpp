// Shifts end to end: the list with its form, the times of day and the picker use.
#include "shift_rows.h"

#include <kopa/procedures.h>
#include <kopa/rt/event.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::Texts;
using kopa2::testing::timeText;

// Drives the shift list and its entry form as a user would, then compares what the list shows,
// what the table holds and what stays in the record buffer. A shift stores a date and a time for
// both its start and its end, but the tests type only times, so they also check that saving leaves
// the dates alone. Opened with a select request, the same list serves as a picker.
class TUJTest : public kopa2::testing::ProcedureTest {
protected:
  Texts codes() { return kopa2::testing::shownColumn(control("?Browse:1")); }
  bool shown(const std::string& name) { return top().visible(top().number(name)); }
  // Returns with the list open again after the save; the caller closes it. A failed ASSERT in here
  // ends just this helper, so the caller has to check the top window itself before going on.
  void insertShift(const std::string& code, const std::string& name, const std::string& start,
                   const std::string& end) {
    open("KOPA2:BRWTUJ");
    ui->press("?Insert:3");
    ASSERT_EQ(top().procedure, "Kopa2:FrmTUJ");
    EXPECT_EQ(top().title, "Registro de Turnos");
    ui->type("?TUJ:TURNO", code);
    ui->type("?TUJ:DESCRIPCION", name);
    ui->type("?TUJ:HORA_INI_TIME", start);
    ui->type("?TUJ:HORA_FIN_TIME", end);
    ui->press("?OK");
  }
};

TEST_F(TUJTest, ANewShiftStoresTheTimesAsEnteredWithNoDates) {
  struct Case {
    const char *start, *end;
    std::string storedStart, storedEnd;
  };
  // An end before the start (a night shift) and no times at all are both taken as they are.
  for (const Case& c : {Case{"22:00", "06:00", timeText(22, 0), timeText(6, 0)}, Case{"", "", "0", "0"}}) {
    // Both cases use code N, so the row of the first has to go before the second.
    exec("DELETE FROM TUJ");
    insertShift("N", "Noche", c.start, c.end);
    ASSERT_EQ(top().procedure, "Kopa2:BrwTUJ");
    EXPECT_EQ(kopa2::testing::shownRows(control("?Browse:1")),
              (std::vector<Texts>{{"N", "Noche", c.start, c.end}}));
    // Blank times are stored as 0 and shown blank again; the dates are 0 in both cases.
    EXPECT_EQ(rows("SELECT HORA_INI_DATE, HORA_INI_TIME, HORA_FIN_DATE, HORA_FIN_TIME FROM TUJ"),
              (std::vector<Texts>{{"0", c.storedStart, "0", c.storedEnd}}))
        << c.start;
    ui->press("?Close");
    ASSERT_TRUE(closed());
  }
}

TEST_F(TUJTest, ChangingTheNameWritesTheDateHalvesBackAsTheyWereRead) {
  // The dates are not zero and differ by one, so a save that cleared or swapped them would show.
  kopa2::testing::addRow("TUJ", {{"TUJ:TURNO", "M"}, {"TUJ:DESCRIPCION", "Mañana"}, {"TUJ:HORA_INI_DATE", "80000"},
                                 {"TUJ:HORA_INI_TIME", timeText(8, 0)}, {"TUJ:HORA_FIN_DATE", "80001"},
                                 {"TUJ:HORA_FIN_TIME", timeText(14, 30)}});
  open("KOPA2:BRWTUJ");
  ui->press("?Change:3");
  EXPECT_EQ(control("?TUJ:HORA_INI_TIME").text, "08:00");
  EXPECT_EQ(control("?TUJ:HORA_FIN_TIME").text, "14:30");
  ui->type("?TUJ:DESCRIPCION", "Mañana larga");
  ui->press("?OK");
  EXPECT_EQ(rows("SELECT DESCRIPCION, HORA_INI_DATE, HORA_INI_TIME, HORA_FIN_DATE, HORA_FIN_TIME FROM TUJ"),
            (std::vector<Texts>{{"Mañana larga", "80000", timeText(8, 0), "80001", timeText(14, 30)}}));
}

TEST_F(TUJTest, TheFormRefusesToSaveWithoutACodeOrAName) {
  struct Case {
    const char *code, *name;
  };
  for (const Case& c : {Case{"", "Tarde"}, Case{"T", ""}}) {
    open("KOPA2:FRMTUJ", InsertRequest);
    if (*c.code) ui->type("?TUJ:TURNO", c.code);
    if (*c.name) ui->type("?TUJ:DESCRIPCION", c.name);
    ui->press("?OK");
    ASSERT_FALSE(closed()) << c.code << "/" << c.name;
    EXPECT_EQ(top().procedure, "Kopa2:FrmTUJ");
    ui->press("?Cancel");
    // The table is read, and the next case opened, only after the procedure has ended.
    ui->waitFinished();
    EXPECT_TRUE(rows("SELECT TURNO FROM TUJ").empty());
  }
}

TEST_F(TUJTest, HistoryKeyRecallsEachEntryFromItsOwnField) {
  // Two inserts one after the other on one thread: the second form recalls what the first wrote.
  ui->start([] {
    for (int i = 0; i < 2; ++i) {
      GLOBALREQUEST() = InsertRequest;
      callProcedure("KOPA2:FRMTUJ");
    }
  });
  ui->type("?TUJ:TURNO", "N");
  ui->type("?TUJ:DESCRIPCION", "Noche");
  ui->type("?TUJ:HORA_INI_TIME", "22:00");
  ui->type("?TUJ:HORA_FIN_TIME", "06:00");
  ui->press("?OK");
  // Saving ended the first call, so the open form is now the one from the second round.
  ASSERT_FALSE(closed());
  // The two times differ, so an entry that recalled the other one's value would fail.
  for (auto [entry, recalled] : {std::pair{"?TUJ:DESCRIPCION", "Noche"}, std::pair{"?TUJ:HORA_INI_TIME", "22:00"},
                                 std::pair{"?TUJ:HORA_FIN_TIME", "06:00"}}) {
    ui->key(CtrlQuote, entry);
    EXPECT_EQ(control(entry).text, recalled) << entry;
  }
  ui->press("?Cancel");
}

TEST_F(TUJTest, AsAPickerSelectLeavesTheChosenShiftInTheBuffer) {
  kopa2::testing::addShift("T", "Tarde", timeText(14, 0), timeText(22, 0));
  kopa2::testing::addShift("M", "Mañana", timeText(6, 0), timeText(14, 0));
  open("KOPA2:BRWTUJ", SelectRequest);
  EXPECT_EQ(top().title, "Turnos");
  // T was added first, yet M leads: the list is in code order, so row 2 below is T.
  EXPECT_EQ(codes(), (Texts{"M", "T"}));
  EXPECT_TRUE(shown("?Select:2"));
  EXPECT_EQ(control("?Select:2").text, "&Seleccionar");
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // Read after the list has closed: the caller gets the pick through the buffer.
  EXPECT_EQ(bufferField("TUJ:TURNO"), "T");
}

TEST_F(TUJTest, OpenedWithoutARequestTheListOffersNoSelect) {
  kopa2::testing::addShift("M", "Mañana");
  open("KOPA2:BRWTUJ");
  EXPECT_FALSE(shown("?Select:2"));
  EXPECT_TRUE(shown("?Insert:3"));
}

TEST_F(TUJTest, TypingACodeIntoTheLocatorPositionsTheList) {
  for (const char* code : {"A", "M", "T"}) kopa2::testing::addShift(code, std::string("Turno ") + code);
  open("KOPA2:BRWTUJ");
  ui->type("?TUJ:TURNO", "N");
  // No code matches N, so the highlight goes on to the next one in order, T, and not back to M.
  EXPECT_EQ(kopa2::testing::highlighted(control("?Browse:1")), "T");
}

}  // namespace
