/*
 * Turns the state in Game() into plain tables of text that the screens can show: the league table,
 * player lists, round fixtures and the national team tables. A builder fills a TableView with
 * headings, cells, highlighting and often a selected row, and leaves the game state unchanged. In
 * the league table, short zone markers link the steps: LeagueTableView assigns them by position,
 * ZoneColour turns them into a background, and ZoneIcon into a picture name when the screen
 * paints. Game arrays are read from index 1, while view rows are counted from 0.
 */
#include "competitions/tables.h"

#include "world/national.h"

#include <algorithm>
#include <cstdio>

#include "dayengine/world_access.h"
#include "platform/core/paths.h"

namespace tlv {

namespace {

// Uses the fourth character of a league key: "ABC2" gives "2L". A shorter key, even an empty one,
// gives "L", which is why callers test for an empty league first.
std::string LevelMarker(const FixedText<4>& league) {
    const std::string& k = league.str();
    return k.size() >= 4 ? std::string(1, k[3]) + "L" : "L";
}

// The marker names the league a club would move to, so relegation from "ABC1" to "ABC2" is marked
// "2L".
std::string RelegationMarker() { return LevelMarker(Game().CurrentLeague.LowerLeague); }
std::string PromotionMarker() { return LevelMarker(Game().CurrentLeague.UpperLeague); }

// European places of a top division from the working file "pohary".
void EuropeanPlaces(int& champions, int& europa) {
    // Zeroed first, so each early return below means no European places.
    champions = europa = 0;
    const std::string code = Game().CurrentLeague.CountryCode;
    if (!FileCache::Instance().Contains("pohary")) return;
    TSoubor f("pohary");
    while (!f.Eof()) {
        const std::string line = f.ReadLine();
        // This line ends the search, even if the country has not been found by then.
        if (line == "SAC") return;
        if (line != code) continue;
        SByte c = 0, e = 0;
        // Ten numbers follow the country code: the first five add up to the Champions League
        // places, the next five to the Europa League ones. For example 2, 1, 1, 0, 0 makes 4. A
        // file that ends early leaves the sum reached so far.
        for (int i = 0; i < 5 && !f.Eof(); ++i) c = int(c) + f.ReadInt();
        for (int i = 0; i < 5 && !f.Eof(); ++i) e = int(e) + f.ReadInt();
        champions = c;
        europa = e;
        return;
    }
}

}  // namespace

// Writes the number with a decimal comma and cuts it to the given length without rounding: 2 / 3
// with 4 characters becomes "0,66", and 1.5 stays "1,5" because substr stops at the end of the
// text.
std::string ShortAverage(double value, int chars) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s.substr(0, std::size_t(chars));
}

uint32_t ZoneColour(const std::string& marker) {
    auto& g = Game();
    // The league is tested for being empty because its marker would still be "L" and could match.
    // Relegation is tried before promotion, which decides the case where both markers are the
    // same.
    if (!g.CurrentLeague.LowerLeague.empty() && marker == RelegationMarker()) return kZoneRelegation;
    if (!g.CurrentLeague.UpperLeague.empty() && marker == PromotionMarker()) return kZonePromotion;
    if (marker == "EL") return kZoneEuropaLeague;
    if (marker == "LM") return kZoneChampionsLeague;
    return kScreenColour;
}

// Depends on the current league just as ZoneColour does, so it must be asked while that league is
// still loaded. Unknown markers, "---" among them, give an empty name, and the caller then draws
// nothing.
std::string ZoneIcon(const std::string& marker) {
    auto& g = Game();
    if (marker == "EL") return "europa_league.png";
    if (!g.CurrentLeague.LowerLeague.empty() && marker == RelegationMarker()) return "relegation.png";
    if (!g.CurrentLeague.UpperLeague.empty() && marker == PromotionMarker()) return "promotion.png";
    if (marker == "LM") return "champions_league.png";
    return {};
}

