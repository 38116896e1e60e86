// The national teams' stage of a new season: the qualification draw after a
// tournament (the new game's qualifying draw after the finished tournament's
// tables are cleared) and the finals draw after a qualification.
#include <algorithm>
#include <string>
#include <vector>

#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "season/newseason.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/qualifying.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {
namespace {

// The tournament's wording and sizes.
struct Tournament {
    bool worldCup;
    int qualifyingGroups;  // ranked at the finals draw
    int groups;            // finals groups of four
    int participants() const { return groups * 4; }
    const char* potList() const { return worldCup ? "update\\repre\\mskval.tlv" : "update\\repre\\mekval.tlv"; }
    const char* shortName() const { return worldCup ? "MS" : "ME"; }
    const char* longName() const { return worldCup ? "Mistrovství světa" : "Mistrovství Evropy"; }
    const THolder& holder() const { return worldCup ? Game().WorldCupHolder : Game().EuroHolder; }
};

Tournament Of(bool worldCup) { return worldCup ? Tournament{true, 16, 8} : Tournament{false, 8, 4}; }

TGroupRow& FinalsRow(const Tournament& t, int group, int row) {
    return t.worldCup ? Game().TournamentGroupsA[group][row] : Game().TournamentGroupsB[group][row];
}

// The other names of a group, each followed by ", ", kept to 120 characters
// and without the last two.
std::string OtherNames(const std::vector<std::string>& names, const std::string& own) {
    std::string list;
    for (const auto& n : names)
        if (!n.empty() && n != own) list += n + ", ";
    list = Utf8Left(list, 120);
    return Utf8Left(list, std::max(0, Utf8Length(list) - 2));
}

// One record of update\data\narodni.tlv.
struct Nation {
    std::string code;
    int strength = 0;  // the four figures' sum div 4
};

std::vector<Nation> ReadNations() {
    const std::string file = "update\\data\\narodni.tlv";
    ScrambledFileReader f(file);
    f.ReadLine();
    const int count = f.ReadInt();
    std::vector<Nation> out;
    for (int r = 0; r < count / 6; ++r) {
        Nation n;
        n.code = f.ReadLine();
        f.ReadLine();  // name
        int sum = 0;
        for (int k = 0; k < 4; ++k) sum += f.ReadInt();
        n.strength = sum / 4;
        out.push_back(n);
    }
    f.RequireNotPastEnd(file);
    return out;
}

// The national coach's own choice from the friendlies planner, when it left
// ten different nations other than his own; empty otherwise.
std::vector<std::string> PlannedFriendlyOpponents(const std::string& own) {
    auto& S = Game();
    for (int k = 1; k <= 10; ++k) S.NationalFriendlyOpponents[k] = "";
    OpenScreen("Treppratf");
    std::vector<std::string> out;
    for (int k = 1; k <= 10; ++k) {
        const std::string code = S.NationalFriendlyOpponents[k].str();
        if (code.empty() || code == own || std::find(out.begin(), out.end(), code) != out.end()) return {};
        out.push_back(code);
    }
    return out;
}

}  // namespace

NationalTarget NationalFinalsTarget(bool worldCup, int stronger) {
    if (stronger <= 1) return {worldCup ? 8 : 7, "Zisk titulu"};
    if (stronger <= 3) return {worldCup ? 7 : 6, "Finále"};
    if (stronger <= 7) return {worldCup ? 6 : 5, "Semifinále"};
    if (!worldCup || stronger <= 15) return {worldCup ? 5 : 4, "Čtvrtfinále"};
    return {4, "Osmifinále"};
}

std::vector<std::string> ChooseNationalFriendlyOpponents(const std::string& own) {
    const std::vector<Nation> nations = ReadNations();
    int su = -1;
    for (const auto& n : nations)
        if (n.code == own) {
            su = n.strength;
            break;
        }
    if (su < 0) throw GameError("Zeme " + own + " neni v narodnich tymech");
    std::vector<std::string> chosen;
    auto taken = [&chosen, &own](const std::string& code) {
        return code == own || std::find(chosen.begin(), chosen.end(), code) != chosen.end();
    };
    const int R = int(nations.size());
    for (int k = 1; k <= 10 && R > 0; ++k) {
        std::string pick;
        for (int attempt = 0; attempt < kNationalFriendlyAttempts && pick.empty(); ++attempt) {
            const Nation& n = nations[std::size_t(Random(R))];
            if (taken(n.code) || su > n.strength + 8) continue;
            pick = n.code;
        }
        if (pick.empty()) {
            int best = -1;
            for (const auto& n : nations)
                if (!taken(n.code) && (best < 0 || std::abs(n.strength - su) < best)) {
                    best = std::abs(n.strength - su);
                    pick = n.code;
                }
        }
        if (pick.empty()) break;  // fewer than eleven nations: the rest stay free
        chosen.push_back(pick);
    }
    return chosen;
}

