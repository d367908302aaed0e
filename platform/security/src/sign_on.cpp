// Sign-on: the password is checked against the user's credential, an unknown user's against a
// credential of no one, and repeated failures make further attempts wait.
#include "attempt_book.h"
#include "users.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/rt/user_action.h>
#include <kopa/waq55.h>

#include <sodium.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

namespace kopa::waq55 {

namespace {

using detail::AttemptBook;
using detail::Attempts;

constexpr int kFreeFailures = 5;
constexpr double kFirstWait = 30, kLongestWait = 900;
// How long an attempt waits for the checks of others to end before it takes its own turn, and
// how long a turn is held for a program that ended while it checked.
constexpr double kTurnWait = 30;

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

double waitAfter(int64_t failures) {
  return std::min(kLongestWait, kFirstWait * std::pow(2.0, static_cast<double>(failures - kFreeFailures)));
}

std::string waitText(double seconds) {
  long whole = std::lround(std::ceil(seconds));
  return "espere " + std::to_string(whole) + (whole == 1 ? " segundo" : " segundos") +
         " antes de volver a intentarlo.";
}

const char* kRefused = "Usuario o contraseña no válidos";

std::string waitingRefusal(double seconds) {
  return "Demasiados intentos fallidos para este usuario: " + waitText(seconds);
}

// The database could not say who may sign on: never told as a wrong password.
std::string unreadable(const std::string& why) { return "No se pudo comprobar el usuario. " + why; }

// An attempt's turn to check a password. Only checks that fail count, but checks made at once
// may all fail: an attempt takes a turn only while the failures counted and the checks under way
// stay within the free failures (one at a time once they are spent and the wait is over), and
// waits for the others' outcome otherwise. Right passwords tried at once thus all get their
// turn; wrong ones are held to the same five checks.
enum class Turn { Taken, Waiting, Busy, Unreadable };

struct TurnOutcome {
  Turn turn = Turn::Taken;
  Attempts attempts;  // as counted when the turn was decided
  std::string why;    // Unreadable: the database's message
};

TurnOutcome takeTurn(AttemptBook& book, double at) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kTurnWait);
  for (;;) {
    TurnOutcome out;
    bool full = false;
    double t = std::max(at, now());
    DataStatus st = book.change([&](const Attempts& before) -> std::optional<Attempts> {
      Attempts after = before;
      if (before.checksUntil <= t) after.checks = 0;  // turns of programs that ended meanwhile
      if (before.waitUntil > at) {
        // One made while a wait lasts checks no password, the right one neither, and leaves the
        // wait as it is; it counts, so that the next wait grows from it.
        out.turn = Turn::Waiting;
        ++after.failures;
      } else if (after.checks >= std::max<int64_t>(1, kFreeFailures - before.failures)) {
        full = true;
        return std::nullopt;
      } else {
        ++after.checks;
        after.checksUntil = t + kTurnWait;
      }
      out.attempts = after;
      return after;
    });
    if (!st) return {Turn::Unreadable, {}, st.message};
    if (!full) return out;
    if (std::chrono::steady_clock::now() >= until) return {Turn::Busy, {}, ""};
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

void setSignOnEnvironment(SignOnEnvironment e) {
  std::lock_guard lock(environmentLock);
  environment = std::move(e);
}

SignOnResult signOnChecked(const std::string& user, const std::string& password) {
  beginAction();  // an attempt is an action of its own: a server that gave up before is asked again
  const std::string& nobody = nobodysCredential();  // made before any check, whoever signs on
  std::string code = clip(user);
  double at = now();
  AttemptBook book(code);
  Attempts counted;
  if (!code.empty()) {
    TurnOutcome turn = takeTurn(book, at);
    if (turn.turn == Turn::Unreadable) return {false, unreadable(turn.why)};
    if (turn.turn == Turn::Waiting) return {false, waitingRefusal(turn.attempts.waitUntil - at)};
    if (turn.turn == Turn::Busy)
      return {false, "Hay otros intentos de ingreso en curso para este usuario: intente de nuevo en un momento."};
    counted = turn.attempts;
  }
  std::string stored;
  DataStatus read = detail::readUser(code);
  if (!read && read.code != DataStatus::NotFound) {
    book.change([](const Attempts& before) -> std::optional<Attempts> {
      Attempts after = before;
      if (after.checks > 0) --after.checks;
      return after;
    });
    return {false, unreadable(read.message)};
  }
  bool known = read.code == DataStatus::Ok;
  const Record& row = Access("WAQU").buffer();
  if (known) stored = row["WAQU:CLAVE"].clipped();
  bool right = check(wellFormed(stored) ? stored : nobody, password) && known && wellFormed(stored);
  if (code.empty()) return {false, kRefused};
  // The outcome is counted: a right password clears the count, a wrong one adds to it.
  Attempts after;
  book.change([&](const Attempts& before) -> std::optional<Attempts> {
    after = before;
    if (after.checks > 0) --after.checks;
    if (right) {
      after.failures = 0;
      after.waitUntil = 0;
    } else {
      ++after.failures;
      if (after.failures >= kFreeFailures) after.waitUntil = std::max(after.waitUntil, at + waitAfter(after.failures));
    }
    return after;
  });
  if (right) {
    waq::USUARIO().set(code);
    waq::GRUPO().set(row["WAQU:GRUPO"].clipped());
    waq::APLICACION().set(kApplication);
    return {true, ""};
  }
  if (after.failures < kFreeFailures) return {false, kRefused};
  return {false, std::string(kRefused) + ". Demasiados intentos fallidos: " + waitText(after.waitUntil - at)};
}

bool signOn(const std::string& user, const std::string& password) { return signOnChecked(user, password).accepted; }

std::string signOnToCompany(const std::string& user, const std::string& password, const std::string& company) {
  SignOnResult result = signOnChecked(user, password);
  if (!result) return result.refusal;
  glo::CIAUSR().set(company);
  return "";
}

}  // namespace kopa::waq55
