/*
 * Hands out the rows that a SQL statement selects, one SourceRow for each next(). start() calls
 * the statement function every time, so a restarted walk can follow changed values.
 */
#include <kopa2/reference_source.h>

#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

SqlReferenceSource::SqlReferenceSource(std::string table, std::function<std::string()> statement, Fields fields,
                                       StatementFailure onRefused)
    : table_(std::move(table)), statement_(std::move(statement)), fields_(std::move(fields)),
      onRefused_(onRefused) {}

bool SqlReferenceSource::start() {
  FileManager& t = Access(table_);
  t.UseFile();
  started_ = setStatement(t, statement_(), onRefused_);
  return started_;
}

std::optional<SourceRow> SqlReferenceSource::next() {
  // After a refused statement the walk counts as empty.
  if (!started_ || Access(table_).Next() != 0) return std::nullopt;
  // A column left unnamed comes back as empty text.
  auto read = [](const std::string& name) { return name.empty() ? std::string() : field(name).clipped(); };
  return SourceRow{read(fields_.company), read(fields_.owner), read(fields_.dimension)};
}

}  // namespace kopa2
