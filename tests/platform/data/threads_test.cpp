/*
 * Checks what belongs to one thread and what the whole process shares. Buffers, the current
 * request, the last data error and the database session are separate for each thread, while the
 * named globals are single values that any thread may change. When a thread ends, its session can
 * pass to the next one, unless it was left inside a transaction. The tests join their threads
 * before looking at the results, so those reads need no lock. The last tests check that a failed
 * open leaves the database in use as it was.
 */
#include "data_fixture.h"

#include <soci/soci.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kopa {
namespace {

class ThreadsTest : public testing::DatabaseTest {};

TEST_F(ThreadsTest, EveryThreadHasItsOwnBuffersRequestsAndDataError) {
  buffer("TRF")["TRF:TRANSACCION"] = "main";
  GLOBALREQUEST() = InsertRequest;
  setDataError(33, "principal");
  Record* mainBuffer = &buffer("TRF");

  Record* otherBuffer = nullptr;
  std::string seen;
  int seenRequest = -1, seenError = -1;
  // The thread asks for the buffer by a lower-case name and then by the usual one. It must find
  // blanks and zeros, not what the main thread has just set, and its own writes must not reach the
  // main thread.
  std::thread([&] {
    otherBuffer = &buffer("trf");
    seen = buffer("TRF")["TRF:TRANSACCION"].str();
    seenRequest = GLOBALREQUEST();
    seenError = ERRORCODE();
    buffer("TRF")["TRF:TRANSACCION"] = "other";
    field("TRF:DESCRIPCION") = "del hilo";
  }).join();

  EXPECT_NE(otherBuffer, mainBuffer);
  EXPECT_EQ(seen, "");
  EXPECT_EQ(seenRequest, NoRequest);
  EXPECT_EQ(seenError, 0);
  EXPECT_EQ(buffer("TRF")["TRF:TRANSACCION"].str(), "main");
  EXPECT_EQ(field("TRF:DESCRIPCION").str(), "");
  EXPECT_EQ(&buffer("TRF"), mainBuffer);  // stable address
  EXPECT_EQ(GLOBALREQUEST(), InsertRequest);
  EXPECT_EQ(FILEERRORMSG(), "principal");
}

TEST_F(ThreadsTest, AThreadTakesTheSessionAnEndedThreadLeftWhileEachRunningThreadHasItsOwn) {
  // Runs one thread to its end and returns the address of the session it was given. The address
  // serves for comparison only, since the session may by then belong to another thread or be gone.
  auto sessionOfAThread = [](const std::function<void()>& alsoDo = {}) {
    soci::session* s = nullptr;
    std::thread([&] {
      s = &Database::session();
      if (alsoDo) alsoDo();
    }).join();
    return s;
  };
  soci::session* first = sessionOfAThread();
  uint64_t made = Database::connectionsMade();
  // The first thread has ended, so the second gets the same session and the count of connections
  // does not move.
  EXPECT_EQ(sessionOfAThread(), first);
  EXPECT_EQ(Database::connectionsMade(), made);

  // Two threads at once: the second connects.
  std::mutex m;
  std::condition_variable cv;
  int holding = 0;
  soci::session* a = nullptr;
  soci::session* b = nullptr;
  auto hold = [&](soci::session*& s) {
    // The session is taken before the wait, and neither thread may finish until both have one.
    // Otherwise the first could end early and pass its session to the second, and the two
    // addresses would be equal.
    s = &Database::session();
    std::unique_lock lock(m);
    ++holding;
    cv.notify_all();
    cv.wait(lock, [&] { return holding == 2; });
  };
  std::thread ta(hold, std::ref(a)), tb(hold, std::ref(b));
  ta.join();
  tb.join();
  EXPECT_NE(a, b);
  // One of the two threads takes the session left idle above and the other has to connect, so the
  // count rises by one and not by two.
  EXPECT_EQ(Database::connectionsMade(), made + 1);

  // A thread that ends inside a transaction leaves no session behind: it ends with its thread
  // (both left by the two threads are taken so), and the next thread's write is committed.
  std::thread([] { Database::session() << "BEGIN"; }).join();
  std::thread([] { Database::session() << "BEGIN"; }).join();
  sessionOfAThread([] { ASSERT_TRUE(test::addTransaction("01", "T1", "Escrita")); });
  // This count runs on the main thread's session, which sees committed rows only. Had the writer
  // inherited a session with an open BEGIN, its row would be invisible here and the count 0.
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF WHERE TRANSACCION = 'T1'"), 1);

  // A database opened again: nothing of the last opening is taken.
  std::string setting = Database::setting();
  Database::close();
  Database::open(setting);
  // The count is read after the reopening, so a connection made by open itself is not charged to
  // the thread below.
  made = Database::connectionsMade();
  sessionOfAThread();
  EXPECT_EQ(Database::connectionsMade(), made + 1);
}

TEST_F(ThreadsTest, FieldLookupIsCaseInsensitiveAndKnowsMissingNames) {
  // The comparison is between addresses: the lookup must return the field of this thread's buffer
  // itself, not a copy.
  EXPECT_EQ(findField("trf:descripcion"), &buffer("TRF")["TRF:DESCRIPCION"]);
  EXPECT_EQ(findField("TRF:NOEXISTE"), nullptr);
  EXPECT_EQ(findField("NOEXISTE:X"), nullptr);
  // A name without its table prefix is not searched for in the tables, even though TRF has such a
  // field.
  EXPECT_EQ(findField("DESCRIPCION"), nullptr);
}

TEST_F(ThreadsTest, GlobalsAreOneForTheProcessAndWholeUnderConcurrentWrites) {
  // Both texts are 20 characters long, so a mixture of the two would have a normal length but
  // match neither. That is how a half-finished write is noticed.
  const std::string a(20, 'a'), b(20, 'b');
  std::atomic<bool> torn{false};
  auto writer = [&](const std::string& text) {
    for (int i = 0; i < 20000; ++i) {
      glo::CIAUSR().set(text);
      std::string now = glo::CIAUSR().get();
      if (now != a && now != b) torn = true;
    }
  };
  std::thread t1(writer, a), t2(writer, b);
  t1.join();
  t2.join();
  EXPECT_FALSE(torn);
  std::string last = glo::CIAUSR().get();
  EXPECT_TRUE(last == a || last == b);

  // The value is written by a thread that has already ended and read by this one, through a
  // lower-case name: the global outlives the thread that set it.
  std::thread([] { glo::INDICE().set("Ccosto"); }).join();
  EXPECT_EQ(findGlobal("glo:indice")->get(), "Ccosto");
}

TEST_F(ThreadsTest, GlobalsKeepTheirWidths) {
  struct Case {
    // A reference, so that set changes the real global. Each case then reads back the text cut to
    // the width of its variable, as "IPFXYZ" to "IPFX".
    GlobalVar& global;
    const char* written;
    const char* read;
  };
  const Case cases[] = {
      {glo::CUPCTABLA(), "IPFXYZ", "IPFX"},     {glo::TIPOFCT(), "AB", "A"},
      {glo::BODEGA(), "0123", "01"},            {glo::TIPOPLT(), "Documento", "Documento"},
      {waq::APLICACION(), "KOPA2-APLICACION", "KOPA2-APLICA"}, {waq::GRUPO(), "ADMIN", "ADMI"},
      {waq::PROCESO(), "Kopa2:FrmTRFI", "Kopa2:FrmTRFI"},
  };
  for (const auto& c : cases) {
    c.global.set(c.written);
    EXPECT_EQ(c.global.get(), c.read) << c.global.name();
  }
  // 257 is 256 + 1, and a byte keeps only the lowest eight bits, which leaves 1.
  waq::A_ADI().set(int64_t{257});
  EXPECT_EQ(waq::A_ADI().integer(), 1);  // a byte
}

TEST_F(ThreadsTest, ThreadsWriteThroughSessionsOfTheirOwn) {
  constexpr int perThread = 25;
  auto work = [&](std::string company, DataStatus* failure) {
    // Both threads use the codes T0 to T24 but under different companies, so their keys never
    // collide. Each reports into a status of its own, where a failure replaces the initial
    // success.
    for (int i = 0; i < perThread; ++i) {
      DataStatus st = test::addTransaction(company, "T" + std::to_string(i), "hilo " + company);
      if (!st) *failure = st;
    }
  };
  DataStatus f1, f2;
  std::thread t1(work, "01", &f1), t2(work, "02", &f2);
  t1.join();
  t2.join();
  EXPECT_TRUE(f1) << f1.message;
  EXPECT_TRUE(f2) << f2.message;
  // 25 rows from each thread make 50; a write lost or rolled back would show here even if its
  // status claimed success.
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 2 * perThread);
}

