// talvora-dev simulate: a career played headless. Each day goes by Continue's
// decision; on the season's last day the season transition runs, and after
// it the books of the world are checked: league sizes, each club in one list
// and one store, promotions and relegations, players in one club, ages,
// retirements, youth, contracts, money, the league's table, the new season's
// set-up (printed as `newgame` prints it, and checked), and the new season's
// save read back into a fresh world. Prints "check: ok" or each
// fault; the same seed gives the same output (times go to stderr).
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "business_watch.h"
#include "command.h"
#include "dayengine/daystep.h"
#include "headless.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/text.h"
#include "season/newseason_checks.h"
#include "season/seasonend.h"
#include "setup_report.h"
#include "shell/continue.h"
#include "shell/devtools.h"
#include "shell/mainmenu.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/savegame.h"
#include "world/teamcache.h"

namespace {

using namespace tlv;

void Line(const std::string& s) {
    std::printf("%s\n", s.c_str());
    std::fflush(stdout);
}

// Every club of the world by key: the league played's from LeagueTeams, the
// others from the cache (national teams aside).
std::map<std::string, Ttym> AllClubs() {
    auto& g = Game();
    std::map<std::string, Ttym> out;
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s) out[g.LeagueTeams[s].Key.str()] = g.LeagueTeams[s];
    for (const std::string& key : g.TeamCache.keys())
        if (key.rfind("repre-", 0) != 0) out[key] = g.TeamCache.get(key).Team;
    return out;
}

// Ages of the players of every club by stored name.
std::map<std::string, std::multiset<int>> AgesByName(const std::map<std::string, Ttym>& clubs) {
    std::map<std::string, std::multiset<int>> out;
    for (const auto& [key, t] : clubs)
        for (int s = 1; s <= kSquadSlots; ++s)
            if (!t.Players[s].Name.empty()) out[t.Players[s].Name.str()].insert(int(t.Players[s].Age));
    return out;
}

// The lowest FS and TS of any player of the world's clubs, with the league
// level and the pitch and equipment levels of the league played by step.
std::string SkillAndPitchLine() {
    auto& g = Game();
    int fs = 127, ts = 127;
    for (const auto& [key, t] : AllClubs())
        for (int s = 1; s <= kSquadSlots; ++s)
            if (!t.Players[s].Name.empty()) {
                fs = std::min(fs, int(t.Players[s].FS));
                ts = std::min(ts, int(t.Players[s].TS));
            }
    std::map<int, int> pitch, equipment;
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s) {
        ++pitch[g.LeagueTeams[s].PitchLevel];
        ++equipment[g.LeagueTeams[s].EquipmentLevel];
    }
    auto steps = [](const std::map<int, int>& m) {
        std::string out;
        for (const auto& [level, n] : m) out += (out.empty() ? "" : " ") + std::to_string(level) + ":" + std::to_string(n);
        return out;
    };
    return "  skills: lowest FS " + std::to_string(fs) + ", TS " + std::to_string(ts) + "; " + g.CurrentLeague.Key.str() +
           " pitch " + steps(pitch) + ", equipment " + steps(equipment);
}

struct Before {
    std::map<std::string, std::multiset<int>> ages;
    std::vector<std::string> tableFaults;
};

// The league's table at the season's end: points from wins and draws, every
// round played, the places a permutation ordered by points.
std::vector<std::string> TableFaults() {
    auto& g = Game();
    std::vector<std::string> f;
    const int T = g.CurrentLeague.TeamCount, rounds = g.CurrentLeague.rounds();
    std::set<int> places;
    int goalsFor = 0, goalsAgainst = 0;
    for (int s = 1; s <= T; ++s) {
        const Ttym& t = g.LeagueTeams[s];
        const int played = int(t.Won) + int(t.Drawn) + int(t.Lost);
        if (played != rounds) f.push_back(t.Key.str() + " played " + std::to_string(played) + " of " + std::to_string(rounds));
        if (t.Points != 3 * int(t.Won) + int(t.Drawn)) f.push_back(t.Key.str() + " points do not match its results");
        places.insert(int(t.Position));
        goalsFor += int(t.GoalsFor);
        goalsAgainst += int(t.GoalsAgainst);
    }
    if (int(places.size()) != T || *places.begin() != 1 || *places.rbegin() != T) f.push_back("table places are not 1.." + std::to_string(T));
    if (goalsFor != goalsAgainst) f.push_back("goals for and against differ");
    for (int a = 1; a <= T; ++a)
        for (int b = 1; b <= T; ++b)
            if (int(g.LeagueTeams[a].Position) < int(g.LeagueTeams[b].Position) && g.LeagueTeams[a].Points < g.LeagueTeams[b].Points)
                f.push_back(g.LeagueTeams[a].Key.str() + " stands above a club with more points");
    return f;
}

