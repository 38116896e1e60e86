/*
 * Prepares a season's competitions in the shared game state: league fixtures, the national cup's
 * first draw, the super cup and the final stadiums. The fixture table is read first and the club
 * venues are derived from it. The cup draw fills pots per stage from a cached list, shuffles and
 * pairs the first one, then moves the remaining pots down. The super cup needs its two sides
 * before its stadium, because the sides' home grounds are excluded from that draw. Both stadium
 * draws try at random a limited number of times and then fall back to a search in file order.
 */
#include "world/calendar.h"

#include <memory>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {

// The number after the header counts values, two to a stadium, hence n / 2: a count of 40 gives 20
// entries.
std::vector<StadiumEntry> ReadStadiumFile() {
    ScrambledFileReader f("update\\data\\stadiony.tlv");
    f.ReadLine();
    const int n = f.ReadInt();
    std::vector<StadiumEntry> out;
    for (int k = 0; k < n / 2; ++k) {
        StadiumEntry e;
        e.name = f.ReadLine();
        e.capacity = f.ReadInt();
        out.push_back(e);
    }
    return out;
}

void ReadFixtureTable() {
    auto& S = Game();
    const int n = S.CurrentLeague.TeamCount;
    // Each meeting is a full round robin: 16 clubs meeting twice play 15 * 2 = 30 rounds of 8
    // matches.
    const int rounds = (n - 1) * S.CurrentLeague.Meetings;
    const std::string name = "data\\los" + std::to_string(n) + ".tlv";
    ScrambledFileReader f(name);
    f.ReadLine();  // header
    f.ReadLine();  // count
    // The whole table is read and checked before LeagueSchedule changes, so a
    // damaged file leaves the schedule as it was.
    std::vector<std::pair<int, int>> table;
    for (int r = 1; r <= rounds; ++r) {
        // Starts afresh in each round. With n / 2 matches and no slot allowed twice, an even n
        // means every club plays exactly once per round.
        std::vector<bool> plays(std::size_t(n) + 1, false);
        for (int m = 1; m <= n / 2; ++m) {
            const int home = f.ReadByte();
            const int away = f.ReadByte();
            for (const int slot : {home, away}) {
                if (slot < 1 || slot > n)
                    throw GameError("Chybny rozpis " + name + ": kolo " + std::to_string(r) + " ma klub " +
                                    std::to_string(slot) + " mimo 1.." + std::to_string(n));
                if (plays[std::size_t(slot)])
                    throw GameError("Chybny rozpis " + name + ": klub " + std::to_string(slot) + " hraje v kole " +
                                    std::to_string(r) + " dvakrat");
                plays[std::size_t(slot)] = true;
            }
            table.emplace_back(home, away);
        }
    }
    f.RequireNotPastEnd(name);
    // Runs through the flat table in reading order; with 16 clubs, round 3 match 2 is at 2 * 8 + 1
    // = 17.
    std::size_t k = 0;
    for (int r = 1; r <= rounds; ++r)
        for (int m = 1; m <= n / 2; ++m, ++k) {
            S.LeagueSchedule[r][m].Home = table[k].first;
            S.LeagueSchedule[r][m].Away = table[k].second;
        }
}

// Searches the whole schedule for each club, so LeagueSchedule must be filled already. Each match
// is thus found twice, once as "Doma" for its home club and once as "Venku" for the guest.
void BuildClubVenues() {
    auto& S = Game();
    const int n = S.CurrentLeague.TeamCount;
    const int rounds = (n - 1) * S.CurrentLeague.Meetings;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= rounds; ++r)
            for (int m = 1; m <= n / 2; ++m) {
                const auto& fx = S.LeagueSchedule[r][m];
                if (fx.Home == c) {
                    S.ClubVenues[c][r].Opponent = int(fx.Away);
                    S.ClubVenues[c][r].Venue = "Doma";
                }
                if (fx.Away == c) {
                    S.ClubVenues[c][r].Opponent = int(fx.Home);
                    S.ClubVenues[c][r].Venue = "Venku";
                }
            }
}

void ReadLeagueFixtures() {
    auto& S = Game();
    ReadFixtureTable();
    BuildClubVenues();
    S.SeasonDay = 1;
    S.LeagueRound = 1;
}

