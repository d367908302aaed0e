// How long a session waits for a PostgreSQL server: to connect, for a statement, and for a
// server that stops answering altogether.
#include "data_fixture.h"

#include <kopa/data/connection_setting.h>
#include <kopa/rt/user_action.h>
#include <kopa/testing/pooler.h>
#include <kopa/testing/test_files.h>

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <cstdlib>
#include <map>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kopa {
namespace {

// A socket listening on a free port of the loopback.
int listenOnLoopback(int& port) {
  // The address keeps its port at zero, which asks the kernel to choose a free one at bind. The
  // getsockname call then reads the chosen number back, so the caller can put it in a connection
  // setting.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(fd, 8);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  // The socket address holds the port in network byte order, so it is turned into host order
  // before it is printed in a setting.
  port = ntohs(a.sin_port);
  return fd;
}

// The kernel completes the connections, nobody answers.
struct SilentServer {
  // The port must be declared before fd. Members are initialised in declaration order and the
  // initialiser of fd writes the port; with the two swapped, "port = 0" would run last and wipe
  // it.
  int port = 0;
  int fd = listenOnLoopback(port);
  ~SilentServer() { ::close(fd); }
};

// The listen backlog lets the TCP connection succeed, so no refusal comes back and the wait can
// end only through connect_timeout. The exception text must name the port that was tried and leave
// out the password.
TEST(ServerWaits, AServerThatNeverAnswersTheConnectionIsGivenUpNamedWithoutItsPassword) {
  testing::openTestDatabase();
  SilentServer server;
  std::string setting = "postgresql://host=127.0.0.1 port=" + std::to_string(server.port) +
                        " dbname=kopa2 user=ana password=secreto connect_timeout=2";
  try {
    Database::open(setting);
    FAIL() << "opened";
  } catch (const DatabaseUnavailable& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("port=" + std::to_string(server.port)), std::string::npos) << m;
    EXPECT_EQ(m.find("secreto"), std::string::npos) << m;
  }
  // The database in use is untouched.
  EXPECT_TRUE(Database::execute("SELECT 1 FROM TRF"));
}

class PostgresWaits : public testing::DatabaseTest {
protected:
  void SetUp() override {
    if (!testing::onPostgres()) GTEST_SKIP() << "on PostgreSQL only: an embedded SQLite has no server to wait for";
    testing::DatabaseTest::SetUp();
  }
  void TearDown() override {
    if (testing::onPostgres()) Database::open(testing::testDatabaseSetting());
  }
  static int socketOf(soci::session& s) {
    return PQsocket(static_cast<soci::postgresql_session_backend*>(s.get_backend())->conn_);
  }
};

TEST_F(PostgresWaits, ASessionKeepsItsConnectionAlive) {
  int fd = socketOf(Database::session());
  int on = 0, idle = 0;
  socklen_t n = sizeof on;
  ASSERT_EQ(::getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, &n), 0);
  EXPECT_EQ(on, 1);
  // getsockopt overwrites n with the length it returned, so n is set again for the second option.
  n = sizeof idle;
  ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, &n), 0);
  // TCP_KEEPIDLE is in seconds: the first probe goes out after 10 s without traffic.
  EXPECT_EQ(idle, 10);
}

TEST_F(PostgresWaits, AStatementPastItsTimeIsCancelledWithAClearMessageAndTheSessionGoesOn) {
  Database::open(testing::testDatabaseSetting() + " statement_timeout=0.3");
  Database::Rows rows;
  DataStatus st = Database::query("SELECT pg_sleep(5)", rows);
  EXPECT_EQ(st.code, DataStatus::Unavailable);
  EXPECT_EQ(st.message, "El servidor de base de datos no respondió en 0,3 s: se canceló la operación sin guardar "
                        "nada. Intente de nuevo.");
  // The rest of that action asks the server no more; the user's next action finds the session
  // usable.
  EXPECT_EQ(Database::query("SELECT 1", rows).code, DataStatus::Unavailable);
  beginAction();
  EXPECT_TRUE(Database::query("SELECT 1", rows)) << "the session is still usable";
  // A write that waits past the time for a lock another session holds is undone whole.
  soci::session other(soci::postgresql, readConnectionSetting(testing::testDatabaseSetting()).libpq);
  other << "BEGIN";
  other << "LOCK TABLE TRF IN ACCESS EXCLUSIVE MODE";
  DataStatus written = test::addTransaction("01", "T1", "Bloqueada");
  EXPECT_EQ(written.code, DataStatus::Unavailable) << written.message;
  other << "ROLLBACK";
  beginAction();
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 0);
  EXPECT_TRUE(test::addTransaction("01", "T1", "Libre"));
}

