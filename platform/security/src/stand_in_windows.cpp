// The windows of the security module that are not built yet: the alert-key hand-over, the
// rights-definition window and the date picker. They remember what they were given.
#include <kopa/waq55.h>

#include <mutex>

namespace kopa::waq55 {

namespace {
struct Recorded {
  std::mutex mutex;
  std::vector<TraertfCall> traertf;
  std::optional<Waq045Call> waq045;
};
Recorded& recorded() {
  static Recorded r;
  return r;
}
}  // namespace

int O_TRAERTF(const std::string& workText, const std::string& application,
              const std::string& module, const std::string& procedure) {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  r.traertf.push_back({workText, application, module, procedure});
  return 0;
}

void WAQ045(std::vector<ControlName>& controls, std::vector<FieldName>& fields) {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  r.waq045 = Waq045Call{controls, fields};
}

int64_t O_CALENDAR(int64_t seed) { return seed; }

std::vector<TraertfCall> traertfCalls() {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  return r.traertf;
}

std::optional<Waq045Call> lastWaq045() {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  return r.waq045;
}

void clearRecordedCalls() {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  r.traertf.clear();
  r.waq045.reset();
}

}  // namespace kopa::waq55
