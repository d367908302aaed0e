// Rights per user and procedure. The stand-in serves one application, so the application
// argument of the checks is accepted and not compared.
#include "kept_answers.h"
#include "names.h"
#include "table_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/waq55.h>

#include <mutex>

namespace kopa::waq55 {

namespace {

// The WAQ:A_* flags are process-wide: the read of a user's rights and the setting of the four
// flags happen under this one lock, so a check on another thread cannot slip in between.
std::mutex& rightsMutex() {
  static std::mutex m;
  return m;
}

constexpr const char* kRightsKey = "WAQD:WAQDLLAVE";

DataStatus fetchRights(FileManager& fm, const std::string& user, const std::string& procedure) {
  Record& row = fm.buffer();
  row.clear();
  row["WAQD:USUARIO"] = user;
  row["WAQD:PROCESO"] = procedure;
  return store::fetch(row, *fm.table().key(kRightsKey));
}

struct ReadRights {
  Rights rights;
  std::string unread;  // why they could not be read
  int unreadCode = 0;
};

// A row of the procedure itself prevails over the user's "*" row.
ReadRights readRights(const std::string& user, const std::string& procedure) {
  ReadRights read;
  Rights& r = read.rights;
  std::string code = clip(user);
  if (code.empty()) return read;
  FileManager& fm = Access("WAQD");
  fm.UseFile();
  DataStatus own = fetchRights(fm, code, detail::procedureKey(procedure));
  DataStatus any = own.code == DataStatus::NotFound ? fetchRights(fm, code, "*") : own;
  if (!any) {
    if (any.code != DataStatus::NotFound) read = {Rights{}, any.message, any.code};
    return read;
  }
  const Record& row = fm.buffer();
  r.add = row["WAQD:A_ADI"].integer() != 0;
  r.change = row["WAQD:A_MOD"].integer() != 0;
  r.remove = row["WAQD:A_BOR"].integer() != 0;
  r.viewOnly = row["WAQD:A_VERONLY"].integer() != 0;
  r.allowed = (r.add || r.change || r.remove || r.viewOnly || row["WAQD:ACCESO"].integer() != 0) ? 1 : 0;
  return read;
}

}  // namespace

// The rights of one application are kept: the application names none of them.
Rights verify(const std::string& user, const std::string& /*application*/, const std::string& procedure) {
  // A procedure check is where a window opens: what other processes changed is read now.
  uint64_t version = Database::watchedVersion();
  static detail::KeptAnswers<std::pair<std::string, std::string>, ReadRights> kept;
  std::lock_guard lock(rightsMutex());
  ReadRights read = kept.get({clip(user), detail::procedureKey(procedure)}, version,
                             [&] { return readRights(user, procedure); },
                             [](const ReadRights& answer) { return answer.unread.empty(); });
  detail::clearRightsUnread();
  if (!read.unread.empty()) detail::noteRightsUnread(read.unread, read.unreadCode);
  const Rights& r = read.rights;
  waq::A_ADI().set(int64_t{r.add});
  waq::A_MOD().set(int64_t{r.change});
  waq::A_BOR().set(int64_t{r.remove});
  waq::A_VERONLY().set(int64_t{r.viewOnly});
  return r;
}

namespace detail {
namespace {
thread_local std::string unreadOnThread;
thread_local int unreadCodeOnThread = 0;
}  // namespace
void noteRightsUnread(const std::string& why, int code) {
  if (!unreadOnThread.empty()) return;
  unreadOnThread = why;
  unreadCodeOnThread = code;
}
void clearRightsUnread() {
  unreadOnThread.clear();
  unreadCodeOnThread = 0;
}
}  // namespace detail

std::string rightsUnread() { return detail::unreadOnThread; }
int rightsUnreadCode() { return detail::unreadCodeOnThread; }

Rights lastRights() {
  std::lock_guard lock(rightsMutex());
  Rights r;
  r.add = waq::A_ADI().integer() != 0;
  r.change = waq::A_MOD().integer() != 0;
  r.remove = waq::A_BOR().integer() != 0;
  r.viewOnly = waq::A_VERONLY().integer() != 0;
  r.allowed = (r.add || r.change || r.remove || r.viewOnly) ? 1 : 0;
  return r;
}

uint8_t O_VERIFI(const std::string& user, const std::string& application,
                 const std::string& procedure) {
  return verify(user, application, procedure).allowed;
}

void grant(const std::string& user, const std::string& procedure, bool add, bool change,
           bool remove, bool view) {
  grant(user, procedure, add, change, remove, view, add || change || remove || view);
}

void grant(const std::string& user, const std::string& procedure, bool add, bool change,
           bool remove, bool view, bool open) {
  std::string code = clip(user);
  std::string proc = detail::storedProcedureKey(procedure);
  // The user need not exist yet: rights may be set up before the user is added.
  if (code.empty()) throw SecurityError("Falta el código del usuario");
  detail::storeRow(
      "WAQD",
      [&](Record& row) {
        row["WAQD:USUARIO"] = code;
        row["WAQD:PROCESO"] = proc;
      },
      [&](Record& row) {
        row["WAQD:A_ADI"] = add ? 1 : 0;
        row["WAQD:A_MOD"] = change ? 1 : 0;
        row["WAQD:A_BOR"] = remove ? 1 : 0;
        row["WAQD:A_VERONLY"] = view ? 1 : 0;
        row["WAQD:ACCESO"] = open ? 1 : 0;
      });
}

}  // namespace kopa::waq55
