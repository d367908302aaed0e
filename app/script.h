#pragma once
// The headless runner's script language: one command a line, "#" comments, texts in double
// quotes where they hold blanks. The script acts as a user on the procedure's windows.
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace kopa2::host {

struct ScriptLine {
  int number = 0;
  std::string text;                // the line as written
  std::vector<std::string> words;  // the command and its arguments, quotes removed
};

class ScriptSyntaxError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Splits a script into commands; throws ScriptSyntaxError naming the line of an unclosed quote.
std::vector<ScriptLine> parseScript(std::istream& in);
std::vector<std::string> splitWords(const std::string& line, int lineNumber);

}  // namespace kopa2::host
