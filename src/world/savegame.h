#pragma once
// Save games (".svc"): the whole running game in one scrambled file.
//
// Saving builds the file in memory, writes it to a temporary file beside the
// target, flushes it and renames it over the target only when everything
// succeeded, so a failed save never costs the player the previous one.
// Loading reads the whole file, checks that it was made with the same update
// folder, parses every section into a fresh world and only then replaces the
// running one: a damaged, truncated or over-long file is refused with one
// message and leaves the game (or the title screen) as it was.
#include <array>
#include <exception>
#include <functional>
#include <string>

namespace tlv {

// The diary's texts as a save carries them: the font and colour of its memos
// (as their text forms) and the texts of the 40 pages and the notes page.
struct TDiaryTexts {
    std::string Font;
    std::string Color;
    std::array<std::string, 41> Pages;
    bool operator==(const TDiaryTexts&) const = default;
};
TDiaryTexts& DiaryTexts();
// Called when a load has put the saved diary into DiaryTexts(): the diary
// window takes its font, colour and pages from there.
std::function<void()>& DiaryLoadedHook();

// Writes the running game to `path` (creating or replacing it). Raises
// GameError (or IoError) on failure; an earlier file at `path` stays as it was.
void WriteSaveFile(const std::string& path);

// The save command's writer: WriteSaveFile with the busy screen shown and any
// error reported as "Chyba pri ukladani hry: ..." in the message box.
// Returns false when the save failed.
bool SaveGame(const std::string& path);

// The bytes of a save of the running game.
std::string BuildSaveImage();

enum class LoadOutcome { Loaded, Incompatible, Failed };

// Reads a save into the running game. `checkUpdate` compares the file's
// update fingerprint with the program's own update folder (the load command
// does; tools that move saves between folders may not). Raises SaveFileError
// (damaged or truncated file, or a fingerprint mismatch with `checkUpdate`)
// or IoError; on any failure the running game is unchanged.
void ReadSaveFile(const std::string& path, bool checkUpdate = true);

// The load command's reader (after the dialog): busy screen, compatibility
// check with "Chyba v kompatibilitě", the read, the rebuild steps and the
// entry in the loaded-games log; any failure gives one message and leaves
// nothing half loaded.
LoadOutcome LoadGame(const std::string& path);

// ReadSaveFile on the bytes of a save (BuildSaveImage's), as a file would give them.
void ReadSaveImage(const std::string& bytes, bool checkUpdate = false);

// The fingerprint stored in a save's header, without reading further.
std::string ReadSaveUpdateCode(const std::string& path);

// A name below the user folder ("savegames\\autosave_kolo.svc") as a real path.
std::string UserFilePath(const std::string& name);
// The save folder: UserFolder + "savegames", created when missing.
std::string SaveFolder();
// The save dialog's default extension: "moje hra" becomes "moje hra.svc"; a
// name that has an extension of its own keeps it.
std::string WithSaveExtension(const std::string& path);
// The fingerprint of the running program's own update folder.
std::string ProgramUpdateCode();
// The class name an error report gives for an exception.
std::string ErrorClassName(const std::exception& e);
// The three automatic saves below the user folder.
inline constexpr const char* AutosaveRound = "savegames\\autosave_kolo.svc";
inline constexpr const char* AutosaveSeasonEnd = "savegames\\autosave_konec_sezony.svc";
inline constexpr const char* AutosaveSeasonStart = "savegames\\autosave_zacatek_sezony.svc";
// Writes one of them when `enabled`; the season transition gates the end-of-
// season save with "Konec sezóny" and the start-of-season save with
// "Start sezóny", each option its own file.
void Autosave(const char* name, bool enabled);

}  // namespace tlv
