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

  // Restores / saves the window's position and size under the procedure's name.
  virtual void Fetch(const std::string& procedure, Window& window);
  virtual void Update(const std::string& procedure, Window& window);

  std::string value(const std::string& section, const std::string& key);
  void setValue(const std::string& section, const std::string& key, const std::string& value);
  bool hasSection(const std::string& section);

  static std::string settingsFolder();  // $XDG_CONFIG_HOME/kopa2 or ~/.config/kopa2

private:
  void load();
  void save();
  std::mutex mutex_;
  std::string path_;
  std::map<std::string, std::map<std::string, std::string>> sections_;
  bool loaded_ = false;
};

INIClass& ModuleSettings();  // the current settings store
INIClass* currentSettings();
void setCurrentSettings(INIClass* settings);

}  // namespace kopa