void DrawNationalQualification(bool worldCup) {
    auto& S = Game();
    // 1. The national squads of the finished tournament.
    for (int l = 1; l <= S.LeagueCount - 1; ++l) {
        const std::string key = "repre-" + S.Leagues[l].CountryCode.str();
        if (!S.TeamCache.contains(key)) continue;
        JournalCachedTeam(key);
        RemoveTeamFromCache(key);
    }
    // 2. The other tournament moves on to its next edition.
    if (worldCup) S.TournamentHostB = S.TournamentHostB + 1;
    else S.TournamentHostA = S.TournamentHostA + 1;
    // 3. The finished tournament's and the old qualification's tables.
    const int stages = worldCup ? 6 : 7, matches = worldCup ? 8 : 16;
    for (int s = 1; s <= stages; ++s) S.TournamentTeams[s] = 0;
    for (int s = 1; s <= stages; ++s)
        for (int m = 1; m <= matches; ++m) S.TournamentMatches[s][m] = S.TournamentMatches[0][0];
    for (int g = 1; g <= 16; ++g) {
        S.EuroQualifierGroupSizes[g] = 0;
        for (int r = 0; r <= 6; ++r) S.EuroQualifierGroups[g][r] = S.EuroQualifierGroups[0][0];
    }
    S.TournamentStage = 0;
    S.NationalDayCounter = 0;
    S.TournamentHostFlag[0] = 0;
    S.TournamentHostFlag[1] = 0;
    if (worldCup) {
        for (int g = 1; g <= 4; ++g)
            for (int r = 1; r <= 4; ++r) S.TournamentGroupsB[g][r] = S.TournamentGroupsB[0][0];
    } else {
        for (int g = 1; g <= 8; ++g)
            for (int r = 1; r <= 4; ++r) S.TournamentGroupsA[g][r] = S.TournamentGroupsA[0][0];
    }
    // 4-10: the new game's draw of the qualification now due.
    S.TournamentCode = worldCup ? "ks" : "ke";
    SetUpNationalQualifying();
    // 11
    S.NominationDue = false;
    S.QualifierGroup = 1;
}

