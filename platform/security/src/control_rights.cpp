// Per-control rights: the per-procedure switch and the two-character answer of a group for one
// control of one procedure.
#include "kept_answers.h"
#include "names.h"
#include "table_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/waq55.h>

#include <tuple>

namespace kopa::waq55 {

namespace {

// A row read by key: found, not there, or not read (a failure noted for the window, which then
// does not open; the answer is not kept).
enum class Read { Found, None, Failed };

Read readRow(FileManager& fm, std::string_view key) {
  DataStatus st = store::fetch(fm.buffer(), *fm.table().key(key));
  if (st) return Read::Found;
  if (st.code == DataStatus::NotFound) return Read::None;
  detail::noteRightsUnread(st.message, st.code);
  return Read::Failed;
}

struct Answer {
  std::string text;
  bool read = true;
};

Answer readRules(const std::string& procedure) {
  FileManager& fm = Access("WAQP");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  row["WAQP:PROCESO"] = detail::procedureKey(procedure);
  Read r = readRow(fm, "WAQP:WAQPLLAVE");
  if (r != Read::Found) return {"0", r == Read::None};
  return {row["WAQP:REGLAS"].clipped() == "1" ? "1" : "0"};
}

Answer readAnswer(const std::string& procedure, const std::string& control, const std::string& group) {
  FileManager& fm = Access("WAQC");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  row["WAQC:GRUPO"] = clip(group);
  row["WAQC:PROCESO"] = detail::procedureKey(procedure);
  row["WAQC:CONTROL"] = clip(control);
  Read r = readRow(fm, "WAQC:WAQCLLAVE");
  if (r != Read::Found) return {"  ", r == Read::None};
  std::string answer = row["WAQC:RESPUESTA"].str();
  answer.resize(2, ' ');  // always two characters: first and second are read apart
  return {answer};
}

bool wasRead(const Answer& a) { return a.read; }

}  // namespace

// The window's procedure check read what other processes changed; these follow it, and every
// change this process made. The rights of one application are kept: the application names none
// of them.
std::string LEERSPR(const std::string& /*application*/, const std::string& procedure) {
  static detail::KeptAnswers<std::string, Answer> kept;
  return kept.get(detail::procedureKey(procedure), Database::watchedVersion(false),
                  [&] { return readRules(procedure); }, wasRead).text;
}

std::string LEERSCC(const std::string& /*application*/, const std::string& procedure,
                    const std::string& control, const std::string& group) {
  using Key = std::tuple<std::string, std::string, std::string>;
  static detail::KeptAnswers<Key, Answer> kept;
  return kept.get(Key{clip(group), detail::procedureKey(procedure), clip(control)}, Database::watchedVersion(false),
                  [&] { return readAnswer(procedure, control, group); }, wasRead).text;
}

void setControlAnswer(const std::string& group, const std::string& procedure,
                      const std::string& control, const std::string& answer) {
  std::string proc = detail::storedProcedureKey(procedure);
  std::string name = clip(control);
  if (name.empty()) throw SecurityError("Falta el nombre del control");
  if (textLength(name) > 41) throw SecurityError("El nombre del control admite hasta 41 caracteres");
  if (textLength(answer) > 2) throw SecurityError("La respuesta admite hasta 2 caracteres");
  if (textLength(clip(group)) > 4) throw SecurityError("El grupo admite hasta 4 caracteres");
  detail::storeRow(
      "WAQC",
      [&](Record& row) {
        row["WAQC:GRUPO"] = clip(group);
        row["WAQC:PROCESO"] = proc;
        row["WAQC:CONTROL"] = name;
      },
      [&](Record& row) { row["WAQC:RESPUESTA"] = answer; });
  setControlRights(procedure, true);
}

void setControlRights(const std::string& procedure, bool on) {
  std::string proc = detail::storedProcedureKey(procedure);
  detail::storeRow(
      "WAQP", [&](Record& row) { row["WAQP:PROCESO"] = proc; },
      [&](Record& row) { row["WAQP:REGLAS"] = on ? "1" : "0"; });
}

}  // namespace kopa::waq55
