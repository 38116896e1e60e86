/*
 * Builds the cup screen's contents for a competition code and a stage, steps between stages, and
 * serves the button of a match. "np", "lm", "pu" and "rt" are read from stage records, "sp" and
 * "ptlv" show a single match, and "prat" gathers the league clubs' friendlies. A stage counts as
 * played once the competition's progress counter is past it. Rows count from 1, and the row shown
 * must lead back to the same match in CupStageRecord or FriendlyRowClub. Other screens get their
 * mode through game state fields that are set before OpenScreen and cleared after it.
 */
#include "competitions/cupscreen.h"

#include <algorithm>

#include "competitions/tables.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/qualifying.h"

namespace tlv {

namespace {

// The code "ms" decides more than the name: the number of stages, the titles of the knockout
// rounds, and which group tables are read.
bool WorldCup() { return Game().TournamentCode.str() == "ms"; }
int LastTournamentStage() { return WorldCup() ? 7 : 6; }
std::string TournamentName() { return WorldCup() ? "Mistrovství světa" : "Mistrovství Evropy"; }

bool RecordBased(const std::string& code) { return code == "np" || code == "lm" || code == "pu" || code == "rt"; }

// Matches listed for a stage of a record-based competition.
int StageMatches(const std::string& code, int stage) {
    const auto& g = Game();
    // The tables hold teams, two to a match: 32 teams in a stage give 16 rows.
    if (code == "np") return g.NationalCupTeams[stage] / 2;
    if (code == "lm") return g.ChampionsLeagueTeams[stage] / 2;
    if (code == "pu") return g.EuropaLeagueTeams[stage] / 2;
    if (code == "rt") return g.TournamentTeams[stage] / 2;
    return 0;
}

// "%s. předkolo" / "Odvety %s. předkola" of a qualifying stage 1..8.
std::string QualifyingRound(int stage) {
    // Two stages make one round, first matches on the odd stage and returns on the even one:
    // stages 3 and 4 both give round 2.
    const std::string round = std::to_string((stage + 1) / 2);
    return stage % 2 ? round + ". předkolo" : "Odvety " + round + ". předkola";
}

std::string ResultText(const TMatchRecord& m, bool played) {
    if (!played) return "-:-";
    return std::to_string(int(m.Teams[1].Goals)) + ":" + std::to_string(int(m.Teams[2].Goals));
}

bool Listed(const TFriendlyMatch& f) {
    const auto& g = Game();
    // A friendly within the user's league is listed only from the home club's entry, so a match
    // entered at both clubs makes one row. Against a club of another league it is listed at either
    // venue.
    return !f.OpponentKey.empty() && (f.OpponentLeague.str() != g.CurrentLeague.Key.str() || f.Venue.str() == "Doma");
}

// The user's club (or, in the tournament, his country) by name.
std::string UserName(const std::string& code) {
    const auto& g = Game();
    // This name is compared with the team cells of the rows to find the user's match, so the
    // tournament needs the country's name there.
    return code == "rt" ? g.CurrentLeague.CountryName.str() : g.UserTeam().Name.str();
}

std::string LogoOf(const std::string& code) {
    if (code == "np") return "i_cup_" + Game().CurrentLeague.CountryCode.str() + ".png";
    if (code == "sp") return "i_supercup.png";
    if (code == "ptlv") return "i_tlv.png";
    if (code == "lm") return "i_lm.png";
    if (code == "pu") return "i_uefa.png";
    if (code == "rt") return "i_fifa.png";
    if (code == "prat") return "i_friendly.png";
    return {};
}

// With the counter at 3, stages up to 2 are played and stage 3 is still to come.
bool IsPlayed(const std::string& code, int stage) {
    if (code == "prat") return Game().FriendlyNumber > stage;
    return CupProgress(code) > stage;
}

std::string MatchScreenModeOf(const std::string& code) {
    if (code == "np") return "pohn";
    if (code == "sp") return "pohs";
    if (code == "ptlv") return "ptlv";
    if (code == "lm") return "pohc";
    if (code == "pu") return "pohu";
    if (code == "rt") return "pohr";
    return "prat";
}

}  // namespace

int CupProgress(const std::string& code) {
    const auto& g = Game();
    if (code == "np") return g.NationalCupRound;
    if (code == "sp") return g.SuperCupStage;
    if (code == "ptlv") return g.OwnCupStage;
    if (code == "lm") return g.ChampionsLeagueStage;
    if (code == "pu") return g.EuropaLeagueStage;
    if (code == "rt") return g.TournamentStage;
    if (code == "prat") return g.FriendlyNumber;
    // An unknown code has progress 0, so none of its stages from 0 up counts as played.
    return 0;
}

int ClampCupStage(const std::string& code, int stage) {
    // Only the stage directly after the last one is pulled back, as when a finished competition's
    // counter is used as the stage: "np" 7 becomes 6. Other values pass unchanged.
    if ((code == "sp" || code == "ptlv") && stage == 2) return 1;
    if (code == "lm" && stage == 22) return 21;
    if (code == "pu" && stage == 24) return 23;
    if (code == "np" && stage == 7) return 6;
    if (code == "rt" && stage == LastTournamentStage() + 1) return LastTournamentStage();
    return stage;
}

bool CupScreenClosesItself(const std::string& code, bool fromDay) {
    const auto& g = Game();
    // Simulation closes the screen however it was opened. Otherwise it closes itself only when
    // opened from the day with the preview setting for that kind of competition switched off.
    if (g.SimulationMode) return true;
    if (!fromDay) return false;
    return code == "rt" ? !g.GameOptions.SettingPreviewTournaments : !g.GameOptions.SettingPreviewCups;
}

std::string CupStageTitle(const std::string& code, int s) {
    const auto& g = Game();
    if (code == "np") {
        static const char* kLater[] = {"Osmifinále", "Čtvrtfinále", "Semifinále", "Finále"};
        const std::string cup = g.CurrentLeague.CupName.str();
        // The national cup counts from stage 0, so stage 0 reads "1. kolo" and stage 3 is the
        // first entry of kLater. Other stages leave the bare cup name.
        if (s >= 0 && s <= 2) return cup + " - " + std::to_string(s + 1) + ". kolo";
        if (s >= 3 && s <= 6) return cup + " - " + kLater[s - 3];
        return cup;
    }
    if (code == "lm" || code == "pu") {
        const std::string prefix = code == "lm" ? "Liga mistrů - " : "Evropská liga - ";
        if (s >= 1 && s <= 8) return prefix + QualifyingRound(s);
        // Stages 9 to 14 are the six group rounds, so stage 9 gives round 1.
        if (s >= 9 && s <= 14) return prefix + "Skupiny - " + std::to_string(s - 8) + ". kolo";
        static const char* kChampions[] = {"Osmifinále",  "Odvety osmifinále",  "Čtvrtfinále", "Odvety čtvrtfinále",
                                           "Semifinále",  "Odvety semifinále",  "Finále"};
        static const char* kEuropa[] = {"Šestnáctifinále", "Odvety šestnáctifinále", "Osmifinále",
                                        "Odvety osmifinále", "Čtvrtfinále", "Odvety čtvrtfinále",
                                        "Semifinále", "Odvety semifinále", "Finále"};
        // The knockout stages start at 15 in both cups, but "pu" has one more two-legged round:
        // stage 17 is "Čtvrtfinále" in "lm" and "Osmifinále" in "pu".
        if (code == "lm" && s >= 15 && s <= 21) return prefix + kChampions[s - 15];
        if (code == "pu" && s >= 15 && s <= 23) return prefix + kEuropa[s - 15];
        return {};
    }
    if (code == "rt") {
        std::string title = TournamentHostCode(WorldCup()) + ": " + TournamentName() + " - ";
        static const char* kWorld[] = {"Osmifinále", "Čtvrtfinále", "Semifinále", "Finále"};
        static const char* kEuro[] = {"Čtvrtfinále", "Semifinále", "Finále"};
        // Both tournaments have three group rounds. Stage 4 is then "Osmifinále" for "ms" and
        // "Čtvrtfinále" otherwise, which is why the latter ends at stage 6.
        if (s >= 1 && s <= 3) title += "Skupiny - " + std::to_string(s) + ". kolo";
        else if (WorldCup() && s >= 4 && s <= 7) title += kWorld[s - 4];
        else if (!WorldCup() && s >= 4 && s <= 6) title += kEuro[s - 4];
        return title;
    }
    if (code == "sp") return "Evropský superpohár";
    if (code == "ptlv") return "Pohár TLV";
    if (code == "prat") return "Přátelská utkání - " + std::to_string(s) + ". kolo";
    return {};
}

// Returns a pointer into the game state, so a change made through it, such as the watch mark,
// stays. The single-match cups ignore stage and row. Only the row is checked here; the caller
// keeps the stage within the competition's table.
TMatchRecord* CupStageRecord(const std::string& code, int stage, int row) {
    auto& g = Game();
    if (code == "sp") return &g.SuperCupMatch;
    if (code == "ptlv") return &g.OwnCupMatch;
    if (row < 1) return nullptr;
    if (code == "np" && row <= 64) return &g.NationalCupMatches[stage][row];
    if (code == "lm" && row <= 64) return &g.ChampionsLeagueMatches[stage][row];
    if (code == "pu" && row <= 64) return &g.EuropaLeagueMatches[stage][row];
    if (code == "rt" && row <= 16) return &g.TournamentMatches[stage][row];
    return nullptr;
}

int FriendlyRowClub(int friendly, int row) {
    const auto& g = Game();
    // Counts the listed clubs in slot order, the same order and filter as the "prat" rows of
    // BuildCupStageView. If clubs 2, 5 and 9 are listed, row 2 is club 5. A change to one walk
    // must be made in the other too. 0 means no such row.
    int count = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        if (Listed(g.LeagueTeams[c].Friendlies[friendly]) && ++count == row) return c;
    return 0;
}

CupStageView BuildCupStageView(const std::string& code, int s) {
    const auto& g = Game();
    CupStageView v;
    v.title = CupStageTitle(code, s);
    v.logo = LogoOf(code);
    if (code == "np") v.header = {"Domácí tým", "Liga", "Hostující tým", "Liga", "V"};
    else if (code == "rt") v.header = {"První tým", "Stát", "Druhý tým", "Stát", "V"};
    else v.header = {"Domácí tým", "Stát", "Hostující tým", "Stát", "V"};

    const bool played = CupProgress(code) > s;
    if (RecordBased(code)) {
        const int n = StageMatches(code, s);
        // All rows exist before the loop fills them, so leaving it early keeps the row count and
        // the grid's height.
        v.rows.resize(std::size_t(std::max(n, 0)));
        for (int i = 1; i <= n; ++i) {
            // The pointer is used directly, so a stage may not have more matches than
            // CupStageRecord accepts: 64, or 16 in "rt".
            const TMatchRecord& m = *CupStageRecord(code, s, i);
            // The Europa League's list ends at its first empty match; the
            // rows below stay blank.
            if (code == "pu" && m.Teams[1].TeamName.empty()) break;
            auto& cells = v.rows[std::size_t(i - 1)].cells;
            cells[0] = m.Teams[1].TeamName.str();
            cells[2] = m.Teams[2].TeamName.str();
            // National cup clubs share a country, so their league level takes the place of the
            // country code.
            if (code == "np") {
                cells[1] = std::to_string(m.Teams[1].LeagueLevel()) + ".liga";
                cells[3] = std::to_string(m.Teams[2].LeagueLevel()) + ".liga";
            } else {
                cells[1] = m.Teams[1].CountryCode.str();
                cells[3] = m.Teams[2].CountryCode.str();
            }
            cells[4] = ResultText(m, played);
        }
    } else if (code == "sp") {
        const TMatchRecord& m = g.SuperCupMatch;
        v.rows.push_back({{m.Teams[1].TeamName.str(), m.Teams[1].CountryCode.str(), m.Teams[2].TeamName.str(),
                           m.Teams[2].CountryCode.str(), ResultText(m, played)}});
    } else if (code == "ptlv") {
        const std::string country = g.CurrentLeague.CountryCode.str();
        // The teams are not taken from the record: the row sets the country's name against the
        // club now first in the table, and only the score comes from OwnCupMatch. Without a leader
        // the club's cell is empty.
        const int leader = TeamSlotAtPosition(1);
        v.rows.push_back({{g.CurrentLeague.CountryName.str(), country,
                           leader >= 1 ? g.LeagueTeams[leader].Name.str() : std::string(), country,
                           ResultText(g.OwnCupMatch, played)}});
    } else if (code == "prat") {
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
            const Ttym& club = g.LeagueTeams[c];
            const TFriendlyMatch& f = club.Friendlies[s];
            if (!Listed(f)) continue;
            CupScreenRow row;
            // A friendly is stored from the club's point of view; the two pairs are swapped when
            // it plays away, so the home side stands on the left.
            const std::array<std::string, 2> own = {club.Name.str(), club.CountryCode.str()};
            const std::array<std::string, 2> other = {f.OpponentName.str(), f.CountryCode.str()};
            const bool home = f.Venue.str() == "Doma";
            row.cells = {home ? own[0] : other[0], home ? own[1] : other[1], home ? other[0] : own[0],
                         home ? other[1] : own[1],
                         f.NotPlayed ? std::string("-:-")
                                     : std::to_string(int(f.Teams[1].Goals)) + ":" + std::to_string(int(f.Teams[2].Goals))};
            v.rows.push_back(row);
        }
    }

