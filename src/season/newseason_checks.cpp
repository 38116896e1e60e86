/*
 * Re-reads the game state after a season set-up and collects each broken rule as a line of text
 * instead of stopping at the first. A small note taken before the set-up supplies what the
 * finished state can no longer tell: the user's club, the tournament code and the career
 * simulation flag. The public check hands one list through six independent checks, from fixtures
 * to national teams. The note is kept in a single static object, so it describes the latest set-up
 * only.
 */
#include "season/newseason_checks.h"

#include <map>
#include <set>

#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/qualifying.h"
#include "world/teamcache.h"

namespace tlv {
namespace {

std::string N(int v) { return std::to_string(v); }

void CheckFixtures(std::vector<std::string>& out) {
    const auto& S = Game();
    const int n = S.CurrentLeague.TeamCount, meetings = S.CurrentLeague.Meetings;
    std::map<std::pair<int, int>, int> met;
    // A full programme has (n - 1) * meetings rounds of n / 2 matches: 16 clubs meeting twice need
    // 30 rounds of 8, which is 240 matches for 120 pairs.
    for (int r = 1; r <= (n - 1) * meetings; ++r) {
        std::set<int> seen;
        for (int m = 1; m <= n / 2; ++m) {
            const int h = S.LeagueSchedule[r][m].Home, a = S.LeagueSchedule[r][m].Away;
            // A slot out of range is reported and skipped, because the code below uses it as an
            // index into ClubVenues.
            if (h < 1 || h > n || a < 1 || a > n) {
                out.push_back("round " + N(r) + " match " + N(m) + ": slot outside 1.." + N(n));
                continue;
            }
            // The second insert also catches a slot drawn against itself, since the home insert
            // has just put the same number in.
            if (!seen.insert(h).second || !seen.insert(a).second) out.push_back("round " + N(r) + ": a club plays twice");
            // The smaller slot goes first in the key, so 3 at home to 7 and 7 at home to 3 count
            // towards the same pair.
            ++met[{std::min(h, a), std::max(h, a)}];
            if (S.ClubVenues[h][r].Opponent != a || S.ClubVenues[h][r].Venue.str() != "Doma" ||
                S.ClubVenues[a][r].Opponent != h || S.ClubVenues[a][r].Venue.str() != "Venku")
                out.push_back("round " + N(r) + ": the venues of slots " + N(h) + " and " + N(a) + " do not mirror the fixture");
        }
    }
    // Walks the pairs rather than the map, so two slots that never met are reported too; the
    // lookup gives them a count of 0.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (met[{i, j}] != meetings)
                out.push_back("slots " + N(i) + " and " + N(j) + " meet " + N(met[{i, j}]) + " times, not " + N(meetings));
}

void CheckSlots(const SeasonSetUpBefore& before, std::vector<std::string>& out) {
    const auto& S = Game();
    const int n = S.CurrentLeague.TeamCount;
    // The slot number may change in the shuffle, but it must still lead to the same club. A
    // national coach has no club key noted, and the test is skipped for him.
    if (!before.userClubKey.empty() && S.LeagueTeams[S.UserTeamSlot].Key.str() != before.userClubKey)
        out.push_back("UserTeamSlot " + N(S.UserTeamSlot) + " lost the user's club " + before.userClubKey);
    const int league = LeagueIndexByKey(S.CurrentLeague.Key.str());
    // The shuffle has to reorder the league's team list together with the slots, or a lookup by
    // list position would find another club. An unknown league key gives an index below 1 and
    // skips the comparison.
    for (int k = 1; k <= n && league > 0; ++k)
        if (S.Leagues[league].Teams[k].Key.str() != S.LeagueTeams[k].Key.str())
            out.push_back("team list entry " + N(k) + " is not the club of slot " + N(k));
    if (!S.LeagueTeams[0].Key.empty()) out.push_back("slot 0 is not blank");
    if (S.SeasonDay != 1 || S.LeagueRound != 1 || S.FriendlyNumber != 1) out.push_back("the calendar does not stand at day 1, round 1");
}

void CheckCup(std::vector<std::string>& out) {
    const auto& S = Game();
    const int round = S.NationalCupRound;
    const int ties = S.NationalCupTeams[round] / 2;
    for (int i = 1; i <= ties; ++i) {
        const TMatchRecord& m = S.NationalCupMatches[round][i];
        if (m.Teams[1].TeamName.empty() || m.Teams[2].TeamName.empty()) out.push_back("cup tie " + N(i) + " lacks a side");
        // Level counts downwards from the top, so the smaller number is the higher division. A
        // level 1 side at home to level 3 is a fault, the reverse is right, and equal levels pass
        // either way.
        if (m.Teams[1].Level < m.Teams[2].Level) out.push_back("cup tie " + N(i) + ": the higher division plays at home");
    }
}

template <typename Draw>
int BlockCount(const Draw& draw, int block) {
    // Counts named entries wherever they stand in the block, so gaps between them do not matter.
    int c = 0;
    for (int e = 1; e <= 128; ++e)
        if (!draw[block][e].Name.empty()) ++c;
    return c;
}

bool KnownLeagueKey(const std::string& key) {
    // Entrants may carry "evropa" in place of the key of a league in the table.
    if (key == "evropa") return true;
    const auto& S = Game();
    for (int l = 1; l <= S.LeagueCount; ++l)
        if (S.Leagues[l].Key.str() == key) return true;
    return false;
}

void CheckEurope(std::vector<std::string>& out) {
    const auto& S = Game();
    const auto& cl = S.ChampionsLeagueTeams;
    const auto& el = S.EuropaLeagueTeams;
    // One set serves both cups, their first rounds and their waiting blocks, so a club entered in
    // both competitions is reported just like one entered twice in the same cup.
    std::set<std::string> entered;
    auto enter = [&](const std::string& name, const std::string& key, const std::string& where) {
        if (name.empty()) {
            out.push_back(where + ": an empty entrant");
            return;
        }
        if (!entered.insert(name).second) out.push_back(where + ": " + name + " is entered twice");
        if (!KnownLeagueKey(key)) out.push_back(where + ": " + name + " has the league key \"" + key + "\"");
    };
    auto ties = [&](const auto& matches, int count, const std::string& cup) {
        for (int i = 1; i <= count; ++i)
            for (int side = 1; side <= 2; ++side)
                enter(matches[1][i].Teams[side].TeamName.str(), matches[1][i].Teams[side].LeagueKey.str(),
                      cup + " first round");
    };
    ties(S.ChampionsLeagueMatches, cl[1] / 2, "Champions League");
    ties(S.EuropaLeagueMatches, el[1] / 2, "Europa League");
    // Entrants waiting for stages 3, 5, 7 and the groups, as the stage sizes
    // of "update\data\epkola.tlv" leave room for them.
    const int clWant[5] = {cl[3] - cl[1] / 2, cl[5] - cl[3] / 2, cl[7] - cl[5] / 2, cl[9] - cl[7] / 2, 0};
    // From stage 7 on, the Europa League also keeps room for half of a Champions League stage, the
    // half that does not go on there. These entrants arrive during the season, so they must not be
    // in the blocks yet.
    const int elWant[5] = {el[3] - el[1] / 2, el[5] - el[3] / 2, el[7] - el[5] / 2 - cl[5] / 2,
                           el[9] - el[7] / 2 - cl[7] / 2, 0};
    for (int k = 1; k <= 5; ++k) {
        if (BlockCount(S.ChampionsLeagueDraw, k) != clWant[k - 1])
            out.push_back("Champions League block " + N(k) + " holds " + N(BlockCount(S.ChampionsLeagueDraw, k)) +
                          " entrants, not " + N(clWant[k - 1]));
        if (BlockCount(S.EuropaLeagueDraw, k) != elWant[k - 1])
            out.push_back("Europa League block " + N(k) + " holds " + N(BlockCount(S.EuropaLeagueDraw, k)) + " entrants, not " +
                          N(elWant[k - 1]));
        for (int e = 1; e <= 128; ++e) {
            if (!S.ChampionsLeagueDraw[k][e].Name.empty())
                enter(S.ChampionsLeagueDraw[k][e].Name.str(), S.ChampionsLeagueDraw[k][e].Code.str(), "Champions League block " + N(k));
            if (!S.EuropaLeagueDraw[k][e].Name.empty())
                enter(S.EuropaLeagueDraw[k][e].Name.str(), S.EuropaLeagueDraw[k][e].Code.str(), "Europa League block " + N(k));
        }
    }
}

// The home ground of a holder, when it is a club of some league.
std::string HolderGround(const std::string& name) {
    auto& S = Game();
    // The current league is searched first because its full club records are at hand in the slots.
    // Clubs of other leagues are found in the team lists and then fetched by key. A name found
    // nowhere gives an empty ground.
    for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i)
        if (S.LeagueTeams[i].Name.str() == name) return S.LeagueTeams[i].StadiumName.str();
    for (int l = 1; l <= S.LeagueCount; ++l)
        for (int e = 1; e <= S.Leagues[l].TeamCount; ++e)
            if (S.Leagues[l].Teams[e].Name.str() == name) {
                Ttym t;
                GetTeam(S.Leagues[l].Teams[e].Key.str(), t);
                return t.StadiumName.str();
            }
    return {};
}

void CheckVenues(std::vector<std::string>& out) {
    const auto& S = Game();
    const std::string super = S.SuperCupMatch.StadiumName.str();
    if (S.SuperCupMatch.Teams[1].TeamName.empty() || S.SuperCupMatch.Teams[2].TeamName.empty())
        out.push_back("the super cup lacks a side");
    if (S.SuperCupMatch.Capacity < 50000) out.push_back("the super cup stadium " + super + " is under 50,000 seats");
    const std::string grounds =
        HolderGround(S.ChampionsLeagueHolder.Name.str()) + HolderGround(S.EuropaLeagueHolder.Name.str());
    // The empty name is excluded first, because a search for an empty string succeeds in any text
    // and would report a false fault.
    if (!super.empty() && grounds.find(super) != std::string::npos) out.push_back("the super cup is at a holder's ground " + super);
    // Only grounds of the current league's clubs are compared with the two final stadiums.
    for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i) {
        const std::string g = S.LeagueTeams[i].StadiumName.str();
        if (g == S.ChampionsLeagueFinalStadium.str() || g == S.EuropaLeagueFinalStadium.str())
            out.push_back("a European final is at the ground of " + S.LeagueTeams[i].Name.str());
    }
}

