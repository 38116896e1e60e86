/*
 * Carries a championship's finals from the group tables through the knockout draws to the winner
 * and the next host. Results are added to the group rows, the rows are put in order, the first two
 * of a group enter a working draw list, and the winners of a knockout stage refill that list for
 * the next draw. The functions share tables in Game() and pick between the two tournaments by the
 * settings passed in. Groups must be ordered before the first knockout draw, which reads rows 1
 * and 2, and a stage's goals must be in its records before its winners advance.
 */
#include "dayengine/tournament.h"

#include "dayengine/dayframe.h"
#include "dayengine/dayservices.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/national.h"

namespace tlv {
namespace {

// The attempt of a knockout draw that stands whatever the group test says.
constexpr int kDrawAttempts = 100;
// The attempt of the host choice from which the fixed choice is taken.
constexpr int kHostAttempts = 300;

// False for any code while no national team is selected, so the checks of qualifiers and winners
// below then record no board goal.
bool IsUsersCountry(const std::string& code) {
    return IsNationalTeamSelected() && Game().CurrentLeague.CountryCode.str() == code;
}

void BoardGoalMet() {
    JournalValue(Game().NationalBoardGoalMet);
    Game().NationalBoardGoalMet = true;
}

// Layer 1 is the working list. Its entry 0 is the swap cell of the shuffle, and layer 0 supplies
// the values that empty the list after a draw.
TDrawEntry& DrawEntry(int k) { return Game().TournamentDraw[1][k]; }

TDrawEntry EntryOf(const TMatchTeam& side) {
    TDrawEntry e;
    e.Name = side.TeamName.str();
    e.Code = side.LeagueKey.str();
    e.CountryCode = side.CountryCode.str();
    return e;
}

// Side 2 is the answer whenever side 1 has not scored more, so a 1:1 record gives 2.
int WinnerSide(const TMatchRecord& rec) { return rec.Teams[1].Goals > rec.Teams[2].Goals ? 1 : 2; }

// The draw and match tables serve both tournaments and are named each time; of the group tables
// just the one in use is. Functions that write these tables call this first.
void NameTournamentTables(const TournamentKind& t) {
    auto& g = Game();
    if (t.code == "ms") JournalValue(g.TournamentGroupsA);
    else JournalValue(g.TournamentGroupsB);
    JournalValue(g.TournamentDraw);
    JournalValue(g.TournamentMatches);
}

}  // namespace

// The settings are a function-local static, built at the first call and kept, so references and
// pointers to them stay valid and nobody frees them.
const TournamentKind& WorldCup() {
    static const TournamentKind k{"ms", 7, 8, "Mistrovství světa", "update\\repre\\porms.tlv"};
    return k;
}
const TournamentKind& EuroChampionship() {
    static const TournamentKind k{"me", 6, 4, "Mistrovství Evropy", "update\\repre\\porme.tlv"};
    return k;
}

const TournamentKind* RunningTournament() {
    const std::string code = Game().TournamentCode.str();
    if (code == "ms") return &WorldCup();
    if (code == "me") return &EuroChampionship();
    return nullptr;
}

// There is no range check. Group 0 is a real part of the table, which OrderTournamentGroups uses
// as working space.
TGroupRow& TournamentGroupRow(const TournamentKind& t, int group, int row) {
    auto& g = Game();
    return t.code == "ms" ? g.TournamentGroupsA[group][row] : g.TournamentGroupsB[group][row];
}

THolder& TournamentHolder(const TournamentKind& t) { return t.code == "ms" ? Game().WorldCupHolder : Game().EuroHolder; }
SByte& TournamentEditionNumber(const TournamentKind& t) {
    return t.code == "ms" ? Game().TournamentHostA : Game().TournamentHostB;
}
THostEntry& TournamentEdition(const TournamentKind& t, int edition) {
    // The host tables hold ten editions; a longer career's later editions have
    // no host, and what is written of them is dropped.
    if (edition < 0 || edition > 10) {
        // One entry is shared by all out-of-range calls and reset at each of them, so an earlier
        // dropped write cannot be read back. Edition 10 is still a real entry, 11 comes here.
        static THostEntry beyond;
        beyond = THostEntry{};
        return beyond;
    }
    return t.code == "ms" ? Game().TournamentHostsA[edition] : Game().TournamentHostsB[edition];
}

int TournamentGroupOf(const TournamentKind& t, const std::string& countryCode) {
    // Without this an empty code would match a row that has no country yet.
    if (countryCode.empty()) return 0;
    for (int grp = 1; grp <= t.groups; ++grp)
        for (int r = 1; r <= 4; ++r)
            if (TournamentGroupRow(t, grp, r).CountryCode.str() == countryCode) return grp;
    return 0;
}

// The cut at 40 comes after the mark is added, so a name close to that length loses part of the
// mark.
std::string WithQualifiedMark(const std::string& teamName) { return Utf8Left(teamName + " (P)", 40); }

// Rows and records are matched by team name, so both must spell it alike. The figures are added to
// what the rows hold: a second call for the same stage would count its results twice.
void AddTournamentGroupResults(const TournamentKind& t, int stage) {
    auto& g = Game();
    NameTournamentTables(t);
    const int matches = g.TournamentTeams[stage] / 2;
    for (int grp = 1; grp <= t.groups; ++grp)
        for (int r = 1; r <= 4; ++r) {
            TGroupRow& row = TournamentGroupRow(t, grp, r);
            if (row.TeamName.empty()) continue;
            for (int i = 1; i <= matches; ++i) {
                const TMatchRecord& rec = g.TournamentMatches[stage][i];
                for (int s = 1; s <= 2; ++s) {
                    if (rec.Teams[s].TeamName.str() != row.TeamName.str()) continue;
                    // 3 - s is the opponent. A 2:1 result gives side 1 three points, 2 goals for
                    // and 1 against.
                    const int gf = rec.Teams[s].Goals, ga = rec.Teams[3 - s].Goals;
                    if (gf > ga) row.Points = row.Points + 3;
                    else if (gf == ga) row.Points = row.Points + 1;
                    row.GoalsFor = row.GoalsFor + gf;
                    row.GoalsAgainst = row.GoalsAgainst + ga;
                }
            }
        }
}

// Bubble sort of neighbouring rows; four passes are more than enough for four rows. Rows trade
// places only when the lower one is strictly ahead.
void OrderTournamentGroups(const TournamentKind& t) {
    NameTournamentTables(t);
    // With points level, 5:3 and 3:1 both have a difference of 2, so the 5 goals scored decide.
    auto ahead = [](const TGroupRow& a, const TGroupRow& b) {
        if (a.Points != b.Points) return a.Points > b.Points;
        const int da = a.GoalsFor - a.GoalsAgainst, db = b.GoalsFor - b.GoalsAgainst;
        if (da != db) return da > db;
        return a.GoalsFor > b.GoalsFor;
    };
    // Row 0 of group 0 carries the swap and is then overwritten with row 1, so row 1 has to stay
    // blank.
    TGroupRow& scratch = TournamentGroupRow(t, 0, 0);
    const TGroupRow& blank = TournamentGroupRow(t, 0, 1);
    for (int grp = 1; grp <= t.groups; ++grp)
        for (int pass = 0; pass < 4; ++pass)
            for (int r = 1; r <= 3; ++r) {
                TGroupRow& upper = TournamentGroupRow(t, grp, r);
                TGroupRow& lower = TournamentGroupRow(t, grp, r + 1);
                if (!ahead(lower, upper)) continue;
                scratch = upper;
                upper = lower;
                lower = scratch;
                scratch = blank;
            }
}

void DrawFirstKnockoutStage(const TournamentKind& t) {
    auto& g = Game();
    NameTournamentTables(t);
    const std::string own = g.CurrentLeague.CountryCode.str();
    for (int grp = 1; grp <= t.groups; ++grp)
        for (int r = 1; r <= 2; ++r) {
            const TGroupRow& row = TournamentGroupRow(t, grp, r);
            // Two entries for a group, side by side: group 1 fills 1 and 2, group 3 fills 5 and 6.
            TDrawEntry& e = DrawEntry(2 * grp - 2 + r);
            e.Name = row.TeamName.str();
            e.Code = row.Key.str();
            e.CountryCode = row.CountryCode.str();
            // Qualifying means reaching stage 4, which meets a board goal of 4 or lower.
            if (g.NationalBoardGoal <= 4 && IsUsersCountry(row.CountryCode.str())) BoardGoalMet();
        }
    DrawKnockoutStage(t, 4, true);
}

void AdvanceKnockoutWinners(const TournamentKind& t, int stage) {
    auto& g = Game();
    NameTournamentTables(t);
    const int matches = g.TournamentTeams[stage] / 2;
    for (int i = 1; i <= matches; ++i) {
        TMatchRecord& rec = g.TournamentMatches[stage][i];
        TMatchTeam& winner = rec.Teams[WinnerSide(rec)];
        // The entry is copied before the name gets its mark; the other way round the mark would
        // travel into the next fixtures.
        DrawEntry(i) = EntryOf(winner);
        winner.TeamName = WithQualifiedMark(winner.TeamName.str());
        // Winning stage 4 puts the team in stage 5, so a goal of 5 or lower is met.
        if (g.NationalBoardGoal <= stage + 1 && IsUsersCountry(winner.CountryCode.str())) BoardGoalMet();
    }
    // The final is drawn without the group test: with final stage 7, stage 6 is still tested and
    // stage 7 is not.
    DrawKnockoutStage(t, stage + 1, stage + 1 < t.finalStage);
}

// Entry n / 2 + i becomes side 1 and entry i side 2 of match i, so with 16 teams entry 9 meets
// entry 1.
void DrawKnockoutStage(const TournamentKind& t, int stage, bool groupTest) {
    auto& g = Game();
    NameTournamentTables(t);
    const int n = g.TournamentTeams[stage];
    auto shuffle = [&] {
        for (int i = 1; i <= n; ++i) {
            const int j = Random(n) + 1;
            DrawEntry(0) = DrawEntry(i);
            DrawEntry(i) = DrawEntry(j);
            DrawEntry(j) = DrawEntry(0);
            DrawEntry(0) = TDrawEntry{};
        }
    };
    auto passes = [&] {
        for (int i = 1; i <= n / 2; ++i) {
            const int a = TournamentGroupOf(t, DrawEntry(i).CountryCode.str());
            // Group 0 means the country was found in no group, so two such teams are not taken for
            // group rivals.
            if (a != 0 && a == TournamentGroupOf(t, DrawEntry(n / 2 + i).CountryCode.str())) return false;
        }
        return true;
    };
    // Both tournaments stop at the 100th attempt: a draw with no fitting
    // order must not hold the day for ever.
    for (int attempt = 1;; ++attempt) {
        shuffle();
        if (!groupTest || passes()) break;
        if (attempt >= kDrawAttempts) {
            if (Services().Beep) Services().Beep();
            break;
        }
    }
    for (int i = 1; i <= n / 2; ++i) {
        TMatchRecord& rec = g.TournamentMatches[stage][i];
        for (int s = 1; s <= 2; ++s) {
            const TDrawEntry& e = DrawEntry(s == 1 ? n / 2 + i : i);
            rec.Teams[s].TeamName = e.Name.str();
            rec.Teams[s].LeagueKey = e.Code.str();
            rec.Teams[s].CountryCode = e.CountryCode.str();
        }
    }
    // All 32 entries are reset, not just the n drawn, and only after the fixtures have been copied
    // out of them.
    for (int k = 1; k <= 32; ++k) DrawEntry(k) = g.TournamentDraw[0][k];
}

void RecordTournamentWinner(const TournamentKind& t) {
    auto& g = Game();
    NameTournamentTables(t);
    THolder& holder = TournamentHolder(t);
    JournalValue(holder);
    JournalValue(g.TournamentHostsA);
    JournalValue(g.TournamentHostsB);
    const TMatchRecord& rec = g.TournamentMatches[t.finalStage][1];
    const TMatchTeam& winner = rec.Teams[rec.Teams[1].Goals > rec.Teams[2].Goals ? 1 : 2];
    holder.Name = winner.TeamName.str();
    holder.CountryCode = winner.CountryCode.str();
    TournamentEdition(t, TournamentEditionNumber(t)).FirstCode = winner.CountryCode.str();
    if (IsUsersCountry(winner.CountryCode.str())) BoardGoalMet();
}

std::string ChooseNextTournamentHost(const TournamentKind& t) {
    auto& g = Game();
    const int edition = TournamentEditionNumber(t);
    // From here on edition + 1 is at most 10, the last entry of the host tables.
    if (edition >= 10) return {};
    JournalValue(g.TournamentHostsA);
    JournalValue(g.TournamentHostsB);
    const DataFile hosts = DataFile::Read(t.hostsFile);
    const int n = int(hosts.Lines.size());
    const std::string worldHolder = g.WorldCupHolder.CountryCode.str(), euroHolder = g.EuroHolder.CountryCode.str();
    // Both tournaments are searched, so having hosted one also bars a country from the other.
    auto earlierHost = [&](const std::string& c) {
        for (int e = 1; e <= 4; ++e)
            if (g.TournamentHostsA[e].HostCode.str() == c || g.TournamentHostsB[e].HostCode.str() == c) return true;
        return false;
    };
    auto rejected = [&](const std::string& c) {
        if (c == worldHolder || earlierHost(c)) return true;
        if (t.code == "ms") {
            static const char* const zone[] = {"USA", "MEX", "JAM", "COS", "CAN", "TRI"};
            bool americas = false;
            for (const char* z : zone) americas = americas || worldHolder == z;
            return americas && (c == "USA" || c == "MEX");
        }
        return c == euroHolder;
    };
    std::string chosen;
    // An empty list skips the loop, so Random is not asked for a number out of 0 and the fixed
    // choice applies.
    for (int attempt = 1; n > 0; ++attempt) {
        const int r = Random(n) + 1;
        const std::string cand = Utf8Left(hosts.Lines[std::size_t(r - 1)], 3);
        if (!rejected(cand)) {
            chosen = cand;
            break;
        }
        if (attempt >= kHostAttempts) break;
    }
    if (chosen.empty()) {
        if (t.code == "ms") chosen = worldHolder == "ENG" ? "FRA" : "ENG";
        else {
            // The fixed choice avoids both holders. With ESP as European and ENG as world holder,
            // ENG becomes ESP and then GER.
            chosen = euroHolder == "ENG" ? "FRA" : "ENG";
            if (worldHolder == chosen) chosen = "ESP";
            if (euroHolder == chosen) chosen = "GER";
        }
    }
    TournamentEdition(t, edition + 1).HostCode = chosen;
    const std::string text = Fmt(t.code == "ms" ? "Příští Mistrovství světa bude pořádat %s."
                                                : "Příští Mistrovství Evropy bude pořádat %s.",
                                 {CountryNameOfCode(chosen)});
    // The message box is the fallback for when QueueMessage returns false.
    if (!QueueMessage(text)) ShowGameMessage(t.title, text, {"OK"});
    return chosen;
}

}  // namespace tlv
