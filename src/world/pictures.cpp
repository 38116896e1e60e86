/*
 * Turns picture names into QImages: a spec splits into archive and entry, the index yields the
 * entry's offset, the data file its bytes, and the name's ending picks the decoder. Two caches
 * live in one Caches object, archive pictures keyed by archive and entry text, crests by size and
 * team name. The path globals must be set before archives are addressed through them, and pictures
 * are cached only after CreatePictureCache, while the crest cache makes itself on first load.
 * Crests are stored as raw bytes and decoded by GetCrest, which hides a decoding failure that the
 * other loaders throw.
 */
#include "world/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/core/folders.h"
#include "world/gamestate.h"
#include "world/pictures_index.h"

namespace tlv {

std::string ButtonsPath, NumbersPath, LogosPath, PickerPicsPath, PlayerMarkersPath, IconsPath, FlagsPath,
    NationFlagsPath, KitsPath, LeagueFlagsPath, NationalKitsPath, MenuPicsPath, MainPicsPath, PitchPicsPath,
    GamePicsPath, MainMenuPicsPath, TablesPicsPath, MatchPicsPath, ThemesPath, MatchThemesPath, CrestsPath,
    BlemPicsPath, HistoryFolder, StadiumsPath, SideBarPicsPath;

namespace {
// Empty until SetArchivePaths stores it; BelowProgramFolder asks ProgramFolder() in the meantime.
std::string g_programFolder;

// A crest as its archive holds it: decoded and scaled the first time it is
// shown, as most crests of a run never are.
struct Crest {
    // Encoded bytes, dropped once decoding was tried; a crest from LoadScaledPng arrives decoded
    // and never has them.
    QByteArray png;
    int width = 0;  // -1: in proportion to the picture at `height`
    int height = 0;
    std::string what;
    // No value means not decoded yet; a null QImage inside means decoding was tried and failed.
    std::optional<QImage> image;
};

struct Caches {
    // A null pointer means caching is off and every request goes to the archive.
    std::unique_ptr<std::map<std::string, QImage>> pictures;
    std::unique_ptr<std::map<std::string, Crest>> crests;
    long long reads = 0;
};
Caches& C() {
    static Caches c;
    return c;
}

bool EndsWithIgnoringCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && SameTextIgnoringCase(s.substr(s.size() - tail.size()), tail);
}

const char* QtFormat(PictureKind k) {
    switch (k) {
    case PictureKind::Jpeg: return "JPG";
    case PictureKind::Gif: return "GIF";
    case PictureKind::Bmp: return "BMP";
    case PictureKind::Png: return "PNG";
    default: return nullptr;
    }
}

// Needs four bytes. Each passes through uint8_t first, as a signed char of 0x80 or more would
// spread its sign over the higher bytes. 2C 01 00 00 gives 0x2C + 0x100 = 300.
uint32_t ReadLe32(const QByteArray& b) {
    return uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 | uint32_t(uint8_t(b[2])) << 16 |
           uint32_t(uint8_t(b[3])) << 24;
}
}  // namespace

// A separator is added only where the base lacks one: "C:\Game" and "stream\num" give
// "C:\Game\stream\num". An empty base gives `sub` alone.
std::string BelowProgramFolder(std::string_view sub) {
    std::string base = g_programFolder.empty() ? ProgramFolder() : g_programFolder;
    if (!base.empty() && base.back() != '\\' && base.back() != '/') base += '\\';
    return base + std::string(sub);
}

