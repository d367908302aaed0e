#pragma once
// Record buffers: one per table (and alias) and thread.
#include <kopa/data/catalog.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kopa {

class Record {
public:
  explicit Record(const TableDecl& table);

  const TableDecl& table() const { return *table_; }
  size_t size() const { return values_.size(); }
  Value& operator[](size_t index) { return values_[index]; }
  const Value& operator[](size_t index) const { return values_[index]; }
  Value& operator[](std::string_view fieldName);  // "TRF:COMPANIA"; asserts it exists
  const Value& operator[](std::string_view fieldName) const;

  void clear();        // blanks and zeros; forgets the position
  void clearLowest();  // lowest values of each field
  Record& copyFrom(const Record& other);  // same table (or alias): values and position

  // The primary-key values of the row last read into or written from this buffer, as stored:
  // an update or delete acts on that row, so a changed key is seen as a key change.
  const std::optional<std::vector<std::string>>& position() const { return position_; }
  // The key the buffer holds now, as the database holds it (storedText of each key field).
  std::vector<std::string> primaryKeyValues() const;
  // The row as it was read or written: an update or delete is refused when the stored row no
  // longer holds these values (another user changed it meanwhile). Null when the buffer's values
  // did not all come from the database.
  const std::vector<Value>* asRead() const { return asRead_.empty() ? nullptr : &asRead_; }
  // Field `i` as the database holds it: while the field still holds what was read, the text or
  // number stored, to the last blank and whole even where the field is narrower (a row another
  // program stored); else as a write stores it (texts without trailing blanks).
  std::string storedText(size_t i) const;
  // Field `i` as it was read, as stored, whatever it holds now (needs asRead()).
  std::string readText(size_t i) const;
  // Whether field `i` still holds what was read (or last written).
  bool unchangedSinceRead(size_t i) const;
  // Whether the stored value of field `i` is more than the field holds (a longer text).
  bool storedLonger(size_t i) const;

  // Reading a row: `forgetStored` before its columns are loaded, `noteStored` for a column whose
  // stored value the field could not take as it is, then `markRead` (every column read) or
  // `markReadInPart` (some: no values as read).
  void forgetStored() { stored_.clear(); }
  void noteStored(size_t i, std::string stored);
  void markRead();
  void markReadInPart();
  // The buffer was written: the fields marked in `written` (every field when empty) are stored as
  // a write stores them, the others as they were read.
  void markWritten(const std::vector<bool>& written = {});
  // The buffer holds a row at `key` of which only some fields were read: no values as read.
  void markPosition(std::vector<std::string> key);
  void forgetPosition();

  // Set by a list that primes a new record with its range before the insert form runs, so the
  // form keeps those fields instead of clearing the buffer.
  bool primedByCaller() const { return primedByCaller_; }
  void setPrimedByCaller(bool on) { primedByCaller_ = on; }

private:
  const TableDecl* table_;
  std::vector<Value> values_;
  std::optional<std::vector<std::string>> position_;
  std::vector<Value> asRead_;
  // The stored values the fields could not hold as they are, by field: few and rare.
  std::vector<std::pair<size_t, std::string>> stored_;
  const std::string* storedValue(size_t i) const;
  bool primedByCaller_ = false;
};

// The calling thread's buffer of a table or alias ("TRF", "A_IPF").
Record& buffer(std::string_view code);
// A field of the calling thread's buffers by qualified name ("TRF:COMPANIA").
Value& field(std::string_view qualifiedName);
Value* findField(std::string_view qualifiedName);  // nullptr when no such table or field
// Clears every buffer the calling thread has used (tests, sign-off).
void clearThreadBuffers();

}  // namespace kopa
