// The registry of window procedures by exported name.
#include <kopa/cl/errors.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/rt/value.h>

#include <map>
#include <memory>
#include <mutex>

namespace kopa {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::unique_ptr<ProcedureInfo>> inOrder;  // registration order, for the launcher
  std::map<std::string, ProcedureInfo*> byName;         // upper-case exported name
};

Registry& registry() {
  static Registry r;
  return r;
}

// Exported names are plain ASCII ("KOPA2:FRMTRF").
std::string nameKey(std::string_view exported) { return upper(clip(exported)); }

}  // namespace

void registerProcedure(ProcedureInfo info) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::string key = nameKey(info.exported);
  auto it = r.byName.find(key);
  // Registering a name again replaces its entry in place: pointers handed out stay valid.
  if (it != r.byName.end()) {
    *it->second = std::move(info);
    return;
  }
  r.inOrder.push_back(std::make_unique<ProcedureInfo>(std::move(info)));
  r.byName.emplace(std::move(key), r.inOrder.back().get());
}

const ProcedureInfo* findProcedure(std::string_view exported) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(nameKey(exported));
  return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const ProcedureInfo*> registeredProcedures() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<const ProcedureInfo*> out;
  out.reserve(r.inOrder.size());
  for (const auto& p : r.inOrder) out.push_back(p.get());
  return out;
}

void tellRefused(std::string_view windowTitle, const std::string& unread, int unreadCode) {
  if (!unread.empty()) {
    if (!toTellInThisAction(unreadCode)) return;
    message("No se pudo abrir la ventana \"" + clip(windowTitle) + "\": no se pudieron leer sus derechos de acceso.|" +
                unread,
            "KOPA2", MessageIcon::Exclamation);
    return;
  }
  message("No tiene permiso para abrir la ventana \"" + clip(windowTitle) + "\".", "KOPA2", MessageIcon::Exclamation);
}

bool callProcedure(std::string_view exported, const std::vector<std::string>& args) {
  ProcedureBody body;
  if (const ProcedureInfo* p = findProcedure(exported)) {
    std::lock_guard lock(registry().mutex);
    body = p->body;  // a copy: the procedure runs without the lock and may call others
  }
  if (!body) {
    message("El procedimiento " + clip(exported) + " no está disponible", "KOPA2",
            MessageIcon::Exclamation);
    GLOBALRESPONSE() = CancelledResponse;
    return false;
  }
  body(args);
  return true;
}

}  // namespace kopa
