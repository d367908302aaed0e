#pragma once
// Small text helpers shared by the data module's sources (not part of its interface).
#include <string>
#include <string_view>

namespace kopa::detail {

// ASCII upper case: table, field and key names are plain ASCII.
inline std::string asciiUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

inline bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// "TRF:COMPANIA" -> {"TRF", "COMPANIA"}; a bare name has an empty prefix.
struct QualifiedName {
  std::string_view prefix;
  std::string_view name;
};
inline QualifiedName splitQualified(std::string_view s) {
  auto colon = s.find(':');
  if (colon == std::string_view::npos) return {{}, s};
  return {s.substr(0, colon), s.substr(colon + 1)};
}

}  // namespace kopa::detail
