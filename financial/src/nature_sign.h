#pragma once
// The sign shown beside a nature: a debit ("DB") adds, any other nature subtracts.
#include <kopa/rt/value.h>

namespace kopa2 {

inline const char* NatureSign(const kopa::Value& nature) { return nature == "DB" ? "SUMA" : "RESTA"; }

}  // namespace kopa2
