#pragma once
// The security module: users, groups and rights in tables of its own. Credentials are kept only
// as Argon2id hashes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kopa::waq55 {

// The check of a procedure together with its four flags, as one step that no other thread can
// interleave: the WAQ:A_* globals are set and the same values returned.
struct Rights {
  uint8_t allowed = 0;  // 0 refuses
  uint8_t add = 0, change = 0, remove = 0, viewOnly = 0;
};
Rights verify(const std::string& user, const std::string& application,
              const std::string& procedure);

uint8_t O_VERIFI(const std::string& user, const std::string& application,
                 const std::string& procedure);
std::string LEERSPR(const std::string& application, const std::string& procedure);
std::string LEERSCC(const std::string& application, const std::string& procedure,
                    const std::string& control, const std::string& group);
int O_TRAERTF(const std::string& workText, const std::string& application,
              const std::string& module, const std::string& procedure);

struct ControlName { std::string NOMBRECONTROL; };
struct FieldName { std::string NOMBRECAMPO, ARCHIVO; };
void WAQ045(std::vector<ControlName>& controls, std::vector<FieldName>& fields);

int64_t O_CALENDAR(int64_t seed);  // the seed when nothing is picked

// The user list WAQ:QWAQSEG: code (30), protected credential (301), name (60), group (4).
struct UserEntry { std::string entry; };
void OQWAQSEG();
std::vector<UserEntry>& QWAQSEG();

// Administration and sign-on.
std::string protect(const std::string& password);  // Argon2id, libsodium's string form
bool matches(const std::string& stored, const std::string& password);
// Checks the password and fills WAQ:USUARIO, WAQ:GRUPO, WAQ:APLICACION. False when refused.
bool signOn(const std::string& user, const std::string& password);
void addUser(const std::string& user, const std::string& password, const std::string& group,
             const std::string& name = "");
bool userExists(const std::string& user);
// The four rights of a user for a procedure ("*": every procedure). No right: refused.
void grant(const std::string& user, const std::string& procedure, bool add, bool change,
           bool remove, bool view);
// The two-character answer LEERSCC returns; switches per-control rights on for the procedure.
void setControlAnswer(const std::string& group, const std::string& procedure,
                      const std::string& control, const std::string& answer);
void setControlRights(const std::string& procedure, bool on);

inline const char* kApplication = "KOPA2";

}  // namespace kopa::waq55