// Mirrors the codes the draws leave behind, a cycle of four seasons: "me", "ks", "ms", "ke" and
// back to "me". Changing the code set by a draw means changing it here as well. An unknown code
// stays as it is, since no draw runs for it.
std::string NextTournamentCode(const std::string& code) {
    if (code == "me") return "ks";
    if (code == "ks") return "ms";
    if (code == "ms") return "ke";
    if (code == "ke") return "me";
    return code;
}

void CheckNational(const SeasonSetUpBefore& before, std::vector<std::string>& out) {
    const auto& S = Game();
    const std::string code = S.TournamentCode;
    // A career simulation skips the national stage, so there the code must not have moved.
    const std::string want = before.careerSimulation ? before.tournamentCode : NextTournamentCode(before.tournamentCode);
    if (code != want) out.push_back("TournamentCode " + before.tournamentCode + " became " + code + ", not " + want);
    // Without a draw, or with the wrong one, the group tables have nothing to be measured against,
    // and further faults would only repeat the first.
    if (before.careerSimulation || code != want || code == before.tournamentCode) return;
    const std::string own = S.CurrentLeague.CountryCode;
    // This is the code after the set-up, so it names the step still to come: "ks" means the World
    // Cup qualification has just been drawn, "ms" that its finals have.
    const bool worldCup = code == "ks" || code == "ms";
    if (code == "ks" || code == "ke") {
        // A qualification: groups of six or five, without holder and host.
        const std::string holder = worldCup ? S.WorldCupHolder.CountryCode.str() : S.EuroHolder.CountryCode.str();
        const std::string host = TournamentHostCode(worldCup);
        for (int g = 1; g <= (worldCup ? 16 : 8); ++g) {
            const int size = S.EuroQualifierGroupSizes[g];
            int rows = 0;
            for (int r = 1; r <= 6; ++r) {
                const std::string c = S.EuroQualifierGroups[g][r].CountryCode.str();
                if (c.empty()) continue;
                ++rows;
                // Holder and host enter the finals without qualifying, so neither may stand in a
                // group. An edition without a host gives an empty code, which is not compared.
                if (c == holder || (!host.empty() && c == host)) out.push_back("qualifying group " + N(g) + " holds " + c);
            }
            if ((size != 5 && size != 6) || rows != size)
                out.push_back("qualifying group " + N(g) + " has " + N(rows) + " teams, size " + N(size));
        }
        int days = 0;
        for (int d = 1; d <= 10; ++d) {
            const auto& q = S.QualifierGroups[d];
            const std::string h = q.Teams[1].CountryCode.str(), a = q.Teams[2].CountryCode.str();
            // A day with both sides empty is free and is not counted; one with a single side is a
            // fault.
            if (h.empty() && a.empty()) continue;
            ++days;
            if (h.empty() || a.empty() || (h != own && a != own)) out.push_back("qualifier " + N(d) + " is " + h + " - " + a);
        }
        if (S.TournamentHostFlag[0] > 0 && !host.empty() && days != 10)
            out.push_back("the user's country has " + N(days) + " qualifiers, not 10");
        return;
    }
    // Finals: 16 or 32 distinct teams in groups of four, ten friendlies.
    const int groups = worldCup ? 8 : 4;
    std::set<std::string> teams;
    for (int g = 1; g <= groups; ++g)
        for (int r = 1; r <= 4; ++r) {
            // The World Cup finals are kept in table A and the European ones in table B, the same
            // split the finals draw uses.
            const TGroupRow& row = worldCup ? S.TournamentGroupsA[g][r] : S.TournamentGroupsB[g][r];
            if (row.CountryCode.empty() || row.TeamName.empty()) out.push_back("finals group " + N(g) + " row " + N(r) + " is empty");
            else if (!teams.insert(row.CountryCode.str()).second) out.push_back("finals: " + row.CountryCode.str() + " twice");
        }
    if (S.TournamentTeams[1] != groups * 4) out.push_back("finals of " + N(S.TournamentTeams[1]) + " teams");
    std::set<std::string> opponents;
    for (int d = 1; d <= 10; ++d) {
        const auto& q = S.QualifierGroups[d];
        const std::string h = q.Teams[1].CountryCode.str(), a = q.Teams[2].CountryCode.str();
        // The user's country may stand on either side, as the finals draw picks home or away at
        // random. The insert comes last in the test below, so only a valid opponent is remembered
        // and a second meeting with it is reported.
        const std::string opp = h == own ? a : h;
        if ((h != own && a != own) || opp.empty() || opp == own || !opponents.insert(opp).second)
            out.push_back("friendly " + N(d) + " is " + h + " - " + a);
    }
}