TableView LeagueTableView(const std::string& mode) {
    auto& g = Game();
    const Tliga& L = g.CurrentLeague;
    const int T = L.TeamCount;
    TableView v;
    // The slot's range is checked here once, so the code for the table can use it as an index
    // later.
    const bool userClub = !IsNationalTeamSelected() && g.UserTeamSlot >= 1 && g.UserTeamSlot <= T;
    if (mode == "tymu") {
        v.heading = L.Name.str() + " - Tabulka týmů";
        v.header = {"M", "Tým", "B", "Z", "Skóre", "V", "R", "P", "MvP"};
        // Indexed by table position; entry 0 is unused.
        std::vector<std::string> markers(std::size_t(T + 1), "---");
        if (!L.UpperLeague.empty())
            for (int r = 1; r <= std::min(T, int(L.Promoted)); ++r) markers[std::size_t(r)] = PromotionMarker();
        // Counts up from the bottom: with 16 clubs and 2 relegated, positions 16 and 15 are
        // marked. The limit of 1 keeps a large Relegated from running past the top.
        if (!L.LowerLeague.empty())
            for (int r = T; r >= std::max(1, T - int(L.Relegated) + 1); --r) markers[std::size_t(r)] = RelegationMarker();
        // Only a league with nothing above it gets European places. They are written last and so
        // replace a relegation marker on the same position.
        if (L.UpperLeague.empty()) {
            int C = 0, E = 0;
            EuropeanPlaces(C, E);
            // With C = 4 and E = 2, positions 1 to 4 become "LM" and 5 to 6 become "EL".
            for (int r = 1; r <= std::min(T, C); ++r) markers[std::size_t(r)] = "LM";
            for (int r = C + 1; r <= std::min(T, C + E); ++r) markers[std::size_t(r)] = "EL";
        }
        // Rows are prepared by position before any club is placed, so a position no club holds
        // still has its colour and nine empty cells.
        v.rows.resize(std::size_t(T));
        for (int r = 1; r <= T; ++r) {
            v.rows[std::size_t(r - 1)].marker = markers[std::size_t(r)];
            v.rows[std::size_t(r - 1)].background = ZoneColour(markers[std::size_t(r)]);
            v.rows[std::size_t(r - 1)].cells.assign(9, "");
        }
        for (int c = 1; c <= T; ++c) {
            const Ttym& t = g.LeagueTeams[c];
            const int pos = t.Position;
            // A position outside 1 to T would index past the rows, so that club is left out.
            if (pos < 1 || pos > T) continue;
            TableRow& row = v.rows[std::size_t(pos - 1)];
            row.clubSlot = c;
            row.user = userClub && c == g.UserTeamSlot;
            // Only the cells are replaced; the row's marker and background stay from the pass
            // above. The games played are taken from the round, not the club: in round 8 each club
            // shows 7. A half-season position below 1 is shown as a dash.
            row.cells = {std::to_string(pos),
                         t.Name.str(),
                         std::to_string(t.Points),
                         std::to_string(int(g.LeagueRound) - 1),
                         std::to_string(int(t.GoalsFor)) + ":" + std::to_string(int(t.GoalsAgainst)),
                         std::to_string(int(t.Won)),
                         std::to_string(int(t.Drawn)),
                         std::to_string(int(t.Lost)),
                         t.HalfSeasonPosition < 1 ? std::string("   -") : std::to_string(int(t.HalfSeasonPosition))};
        }
        if (userClub) v.selectedRow = g.LeagueTeams[g.UserTeamSlot].Position;
        return v;
    }

    // Statistics lists, built from the players sorted by their rank (ties
    // and stale ranks can no longer overwrite each other's rows).
    struct Entry {
        // Here club indexes LeagueTeams and slot indexes that club's Players, both counted from 1.
        int rank, club, slot;
    };
    std::vector<Entry> entries;
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty()) continue;
            int rank = 0;
            // ScorerRank serves two lists: players at position "B" are listed under "brankaru",
            // the others under "strelcu".
            if (mode == "strelcu" && p.Position != "B") rank = p.ScorerRank;
            else if (mode == "brankaru" && p.Position == "B") rank = p.ScorerRank;
            else if (mode == "znamky") rank = p.MarkRank;
            // Rank 0 means not listed. A mode that matches none of the three leaves the rank at 0
            // for everyone and so yields an empty list.
            if (rank > 0) entries.push_back({rank, c, j});
        }
    // The sort is stable, so players of equal rank stay in order of club and then player slot.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
    const char* title = mode == "strelcu" ? "Nejlepší střelci" : mode == "brankaru" ? "Nejlepší brankáři" : "Nejvyšší známky";
    v.heading = L.Name.str() + " - " + title;
    if (mode == "strelcu") v.header = {"M", "Jméno hráče", "G", "Z", "Z týmu", "P", "FS", "TS", "Pr"};
    else if (mode == "brankaru") v.header = {"M", "Jméno hráče", "Pr", "Z", "Z týmu", "P", "FS", "TS", "Nul"};
    else v.header = {"M", "Jméno hráče", "Zn", "Z", "Z týmu", "P", "FS", "TS", "Stát"};
    for (const Entry& e : entries) {
        const Ttym& club = g.LeagueTeams[e.club];
        const Thrac& p = club.Players[e.slot];
        const int m = p.SeasonMatches;
        // Without a match played the average is "0", which avoids dividing by zero. Five goals in
        // 3 matches give 1.666..., cut to "1,66".
        auto avg = [&](double x) { return m > 0 ? ShortAverage(x / m, 4) : std::string("0"); };
        TableRow row;
        row.clubSlot = e.club;
        row.user = e.club == g.UserTeamSlot;
        std::string third, last;
        // The third and last cells change with the list: total and average goals, then average
        // goals and clean sheets, then average mark and nationality.
        if (mode == "strelcu") {
            third = std::to_string(p.SeasonGoals);
            last = avg(p.SeasonGoals);
        } else if (mode == "brankaru") {
            third = avg(p.SeasonGoals);
            last = std::to_string(int(p.CleanSheets));
        } else {
            third = avg(int(p.MarkSum));
            last = p.Nationality.str();
        }
        row.cells = {std::to_string(e.rank) + ".", PlayerFullName(p.Name.str()), third, std::to_string(m), club.ShortName.str(),
                     PositionLetter(p.Position.str()), std::to_string(int(p.FS)), std::to_string(int(p.TS)), last};
        v.rows.push_back(row);
    }
    if (!v.rows.empty()) v.selectedRow = 1;
    return v;
}