// Stands between the program and the server; frozen, it takes what either side sends and passes
// nothing on, as a server that stopped answering.
class FreezingProxy {
public:
  // The listener is bound before the thread starts, so the port is valid as soon as the
  // constructor returns and a client can connect at once.
  FreezingProxy(const std::string& host, const std::string& serverPort) : host_(host), port_(serverPort) {
    listener_ = listenOnLoopback(port);
    threads_.emplace_back([this] { acceptLoop(); });
  }
  ~FreezingProxy() {
    // The flag is raised before the shutdown wakes the accepting thread, so its loop finds it set.
    // The listener is closed after the joins, when no thread uses the descriptor any longer.
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    for (auto& t : threads_) t.join();
    ::close(listener_);
  }
  void freeze(bool on) { frozen_ = on; }
  int port = 0;

private:
  // Tries the addresses the name resolves to in turn, for example IPv6 and then IPv4 for
  // localhost, and keeps the first that connects. The result is -1 when the name does not resolve
  // or no address accepts.
  int connectToServer() {
    addrinfo hints{}, *found = nullptr;
    hints.ai_socktype = SOCK_STREAM;
    if (::getaddrinfo(host_.c_str(), port_.c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
      fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
      if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
        ::close(fd);
        fd = -1;
      }
    }
    ::freeaddrinfo(found);
    return fd;
  }
  // The wait is limited to 50 ms so that the accepting loop looks at stop_ again even when no
  // client comes.
  bool waitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
  }
  void acceptLoop() {
    while (!stop_) {
      if (!waitReadable(listener_)) continue;
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      // A failed connection gives -1 here and is still handed to pump, which skips its loop and
      // closes the client.
      int server = connectToServer();
      threads_.emplace_back([this, client, server] { pump(client, server); });
    }
  }
  // Copies bytes both ways between two sockets, one read per turn, until either side closes, a
  // write falls short or the proxy stops. While frozen it reads nothing and closes nothing: what
  // is sent stays in the kernel's buffers, so the peer sees silence and not a disconnection.
  void pump(int a, int b) {
    char buf[8192];
    while (!stop_ && b >= 0) {
      pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
      if (::poll(p, 2, 50) <= 0 || frozen_) continue;
      // When both sides are ready, a goes first and b is picked up on a later turn. A hang-up also
      // sets revents; the read then returns 0 or less and ends the loop.
      int from = p[0].revents ? a : p[1].revents ? b : -1;
      if (from < 0) continue;
      ssize_t got = ::read(from, buf, sizeof buf);
      if (got <= 0 || ::write(from == a ? b : a, buf, static_cast<size_t>(got)) != got) break;
    }
    ::close(a);
    if (b >= 0) ::close(b);
  }

  std::string host_, port_;
  int listener_ = -1;
  std::atomic<bool> stop_{false}, frozen_{false};
  std::vector<std::thread> threads_;  // only the accepting thread adds to it
};

// Finds where the test server really is, so the proxy can forward to it. It starts from localhost
// and 5432 and replaces them with what the connection string gives; other keywords are passed over
// because they are not in the map.
std::map<std::string, std::string> serverAddress() {
  std::map<std::string, std::string> out{{"host", "localhost"}, {"port", "5432"}};
  char* error = nullptr;
  std::string conninfo = Database::postgresConnectString(std::getenv("KOPA2_TEST_DB"));
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
  // libpq ends the option array with an entry whose keyword is null. If the string cannot be
  // parsed the array itself is null, and the defaults stand.
  for (PQconninfoOption* o = options; o && o->keyword; ++o)
    if (o->val && out.count(o->keyword)) out[o->keyword] = o->val;
  PQconninfoFree(options);
  if (error) PQfreemem(error);
  return out;
}

