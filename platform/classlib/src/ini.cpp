/*
 * Keeps settings as sections of key=value text in memory, reading the file on first use and
 * writing the whole of it back when a value changes. Fetch and Update use the same store for
 * window geometry, with the procedure name as the section. The methods that reach the stored data
 * take mutex_ first, then call load() and, after a change, save(). ModuleSettings() hands out the
 * store registered as current, or a shared fallback when there is none.
 */
#include <kopa/cl/ini.h>

#include "settings_file.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace kopa {

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_CONFIG_HOME the
// result is /home/u/.config/kopa2; with neither, it is the working directory.
std::string INIClass::settingsFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/kopa2";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/kopa2";
  return ".";
}

void INIClass::Init(const std::string& fileName) {
  std::lock_guard<std::mutex> lock(mutex_);
  // KOPA2_INI moves the file; otherwise it lives in the user's settings folder.
  if (const char* env = std::getenv("KOPA2_INI"); env && *env) path_ = env;
  else path_ = settingsFolder() + "/" + fileName;
  // Nothing is read here: clearing loaded_ makes the next access read the file at the new path.
  sections_.clear();
  loaded_ = false;
}

void INIClass::Kill() {
  std::lock_guard<std::mutex> lock(mutex_);
  sections_.clear();
  loaded_ = false;
}

// Called with mutex_ already held, as save() is. Neither may lock it, because std::mutex is not
// recursive.
void INIClass::load() {
  if (loaded_) return;
  // Set before the file is looked at, so a missing file is not sought again on each access.
  loaded_ = true;
  // Only a plain file holds settings: a device given as the file (/dev/null) is written, never
  // read (some never end).
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) return;
  std::ifstream in(path_);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // The first '=' splits the line: "A=1=2" stores "1=2" under "A". A repeated key keeps its last
    // value, and keys above the first header go to the section with the empty name.
    sections_[section][line.substr(0, eq)] = line.substr(eq + 1);
  }
}

bool INIClass::save() {
  // A store that was given no path works in memory only, and that counts as success.
  if (path_.empty()) return true;
  std::string text;
  for (auto& [name, keys] : sections_) {
    text += '[' + name + "]\n";
    for (auto& [k, v] : keys) text += k + '=' + v + '\n';
  }
  std::string why;
  if (!writeSettingsFile(path_, text, &why)) {
    writeFailure_ = "No se pudo guardar la configuración en \"" + path_ + "\": " + why +
                    ". El archivo conserva lo que tenía.";
    return false;
  }
  return true;
}

std::string INIClass::writeFailure() {
  std::lock_guard<std::mutex> lock(mutex_);
  return writeFailure_;
}

std::string INIClass::value(const std::string& section, const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  load();
  auto s = sections_.find(section);
  if (s == sections_.end()) return "";
  auto k = s->second.find(key);
  return k == s->second.end() ? "" : k->second;
}

bool INIClass::setValue(const std::string& section, const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  load();
  sections_[section][key] = value;
  return save();
}

// A header with no keys under it does not count, since load() creates a section only when it
// stores a key.
bool INIClass::hasSection(const std::string& section) {
  std::lock_guard<std::mutex> lock(mutex_);
  load();
  return sections_.count(section) > 0;
}

void INIClass::Fetch(const std::string& procedure, Window& window) {
  std::lock_guard<std::mutex> lock(mutex_);
  load();
  auto s = sections_.find(procedure);
  if (s == sections_.end()) return;
  auto read = [&](const char* key, int& into, int lowest) {
    auto k = s->second.find(key);
    if (k == s->second.end()) return;
    // A value that is no whole number, or one out of range, would be taken wrapped: none is.
    const std::string& text = k->second;
    int value = 0;
    // The whole text must be consumed: "120" is taken, "12px" stops after two characters and
    // leaves the field as it was. A Width of "0" parses but falls below the lowest value of 1.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() && value >= lowest) into = value;
  };
  constexpr int anyPosition = std::numeric_limits<int>::min();
  read("X", window.x, anyPosition);
  read("Y", window.y, anyPosition);
  if (window.definition().resizable) {
    read("Width", window.w, 1);
    read("Height", window.h, 1);
  }
}

bool INIClass::Update(const std::string& procedure, Window& window) {
  std::lock_guard<std::mutex> lock(mutex_);
  load();
  auto& s = sections_[procedure];
  bool changed = false;
  auto write = [&](const char* key, int value) {
    std::string text = std::to_string(value);
    auto k = s.find(key);
    // The comparison is on text, so a stored "040" differs from 40 and is rewritten.
    if (k != s.end() && k->second == text) return;
    s[key] = text;
    changed = true;
  };
  write("X", window.x);
  write("Y", window.y);
  if (window.definition().resizable) {
    write("Width", window.w);
    write("Height", window.h);
  }
  // A window closed where it was opened leaves the file as it is.
  return !changed || save();
}

namespace {
// Not owned: whoever registers a store keeps it alive until another, or null, takes its place.
std::atomic<INIClass*> currentStore{nullptr};
}

INIClass& ModuleSettings() {
  INIClass* s = currentStore.load();
  if (s) return *s;
  static INIClass fallback;
  static std::once_flag once;
  std::call_once(once, [] { fallback.Init("KOPA2.INI"); });
  return fallback;
}

INIClass* currentSettings() { return currentStore.load(); }
void setCurrentSettings(INIClass* settings) { currentStore.store(settings); }

}  // namespace kopa
