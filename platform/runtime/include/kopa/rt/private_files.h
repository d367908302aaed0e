#pragma once
// Files and folders that hold the user's data (the database with its password hashes, the
// settings file): whatever the program creates is for its user alone, folders 0700, files 0600.
#include <string>

namespace kopa {

// Creates the folder and every missing parent, each 0700; folders that exist keep their mode.
// False, with the system's reason (systemReason) in `why`, when one cannot be made.
bool makePrivateFolders(const std::string& folder, std::string* why = nullptr);

// Creates an empty file 0600 (with its missing folders) unless it exists. False, with the
// system's reason in `why`, when it can neither be found nor made.
bool makePrivateFile(const std::string& path, std::string* why = nullptr);

// The system's reason for a failed file operation (an errno), in Spanish where it is a common one.
std::string systemReason(int error);

}  // namespace kopa
