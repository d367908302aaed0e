// System variables: one row per name in VSV, created with its default on first read.
#include <kopa/cl/file_manager.h>
#include <kopa/zulq.h>

#include <cassert>

namespace kopa::zulq {

namespace {
constexpr const char* kKey = "VSV:VSVLLAVE";

bool fetchVariable(FileManager& fm, const std::string& name) {
  Record& row = fm.buffer();
  row.clear();
  row["VSV:NOMBRE"] = name;
  return fm.TryFetch(kKey) == 0;
}
}  // namespace

std::string LEERVSV(std::string_view name, int /*flag*/, std::string_view description,
                    std::string_view type, std::string_view defaultValue) {
  FileManager& fm = Access("VSV");
  fm.UseFile();
  Record& row = fm.buffer();
  std::string key = clip(name);
  assert(!key.empty() && "a system variable needs a name");
  assert(textLength(key) <= static_cast<size_t>(row["VSV:NOMBRE"].traits().capacity()) &&
         "system variable name wider than its field");
  if (fetchVariable(fm, key)) return row["VSV:VALOR"].clipped();

  fm.PrimeRecord();
  row["VSV:NOMBRE"] = key;
  row["VSV:DESCRIPCION"] = description;
  row["VSV:TIPO"] = type;
  row["VSV:VALOR"] = defaultValue;
  DataStatus added = fm.TryInsert();
  if (added) return row["VSV:VALOR"].clipped();
  // Another thread created it first: its row holds the value.
  if (fetchVariable(fm, key)) return row["VSV:VALOR"].clipped();
  ModuleErrors().ThrowData(ErrorClass::AddFailed, fm.table(), added);
  return clip(defaultValue);
}

}  // namespace kopa::zulq
