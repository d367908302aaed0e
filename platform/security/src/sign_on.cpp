// Sign-on: the password is checked against the user's credential, an unknown user's against a
// credential of no one, and repeated failures make further attempts wait.
#include "users.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/waq55.h>

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <random>

namespace kopa::waq55 {

namespace {

constexpr int kFreeFailures = 5;
constexpr double kFirstWait = 30, kLongestWait = 900;

std::mutex environmentLock;
SignOnEnvironment environment;

double now() {
  std::function<double()> clock;
  {
    std::lock_guard lock(environmentLock);
    clock = environment.now;
  }
  if (clock) return clock();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool check(const std::string& credential, const std::string& password) {
  std::function<void(const std::string&)> seen;
  {
    std::lock_guard lock(environmentLock);
    seen = environment.checked;
  }
  if (seen) seen(credential);
  return matches(credential, password);
}

// A credential made as every user's is, of a password nobody knows: checking it costs what
// checking a user's costs.
const std::string& nobodysCredential() {
  static const std::string credential = [] {
    std::random_device random;
    std::string password;
    for (int i = 0; i < 4; ++i) password += std::to_string(random());
    return protect(password);
  }();
  return credential;
}

bool wellFormed(const std::string& credential) {
  return !credential.empty() && credential.size() < crypto_pwhash_STRBYTES;
}

struct Attempts {
  int64_t failures = 0;
  double waitUntil = 0;
};

// Rounds of the compare below before sign-on gives up: each round lost is another attempt
// counted, so only a flood of attempts at once for one name reaches it.
constexpr int kCountRounds = 200;

// Writes the attempts of `code` as `change` makes them from the stored ones (none: the row
// goes). The row is written only while it still holds what was read, and read again when
// another attempt wrote first: attempts made at once each count, none overwrites another.
Attempts changeAttempts(const std::string& code, const std::function<Attempts(const Attempts&)>& change) {
  FileManager& fm = Access("WAQI");
  fm.UseFile();
  Record& row = fm.buffer();
  for (int round = 0; round < kCountRounds; ++round) {
    row.clear();
    row["WAQI:USUARIO"] = code;
    int found = fm.TryFetch("WAQI:WAQILLAVE");
    if (found != 0 && found != DataStatus::NotFound) break;
    Attempts before = found == 0 ? Attempts{row["WAQI:FALLOS"].integer(), row["WAQI:ESPERA"].real()} : Attempts{};
    Attempts after = change(before);
    DataStatus written;
    if (after.failures == 0) {
      if (found == 0) written = fm.TryDelete();
    } else {
      if (found != 0) {
        fm.PrimeRecord();
        row["WAQI:USUARIO"] = code;
      }
      row["WAQI:FALLOS"] = after.failures;
      row["WAQI:ESPERA"] = after.waitUntil;
      written = found == 0 ? fm.TryUpdate() : fm.TryInsert();
    }
    if (written) return after;
    int why = written.code;  // another attempt wrote first: read again
    if (why != DataStatus::Changed && why != DataStatus::NotFound && why != DataStatus::DuplicateKey)
      throw SecurityError("No se pudo guardar en " + fm.table().description + ": " + written.message);
  }
  throw SecurityError("No se pudo registrar el intento de ingreso: intente de nuevo");
}

double waitAfter(int64_t failures) {
  return std::min(kLongestWait, kFirstWait * std::pow(2.0, static_cast<double>(failures - kFreeFailures)));
}

std::string waitText(double seconds) {
  long whole = std::lround(std::ceil(seconds));
  return "espere " + std::to_string(whole) + (whole == 1 ? " segundo" : " segundos") +
         " antes de volver a intentarlo.";
}

const char* kRefused = "Usuario o contraseña no válidos";

}  // namespace

void setSignOnEnvironment(SignOnEnvironment e) {
  std::lock_guard lock(environmentLock);
  environment = std::move(e);
}

SignOnResult signOnChecked(const std::string& user, const std::string& password) {
  const std::string& nobody = nobodysCredential();  // made before any check, whoever signs on
  std::string code = clip(user);
  double at = now();
  // The attempt is counted before its password is checked, so that attempts made at once cannot
  // all pass the limit: each finds the ones counted before it. One made while a wait lasts
  // counts too but checks no password, the right one neither, and leaves the wait as it is.
  bool waiting = false;
  Attempts attempts;
  if (!code.empty()) {
    try {
      attempts = changeAttempts(code, [&](const Attempts& before) {
        Attempts after{before.failures + 1, before.waitUntil};
        waiting = before.waitUntil > at;
        if (!waiting && after.failures >= kFreeFailures) after.waitUntil = at + waitAfter(after.failures);
        return after;
      });
    } catch (const SecurityError& e) {
      return {false, std::string(kRefused) + ". " + e.what()};
    }
  }
  if (waiting)
    return {false, "Demasiados intentos fallidos para este usuario: " + waitText(attempts.waitUntil - at)};
  bool known = detail::fetchUser(code);
  const Record& row = Access("WAQU").buffer();
  std::string stored = known ? row["WAQU:CLAVE"].clipped() : std::string();
  bool right = check(wellFormed(stored) ? stored : nobody, password) && known && wellFormed(stored);
  if (right) {
    try {
      changeAttempts(code, [](const Attempts&) { return Attempts{}; });
    } catch (const SecurityError&) {
      // The right password signs on all the same; the count stays until a later success clears it.
    }
    waq::USUARIO().set(code);
    waq::GRUPO().set(row["WAQU:GRUPO"].clipped());
    waq::APLICACION().set(kApplication);
    return {true, ""};
  }
  if (attempts.failures < kFreeFailures) return {false, kRefused};
  return {false, std::string(kRefused) + ". Demasiados intentos fallidos: " + waitText(attempts.waitUntil - at)};
}

bool signOn(const std::string& user, const std::string& password) { return signOnChecked(user, password).accepted; }

std::string signOnToCompany(const std::string& user, const std::string& password, const std::string& company) {
  SignOnResult result = signOnChecked(user, password);
  if (!result) return result.refusal;
  glo::CIAUSR().set(company);
  return "";
}

}  // namespace kopa::waq55