void SetArchivePaths(const std::string& programFolder, const std::string& tempFolder) {
    // Stored before the paths are built, because each BelowProgramFolder call below reads it.
    g_programFolder = programFolder;
    ButtonsPath = BelowProgramFolder("stream\\buttons*");
    NumbersPath = BelowProgramFolder("stream\\num");
    LogosPath = BelowProgramFolder("update\\znaky\\logos");
    PickerPicsPath = BelowProgramFolder("stream\\vyber");
    PlayerMarkersPath = BelowProgramFolder("stream\\hracim");
    IconsPath = BelowProgramFolder("stream\\icons");
    FlagsPath = BelowProgramFolder("stream\\flags");
    NationFlagsPath = BelowProgramFolder("update\\znaky\\vlajky");
    KitsPath = BelowProgramFolder("update\\dresy\\");
    LeagueFlagsPath = BelowProgramFolder("stream\\vlajkylig");
    NationalKitsPath = BelowProgramFolder("update\\dresy\\dresyrepre");
    MenuPicsPath = BelowProgramFolder("stream\\menu");
    MainPicsPath = BelowProgramFolder("stream\\bmain");
    PitchPicsPath = BelowProgramFolder("stream\\zapas");
    GamePicsPath = BelowProgramFolder("stream\\bhra");
    MainMenuPicsPath = BelowProgramFolder("stream\\bhlm");
    TablesPicsPath = BelowProgramFolder("stream\\btabs");
    MatchPicsPath = BelowProgramFolder("stream\\bmatch");
    ThemesPath = BelowProgramFolder("update\\motivy\\");
    MatchThemesPath = BelowProgramFolder("update\\motivy\\zapmots");
    CrestsPath = BelowProgramFolder("update\\znaky\\");
    BlemPicsPath = BelowProgramFolder("stream\\blem");
    std::string temp = tempFolder;
    if (!temp.empty() && temp.back() != '\\' && temp.back() != '/') temp += '\\';
    HistoryFolder = temp + "hist";
    StadiumsPath = BelowProgramFolder("update\\stadiony\\");
    SideBarPicsPath = BelowProgramFolder("stream\\bar");
}

void EnsureArchivePaths() {
    // MainPicsPath stands for the whole set: SetArchivePaths fills them all together and never
    // leaves this one empty.
    if (MainPicsPath.empty()) SetArchivePaths(ProgramFolder(), TempFolder());
}

ImageSpecParts SplitImageSpec(std::string_view spec) {
    ImageSpecParts p;
    auto star = spec.find('*');
    if (star != std::string_view::npos) {
        p.inArchive = true;
        p.archive = std::string(spec.substr(0, star));
        p.entry = std::string(spec.substr(star + 1));
    } else {
        p.file = std::string(spec);
    }
    return p;
}

// The dot is not part of the test, and "photo.jpeg" ends in "peg", so it is Other: LoadPictureFile
// then lets Qt probe the data, while an archive entry of that name gives the empty picture.
PictureKind KindOfName(std::string_view name) {
    if (EndsWithIgnoringCase(name, "jpg")) return PictureKind::Jpeg;
    if (EndsWithIgnoringCase(name, "gif")) return PictureKind::Gif;
    if (EndsWithIgnoringCase(name, "bmp")) return PictureKind::Bmp;
    if (EndsWithIgnoringCase(name, "png")) return PictureKind::Png;
    return PictureKind::Other;
}

namespace {
QByteArray LoadFileBytes(const std::string& path) {
    QFile f(QString::fromStdString(ResolvePath(path)));
    if (!f.open(QIODevice::ReadOnly)) throw IoError("Cannot open file \"" + path + "\"");
    return f.readAll();
}
}  // namespace

// A count or offset line of an archive's index; a damaged one names the index.
long long IndexNumber(const std::string& line, const std::string& archive) {
    try {
        return StrToInt64(line);
    } catch (const ConvertError&) {
        throw ConvertError(line, archive + ".ind");
    }
}

// Looks at the data file only; a missing index shows later, as the IoError of IndexReader.
bool ArchiveExists(const std::string& archive) { return QFileInfo::exists(QString::fromStdString(ResolvePath(archive + ".tlv"))); }

namespace {
// An archive's data file, resolved and opened once for as many pictures as
// are read from it.
class ArchiveDataFile {
public:
    explicit ArchiveDataFile(const std::string& dataFile)
        : name_(dataFile), file_(QString::fromStdString(ResolvePath(dataFile))) {
        if (!file_.open(QIODevice::ReadOnly)) throw IoError("Cannot open file \"" + dataFile + "\"");
        size_ = file_.size();
    }
    QByteArray blob(long long offset) {
        // Compared against what the file holds past the offset: an offset near
        // the integer limit must not overflow into a small number.
        if (offset < 0 || size_ < 4 || offset > size_ - 4 || !file_.seek(offset))
            throw IoError("Picture offset " + std::to_string(offset) + " lies outside \"" + name_ + "\"");
        QByteArray len = file_.read(4);
        if (len.size() != 4) throw IoError("Read beyond end of file \"" + name_ + "\"");
        // The length must fit in what follows its own four bytes: in a file of 100 bytes, a blob
        // at offset 90 may hold at most 100 - 4 - 90 = 6.
        uint32_t n = ReadLe32(len);
        if (n > uint32_t(0x7fffffff) || (long long)n > size_ - 4 - offset)
            throw IoError("Picture length at offset " + std::to_string(offset) + " runs past the end of \"" + name_ +
                          "\"");
        ++C().reads;
        return file_.read(qint64(n));
    }

private:
    std::string name_;
    QFile file_;
    long long size_ = 0;
};
}  // namespace