// Once the current round has been played the counter still points at it, so one is taken off; the
// result never exceeds the season's last round.
int FixturesStartRound() {
    auto& g = Game();
    int r = g.LeagueRound - (g.LeagueRoundPlayed ? 1 : 0);
    return std::min(r, g.CurrentLeague.rounds());
}

// Wraps round: in a season of 30 rounds, round 1 is preceded by 30, and NextRound leads from 30
// back to 1.
int PreviousRound(int round) { return round - 1 == 0 ? Game().CurrentLeague.rounds() : round - 1; }
int NextRound(int round) { return round + 1 == Game().CurrentLeague.rounds() + 1 ? 1 : round + 1; }

TableView RoundFixturesView(int r) {
    auto& g = Game();
    TableView v;
    v.header = {"Domácí tým", "Hostující tým", "V"};
    v.heading = g.CurrentLeague.Name.str() + " - " + std::to_string(r) + ". kolo";
    const int T = g.CurrentLeague.TeamCount;
    // Half as many matches as clubs, and at most 12 of them.
    for (int i = 1; i <= std::min(T / 2, 12); ++i) {
        const TFixture& f = g.LeagueSchedule[r][i];
        TableRow row;
        const Ttym& home = g.LeagueTeams[f.Home];
        const Ttym& away = g.LeagueTeams[f.Away];
        std::string result = "-:-";
        // A score appears only for rounds before the current one; otherwise the row shows "-:-".
        // The record is looked up by the home club's slot and the round.
        if (g.LeagueRound > r) {
            const TMatchRecord& rec = g.LeagueResults[f.Home][r];
            result = std::to_string(int(rec.Teams[1].Goals)) + ":" + std::to_string(int(rec.Teams[2].Goals));
        }
        row.cells = {home.Name.str(), away.Name.str(), result};
        row.clubSlot = f.Home;
        if (!IsNationalTeamSelected() && (f.Home == g.UserTeamSlot || f.Away == g.UserTeamSlot)) {
            row.user = true;
            v.selectedRow = i;
        }
        v.rows.push_back(row);
    }
    return v;
}

TableView QualifierFixturesView() {
    auto& g = Game();
    TableView v;
    v.header = {"Domácí tým", "Hostující tým", "V"};
    v.heading = "Reprezentační zápasy";
    // Ten matches are listed in stored order. Capacity above 0 is the sign that a score is to be
    // printed.
    for (int m = 1; m <= 10; ++m) {
        const TQualifierMatch& q = g.QualifierGroups[m];
        TableRow row;
        row.cells = {CountryNameFromCode(q.Teams[1].CountryCode.str()), CountryNameFromCode(q.Teams[2].CountryCode.str()),
                     q.Capacity > 0 ? std::to_string(int(q.Teams[1].Goals)) + ":" + std::to_string(int(q.Teams[2].Goals))
                                    : std::string("-:-")};
        v.rows.push_back(row);
    }
    // Capped at 10 so that the selection stays within the rows just added.
    v.selectedRow = std::min(10, int(g.QualifierGroup));
    return v;
}

TableView TournamentChampionsView() {
    auto& g = Game();
    TableView v;
    v.header = {"Mistr světa", "Poř.", "Mistr Evropy", "Poř."};
    for (int i = 1; i <= 10; ++i) {
        TableRow row;
        row.cells = {CountryNameFromCode(g.TournamentHostsA[i].FirstCode.str()), g.TournamentHostsA[i].HostCode.str(),
                     CountryNameFromCode(g.TournamentHostsB[i].FirstCode.str()), g.TournamentHostsB[i].HostCode.str()};
        v.rows.push_back(row);
    }
    // An "s" anywhere in the code takes the row from the first pair of columns' counter, otherwise
    // from the second's.
    v.selectedRow = g.TournamentCode.str().find('s') != std::string::npos ? int(g.TournamentHostA) : int(g.TournamentHostB);
    return v;
}