FreezingProxy proxyToTheServer() {
  auto address = serverAddress();
  return FreezingProxy(address["host"], address["port"]);
}

// The test database through the proxy, with short waits.
void openThrough(const FreezingProxy& proxy, int connectSeconds) {
  Database::open(testing::testDatabaseSetting() + " host=127.0.0.1 port=" + std::to_string(proxy.port) +
                 " connect_timeout=" + std::to_string(connectSeconds) + " statement_timeout=0.3");
}

TEST_F(PostgresWaits, AServerThatStopsAnsweringEndsTheWaitAndTheNextStatementConnectsAgain) {
  FreezingProxy proxy = proxyToTheServer();
  openThrough(proxy, 2);
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT 1", rows));
  proxy.freeze(true);
  DataStatus st = Database::query("SELECT 1", rows);
  EXPECT_EQ(st.code, DataStatus::Unavailable);
  EXPECT_EQ(st.message.rfind("El servidor de base de datos dejó de responder y se cortó la conexión.", 0), 0u)
      << st.message;
  proxy.freeze(false);
  beginAction();  // the user tries again
  EXPECT_TRUE(Database::query("SELECT 1", rows));
}

// Closing the database ends every session kept for later threads.
bool closesWithin(std::chrono::seconds limit) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread closer([done] {
    Database::close();
    *done = true;
  });
  for (auto until = std::chrono::steady_clock::now() + limit; !*done && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (*done) closer.join();
  else closer.detach();  // held by the server for good: the test has failed
  return *done;
}

TEST_F(PostgresWaits, SessionsEndWithoutAskingAServerThatStoppedAnswering) {
  FreezingProxy proxy = proxyToTheServer();
  openThrough(proxy, 1);
  // A window's thread ends: its session, with statements prepared on the server, is kept.
  std::thread([] {
    Database::Rows rows;
    ASSERT_TRUE(Database::query("SELECT COUNT(*) FROM TRF", rows));
  }).join();
  proxy.freeze(true);
  EXPECT_TRUE(closesWithin(std::chrono::seconds(20))) << "the program's end waited on the server";
}

TEST_F(PostgresWaits, OneActionWaitsForAServerThatStoppedAnsweringOnceAndTheNextActionAsksAgain) {
  FreezingProxy proxy = proxyToTheServer();
  openThrough(proxy, 1);
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT 1", rows));
  proxy.freeze(true);
  beginAction();
  EXPECT_EQ(Database::query("SELECT 1", rows).code, DataStatus::Unavailable);
  // The rest of the action neither connects again nor waits.
  uint64_t made = Database::connectionsMade();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Database::query("SELECT 1", rows).code, DataStatus::Unavailable);
  EXPECT_EQ(Database::connectionsMade(), made);
  // The next action tries once: a connect that gets no answer ends the action's waiting too.
  beginAction();
  DataStatus st = Database::query("SELECT 1", rows);
  EXPECT_EQ(st.code, DataStatus::Unavailable);
  EXPECT_NE(st.message.find("conect"), std::string::npos) << st.message;
  EXPECT_EQ(Database::query("SELECT 1", rows).code, DataStatus::Unavailable);
  EXPECT_EQ(Database::connectionsMade(), made + 1);
  proxy.freeze(false);
  beginAction();
  EXPECT_TRUE(Database::query("SELECT 1", rows));
}