    // The heading counts as a grid row, so 23 matches make 24 rows and bring the scroll bar.
    // Friendlies get none whatever their number.
    const int gridRows = int(v.rows.size()) + 1;
    v.scrollBar = RecordBased(code) && gridRows >= 24;
    v.visibleRows = v.scrollBar ? kCupVisibleRows : gridRows;

    // The user's match: the last row naming his club (or country), marked or not.
    if (code != "sp" && code != "ptlv") {
        // An empty name must not match, or the blank rows at the end of a "pu" list would be taken
        // for the user's match.
        const std::string n = UserName(code);
        for (int i = 1; i <= int(v.rows.size()); ++i) {
            const auto& cells = v.rows[std::size_t(i - 1)].cells;
            for (const std::string& name : {cells[0], cells[2]})
                if (!n.empty() && (name == n || name == n + " (P)")) v.selectedRow = i;
        }
    }
    if (code != "prat") {
        // Cells 1 and 3 are compared with the country code; the empty check keeps blank rows from
        // being coloured when the league has no code.
        const std::string country = g.CurrentLeague.CountryCode.str();
        for (auto& row : v.rows) row.navy = !country.empty() && (row.cells[1] == country || row.cells[3] == country);
    }

    if (code == "np") {
        v.scorersButton = g.NationalCupRound >= 1;
        v.arrows = true;
    } else if (code == "lm" || code == "pu") {
        // Stage 9 is the first group round, so the tables open when the groups are reached, and
        // the scorers at 10, once that first round is played.
        const int stage = code == "lm" ? g.ChampionsLeagueStage : g.EuropaLeagueStage;
        v.groupsButton = stage >= 9;
        v.scorersButton = stage >= 10;
        v.arrows = true;
    } else if (code == "rt") {
        v.groupsButton = true;
        v.scorersButton = g.TournamentStage >= 2;
        v.arrows = true;
    }

