#pragma once
// The write statements of a row. Each is one statement that checks in itself what the write must
// hold, so that checking costs no round trip of its own: a new row goes in only with its parent
// rows; a change or delete acts on the row at its stored key, only while that row still holds
// what was read, a changed link only to parents that exist, and a parent's key or the parent
// itself only while no child holds it. Only when a write touched no row are the checks asked one
// by one, to say which failed.
#include <kopa/data/database.h>

#include "sql_support.h"

#include <string>
#include <vector>

namespace kopa::detail {

struct WriteStatement {
  enum class Kind { Insert, Update, Delete };
  Kind kind;
  std::string sql;
  Params params;
  std::vector<const RelationDecl*> parents;   // parent rows it requires
  std::vector<const RelationDecl*> children;  // child relations whose rows it requires absent
  std::vector<bool> written;                  // the fields it writes
};

// INSERT of `row`; with parents to check, INSERT ... SELECT ... WHERE EXISTS (parent).
WriteStatement insertStatement(const Record& row);
// UPDATE of the row at `at` to `row`. `read` is the row as read (the buffer itself, or the row
// read just now for a buffer filled by other means); `compareRead`: the row must still hold it,
// and only the fields changed since are written (a stored value the field cannot hold whole
// stays whole).
WriteStatement updateStatement(const Record& row, const Record& read, bool compareRead,
                               const std::vector<std::string>& at);
// DELETE of the row at `at`, while it has no children (and holds `read` when `compareRead`).
WriteStatement deleteStatement(const Record& read, bool compareRead, const std::vector<std::string>& at);

// Why `w` wrote nothing: the row gone, changed by another user, a child or a missing parent.
DataStatus whyNothingWritten(const WriteStatement& w, const Record& row, const Record& read,
                             const std::vector<std::string>& at);

// The first unique key of `row` that another row (any but the one at `self`) already holds.
const KeyDecl* takenKey(const Record& row, const std::vector<std::string>* self);
// The row at a stored key, as it is now.
std::optional<Record> readRow(const TableDecl& t, const std::vector<std::string>& at);

DataStatus duplicate(const TableDecl& t, const KeyDecl& k);
DataStatus gone(const TableDecl& t);

}  // namespace kopa::detail
