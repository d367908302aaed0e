#include "table_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/waq55.h>

namespace kopa::waq55::detail {

namespace {
DataStatus writeOnce(FileManager& fm, const std::function<void(Record&)>& setKey,
                     const std::function<void(Record&)>& setData) {
  Record& row = fm.buffer();
  row.clear();
  setKey(row);
  if (fm.TryFetch(fm.table().primaryKey().name) == 0) {
    setData(row);
    return fm.TryUpdate();
  }
  fm.PrimeRecord();
  setKey(row);
  setData(row);
  return fm.TryInsert();
}
}  // namespace

void storeRow(std::string_view table, const std::function<void(Record&)>& setKey,
              const std::function<void(Record&)>& setData) {
  FileManager& fm = Access(table);
  fm.UseFile();
  DataStatus status = writeOnce(fm, setKey, setData);
  // Another thread may have inserted the same row between our read and our insert.
  if (status.code == DataStatus::DuplicateKey) status = writeOnce(fm, setKey, setData);
  if (!status)
    throw SecurityError("No se pudo guardar en " + fm.table().description + ": " + status.message);
  // The rights this process keeps go at once; other processes learn it from the database.
  if (fm.table().watched) Database::watchedChanged();
}

}  // namespace kopa::waq55::detail