// Fills pots 1 to 3 with the entrants of successive stages, draws the first pot into
// NationalCupMatches and leaves the later entrants one pot lower. LeagueTeams and the user's slot
// must be set before, since the messages and the career entry depend on the user's club name.
void DrawNationalCup() {
    auto& S = Game();
    auto& pots = S.NationalCupDraw;
    for (int p = 0; p <= 3; ++p)
        for (int e = 0; e <= 128; ++e) pots[p][e] = TCupDrawEntry{};
    // Assumes a preliminary round; a first count of zero in the list turns this into a start at
    // round 1 without the extra day.
    S.NationalCupRound = 0;
    S.ExtraSeasonDays = 1;
    int k = 0;
    const std::string listKey = S.CurrentLeague.CountryCode.str() + "pohar";
    TSoubor list(listKey);
    auto refuse = [&listKey](const std::string& source, const std::string& why) {
        throw GameError("Chybny seznam poharu " + listKey + ", zdroj " + source + ": " + why);
    };
    for (int s = 0; s <= 2; ++s) {
        const int c = list.ReadInt();
        S.NationalCupTeams[s] = c;
        if (s == 0 && c == 0) {
            S.NationalCupRound = 1;
            S.ExtraSeasonDays = 0;
            // No entrant lines follow a zero first count, and k is not advanced, so pot 1 then
            // takes the entrants of round 1.
            continue;
        }
        // Winners of the preliminary round join: 32 teams there and 48 direct entrants make 64. c
        // keeps the list's own 48, which is what the pot is filled up to.
        if (s == 1 && S.NationalCupTeams[0] > 0) S.NationalCupTeams[1] = S.NationalCupTeams[1] + S.NationalCupTeams[0] / 2;
        ++k;
        int filled = 0;
        while (true) {
            const std::string name = list.ReadLine();
            // Read before the test for "end", as that line is followed by a number too.
            const int n = list.ReadInt();
            if (name == "end") break;
            int league = 0;
            for (int l = 1; l <= S.LeagueCount; ++l)
                if (S.Leagues[l].Key.str() == name) league = l;
            if (n < 0) refuse(name, "zaporny pocet " + std::to_string(n));
            if (filled + n > 128) refuse(name, "vice nez 128 tymu v jednom kole");
            if (league > 0 && n > 0) {
                if (n > S.Leagues[league].TeamCount)
                    refuse(name, std::to_string(n) + " tymu, liga jich ma " + std::to_string(int(S.Leagues[league].TeamCount)));
                for (int e = 1; e <= n; ++e) {
                    TCupDrawEntry& d = pots[k][filled + e];
                    const TLeagueTeamEntry& te = S.Leagues[league].Teams[e];
                    d.Name = te.Name;
                    d.Key = name;
                    d.Level = int(te.Level);
                }
            } else if (n > 0) {
                // Another cached list: n records of six lines, read from its start.
                if (!FileCache::Instance().Contains(name)) refuse(name, "neni liga ani seznam");
                TSoubor other(name);
                if (other.LineCount() / 6 < n)
                    refuse(name, std::to_string(n) + " tymu, seznam jich ma " + std::to_string(other.LineCount() / 6));
                for (int e = 1; e <= n; ++e) {
                    TCupDrawEntry& d = pots[k][filled + e];
                    d.Name = other.ReadLine();
                    d.Level = other.ReadInt();
                    for (int skip = 0; skip < 4; ++skip) other.ReadInt();
                    d.Key = name;
                }
            }
            filled += n;
            // A stage that is exactly full ends without an "end" line.
            if (filled == c) break;
        }
    }
    // The first drawn round's size: index 0 with a preliminary round, else 1. Pot 1 holds those
    // teams in both cases.
    const int c = S.NationalCupTeams[S.NationalCupRound];
    for (int i = 1; i <= c; ++i) {
        // Swaps each entry with a random one; entry 0 is the spare place for the swap and is
        // emptied again.
        const int j = Random(c) + 1;
        pots[1][0] = pots[1][i];
        pots[1][i] = pots[1][j];
        pots[1][j] = pots[1][0];
        pots[1][0] = TCupDrawEntry{};
    }
    // The third count from the list has served its pot; from here the entries hold the teams left
    // in each later round, halving down to the final's 2.
    S.NationalCupTeams[2] = 32;
    S.NationalCupTeams[3] = 16;
    S.NationalCupTeams[4] = 8;
    S.NationalCupTeams[5] = 4;
    S.NationalCupTeams[6] = 2;
    const int h = c / 2;
    const std::string user = S.LeagueTeams[S.UserTeamSlot].Name;
    for (int i = 1; i <= h; ++i) {
        // The shuffled pot is split in halves: of 32 teams, 1 meets 17 and 16 meets 32.
        const TCupDrawEntry& a = pots[1][i];
        const TCupDrawEntry& b = pots[1][h + i];
        const bool bHome = a.Level < b.Level;  // the lower division plays at home
        const TCupDrawEntry& home = bHome ? b : a;
        const TCupDrawEntry& away = bHome ? a : b;
        TMatchRecord& m = S.NationalCupMatches[S.NationalCupRound][i];
        m.Teams[1].TeamName = home.Name;
        m.Teams[1].LeagueKey = home.Key;
        m.Teams[1].Level = int(home.Level);
        m.Teams[2].TeamName = away.Name;
        m.Teams[2].LeagueKey = away.Key;
        m.Teams[2].Level = int(away.Level);
        const char* round = S.NationalCupRound == 0 ? "v 1. kole" : "ve 2. kole";
        if (home.Name.str() == user)
            AnnounceBuildMessage("Los soutěže", std::string("Soupeřem Vašeho týmu ") + round + " národního poháru bude " +
                                                    away.Name.str() + ". Zápas odehrajete doma.");
        else if (away.Name.str() == user)
            AnnounceBuildMessage("Los soutěže", std::string("Soupeřem Vašeho týmu ") + round + " národního poháru bude " +
                                                    home.Name.str() + ". Zápas odehrajete venku.");
    }
    // Must run before the pots move down: the pot where the user's club stands now tells its entry
    // round. Pot 2 means round 2 with a preliminary round and round 3 without.
    const bool prelim = S.NationalCupTeams[0] > 0;
    for (int p = 1; p <= 3; ++p)
        for (int e = 1; e <= 128; ++e)
            if (pots[p][e].Name.str() == user && !user.empty()) {
                const char* text = nullptr;
                if (!prelim) text = p == 1 ? "2. kolo" : p == 2 ? "3. kolo" : nullptr;
                else text = p == 1 ? "1. kolo" : p == 2 ? "2. kolo" : "3. kolo";
                if (text) S.Career.Seasons[S.Career.Season].NationalCupReached = text;
            }
    for (int e = 1; e <= 128; ++e) {
        pots[1][e] = pots[2][e];
        pots[2][e] = pots[3][e];
        pots[3][e] = TCupDrawEntry{};
    }
}

