/*
 * Checks the table managers against a test database: one manager per thread and table, whose
 * buffer supplies the keys and values for fetches, inserts, deletes and key walks. A recording
 * error manager stands in for the one that shows messages, so tests can tell reported failures
 * from quiet ones and choose the answer to a delete question. Buffers keep their contents between
 * calls, and several tests depend on the row that the previous insert left there. Error managers
 * are attached by plain pointer and are detached before the recorder goes away.
 */
#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/testing/test_database.h>

#include <gtest/gtest.h>

#include <thread>

namespace kopa {
namespace {

// Records what the table managers report instead of showing it.
class RecordingErrors : public ErrorClass {
public:
  // Keeps the data layer's message beside the table code and message kind, so a test can check the
  // exact text as well as the number of reports.
  void ThrowData(Msg msg, const TableDecl& table, const DataStatus& status) override {
    reports.push_back({msg, table.code, status.message});
  }
  // Counts the question and gives the answer set in `confirm`, so a test can play a user who
  // declines.
  bool ConfirmDelete(const Record&, const std::string&) override {
    ++deleteQuestions;
    return confirm;
  }
  struct Report {
    Msg msg;
    std::string table;
    std::string message;
  };
  std::vector<Report> reports;
  int deleteQuestions = 0;
  bool confirm = true;
};

class FileManagerTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    Access("TRF").SetErrors(&errors);
  }
  // The manager belongs to the thread and outlives this fixture, so it must let go of the pointer
  // before `errors` is destroyed.
  void TearDown() override { Access("TRF").SetErrors(nullptr); }

  // Leaves the new row in the TRF buffer, which later steps use as their current record. A failed
  // assertion here ends only this helper, not the test that called it.
  static void addTransaction(const std::string& code, const std::string& description) {
    FileManager& trf = Access("TRF");
    trf.PrimeRecord();
    trf.buffer()["TRF:COMPANIA"] = "01";
    trf.buffer()["TRF:TRANSACCION"] = code;
    trf.buffer()["TRF:DESCRIPCION"] = description;
    ASSERT_EQ(trf.Insert(), 0);
  }

  RecordingErrors errors;
};

TEST_F(FileManagerTest, ManagersArePerThreadAndTable) {
  FileManager* mine = &Access("TRF");
  // Table codes are matched without regard to case, while the alias A_IPF below has a manager
  // apart from that of IPF.
  EXPECT_EQ(&Access("trf"), mine);
  EXPECT_EQ(&Relate("TRF").Me(), mine);
  EXPECT_EQ(&mine->buffer(), &buffer("TRF"));
  EXPECT_NE(&Access("A_IPF"), &Access("IPF"));
  FileManager* theirs = nullptr;
  // The join makes the pointer ready to compare. Only its address is used, as the manager belonged
  // to a thread that has ended.
  std::thread([&] { theirs = &Access("TRF"); }).join();
  EXPECT_NE(theirs, mine);
}

