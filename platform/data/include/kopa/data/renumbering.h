#pragma once
// Writers that met on one number (two users inserting at once took the same next number) number
// again and retry: how often, and the short random pause that keeps them from meeting again.
namespace kopa {

constexpr int kRenumberAttempts = 25;

// A random pause of 1 to 5 × `attempt` ms, growing with each attempt that met another writer.
void pauseBeforeRenumbering(int attempt);

}  // namespace kopa
