#pragma once
// The source rows of a form's dimensions: which dimensions apply to the record being edited (the
// references of a line's concept, the dimensions a transaction requires, those of a company).
#include <kopa2/sql_statement.h>

#include <functional>
#include <optional>
#include <string>

namespace kopa2 {

// One source row: the dimension it names, and the company and owner (concept, transaction) it
// belongs to, by which dependent values are matched.
struct SourceRow {
  std::string company;
  std::string owner;
  std::string dimension;
};

class ReferenceSource {
public:
  virtual ~ReferenceSource() = default;
  // Positions before the first row; false when the rows cannot be read (the user has been told
  // as the source says).
  virtual bool start() = 0;
  virtual std::optional<SourceRow> next() = 0;
};

// Rows of a statement set on a table, read through its table manager.
class SqlReferenceSource : public ReferenceSource {
public:
  // Fields of the source table that a row's parts are read from; `owner` may be blank.
  struct Fields {
    std::string company;    // "IPFR:COMPANIA"
    std::string owner;      // "IPFR:IMPUTACION"
    std::string dimension;  // "IPFR:INDICE"
  };
  // `statement` builds the text each time the rows are read (its values through FNSQLFMT).
  SqlReferenceSource(std::string table, std::function<std::string()> statement, Fields fields,
                     StatementFailure onRefused = StatementFailure::Silent);

  bool start() override;
  std::optional<SourceRow> next() override;

private:
  std::string table_;
  std::function<std::string()> statement_;
  Fields fields_;
  StatementFailure onRefused_;
  bool started_ = false;
};

}  // namespace kopa2