    if (code == "rt") {
        v.nationList = g.TomorrowCode.str() == "k";
        const std::string own = g.CurrentLeague.CountryCode.str();
        // Counts from 1 so that 0 can mean the user's country is not in the list; nationSelected
        // counts from 0 and then falls back to the first nation.
        int ownIndex = 0;
        const int groups = WorldCup() ? 8 : 4;
        for (int gr = 1; gr <= groups; ++gr)
            for (int r = 1; r <= 4; ++r) {
                const TGroupRow& row = WorldCup() ? g.TournamentGroupsA[gr][r] : g.TournamentGroupsB[gr][r];
                // Only nations whose country has a league in the game are offered, so the list can
                // be shorter than the groups.
                if (!IsLeagueCountry(row.CountryCode.str())) continue;
                v.nations.push_back(row.TeamName.str());
                if (row.CountryCode.str() == own) ownIndex = int(v.nations.size());
            }
        v.nationSelected = ownIndex > 0 ? ownIndex - 1 : 0;
        // Without a nation in the list the button would open the screen on
        // no country at all.
        v.nominationsButton = v.nationList && !v.nations.empty();
    }
    return v;
}

CupStep PreviousCupStage(const std::string& code, int stage) {
    const auto& g = Game();
    CupStep step{stage, {}};
    if (code == "np") {
        // Stage 0 can be reached only when the preliminary round has teams; otherwise stage 1 is
        // the first and the step stays on it.
        if (stage > 1 || (stage == 1 && g.NationalCupTeams[0] > 0)) step.stage = stage - 1;
    } else if (code == "lm" || code == "pu" || code == "rt") {
        if (stage > 1) step.stage = stage - 1;
    }
    return step;
}

