#pragma once
// Test support for files the program writes: a folder of the test's own and what a file holds.
#include <filesystem>
#include <string>

namespace kopa::testing {

// A fresh folder in the temporary folder, named after the process, removed with the object.
class TestFolder {
public:
  explicit TestFolder(const std::string& name);
  ~TestFolder();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

unsigned fileMode(const std::filesystem::path& file);  // the permission bits; fails the test when absent
std::string fileText(const std::filesystem::path& file);

}  // namespace kopa::testing
