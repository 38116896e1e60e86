// talvora-dev simulate without --seasons: the started game played day by day
// by the developer panel's simulation (the rest of the season simulated,
// nobody watching, every question answered with its first button), then the
// league table and the top scorers, and per day its code and how long it took.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command.h"
#include "business_watch.h"
#include "competitions_book.h"
#include "competitions/tables.h"
#include "headless.h"
#include "dayengine/daystep.h"
#include "dayengine/tournament.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "shell/continue.h"
#include "shell/devtools.h"
#include "shell/mainmenu.h"
#include "competitions/programme.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/newgame.h"
#include "world/savegame.h"

namespace {

using namespace tlv;

// Pads with spaces to a width counted in characters rather than bytes. Names with accented letters
// take more than one byte per letter in UTF-8, and printf's own %-32s would count those bytes and
// push the columns out of line. A text already wider than the width comes back uncut.
std::string Pad(const std::string& s, int width) {
    std::string out = s;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out;
}

// Walks the positions 1..T and for each one looks for the clubs holding it, so the rows come out
// in table order without sorting or moving LeagueTeams. Clubs sharing a position are all printed,
// and a position nobody holds leaves no row.
void PrintTable() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    // LeagueRound is the round still to be played, so one less is the number of rounds behind the
    // table.
    std::printf("table after %d rounds:\n", int(g.LeagueRound) - 1);
    for (int pos = 1; pos <= T; ++pos)
        for (int c = 1; c <= T; ++c) {
            const Ttym& t = g.LeagueTeams[c];
            if (t.Position != pos) continue;
            std::printf("  %2d. %s %2d %2d %2d %3d:%-3d %3d%s\n", pos, Pad(t.Name.str(), 32).c_str(), int(t.Won),
                        int(t.Drawn), int(t.Lost), int(t.GoalsFor), int(t.GoalsAgainst), t.Points,
                        c == g.UserTeamSlot ? "  *" : "");
        }
}

// Reads the stored ScorerRank instead of sorting by goals. Players who share a rank are all listed
// under it, so more than ten lines can appear.
void PrintScorers() {
    auto& g = Game();
    std::printf("top scorers:\n");
    for (int rank = 1; rank <= 10; ++rank)
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = g.LeagueTeams[c].Players[j];
                // Skips empty squad slots first, then players at position "B", whatever rank they
                // carry.
                if (p.Name.empty() || p.Position == "B" || p.ScorerRank != rank) continue;
                std::printf("  %2d. %s %s %d\n", rank, Pad(PlayerFullName(p.Name.str()), 28).c_str(),
                            Pad(g.LeagueTeams[c].ShortName.str(), 16).c_str(), p.SeasonGoals);
            }
}

// Each club's money and its finance counters 1..7.
void PrintClubMoney() {
    auto& g = Game();
    std::printf("money:\n");
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        // The cast makes the argument fit %lld whatever integer type Money is.
        std::printf("  %s %lld", Pad(t.ShortName.str(), 16).c_str(), (long long)t.Money);
        for (int k = 1; k <= 7; ++k) std::printf(" %d", t.Finance[k]);
        std::printf("\n");
    }
}

// The national team's matches of the "r" days: qualifiers, or friendlies in
// a season that ends with a World Cup or European Championship.
std::string NationalMatchLabel() { return RunningTournament() ? "national friendly" : "qualifier"; }

// What a day played: the competition and its stage, from the counters the
// day found.

