/*
 * Gives each thread its own managers for the tables of the catalog. A FileManager reads and writes
 * through the table's buffer, so callers fill the buffer before a fetch, a write or SetKey().
 * SetKey() and SetSQL() each start a reading and drop the other's, and Next() brings its rows into
 * the buffer one by one. A RelationManager opens and closes the related tables along with its own.
 */
#include <kopa/cl/file_manager.h>

#include <kopa/data/globals.h>
#include <kopa/data/view.h>
#include <kopa/rt/programmer_error.h>

#include <cassert>
#include <set>
#include <unordered_map>

namespace kopa {

namespace {

// Changes ASCII letters alone, whatever the locale, so "abc" and "ABC" find the same manager.
std::string upperCode(std::string_view code) {
  std::string out(code);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

const KeyDecl& keyOf(const TableDecl& t, std::string_view name) {
  if (const KeyDecl* k = t.key(name)) return *k;
  // The primary key instead.
  programmerError("la tabla " + t.code + " no tiene la llave " + std::string(name));
  return t.primaryKey();
}

// Every operation leaves its outcome for ERRORCODE() and FILEERRORMSG().
DataStatus noted(DataStatus st) {
  setDataError(st.code, st.message);
  return st;
}

// Rows per read: a walk over 150 rows reads 64, 64 and 22, then once more to learn that nothing
// follows.
constexpr size_t KeyWalkPage = 64;

}  // namespace

// The rows at or after a starting key, read a page at a time in key order.
struct FileManager::KeyWalk {
  explicit KeyWalk(const TableDecl& t) : view(t) {}
  View view;
  std::vector<Record> page;
  size_t next = 0;
  // Set when a read fails or finds nothing more; Next() then serves what is left of the page and
  // reads no further.
  bool ended = false;
};

FileManager::FileManager(const TableDecl& table) : table_(&table) {}
FileManager::~FileManager() = default;

Record& FileManager::buffer() { return kopa::buffer(table_->code); }

// The class set on this manager comes first, then the current one, then the fallback of
// ModuleErrors().
ErrorClass* FileManager::errors() const {
  if (errors_) return errors_;
  if (ErrorClass* e = currentErrors()) return e;
  return &ModuleErrors();
}

int FileManager::Open() {
  ++opens_;
  return 0;
}

// Opens are counted, and the last Close() drops any reading in progress. A Close() too many leaves
// the count at zero.
int FileManager::Close() {
  if (opens_ > 0) --opens_;
  if (opens_ == 0) {
    cursor_.reset();
    walk_.reset();
  }
  return 0;
}

int FileManager::UseFile() { return Database::isOpen() ? 0 : DataStatus::Unavailable; }

int FileManager::TryFetch(std::string_view key) {
  return store::fetch(buffer(), keyOf(*table_, key)).code;
}

int FileManager::Fetch(std::string_view key) { return TryFetch(key); }

int FileManager::Get(std::string_view key) { return noted(store::fetch(buffer(), keyOf(*table_, key))).code; }

// The Try forms note the outcome and return it without a message; Insert(), Update() and Delete()
// build on them and tell the user of a failure.
DataStatus FileManager::TryInsert() { return noted(store::insert(buffer())); }
DataStatus FileManager::TryUpdate() { return noted(store::update(buffer())); }
DataStatus FileManager::TryDelete() { return noted(store::remove(buffer())); }
DataStatus FileManager::TryInsertInSeries(const std::function<bool()>& renumber, bool& renumberFailed) {
  return noted(store::insertInSeries(buffer(), renumber, renumberFailed));
}

// By the time a failing code is returned the user has been told, so callers need not show it
// again.
int FileManager::Insert() {
  DataStatus st = TryInsert();
  if (!st) errors()->ThrowData(ErrorClass::forStatus(st, ErrorClass::AddFailed), *table_, st);
  return st.code;
}

int FileManager::Update() {
  DataStatus st = TryUpdate();
  if (!st) errors()->ThrowData(ErrorClass::forStatus(st, ErrorClass::PutFailed), *table_, st);
  return st.code;
}

int FileManager::Delete() {
  DataStatus st = TryDelete();
  if (!st) errors()->ThrowData(ErrorClass::forStatus(st, ErrorClass::DeleteFailed), *table_, st);
  return st.code;
}

// Empties the whole buffer: values meant for the new record go in afterwards, as
// BrowseClass::primeNewRecord() does with its range.
void FileManager::PrimeRecord() { buffer().clear(); }

int FileManager::ValidateField(int number) {
  // Values are cut to their field on assignment, so a field the record has is always valid.
  return number >= 1 && static_cast<size_t>(number) <= table_->fields.size() ? 0 : 1;
}

// Gives the number of the first field that fails, counted from 1, or 0 when all pass.
int FileManager::ValidateRecord() {
  for (size_t i = 1; i <= table_->fields.size(); ++i)
    if (ValidateField(static_cast<int>(i)) != 0) return static_cast<int>(i);
  return 0;
}

// A statement that fails to open leaves no cursor. Look at ERRORCODE() before calling Next(),
// which would note NotFound over the error.
void FileManager::SetSQL(const std::string& statement) {
  walk_.reset();
  cursor_ = std::make_unique<SqlCursor>();
  DataStatus st = noted(cursor_->open(statement));
  if (!st) cursor_.reset();
}

// The walk starts at the buffer's values, that row included, so the key fields must be set before
// the call.
int FileManager::SetKey(std::string_view key) {
  cursor_.reset();
  walk_ = std::make_unique<KeyWalk>(*table_);
  walk_->view.setOrder(&keyOf(*table_, key));
  DataStatus st = noted(walk_->view.atOrAfter(buffer(), KeyWalkPage, walk_->page));
  walk_->ended = !st;
  return st.code == DataStatus::NotFound ? 0 : st.code;  // an empty walk shows on the first Next()
}

int FileManager::Next() {
  if (walk_) {
    KeyWalk& w = *walk_;
    // An empty page ends the walk here too, as page.back() needs a row to continue from.
    if (w.next >= w.page.size() && !w.ended && !w.page.empty()) {
      std::vector<Record> more;
      DataStatus st = noted(w.view.after(w.page.back(), KeyWalkPage, more));
      w.page = std::move(more);
      w.next = 0;
      w.ended = !st;
    }
    if (w.next >= w.page.size()) return noted({DataStatus::NotFound, "No hay más registros"}).code;
    // The walk's place is kept in its page, so the caller may change the buffer between calls
    // without disturbing it.
    buffer().copyFrom(w.page[w.next++]);
    return 0;
  }
  if (!cursor_) return noted({DataStatus::NotFound, "No hay más registros"}).code;
  return noted(cursor_->next(buffer())).code;
}

RelationManager::RelationManager(FileManager& me) : me_(&me) {}

namespace {

// The tables reached from `code` through the declared relations, either way, `code` excluded.
std::vector<std::string> relatedTables(const std::string& code) {
  const Catalog& c = Catalog::instance();
  // The starting table counts as seen, so a circle of relations neither lists it nor loops. With A
  // parent of B and B parent of C, starting at A gives B and C.
  std::set<std::string> seen{upperCode(c.table(code).sqlName)};
  std::vector<std::string> todo{upperCode(c.table(code).sqlName)}, out;
  while (!todo.empty()) {
    std::string t = todo.back();
    todo.pop_back();
    std::vector<std::string> next;
    for (const RelationDecl* r : c.childrenOf(t)) next.push_back(upperCode(r->child));
    for (const RelationDecl* r : c.parentsOf(t)) next.push_back(upperCode(r->parent));
    for (auto& n : next)
      if (seen.insert(n).second) {
        out.push_back(n);
        todo.push_back(n);
      }
  }
  return out;
}

}  // namespace

// Worked out on first use and then kept. The pointers are to the managers of the calling thread,
// so a RelationManager stays with its thread.
const std::vector<FileManager*>& RelationManager::related() {
  if (!related_) {
    related_.emplace();
    for (const auto& code : relatedTables(table().code)) related_->push_back(&Access(code));
  }
  return *related_;
}

int RelationManager::Open() {
  int rc = me_->Open();
  if (!openRelated_ || rc != 0) return rc;
  for (FileManager* f : related()) f->Open();
  return 0;
}

// Mirrors Open(): openRelated_ must be the same in both calls, or the related tables' open counts
// no longer match.
int RelationManager::Close() {
  if (openRelated_)
    for (FileManager* f : related()) f->Close();
  return me_->Close();
}

// The question names the record in the buffer, which is also the one deleted. A "no" returns
// Refused and touches nothing.
int RelationManager::Delete(bool ask) {
  if (ask && !me_->errors()->ConfirmDelete(me_->buffer())) return DataStatus::Refused;
  return me_->Delete();
}

namespace {

struct ThreadManagers {
  // Held by pointer, so references handed out survive growth of the map. Declared before relate,
  // it is destroyed after it, as relation managers point to these.
  std::unordered_map<std::string, std::unique_ptr<FileManager>> access;
  std::unordered_map<std::string, std::unique_ptr<RelationManager>> relate;
};

ThreadManagers& threadManagers() {
  // The session must outlive the managers' open statements at thread end.
  Database::holdThreadSession();
  thread_local ThreadManagers m;
  return m;
}

}  // namespace

FileManager& Access(std::string_view code) {
  auto& access = threadManagers().access;
  std::string key = upperCode(code);
  if (auto it = access.find(key); it != access.end()) return *it->second;
  return *access.emplace(key, std::make_unique<FileManager>(Catalog::instance().table(code))).first->second;
}

RelationManager& Relate(std::string_view code) {
  auto& relate = threadManagers().relate;
  std::string key = upperCode(code);
  if (auto it = relate.find(key); it != relate.end()) return *it->second;
  return *relate.emplace(key, std::make_unique<RelationManager>(Access(code))).first->second;
}

// Reaches the calling thread's managers alone, and creates one for each table that has none yet.
int setErrorsOnAllTables(ErrorClass* errors) {
  int n = 0;
  for (const auto& t : Catalog::instance().tables()) {
    Access(t.code).SetErrors(errors);
    ++n;
  }
  return n;
}

}  // namespace kopa
