/*
 * Sleeps the calling thread for a random few milliseconds.
 */
#include <kopa/data/renumbering.h>

#include <chrono>
#include <random>
#include <thread>

namespace kopa {

void pauseBeforeRenumbering(int attempt) {
  thread_local std::minstd_rand random(std::random_device{}());
  // Attempt 3 waits 1 to 15 ms; attempt must be at least 1.
  std::uniform_int_distribution<int> pause(1, 5 * attempt);
  std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
}

}  // namespace kopa