std::string DayName(const std::string& code, const dev::DayCounters& c) {
    // The counters must be those taken before the day, because playing it may move them on and the
    // label would then name the next round. A code not listed here is returned unchanged.
    auto& g = Game();
    // An empty round text is printed as "over".
    auto stage = [](const std::string& text) { return text.empty() ? std::string("over") : text; };
    if (code == "l") return "league, " + std::to_string(c.leagueRound) + ". kolo";
    // Counter 0 is not passed to NationalCupRoundText; it is labelled as the first round here.
    if (code == "n")
        return "national cup " + g.CurrentLeague.CupName.str() + ", " +
               stage(c.cupRound == 0 ? "1. kolo" : NationalCupRoundText(c.cupRound));
    if (code == "c") return "Champions League, " + stage(EuropeanRoundText('c', c.champions));
    if (code == "u") return "Europa League, " + stage(EuropeanRoundText('u', c.europa));
    if (code == "s") return "super cup";
    if (code == "o") return "own cup (Pohár TLV)";
    if (code == "p") return "friendly " + std::to_string(c.friendly);
    if (code == "r") return NationalMatchLabel() + " " + std::to_string(c.qualifier);
    return code;
}

// The season's books against the stored results; returns the faults found.
int CheckSeason() {
    // Recomputes what the table claims from other stored data: matches from the round counter,
    // points from wins and draws, goals from the match records. A fault is printed and counted but
    // does not end the check, so one run shows them all.
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    const int rounds = int(g.LeagueRound) - 1;
    int faults = 0;
    auto fault = [&](const std::string& what) {
        std::printf("check: %s\n", what.c_str());
        ++faults;
    };
    for (int c = 1; c <= T; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        // Each club must have played once in every finished round; a round in which a club rests
        // would be reported here.
        if (t.Won + t.Drawn + t.Lost != rounds) fault(t.Name.str() + " played " + std::to_string(t.Won + t.Drawn + t.Lost));
        // Three points for a win and one for a draw: 10 wins and 4 draws must give 34.
        if (t.Points != 3 * t.Won + t.Drawn) fault(t.Name.str() + " points do not add up");
        int gf = 0, ga = 0;
        for (int r = 1; r <= rounds; ++r) {
            const TMatchRecord& rec = g.LeagueResults[c][r];
            // Finds the side the club played on by its key, 1 or 2; 0 means the record names
            // neither. The opponent is then 3 - s, so side 1 gives 2 and side 2 gives 1.
            const int s = rec.Teams[1].TeamName == t.Key ? 1 : rec.Teams[2].TeamName == t.Key ? 2 : 0;
            if (!s) {
                // The round adds no goals to the sums, so the same club may also be reported for
                // differing goals below.
                fault(t.Name.str() + " has no record of round " + std::to_string(r));
                continue;
            }
            gf += rec.Teams[s].Goals;
            ga += rec.Teams[3 - s].Goals;
        }
        if (gf != t.GoalsFor || ga != t.GoalsAgainst) fault(t.Name.str() + " goals differ from the results");
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = t.Players[j];
            // A negative value counts as a fault only for a player with no contract years left.
            if (!p.Name.empty() && p.Value < 0 && p.ContractYears == 0) fault(p.Name.str() + " has a negative value");
        }
    }
    return faults;
}

// The national team's days in the season's output: the call-ups before each
// qualifier, the qualifier itself, and the books of the qualifying groups.
class NationalBooks {
public:
    // Keeps a reference to the caller's counter, which must outlive this object.
    explicit NationalBooks(int& faults) : faults_(faults) {}

    // Before a day: what the day's qualification fixtures and tables are.
    void before() {
        // Takes full copies, since the day changes these tables in place and after() needs the old
        // state to compare with. It has to run before every day; otherwise after() would measure
        // the changes of several days as one.
        auto& g = Game();
        groups_ = g.EuroQualifierGroups;
        fixtures_ = g.EuroQualifierFixtures;
        qualifier_ = g.QualifierGroup;
        today_ = g.TomorrowCode.str();
        wasDue_ = g.NominationDue;
    }

