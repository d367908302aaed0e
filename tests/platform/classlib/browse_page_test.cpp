// A browse holds one page of its view: scrolling and paging read only the rows they bring into
// view, row filters still fill a whole page, and the sort tab picks the order.
#include <kopa/cl/browse.h>
#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/data/record.h>
#include <kopa/testing/test_database.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace kopa {
namespace {

constexpr size_t kPage = 10;
constexpr int kRows = 100;

// Zero padding makes text order equal number order: T0002 sorts before T0010, which plain T2 and
// T10 would not. The tests rely on this when they work out which rows a page holds.
std::string code(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "T%04d", i);
  return buf;
}

// The list is exactly kPage row heights tall, because the browse takes its page size from the
// control's height. Changing the height changes the row counts that the tests expect.
WindowDef listWindow() {
  WindowDef w{.id = "TESTPAGE", .title = "Páginas"};
  ControlDef list{.name = "?Browse:1", .kind = ControlKind::List};
  list.columns.push_back({.header = "Transacción", .use = "TRF:TRANSACCION", .picture = "@s16", .width = 60});
  list.h = static_cast<int>(kPage) * BrowseClass::kRowHeight;
  w.controls.push_back(list);
  return w;
}

// Skips the transactions with an even number.
class OddRows : public BrowseClass {
public:
  // The number is parsed from the code without its leading letter, T0012 giving 12. Even numbers
  // return 2, which drops the row from the page; odd ones go on to the base class check.
  int ValidateRecord() override {
    int n = std::stoi(field("TRF:TRANSACCION").clipped().substr(1));
    return n % 2 == 0 ? 2 : BrowseClass::ValidateRecord();
  }
};

class BrowsePageTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    std::string values;
    for (int i = 1; i <= kRows; ++i)
      values += (i > 1 ? ", ('01', '" : "('01', '") + code(i) + "', 'D', 0, 0)";
    // A row of company 02 whose code sorts before T0001. It would turn up first if the range on
    // the company were not applied.
    values += ", ('02', 'T0000', 'Otra', 0, 0)";
    ASSERT_TRUE(Database::execute("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES " +
                                  values));
    def_ = listWindow();
    window_ = std::make_unique<Window>(def_, [](const std::string& n) { return findField(n); });
    manager_.setWindow(window_.get());
  }

  // Order matters: Init ties the browse to queue, table and window manager, then the sort order,
  // the range and the shown field are added, and Reset comes last because it reads the first page
  // with them. A test may pass its own subclass; without one a plain BrowseClass is used.
  BrowseClass& open(std::unique_ptr<BrowseClass> b = nullptr) {
    browse_ = b ? std::move(b) : std::make_unique<BrowseClass>();
    browse_->Init(1, queue_, Relate("TRF"), manager_);
    browse_->AddSortOrder("TRF:TRFLLAVE");
    browse_->AddRange("TRF:COMPANIA", [] { return std::string("01"); });
    browse_->AddField(field("TRF:TRANSACCION"), "TRF:TRANSACCION");
    browse_->Reset(false);
    return *browse_;
  }
  // The current row counts from 1 and cells from 0, hence the subtraction. Call it only when there
  // are rows: current is 0 on an empty list, and the index would wrap around to a huge value.
  std::string highlighted() { return browse_->cells(static_cast<size_t>(browse_->current() - 1))[0]; }
  std::string firstShown() { return browse_->cells(0)[0]; }

  WindowDef def_;
  std::unique_ptr<Window> window_;
  WindowManager manager_;
  RowQueue queue_;
  std::unique_ptr<BrowseClass> browse_;
};

TEST_F(BrowsePageTest, OpeningReadsOnePageSizedToTheList) {
  BrowseClass& b = open();
  EXPECT_EQ(b.pageRows, kPage);
  EXPECT_EQ(b.rows(), kPage);
  EXPECT_EQ(b.rowsRead(), kPage);
  EXPECT_EQ(firstShown(), "T0001");
  // The highlighted row is also the one in the table's buffer, so forms opened from a list find it
  // there.
  EXPECT_EQ(field("TRF:TRANSACCION").clipped(), "T0001");
  EXPECT_EQ(queue_.count(), kPage);
  EXPECT_FALSE(queue_.rows[0].VIEWPOSITION.empty());
}

