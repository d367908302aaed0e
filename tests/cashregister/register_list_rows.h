#pragma once
// Registers and the buffer a configuration window leaves for the lists of one register.
#include "cash_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kopa2::testing {

inline void addPlainRegister(const std::string& code, const std::string& description) {
  addRow("CDJ", {{"CDJ:CAJA", code}, {"CDJ:DESCRIPCION", description}});
}

// The register in hand: read into the procedure thread's CDJ buffer, as the configuration window
// leaves it for its lists.
inline std::function<void()> registerInHand(const std::string& code) {
  return [code] {
    kopa::buffer("CDJ").clear();
    kopa::field("CDJ:CAJA") = code;
    ASSERT_EQ(kopa::Access("CDJ").Fetch("CDJ:CDJLLAVE"), 0);
  };
}

}  // namespace kopa2::testing
