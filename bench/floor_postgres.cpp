// The floor on libpq: statements prepared once on the server, an action's page and lines sent
// together in one pipeline and answered in one round trip, every value copied out of the text
// results.
#include "floor.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <stdexcept>

namespace kopa::bench {

namespace {

// Each action queues its prepared statements with one sync point behind them, then reads the
// answers back in the order they were sent. The constructor connects, prepares all statements and
// only then switches to pipeline mode, which the actions rely on. take() consumes one statement's
// answer and endOfPipeline() the sync mark, so each action must call them in step with what it
// queued. Page and lines replace the shared row vectors at every read. Failures surface as
// exceptions whose text is copied before the libpq object holding it is freed.
PGconn* connect(const std::string& conninfo) {
  PGconn* conn = PQconnectdb(conninfo.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    std::string why = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error(why);
  }
  return conn;
}

class PostgresFloor : public Floor {
public:
  PostgresFloor(const std::string& conninfo, size_t pageRows, size_t lineRows) : conn_(connect(conninfo)) {
    prepare("first", floor_sql::page("", pageRows), 1);
    // With codes A1, A2 and A3 stored, a page after A2 starts at A3, while the "at" statement
    // below starts at A2 itself.
    prepare("after", floor_sql::page(" AND TRANSACCION > $2", pageRows), 2);
    prepare("at", floor_sql::page(" AND TRANSACCION >= $2", pageRows), 2);
    prepare("first_lines", floor_sql::linesOfFirst("", lineRows), 1);
    prepare("after_lines", floor_sql::linesOfFirst(" AND TRANSACCION > $2", lineRows), 2);
    prepare("at_lines", floor_sql::linesOfFirst(" AND TRANSACCION >= $2", lineRows), 2);
    prepare("insert", floor_sql::insert(), 3);
    // Must follow the prepares: PQprepare is a synchronous call, which libpq refuses in pipeline
    // mode.
    if (PQenterPipelineMode(conn_) != 1) fail();
  }
  ~PostgresFloor() override { PQfinish(conn_); }

  void firstPage(const std::string& company) override { read("first", "first_lines", {company.c_str()}); }
  void pageAfter(const std::string& company, const std::string& code) override {
    read("after", "after_lines", {company.c_str(), code.c_str()});
  }
  void pageAtOrAfter(const std::string& company, const std::string& code) override {
    read("at", "at_lines", {company.c_str(), code.c_str()});
  }

  // No BEGIN is sent, so the statement runs in an implicit transaction that the server commits at
  // the sync. Reading the sync mark is therefore what waits for the commit.
  void insert(const std::string& company, const std::string& code, const std::string& description) override {
    const char* values[] = {company.c_str(), code.c_str(), description.c_str()};
    if (!PQsendQueryPrepared(conn_, "insert", 3, values, nullptr, nullptr, 0) || !PQpipelineSync(conn_)) fail();
    take(PGRES_COMMAND_OK, [](PGresult*) {});
    endOfPipeline();
  }

private:
  [[noreturn]] void fail() { throw std::runtime_error(PQerrorMessage(conn_)); }

  void prepare(const char* name, const std::string& sql, int params) {
    PGresult* r = PQprepare(conn_, name, sql.c_str(), params, nullptr);
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) fail();
  }

  // One statement's answer: its result, then the end of its results.
  template <class Copy>
  void take(ExecStatusType expected, Copy copy) {
    // In pipeline mode a null result separates one statement's answer from the next. The second
    // PQgetResult below consumes it; left unread, the next take() would get that null and fail.
    PGresult* r = PQgetResult(conn_);
    if (!r) fail();
    bool ok = PQresultStatus(r) == expected;
    if (ok) copy(r);
    std::string why = ok ? "" : PQresultErrorMessage(r);
    PQclear(r);
    if (PGresult* end = PQgetResult(conn_)) PQclear(end);
    if (!ok) throw std::runtime_error(why);
  }
  void endOfPipeline() {
    PGresult* r = PQgetResult(conn_);
    bool ok = r && PQresultStatus(r) == PGRES_PIPELINE_SYNC;
    // PQclear accepts null, so a missing result needs no branch of its own.
    PQclear(r);
    if (!ok) fail();
  }

  // The same parameters serve both statements, so each page statement and its lines statement must
  // take the same number: 1 for the first page, 2 with a code.
  void read(const char* page, const char* lines, std::initializer_list<const char*> params) {
    rows_.clear();
    lines_.clear();
    int n = static_cast<int>(params.size());
    if (!PQsendQueryPrepared(conn_, page, n, params.begin(), nullptr, nullptr, 0) ||
        !PQsendQueryPrepared(conn_, lines, n, params.begin(), nullptr, nullptr, 0) || !PQpipelineSync(conn_))
      fail();
    take(PGRES_TUPLES_OK, [&](PGresult* r) {
      for (int i = 0, rows = PQntuples(r); i < rows; ++i) {
        FloorRow& row = rows_.emplace_back();
        row.company.assign(PQgetvalue(r, i, 0), static_cast<size_t>(PQgetlength(r, i, 0)));
        row.code.assign(PQgetvalue(r, i, 1), static_cast<size_t>(PQgetlength(r, i, 1)));
        row.description.assign(PQgetvalue(r, i, 2), static_cast<size_t>(PQgetlength(r, i, 2)));
        // Results come in text format, so numbers are parsed here. A NULL column reads as an empty
        // string, which gives 0.
        row.term = std::atoi(PQgetvalue(r, i, 3));
        row.amortization = std::atoi(PQgetvalue(r, i, 4));
      }
    });
    take(PGRES_TUPLES_OK, [&](PGresult* r) {
      for (int i = 0, rows = PQntuples(r); i < rows; ++i) {
        auto& line = lines_.emplace_back();
        for (int c = 0, columns = PQnfields(r); c < columns; ++c)
          line.emplace_back(PQgetvalue(r, i, c), static_cast<size_t>(PQgetlength(r, i, c)));
      }
    });
    endOfPipeline();
  }

  PGconn* conn_;
};

}  // namespace

std::unique_ptr<Floor> openPostgresFloor(const std::string& conninfo, size_t pageRows, size_t lineRows) {
  return std::make_unique<PostgresFloor>(conninfo, pageRows, lineRows);
}

// A failed connection throws from connect() before anything is closed here.
void connectPostgresOnly(const std::string& conninfo) { PQfinish(connect(conninfo)); }

}  // namespace kopa::bench
