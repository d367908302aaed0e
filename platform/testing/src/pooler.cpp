/*
 * Starts a pgbouncer daemon for a test and stops it with the object. The constructor writes the
 * configuration into a temporary folder, launches the daemon and polls its port. A run without
 * PostgreSQL, a failed launch or a silent port is told through failure_, so a test reads failure()
 * before it uses setting(). The destructor finds the daemon through the pid file in that folder,
 * which therefore has to stay until then.
 */
#include <kopa/testing/pooler.h>
#include <kopa/testing/test_database.h>

#include <kopa/data/database.h>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace kopa::testing {

namespace {

// Binding to port 0, left by the zeroed address, makes the system choose a port, and getsockname
// reads it back. The socket is closed so that pgbouncer can bind the number.
int freePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(fd);
  return ntohs(a.sin_port);
}

bool accepts(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// The test server's keywords, as libpq reads KOPA2_TEST_DB.
std::map<std::string, std::string> serverKeywords() {
  // Empty when the variable is not set or cannot be parsed. Keywords the setting does not give
  // have a null value and are left out.
  std::map<std::string, std::string> out;
  const char* server = std::getenv("KOPA2_TEST_DB");
  if (!server) return out;
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(Database::postgresConnectString(server).c_str(), &error);
  for (PQconninfoOption* o = options; o && o->keyword; ++o)
    if (o->val) out[o->keyword] = o->val;
  PQconninfoFree(options);
  if (error) PQfreemem(error);
  return out;
}

std::string pidFile(const std::string& folder) { return folder + "/pooler.pid"; }

}  // namespace

Pooler::Pooler(Mode mode, int poolSize) {
  // folder_ stays empty on this path, which tells the destructor there is nothing to stop or
  // remove.
  if (!onPostgres()) {
    failure_ = "PostgreSQL only";
    return;
  }
  // The process id and a port number keep the folders of several poolers apart; the port to listen
  // on is asked for separately.
  folder_ = (std::filesystem::temp_directory_path() / ("kopa2-pooler-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(freePort())))
                .string();
  std::filesystem::create_directories(folder_);
  port_ = freePort();
  auto server = serverKeywords();
  std::string target;
  for (const char* key : {"host", "port", "dbname", "user", "password"})
    if (server.count(key)) target += std::string(key) + "=" + server[key] + " ";
  // The stream is a temporary, so the file is closed before pgbouncer reads it. connect_query runs
  // once per server connection, so a reset with DISCARD ALL would lose the search path it sets.
  std::ofstream(folder_ + "/pooler.ini")
      << "[databases]\n"
      << "kopa2 = " << target << "connect_query='SET search_path = " << testSchema() << "'\n"
      << "[pgbouncer]\n"
      << "listen_addr = 127.0.0.1\nlisten_port = " << port_ << "\nunix_socket_dir =\n"
      << "auth_type = any\npool_mode = " << (mode == Mode::Session ? "session" : "transaction") << "\n"
      << "default_pool_size = " << poolSize << "\nmax_client_conn = 50\n"
      // A session handed on keeps the schema it was given, not what the last client prepared.
      << "server_reset_query = DEALLOCATE ALL; UNLISTEN *\n"
      << "logfile = " << folder_ << "/pooler.log\npidfile = " << pidFile(folder_) << "\n";
  // With -d the command returns once the daemon is detached, so its success does not yet mean that
  // the port answers.
  std::string command = "pgbouncer -q -d ";
  // It will not run as root: it runs as the server's own user then.
  if (::geteuid() == 0 && ::getpwnam("postgres")) {
    // The folder belongs to root, and the other user must be able to write the log and pid files
    // in it.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
    command += "-u postgres ";
  }
  command += folder_ + "/pooler.ini";
  if (std::system(command.c_str()) != 0) {
    failure_ = "pgbouncer did not start (" + command + ")";
    return;
  }
  // Waits up to about 5 seconds: 100 tries, 50 ms apart.
  for (int i = 0; i < 100 && !accepts(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!accepts(port_)) failure_ = "pgbouncer does not listen on port " + std::to_string(port_);
}

Pooler::~Pooler() {
  if (folder_.empty()) return;
  std::ifstream pid(pidFile(folder_));
  long p = 0;
  if (pid >> p && p > 0) {
    ::kill(static_cast<pid_t>(p), SIGTERM);
    // Signal 0 only asks whether the process still exists. The wait, at most about 2 seconds, lets
    // it finish with its files before the folder goes.
    for (int i = 0; i < 100 && ::kill(static_cast<pid_t>(p), 0) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// The user is the test server's own, since the pooler passes the client on to that server.
std::string Pooler::setting() const {
  auto server = serverKeywords();
  return "postgresql://host=127.0.0.1 port=" + std::to_string(port_) + " dbname=kopa2 user=" + server["user"];
}

}  // namespace kopa::testing
