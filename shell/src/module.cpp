/*
 * Owns the module's error manager and settings store and passes start and stop on to the sibling
 * modules. moduleLoad creates the pair and makes it current, and KOPA2_INIT may then put the
 * caller's objects in their place without taking ownership. The other entry points call moduleLoad
 * first, except moduleUnload.
 */
#include <kopa2/module.h>

#include <kopa/cl/errors.h>
#include <kopa/cl/file_manager.h>
#include <kopa/cl/ini.h>
#include <kopa/siblings.h>

#include <atomic>
#include <memory>

namespace kopa2 {

using namespace kopa;

namespace {
struct ModuleObjects {
  std::unique_ptr<ErrorClass> errors;
  std::unique_ptr<INIClass> settings;
};
ModuleObjects& objects() {
  static ModuleObjects o;
  return o;
}
std::atomic<bool> initDone{false};
std::atomic<bool> killDone{false};
}  // namespace

void moduleLoad() {
  auto& o = objects();
  if (o.errors) return;
  o.errors = std::make_unique<ErrorClass>();
  o.settings = std::make_unique<INIClass>();
  o.errors->Init();
  o.settings->Init("KOPA2.INI");
  setCurrentSettings(o.settings.get());
  setCurrentErrors(o.errors.get());
  initDone = false;
  killDone = false;
}

void moduleUnload() {
  auto& o = objects();
  if (!o.errors) return;
  o.settings->Kill();
  // The current pointers are dropped before the objects they may point at are destroyed.
  setCurrentSettings(nullptr);
  setCurrentErrors(nullptr);
  o.settings.reset();
  o.errors.reset();
}

ErrorClass& ownErrorManager() {
  moduleLoad();
  return *objects().errors;
}

INIClass& ownSettingsStore() {
  moduleLoad();
  return *objects().settings;
}

void KOPA2_INIT(ErrorClass* errors, INIClass* settings) {
  moduleLoad();
  // The exchange lets one caller through, even with several threads; moduleLoad rearms it after an
  // unload.
  if (initDone.exchange(true)) return;
  if (errors) setCurrentErrors(errors);
  if (settings) setCurrentSettings(settings);
  setErrorsOnAllTables(&ModuleErrors());
  // The siblings receive the arguments exactly as given: a null stays null.
  for (const auto& m : siblingModules()) m.init(errors, settings);
}

void KOPA2_KILL() {
  moduleLoad();
  if (killDone.exchange(true)) return;
  for (const auto& m : siblingModules()) m.kill();
}

}  // namespace kopa2
