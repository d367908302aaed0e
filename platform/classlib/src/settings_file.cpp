/*
 * Replaces a settings file through a temporary one, so that a reader finds either the old text or
 * the new.
 */
#include "settings_file.h"

#include <kopa/rt/private_files.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kopa {

namespace {

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text: if 4 of 10 bytes go out, the next call sends the 6
    // from offset 4. An interrupted call is simply repeated.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes and closes; errno holds the first failure.
bool writeAndClose(int fd, const std::string& text, bool toDisk) {
  bool ok = writeAll(fd, text) && (!toDisk || ::fsync(fd) == 0);
  // Saved because close() may change errno even when the earlier failure is the one to report.
  int error = errno;
  if (::close(fd) != 0 && ok) return false;
  errno = error;
  return ok;
}

bool failed(std::string* why) {
  *why = systemReason(errno);
  return false;
}

}  // namespace

bool writeSettingsFile(const std::string& path, const std::string& text, std::string* why) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    // No fsync here, since devices and pipes may not support it and would report an error.
    return (fd >= 0 && writeAndClose(fd, text, false)) || failed(why);
  }
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (!makePrivateFolders(folder, why)) return false;
  std::string aside = path + ".XXXXXX";
  // mkostemp writes the chosen name into aside. Being in the same folder as the target, the file
  // can be renamed over it in one step.
  int fd = ::mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return failed(why);
  // The text is synced before the rename; otherwise a crash could leave the final name on
  // incomplete content.
  if (!writeAndClose(fd, text, true) || ::rename(aside.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(aside.c_str());
    errno = error;
    return failed(why);
  }
  // The new name reaches the disk with its folder.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace kopa
