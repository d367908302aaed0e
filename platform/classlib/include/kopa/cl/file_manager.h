#pragma once
// Table managers of the data module, one per table and thread: Access:X (FileManager) for the
// table itself and Relate:X (RelationManager) for the table with its related tables.
#include <kopa/cl/errors.h>
#include <kopa/data/database.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace kopa {

class FileManager {
public:
  explicit FileManager(const TableDecl& table);
  ~FileManager();

  const TableDecl& table() const { return *table_; }
  Record& buffer();  // the thread's buffer of this table
  void SetErrors(ErrorClass* errors) { errors_ = errors; }
  ErrorClass* errors() const;  // the one set, else the module's current one

  int Open();      // counts openers; 0 = ok
  int Close();
  int UseFile();   // use on demand
  bool isOpen() const { return opens_ > 0; }

  // Keyed reads from the key fields in the buffer: 0 = row loaded, non-zero = none (quiet).
  int TryFetch(std::string_view key);
  int Fetch(std::string_view key);
  // Plain read by key: sets ERRORCODE() and FILEERRORMSG().
  int Get(std::string_view key);

  // Writes of the buffer. Insert/Update/Delete report failures through the error manager with
  // the data layer's message and return non-zero; the Try forms are quiet.
  int Insert();
  int Update();
  int Delete();
  DataStatus TryInsert();
  DataStatus TryUpdate();
  DataStatus TryDelete();
  // A new row numbered in its parent's series (store::insertInSeries): when its number is taken,
  // `renumber` numbers it again (false: it could not, and has said why); quiet.
  DataStatus TryInsertInSeries(const std::function<bool()>& renumber, bool& renumberFailed);

  void PrimeRecord();  // clears the buffer for a new record (initial values of the table)
  int ValidateField(int number);  // 1-based field number; non-zero = invalid (quiet)
  int ValidateRecord();           // first invalid field number, 0 = valid

  // A statement set on the table; its rows are then read with Next() into the buffer.
  // A refused statement sets ERRORCODE() and FILEERRORMSG().
  void SetSQL(const std::string& statement);
  int Next();  // 0 while a row was read

  // Positions on the first row at or after the buffer's key fields, then Next() reads on in key
  // order (0 while a row was read).
  int SetKey(std::string_view key);

private:
  const TableDecl* table_;
  ErrorClass* errors_ = nullptr;
  int opens_ = 0;
  std::unique_ptr<SqlCursor> cursor_;
  struct KeyWalk;
  std::unique_ptr<KeyWalk> walk_;
};

class RelationManager {
public:
  explicit RelationManager(FileManager& me);
  FileManager& Me() { return *me_; }
  const TableDecl& table() const { return me_->table(); }

  void SetOpenRelated(bool on = true) { openRelated_ = on; }
  int Open();   // opens the table, and with open-related set its related tables
  int Close();
  // Writes through the table manager; deletes and key changes refuse while children exist.
  int Insert() { return me_->Insert(); }
  int Update() { return me_->Update(); }
  int Delete(bool ask = true);  // ask: the confirm-delete query first

private:
  const std::vector<FileManager*>& related();  // the declared relations never change

  FileManager* me_;
  bool openRelated_ = false;
  std::optional<std::vector<FileManager*>> related_;
};

// The calling thread's managers of a table or alias ("TRF", "A_IPF").
FileManager& Access(std::string_view code);
RelationManager& Relate(std::string_view code);
// Every table manager of the calling thread gets this error manager (start-up).
int setErrorsOnAllTables(ErrorClass* errors);

}  // namespace kopa
