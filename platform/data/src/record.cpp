/*
 * Keeps a table row as typed values beside what the database is known to hold for it: a copy of
 * the values as read, the stored texts that differ from the buffer, and the key the row was found
 * by. Reading and writing refresh these three through the mark methods, and clearing drops them.
 * The second half gives each thread its own record per table, made at the first request and then
 * found by table code or qualified field name. Those lookups keep raw pointers, so a record's
 * values must stay where they are.
 */
#include <kopa/data/record.h>

#include "text_util.h"

#include <kopa/rt/programmer_error.h>

#include <algorithm>
#include <cassert>
#include <memory>
#include <unordered_map>

namespace kopa {

Record::Record(const TableDecl& table) : table_(&table) {
  values_.reserve(table.fields.size());
  for (const auto& f : table.fields) values_.emplace_back(f.traits);
}

Value& Record::operator[](std::string_view fieldName) {
  int i = table_->fieldIndex(fieldName);
  if (i >= 0) return values_[static_cast<size_t>(i)];
  programmerError("el registro de " + table_->code + " no tiene el campo " + std::string(fieldName));
  return strayValue();
}

const Value& Record::operator[](std::string_view fieldName) const {
  return const_cast<Record&>(*this)[fieldName];
}

void Record::clear() {
  for (auto& v : values_) v.clear();
  forgetPosition();
}

void Record::clearLowest() {
  for (auto& v : values_) v.clearLowest();
  forgetPosition();
}

const std::string* Record::storedValue(size_t i) const {
  for (const auto& [field, text] : stored_)
    if (field == i) return &text;
  return nullptr;
}

// One entry per field: a second note for the same field replaces the first.
void Record::noteStored(size_t i, std::string stored) {
  for (auto& [field, text] : stored_)
    if (field == i) {
      text = std::move(stored);
      return;
    }
  stored_.emplace_back(i, std::move(stored));
}

// False for a record without values as read, so each field then counts as changed.
bool Record::unchangedSinceRead(size_t i) const {
  return !asRead_.empty() && values_[i].identical(asRead_[i]);
}

// An unchanged field answers with the text in the database, not the buffer's. With "ABCDEFG" noted
// for a field that holds "ABCDE", it gives "ABCDEFG"; once the field is set to "ABCDX" it gives
// "ABCDX".
std::string Record::storedText(size_t i) const {
  if (!unchangedSinceRead(i)) return values_[i].clipped();
  return readText(i);
}

std::string Record::readText(size_t i) const {
  assert(!asRead_.empty() && "a row as read");
  if (const std::string* s = storedValue(i)) return *s;
  const Value& v = asRead_[i];
  return v.traits().isText() ? v.text() : v.str();
}

bool Record::storedLonger(size_t i) const {
  const std::string* s = storedValue(i);
  return s && values_[i].traits().isText() &&
         textLength(*s) > static_cast<size_t>(values_[i].traits().capacity());
}

void Record::markRead() {
  // Must come before the key is taken: storedText uses a noted text only for a field equal to its
  // value as read.
  asRead_ = values_;
  position_ = primaryKeyValues();
}

void Record::markReadInPart() {
  // No values as read, but the key read is the stored one, to the last blank.
  asRead_ = values_;
  position_ = primaryKeyValues();
  // From here each field counts as changed, and only the key fields keep their noted texts.
  asRead_.clear();
  std::erase_if(stored_, [&](const auto& s) {
    const auto& pk = table_->primaryKey().fields;
    return std::find(pk.begin(), pk.end(), static_cast<int>(s.first)) == pk.end();
  });
}

// An empty list means that all fields were written; otherwise it needs a flag for each field. A
// field neither flagged nor changed keeps its noted text, since the database still holds it.
void Record::markWritten(const std::vector<bool>& written) {
  for (size_t i = 0; i < values_.size(); ++i) {
    if (!written.empty() && !written[i] && unchangedSinceRead(i)) continue;
    std::erase_if(stored_, [i](const auto& s) { return s.first == i; });
    // A text is stored without its trailing blanks, whatever the buffer holds.
    const Value& v = values_[i];
    if (v.traits().isText() && v.text().size() && v.text().back() == ' ') stored_.emplace_back(i, v.clipped());
  }
  // Waits for the loop to end, which compares against the values as read before the write.
  asRead_ = values_;
  position_ = primaryKeyValues();
}

// Sets the key alone: the values stay, but no longer count as read from that row.
void Record::markPosition(std::vector<std::string> key) {
  position_ = std::move(key);
  asRead_.clear();
  stored_.clear();
}

void Record::forgetPosition() {
  position_.reset();
  asRead_.clear();
  stored_.clear();
}

Record& Record::copyFrom(const Record& other) {
  if (this == &other) return *this;
  assert(table_->sqlName == other.table_->sqlName && "records of different tables");
  // Assigned one by one, in place, because findField hands out and remembers pointers to these
  // values.
  for (size_t i = 0; i < values_.size(); ++i) values_[i].assign(other.values_[i]);
  position_ = other.position_;
  asRead_ = other.asRead_;
  stored_ = other.stored_;
  return *this;
}

std::vector<std::string> Record::primaryKeyValues() const {
  std::vector<std::string> out;
  for (int i : table_->primaryKey().fields) out.push_back(storedText(static_cast<size_t>(i)));
  return out;
}

namespace {

// The calling thread's buffers by upper-case code; unique_ptr keeps their addresses stable.
std::unordered_map<std::string, std::unique_ptr<Record>>& threadBuffers() {
  thread_local std::unordered_map<std::string, std::unique_ptr<Record>> buffers;
  return buffers;
}

// Names as callers write them, to what they name: the buffers and their fields never move
// while the thread lives, and the same few names are asked for again and again.
struct NameHash {
  using is_transparent = void;
  // Together with std::equal_to<> it lets find take a string_view, with no std::string built per
  // lookup.
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using ByName = std::unordered_map<std::string, T*, NameHash, std::equal_to<>>;

// What `look` finds for a name, looked up once and then found in `known`.
template <class T, class Look>
T* remembered(ByName<T>& known, std::string_view name, Look look) {
  if (auto it = known.find(name); it != known.end()) return it->second;
  T* found = look(name);
  // A miss is not kept, so an unknown name is looked up again each time. Each spelling gets its
  // own entry: "cli" and "CLI" lead to the same buffer.
  if (found) known.emplace(std::string(name), found);
  return found;
}

Record* findBufferByCode(std::string_view code) {
  auto& buffers = threadBuffers();
  std::string key = detail::asciiUpper(code);
  if (auto it = buffers.find(key); it != buffers.end()) return it->second.get();
  const TableDecl* t = Catalog::instance().find(code);
  if (!t) return nullptr;
  return buffers.emplace(key, std::make_unique<Record>(*t)).first->second.get();
}

Record* findBuffer(std::string_view code) {
  thread_local ByName<Record> known;
  return remembered(known, code, findBufferByCode);
}

}  // namespace

Record& buffer(std::string_view code) {
  if (Record* r = findBuffer(code)) return *r;
  programmerError("no hay tabla " + std::string(code));
  // A buffer of no fields: each field asked of it is a wrong name too.
  thread_local Record stray(Catalog::strayTable());
  return stray;
}

Value& field(std::string_view qualifiedName) {
  if (Value* v = findField(qualifiedName)) return *v;
  programmerError("no hay campo " + std::string(qualifiedName));
  return strayValue();
}

static Value* findFieldByName(std::string_view qualifiedName) {
  auto q = detail::splitQualified(qualifiedName);
  if (q.prefix.empty()) return nullptr;
  Record* r = findBuffer(q.prefix);
  if (!r) return nullptr;
  // Asks for the index first, since operator[] by name would report a programmer error; here an
  // unknown field is just nullptr, and field() does the reporting.
  int i = r->table().fieldIndex(q.name);
  if (i < 0) return nullptr;
  return &(*r)[static_cast<size_t>(i)];
}

Value* findField(std::string_view qualifiedName) {
  thread_local ByName<Value> known;
  return remembered(known, qualifiedName, findFieldByName);
}

void clearThreadBuffers() {
  // The records are emptied but stay in the map: erasing them would leave the remembered pointers
  // dangling.
  for (auto& [code, record] : threadBuffers()) record->clear();
}

}  // namespace kopa