CupStep NextCupStage(const std::string& code, int stage) {
    const auto& g = Game();
    // Starts as "no move". A caller can tell three results apart: a new stage, the same stage
    // without a title at the end of the competition, and the same stage with a title when the next
    // one is not ready to be shown.
    CupStep step{stage, {}};
    if (code == "np") {
        if (stage >= 6) return step;
        if (g.NationalCupRound > stage) step.stage = stage + 1;
        else step.messageTitle = g.CurrentLeague.CupName.str();
    } else if (code == "lm" || code == "pu") {
        const int last = code == "lm" ? 21 : 23;
        // Must come before the record is read, as it keeps stage + 1 within the competition's
        // stages.
        if (stage >= last) return step;
        const TMatchRecord& next =
            code == "lm" ? g.ChampionsLeagueMatches[stage + 1][1] : g.EuropaLeagueMatches[stage + 1][1];
        // A home team in the first match is the sign that the next stage is drawn, so it can be
        // viewed before the present one is played.
        if (!next.Teams[1].TeamName.empty()) step.stage = stage + 1;
        else step.messageTitle = code == "lm" ? "Liga mistrů" : "Evropská liga";
    } else if (code == "rt") {
        // Past the group rounds a stage opens only when the one before it is played: from stage 4
        // the step to 5 needs TournamentStage 5.
        if (stage >= LastTournamentStage()) return step;
        // The three group rounds are drawn together.
        if (g.TournamentStage > stage || stage < 3) step.stage = stage + 1;
        else step.messageTitle = TournamentName();
    }
    return step;
}

