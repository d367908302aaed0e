// The dimension check: a dimension applies when it has a definition in DTR.
#include <kopa/cl/file_manager.h>
#include <kopa/zulq.h>

namespace kopa::zulq {

std::string VERDTR(std::string_view dimension, int /*flag*/) {
  FileManager& fm = Access("DTR");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  std::string name = clip(dimension);
  Value& indice = row["DTR:INDICE"];
  // A longer name would be cut by the field and could match another dimension.
  if (name.empty() || textLength(name) > static_cast<size_t>(indice.traits().capacity())) return "";

  indice = name;
  if (fm.TryFetch("DTR:DTRLLAVE") == 0) return row["DTR:INDICE"].clipped();

  // Stored with other capitals: the definitions are few, so they are read in key order.
  row.clear();
  if (fm.SetKey("DTR:DTRLLAVE") == 0) {
    while (fm.Next() == 0)
      if (sameTextNoCase(row["DTR:INDICE"].clipped(), name)) return row["DTR:INDICE"].clipped();
  }
  row.clear();  // no stale definition is left for the caller's scope
  return "";
}

}  // namespace kopa::zulq
