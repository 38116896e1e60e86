#pragma once
// The folders the game writes below: the user's folder (the documents
// folder + "TLV": save games, career files, screenshots, the error log ...)
// and the temporary folder + "TLV-" + the user id (unpacked history pages). Both end with a
// separator, so the game's names join directly:
//   UserFolder() + "savegames\\autosave_kolo.svc"
// and resolve through ResolvePath. Tests and tools set other folders.
#include <string>

namespace tlv {

// The id of the user running the game.
unsigned CurrentUserId();

std::string UserFolder();
void SetUserFolder(const std::string& folder);
// The temporary folder: the system's temporary folder + "TLV-" + the user id
// when that name is free or already a private folder of this user; when
// something else stands there (another user's folder, a link planted by
// someone), a fresh folder with a random name, for the whole run. The folder
// is made as a private one on the first call.
std::string TempFolder();
void SetTempFolder(const std::string& folder);

// The choice TempFolder makes below `base` (the system's temporary folder).
std::string ChooseTempFolder(const std::string& base);

// Makes `folder` a folder of `owner`'s alone: creates it with mode 0700 when
// nothing stands at that name (exclusively, so a name planted at the same
// moment is not taken over); accepts an existing one only when it is a real
// folder (not a link to one) of `owner`, and then closes it to other users.
// False (and nothing touched) for anything else at that name.
bool MakePrivateFolder(const std::string& folder, unsigned owner = CurrentUserId());

// Removes everything inside `folder`, and the folder itself when
// `removeFolder`, without ever following a link: a link inside is removed as
// a link, its target stays. A `folder` that is a link, or a folder that is not
// `owner`'s, is left untouched. False when something could not be removed or
// the folder was refused; a folder that does not exist is clear.
bool ClearFolder(const std::string& folder, bool removeFolder, unsigned owner = CurrentUserId());

// The career files' folder: UserFolder + "kariery" (the game exports there,
// the viewer's open dialog starts there).
std::string CareerFolder();

// Creates the user folder when it does not exist (one level; a failure is
// ignored, as the game does).
void CreateUserFolder();

}  // namespace tlv
