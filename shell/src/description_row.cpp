/*
 * Primes a cleared buffer and fetches by key; a miss clears it again, so no primed values stay
 * behind.
 */
#include <kopa2/description_row.h>

#include <kopa/cl/file_manager.h>

namespace kopa2 {

using namespace kopa;

bool FetchDescriptionRow(std::string_view table, std::string_view key, const KeyPrimes& primes) {
  Record& row = buffer(table);
  row.clear();
  for (const auto& [name, value] : primes) field(name) = value;
  if (Access(table).TryFetch(key) == 0) return true;
  row.clear();
  return false;
}

}  // namespace kopa2
