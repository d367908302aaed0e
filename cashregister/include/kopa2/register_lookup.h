#pragma once
// What the shift side may set of the register list: whether a register-shift form uses it as
// its lookup.
#include <atomic>
#include <cstdint>

namespace kopa2 {

// 1 while a shift-side register-shift form uses the register list as its lookup: the list then
// offers no configuration window. One byte for the whole module, on every thread.
inline std::atomic<std::uint8_t> RegisterLookupActive{0};

}  // namespace kopa2
