/*
 * Tracks the wait screen shown over long operations, and reads and writes packages of files. The
 * screen functions keep GameReady and g_shown in step and call whatever hooks were set, doing
 * without those left empty. ExtractPackage first parses the whole package into a list of names and
 * offsets, then checks folders and writes file by file; BuildPackage produces the same record
 * layout from memory.
 */
#include "world/busy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <unordered_set>

#include "platform/core/durablefile.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {

int WaitPictureIndex = 0;

namespace {
BusyScreenHooks& Hooks() {
    static BusyScreenHooks h;
    return h;
}
bool g_shown = false;

// Reads four bytes, lowest first; the caller must have checked that they exist. The step through
// uint8_t keeps a byte of 0x80 or more from being sign-extended over the higher bytes.
int32_t Le32(const QByteArray& b, qsizetype at) {
    return int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
                   uint32_t(uint8_t(b[at + 3])) << 24);
}

// A relative name that stays below the destination: no empty, "." or ".."
// component, no leading separator, no drive letter or other colon.
bool SafeName(const std::string& name, std::string& relative) {
    if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
    if (name.find(':') != std::string::npos) return false;
    relative.clear();
    std::string comp;
    // Closes the component collected so far and appends it with "/", so "a\b.jpg" becomes
    // "a/b.jpg" while "a\\b" fails on its empty middle part.
    auto flush = [&]() -> bool {
        if (comp.empty() || comp == "." || comp == "..") return false;
        if (!relative.empty()) relative += '/';
        relative += comp;
        comp.clear();
        return true;
    };
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!flush()) return false;
        } else if (c == '\0') {
            return false;
        } else {
            comp += c;
        }
    }
    // The last component has no separator after it; a name ending in one fails here as empty.
    return flush();
}
}  // namespace

std::string NextWaitPicture() {
    ++WaitPictureIndex;
    if (WaitPictureIndex > 5) WaitPictureIndex = 1;
    return "wait" + std::to_string(WaitPictureIndex) + ".jpg";
}

void SetBusyScreenHooks(BusyScreenHooks hooks) { Hooks() = std::move(hooks); }

void ShowBusyScreen() {
    Game().GameReady = false;
    g_shown = true;
    if (Hooks().show) Hooks().show();
}

void SetBusyProgress(int percent) {
    if (Hooks().progress) Hooks().progress(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

void RepaintBusyScreen() {
    if (Hooks().processEvents) Hooks().processEvents();
}

void CloseBusyScreen() {
    // The flag comes first because the close hook may refuse while it is false.
    Game().GameReady = true;
    g_shown = false;
    if (Hooks().close) Hooks().close();
}

bool BusyScreenShown() { return g_shown; }

void ExtractPackage(const std::string& package, const std::string& destination) {
    QFile f(QString::fromStdString(ResolvePath(package)));
    if (!f.open(QIODevice::ReadOnly)) throw IoError("Cannot open file \"" + package + "\"");
    const QByteArray all = f.readAll();
    f.close();
    struct Item {
        std::string relative;
        qsizetype at, size;
    };
    std::vector<Item> items;
    qsizetype pos = 0;
    const qsizetype end = all.size();
    while (pos < end) {
        if (end - pos < 4) throw GameError("Package \"" + package + "\" ends inside a record");
        int32_t n = Le32(all, pos);
        pos += 4;
        // Lengths are compared with the bytes left, so pos never passes end and the slices taken
        // below stay inside the buffer.
        if (n <= 0 || n > end - pos) throw GameError("Package \"" + package + "\" has a bad name length");
        std::string name = Cp1250ToUtf8(std::string_view(all.constData() + pos, std::size_t(n)));
        pos += n;
        if (end - pos < 4) throw GameError("Package \"" + package + "\" ends inside a record");
        int32_t m = Le32(all, pos);
        pos += 4;
        if (m < 0 || m > end - pos) throw GameError("Package \"" + package + "\" has a bad data length");
        std::string relative;
        if (!SafeName(name, relative)) throw GameError("Package \"" + package + "\" holds an unsafe name: " + name);
        // Just the offset and size are stored; the bytes stay in `all`, which has to live until
        // the writing loop is done.
        items.push_back({relative, pos, m});
        pos += m;
    }
    const QDir dest(QString::fromStdString(ResolvePath(destination)));
    // The destination and every folder below it that a record goes into must
    // be real folders: a link there would carry the files somewhere else.
    // Each folder is looked at once, however many records go into it.
    std::unordered_set<std::string> checked;
    auto refuseLink = [&](const QString& folder) {
        if (!checked.insert(folder.toStdString()).second) return;
        if (QFileInfo(folder).isSymLink()) throw IoError("Folder \"" + folder.toStdString() + "\" is a link; nothing is written through it");
    };
    refuseLink(dest.absolutePath());
    for (const Item& it : items) {
        const QString path = dest.filePath(QString::fromStdString(it.relative));
        // Walks the parent folders from the top: for "a/b/c.jpg" it looks at "a", then "a/b". It
        // must run before mkpath, which would create folders through a link.
        for (std::size_t slash = it.relative.find('/'); slash != std::string::npos; slash = it.relative.find('/', slash + 1))
            refuseLink(dest.filePath(QString::fromStdString(it.relative.substr(0, slash))));
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw IoError("Cannot create the folder of \"" + it.relative + "\"");
        // Raises IoError with the reason (no space left, a read-only disk); the
        // page written before stays as it was.
        WriteFileDurably(path.toStdString(), std::string_view(all.constData() + it.at, std::size_t(it.size)));
    }
}

std::string BuildPackage(const std::vector<PackageRecord>& records) {
    std::string out;
    // Writes the lowest byte first, as Le32 reads it: 1000 becomes E8 03 00 00.
    auto le = [&out](int32_t v) {
        uint32_t u = uint32_t(v);
        for (int i = 0; i < 4; ++i) out += char((u >> (8 * i)) & 0xff);
    };
    for (const PackageRecord& r : records) {
        // Converted before measuring, since the stored length counts code-page bytes: "ř" takes
        // two bytes in UTF-8 but one here.
        std::string name = Utf8ToCp1250(r.name);
        le(int32_t(name.size()));
        out += name;
        le(int32_t(r.data.size()));
        out += r.data;
    }
    return out;
}

}  // namespace tlv