// Opens the data file anew for each call; LoadCrestArchive keeps one ArchiveDataFile open for its
// whole run instead.
QByteArray ReadArchiveBlob(const std::string& dataFile, long long offset) { return ArchiveDataFile(dataFile).blob(offset); }

bool ReadArchiveEntry(const std::string& archive, const std::string& entry, QByteArray& bytes) {
    IndexReader index(archive + ".ind");
    index.line();  // header
    // Counts lines, not entries: two pictures make a count of 4.
    const long long n = IndexNumber(index.line(), archive);
    std::string wanted = AnsiLower(entry);
    for (long long i = 1; i <= n; ++i) {
        std::string line = index.line();
        // Tested before the comparison, as lines past the end read as empty and would match an
        // empty entry name.
        if (index.pastEnd()) return false;  // a count larger than the index
        if (AnsiLower(line) == wanted) {
            if (i == n) return false;  // the last line is always an offset
            long long offset = IndexNumber(index.line(), archive);
            bytes = ReadArchiveBlob(archive + ".tlv", offset);
            return true;
        }
    }
    return false;
}

std::vector<std::pair<std::string, long long>> ReadArchiveIndex(const std::string& archive) {
    IndexReader index(archive + ".ind");
    index.line();
    const long long n = IndexNumber(index.line(), archive);
    std::vector<std::pair<std::string, long long>> out;
    // An odd count drops its last line: 5 gives two pairs.
    for (long long i = 0; i < n / 2; ++i) {
        std::string name = index.line();
        const std::string offsetLine = index.line();
        // Tested before the offset is converted, so that a cut index is reported as cut and not as
        // a bad number.
        if (index.pastEnd()) throw IoError(archive + ".ind holds fewer entries than its count");
        long long offset = IndexNumber(offsetLine, archive);
        out.emplace_back(name, offset);
    }
    return out;
}

QImage DecodePicture(const QByteArray& bytes, PictureKind kind, const std::string& what) {
    const char* fmt = QtFormat(kind);
    if (!fmt) return {};
    QImage img;
    if (!img.loadFromData(bytes, fmt)) throw GameError("Picture \"" + what + "\" cannot be decoded");
    return img;
}

QImage LoadPictureFile(const std::string& path) {
    std::string real = ResolvePath(path);
    QFile f(QString::fromStdString(real));
    if (!f.open(QIODevice::ReadOnly)) throw IoError("Cannot open file \"" + path + "\"");
    QByteArray data = f.readAll();
    PictureKind k = KindOfName(path);
    if (k == PictureKind::Other) {
        QImage img;
        if (!img.loadFromData(data)) throw GameError("Picture \"" + path + "\" cannot be decoded");
        return img;
    }
    return DecodePicture(data, k, path);
}

// Calling it again replaces the cache with an empty one.
void CreatePictureCache() { C().pictures = std::make_unique<std::map<std::string, QImage>>(); }

void FreePictureCaches() {
    C().pictures.reset();
    C().crests.reset();
}

long long ArchiveEntryReads() { return C().reads; }

