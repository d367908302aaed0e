/*
 * Gives tests a scratch folder that lasts as long as its object, and reads back a file's
 * permission bits and text.
 */
#include <kopa/testing/test_files.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kopa::testing {

TestFolder::TestFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
  // Process ids recur, so a folder left by an earlier run may already have this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
  // With an error code a failed removal doesn't throw; an exception leaving a destructor would
  // terminate the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

unsigned fileMode(const std::filesystem::path& file) {
  struct stat st{};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  // Drops the file type bits: 0100644 gives 0644; after a failed stat the zeroed struct gives 0.
  return st.st_mode & 0777;
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kopa::testing
