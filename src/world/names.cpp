/*
 * Loads the per-nation name lists and the table of nation names into two program-wide maps, then
 * answers from them. LoadNameFiles finds the files, lets TJmena parse each one and stores it under
 * the nation key cut from its file name; RandomNameForNation later draws from that list or from
 * "jine". Loading has to come first, since a draw from empty maps ends in KeyNotFound and a
 * nationality lookup gives an empty name.
 */
#include "world/names.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/scrambled.h"

namespace tlv {

namespace {

// Reads names up to and not including a line exactly "end"; false when the
// file ends first.
bool ReadNames(ScrambledReader& in, std::vector<FixedText<64>>& out) {
    for (;;) {
        std::string line = in.ReadLine();
        // The end is tested before the line is used, so whatever ReadLine returns past the end is
        // never stored as a name.
        if (in.pastEnd()) return false;
        if (line == "end") return true;
        out.emplace_back(line);
    }
}

// Changes only A to Z and so keeps every byte in place: offsets found in the lowered copy also
// hold in the original path.
std::string ToLowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

}  // namespace

// For "update\jmena\czejmena.tlv" the folder is found at 7, so start is 13; the length is 25 and
// the suffix takes 9, so end is 16 and the part between is "cze".
std::string TJmena::NationOfPath(std::string_view path) {
    const std::string lower = ToLowerAscii(path);
    std::size_t start = std::string::npos;
    for (const char* folder : {"jmena\\", "jmena/"}) {
        std::size_t p = lower.find(folder);
        // With both separator styles in one path, the earlier folder match counts.
        if (p != std::string::npos && (start == std::string::npos || p < start)) start = p;
    }
    start = start == std::string::npos ? 0 : start + 6;
    std::size_t end = path.size();
    const std::string_view suffix = "jmena.tlv";
    // The size test keeps the suffix from reaching back before start, so end - start cannot wrap.
    // A file named only "jmena.tlv" gives an empty nation.
    if (lower.size() >= start + suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0)
        end = path.size() - suffix.size();
    return Utf8Left(AnsiLower(path.substr(start, end - start)), 4);
}

TJmena::TJmena(const std::string& path) {
    Nation = NationOfPath(path);
    ScrambledFileReader in(path);
    in.ReadLine();
    in.ReadLine();  // the Integer field, not needed and not required to be a number
    in.ReadLine();
    // A list is whole only with both its "end" lines and a name in each: a cut
    // or emptied file is refused here, naming it, rather than when a name is
    // first drawn (in the middle of a season transition).
    const std::string cut = "Name list \"" + path + "\" ends before its \"end\" line";
    if (!ReadNames(in, FirstNames)) throw GameError(cut);
    in.ReadLine();
    if (!ReadNames(in, Surnames)) throw GameError(cut);
    if (FirstNames.empty()) throw GameError("Name list \"" + path + "\" has no first names");
    if (Surnames.empty()) throw GameError("Name list \"" + path + "\" has no surnames");
}

std::string TJmena::RandomName() const {
    if (FirstNames.empty() || Surnames.empty())
        throw GameError("Name list \"" + Nation.str() + "\" has no first names or no surnames");
    // Two separate statements fix the order of the draws. Inside one expression the compiler could
    // choose the order, and the same generator state could then give another name.
    const int i = Random(int(FirstNames.size()));
    const int j = Random(int(Surnames.size()));
    return FirstNames[std::size_t(i)].str() + " ," + Surnames[std::size_t(j)].str();
}

void NameListMap::Store(std::unique_ptr<TJmena> list) {
    if (list->Nation.empty()) throw EmptyKey();
    // std::move only casts, so the list can still be read while its key is built; ownership passes
    // in the assignment. A list already stored under that key is destroyed, and references to it
    // from Find become invalid.
    map_[AnsiLower(list->Nation.str())] = std::move(list);
}

const TJmena& NameListMap::Find(std::string_view nation) const {
    if (nation.empty()) throw EmptyKey();
    const std::string key = AnsiLower(nation);
    auto it = map_.find(key);
    if (it == map_.end()) throw KeyNotFound(key);
    return *it->second;
}

bool NameListMap::Contains(std::string_view nation) const {
    // An empty nation is simply not contained, whereas Find raises EmptyKey for it.
    return !nation.empty() && map_.count(AnsiLower(nation)) != 0;
}

std::vector<std::string> NameListMap::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : map_) keys.push_back(k);
    return keys;
}

NameListMap& NameLists() {
    static NameListMap lists;
    return lists;
}

NationalityMap& Nationalities() {
    static NationalityMap map;
    return map;
}

void LoadNameFiles(const std::string& root) {
    namespace fs = std::filesystem;
    // Cleared before anything is looked up, so a reload without a folder leaves no old lists
    // behind.
    NameLists().Clear();
    const fs::path folder = ResolvePath("update\\jmena", root);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec)) continue;
        const std::string name = entry.path().filename().string();
        const std::string lower = ToLowerAscii(name);
        if (lower.size() >= 9 && lower.compare(lower.size() - 9, 9, "jmena.tlv") == 0) files.push_back(name);
    }
    if (ec) throw IoError("Cannot list folder \"" + folder.string() + "\": " + ec.message());
    // Store replaces earlier lists, so the order decides between duplicates: "CZEjmena.tlv" sorts
    // before "czejmena.tlv", and the second one stays under "cze".
    std::sort(files.begin(), files.end());
    for (const std::string& name : files) {
        // A damaged file throws here and ends the loading; the lists stored before it remain in
        // the map.
        auto list = std::make_unique<TJmena>((folder / name).string());
        // The nation comes from the game's own spelling of the path.
        list->Nation = TJmena::NationOfPath("update\\jmena\\" + name);
        if (list->Nation.empty()) continue;  // a file named just "jmena.tlv" has no nation
        NameLists().Store(std::move(list));
    }
}

void LoadNationalities(const std::string& root) {
    Nationalities().clear();
    DataFile f = DataFile::Read(ResolvePath("update\\data\\narodni.tlv", root));
    // The division drops an incomplete last record: 20 lines give 3 records, and the last 2 lines
    // are ignored.
    const std::size_t records = f.Lines.size() / 6;
    for (std::size_t r = 0; r < records; ++r) Nationalities()[f.Lines[r * 6]] = f.Lines[r * 6 + 1];
}

std::string RandomNameForNation(std::string_view code) {
    const NameListMap& lists = NameLists();
    if (!code.empty() && lists.Contains(code)) return lists.Find(code).RandomName();
    return lists.Find("jine").RandomName();
}

std::string NationalityName(std::string_view code) {
    // Uses find, not the index operator, which would add an empty entry for each unknown code
    // asked for.
    auto it = Nationalities().find(std::string(code));
    return it == Nationalities().end() ? std::string() : it->second;
}

}  // namespace tlv