// The id becomes part of a file name, so a dot or a path separator refuses it. The ranges are
// spelled out to keep the answer independent of the locale.
bool ScenarioIdUsable(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Asks the cache, then the archive, then the scenario's override files, which win over the
// archive. `picture` keeps what the caller passed when the archive is missing, or when neither the
// entry nor an override exists.
void LoadPictureFromArchive(QImage& picture, const std::string& archive, const std::string& entry, int size) {
    const std::string key = archive + entry;
    auto* cache = C().pictures.get();
    if (cache) {
        auto it = cache->find(key);
        if (it != cache->end()) {
            picture = it->second;
            return;
        }
    }
    if (!ArchiveExists(archive)) return;
    const PictureKind kind = KindOfName(entry);
    QImage result;
    QByteArray bytes;
    if (ReadArchiveEntry(archive, entry, bytes)) {
        result = DecodePicture(bytes, kind, archive + "*" + entry);
        // With size 32, a 64x64 PNG becomes 32x32 and a 64x48 one the empty picture; other kinds
        // keep their natural size.
        if (kind == PictureKind::Png && size > 0) {
            if (result.width() == result.height()) RescalePng(result, size, size);
            else result = QImage();
        }
        picture = result;
    }
    const TScenarioState& scenario = Game().ScenarioState;
    const std::string id = scenario.Active ? scenario.Id.str() : std::string();
    if (!id.empty() && ScenarioIdUsable(id)) {
        const std::string folder = BelowProgramFolder("update\\scenare\\grafika\\");
        // Kits are tested first and carry an extra "_s_": for id "cup" and entry "a.png" the file
        // is "cup_s_a.png", while crests and stadiums use "cup_a.png".
        if (archive.find("\\dresy") != std::string::npos) {
            std::string f = folder + id + "_s_" + entry;
            if (GameFileExists(f)) {
                // The override is scaled only when the picture it replaces is square; otherwise it
                // keeps its natural size. Its own shape is not tested, so a 64x32 override is
                // stretched to the square.
                if (kind == PictureKind::Png && size > 0 && !picture.isNull() && picture.width() == picture.height()) {
                    QImage png = LoadPictureFile(f);
                    RescalePng(png, size, size);
                    picture = png;
                } else {
                    picture = LoadPictureFile(f);
                }
            }
        } else if (archive.find("\\znaky\\") != std::string::npos || archive.find("\\stadiony\\") != std::string::npos) {
            std::string f = folder + id + "_" + entry;
            if (GameFileExists(f)) picture = LoadPictureFile(f);
        }
    }
    // `result` is stored, not `picture`, so an override never enters the cache. An entry the index
    // lacks is kept as the null picture, which spares the next request the scan; a missing archive
    // returned earlier and is not remembered.
    if (cache && archive.find("\\stream\\") != std::string::npos) (*cache)[key] = result;
}

void LoadPicture(QImage& picture, const std::string& archive, const std::string& entry) {
    LoadPictureFromArchive(picture, archive, entry, 0);
}

QImage LoadSpec(std::string_view spec) {
    ImageSpecParts p = SplitImageSpec(spec);
    QImage img;
    if (p.inArchive) LoadPicture(img, p.archive, p.entry);
    else if (!p.file.empty()) img = LoadPictureFile(p.file);
    return img;
}

// Paletted, grey, premultiplied and 16-bit-per-channel pictures fall to false, as does a null
// image, whose format is invalid.
bool IsRgbOrRgba(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_RGB888:
    case QImage::Format_ARGB32:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBX8888:
        return true;
    default:
        return false;
    }
}