void DrawTournamentFinals(bool worldCup) {
    auto& S = Game();
    const Tournament t = Of(worldCup);
    const int places = t.participants();
    const std::string own = S.CurrentLeague.CountryCode;
    const std::string country = S.CurrentLeague.CountryName;
    const bool national = IsNationalTeamSelected();
    auto tell = [&](const std::string& text) {
        if (!S.SimulationMode && !S.CareerSimulationMode) ShowGameMessage(country, text, {"OK"});
    };
    auto& entrants = S.TournamentDraw[1];
    auto enter = [&](int q, const std::string& code, const std::string& name) {
        if (code.empty() || q > places)
            throw GameError(std::string("Kvalifikace na ") + t.shortName() + " (" + t.potList() + "): " +
                            (code.empty() ? "prazdna skupina" : "vice kvalifikovanych tymu nez " + std::to_string(places) + " mist"));
        TDrawEntry& e = entrants[q];
        e.Name = name;
        e.CountryCode = code;
        e.Code = IsLeagueCountry(code) ? "repre" : "narodni";
    };

    // 1-2. The groups are ranked; a group of six sends two, any other one.
    S.NationalDayCounter = 0;
    int q = 0;
    for (int g = 1; g <= t.qualifyingGroups; ++g) {
        RankQualifyingGroup(g);
        const auto& rows = S.EuroQualifierGroups[g];
        const int size = S.EuroQualifierGroupSizes[g];
        const int sent = size == 6 ? 2 : 1;
        for (int r = 1; r <= sent; ++r) {
            ++q;
            if (rows[r].CountryCode.str() == own && !own.empty())
                tell(std::string("Reprezentace se kvalifikovala na ") + t.shortName() + ".");
            RepaintBusyScreen();
            enter(q, rows[r].CountryCode.str(), rows[r].TeamName.str());
        }
    }
    // 3-4. The holder, and the host when it is another country; an edition
    // past the host tables has none.
    const THolder& holder = t.holder();
    ++q;
    if (holder.CountryCode.str() == own)
        tell(std::string("Reprezentace se jako úřadující vítěz automaticky kvalifikovala na ") + t.shortName() + ".");
    enter(q, holder.CountryCode.str(), holder.Name.str());
    const std::string host = TournamentHostCode(worldCup);
    if (!host.empty() && host != holder.CountryCode.str()) {
        ++q;
        if (host == own) tell(std::string("Reprezentace se jako pořadatel automaticky kvalifikovala na ") + t.shortName() + ".");
        enter(q, host, NationalityNameOrFail(host));
    }
    if (q != places)
        throw GameError(std::string("Kvalifikace na ") + t.shortName() + " (" + t.potList() + "): " + std::to_string(q) +
                        " kvalifikovanych tymu pro " + std::to_string(places) + " mist");
    // 5
    S.TournamentStage = 1;
    const int sizes[] = {places, places, places, places / 2, places / 4, places / 8, places / 16};
    for (int s = 1; s <= (worldCup ? 7 : 6); ++s) S.TournamentTeams[s] = sizes[s - 1];
    // 6. How many participants are stronger than the coach's country.
    int stronger = 0;
    if (national) {
        const double mine = NationStrength(own);
        for (int e = 1; e <= places; ++e)
            if (entrants[e].CountryCode.str() != own && NationStrength(entrants[e].CountryCode.str()) > mine) ++stronger;
    }
    // 7. The draw: the random order alone makes the groups.
    for (int p = 1; p <= places; ++p) {
        const int j = Random(places) + 1;
        entrants[0] = entrants[p];
        entrants[p] = entrants[j];
        entrants[j] = entrants[0];
    }
    // 8. Groups of four, the coach's group message and the association's target.
    q = 0;
    for (int g = 1; g <= t.groups; ++g) {
        std::vector<std::string> names;
        for (int r = 1; r <= 4; ++r) {
            ++q;
            TGroupRow& row = FinalsRow(t, g, r);
            row = TGroupRow{};
            row.Key = entrants[q].Code;
            row.CountryCode = entrants[q].CountryCode;
            row.TeamName = entrants[q].Name;
            names.push_back(row.TeamName.str());
        }
        if (!national || std::find(names.begin(), names.end(), country) == names.end()) continue;
        const std::string draw = std::string("Soupeři Vašeho týmu ve skupině ") + t.longName() + " budou " +
                                 OtherNames(names, country) + ".";
        if (!QueueMessage(draw)) ShowGameMessage("Los soutěže", draw, {"OK"});
        const NationalTarget goal = NationalFinalsTarget(worldCup, stronger);
        const std::string target = goal.text;
        S.NationalBoardGoal = goal.stage;
        // The target is judged at the season end, so it must reach the user
        // even when the news lines are full.
        if (!QueueMessage("Požadavky vedení svazu: " + target + "."))
            ShowGameMessage("Požadavky vedení svazu", target, {"OK"});
    }
    // 9
    for (int e = 1; e <= places; ++e) entrants[e] = S.TournamentDraw[0][e];
    S.TournamentHostFlag[0] = 0;
    S.TournamentHostFlag[1] = 0;
    S.TournamentCode = worldCup ? "ms" : "me";
    // 10. Three group matchdays: a v b and c v d of every group.
    {
        const std::string file = "data\\lmtabs.tlv";
        ScrambledFileReader f(file);
        f.ReadLine();
        f.ReadLine();
        for (int s = 1; s <= 3; ++s) {
            int row[4];
            for (int& v : row) {
                v = f.ReadInt();
                if (v < 0 || v > 4) throw GameError("Chybny rozpis skupin " + file + ": radek " + std::to_string(v));
            }
            int m = 0;
            for (int g = 1; g <= t.groups; ++g)
                for (int pair = 0; pair < 2; ++pair) {
                    TMatchRecord& match = S.TournamentMatches[s][++m];
                    for (int side = 1; side <= 2; ++side) {
                        const TGroupRow& from = FinalsRow(t, g, row[pair * 2 + side - 1]);
                        match.Teams[side].CountryCode = from.CountryCode;
                        match.Teams[side].LeagueKey = from.Key;
                        match.Teams[side].TeamName = from.TeamName;
                    }
                }
        }
    }
    // 11. Ten friendlies in place of the qualifiers: the coach's own choice,
    // else (a club manager, a simulated season, which opens no screen, or no
    // planner to ask) chosen for him.
    std::vector<std::string> opponents;
    if (national && !S.SimulationMode && !S.CareerSimulationMode) opponents = PlannedFriendlyOpponents(own);
    if (opponents.empty()) opponents = ChooseNationalFriendlyOpponents(own);
    // 12. Home friendlies at the league's largest grounds, the last two at
    // the national stadium.
    const std::vector<int> grounds = ClubsByCapacity();
    for (int k = 1; k <= int(opponents.size()); ++k) {
        TQualifierMatch& day = S.QualifierGroups[k];
        const std::string& opp = opponents[std::size_t(k - 1)];
        if (Random(2) == 1) {
            day.Teams[1].CountryCode = opp;
            day.Teams[2].CountryCode = own;
        } else {
            day.Teams[1].CountryCode = own;
            day.Teams[2].CountryCode = opp;
            day.HostClubSlot = k <= 8 && k <= int(grounds.size()) ? grounds[std::size_t(k - 1)] : 0;
        }
    }
    // 13. The qualification is over.
    for (int g = 1; g <= 16; ++g) {
        S.EuroQualifierGroupSizes[g] = 0;
        for (int r = 0; r <= 6; ++r) S.EuroQualifierGroups[g][r] = S.EuroQualifierGroups[0][0];
    }
    S.NominationDue = false;
    S.QualifierGroup = 1;
}

}  // namespace tlv
