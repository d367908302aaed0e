#pragma once
// The settings store: window positions and sizes under each procedure's name, in an INI file
// that lives where a desktop program keeps its settings (KOPA2_INI may name another file).
#include <kopa/rt/window.h>

#include <map>
#include <mutex>
#include <string>

namespace kopa {

class INIClass {
public:
  virtual ~INIClass() = default;
  void Init(const std::string& fileName);  // "KOPA2.INI": placed in the settings folder
  void Kill();
  const std::string& path() const { return path_; }

  // Restores / saves the window's position and size under the procedure's name. A stored value
  // that is not a whole number a window can take is ignored. Update returns false when the file
  // could not be written (writeFailure() says why; the file keeps what it held).
  virtual void Fetch(const std::string& procedure, Window& window);
  virtual bool Update(const std::string& procedure, Window& window);

  std::string value(const std::string& section, const std::string& key);
  bool setValue(const std::string& section, const std::string& key, const std::string& value);
  bool hasSection(const std::string& section);

  // The last failed write of the file, in Spanish for the user; empty while every write worked.
  std::string writeFailure();

  static std::string settingsFolder();  // $XDG_CONFIG_HOME/kopa2 or ~/.config/kopa2

private:
  void load();
  bool save();
  std::mutex mutex_;
  std::string path_;
  std::map<std::string, std::map<std::string, std::string>> sections_;
  bool loaded_ = false;
  std::string writeFailure_;
};

INIClass& ModuleSettings();  // the current settings store
INIClass* currentSettings();
void setCurrentSettings(INIClass* settings);

}  // namespace kopa
