#include "shell/title.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/scrambled.h"

namespace tlv {

std::string RosterVersion;

std::string TitleVersionText() { return "Verze: 20.7 | Soupisky: " + RosterVersion; }

namespace {

void ReadLeagueInfo(Tliga& l) {
    ScrambledFileReader f("update\\ligy\\" + l.Key.str() + "info.tlv");
    f.ReadLine();  // 1 header
    f.ReadInt();   // 2
    f.ReadLine();  // 3
    f.ReadLine();  // 4
    l.TeamCount = f.ReadInt();
    f.ReadLine();  // 6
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
    f.RequireNotPastEnd("update\\ligy\\" + l.Key.str() + "info.tlv");
}

// The club list of a league: key, name, country code and level of each club;
// the rest of each record is read over.
void ReadClubList(Tliga& l) {
    const std::string name = "update\\tymy\\" + l.Key.str() + "tymy.tlv";
    ScrambledFileReader f(name);
    f.ReadLine();
    l.Teams.setLength(int(l.TeamCount) + 1);
    for (int j = 1; j <= l.TeamCount; ++j) {
        TLeagueTeamEntry& e = l.Teams[j];
        f.ReadByte();  // marker
        e.Key = f.ReadLine();
        e.Name = f.ReadLine();
        f.ReadLine();  // short name
        f.ReadLine();  // stadium
        f.ReadInt();   // capacity
        e.CountryCode = f.ReadLine();
        e.Level = f.ReadByte();
        const int n = f.ReadByte();
        for (int p = 0; p < n; ++p) {
            f.ReadLine();
            f.ReadLine();
            f.ReadLine();
            f.ReadByte();
            f.ReadByte();
            f.ReadByte();
        }
    }
    f.RequireNotPastEnd(name);
}

}  // namespace

void LoadBaseData() {
    auto& S = Game();
    {
        ScrambledFileReader info("update\\info.tlv");
        info.ReadLine();
        info.ReadInt();
        RosterVersion = info.ReadLine();
        info.RequireNotPastEnd("update\\info.tlv");
        S.RosterVersionLine = RosterVersion;
    }
    ScrambledFileReader ligy("update\\data\\ligy.tlv");
    ligy.ReadLine();
    const int n = ligy.ReadInt() / 4;
    S.LeagueCount = n;  // a count beyond a signed byte is a range error
    S.Leagues.setLength(n + 1);
    S.FinalTables.setLength(n + 1);
    S.NextChampionsLeagueClubs.setLength(n + 1);
    S.NextEuropaLeagueClubs.setLength(n + 1);
    for (int l = 1; l <= n; ++l) {
        Tliga& lg = S.Leagues[l];
        lg = Tliga{};
        lg.Name = ligy.ReadLine();
        lg.Key = ligy.ReadLine();
        lg.CountryCode = ligy.ReadLine();
        ligy.ReadLine();  // credit line
    }
    ligy.RequireNotPastEnd("update\\data\\ligy.tlv");
    for (int l = 1; l <= n; ++l) {
        Tliga& lg = S.Leagues[l];
        ReadLeagueInfo(lg);
        ReadClubList(lg);
        for (int j = 1; j <= lg.TeamCount; ++j) {
            const TLeagueTeamEntry& e = lg.Teams[j];
            S.TeamNamesByKey.set(AnsiLower(e.Key.str()), e.Name.str());
            S.TeamKitsByName.set(e.Name.str(), e.Key.str() + ";" + JerseyArchiveName(lg.Key.str()));
        }
    }
    S.ScenarioNumber = 0;
}

void LoadTitleData() {
    LoadNameFiles();
    LoadNationalities();
    LoadBaseData();
}

}  // namespace tlv
