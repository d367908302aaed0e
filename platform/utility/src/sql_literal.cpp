// SQL literals: the text between single quotes, each quote doubled. Backslashes need nothing:
// SQLite never escapes with them and PostgreSQL sessions run with standard_conforming_strings on.
#include <kopa/zulq.h>

namespace kopa::zulq {

std::string FNSQLFMT(std::string_view value) {
  // A NUL ends the text, as it ends a C string field; nothing after it reaches the statement.
  value = value.substr(0, value.find('\0'));
  std::string literal;
  literal.reserve(value.size() + 2);
  literal += '\'';
  for (char c : value) {
    literal += c;
    if (c == '\'') literal += '\'';
  }
  literal += '\'';
  return literal;
}

}  // namespace kopa::zulq