// What the server says reaches the user only as the detail of a Spanish message, never raw on
// the program's output.
TEST_F(PostgresWaits, TheServersWordsAreTheDetailOfASpanishMessageAndNothingIsPrintedRaw) {
  testing::TestFolder folder("kopa2-notices");
  std::string caught = (folder / "stderr").string();
  int saved = ::dup(STDERR_FILENO);
  int file = ::open(caught.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  ::dup2(file, STDERR_FILENO);
  DataStatus st =
      Database::execute("DO $$ BEGIN RAISE WARNING 'el servidor se apaga'; RAISE EXCEPTION 'no se pudo'; END $$");
  Database::Rows rows;
  DataStatus missing = Database::query("SELECT * FROM NO_EXISTE", rows);
  ::dup2(saved, STDERR_FILENO);
  ::close(file);
  ::close(saved);
  EXPECT_EQ(testing::fileText(caught), "");
  EXPECT_EQ(st.message.rfind("La base de datos rechazó la operación: el servidor se apaga; no se pudo", 0), 0u)
      << st.message;
  EXPECT_EQ(missing.message.rfind("La base de datos rechazó la operación: relation \"no_existe\" does not exist", 0), 0u)
      << missing.message;
  for (const std::string& m : {st.message, missing.message}) {
    EXPECT_EQ(m.find("Cannot"), std::string::npos) << m;
    EXPECT_EQ(m.find("ERROR"), std::string::npos) << m;
  }
}

class PoolerWaits : public PostgresWaits {};

TEST_F(PoolerWaits, WithNoServerSessionFreeTheConnectWaitsNoLongerThanItsLimits) {
  testing::Pooler pooler(testing::Pooler::Mode::Session, 1);
  ASSERT_EQ(pooler.failure(), "");
  // Another program holds the pooler's only server session.
  auto holder = std::make_unique<soci::session>(soci::postgresql, Database::postgresConnectString(pooler.setting()));
  try {
    Database::open(pooler.setting() + " connect_timeout=1 statement_timeout=1");
    FAIL() << "opened";
  } catch (const DatabaseUnavailable& e) {
    EXPECT_NE(std::string(e.what()).find("no respondió en 2 s al conectarse"), std::string::npos) << e.what();
  }
  holder.reset();
  Database::open(pooler.setting() + " connect_timeout=1 statement_timeout=1");
  EXPECT_TRUE(test::addTransaction("01", "T1", "Por el agrupador"));
}

TEST_F(PoolerWaits, InTransactionModeASettingThatDoesNotSaySoIsToldWhatToSay) {
  testing::Pooler pooler(testing::Pooler::Mode::Transaction, 1);
  ASSERT_EQ(pooler.failure(), "");
  Database::open(pooler.setting());
  Database::Rows rows;
  auto query = [&](int n) { return Database::query("SELECT COUNT(*) FROM TRF WHERE PLAZO > " + std::to_string(n), rows); };
  for (int n = 0; n < 3; ++n) ASSERT_TRUE(query(n));
  // Another session's statements, named as this one's were, meet them on the one server session.
  DataStatus st;
  std::thread([&] {
    for (int n = 10; n < 20 && st; ++n) st = query(n);
  }).join();
  EXPECT_EQ(st.code, DataStatus::Unavailable) << st.message;
  EXPECT_NE(st.message.find("pool_mode=transaction"), std::string::npos) << st.message;
}

TEST_F(PoolerWaits, InTransactionModeSessionsKeepNothingOnTheServerAndStatementsKeepTheirLimit) {
  testing::Pooler pooler(testing::Pooler::Mode::Transaction, 1);
  ASSERT_EQ(pooler.failure(), "");
  Database::open(pooler.setting() + " pool_mode=transaction statement_timeout=0.5");
  ASSERT_TRUE(test::addTransaction("01", "T1", "Primera"));
  std::thread([] {
    EXPECT_TRUE(test::addTransaction("01", "T2", "Segunda"));
    EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 2);
  }).join();
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF WHERE TRANSACCION = 'T2'"), 1);
  // A change of a watched table by another program is read from the database.
  uint64_t before = Database::watchedVersion();
  soci::session other(soci::postgresql, readConnectionSetting(testing::testDatabaseSetting()).libpq);
  other << "INSERT INTO WAQP (PROCESO, REGLAS) VALUES ('Kopa2:FrmTRF', '1')";
  EXPECT_NE(Database::watchedVersion(), before);
  // The program cancels a statement at its limit itself.
  Database::Rows rows;
  DataStatus st = Database::query("SELECT pg_sleep(5)", rows);
  EXPECT_EQ(st.message.rfind("El servidor de base de datos no respondió en 0,5 s: se canceló la operación", 0), 0u)
      << st.message;
  beginAction();
  EXPECT_TRUE(Database::query("SELECT 1", rows));
}

}  // namespace
}  // namespace kopa
