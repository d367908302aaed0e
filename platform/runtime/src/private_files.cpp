/*
 * Creates folders and files with access for their owner alone, and turns errno values into Spanish
 * reasons. makePrivateFile builds the parent folders first; whatever already exists counts as
 * success and keeps its permissions. failed() reads errno, so no other call may come between the
 * failing one and it.
 */
#include <kopa/rt/private_files.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kopa {

namespace {
bool failed(std::string* why) {
  if (why) *why = systemReason(errno);
  return false;
}
}  // namespace

std::string systemReason(int error) {
  switch (error) {
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se agotó la cuota de disco del usuario";
    case EFBIG: return "el archivo supera el tamaño permitido";
    case EACCES:
    case EPERM: return "no hay permiso";
    case EROFS: return "el disco es de solo lectura";
    case EIO: return "error de lectura o escritura en el disco";
    case ENOENT: return "no existe la carpeta";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    default: return std::strerror(error);
  }
}

bool makePrivateFolders(const std::string& folder, std::string* why) {
  // A bare file name has an empty parent path, and nothing needs creating.
  if (folder.empty()) return true;
  std::filesystem::path built;
  for (const auto& part : std::filesystem::path(folder)) {
    built /= part;
    if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return failed(why);
  }
  // EEXIST is also reported for a plain file, so the finished path must prove to be a folder.
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0) return failed(why);
  if (S_ISDIR(st.st_mode)) return true;
  errno = ENOTDIR;
  return failed(why);
}

bool makePrivateFile(const std::string& path, std::string* why) {
  if (!makePrivateFolders(std::filesystem::path(path).parent_path().string(), why)) return false;
  // O_EXCL leaves an existing file unopened and reports EEXIST, which counts as success.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) return ::close(fd) == 0 || failed(why);
  if (errno == EEXIST) return true;
  return failed(why);
}

}  // namespace kopa
