#pragma once
// Picture archives and picture loading.
//
// An archive "a" is two files: the data file a + ".tlv", the pictures one
// after another, each a 32-bit little-endian length followed by a complete
// JPEG, GIF, BMP or PNG file; and the index a + ".ind", a data file of
// name/offset line pairs. Pictures are QImages; an empty (null) QImage is the
// empty picture.
//
// A picture is named by an ImageSpec: an archive path, "*" and an entry name
// (split at the first "*"), or else a picture file path.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace tlv {

// ---- archive paths ----
// Absolute archive paths: the program folder, "\" and a path below it, so
// that substring tests such as "\stream\" hold on every system. Set when the
// title screen is created (SetArchivePaths); empty before.
extern std::string ButtonsPath;        // stream\buttons*  (with the entry separator)
extern std::string NumbersPath;        // stream\num
extern std::string LogosPath;          // update\znaky\logos
extern std::string PickerPicsPath;     // stream\vyber
extern std::string PlayerMarkersPath;  // stream\hracim
extern std::string IconsPath;          // stream\icons
extern std::string FlagsPath;          // stream\flags
extern std::string NationFlagsPath;    // update\znaky\vlajky
extern std::string KitsPath;           // update\dresy\ (folder of the kit archives)
extern std::string LeagueFlagsPath;    // stream\vlajkylig
extern std::string NationalKitsPath;   // update\dresy\dresyrepre
extern std::string MenuPicsPath;       // stream\menu
extern std::string MainPicsPath;       // stream\bmain
extern std::string PitchPicsPath;      // stream\zapas
extern std::string GamePicsPath;       // stream\bhra
extern std::string MainMenuPicsPath;   // stream\bhlm
extern std::string TablesPicsPath;     // stream\btabs
extern std::string MatchPicsPath;      // stream\bmatch
extern std::string ThemesPath;         // update\motivy\ (folder)
extern std::string MatchThemesPath;    // update\motivy\zapmots
extern std::string CrestsPath;         // update\znaky\ (folder)
extern std::string BlemPicsPath;       // stream\blem
extern std::string HistoryFolder;      // the temporary folder + "hist"
extern std::string StadiumsPath;       // update\stadiony\ (folder)
extern std::string SideBarPicsPath;    // stream\bar (the main window's side bar)

// Sets the paths above from the program folder and the temporary folder, in
// the order listed.
void SetArchivePaths(const std::string& programFolder, const std::string& tempFolder);
// Sets the paths from the program folder when nobody has set them yet
// (screens shown by tests or tools that skip the title screen).
void EnsureArchivePaths();
// The program folder followed by "\" and `sub` (the spelling archive paths use).
std::string BelowProgramFolder(std::string_view sub);

// ---- specs and kinds ----
struct ImageSpecParts {
    bool inArchive = false;
    std::string archive;  // when inArchive
    std::string entry;    // when inArchive
    std::string file;     // otherwise (may be empty: nothing to show)
};
ImageSpecParts SplitImageSpec(std::string_view spec);

enum class PictureKind { Jpeg, Gif, Bmp, Png, Other };
// From the last three characters of a name, compared case-insensitively.
PictureKind KindOfName(std::string_view name);

// ---- raw archive access ----
// Looks the entry up in the index (case-insensitively; a match on the last
// line, always an offset, does not count) and reads its bytes. False when the
// entry is not in the index. Raises IoError when the index cannot be opened
// or the entry's length runs outside the data file.
bool ReadArchiveEntry(const std::string& archive, const std::string& entry, QByteArray& bytes);
// All name/offset pairs of an index (header skipped, N div 2 pairs).
std::vector<std::pair<std::string, long long>> ReadArchiveIndex(const std::string& archive);
// Reads the blob at an offset of a data file.
QByteArray ReadArchiveBlob(const std::string& dataFile, long long offset);
bool ArchiveExists(const std::string& archive);

// Decodes bytes as the kind; a kind other than the four gives an empty
// picture; bytes the decoder refuses raise GameError.
QImage DecodePicture(const QByteArray& bytes, PictureKind kind, const std::string& what = {});
// A picture file by its extension; a missing file raises IoError.
QImage LoadPictureFile(const std::string& path);

// ---- the loaders ----
// Loads an archive entry into `picture` (size 0 = natural size; a square PNG
// is rescaled to size x size, a PNG that is not square gives the empty
// picture). Pictures of archives below "\stream\" are cached for the run.
// While a scenario runs, its kits, crests and stadiums may be overridden by
// files of update\scenare\grafika.
void LoadPictureFromArchive(QImage& picture, const std::string& archive, const std::string& entry, int size);
void LoadPicture(QImage& picture, const std::string& archive, const std::string& entry);
// An ImageSpec: an archive entry through LoadPicture, a file by its extension,
// the empty text as the empty picture.
QImage LoadSpec(std::string_view spec);

void CreatePictureCache();
void FreePictureCaches();
// Number of entries read from archive data files so far (tests).
long long ArchiveEntryReads();

// The running scenario (ScenarioState) may override kits, crests and
// stadiums with its own pictures. Only identifiers of letters, digits, "_"
// and "-" select an override file name; any other gives none.
bool ScenarioIdUsable(std::string_view id);

// ---- PNG rescaling and crests ----
// Bilinear rescale of an 8-bit RGB or RGBA picture; raises GameError for any
// other kind. A source one pixel wide or high is copied by nearest neighbour.
void RescalePng(QImage& png, int width, int height);
// True for 8-bit RGB or RGBA pictures (the kinds RescalePng accepts).
bool IsRgbOrRgba(const QImage& image);

// Crest entries are stored under their team's full name, found through the
// game's TeamNamesByKey (lower-case team key to full name); entries of keys
// no team has are passed over. An archive's pictures are read at once and
// decoded and scaled when first asked for.
void LoadCrestArchive(const std::string& archive, int size);
// The same for the pictures of a world being set up: a damaged archive (index
// or picture) costs its pictures, not the game. False when it failed.
bool LoadCrestArchiveIfWhole(const std::string& archive, int size);
void LoadScaledPng(const std::string& file, int height);
// The crest cached under the decimal size + team name, or nullptr; a crest
// whose picture cannot be decoded is the null picture.
const QImage* GetCrest(const std::string& teamName, int size);
void ClearCrestCache();

// Draws text with smoothed edges: the area is drawn at twice the size and
// averaged back. An invalid background colour is the "no colour": the area
// keeps what it shows, averaged.
void DrawSmoothText(QImage& canvas, int x, int y, const QColor& background, const QString& text, const QFont& font,
                    const QColor& color);

bool ByteNotInList(int8_t value, const std::vector<int8_t>& list);

}  // namespace tlv
