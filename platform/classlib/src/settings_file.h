#pragma once
// The settings file written whole or not at all.
#include <string>

namespace kopa {

// The new text goes to a file beside `path` (0600, in folders 0700 made as needed), reaches the
// disk, and only then takes the old file's place. Something other than a plain file (a device,
// a pipe) is written in place. False, with the reason in Spanish, when any step fails: a plain
// file then holds what it held.
bool writeSettingsFile(const std::string& path, const std::string& text, std::string* why);

}  // namespace kopa
