// Entity variables: the values (VGSD) an entity's instance gives to the variables VGS defines
// for the entity. Missing values are created blank; existing ones are left as they are.
#include <kopa/cl/file_manager.h>
#include <kopa/zulq.h>

#include <utility>
#include <vector>

namespace kopa::zulq {

namespace {

struct Definition {
  std::string name;    // VGS:IDVARIABLE
  std::string entity;  // VGS:USO as stored
};

// The entity is compared without regard to case, as the variables list compares it.
std::vector<Definition> definitionsOf(const std::string& entity) {
  std::vector<Definition> out;
  FileManager& fm = Access("VGS");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  if (fm.SetKey("VGS:VGSIDVARIABLE") != 0) return out;
  while (fm.Next() == 0)
    if (sameTextNoCase(row["VGS:USO"].clipped(), entity))
      out.push_back({row["VGS:IDVARIABLE"].clipped(), row["VGS:USO"].clipped()});
  return out;
}

void primeValueKey(Record& row, const Definition& d, const std::string& identifier) {
  // The value carries the entity as its definition stores it, so the definition is found again
  // by its key (name, entity).
  row["VGSD:USO"] = d.entity;
  row["VGSD:IDENTIFICADOR"] = identifier;
  row["VGSD:IDVARIABLE"] = d.name;
}

bool ensureValue(FileManager& fm, const Definition& d, const std::string& identifier) {
  Record& row = fm.buffer();
  row.clear();
  primeValueKey(row, d, identifier);
  if (fm.TryFetch(fm.table().primaryKey().name) == 0) return true;
  fm.PrimeRecord();
  primeValueKey(row, d, identifier);
  DataStatus added = fm.TryInsert();
  // A duplicate means another thread created the same value meanwhile.
  return added || added.code == DataStatus::DuplicateKey;
}

}  // namespace

int CREARVGSD(std::string_view entity, std::string_view identifier) {
  std::string uso = clip(entity), id = clip(identifier);
  FileManager& fm = Access("VGSD");
  fm.UseFile();
  size_t width = static_cast<size_t>(fm.buffer()["VGSD:IDENTIFICADOR"].traits().capacity());
  if (uso.empty() || id.empty() || textLength(id) > width) return 0;
  for (const Definition& d : definitionsOf(uso))
    if (!ensureValue(fm, d, id)) return 0;
  return 1;
}

}  // namespace kopa::zulq
