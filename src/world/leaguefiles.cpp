/*
 * Builds the world's leagues from disk: the league list supplies the keys, and each key names an
 * information file and a club list that fill Leagues and the two club text maps of Game().
 * LoadBaseLeagues makes two passes, because the tables must be sized and the keys set before a
 * file named by a key is opened. An error leaves the loading where it stopped, with the state
 * partly filled.
 */
#include "world/leaguefiles.h"


#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {

std::vector<LeagueListEntry> ReadLeagueList() { return ReadLeagueListFile("update\\data\\ligy.tlv"); }

namespace {
// A league key names the league's files ("update\ligy\" + key + "info.tlv"):
// letters and digits only, so a damaged key is refused as what it is and
// never leads a path out of its folder.
bool PlainLeagueKey(const std::string& key) {
    // The loop below would accept an empty key, as it has no character to reject.
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}
}  // namespace

std::vector<LeagueListEntry> ReadLeagueListFile(const std::string& path) {
    DataFile f = DataFile::Read(path);
    // Whole division drops an incomplete last group: 11 lines give 2 leagues. The check is there
    // because LeagueCount is a signed byte.
    const int count = SByte::check(int(f.Lines.size()) / 4);
    std::vector<LeagueListEntry> out;
    for (int i = 0; i < count; ++i) {
        out.push_back({f.Lines[std::size_t(4 * i)], f.Lines[std::size_t(4 * i + 1)], f.Lines[std::size_t(4 * i + 2)],
                       f.Lines[std::size_t(4 * i + 3)]});
        if (!PlainLeagueKey(out.back().Key))
            throw GameError("Damaged league key \"" + out.back().Key + "\" of league " + std::to_string(i + 1) + " (line " +
                            std::to_string(4 * i + 4) + ") in " + path);
    }
    return out;
}

void ReadLeagueInfo(Tliga& l) { ReadLeagueInfoFile("update\\ligy\\" + l.Key.str() + "info.tlv", l); }

std::vector<Ttym> ReadTeamFileClubs(const std::string& path, int count) {
    TeamFileText text = TeamFileText::Load(path);
    std::vector<Ttym> out;
    for (int i = 0; i < count; ++i) {
        // Each record follows a '+', so a reader that has lost its place stops here instead of
        // taking other text for a club. A count of 0 or less reads nothing and returns an empty
        // list.
        if (text.ReadChar() != '+') throw GameError("no club marker in " + path);
        out.push_back(text.ReadTeamRecord());
    }
    return out;
}

void ReadLeagueInfoFile(const std::string& path, Tliga& l) {
    ScrambledFileReader f(path);
    // The format goes by position: values that are not kept must still be read, or every later
    // field would receive its neighbour's value.
    f.ReadLine();
    f.ReadInt();
    f.ReadLine();
    f.ReadLine();
    l.TeamCount = f.ReadInt();
    f.ReadLine();
    l.Promoted = f.ReadInt();
    l.Relegated = f.ReadInt();
    l.UpperLeague = f.ReadLine();
    l.LowerLeague = f.ReadLine();
    l.CountryName = f.ReadLine();
    l.CupName = f.ReadLine();
    l.Text1 = f.ReadLine();
    l.Text2 = f.ReadLine();
    l.BudgetRatioNum = f.ReadInt();
    l.BudgetRatioDen = f.ReadInt();
    l.EconomyLevel = f.ReadInt();
    l.Meetings = f.ReadInt();
    // One check at the end covers all the reads above; by then the fields of l have already been
    // overwritten.
    f.RequireNotPastEnd(path);
}

void LoadBaseLeagues() {
    GameState& g = Game();
    const auto list = ReadLeagueList();
    g.LeagueCount = int(list.size());
    // The extra element is the unused slot 0: 3 leagues need slots 0..3.
    g.Leagues.setLength(g.LeagueCount + 1);
    g.FinalTables.setLength(g.LeagueCount + 1);
    g.NextChampionsLeagueClubs.setLength(g.LeagueCount + 1);
    g.NextEuropaLeagueClubs.setLength(g.LeagueCount + 1);
    for (int i = 1; i <= g.LeagueCount; ++i) {
        Tliga& l = g.Leagues[i];
        l.Name = list[std::size_t(i - 1)].Name;
        l.Key = list[std::size_t(i - 1)].Key;
        l.CountryCode = list[std::size_t(i - 1)].CountryCode;
    }
    for (int i = 1; i <= g.LeagueCount; ++i) {
        Tliga& l = g.Leagues[i];
        // A key of the list without its information file: the list is what
        // is wrong (or the file is missing), and the error says both.
        const std::string info = "update\\ligy\\" + l.Key.str() + "info.tlv";
        if (!GameFileExists(info))
            throw IoError("League \"" + l.Key.str() + "\" of update\\data\\ligy.tlv has no file " + info);
        ReadLeagueInfo(l);
        // A negative TeamCount still leaves slot 0: max(0, -1) + 1 = 1, while 16 clubs get slots
        // 0..16.
        l.Teams.setLength(std::max(0, int(l.TeamCount)) + 1);
        const auto clubs = ReadLeagueTeamList(l.Key.str(), l.TeamCount);
        for (int j = 1; j <= int(clubs.size()); ++j) {
            l.Teams[j] = clubs[std::size_t(j - 1)];
            // Lookups must lower-case the key in the same way. A repeated key or name replaces the
            // earlier club's entry, and an empty one throws EmptyKey.
            g.TeamNamesByKey.set(AnsiLower(clubs[std::size_t(j - 1)].Key.str()), clubs[std::size_t(j - 1)].Name.str());
            g.TeamKitsByName.set(clubs[std::size_t(j - 1)].Name.str(),
                                 clubs[std::size_t(j - 1)].Key.str() + ";" + JerseyArchiveName(l.Key.str()));
        }
    }
}

}  // namespace tlv
