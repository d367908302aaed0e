// Credentials: libsodium's Argon2id string form, with the interactive limits.
#include <kopa/waq55.h>

#include <sodium.h>

#include <mutex>

namespace kopa::waq55 {

namespace {
// The outcome of the single start is kept: after a failure each later call throws again without
// retrying. sodium_init gives 1 when the library was already started, which counts as ready.
void ensureSodium() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = sodium_init() >= 0; });
  if (!ready) throw SecurityError("No se pudo iniciar la biblioteca criptográfica");
}
}  // namespace

// The result carries its own random salt and limits, so the same password gives a different string
// each time and must be compared through matches.
std::string protect(const std::string& password) {
  ensureSodium();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw SecurityError("No se pudo proteger la contraseña (memoria insuficiente)");
  return out;
}

bool matches(const std::string& stored, const std::string& password) {
  ensureSodium();
  if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

}  // namespace kopa::waq55
