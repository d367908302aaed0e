// Numbering of new template lines when several users insert at once, and when the numbers
// cannot be read.
#include <template_line_test.h>

#include <kopa/data/catalog.h>
#include <kopa/data/database.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Checks how the insert form of a template line gets its PRIORIDAD and ITEM when another user,
// another line, a failing table or the upper limit stands in the way. SetUp leaves transaction T1
// and the concepts A and B; each test adds the lines it needs. The first user works through ui and
// the second through a separate display, so both forms can be open together and be stepped in a
// fixed order.
class FrmTRFINumberingTest : public kopa2::testing::TemplateLineTest {
protected:
  void SetUp() override {
    TemplateLineTest::SetUp();
    addTransaction("T1");
    for (const char* c : {"A", "B"}) addConcept({.code = c});
  }

  // A second user, on a thread and a display of their own, with the insert form open.
  std::unique_ptr<ScriptedDisplay> secondUserInserting() {
    auto other = std::make_unique<ScriptedDisplay>();
    // The primer is built here but called inside the started function, so the buffers are filled
    // on the thread whose form reads them.
    other->start([prime = inBuffers("T1")] {
      prime();
      GLOBALREQUEST() = InsertRequest;
      callProcedure("KOPA2:FRMTRFI");
    });
    return other;
  }

  static int responseOf(ScriptedDisplay& d) {
    int r = -1;
    // The response is read on the display's own procedure thread. r is captured by reference and
    // returned right after, so the call has to finish before onProcedureThread returns; -1 means
    // that it never ran.
    d.onProcedureThread([&] { r = GLOBALRESPONSE(); });
    return r;
  }
};

TEST_F(FrmTRFINumberingTest, TwoUsersInsertingAtOnceEndWithTwoLinesAndDistinctNumbers) {
  // With A both new lines share a concept; with B the second shares it with the stored line. The
  // numbering must come out the same.
  for (const char* secondConcept : {"A", "B"}) {
    SCOPED_TRACE(std::string("second line's concept ") + secondConcept);
    exec("DELETE FROM TRFI");
    addLine("T1", "B", 4, 7);
    ui = std::make_unique<ScriptedDisplay>();
    openLine(InsertRequest, "T1");
    auto other = secondUserInserting();
    // Both forms read the same next numbers before either line is written.
    ASSERT_NE(other->top(), nullptr);
    EXPECT_EQ(other->top()->find("?TRFI:ITEM")->text, "8");
    EXPECT_EQ(text("?TRFI:ITEM"), "8");
    ui->type("?TRFI:IMPUTACION", "A");
    other->type("?TRFI:IMPUTACION", secondConcept);
    // The order of the presses decides the numbers. From the stored 4/7 both forms start at item
    // 8; the first to press OK writes 5/8, and the second moves on to 6/9 without a message.
    ui->press("?OK");
    other->press("?OK");
    ASSERT_TRUE(closed()) << ui->lastMessage();
    ASSERT_EQ(other->top(), nullptr) << other->lastMessage();
    EXPECT_EQ(response(), CompletedResponse);
    EXPECT_EQ(responseOf(*other), CompletedResponse);
    EXPECT_TRUE(other->messages().empty()) << other->lastMessage();
    EXPECT_EQ(rows("SELECT IMPUTACION, PRIORIDAD, ITEM FROM TRFI ORDER BY ITEM"),
              (std::vector<Texts>{{"B", "4", "7"}, {"A", "5", "8"}, {secondConcept, "6", "9"}}));
    // What the second form wrote is in its buffer, for the browse to move to.
    std::string item;
    other->onProcedureThread([&] { item = field("TRFI:ITEM").clipped(); });
    EXPECT_EQ(item, "9");
  }
}

TEST_F(FrmTRFINumberingTest, AnItemTheUserTypedThatAnotherLineHoldsIsReportedAndNothingIsOverwritten) {
  addLine("T1", "B", 1, 1);
  openLine(InsertRequest, "T1");
  ui->type("?TRFI:IMPUTACION", "A");
  // The form had primed item 2, after the stored 1. A number typed by the user is not moved on as
  // a primed one is: it stays in the entry and the form stays open.
  ui->type("?TRFI:ITEM", "1");
  ui->press("?OK");
  ASSERT_FALSE(closed());
  EXPECT_NE(ui->lastMessage().find("Ya existe"), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(text("?TRFI:ITEM"), "1");
  EXPECT_EQ(rows("SELECT IMPUTACION, ITEM FROM TRFI"), (std::vector<Texts>{{"B", "1"}}));
  ui->type("?TRFI:ITEM", "2");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT IMPUTACION, ITEM FROM TRFI ORDER BY ITEM"), (std::vector<Texts>{{"B", "1"}, {"A", "2"}}));
}

TEST_F(FrmTRFINumberingTest, ARefusedNumberingStatementEndsTheInsertWithTheDatabasesMessage) {
  // Without the table the form cannot read the highest numbers while it opens.
  exec("DROP TABLE TRFI");
  openLine(InsertRequest, "T1");
  // The table is put back before the first check, so a failed assertion cannot leave it dropped.
  Database::createTable(Catalog::instance().table("TRFI"));
  EXPECT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  ASSERT_FALSE(ui->messages().empty());
  const ShownMessage& stop = ui->messages().back();
  EXPECT_TRUE(stop.isStop);
  // A search from position 0 backwards can match only at the start, so this asks that the message
  // begin with the status number and a space.
  EXPECT_EQ(stop.request.text.rfind(std::to_string(DataStatus::Refused) + " ", 0), 0u) << stop.request.text;
  EXPECT_GT(stop.request.text.size(), 3u);
}

TEST_F(FrmTRFINumberingTest, ATransactionWhoseNumbersAreUsedUpTakesNoMoreLines) {
  struct Case {
    int priority, item;
  };
  // One number at its limit is enough, even with the other at 1. The next would be 32768, one more
  // than a signed 16-bit integer holds.
  for (const Case& c : {Case{32767, 1}, Case{1, 32767}}) {
    SCOPED_TRACE(std::to_string(c.priority) + "/" + std::to_string(c.item));
    exec("DELETE FROM TRFI");
    addLine("T1", "A", c.priority, c.item);
    ui = std::make_unique<ScriptedDisplay>();
    openLine(InsertRequest, "T1");
    EXPECT_TRUE(closed());
    EXPECT_NE(response(), CompletedResponse);
    EXPECT_NE(ui->lastMessage().find("32767"), std::string::npos) << ui->lastMessage();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TRFI"), (std::vector<Texts>{{"1"}}));
  }
}

}  // namespace
