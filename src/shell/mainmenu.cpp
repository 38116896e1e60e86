/*
 * Computes what the main menu displays from the shared GameState and writes it into one shared
 * MainMenuView, leaving the drawing to a redraw hook. PrepareMainMenu resets the view and session
 * flags, builds the season programme, then runs RefreshMainMenu, which it also registers with the
 * day engine. The refresh fills the gauges, table, ticker and round labels, and has ShowNextMatch
 * fill NextMatchInfo for the opponent panel. The programme must be built before a refresh, because
 * the round label and the match scan read its rows. A refresh also writes to the game state, such
 * as the career season and points percentages.
 */
#include "shell/mainmenu.h"
#include "shell/scenariogoals.h"

#include <QDate>
#include <cfenv>
#include <cmath>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "business/state.h"
#include "dayengine/dayservices.h"
#include "shell/crash.h"
#include "squad/career.h"
#include "competitions/tables.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/pictures.h"
#include "world/teamcache.h"

namespace tlv {

// Like the three accessors below, this holds a function-local static: it is built on the first
// call, and every caller then shares the same instance.
TNextMatchInfo& NextMatchInfo() {
    static TNextMatchInfo info;
    return info;
}

MainMenuView& MainMenu() {
    static MainMenuView v;
    return v;
}

PictureMenu& MainPictureMenu() {
    static PictureMenu m;
    return m;
}

MainMenuHooks& MainMenuServices() {
    static MainMenuHooks h;
    return h;
}

// The kit picture of a team by its full name ("key;archive" in TeamKitsByName).
void SetOpponentKit(MainMenuView& v, const std::string& name) {
    const GameState& g = Game();
    // Both fields are cleared before the lookup, so an unknown or empty name leaves no picture of
    // an earlier opponent behind.
    v.OpponentKitArchive.clear();
    v.OpponentKitEntry.clear();
    if (name.empty() || !g.TeamKitsByName.contains(name)) return;
    const std::string value = g.TeamKitsByName.get(name);
    // The value "abc;kits1" gives the entry "abc.png" in the archive KitsPath + "kits1".
    v.OpponentKitEntry = SplitAtSemicolon(value, 1) + ".png";
    v.OpponentKitArchive = KitsPath + SplitAtSemicolon(value, 2);
}

namespace {

// The hook may be empty, for instance without a screen; the view is then updated but nothing is
// drawn.
void Redraw() {
    if (MainMenuServices().redraw) MainMenuServices().redraw();
}

// The world finals ("ms") run through stage 7 and the European ones ("me") through stage 6; a
// higher stage means that the tournament is over.
bool TournamentFinalsRunning(const GameState& g) {
    return (g.TournamentCode == "ms" && g.TournamentStage < 8) || (g.TournamentCode == "me" && g.TournamentStage < 7);
}

// The last day of the regular season: 30 rounds and 2 extra days give day 104, and the finals or
// the season's end follow from day 105.
int SeasonEndDay(const GameState& g) { return g.CurrentLeague.rounds() + 72 + int(g.ExtraSeasonDays); }

// Round with halves to even.
int RoundToEven(double v) {
    // The rounding mode belongs to the whole thread, so it is saved and put back for other
    // floating-point code. With ties going to even, 66.5 gives 66 and 67.5 gives 68.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(old);
    return int(r);
}

std::string Money(int64_t amount) { return FormatThousands(std::to_string(amount)) + "€"; }

// The next-opponent panel from NextMatchInfo.
void ShowOpponentPanel(MainMenuView& v) {
    const TNextMatchInfo& n = NextMatchInfo();
    // ShowNextMatch leaves the opponent empty when it finds no match; the heading goes too, so the
    // panel is completely blank.
    if (n.Opponent.empty()) {
        v.Opponent.clear();
        v.OpponentDetails.clear();
        v.OpponentHeading.clear();
        v.OpponentKitArchive.clear();
        v.OpponentKitEntry.clear();
        return;
    }
    v.OpponentHeading = "Další:";
    v.Opponent = AnsiUpper(n.Opponent.str());
    SetOpponentKit(v, n.Opponent.str());
    v.OpponentDetails = n.Competition.str();
    // A league match reads "12. kolo ligy, Doma"; without a venue the comma is left out as well.
    if (!n.Venue.empty()) v.OpponentDetails += ", " + n.Venue.str();
}

// The tie search of the next-match scan: every side of the stage's ties that
// names the club gives the other side as the opponent (a later hit wins).
template <class Table, class Counts>
bool TieSearch(const Table& t, int stage, const Counts& counts, const std::string& club, std::string& opponent,
               std::string& venue) {
    // A stage outside the table counts as no hit, which keeps the two array accesses below within
    // range.
    if (stage < 0 || stage > Table::high) return false;
    bool found = false;
    // The counts are teams, two to a tie: 16 teams give ties 1 to 8.
    const int ties = counts[stage] / 2;
    for (int k = 1; k <= ties && k <= 64; ++k) {
        const auto& m = t[stage][k];
        for (int side = 1; side <= 2; ++side) {
            if (m.Teams[side].TeamName.str() != club) continue;
            // 3 - side turns 1 into 2 and 2 into 1, the other side of the tie. The side listed
            // first plays at home.
            opponent = m.Teams[3 - side].TeamName.str();
            venue = side == 1 ? "Doma" : "Venku";
            found = true;
        }
    }
    return found;
}

}  // namespace

std::string PointsWord(int points) {
    // Czech plural forms: 1 bod, 2 to 4 body, and bodů for the rest, including 0 and numbers such
    // as 22.
    if (points == 1) return "bod";
    if (points >= 2 && points <= 4) return "body";
    return "bodů";
}

int SeasonYearForDate(int year, int month) {
    // A season starts in August: March 2015 belongs to 2014 and August 2015 to 2015. Anything
    // before 2012 is raised to 2012.
    int y = month >= 8 ? year : year - 1;
    return y < 2012 ? 2012 : y;
}

// ---- the season programme -----------------------------------------------------------

void BuildMainMenuProgramme() {
    const GameState& g = Game();
    std::vector<std::string> lines;
    // Without a cached "rozpis" the list of lines stays empty, and the programme is still built
    // from the league data alone.
    if (FileCache::Instance().Contains("rozpis")) {
        TSoubor f("rozpis");
        while (!f.Eof()) lines.push_back(f.ReadLine());
    }
    ProgrammeLeague league{g.CurrentLeague.Name.str(), g.CurrentLeague.CupName.str(), int(g.CurrentLeague.TeamCount),
                           int(g.CurrentLeague.Meetings)};
    CurrentProgramme() = BuildSeasonProgramme(lines, league, g.NationalCupTeams[0] != 0, int(g.ExtraSeasonDays));
}

// ---- line-up and next match -----------------------------------------------------------

void ShowLineupPanel() {
    const GameState& g = Game();
    const Ttym team = IsNationalTeamSelected() ? g.NationalTeam : g.LeagueTeams[g.UserTeamSlot];
    auto& v = MainMenu();
    for (int i = 1; i <= 16; ++i) {
        const Thrac& p = team.Players[i];
        auto& row = v.Lineup[std::size_t(i)];
        // The whole row is reset first, so a slot that has become empty shows nothing of the
        // player who was there before.
        row = {};
        row.Unavailable = p.MatchesUnavailable > 0;
        if (p.Name.empty()) continue;  // an empty slot shows empty rows
        if (!p.Position.empty()) row.Position = PositionLetter(p.Position.str());
        row.Name = PlayerInitial(p.Name.str()) + PlayerSurname(p.Name.str());
        // The captain is recognised by name, as the team stores his name and not a slot number.
        if (p.Name == team.Captain) row.Name += " (c)";
    }
}

void ShowNextMatch() {
    GameState& g = Game();
    TNextMatchInfo& n = NextMatchInfo();
    // Cleared up front, so every path that finds no match leaves an empty opponent, which the
    // panel takes as nothing to show.
    n = {};
    const int seasonEnd = SeasonEndDay(g);
    if (IsNationalTeamSelected()) {
        // Below 11 the counter itself is the index of the next qualifier. The team listed first is
        // at home, so the opponent is the second team when the first carries our country code, and
        // the first team otherwise.
        if (g.QualifierGroup < 11) {
            const auto& m = g.QualifierGroups[g.QualifierGroup];
            const bool home = m.Teams[1].CountryCode == g.CurrentLeague.CountryCode;
            const std::string code = (home ? m.Teams[2] : m.Teams[1]).CountryCode.str();
            n.Opponent = CountryNameFromCode(code);
            n.Competition = "Reprezentační utkání";
            n.Venue = home ? "Doma" : "Venku";
        } else if (g.SeasonDay > seasonEnd && TournamentFinalsRunning(g)) {
            // Finals matches are looked up by country name, not by code, and the first match of
            // the current stage that names our country is taken. The venue stays empty.
            const int stage = int(g.TournamentStage);
            if (stage >= 1 && stage <= 7) {
                const int matches = g.TournamentTeams[stage] / 2;
                for (int k = 1; k <= matches && k <= 16; ++k) {
                    const auto& m = g.TournamentMatches[stage][k];
                    const std::string country = g.CurrentLeague.CountryName.str();
                    if (m.Teams[1].TeamName.str() == country || m.Teams[2].TeamName.str() == country) {
                        n.Opponent = (m.Teams[1].TeamName.str() == country ? m.Teams[2] : m.Teams[1]).TeamName.str();
                        n.Competition = "Reprezentační utkání";
                        break;
                    }
                }
            }
        }
    } else {
        const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
        const std::string me = club.Name.str();
        const std::string& codes = SeasonDayCodes();
        int friendlies = 0;
        // At most one pass over the season's days: past the end reads "k".
        for (int d = std::max(1, int(g.SeasonDay));; ++d) {
            // Days count from 1 but the string from 0, so day 1 reads codes[0]. The 'k' supplied
            // past the end is what stops a scan that finds no match.
            const char c = d >= 1 && d <= int(codes.size()) ? codes[std::size_t(d - 1)] : 'k';
            std::string opponent, venue, competition;
            bool hit = false;
            const auto& rows = CurrentProgramme().Rows;
            // The programme rows are indexed by the day itself, without the shift by one used for
            // the codes; a day beyond the rows gives an empty round name.
            const std::string round = d < int(rows.size()) ? rows[std::size_t(d)].Round : std::string();
            switch (c) {
                case 'k': n = {}; return;
                case 'l': {
                    const int r = int(g.LeagueRound);
                    // Leaving the switch here keeps hit false, so a round outside the venue table
                    // is passed over and the scan goes on to the next day.
                    if (r < 0 || r > 46) break;
                    const auto& cv = g.ClubVenues[g.UserTeamSlot][r];
                    const int slot = int(cv.Opponent);
                    if (slot >= 0 && slot <= 25) opponent = g.LeagueTeams[slot].Name.str();
                    competition = std::to_string(r) + ". kolo ligy";
                    venue = cv.Venue.str();
                    hit = true;
                    break;
                }
                case 's': {
                    const auto& m = g.SuperCupMatch;
                    // Both the league key and the name must match, so a club of the same name from
                    // another league is not taken for ours. No venue is set.
                    for (int side = 1; side <= 2; ++side)
                        if (m.Teams[side].LeagueKey == g.CurrentLeague.Key && m.Teams[side].TeamName.str() == me) {
                            opponent = m.Teams[3 - side].TeamName.str();
                            competition = "Superpohár";
                            hit = true;
                        }
                    break;
                }
                case 'o':
                    // This day counts for the club in first place of a league that has no league
                    // above it; for others the scan moves on.
                    if (g.CurrentLeague.UpperLeague.empty() && club.Position == 1) {
                        opponent = g.CurrentLeague.CountryName.str();
                        competition = "Pohár TLV";
                        hit = true;
                    }
                    break;
                case 'n':
                    if (TieSearch(g.NationalCupMatches, int(g.NationalCupRound), g.NationalCupTeams, me, opponent, venue)) {
                        competition = round + " národního poháru";
                        // The round name comes from the programme row of the scanned day. In cup
                        // round 6, and likewise in stage 23 of the Europa League and stage 21 of
                        // the Champions League below, the venue is blanked, so the panel names no
                        // home side.
                        if (g.NationalCupRound == 6) venue.clear();
                        hit = true;
                    }
                    break;
                case 'u':
                    if (TieSearch(g.EuropaLeagueMatches, int(g.EuropaLeagueStage), g.EuropaLeagueTeams, me, opponent, venue)) {
                        competition = round + " Evr. ligy";
                        if (g.EuropaLeagueStage == 23) venue.clear();
                        hit = true;
                    }
                    break;
                case 'c':
                    if (TieSearch(g.ChampionsLeagueMatches, int(g.ChampionsLeagueStage), g.ChampionsLeagueTeams, me, opponent,
                                  venue)) {
                        competition = round + " ligy mistrů";
                        if (g.ChampionsLeagueStage == 21) venue.clear();
                        hit = true;
                    }
                    break;
                case 'p': {
                    // Each friendly day passed moves one slot further. With FriendlyNumber 3 the
                    // first 'p' day reads slot 3 and the second slot 4; an empty slot is no hit,
                    // but it still counts.
                    ++friendlies;
                    const int f = int(g.FriendlyNumber) + friendlies - 1;
                    if (f >= 1 && f <= 10 && !club.Friendlies[f].OpponentName.empty()) {
                        opponent = club.Friendlies[f].OpponentName.str();
                        competition = "Přátelské utkání";
                        venue = club.Friendlies[f].Venue.str();
                        hit = true;
                    }
                    break;
                }
                default: break;
            }
            // The scan stops at the first day with a match, which makes it the nearest one from
            // the current day on.
            if (hit) {
                n.Opponent = opponent;
                n.Competition = competition;
                n.Venue = venue;
                break;
            }
            if (d > int(codes.size()) + 1) break;
        }
    }
    // The friendly link: tomorrow is a friendly day whose slot has no opponent yet.
    auto& v = MainMenu();
    // Hidden by default; the range checks on the team slot and friendly number come first in the
    // condition, so the arrays are not read outside those ranges.
    v.FriendlyLinkVisible = false;
    const int f = int(g.FriendlyNumber);
    if (g.TomorrowCode == "p" && g.UserTeamSlot >= 1 && g.UserTeamSlot <= 25 && f >= 0 && f <= 10)
        v.FriendlyLinkVisible = g.LeagueTeams[g.UserTeamSlot].Friendlies[f].OpponentName.empty();
}

// ---- the refresh ----------------------------------------------------------------------

void RefreshMainMenu() {
    GameState& g = Game();
    auto& v = MainMenu();
    SetCrashLocation("INFO");
    v.NoNewsVisible = false;
    v.SeasonLabelClicks = 0;
    const bool national = IsNationalTeamSelected();
    TCareerSeason& season = g.CurrentCareerSeason();
    if (national) {
        // The career entry is rewritten on each refresh, so it follows a switch between the club
        // and the national team.
        season.TeamName = g.CurrentLeague.CountryName;
        season.TeamKey = g.CurrentLeague.CountryCode.str();
        season.IsNationalTeam = true;
        season.LeagueIndex = LeagueIndexByKey(g.CurrentLeague.Key.str());
        v.TeamName = AnsiUpper(g.CurrentLeague.CountryName.str());
        v.CrestArchive = NationFlagsPath;
        v.CrestEntry = g.CurrentLeague.CountryCode.str() + ".png";
        v.ClubLabelsVisible = false;
        int gauge = 0;
        if (g.QualifierGroup > 1) {
            int matches = 0, points = 0;
            const std::string code = g.CurrentLeague.CountryCode.str();
            // QualifierGroup points at the next qualifier, so the ones already played are 1 to
            // QualifierGroup - 1.
            for (int d = 1; d <= int(g.QualifierGroup) - 1 && d <= 10; ++d) {
                const auto& m = g.QualifierGroups[d];
                const int mine = m.Teams[1].CountryCode.str() == code ? 1 : 2;
                const int a = int(m.Teams[mine].Goals), b = int(m.Teams[3 - mine].Goals);
                ++matches;
                points += a > b ? 3 : a == b ? 1 : 0;
            }
            if (g.TournamentCode == "ms" || g.TournamentCode == "me") {
                const std::string country = g.CurrentLeague.CountryName.str();
                // Finished finals stages are added to the same totals. Both sides are checked
                // because our country may be listed first or second.
                for (int s = 1; s <= int(g.TournamentStage) - 1 && s <= 7; ++s)
                    for (int k = 1; k <= g.TournamentTeams[s] / 2 && k <= 16; ++k) {
                        const auto& m = g.TournamentMatches[s][k];
                        for (int side = 1; side <= 2; ++side) {
                            if (m.Teams[side].TeamName.str() != country) continue;
                            const int a = int(m.Teams[side].Goals), b = int(m.Teams[3 - side].Goals);
                            ++matches;
                            points += a > b ? 3 : a == b ? 1 : 0;
                        }
                    }
            }
            // Share of the possible points at 3 a match, with the fraction cut off: 10 points from
            // 5 matches give 1000 / 15 = 66. With no match played it is 0, which also avoids
            // dividing by zero.
            gauge = matches > 0 ? points * 100 / (3 * matches) : 0;
        }
        v.SuccessGauge = gauge;
        g.Career.PointsPercent = gauge;
        season.PointsPercent = gauge;
    } else {
        Ttym& club = g.LeagueTeams[g.UserTeamSlot];
        v.ClubLabelsVisible = true;
        season.TeamName = club.Name;
        season.TeamKey = club.Key.str();
        season.LeagueIndex = LeagueIndexByKey(g.CurrentLeague.Key.str());
        season.IsNationalTeam = false;
        for (int s = 1; s <= int(g.CurrentLeague.TeamCount) && s <= 24; ++s) {
            Ttym& t = g.LeagueTeams[s];
            // LeagueRound is the round to come, so LeagueRound - 1 rounds are played: 20 points at
            // round 11 give 20 / 30, or 67 after rounding. Before round 2 the value is 0, as the
            // divisor would be zero.
            t.PointsPercent = g.LeagueRound > 1 ? RoundToEven(double(t.Points) / (3.0 * (int(g.LeagueRound) - 1)) * 100.0) : 0;
        }
        // Read after the loop, which has just recalculated this club along with the rest of the
        // league.
        v.SuccessGauge = club.PointsPercent;
        g.Career.PointsPercent = club.PointsPercent;
        season.PointsPercent = club.PointsPercent;
        v.TeamName = AnsiUpper(club.Name.str());
        v.CrestArchive = CrestsPath + g.CurrentLeague.CountryCode.str() + "znk";
        v.CrestEntry = club.Key.str() + ".png";
        v.MoneyText = Money(club.Money);
        v.StadiumText = std::to_string(club.Capacity) + " " + "míst";
    }
    // The season label.
    if (g.Career.SeasonYear == 0) {
        std::pair<int, int> today;
        if (MainMenuServices().today) today = MainMenuServices().today();
        else today = {QDate::currentDate().year(), QDate::currentDate().month()};
        g.Career.SeasonYear = SeasonYearForDate(today.first, today.second);
    }
    v.SeasonLabel = "Sezóna  " + std::to_string(g.Career.SeasonYear) + " / " + std::to_string(g.Career.SeasonYear + 1) + ":";
    // Season completeness.
    const bool finals = g.TournamentCode == "ms" || g.TournamentCode == "me";
    // The finals add one step per stage. With 30 rounds and "ms" the maximum is 109, and progress
    // is 0 on day 1 of stage 1; stage 8, after the finals, adds the full 7.
    v.CompletenessMax = g.CurrentLeague.rounds() + 72 + (g.TournamentCode == "ms" ? 7 : g.TournamentCode == "me" ? 6 : 0);
    v.CompletenessProgress = int(g.SeasonDay) - 1 + (finals ? int(g.TournamentStage) - 1 : 0);
    ShowLineupPanel();
    // The table extract around the user's club.
    const int clubs = int(g.CurrentLeague.TeamCount);
    if (g.LeagueRound > 1 && clubs >= 1) {
        // A position of 0 in slot 1 is taken as a table not ranked yet; the slot order then serves
        // as the ranking, so that the lookup by position below has places to find.
        if (g.LeagueTeams[1].Position == 0)
            for (int s = 1; s <= clubs && s <= 24; ++s) g.LeagueTeams[s].Position = s;
        v.TableVisible = true;
        int b = 1;
        // Keeps the club in the middle of the five rows where possible. With 16 clubs, place 8
        // shows 6 to 10, place 1 shows 1 to 5 and place 16 shows 12 to 16. The outer max keeps the
        // start at 1 in a league of fewer than five clubs.
        if (!national) b = std::max(1, std::min(int(g.LeagueTeams[g.UserTeamSlot].Position) - 2, clubs - 4));
        for (int r = 0; r < 5; ++r) {
            auto& row = v.Table[std::size_t(r)];
            const int place = b + r;
            row = {};
            // In a league of fewer than five clubs the rows left over stay blank, as they were
            // reset just above.
            if (place > clubs) continue;
            const int c = TeamSlotAtPosition(place);
            row.Place = std::to_string(place) + ".";
            if (c >= 1 && c <= 25) {
                row.Name = AnsiUpper(g.LeagueTeams[c].ShortName.str());
                row.Points = std::to_string(g.LeagueTeams[c].Points) + "b";
                row.User = !national && c == g.UserTeamSlot;
            }
        }
        // For the national team both texts keep their earlier content; ClubLabelsVisible was set
        // to false above for that case.
        if (!national) {
            const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
            v.TableLabel = "TABULKA:";
            v.PlaceText = std::to_string(int(club.Position)) + ". " + "místo" + ", " + std::to_string(club.Points) + " " +
                          PointsWord(club.Points);
        }
    } else {
        v.TableVisible = false;
        v.TableLabel.clear();
        v.PlaceText.clear();
    }
    // The news ticker: slot 1, then the slots up to the first empty one.
    if (!g.NewsLines[1].empty()) {
        // The leading spaces and the wider gap between items are part of the ticker text itself.
        // News behind an empty slot is not shown, and an empty slot 1 means no news at all.
        std::string text = std::string(20, ' ') + g.NewsLines[1].str();
        for (int k = 2; k <= kNewsLines && !g.NewsLines[k].empty(); ++k) text += std::string(50, ' ') + g.NewsLines[k].str();
        v.TickerText = text;
        v.TickerActive = true;
        ++v.TickerStarts;  // every refresh with news runs the ticker again
        v.NoNewsVisible = false;
    } else {
        v.TickerText.clear();
        v.TickerActive = false;
        v.NoNewsText = "ŽÁDNÉ NOVINKY";
        v.NoNewsVisible = true;
    }
    // Switched off on each refresh and turned on again below just when the season's days are over
    // and no finals are still running.
    v.SeasonTransitionEnabled = false;
    // The next round.
    if (g.SeasonDay > SeasonEndDay(g)) {
        if (g.TournamentCode == "ms" && g.TournamentStage < 8) v.NextRound = "Mistrovství světa";
        else if (g.TournamentCode == "me" && g.TournamentStage < 7) v.NextRound = "Mistrovství Evropy";
        else {
            v.NextRound = "Konec sezóny";
            v.SeasonTransitionEnabled = true;
        }
    } else {
        const auto& rows = CurrentProgramme().Rows;
        const int d = int(g.SeasonDay);
        // Shows competition and round of the current day's row; a day without a row shows the bare
        // separator.
        v.NextRound = d >= 0 && d < int(rows.size()) ? rows[std::size_t(d)].Competition + " - " + rows[std::size_t(d)].Round
                                                     : std::string(" - ");
    }
    // The next opponent.
    if (!SeasonDayCodes().empty()) {
        ShowNextMatch();
        ShowOpponentPanel(v);
    }
    // The scenario goals.
    if (g.ScenarioState.Active && v.ContinueEnabled) {
        v.ScenarioButtonVisible = true;
        if (MainMenuServices().evaluateScenarioGoals) MainMenuServices().evaluateScenarioGoals();
    } else {
        v.ScenarioButtonVisible = false;
    }
    SetCrashLocation("INFO_K");
    Redraw();
}

// ---- preparing the screen ---------------------------------------------------------

void AddLoadedGameLogEntry() {
    GameState& g = Game();
    const auto& v = MainMenu();
    TCareerSeason& season = g.CurrentCareerSeason();
    // Converted once, so that the value compared with the log is the same one that is written to
    // it.
    const FixedText<35> next = v.NextRound;
    for (int k = 1; k <= 20; ++k) {
        TLoadedGame& e = season.LoadedGamesLog[k];
        // Entries fill from slot 1, so the search meets an entry of the same round before it
        // reaches a free slot. When all 20 are taken by other rounds, nothing is logged.
        if (e.NextRound == next) return;  // this day is logged already
        if (!e.NextRound.empty()) continue;
        // One percent of the whole season: with a maximum of 120 the unit is 1.2, and progress 30
        // gives 25. A maximum of 0 logs 0 percent.
        const double unit = v.CompletenessMax / 100.0;
        e.Percent = unit > 0 ? RoundToEven(v.CompletenessProgress / unit) : 0;
        e.NextRound = next;
        e.Opponent = v.Opponent;
        return;
    }
}

bool& LoadedGamePending() {
    static bool pending = false;
    return pending;
}

void ShowLoadedGame() {
    // Must come first, because the log entry copies the round, opponent and progress from the view
    // that this call fills.
    PrepareMainMenu();
    AddLoadedGameLogEntry();
}

void PrepareMainMenu() {
    GameState& g = Game();
    auto& v = MainMenu();
    // The day engine refreshes the main menu at the end of every day.
    if (!Services().RefreshMainMenu) Services().RefreshMainMenu = [] { RefreshMainMenu(); };
    // The business screens write the money they moved into the money line.
    if (!Business().WriteMenuMoney)
        Business().WriteMenuMoney = [](int64_t money) {
            MainMenu().MoneyText = FormatThousands(std::to_string(money)) + " " + "€";
            if (MainMenuServices().redraw) MainMenuServices().redraw();
        };
    // Installed just once, so goals already hooked up are kept when the menu is prepared again.
    if (!MainMenuServices().evaluateScenarioGoals) InstallScenarioGoals();
    // A built or loaded game starts with Continue enabled: a finished
    // scenario's stop is not part of the save.
    v.ContinueEnabled = true;
    // The career file records what the main screen shows at the moment of the export.
    SetMainScreenTextsProvider([] {
        // The view is read when the provider is called, not when it is installed, so the texts are
        // those of that moment.
        const MainMenuView& m = MainMenu();
        MainScreenTexts t;
        const double unit = m.CompletenessMax / 100.0;
        t.completenessPercent = unit > 0 ? int(RoundToEven(m.CompletenessProgress / unit)) : 0;
        t.nextRound = m.NextRound;
        t.opponent = m.Opponent;
        t.opponentStanding = m.OpponentDetails;
        t.seasonText = m.SeasonLabel;
        return t;
    });
    v.OpponentHeading = "Soupeř:";
    v.TableHeading = "Tabulka:";
    v.NextRoundHeading = "Příští kolo:";
    // Every club of every league, for the computer clubs' business.
    RebuildAllClubs();
    SetCrashLocation("HL_FS");
    v.ButsState = "n";
    v.NextState = "n";
    // A zero on either side resets both to 1, so the ratio becomes an even 1 : 1 and its
    // denominator is not zero.
    if (g.CurrentLeague.BudgetRatioNum == 0 || g.CurrentLeague.BudgetRatioDen == 0) {
        g.CurrentLeague.BudgetRatioNum = 1;
        g.CurrentLeague.BudgetRatioDen = 1;
    }
    g.SimulationMode = false;
    g.DeveloperMode = false;
    v.MenuMayClose = false;
    g.LeagueRoundPlayed = false;
    v.TeamSwitch.clear();
    // Index 0 is kept for the national team even when its text is empty, in a league with another
    // above it. That way list index and team slot agree, and UserTeamSlot can be used directly as
    // the selected index.
    v.TeamSwitch.push_back(g.CurrentLeague.UpperLeague.empty() ? g.CurrentLeague.CountryName.str() : std::string());
    for (int s = 1; s <= int(g.CurrentLeague.TeamCount) && s <= 24; ++s) v.TeamSwitch.push_back(g.LeagueTeams[s].Name.str());
    v.TeamSwitchIndex = int(g.UserTeamSlot);
    if (IsNationalTeamSelected()) g.LeagueTeams[g.UserTeamSlot].Key = g.CurrentLeague.CountryCode.str();
    // An empty key means that no national squad exists yet. This runs before the refresh, whose
    // line-up panel may read that squad.
    if (g.NationalTeam.Key.empty() && MainMenuServices().nominateNationalSquad) MainMenuServices().nominateNationalSquad();
    BuildMainMenuProgramme();
    RefreshMainMenu();
    MainPictureMenu().UpdateNationalMenuPictures(g.NominationDue, g.TournamentNominated, g.TournamentCode.str());
    MainPictureMenu().CollapseMenu();
    SetCrashLocation("NORM");
    // The refresh has drawn once already; this second call brings in the menu pictures and the
    // collapsed menu, which changed after it.
    Redraw();
}

}  // namespace tlv