std::vector<std::string> CheckWorld(const Before& before) {
    auto& g = Game();
    std::vector<std::string> f = before.tableFaults;
    const SeasonReport& r = LastSeasonReport();
    // League sizes, each club in one list and one store.
    std::map<std::string, int> lists;
    for (int i = 1; i <= g.LeagueCount; ++i) {
        const Tliga& l = g.Leagues[i];
        if (l.TeamCount < 1 || l.TeamCount > 24 || l.Teams.length() < l.TeamCount + 1) {
            f.push_back("league " + l.Key.str() + " has no proper size");
            continue;
        }
        for (int e = 1; e <= l.TeamCount; ++e) {
            const std::string key = l.Teams[e].Key.str();
            if (key.empty()) f.push_back("league " + l.Key.str() + " entry " + std::to_string(e) + " is empty");
            if (++lists[key] > 1) f.push_back(key + " is in two team lists");
            const bool played = l.Key.str() == g.CurrentLeague.Key.str();
            const bool inSlots = LeagueTeamIndex(key) >= 1 && LeagueTeamIndex(key) <= g.CurrentLeague.TeamCount;
            const bool cached = g.TeamCache.contains(key);
            if (played && (!inSlots || cached)) f.push_back(key + " of the league played is not in its slots alone");
            if (!played && (inSlots || !cached)) f.push_back(key + " of " + l.Key.str() + " is not in the cache alone");
        }
    }
    // The right clubs went up and down.
    for (int i = 1; i <= g.LeagueCount - 1; ++i) {
        const Tliga& L = g.Leagues[i];
        const std::string key = L.Key.str();
        for (char level : {'2', '3'}) {
            if (key.find(level) == std::string::npos) continue;
            const int U = LeagueIndexByKey(key.substr(0, 3) + char(level - 1));
            if (U <= 0) continue;
            const int n = L.Promoted, T = g.Leagues[U].TeamCount;
            for (int k = 1; k <= n; ++k) {
                if (TeamEntryInLeague(g.Leagues[U].Key.str(), g.FinalTables[i][k]) <= 0)
                    f.push_back(g.FinalTables[i][k] + " did not go up to " + g.Leagues[U].Key.str());
                if (TeamEntryInLeague(key, g.FinalTables[U][T - n + k]) <= 0)
                    f.push_back(g.FinalTables[U][T - n + k] + " did not go down to " + key);
            }
        }
    }
    const auto clubs = AllClubs();
    const std::string userKey = g.LeagueTeams[g.UserTeamSlot].Key.str();
    std::set<std::string> youth(r.youth.begin(), r.youth.end());
    const auto ages = AgesByName(clubs);
    for (const auto& [name, list] : ages) {
        if (youth.count(name)) continue;
        auto it = before.ages.find(name);
        if (it == before.ages.end()) {
            f.push_back(name + " came from nowhere");
            continue;
        }
        if (list.size() > it->second.size()) f.push_back(name + " plays for two clubs");
        if (list.size() == it->second.size()) {
            std::multiset<int> grown;
            for (int a : it->second) grown.insert(a + 1);
            if (grown != list) f.push_back(name + " did not grow a year older");
        }
    }
    for (const auto& [key, t] : clubs) {
        if (key == userKey) continue;
        const bool played = LeagueTeamIndex(key) >= 1 && LeagueTeamIndex(key) <= g.CurrentLeague.TeamCount;
        int n = 0;
        for (int s = 1; s <= kSquadSlots; ++s) {
            const Thrac& p = t.Players[s];
            if (p.Name.empty()) continue;
            ++n;
            const std::string pos = p.Position.str();
            const int limit = pos == "U" ? 37 : pos == "Z" ? 39 : pos == "O" ? 40 : 41;
            if (int(p.Age) >= limit) f.push_back(p.Name.str() + " of " + key + " did not retire at " + std::to_string(int(p.Age)));
            if (played && p.ContractYears == 0) f.push_back(p.Name.str() + " of " + key + " has no contract");
        }
        if (n < 23 || n > (played ? 28 : 26)) f.push_back(key + " has " + std::to_string(n) + " players");
    }
    // Money: what the transition booked.
    for (const auto& [key, money] : r.moneyBeforeNewSeason) {
        auto it = r.ledger.find(key);
        if (it == r.ledger.end()) {
            f.push_back(key + ": money not booked");
            continue;
        }
        const int64_t want = it->second.base + it->second.delta;
        if (want != money) f.push_back(key + ": money " + std::to_string(money) + ", booked " + std::to_string(want));
    }
    return f;
}