namespace {

// A holder as one side of the super cup; returns its home stadium's name.
std::string SuperCupSide(const std::string& name, const std::string& code, TMatchTeam& side) {
    auto& S = Game();
    int league = 0, entry = 0;
    // Looks the holder up by name in all leagues; with no early exit, the last match counts.
    for (int l = 1; l <= S.LeagueCount; ++l)
        for (int e = 1; e <= S.Leagues[l].TeamCount; ++e)
            if (S.Leagues[l].Teams[e].Name.str() == name) {
                league = l;
                entry = e;
            }
    if (league == 0) {
        side.TeamName = name;
        side.LeagueKey = "evropa";
        side.CountryCode = code;
        return {};
    }
    side.TeamName = name;
    side.LeagueKey = S.Leagues[league].Key;
    // The played league's clubs are taken from LeagueTeams; a club of another league is fetched by
    // key below.
    if (S.Leagues[league].Key.str() == S.CurrentLeague.Key.str()) {
        side.CountryCode = S.CurrentLeague.CountryCode;
        for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i)
            if (S.LeagueTeams[i].Name.str() == name) return S.LeagueTeams[i].StadiumName.str();
        return {};
    }
    Ttym t;
    GetTeam(S.Leagues[league].Teams[entry].Key, t);
    side.CountryCode = t.CountryCode;
    return t.StadiumName;
}

}  // namespace

