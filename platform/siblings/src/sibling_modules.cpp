// The sibling modules started and stopped with this one. Their own start-up has nothing to do
// yet beyond the utility module's; every call is remembered with its arguments.
#include <kopa/siblings.h>
#include <kopa/zulq.h>

#include <array>

namespace kopa {

namespace {

constexpr std::array<const char*, 8> kNames = {"KOPA1", "ZULQ",  "KOPAC",   "KOPA0",
                                               "DK55",  "ZUPL",  "ZUCOMUN", "ZUCO2"};
constexpr size_t kUtility = 1;

template <size_t I>
void initModule(ErrorClass* errors, INIClass* settings) {
  siblingCalls().push_back({kNames[I], "INIT", errors, settings});
  if constexpr (I == kUtility) zulq::INIT(errors, settings);
}

template <size_t I>
void killModule() {
  siblingCalls().push_back({kNames[I], "KILL", nullptr, nullptr});
  if constexpr (I == kUtility) zulq::KILL();
}

template <size_t... I>
std::vector<SiblingModule> makeModules(std::index_sequence<I...>) {
  return {SiblingModule{kNames[I], &initModule<I>, &killModule<I>}...};
}

}  // namespace

const std::vector<SiblingModule>& siblingModules() {
  static const std::vector<SiblingModule> modules =
      makeModules(std::make_index_sequence<kNames.size()>{});
  return modules;
}

std::vector<SiblingCall>& siblingCalls() {
  static std::vector<SiblingCall> calls;
  return calls;
}

}  // namespace kopa