TEST(DatabaseOpenTest, AFileThatCannotBeCreatedIsNamedInTheMessage) {
  // These tests do not use the fixture, so they open the test database themselves. It also has to
  // be open for the last check to mean anything.
  testing::openTestDatabase();
  try {
    Database::open("sqlite:/no/such/folder/kopa2.db");
    FAIL() << "opened";
  } catch (const DatabaseUnavailable& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/folder/kopa2.db"), std::string::npos) << e.what();
  }
  // The test database is still the one in use.
  EXPECT_TRUE(Database::isOpen());
  EXPECT_TRUE(Database::execute("SELECT 1 FROM TRF"));
}

TEST(DatabaseOpenTest, AnUnreachableServerIsNamedWithoutItsPassword) {
  testing::openTestDatabase();
  try {
    // Nothing is expected to listen on port 1, so the attempt fails. The message may repeat the
    // host, port and database name, but never the password.
    Database::open("postgresql://host=127.0.0.1 port=1 dbname=kopa user=u password=secreto connect_timeout=2");
    FAIL() << "opened";
  } catch (const DatabaseUnavailable& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("host=127.0.0.1 port=1 dbname=kopa"), std::string::npos) << m;
    EXPECT_EQ(m.find("secreto"), std::string::npos) << m;
  }
  // A setting with an unknown scheme raises the same exception as an unreachable server, so
  // callers need to catch just one type.
  EXPECT_THROW(Database::open("mysql://x"), DatabaseUnavailable);
  EXPECT_TRUE(Database::execute("SELECT 1 FROM TRF"));
}

}  // namespace
}  // namespace kopa
