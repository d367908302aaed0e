// The user list WAQ:QWAQSEG: one fixed-width entry per user, in the order of the user codes.
#include <kopa/cl/file_manager.h>
#include <kopa/waq55.h>

#include <mutex>

namespace kopa::waq55 {

namespace {

std::string padded(const std::string& text, size_t width) {
  std::string out = cutText(text, width);
  out.append(width - textLength(out), ' ');
  return out;
}

// The `width` characters that start at character `from`, trailing blanks removed.
std::string part(const std::string& entry, size_t from, size_t width) {
  size_t chars = 0, begin = entry.size();
  for (size_t i = 0; i < entry.size(); ++i) {
    if ((static_cast<unsigned char>(entry[i]) & 0xC0) == 0x80) continue;
    if (chars == from) {
      begin = i;
      break;
    }
    ++chars;
  }
  return clip(cutText(std::string_view(entry).substr(begin), width));
}

// The queue is one per process, like the other WAQ: globals: it is replaced and copied whole.
std::mutex userListLock;

constexpr size_t kCode = UserEntry::kCodeWidth, kCredential = UserEntry::kCredentialWidth,
                 kName = UserEntry::kNameWidth, kGroup = UserEntry::kGroupWidth;

}  // namespace

std::string UserEntry::code() const { return part(entry, 0, kCode); }
std::string UserEntry::credential() const { return part(entry, kCode, kCredential); }
std::string UserEntry::name() const { return part(entry, kCode + kCredential, kName); }
std::string UserEntry::group() const {
  return part(entry, kCode + kCredential + kName, kGroup);
}

std::vector<UserEntry>& QWAQSEG() {
  static std::vector<UserEntry> queue;
  return queue;
}

void OQWAQSEG() {
  std::vector<UserEntry> users;
  FileManager& fm = Access("WAQU");
  fm.UseFile();
  Record& row = fm.buffer();
  row.clear();
  if (fm.SetKey("WAQU:WAQULLAVE") == 0) {
    while (fm.Next() == 0) {
      users.push_back({padded(row["WAQU:USUARIO"].clipped(), kCode) +
                       padded(row["WAQU:CLAVE"].clipped(), kCredential) +
                       padded(row["WAQU:NOMBRE"].clipped(), kName) +
                       padded(row["WAQU:GRUPO"].clipped(), kGroup)});
    }
  }
  std::lock_guard lock(userListLock);
  QWAQSEG() = std::move(users);
}

std::vector<UserEntry> QWAQSEGCopy() {
  std::lock_guard lock(userListLock);
  return QWAQSEG();
}

}  // namespace kopa::waq55