    void after() {
        auto& g = Game();
        const std::string own = g.CurrentLeague.CountryCode.str();
        // The number comes from before the day, because the day itself moves QualifierGroup on.
        if (g.DayCode == "r" && qualifier_ >= 1 && qualifier_ <= 10) {
            const TQualifierMatch& rec = g.QualifierGroups[qualifier_];
            if (!rec.Teams[1].CountryCode.empty() && !rec.Teams[2].CountryCode.empty()) {
                std::printf("  %s %d: %s %d:%d %s, %s, %d spectators\n", NationalMatchLabel().c_str(), qualifier_,
                            rec.Teams[1].CountryCode.c_str(),
                            int(rec.Teams[1].Goals), int(rec.Teams[2].Goals), rec.Teams[2].CountryCode.c_str(),
                            rec.StadiumName.c_str(), rec.Attendance);
                // A record with both teams but no stadium name is taken as a match that was paired
                // but never played.
                if (rec.StadiumName.empty()) fault(NationalMatchLabel() + " " + std::to_string(qualifier_) + " was not played");
            }
            // A played qualifier moves the counter by exactly one: qualifier 4 must leave it at 5.
            if (g.QualifierGroup != qualifier_ + 1) fault("QualifierGroup did not move on");
            checkGroups();
        }
        // Printed on the eve of the match, while the call-up still stands.
        if (g.TomorrowCode == "r" && g.QualifierGroup >= 1 && g.QualifierGroup <= 10) printCallUp();
        // wasDue_ tells that a nomination was open when the day began. If the next day is another
        // "r" day, marks may rightly be set again, so the leftovers are not checked.
        if (g.DayCode != "r" && wasDue_ && g.TomorrowCode != "r") {
            // The day after a qualifier: nothing of the nomination is left.
            for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
                for (int j = 1; j <= 30; ++j)
                    if (g.LeagueTeams[c].Players[j].NationalSquadPlace != 0) fault("a call-up mark is left");
            for (int e = 1; e <= 25; ++e)
                if (!g.NationalSquadPool[e].Name.empty()) fault("a pool entry is left");
            // Looks for cached national teams of the other countries; the own country's team may
            // stay in the cache.
            for (int l = 1; l <= g.LeagueCount - 1; ++l) {
                const std::string code = g.Leagues[l].CountryCode.str();
                if (!code.empty() && code != own && g.TeamCache.contains("repre-" + code)) fault("repre-" + code + " is left");
            }
        }
    }

    void end() {
        auto& g = Game();
        // The tournament code decides how many qualifying groups exist: 16 for "ks", 8 for "ke".
        // Any other code gives 0, and then both the loop and the check below do nothing.
        const int groups = g.TournamentCode == "ks" ? 16 : g.TournamentCode == "ke" ? 8 : 0;
        std::printf("qualifying tables:\n");
        for (int j = 1; j <= groups; ++j) {
            std::printf("  group %d:", j);
            // In table order, as the game's group screens show them.
            for (const TGroupRow& row : OrderedQualifierGroup(j)) {
                if (row.CountryCode.empty()) continue;
                std::printf(" %s %d:%d %d;", row.CountryCode.c_str(), int(row.GoalsFor), int(row.GoalsAgainst), int(row.Points));
            }
            std::printf("\n");
        }
        // The qualifiers are numbered 1..10 and each adds one, so a completed season ends at 11.
        if (groups && g.QualifierGroup != 11) fault("QualifierGroup is " + std::to_string(int(g.QualifierGroup)) + ", not 11");
    }

private:
    void fault(const std::string& what) {
        std::printf("check: %s\n", what.c_str());
        ++faults_;
    }