namespace {

bool UserPlays(const std::string& code, int stage, int row) {
    const auto& g = Game();
    // The cup's club is the league leader, as in the row BuildCupStageView makes, so the user
    // takes part while his club is first.
    if (code == "ptlv") return TeamSlotAtPosition(1) == g.UserTeamSlot;
    if (code == "prat") {
        const int club = FriendlyRowClub(stage, row);
        // The row may be listed under the other club, when the user's club is its guest, so the
        // opponent's key is checked as well.
        return club == g.UserTeamSlot ||
               (club > 0 && g.LeagueTeams[club].Friendlies[stage].OpponentKey.str() == g.UserTeam().Key.str());
    }
    const TMatchRecord* m = CupStageRecord(code, stage, row);
    const std::string user = g.UserTeam().Name.str();
    return m && (m->Teams[1].TeamName.str() == user || m->Teams[2].TeamName.str() == user);
}

// The pointer leads to the stored mark itself, which ActOnCupMatch writes through; null means the
// row has no match.
UByte* WatchMark(const std::string& code, int stage, int row) {
    auto& g = Game();
    if (code == "prat") {
        const int club = FriendlyRowClub(stage, row);
        return club > 0 ? &g.LeagueTeams[club].Friendlies[stage].Watch : nullptr;
    }
    TMatchRecord* m = CupStageRecord(code, stage, row);
    return m ? &m->Watch : nullptr;
}

}  // namespace

CupMatchButton CupMatchButtonOf(const std::string& code, int stage, int row) {
    CupMatchButton b;
    // A played stage returns before the watch mark and the user's part in the match are looked at:
    // its button shows the details, the user's own match included.
    if (IsPlayed(code, stage)) {
        b.played = true;
        b.picture = "b_ukazat";
        return b;
    }
    if (const UByte* mark = WatchMark(code, stage, row)) {
        if (*mark == 1) b.picture = "b_sledovat";
        else if (*mark == 0) b.picture = "b_nesledovat";
    }
    // The watch choice is hidden for the user's own match.
    b.visible = !UserPlays(code, stage, row);
    return b;
}

