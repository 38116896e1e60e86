/*
 * Loads the league list first, because each league's key names its information file and its team
 * file. The team count found in the information file then decides how many club records are read
 * from the team file. Nations and European country codes come from two independent files
 * afterwards. The small lookup methods are linear scans over the filled vectors.
 */
#include "worldgen/lib/newgame_world.h"

#include <algorithm>

#include "platform/core/paths.h"
#include "world/datafile.h"
#include "world/scrambled.h"

namespace worldgen {

// The divisor stays 22 for a short squad, so missing players pull the result down: eleven players
// with 50 + 60 give 1210 / 22 = 55, ten such players give 50, an empty squad 0.
int FileClub::strength() const {
    int sum = 0;
    for (std::size_t j = 0; j < players.size() && j < 11; ++j) sum += players[j].fs + players[j].ts;
    return sum / 22;
}

bool FileWorld::isEuropean(const std::string& code) const {
    return std::find(european.begin(), european.end(), code) != european.end();
}

bool FileWorld::hasLeague(const std::string& code) const {
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < leagues.size(); ++i)
        if (leagues[i].code == code) return true;
    return false;
}

// The pointer leads into the nations vector, so it is valid only until that vector changes or the
// world goes away; nullptr means an unknown code.
const FileNation* FileWorld::nation(const std::string& code) const {
    for (const auto& n : nations)
        if (n.code == code) return &n;
    return nullptr;
}

FileWorld ReadGeneratedWorld(const std::string& root) {
    auto path = [&root](const std::string& logical) { return tlv::ResolvePath(logical, root); };
    FileWorld w;
    const tlv::DataFile ligy = tlv::DataFile::Read(path("update\\data\\ligy.tlv"));
    // Records of four lines, the fourth unused here. An incomplete record at the end is dropped:
    // ten lines give two leagues.
    for (std::size_t i = 0; i + 3 < ligy.Lines.size(); i += 4) {
        FileLeague l;
        l.name = ligy.Lines[i];
        l.key = ligy.Lines[i + 1];
        l.code = ligy.Lines[i + 2];
        w.leagues.push_back(l);
    }
    for (FileLeague& l : w.leagues) {
        // The information file: header, an Integer read over, then its fields.
        tlv::ScrambledFileReader info(path("update\\ligy\\" + l.key + "info.tlv"));
        // Slot 0 stays empty so that field[n] is the n-th line read.
        std::vector<std::string> field(19);
        for (int n = 1; n <= 18; ++n) field[std::size_t(n)] = info.ReadLine();
        info.RequireNotPastEnd("update\\ligy\\" + l.key + "info.tlv");
        l.teamCount = tlv::StrToInt(field[5]);
        l.upper = field[9];
        l.lower = field[10];
        l.countryName = field[11];
        l.economy = tlv::StrToInt(field[17]);
        l.meetings = tlv::StrToInt(field[18]);
        tlv::ScrambledFileReader f(path("update\\tymy\\" + l.key + "tymy.tlv"));
        f.ReadLine();
        for (int c = 0; c < l.teamCount; ++c) {
            FileClub club;
            // Read only to move on; the reads must follow the file's order exactly, or every later
            // field shifts.
            f.ReadByte();
            club.key = f.ReadLine();
            club.name = f.ReadLine();
            club.shortName = f.ReadLine();
            club.stadium = f.ReadLine();
            club.capacity = f.ReadInt();
            club.code = f.ReadLine();
            club.level = f.ReadByte();
            const int n = f.ReadByte();
            for (int p = 0; p < n; ++p) {
                FilePlayer pl;
                pl.name = f.ReadLine();
                pl.position = f.ReadLine();
                pl.nationality = f.ReadLine();
                pl.age = f.ReadByte();
                pl.fs = f.ReadByte();
                pl.ts = f.ReadByte();
                club.players.push_back(pl);
            }
            l.clubs.push_back(club);
        }
        f.RequireNotPastEnd("update\\tymy\\" + l.key + "tymy.tlv");
    }
    const tlv::DataFile nar = tlv::DataFile::Read(path("update\\data\\narodni.tlv"));
    for (std::size_t i = 0; i + 5 < nar.Lines.size(); i += 6) {
        FileNation n;
        n.code = nar.Lines[i];
        n.name = nar.Lines[i + 1];
        int sum = 0;
        for (std::size_t k = 2; k < 6; ++k) sum += tlv::StrToInt(nar.Lines[i + k]);
        n.strength = sum / 4;
        w.nations.push_back(n);
    }
    const tlv::DataFile oet = tlv::DataFile::Read(path("update\\data\\oet.tlv"));
    w.european = oet.Lines;
    return w;
}

}  // namespace worldgen