// The save of the new season read into a fresh world gives the same bytes.
std::string SaveRoundTripFault() {
    const std::string image = BuildSaveImage();
    const bool simulation = Game().SimulationMode;
    // One file per process: runs side by side must not read each other's.
    const std::string path =
        TempFolder() + "simulate_roundtrip_" + std::to_string(QCoreApplication::applicationPid()) + ".svc";
    WriteSaveFile(path);
    ResetGame();
    LoadTitleData();
    ReadSaveFile(path, false);
    QFile::remove(QString::fromStdString(path));
    Game().SimulationMode = simulation;
    Game().GameInProgress = true;
    return BuildSaveImage() == image ? std::string() : "the new season's save does not read back to the same bytes";
}

int Simulate(const dev::Args& args) {
    const std::string seasons = dev::OptionValue(args, "--seasons");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string save = dev::OptionValue(args, "--save");
    const std::string jobs = dev::OptionValue(args, "--jobs", "none");
    const bool transfers = dev::HasFlag(args, "--transfers");
    // Without the save's round trip the career runs in one world throughout:
    // what the season lines must equal with it.
    const bool roundTrip = !dev::HasFlag(args, "--no-round-trip");
    const bool dayByDay = seasons.empty();
    int seasonCount = 0, seedValue = 0, days = 0;
    if ((!dayByDay && (!TryStrToInt(seasons, seasonCount) || seasonCount < 0)) ||
        (dayByDay && !dev::HasFlag(args, "--season") && !TryStrToInt(dev::OptionValue(args, "--days"), days)) ||
        (!seed.empty() && !TryStrToInt(seed, seedValue)) || (jobs != "none" && jobs != "first")) {
        std::fprintf(stderr,
                     "usage: talvora-dev simulate (--league KEY [--club N] | --load FILE | --scenario N) "
                     "(--seasons N [--jobs first] | --days D | --season) [--national | --switch I] [--competitions] "
                     "[--seed S] [--root DIR] [--save FILE] [--transfers] [--no-round-trip]\n");
        return 2;
    }
    dev::HeadlessGame session(dev::OptionValue(args, "--root"), !seed.empty(), uint32_t(seedValue));
    if (!dev::StartSimulatedGame("simulate", args)) return 1;
    // Without --seasons the one season (or its first days) is played day by day and its days printed.
    if (dayByDay) return dev::SimulateDays(args, session);
    auto& g = Game();
    SeasonRunOptions().takeFirstOffer = jobs == "first";
    Line("league: " + g.CurrentLeague.Key.str() + ", club: " + g.LeagueTeams[g.UserTeamSlot].Key.str() + ", season " +
         std::to_string(int(g.Career.Season)));
    bool allOk = true;
    // The business's books are checked around every business step.
    const dev::BusinessWatch business;
    std::size_t shown = 0;
    Before before;
    int year = 0, place = 0;
    std::string leagueBefore;
    bool nationalBefore = false;
    auto start = std::chrono::steady_clock::now();
    SimulationObserver watch;
    watch.beforeDay = [] { RebuildAllClubs(); };
    watch.afterDay = [&] { shown = dev::PrintMessages(session.answerer, shown); };
    watch.beforeTransition = [&] {
        // The save's round trip below builds a fresh world: the state is
        // looked up again every season.
        auto& g = Game();
        business.print(transfers);
        before = Before();
        before.ages = AgesByName(AllClubs());
        before.tableFaults = TableFaults();
        year = g.Career.SeasonYear;
        place = g.LeagueTeams[g.UserTeamSlot].Position;
        leagueBefore = g.CurrentLeague.Key.str();
        nationalBefore = IsNationalTeamSelected();
    };
    watch.afterTransition = [&] {
        auto& g = Game();
        shown = dev::PrintMessages(session.answerer, shown);
        const SeasonReport& r = LastSeasonReport();
        std::vector<std::string> faults = CheckWorld(before);
        // The user still manages a team: a club with its record in the
        // league's slots, or the national team of the league's country,
        // which stays with its league unless he took another job.
        if (IsNationalTeamSelected()) {
            if (g.LeagueTeams[25].Key.str() != g.CurrentLeague.CountryCode.str())
                faults.push_back("the national coach's team is not the league's country");
            if (nationalBefore && !r.userMoved && g.CurrentLeague.Key.str() != leagueBefore)
                faults.push_back("the national coach's league moved to " + g.CurrentLeague.Key.str());
        } else if (g.LeagueTeams[g.UserTeamSlot].Name.empty()) {
            faults.push_back("the user's slot " + std::to_string(int(g.UserTeamSlot)) + " holds no club");
        }
        Line("season " + std::to_string(year) + ": " + leagueBefore + " place " + std::to_string(place) + ", now " +
             g.CurrentLeague.Key.str() + " " + g.LeagueTeams[g.UserTeamSlot].Key.str() + (r.userPromoted ? " (promoted)" : "") +
             (r.userRelegated ? " (relegated)" : "") + (r.userMoved && !r.userPromoted && !r.userRelegated ? " (new job)" : ""));
        std::string ups, downs;
        for (const auto& s : r.promoted) ups += (ups.empty() ? "" : ", ") + s;
        for (const auto& s : r.relegated) downs += (downs.empty() ? "" : ", ") + s;
        Line("  up: " + ups);
        Line("  down: " + downs);
        Line("  retired " + std::to_string(r.retired.size()) + ", youth " + std::to_string(r.youth.size()) + ", departures " +
             std::to_string(r.departures.size()));
        Line(SkillAndPitchLine());
        // The new season's set-up: what it drew, and what it must have left.
        dev::PrintSeasonSetUp(nullptr);
        for (const auto& fault : CheckNewSeasonSetUp(LastSetUpBefore())) faults.push_back("new season: " + fault);
        const std::string roundTripFault = roundTrip ? SaveRoundTripFault() : std::string();
        if (!roundTripFault.empty()) faults.push_back(roundTripFault);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "season %d: %.2f s\n", year, secs);
        start = std::chrono::steady_clock::now();
        if (faults.empty()) {
            Line("check: ok");
        } else {
            allOk = false;
            for (const auto& fault : faults) Line("check: " + fault);
        }
    };
    // Every season through its transition, each one checked after it.
    const SimulationResult result = SimulateSeasons(seasonCount, watch, {}, true);
    if (result.stop == SimulationStop::CareerEnd) {
        Line("career end");
    } else if (result.stop != SimulationStop::Finished) {
        Line("stopped: " + result.why);
        if (result.stop != SimulationStop::ContinueDisabled) allOk = false;
    }
    dev::PrintScenarioState();
    if (!business.faults().empty()) allOk = false;
    if (!save.empty()) {
        WriteSaveFile(save);
        Line("saved: " + save);
    }
    return allOk ? 0 : 1;
}

dev::Command reg("simulate",
                 "(--league KEY [--club N] | --load FILE | --scenario N) [--national | --switch I] [--seed S] [--root DIR] "
                 "[--save FILE] [--transfers], then --seasons N [--jobs first] [--no-round-trip]: a career played by the developer "
                 "panel's simulation (Continue with SimulationMode) for N seasons through the season transition, each checked "
                 "and its save read back into a fresh world (not with --no-round-trip), "
                 "with the business's books before each transition (--transfers: every deal); or (--days D | --season) "
                 "[--competitions]: D days (or the season) day by day, stopping on the season's eve, with the national "
                 "team's days, the table, the top scorers, the business's books and (--competitions) every competition's "
                 "book; every message shown, and a scenario's goals at the end",
                 &Simulate);

}  // namespace