// Created on first use, and empty until a set-up has noted something.
SeasonSetUpBefore& Remembered() {
    static SeasonSetUpBefore before;
    return before;
}

}  // namespace

void RememberBeforeSetUp() { Remembered() = NoteBeforeSetUp(); }
// Returns a reference to the one stored note, so the next set-up changes what an earlier caller
// holds; copy it to keep it.
const SeasonSetUpBefore& LastSetUpBefore() { return Remembered(); }

SeasonSetUpBefore NoteBeforeSetUp() {
    const auto& S = Game();
    SeasonSetUpBefore b;
    // The key is read through the slot now, before the shuffle gives that slot to another club.
    if (!IsNationalTeamSelected()) b.userClubKey = S.LeagueTeams[S.UserTeamSlot].Key.str();
    b.tournamentCode = S.TournamentCode.str();
    b.careerSimulation = S.CareerSimulationMode;
    return b;
}

// The note must come from before the set-up. One taken afterwards would already hold "ks" for a
// season that began with "me", and the national check would then ask for "ms".
std::vector<std::string> CheckNewSeasonSetUp(const SeasonSetUpBefore& before) {
    std::vector<std::string> out;
    CheckFixtures(out);
    CheckSlots(before, out);
    CheckCup(out);
    CheckEurope(out);
    CheckVenues(out);
    CheckNational(before, out);
    return out;
}

}  // namespace tlv
