#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_watch.h"

namespace kopa {

struct SqlCursor::Impl {
  soci::row row;
  std::unique_ptr<soci::statement> statement;
  bool pending = false;  // the first row is fetched by execute and not handed out yet
  bool done = true;
  const TableDecl* mappedFor = nullptr;
  std::vector<int> fieldOfColumn;  // -1: a column the buffer does not have
  bool everyField = false;         // every field of the buffer has a column
};

SqlCursor::SqlCursor() : impl_(std::make_unique<Impl>()) {}
SqlCursor::~SqlCursor() = default;

DataStatus SqlCursor::open(const std::string& statement) {
  close();
  return detail::guarded([&] {
    soci::session& s = Database::session();
    detail::StatementWatch watch(s);
    auto st = std::make_unique<soci::statement>(s);
    st->alloc();
    st->exchange(soci::into(impl_->row));
    // Run once: nothing of it is kept on the server, nor freed there when it goes.
    st->prepare(statement, soci::details::st_one_time_query);
    st->define_and_bind();
    impl_->pending = st->execute(true);
    impl_->done = !impl_->pending;
    // A statement is held only while it has rows to hand out (see next()).
    if (!impl_->done) impl_->statement = std::move(st);
    return DataStatus{};
  });
}

DataStatus SqlCursor::next(Record& buffer) {
  Impl& d = *impl_;
  if (d.done || !d.statement) return {DataStatus::NotFound, "No hay más registros"};
  DataStatus st = detail::guarded([&] {
    if (!d.pending && !d.statement->fetch()) {
      d.done = true;
      return DataStatus{DataStatus::NotFound, "No hay más registros"};
    }
    d.pending = false;
    if (d.mappedFor != &buffer.table()) {
      d.fieldOfColumn.clear();
      for (size_t c = 0; c < d.row.size(); ++c)
        d.fieldOfColumn.push_back(buffer.table().fieldIndex(d.row.get_properties(c).get_name()));
      d.mappedFor = &buffer.table();
      d.everyField = detail::coversEveryField(buffer.table(), d.fieldOfColumn);
    }
    buffer.forgetStored();
    for (size_t c = 0; c < d.row.size(); ++c)
      if (int i = d.fieldOfColumn[c]; i >= 0) detail::loadField(buffer, static_cast<size_t>(i), d.row, c);
    // A row read in part is no copy of the stored row: a later write cannot compare with it.
    if (d.everyField) buffer.markRead();
    else buffer.markReadInPart();
    return DataStatus{};
  });
  if (st.code != DataStatus::Ok && st.code != DataStatus::NotFound) d.done = true;
  // Read to its end, the statement goes at once: a table manager that outlives the thread's
  // session (both end with the thread) then holds none.
  if (d.done) d.statement.reset();
  return st;
}

void SqlCursor::close() {
  impl_->statement.reset();
  impl_->pending = false;
  impl_->done = true;
  impl_->mappedFor = nullptr;
}

}  // namespace kopa
