#pragma once
// The security module: users, groups and rights in tables of its own. Credentials are kept only
// as Argon2id hashes.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kopa::waq55 {

// A refused administration request (blank code, empty password, unknown user, database refusal);
// the text is Spanish and meant for the person who asked.
class SecurityError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The check of a procedure together with its four flags, as one step that no other thread can
// interleave: the WAQ:A_* globals are set and the same values returned.
struct Rights {
  uint8_t allowed = 0;  // 0 refuses
  uint8_t add = 0, change = 0, remove = 0, viewOnly = 0;
};
Rights verify(const std::string& user, const std::string& application,
              const std::string& procedure);
// The four WAQ:A_* flags as the last check left them, read whole (never half of two checks).
Rights lastRights();

uint8_t O_VERIFI(const std::string& user, const std::string& application,
                 const std::string& procedure);
// Why the last procedure check, or a control answer read since, could not be read on the calling
// thread (the database's message and status code); empty when all was read. Rights not read are
// not granted: the check refuses, and the refusal is the database's, not a missing right.
std::string rightsUnread();
int rightsUnreadCode();
std::string LEERSPR(const std::string& application, const std::string& procedure);
std::string LEERSCC(const std::string& application, const std::string& procedure,
                    const std::string& control, const std::string& group);
int O_TRAERTF(const std::string& workText, const std::string& application,
              const std::string& module, const std::string& procedure);

struct ControlName { std::string NOMBRECONTROL; };
struct FieldName { std::string NOMBRECAMPO, ARCHIVO; };
void WAQ045(std::vector<ControlName>& controls, std::vector<FieldName>& fields);

// What the stand-ins were last handed, for checks.
struct TraertfCall { std::string workText, application, module, procedure; };
std::vector<TraertfCall> traertfCalls();
struct Waq045Call { std::vector<ControlName> controls; std::vector<FieldName> fields; };
std::optional<Waq045Call> lastWaq045();
void clearRecordedCalls();

int64_t O_CALENDAR(int64_t seed);  // the seed when nothing is picked

// The user list WAQ:QWAQSEG: code (30), protected credential (301), name (60), group (4).
// Widths count characters, not bytes; the accessors return each part without trailing blanks.
struct UserEntry {
  std::string entry;
  static constexpr int kCodeWidth = 30, kCredentialWidth = 301, kNameWidth = 60, kGroupWidth = 4;
  std::string code() const;
  std::string credential() const;
  std::string name() const;
  std::string group() const;
};
void OQWAQSEG();
std::vector<UserEntry>& QWAQSEG();
// The list as one whole, for a caller on a thread where another may refill it meanwhile.
std::vector<UserEntry> QWAQSEGCopy();

// Administration and sign-on. The administration calls throw SecurityError when refused.
std::string protect(const std::string& password);  // Argon2id, libsodium's string form
bool matches(const std::string& stored, const std::string& password);
// Sign-on: checks the password and fills WAQ:USUARIO, WAQ:GRUPO, WAQ:APLICACION. An unknown user
// is checked against a credential of no one, so that both refusals take the same time. After
// five wrong passwords for a user name further attempts wait, 30 s and doubling up to 15 min;
// the wait is kept in the database, so every process sees it, and no password is checked while
// it lasts. The right password resets the count.
struct SignOnResult {
  bool accepted = false;
  std::string refusal;  // Spanish, for the person signing on; says how long to wait
  explicit operator bool() const { return accepted; }
};
SignOnResult signOnChecked(const std::string& user, const std::string& password);
bool signOn(const std::string& user, const std::string& password);  // signOnChecked's answer
// Sign-on to a company, as the host and the desktop sign a user on: signOnChecked and, once
// accepted, GLO:CIAUSR := `company`. Returns the refusal, empty when signed on.
std::string signOnToCompany(const std::string& user, const std::string& password, const std::string& company);
// What sign-on takes from outside, for tests: the clock (seconds since 1970) and a look at each
// credential a password is checked against. An empty member keeps the real one.
struct SignOnEnvironment {
  std::function<double()> now;
  std::function<void(const std::string& credential)> checked;
};
void setSignOnEnvironment(SignOnEnvironment environment);
void addUser(const std::string& user, const std::string& password, const std::string& group,
             const std::string& name = "");
bool userExists(const std::string& user);
// The four rights of a user for a procedure ("*": every procedure). No right: refused.
void grant(const std::string& user, const std::string& procedure, bool add, bool change,
           bool remove, bool view);
// The same with the right to open the procedure given apart: a user may open it while holding
// none of the four rights (its windows then run every callee in view mode).
void grant(const std::string& user, const std::string& procedure, bool add, bool change,
           bool remove, bool view, bool open);
// The two-character answer LEERSCC returns; switches per-control rights on for the procedure.
void setControlAnswer(const std::string& group, const std::string& procedure,
                      const std::string& control, const std::string& answer);
void setControlRights(const std::string& procedure, bool on);

inline const char* kApplication = "KOPA2";

}  // namespace kopa::waq55
