// Sign-on: the password is checked against the user's credential, an unknown user's against a
// credential of no one, and repeated failures make further attempts wait.
#include "table_rows.h"
#include "users.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/waq55.h>

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

Attempts readAttempts(const std::string& code) {
  FileManager& fm = Access("WAQI");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  row["WAQI:USUARIO"] = code;
  if (fm.TryFetch("WAQI:WAQILLAVE") != 0) return {};
  return {row["WAQI:FALLOS"].integer(), row["WAQI:ESPERA"].real()};
}

void storeAttempts(const std::string& code, const Attempts& a) {
  detail::storeRow(
      "WAQI", [&](Record& row) { row["WAQI:USUARIO"] = code; },
      [&](Record& row) {
        row["WAQI:FALLOS"] = a.failures;
        row["WAQI:ESPERA"] = a.waitUntil;
      });
}

void forgetAttempts(const std::string& code) {
  FileManager& fm = Access("WAQI");
  if (readAttempts(code).failures > 0) fm.TryDelete();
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
  Attempts attempts = code.empty() ? Attempts{} : readAttempts(code);
  double at = now();
  // While the wait lasts no password is checked, the right one neither.
  if (attempts.waitUntil > at)
    return {false, "Demasiados intentos fallidos para este usuario: " + waitText(attempts.waitUntil - at)};
  bool known = detail::fetchUser(code);
  const Record& row = Access("WAQU").buffer();
  std::string stored = known ? row["WAQU:CLAVE"].clipped() : std::string();
  bool right = check(wellFormed(stored) ? stored : nobody, password) && known && wellFormed(stored);
  if (right) {
    forgetAttempts(code);
    waq::USUARIO().set(code);
    waq::GRUPO().set(row["WAQU:GRUPO"].clipped());
    waq::APLICACION().set(kApplication);
    return {true, ""};
  }
  if (code.empty()) return {false, kRefused};
  ++attempts.failures;
  if (attempts.failures >= kFreeFailures) attempts.waitUntil = at + waitAfter(attempts.failures);
  try {
    storeAttempts(code, attempts);
  } catch (const SecurityError& e) {
    return {false, std::string(kRefused) + ". " + e.what()};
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