    void printCallUp() {
        auto& g = Game();
        std::printf("  call-up for %s %d:\n", NationalMatchLabel().c_str(), int(g.QualifierGroup));
        // With a national team selected the squad is read straight from NationalTeam. Otherwise it
        // is put together from two sources: marks on the league's players and entries of the pool.
        if (IsNationalTeamSelected()) {
            for (int k = 1; k <= 25; ++k) {
                const Thrac& p = g.NationalTeam.Players[k];
                if (!p.Name.empty()) std::printf("    %2d. %s %s (national team)\n", k, PlayerFullName(p.Name.str()).c_str(), p.HomeClub.c_str());
            }
            return;
        }
        // Goes by squad place to print in order. The league's players are searched first and the
        // pool only if none has the place; the first hit wins, and an unfilled place prints
        // nothing.
        for (int place = 1; place <= 25; ++place) {
            bool found = false;
            for (int c = 1; c <= g.CurrentLeague.TeamCount && !found; ++c)
                for (int j = 1; j <= 30 && !found; ++j) {
                    const Thrac& p = g.LeagueTeams[c].Players[j];
                    if (p.NationalSquadPlace != place) continue;
                    found = true;
                    std::printf("    %2d. %s %s mark\n", place, PlayerFullName(p.Name.str()).c_str(), g.LeagueTeams[c].ShortName.c_str());
                }
            for (int e = 1; e <= 25 && !found; ++e) {
                const TNationalPoolEntry& pe = g.NationalSquadPool[e];
                if (pe.Name.empty() || pe.SquadSlot != place) continue;
                found = true;
                std::printf("    %2d. %s %s pool\n", place, PlayerFullName(pe.Name.str()).c_str(), pe.ClubName.c_str());
            }
        }
    }

    // Each fixture of the day changed its two rows by one result; nothing else changed.
    void checkGroups() {
        // Compares the copies made by before() with the current tables, using the fixtures as they
        // stood before the day.
        auto& g = Game();
        const int groups = g.TournamentCode == "ks" ? 16 : g.TournamentCode == "ke" ? 8 : 0;
        for (int j = 1; j <= groups; ++j) {
            // Seven entries so that rows 1..6 can be used as indexes directly.
            std::vector<int> touched(7, 0);
            for (int e = 1; e <= 3; ++e) {
                const TQualifierFixture& f = fixtures_[j][e];
                if (f.HomeCode.empty() || f.AwayCode.empty()) continue;
                int h = 0, a = 0;
                for (int r = 1; r <= 6; ++r) {
                    if (groups_[j][r].CountryCode == f.HomeCode) h = r;
                    if (groups_[j][r].CountryCode == f.AwayCode) a = r;
                }
                // Without both rows there is nothing to compare. The fixture is not marked as
                // touched, so a change in the row that was found is reported below as well.
                if (!h || !a) {
                    fault("group " + std::to_string(j) + ": a fixture of a team outside the group");
                    continue;
                }
                ++touched[std::size_t(h)];
                ++touched[std::size_t(a)];
                const TGroupRow &h0 = groups_[j][h], &a0 = groups_[j][a];
                const TGroupRow &h1 = g.EuroQualifierGroups[j][h], &a1 = g.EuroQualifierGroups[j][a];
                // The differences cover the whole day, so they equal one match's result only if a
                // team plays at most once that day.
                const int hg = h1.GoalsFor - h0.GoalsFor, ag = a1.GoalsFor - a0.GoalsFor;
                const int hp = h1.Points - h0.Points, ap = a1.Points - a0.Points;
                // The goals one side gained must be those the other conceded, and the points must
                // follow from them. For a 2:1 home win hg is 2, ag is 1, hp must be 3 and ap 0;
                // for 1:1 both must be 1.
                const bool ok = hg == a1.GoalsAgainst - a0.GoalsAgainst && ag == h1.GoalsAgainst - h0.GoalsAgainst && hg >= 0 &&
                                ag >= 0 && hp == (hg > ag ? 3 : hg == ag ? 1 : 0) && ap == (ag > hg ? 3 : hg == ag ? 1 : 0);
                if (!ok) fault("group " + std::to_string(j) + ": " + f.HomeCode.str() + "-" + f.AwayCode.str() + " booked wrongly");
            }
            for (int r = 1; r <= 6; ++r)
                if (touched[std::size_t(r)] == 0 && !(groups_[j][r] == g.EuroQualifierGroups[j][r]))
                    fault("group " + std::to_string(j) + " row " + std::to_string(r) + " changed without a match");
        }
    }