std::string SetUpSuperCupSides() {
    auto& S = Game();
    S.OwnCupMatch.Teams[1].TeamName = "";
    S.OwnCupMatch.Teams[2].TeamName = "";
    S.SuperCupMatch.Teams[1].TeamName = "";
    S.SuperCupMatch.Teams[2].TeamName = "";
    // noted is the two ground names run together, with nothing added for a holder whose ground is
    // unknown.
    std::string noted = SuperCupSide(S.ChampionsLeagueHolder.Name, S.ChampionsLeagueHolder.CountryCode, S.SuperCupMatch.Teams[1]);
    noted += SuperCupSide(S.EuropaLeagueHolder.Name, S.EuropaLeagueHolder.CountryCode, S.SuperCupMatch.Teams[2]);
    return noted;
}

void DrawSuperCupStadium(const std::string& noted) {
    auto& S = Game();
    const std::vector<StadiumEntry> st = ReadStadiumFile();
    if (st.empty()) throw IoError("update\\data\\stadiony.tlv holds no stadium");
    auto fits = [&noted](const StadiumEntry& e) {
        // Searched as a part of the joined names, so a stadium whose name is contained in one of
        // them is turned down as well.
        return e.capacity >= 50000 && noted.find(e.name) == std::string::npos;
    };
    const StadiumEntry* chosen = nullptr;
    for (int attempt = 0; attempt < kStadiumDrawAttempts && !chosen; ++attempt) {
        const StadiumEntry& e = st[std::size_t(Random(int(st.size())))];
        if (fits(e)) chosen = &e;
    }
    // Unsuitable data must not hang the build: take the first stadium that
    // fits, else the largest.
    if (!chosen)
        for (const auto& e : st)
            if (fits(e)) { chosen = &e; break; }
    if (!chosen) {
        chosen = &st.front();
        for (const auto& e : st)
            if (e.capacity > chosen->capacity) chosen = &e;
    }
    S.SuperCupMatch.StadiumName = chosen->name;
    S.SuperCupMatch.Capacity = chosen->capacity;
    S.SuperCupStage = 1;
    S.OwnCupStage = 1;
}

void SetUpSuperCup() { DrawSuperCupStadium(SetUpSuperCupSides()); }

void DrawEuropeanFinalStadiums() {
    auto& S = Game();
    const std::vector<StadiumEntry> st = ReadStadiumFile();
    const int pairs = int(st.size());
    if (pairs == 0) throw IoError("update\\data\\stadiony.tlv holds no stadium");
    auto usedByClub = [&S](const std::string& name) {
        for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i)
            if (S.LeagueTeams[i].StadiumName.str() == name) return true;
        return false;
    };
    int cl = -1, el = -1;
    bool done = false;
    for (int attempt = 0; attempt < kStadiumDrawAttempts && !done; ++attempt) {
        cl = Random(pairs);
        int skip = Random((2 * pairs - 2) / 2) - 1;
        if (skip < 0) skip = 0;
        el = skip;
        // A pick with the same name moves on by one where possible; the test below still decides
        // whether the pair is accepted.
        if (st[std::size_t(el)].name == st[std::size_t(cl)].name && el + 1 < pairs) ++el;
        done = !usedByClub(st[std::size_t(cl)].name) && !usedByClub(st[std::size_t(el)].name) &&
               st[std::size_t(cl)].name != st[std::size_t(el)].name;
    }
    if (!done) {
        // Fallback: the first two different stadiums that no club of the league uses.
        cl = el = -1;
        for (int k = 0; k < pairs; ++k) {
            if (usedByClub(st[std::size_t(k)].name)) continue;
            if (cl < 0) cl = k;
            else if (st[std::size_t(k)].name != st[std::size_t(cl)].name) { el = k; break; }
        }
        if (cl < 0) cl = 0;
        // With one stadium in the file both finals share it; otherwise el takes index 1 or 0,
        // whichever is not cl.
        if (el < 0) el = pairs > 1 ? (cl == 0 ? 1 : 0) : cl;
    }
    S.ChampionsLeagueFinalStadium = st[std::size_t(cl)].name;
    S.ChampionsLeagueFinalCapacity = st[std::size_t(cl)].capacity;
    S.EuropaLeagueFinalStadium = st[std::size_t(el)].name;
    S.EuropaLeagueFinalCapacity = st[std::size_t(el)].capacity;
}

}  // namespace tlv