TEST_F(BrowsePageTest, ScrollingAndPagingMoveTheHighlightAndReadOnlyWhatComesIntoView) {
  struct Step {
    EventKind how;
    std::string highlighted, first;
    size_t read;  // rows read by this step
  };
  BrowseClass& b = open();
  // Nine steps take the highlight from T0001 to T0010, the last row of the page. They stay inside
  // the page, so the count of rows read does not move.
  for (int i = 1; i < static_cast<int>(kPage); ++i) b.scroll(EventKind::ScrollDown);
  ASSERT_EQ(highlighted(), "T0010");
  ASSERT_EQ(b.rowsRead(), kPage);
  // Each step starts where the one before ended, so their order cannot be changed. The first
  // scroll leaves T0002 to T0011 on the page, and PageDown then replaces it with T0012 to T0021.
  // ScrollUp from T0011 only moves the highlight, so it reads nothing, and neither do moves past
  // either end.
  for (const Step& s : {Step{EventKind::ScrollDown, "T0011", "T0002", 1},
                        Step{EventKind::PageDown, "T0021", "T0012", kPage},
                        Step{EventKind::PageUp, "T0011", "T0002", kPage},
                        Step{EventKind::ScrollUp, "T0010", "T0002", 0},
                        Step{EventKind::ScrollBottom, "T0100", "T0091", kPage},
                        Step{EventKind::PageDown, "T0100", "T0091", 0},
                        Step{EventKind::ScrollDown, "T0100", "T0091", 0},
                        Step{EventKind::ScrollTop, "T0001", "T0001", kPage},
                        Step{EventKind::ScrollUp, "T0001", "T0001", 0}}) {
    SCOPED_TRACE(s.highlighted);
    // The counter runs on from the opening of the browse, so a step's own reads are the
    // difference.
    uint64_t before = b.rowsRead();
    b.scroll(s.how);
    EXPECT_EQ(highlighted(), s.highlighted);
    EXPECT_EQ(firstShown(), s.first);
    EXPECT_EQ(b.rows(), kPage);
    EXPECT_EQ(field("TRF:TRANSACCION").clipped(), s.highlighted);
    EXPECT_EQ(b.rowsRead() - before, s.read);
  }
}

TEST_F(BrowsePageTest, WalkingTheWholeListKeepsOnlyAPage) {
  BrowseClass& b = open();
  // Far more presses than there are pages: ten rows are read on opening and the other 90 by the
  // first pages down, so the presses at the end must add nothing to the total of 100.
  for (int i = 0; i < kRows; ++i) b.scroll(EventKind::PageDown);
  EXPECT_EQ(highlighted(), "T0100");
  EXPECT_EQ(b.rows(), kPage);
  EXPECT_EQ(queue_.count(), kPage);
  EXPECT_EQ(b.rowsRead(), static_cast<uint64_t>(kRows));
}

TEST_F(BrowsePageTest, SkippedRowsStillLeaveAFullPage) {
  BrowseClass& b = open(std::make_unique<OddRows>());
  EXPECT_EQ(b.rows(), kPage);
  EXPECT_EQ(firstShown(), "T0001");
  // Ten odd rows reach up to 1 + 2 * 9 = 19, so filling the page meant passing over the even rows
  // in between.
  EXPECT_EQ(b.cells(kPage - 1)[0], "T0019");
  // The bottom page is filled backward past the skipped rows too: the last ten odd rows.
  b.scroll(EventKind::ScrollBottom);
  EXPECT_EQ(highlighted(), "T0099");
  ASSERT_EQ(b.rows(), kPage);
  // Counting up from 81 in steps of two, index 9 gives 99, the last odd code.
  for (size_t i = 0; i < kPage; ++i) EXPECT_EQ(b.cells(i)[0], code(81 + 2 * static_cast<int>(i))) << i;
}

TEST_F(BrowsePageTest, LocatingSeeksInTheViewAndFillsThePageBackwardNearTheEnd) {
  BrowseClass& b = open();
  b.Locate(field("TRF:TRANSACCION"), "T0050");
  EXPECT_EQ(highlighted(), "T0050");
  EXPECT_EQ(firstShown(), "T0050");
  // Only six rows, T0095 to T0100, are left from here on, so four earlier ones complete the page
  // and it starts at T0091.
  b.Locate(field("TRF:TRANSACCION"), "T0095");
  EXPECT_EQ(highlighted(), "T0095");
  EXPECT_EQ(firstShown(), "T0091");
  // No code sorts at or after U, and the highlight then goes to the last row.
  b.Locate(field("TRF:TRANSACCION"), "U");
  EXPECT_EQ(highlighted(), "T0100");
}

TEST_F(BrowsePageTest, AnEmptyRangeLeavesNoCurrentRowAndAClearBuffer) {
  // The row of company 02 stays, so the table is not empty, only the range. The buffer is given a
  // stale value before opening to show that the browse clears it.
  ASSERT_TRUE(Database::execute("DELETE FROM TRF WHERE COMPANIA = '01'"));
  field("TRF:TRANSACCION") = "X";
  BrowseClass& b = open();
  EXPECT_EQ(b.rows(), 0u);
  EXPECT_EQ(b.current(), 0);
  EXPECT_EQ(field("TRF:TRANSACCION").clipped(), "");
}

TEST(SortForTab, TabKFromTwoOnChoosesOrderKMinusOneAndTheFirstTabTheLast) {
  struct Case {
    int tab, orders, order;
  };
  // With three orders, tab 2 gives order 1, tab 3 gives order 2 and tab 1 gives order 3. Tab 0
  // counts as the first tab, and a single order is chosen by tab 1.
  for (const Case& c : {Case{1, 2, 2}, Case{2, 2, 1}, Case{1, 3, 3}, Case{2, 3, 1}, Case{3, 3, 2}, Case{0, 3, 3},
                        Case{1, 1, 1}})
    EXPECT_EQ(BrowseClass::sortForTab(c.tab, c.orders), c.order) << c.tab << " of " << c.orders;
}

}  // namespace
}  // namespace kopa