void RescalePng(QImage& png, int width, int height) {
    // Comes before the size test, so a picture of a wrong format throws even when the target size
    // is zero.
    if (!IsRgbOrRgba(png)) throw GameError("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    if (width <= 0 || height <= 0) {
        png = QImage();
        return;
    }
    // Must be read before the conversion, since RGBA8888 has an alpha channel whatever the source
    // had.
    const bool alpha = png.hasAlphaChannel();
    // This format fixes four bytes per pixel in the order R, G, B, A on any machine, which the
    // byte loops below rely on.
    QImage src = png.convertToFormat(QImage::Format_RGBA8888);
    const int W = src.width(), H = src.height();
    QImage dst(width, height, QImage::Format_RGBA8888);
    if (W <= 1 || H <= 1) {
        // Bilinear factors divide by size - 1: a line of pixels is copied by
        // nearest neighbour instead.
        for (int y = 0; y < height; ++y) {
            // Widened so that the product of row and height cannot overflow an int.
            int sy = int((long long)y * H / height);
            const uchar* in = src.constScanLine(sy);
            uchar* out = dst.scanLine(y);
            for (int x = 0; x < width; ++x) {
                int sx = int((long long)x * W / width);
                for (int ch = 0; ch < 4; ++ch) out[x * 4 + ch] = in[sx * 4 + ch];
            }
        }
    } else {
        // Maps target pixels onto the W - 1 gaps between source pixels: W = 5 and width = 8 give
        // sx = 2, so x = 7 reads u = 3.5, halfway between columns 3 and 4.
        const float sx = float(width) / float(W - 1);
        const float sy = float(height) / float(H - 1);
        for (int y = 0; y < height; ++y) {
            float v = float(y) / sy;
            int iv = int(v);
            float fv = v - float(iv);
            // The neighbour is clamped to the last row, so that it never points below the source.
            int iv2 = iv + 1 < H ? iv + 1 : H - 1;
            const uchar* r1 = src.constScanLine(iv);
            const uchar* r2 = src.constScanLine(iv2);
            uchar* out = dst.scanLine(y);
            for (int x = 0; x < width; ++x) {
                float u = float(x) / sx;
                int iu = int(u);
                float fu = u - float(iu);
                int iu2 = iu + 1 < W ? iu + 1 : W - 1;
                for (int ch = 0; ch < 4; ++ch) {
                    // The four weights sum to 1: with fu = 0.5 and fv = 0, neighbours of 100 and
                    // 200 give 150.
                    float val = (1.0f - fu) * (1.0f - fv) * r1[iu * 4 + ch] + fu * (1.0f - fv) * r1[iu2 * 4 + ch] +
                                (1.0f - fu) * fv * r2[iu * 4 + ch] + fu * fv * r2[iu2 * 4 + ch];
                    float rounded = std::nearbyint(val);
                    // Clamped before the cast, which would otherwise wrap 256 to 0.
                    out[x * 4 + ch] = uchar(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
                }
            }
        }
    }
    // Both formats pass IsRgbOrRgba, so a rescaled picture can be rescaled again.
    png = alpha ? dst.convertToFormat(QImage::Format_ARGB32) : dst.convertToFormat(QImage::Format_RGB32);
}

namespace {
std::map<std::string, Crest>& Crests() {
    if (!C().crests) C().crests = std::make_unique<std::map<std::string, Crest>>();
    return *C().crests;
}

// The name a crest is kept under, empty when no team of the game has its key.
std::string CrestName(const std::string& keyName, int size) {
    // The result must match the key GetCrest builds: size 40 and the team "Alpha" give "40Alpha".
    const StringMap& names = Game().TeamNamesByKey;
    if (keyName.empty() || !names.contains(keyName)) return {};
    return std::to_string(size) + names.get(keyName);
}

void DecodeCrest(Crest& c) {
    QImage png = DecodePicture(c.png, PictureKind::Png, c.what);
    // Width -1 keeps the proportions: a 60x80 picture at height 40 becomes 60 * 40 / 80 = 30 wide.
    // A quotient of 0 makes RescalePng give the null picture.
    const int w = c.width >= 0 ? c.width : (png.height() > 0 ? png.width() * c.height / png.height() : 0);
    RescalePng(png, w, c.height);
    c.image = std::move(png);
    c.png.clear();
}
}  // namespace

// The whole index is read before the data file is opened. If a picture then throws, the crests
// stored before it stay in the cache.
void LoadCrestArchive(const std::string& archive, int size) {
    if (!ArchiveExists(archive)) return;
    auto& crests = Crests();
    const auto index = ReadArchiveIndex(archive);
    ArchiveDataFile data(archive + ".tlv");
    for (auto& [rawName, offset] : index) {
        std::string name = Utf8Left(rawName, 20);
        // The key is the name up to its first dot, in lower case: "ABC.png" gives "abc". Without a
        // dot, find returns npos and substr takes the whole name.
        const std::string key = CrestName(Utf8Left(AnsiLower(name.substr(0, name.find('.'))), 40), size);
        if (key.empty()) continue;  // no club of the game wears it
        Crest c;
        c.png = data.blob(offset);
        // Nation flags get a fixed width of 30 at any height; other crests keep their proportions.
        c.width = archive == NationFlagsPath ? 30 : -1;
        c.height = size;
        c.what = archive + "*" + name;
        crests[key] = std::move(c);
    }
}

// True does not mean that every picture can be shown: the bytes are decoded only in GetCrest, so
// bad picture data passes here.
bool LoadCrestArchiveIfWhole(const std::string& archive, int size) {
    try {
        LoadCrestArchive(archive, size);
        return true;
    } catch (const GameError&) {
        return false;
    }
}

// Unlike archive crests, this picture is decoded and scaled at once, so a file that cannot be
// decoded throws here. `height` is also the size under which GetCrest finds it.
void LoadScaledPng(const std::string& file, int height) {
    if (!GameFileExists(file)) return;
    auto& crests = Crests();
    QImage png = DecodePicture(LoadFileBytes(file), PictureKind::Png, file);
    if (png.height() <= 0) return;
    RescalePng(png, png.width() * height / png.height(), height);
    // The key stands between "_s_" and ".png" in the file's own name: a folder
    // whose name holds "_s_" must not change it.
    const auto slash = file.find_last_of("\\/");
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    std::string keyName;
    // "x_s_abc.png" gives "abc". Without the mark keyName stays empty, CrestName returns an empty
    // key and nothing is stored.
    auto s = base.find("_s_");
    if (s != std::string::npos) {
        auto e = base.find(".png", s + 3);
        keyName = base.substr(s + 3, e == std::string::npos ? std::string::npos : e - (s + 3));
    }
    const std::string key = CrestName(Utf8Left(AnsiLower(keyName), 40), height);
    if (key.empty()) return;
    Crest c;
    c.image = std::move(png);
    // Replaces a crest already kept under the same key, so the later load wins.
    crests[key] = std::move(c);
}

// The pointer leads into the cache: it ends with ClearCrestCache or FreePictureCaches, and a later
// load of the same key overwrites it. Adding other crests leaves it valid, as map nodes do not
// move. The first request for an archive crest decodes it.
const QImage* GetCrest(const std::string& teamName, int size) {
    if (!C().crests) return nullptr;
    auto it = C().crests->find(std::to_string(size) + teamName);
    if (it == C().crests->end()) return nullptr;
    Crest& c = it->second;
    if (!c.image) {
        // A picture that cannot be shown shows nothing.
        try {
            DecodeCrest(c);
        } catch (const std::exception&) {
            // The null picture marks the attempt as done, so the failure is not repeated at each
            // request.
            c.image = QImage();
            c.png.clear();
        }
    }
    return &*c.image;
}

void ClearCrestCache() { C().crests.reset(); }

void DrawSmoothText(QImage& canvas, int x, int y, const QColor& background, const QString& text, const QFont& font,
                    const QColor& color) {
    QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text) + 10;
    const int h = fm.height() - 3;
    if (w <= 0 || h <= 0) return;
    // RGB888 gives three bytes per pixel, on which the offsets in the averaging loop depend.
    QImage s = canvas.copy(x, y, w, h).convertToFormat(QImage::Format_RGB888);
    // Nearest-neighbour doubling turns each pixel into four equal ones, so averaging gives the
    // canvas back unchanged wherever nothing was drawn.
    QImage b = s.scaled(2 * w, 2 * h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        // The enclosing block ends the painter before the rows of `b` are read.
        QPainter p(&b);
        QFont big = font;
        // A font sized in points reports a pixel size of -1, so its point size is doubled instead.
        if (font.pixelSize() > 0) big.setPixelSize(font.pixelSize() * 2);
        else big.setPointSizeF(font.pointSizeF() * 2);
        // A solid background fills the text's own cell only, as text output
        // with an opaque brush does; the rest of the area keeps the canvas.
        const QFontMetrics bigMetrics(big);
        if (background.isValid())
            p.fillRect(QRect(-2, -2, bigMetrics.horizontalAdvance(text), bigMetrics.height()), background);
        p.setFont(big);
        p.setPen(color);
        // Two pixels at double size shift the text one pixel up and left in the result.
        p.drawText(QRect(-2, -2, 2 * w + 4, 2 * h + 4), Qt::AlignLeft | Qt::AlignTop, text);
    }
    for (int r = 0; r < h; ++r) {
        // Target row r averages rows 2r and 2r + 1, and column c the pixels at bytes 6c and 6c +
        // 3. Two samples of 0 and two of 255 give 510 / 4 = 127, the half tone of a smoothed edge.
        const uchar* b1 = b.constScanLine(2 * r);
        const uchar* b2 = b.constScanLine(2 * r + 1);
        uchar* out = s.scanLine(r);
        for (int c = 0; c < w; ++c)
            for (int ch = 0; ch < 3; ++ch)
                out[c * 3 + ch] = uchar((b1[6 * c + ch] + b1[6 * c + 3 + ch] + b2[6 * c + ch] + b2[6 * c + 3 + ch]) / 4);
    }
    QPainter p(&canvas);
    p.drawImage(x, y, s);
}

// True for an empty list.
bool ByteNotInList(int8_t value, const std::vector<int8_t>& list) {
    for (int8_t v : list)
        if (v == value) return false;
    return true;
}

}  // namespace tlv
