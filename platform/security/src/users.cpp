// Users of the security module: adding them and setting their password.
#include "table_rows.h"
#include "users.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/waq55.h>

namespace kopa::waq55 {

namespace detail {
// The code must come already clipped. A blank one is answered NotFound without touching the
// database. After Ok the row stays in the WAQU buffer, where signOnChecked takes the credential
// and group from it.
DataStatus readUser(const std::string& code) {
  if (code.empty()) return {DataStatus::NotFound, ""};
  FileManager& fm = Access("WAQU");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  row["WAQU:USUARIO"] = code;
  return store::fetch(row, *fm.table().key("WAQU:WAQULLAVE"));
}

// False covers a failed read as well as a missing user; signOnChecked calls readUser instead to
// tell them apart.
bool fetchUser(const std::string& code) { return readUser(code).code == DataStatus::Ok; }
}  // namespace detail

namespace {

void checkWidth(const std::string& text, size_t width, const std::string& what) {
  if (textLength(text) > width)
    throw SecurityError(what + " admite hasta " + std::to_string(width) + " caracteres");
}

}  // namespace

bool userExists(const std::string& user) { return detail::fetchUser(clip(user)); }

void addUser(const std::string& user, const std::string& password, const std::string& group,
             const std::string& name) {
  std::string code = clip(user);
  std::string groupCode = clip(group);
  std::string fullName = clip(name);
  if (code.empty()) throw SecurityError("Falta el código del usuario");
  checkWidth(code, UserEntry::kCodeWidth, "El código del usuario");
  checkWidth(groupCode, UserEntry::kGroupWidth, "El grupo");
  checkWidth(fullName, UserEntry::kNameWidth, "El nombre");
  if (password.empty()) throw SecurityError("La contraseña no puede estar vacía");
  // Made after every check has passed and outside the callback, since storeRow may run the
  // callback twice when another thread inserts the same row first.
  std::string credential = protect(password);
  detail::storeRow(
      "WAQU", [&](Record& row) { row["WAQU:USUARIO"] = code; },
      [&](Record& row) {
        // Replaced on every call, so adding an existing user with blank group and name changes the
        // password alone.
        row["WAQU:CLAVE"] = credential;
        // An existing user keeps the group and name that are not given again.
        if (!groupCode.empty()) row["WAQU:GRUPO"] = groupCode;
        if (!fullName.empty()) row["WAQU:NOMBRE"] = fullName;
      });
}

}  // namespace kopa::waq55
