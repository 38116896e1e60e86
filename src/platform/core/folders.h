#pragma once
// The folders the game writes below: the user's folder (the documents
// folder + "TLV": save games, career files, screenshots, the error log ...)
// and the temporary folder + "TLV-" + the user id (unpacked history pages). Both end with a
// separator, so the game's names join directly:
//   UserFolder() + "savegames\\autosave_kolo.svc"
// and resolve through ResolvePath. Tests and tools set other folders.
#include <string>

namespace tlv {

std::string UserFolder();
void SetUserFolder(const std::string& folder);
std::string TempFolder();
void SetTempFolder(const std::string& folder);

// The career files' folder: UserFolder + "kariery" (the game exports there,
// the viewer's open dialog starts there).
std::string CareerFolder();

// Creates the user folder when it does not exist (one level; a failure is
// ignored, as the game does).
void CreateUserFolder();

}  // namespace tlv
