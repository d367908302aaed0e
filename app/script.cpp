/*
 * Turns script text into numbered commands. parseScript reads line by line and lets splitWords cut
 * each one into words; lines that yield none are dropped, so every ScriptLine has at least one
 * word.
 */
#include "script.h"

#include <istream>

namespace kopa2::host {

std::vector<std::string> splitWords(const std::string& line, int lineNumber) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // "#" opens a comment only where a word would begin: "a#b" is one word.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      // A quoted text; "" inside stands for one quote.
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // Two quotes add one and go on: "a""b" gives a"b.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            word += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        word += line[i++];
      }
      if (!closed) throw ScriptSyntaxError("línea " + std::to_string(lineNumber) + ": falta cerrar las comillas");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

std::vector<ScriptLine> parseScript(std::istream& in) {
  std::vector<ScriptLine> lines;
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    // Blank and comment lines count too, so error messages match the script file.
    ++n;
    // Drops the carriage return of CRLF files, which would otherwise stick to the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    auto words = splitWords(text, n);
    if (words.empty()) continue;
    lines.push_back({n, text, std::move(words)});
  }
  return lines;
}

}  // namespace kopa2::host
