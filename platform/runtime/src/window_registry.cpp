/*
 * Keeps the window definitions of the process in one table by id, under one mutex. Lookups hand
 * out the stored definition itself, not a copy.
 */
#include <kopa/rt/window_def.h>

#include <cassert>
#include <map>
#include <mutex>

namespace kopa {

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, WindowDef> defs;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void registerWindowDefinition(WindowDef def) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Copied first, because the move below takes the id away with the definition.
  std::string id = def.id;
  // An id registered again replaces the contents behind pointers already handed out; other entries
  // stay where they are.
  r.defs[id] = std::move(def);
}

const WindowDef* findWindowDefinition(const std::string& id) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.defs.find(id);
  return it == r.defs.end() ? nullptr : &it->second;
}

const WindowDef& windowDefinition(const std::string& id) {
  const WindowDef* d = findWindowDefinition(id);
  assert(d && "unknown window definition");
  return *d;
}

std::vector<std::string> windowDefinitionIds() {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::string> ids;
  for (auto& [id, d] : r.defs) ids.push_back(id);
  return ids;
}

}  // namespace kopa