    int& faults_;
    // The types are taken from GameState, so the copies follow when the tables there change size.
    decltype(GameState::EuroQualifierGroups) groups_;
    decltype(GameState::EuroQualifierFixtures) fixtures_;
    int qualifier_ = 0;
    std::string today_;
    bool wasDue_ = false;
};

}  // namespace

namespace dev {

// Runs the days with observers around each one, prints the closing tables and returns 1 if any
// check failed. The simulation called below needs its tlv:: prefix, because the plain name would
// find this function.
int SimulateDays(const dev::Args& args, HeadlessGame& session) {
    using namespace tlv;
    const std::string save = dev::OptionValue(args, "--save");
    const bool season = dev::HasFlag(args, "--season");
    const bool competitions = dev::HasFlag(args, "--competitions");
    const bool transfers = dev::HasFlag(args, "--transfers");
    int days = 0;
    if (!season) TryStrToInt(dev::OptionValue(args, "--days"), days);
    auto& g = Game();
    const dev::BusinessWatch business;
    // Declared before the books, which hold a reference to it.
    int nationalFaults = 0;
    NationalBooks books(nationalFaults);
    dev::CupDayMoney money;
    int moneyFaults = 0;
    dev::DayCounters counters;
    std::size_t shown = 0;
    int day = 0;
    auto t0 = std::chrono::steady_clock::now();
    // Both callbacks capture the locals above by reference, so the counters and snapshots must
    // live until the simulation returns.
    SimulationObserver watch;
    watch.beforeDay = [&] {
        // Remembered now so that afterDay labels the day that was played, even if SeasonDay has
        // moved on.
        day = g.SeasonDay;
        // Started ahead of the rebuild and the snapshots, so the printed time includes them.
        t0 = std::chrono::steady_clock::now();
        RebuildAllClubs();
        books.before();
        money.before();
        counters.take();
    };
    watch.afterDay = [&] {
        // Read first, to keep the printing and checks below out of the measured time.
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // The time goes to stderr: one seed, one output.
        std::printf("day %3d %s %s\n", day, g.DayCode.c_str(), DayName(g.DayCode.str(), counters).c_str());
        std::fprintf(stderr, "day %3d %8.2f ms\n", day, ms);
        // The returned position is handed back in on the next day, so the messages continue from
        // there.
        shown = PrintMessages(session.answerer, shown);
        moneyFaults += money.after();
        books.after();
    };
    // Nobody watches and nobody answers: the days run as the developer
    // panel runs them, up to the season's eve.
    const SimulationResult result = season ? SimulateSeasons(1, watch) : tlv::SimulateDays(days, watch);
    const bool seasonOver = SimulationSeasonEnd();
    int stopFaults = 0;
    // Reaching the day count or the season's end is the normal way out. A disabled continue is
    // reported but is no fault; any other stop makes the run fail.
    if (result.stop != SimulationStop::Finished && result.stop != SimulationStop::SeasonEnd) {
        std::printf("stopped: %s\n", result.why.c_str());
        if (result.stop != SimulationStop::ContinueDisabled) ++stopFaults;
    }
    PrintTable();
    PrintScorers();
    PrintClubMoney();
    // Only for a whole season: after a few days the qualifiers are still under way and the counter
    // could not be 11 yet.
    if (season) books.end();
    business.print(transfers);
    PrintScenarioState();
    int faults = dev::CompetitionBooks(competitions, seasonOver);
    if (competitions) money.print();
    // The national and money faults were gathered day by day, so they are complete only after the
    // simulation.
    faults += CheckSeason() + nationalFaults + moneyFaults +
                       int(business.faults().size()) + stopFaults;
    // The last line sums up every book of the season.
    std::printf("check: %s\n", faults ? "FAILED" : "ok");
    // Written even when checks failed, so the faulty state can be loaded and looked at; the exit
    // code still reports the failure.
    if (!save.empty()) WriteSaveFile(save);
    return faults ? 1 : 0;
}

}  // namespace dev
