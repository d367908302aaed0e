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

std::string LikeStartsWith(std::string_view column, std::string_view text) {
  // One escape character named in the statement: PostgreSQL's default (a backslash) is no
  // escape at all to SQLite.
  text = text.substr(0, text.find('\0'));
  std::string pattern;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '!') pattern += '!';
    pattern += c;
  }
  return std::string(column) + " LIKE " + FNSQLFMT(pattern + "%") + " ESCAPE '!'";
}

}  // namespace kopa::zulq
