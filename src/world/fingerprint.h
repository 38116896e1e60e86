#pragma once
// The fingerprint of the update folder: a save game is tied to the world data
// it was started with by an MD5 digest over a fixed salt and the bytes of the
// update folder's files (scenarios, graphic themes, crests and stadium
// pictures excluded, so those can change under a running career).
//
// The entries of every folder are taken in byte order of their names, so two
// copies of one folder give one fingerprint whatever order the file system
// lists them in.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Fed to the digest before any file. Changing it breaks every save game.
inline constexpr std::string_view FingerprintSalt = "TlvUpd7";
static_assert(FingerprintSalt.size() == 7);

// Appends the full paths of the files below `folder` (a real path, or a
// logical one below the program folder), files of a folder before those of its
// subfolders, subfolders depth-first; folders whose name begins with "." and
// folders whose path (spelled with "\") contains "\scenare\", "\motivy\",
// "\znaky\" or "\stadiony\" (exact case) are skipped. `mask` is a file-name
// pattern with "*" and "?" ("*.*" takes every file). RangeError for "".
void ListUpdateFiles(std::vector<std::string>& list, const std::string& folder, const std::string& mask = "*.*");

// MD5 over the salt and the bytes of every file of the list, in list order.
// IoError when a file cannot be read.
std::array<uint8_t, 16> MD5Files(const std::vector<std::string>& list, std::string_view salt);

// The fingerprint of an update folder: 32 upper-case hexadecimal digits.
std::string ComputeUpdateChecksum(const std::string& folder);

// ComputeUpdateChecksum worked out once per run for a folder: a later call
// lists the folder again and hashes its files again only when one of them
// was added, removed or changed (its size, time or file number), or when a
// file was only just written, so the program's own fingerprint costs a new
// game and every load a listing only.
std::string CachedUpdateChecksum(const std::string& folder);

// The guard value of an UpdateCode, taken whenever UpdateCode is set; a code
// changed in memory afterwards no longer matches its guard.
std::string UpdateCodeGuardOf(std::string_view updateCode);

}  // namespace tlv