CupMatchButton ActOnCupMatch(const std::string& code, int stage, int row) {
    auto& g = Game();
    // The state is worked out afresh from the game, so a call for a hidden button changes nothing.
    CupMatchButton b = CupMatchButtonOf(code, stage, row);
    if (!b.visible) return b;
    if (!b.played) {
        UByte* mark = WatchMark(code, stage, row);
        if (!mark) return b;
        // Only 0 switches watching on; any other value goes back to 0.
        const bool watch = *mark == 0;
        *mark = watch ? 1 : 0;
        b.picture = watch ? "b_sledovat" : "b_nesledovat";
        return b;
    }
    if (code == "prat") {
        const int club = FriendlyRowClub(stage, row);
        if (club == 0) return b;
        // WorkTeam must be filled first, because LastMatch is taken from its friendlies. After the
        // screen closes it gets the entry of slot 0, not the team it held before the call.
        g.WorkTeam = g.LeagueTeams[club];
        g.ShownRound = stage;
        g.MatchScreenMode = "prat";
        g.LastMatch = g.WorkTeam.Friendlies[stage].Sides;
        OpenScreen("Tdetailyf");
        g.MatchScreenMode = "";
        g.ShownRound = 0;
        g.WorkTeam = g.LeagueTeams[0];
        return b;
    }
    const TMatchRecord* m = CupStageRecord(code, stage, row);
    if (!m) return b;
    g.MatchScreenMode = MatchScreenModeOf(code);
    // The marks are cut in ShownMatch and not in the stage record, where " (P)" still tells who
    // went through.
    g.ShownMatch = *m;
    if (RecordBased(code))
        for (int s = 1; s <= 2; ++s) {
            const std::string name = g.ShownMatch.Teams[s].TeamName.str();
            if (name.find(" (P)") != std::string::npos) g.ShownMatch.Teams[s].TeamName = name.substr(0, name.size() - 4);
        }
    // Filled only after the cut, so the details screen gets the names without the mark in both
    // fields.
    g.LastMatch.assignFrom(g.ShownMatch);
    OpenScreen("Tdetailyf");
    g.MatchScreenMode = "";
    return b;
}

bool CupCrestsShown(const std::string& code) {
    const auto& o = Game().GameOptions;
    return code == "rt" ? o.SettingTournamentKits : o.SettingCupKits;
}

std::string CupCrestName(const std::string& cell) {
    // Only a mark at the very end is cut. The length is tested first because size() - 4 is
    // unsigned and would wrap for shorter names.
    if (cell.size() >= 4 && cell.compare(cell.size() - 4, 4, " (P)") == 0) return cell.substr(0, cell.size() - 4);
    return cell;
}

void OpenTournamentNomination(const std::string& nationName) {
    auto& g = Game();
    const std::string code = CountryCodeFromName(nationName);
    // A name without a country code opens nothing and leaves the modes untouched.
    if (code.empty()) return;
    g.TablesMode = "m";
    // Carries the chosen nation to the screen, at most three characters of its code, and is
    // emptied once the screen returns.
    g.TournamentHostCode = code.substr(0, 3);
    OpenScreen("Tnominacf");
    g.TournamentHostCode = "";
    g.TablesMode = "";
}

void OpenCupGroupTables(const std::string& code) {
    auto& g = Game();
    if (code == "pu") {
        OpenScreen("Tputabsf");
        return;
    }
    // "lm" and "rt" share one screen, and the mode "I" marks the call as not being for the
    // tournament.
    if (code != "rt") g.GroupTablesMode = "I";
    OpenScreen("Tlmtabsf");
    g.GroupTablesMode = "";
}

void OpenCupScorers(const std::string& code) {
    auto& g = Game();
    // The scorers screen learns the competition from this field alone, so it is set before opening
    // and emptied after.
    g.CupTableMode = code;
    OpenScreen("Ttslmf");
    g.CupTableMode = "";
}

}  // namespace tlv