TEST_F(FileManagerTest, FetchesAreQuietAndGetSetsTheErrorCode) {
  addTransaction("T1", "Uno");
  FileManager& trf = Access("TRF");
  trf.PrimeRecord();
  trf.buffer()["TRF:COMPANIA"] = "01";
  trf.buffer()["TRF:TRANSACCION"] = "T1";
  EXPECT_EQ(trf.TryFetch("TRF:TRFLLAVE"), 0);
  EXPECT_EQ(trf.buffer()["TRF:DESCRIPCION"].str(), "Uno");
  // No T9 is stored, so both lookups fail. A missing row is an ordinary result: the caller sees it
  // in the return value, and nothing reaches the error manager.
  trf.buffer()["TRF:TRANSACCION"] = "T9";
  EXPECT_NE(trf.Fetch("TRF:TRFLLAVE"), 0);
  EXPECT_NE(trf.Get("TRF:TRFLLAVE"), 0);
  EXPECT_EQ(ERRORCODE(), DataStatus::NotFound);
  EXPECT_FALSE(FILEERRORMSG().empty());
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(FileManagerTest, AFailedWriteIsReportedWithTheDataLayersMessage) {
  addTransaction("T1", "Uno");
  FileManager& trf = Access("TRF");
  // The buffer still holds key T1 from the insert above, so changing only the description makes
  // the next insert a duplicate.
  trf.buffer()["TRF:DESCRIPCION"] = "Otra";
  EXPECT_EQ(trf.Insert(), DataStatus::DuplicateKey);
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(errors.reports[0].msg, ErrorClass::DuplicateKey);
  EXPECT_EQ(errors.reports[0].table, "TRF");
  EXPECT_EQ(errors.reports[0].message,
            "Ya existe un registro con la misma llave en Transacciones Financieras (TRF:TRFLLAVE)");
  EXPECT_EQ(trf.TryInsert().code, DataStatus::DuplicateKey);
  EXPECT_EQ(errors.reports.size(), 1u);  // the Try form is quiet
}

TEST_F(FileManagerTest, RelationDeleteAsksFirstAndChildrenRefuse) {
  addTransaction("T1", "Uno");
  FileManager& lines = Access("TRFI");
  lines.SetErrors(&errors);
  lines.PrimeRecord();
  lines.buffer()["TRFI:COMPANIA"] = "01";
  lines.buffer()["TRFI:TRANSACCION"] = "T1";
  lines.buffer()["TRFI:IMPUTACION"] = "C";
  // The line carries the company and code of T1, which makes it a child of that transaction and
  // blocks its deletion.
  ASSERT_EQ(lines.Insert(), 0);

  // A declined question returns nonzero like a failure, yet nothing is reported, since the user
  // chose it.
  errors.confirm = false;
  EXPECT_NE(Relate("TRF").Delete(), 0);
  EXPECT_EQ(errors.deleteQuestions, 1);
  EXPECT_TRUE(errors.reports.empty());

  errors.confirm = true;
  EXPECT_EQ(Relate("TRF").Delete(), DataStatus::HasChildren);
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(errors.reports[0].msg, ErrorClass::HasChildren);

  // The child goes first; once it is gone, the same parent that was refused above can be deleted.
  EXPECT_EQ(Relate("TRFI").Delete(false), 0);
  EXPECT_EQ(Relate("TRF").Delete(false), 0);
  lines.SetErrors(nullptr);
}

TEST_F(FileManagerTest, SqlRowsAreReadWithNextAndARefusedStatementSetsTheError) {
  // Stored in reverse order, so reading T1 before T2 proves that the rows come in the statement's
  // order and not as they were inserted.
  addTransaction("T2", "Dos");
  addTransaction("T1", "Uno");
  FileManager& trf = Access("TRF");
  trf.SetSQL("SELECT * FROM TRF WHERE TRF.COMPANIA = '01' ORDER BY TRF.TRANSACCION");
  EXPECT_EQ(ERRORCODE(), 0);
  std::vector<std::string> read;
  while (trf.Next() == 0) read.push_back(trf.buffer()["TRF:TRANSACCION"].str());
  EXPECT_EQ(read, (std::vector<std::string>{"T1", "T2"}));

  // NADA is not a column of the table. The refusal shows in the error code, and Next then has no
  // row to give.
  trf.SetSQL("SELECT * FROM TRF WHERE NADA = 1");
  EXPECT_EQ(ERRORCODE(), DataStatus::Refused);
  EXPECT_FALSE(FILEERRORMSG().empty());
  EXPECT_NE(trf.Next(), 0);
}

TEST_F(FileManagerTest, SetKeyWalksInKeyOrderFromTheBuffersKeyAcrossPages) {
  // Codes run from T000 to T149, enough rows for the walk to need more than one page.
  for (int i = 0; i < 150; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "T%03d", i);
    addTransaction(code, std::string("D") + code);
  }
  FileManager& trf = Access("TRF");
  trf.PrimeRecord();
  trf.buffer()["TRF:COMPANIA"] = "01";
  trf.buffer()["TRF:TRANSACCION"] = "T010";
  // The walk starts at the key held in the buffer and includes it: from T010 to T149 there are 140
  // rows.
  ASSERT_EQ(trf.SetKey("TRF:TRFLLAVE"), 0);
  int n = 0;
  std::string previous;
  while (trf.Next() == 0) {
    std::string code = trf.buffer()["TRF:TRANSACCION"].str();
    if (n == 0) {
      EXPECT_EQ(code, "T010");
    }
    // Strictly increasing codes rule out a row read twice where one page meets the next. The empty
    // starting value sorts before any code.
    EXPECT_LT(previous, code);
    previous = code;
    ++n;
  }
  EXPECT_EQ(n, 140);
}

TEST_F(FileManagerTest, EveryTableManagerOfTheThreadGetsTheErrorManager) {
  int n = setErrorsOnAllTables(&errors);
  EXPECT_EQ(n, static_cast<int>(Catalog::instance().tables().size()));
  EXPECT_EQ(Access("BCT").errors(), &errors);
  EXPECT_EQ(Access("A_BCO").errors(), &errors);
  // TearDown clears only TRF, so the other tables must be detached here, before the recorder is
  // destroyed.
  setErrorsOnAllTables(nullptr);
}

TEST_F(FileManagerTest, OpenWithRelatedOpensTheLinkedTables) {
  RelationManager& bank = Relate("BCO");
  // Must be set before Open, which then opens BCU and BCT along with BCO. TRF is not linked to the
  // bank and stays closed.
  bank.SetOpenRelated();
  ASSERT_EQ(bank.Open(), 0);
  EXPECT_TRUE(Access("BCO").isOpen());
  EXPECT_TRUE(Access("BCU").isOpen());
  EXPECT_TRUE(Access("BCT").isOpen());
  EXPECT_FALSE(Access("TRF").isOpen());
  bank.Close();
  EXPECT_FALSE(Access("BCT").isOpen());
}

}  // namespace
}  // namespace kopa