int QualifierGroupCount() { return Game().TournamentCode == "ks" ? 16 : 8; }

// Returns sorted copies, leaving the stored group in its own order. The size is held between 0 and
// 6, so an empty group gives an empty list.
std::vector<TGroupRow> OrderedQualifierGroup(int group) {
    auto& g = Game();
    const int size = std::clamp(int(g.EuroQualifierGroupSizes[group]), 0, 6);
    std::vector<TGroupRow> rows;
    for (int r = 1; r <= size; ++r) rows.push_back(g.EuroQualifierGroups[group][r]);
    // Points decide first, then goal difference, then goals scored: at equal points 5:2 beats 6:4,
    // and 6:3 beats 5:2.
    auto better = [](const TGroupRow& a, const TGroupRow& b) {
        if (a.Points != b.Points) return a.Points > b.Points;
        const int da = a.GoalsFor - a.GoalsAgainst, db = b.GoalsFor - b.GoalsAgainst;
        if (da != db) return da > db;
        return a.GoalsFor > b.GoalsFor;
    };
    // Neighbours are swapped only when the lower one is strictly better, so teams equal in all
    // three keep their stored order. As many passes as rows are enough for any starting order.
    for (int pass = 0; pass < size; ++pass)
        for (int k = 0; k + 1 < size; ++k)
            if (better(rows[std::size_t(k + 1)], rows[std::size_t(k)])) std::swap(rows[std::size_t(k)], rows[std::size_t(k + 1)]);
    return rows;
}

TableView QualifierGroupView(int group) {
    auto& g = Game();
    TableView v;
    v.header = {"M", "Tým", "B", "Skóre"};
    v.heading = std::to_string(group) + ". kvalifikační skupina " + (g.TournamentCode == "ks" ? "MS" : "ME");
    const std::vector<TGroupRow> rows = OrderedQualifierGroup(group);
    const int size = int(rows.size());
    for (int k = 0; k < size; ++k) {
        const TGroupRow& r = rows[std::size_t(k)];
        TableRow row;
        row.cells = {std::to_string(k + 1) + ".", r.TeamName.str(), std::to_string(int(r.Points)),
                     std::to_string(int(r.GoalsFor)) + ":" + std::to_string(int(r.GoalsAgainst))};
        // Highlighted: the first of a group of five, the first two of a group of six.
        row.user = k < (size == 6 ? 2 : 1);
        v.rows.push_back(row);
    }
    return v;
}

TableView QualifierGroupMatchesView(int group) {
    auto& g = Game();
    TableView v;
    v.header = {"Týmy", "V"};
    // Five teams make two pairs with one left over; any other size is read as three matches.
    const int matches = g.EuroQualifierGroupSizes[group] == 5 ? 2 : 3;
    // Each match takes two rows, home above away, so match m fills view rows 2m - 2 and 2m - 1.
    // The goals stay blank until Played is above 0.
    for (int m = 1; m <= matches; ++m) {
        const TQualifierFixture& f = g.EuroQualifierFixtures[group][m];
        TableRow home, away;
        home.cells = {CountryNameFromCode(f.HomeCode.str()), f.Played > 0 ? std::to_string(int(f.HomeGoals)) : ""};
        away.cells = {CountryNameFromCode(f.AwayCode.str()), f.Played > 0 ? std::to_string(int(f.AwayGoals)) : ""};
        v.rows.push_back(home);
        v.rows.push_back(away);
    }
    return v;
}

std::string CountryNameFromCode(const std::string& code) { return CountryNameOfCode(code); }

// Finds the code for a country name by going through the data file from the start; an unknown name
// gives an empty string.
std::string CountryCodeFromName(const std::string& name) {
    const DataFile f = DataFile::Read("update\\data\\narodni.tlv");
    // A record is six lines: code, name and four numbers. The bound i + 5 lets only complete
    // records through, so leftover lines at the end are ignored.
    for (std::size_t i = 0; i + 5 < f.Lines.size(); i += 6) {
        for (std::size_t k = 2; k < 6; ++k) StrToInt(f.Lines[i + k]);  // the figures must be numbers
        if (f.Lines[i + 1] == name) return f.Lines[i];
    }
    return {};
}

// Reads the club in the user's slot, so that slot must be a valid index when this is called.
std::string MoneyText() {
    auto& g = Game();
    return "Máte na kontě " + FormatMoney64(g.LeagueTeams[g.UserTeamSlot].Money) + "€";
}

}  // namespace tlv
