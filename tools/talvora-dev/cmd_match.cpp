// talvora-dev match: plays seeded matches in the sandbox and prints the
// result, the scorers, cards, substitutions and the statistics sheet.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "matchprint.h"
#include "leaguesample.h"
#include "dayengine/fixture.h"
#include "match/engine/engine.h"
#include "dayengine/sandbox.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"
#include "world/lookup.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace {

using namespace tlv;

// Prints the engine's commentary points and events as they come.
class LogView : public MatchView {
public:
    // An empty name takes its separator with it: key k with names A and B gives "[k] A, B", and
    // with A alone "[k] A".
    void writeComment(const std::string& key, const std::string& n1, const std::string& n2) override {
        std::printf("    [%s]%s%s%s%s\n", key.c_str(), n1.empty() ? "" : " ", n1.c_str(), n2.empty() ? "" : ", ",
                    n2.c_str());
    }
    void writeLine(const std::string& text) override { std::printf("  %s\n", text.c_str()); }
    // Side 1 is home and other values print as away, the same numbering as rec.Teams in
    // PrintMatch.
    void addEvent(int side, int minute, const std::string& name, const std::string& icon) override {
        std::printf("  ** %d' %s %s (%s)\n", minute, side == 1 ? "home" : "away", name.c_str(), icon.c_str());
    }
};

// A spec without a colon is tried as a world key first. If WorldClub does not find it, the same
// text becomes the key of a synthetic club, so "domaci" can end as a 4-4-2 side of the fallback
// strength. The seed goes only into synthetic clubs.
Ttym ClubFromSpec(const std::string& spec, const std::string& fallbackKey, int fallbackStrength, uint32_t seed) {
    // A key of the generated world, or a synthetic club KEY[:SHAPE[:STRENGTH]].
    if (spec.find(':') == std::string::npos && !spec.empty()) {
        Ttym club;
        if (dev::WorldClub(spec, club)) return club;
    }
    std::vector<std::string> parts;
    std::string cur;
    // The colon added to the end flushes the last part, so no extra step is needed after the loop.
    // "a::40" gives "a", "" and "40"; the empty middle part then takes the default shape.
    for (char c : spec + ":") {
        if (c == ':') parts.push_back(cur), cur.clear();
        else cur += c;
    }
    const std::string key = parts.size() > 0 && !parts[0].empty() ? parts[0] : fallbackKey;
    const std::string shape = parts.size() > 1 && !parts[1].empty() ? parts[1] : "4-4-2";
    const int strength = parts.size() > 2 && !parts[2].empty() ? StrToInt(parts[2]) : fallbackStrength;
    return SyntheticClub(key, "FC " + key, shape, strength, seed);
}

// Score, sheet and marks come from the global CurrentMatch and MatchState, so this must run before
// another match replaces them. Cards, injuries and minutes come from the two clubs, which must be
// the same objects that were played.
void PrintMatch(const Ttym& home, const Ttym& away) {
    const auto& G = Game();
    const TMatchRecord& rec = G.CurrentMatch;
    const auto& M = MatchState();
    std::printf("%s vs. %s   %d:%d\n", home.Name.c_str(), away.Name.c_str(), int(rec.Teams[1].Goals),
                int(rec.Teams[2].Goals));
    std::printf("day %s, tie rule '%s', extra time '%s', home advantage %d, strength class %d, attacks %d:%d\n",
                G.DayCode.c_str(), M.TieRule.c_str(), M.ExtraTimeRule.c_str(), M.HomeAdvantage, M.StrengthClass,
                M.AttackCount[1], M.AttackCount[2]);
    std::printf("stadium %s, attendance %d of %d\n", rec.StadiumName.c_str(), rec.Attendance, rec.Capacity);
    if (M.ShootoutPlayed)
        std::printf("penalty shoot-out %d:%d\n", M.ShootoutGoals[1], M.ShootoutGoals[2]);
    for (int s = 1; s <= 2; ++s) {
        const Ttym& t = s == 1 ? home : away;
        std::printf("%s goals:", s == 1 ? "home" : "away");
        // The list stops at ten goals, while the score above it is not cut: a side with 12 goals
        // shows 12 there and ten scorers here.
        const int goals = std::min(10, int(rec.Teams[s].Goals));
        for (int g = 1; g <= goals; ++g)
            std::printf(" %d' %s;", int(rec.Teams[s].GoalMinutes[g]), rec.Teams[s].Scorers[g].c_str());
        std::printf("\n%s cards:", s == 1 ? "home" : "away");
        for (int i = 1; i <= 30; ++i) {
            const Thrac& p = t.Players[i];
            if (p.BookedInMatch) std::printf(" yellow %s;", p.Name.c_str());
            if (p.SentOffInMatch) std::printf(" sent off %s;", p.Name.c_str());
            // An injury counts here only together with PlayedInMatch, so an injured player who
            // took no part is not listed.
            if (p.Injury > 0 && p.PlayedInMatch) std::printf(" injured %s (%d);", p.Name.c_str(), int(p.Injury));
        }
        std::printf("\n%s substitutes on:", s == 1 ? "home" : "away");
        // Slots 12 to 16 are read as the bench; the marks below run over the same 16 slots.
        for (int i = 12; i <= 16; ++i)
            if (t.Players[i].PlayedInMatch)
                std::printf(" %s (%s min);", t.Players[i].Name.c_str(), t.Players[i].MinutesText.c_str());
        std::printf("\n");
    }
    // kRows, va and vb are parallel lists of ten. A new statistic needs an entry at the same place
    // in all three and a higher bound in the print loop.
    static const char* kRows[] = {"Střely", "Střely na bránu", "Střely vedle", "Zákroky brankářů", "Rohové kopy",
                                  "Přímé kopy", "Žluté karty", "Červené karty", "Držení míče", "Fauly"};
    const TMatchSide& a = rec.Sides[1];
    const TMatchSide& b = rec.Sides[2];
    const int va[] = {a.Shots, a.ShotsOnTarget, a.ShotsWide, a.Saves, a.Corners,
                      a.FreeKicks, a.YellowCards, a.RedCards, a.Possession, a.Fouls};
    const int vb[] = {b.Shots, b.ShotsOnTarget, b.ShotsWide, b.Saves, b.Corners,
                      b.FreeKicks, b.YellowCards, b.RedCards, b.Possession, b.Fouls};
    for (int r = 0; r < 10; ++r) std::printf("  %-20s %3d %3d\n", kRows[r], va[r], vb[r]);
    for (int s = 1; s <= 2; ++s) {
        std::printf("%s marks:", s == 1 ? "home" : "away");
        for (int i = 1; i <= 16; ++i) {
            const TMatchPlayer& p = rec.Sides[s].Players[i];
            if (p.Mark > 0) std::printf(" %s %s %d;", p.Position.c_str(), p.Name.c_str(), int(p.Mark));
        }
        std::printf("\n");
    }
}

// The modes are tested in a fixed order: --clubs, --many, --watch, then a single match, so the
// earlier one wins when several are given. The seed is checked before all of them.
int Match(const dev::Args& args) {
    const std::string seedText = dev::OptionValue(args, "--seed", "1");
    // The order of the tests matters. Only digits, and at most ten of them, reach stoull, so it
    // cannot throw: 9999999999 still fits 64 bits. The last test then rejects 4294967296 and
    // above, which the cast to uint32_t would wrap.
    if (seedText.empty() || seedText.size() > 10 || seedText.find_first_not_of("0123456789") != std::string::npos ||
        std::stoull(seedText) > 0xFFFFFFFFull) {
        std::fprintf(stderr, "talvora-dev match: --seed needs a whole number 0..4294967295, not '%s'\n",
                     seedText.c_str());
        return 2;
    }
    const uint32_t seed = uint32_t(std::stoull(seedText));
    const std::string day = dev::OptionValue(args, "--day", "l");
    SandboxFixture fixture;
    fixture.dayCode = day;
    fixture.tieRule = dev::OptionValue(args, "--tie", "-");
    fixture.extraTimeRule = dev::OptionValue(args, "--extra", "-");
    // A tie rule given without --extra gets "n"; an explicit --extra value other than "-" is kept.
    if (fixture.tieRule != "-" && fixture.extraTimeRule == "-") fixture.extraTimeRule = "n";
    const std::string many = dev::OptionValue(args, "--many");

    if (dev::HasFlag(args, "--clubs")) {
        // The keys of the generated world's clubs, league by league.
        LoadBaseLeagues();
        const auto& G = Game();
        for (int l = 1; l <= G.LeagueCount; ++l) {
            std::printf("%s:", G.Leagues[l].Key.c_str());
            // Slot 0 is not a club, so the loop starts at 1 and ends before length().
            for (int i = 1; i < G.Leagues[l].Teams.length(); ++i) std::printf(" %s", G.Leagues[l].Teams[i].Key.c_str());
            std::printf("\n");
        }
        return 0;
    }

    if (!many.empty()) {
        const int n = StrToInt(many);
        // The scope must be a named object: a temporary would end at its semicolon, before the
        // clubs are built and the sample is played.
        FixedSeedScope fixed(seed);
        ResetSandbox();
        std::vector<Ttym> league;
        if (!dev::HasFlag(args, "--synthetic")) {
            // The clubs of one league of the generated world (the first one
            // unless --league names another).
            LoadBaseLeagues();
            auto& G = Game();
            const std::string want = dev::OptionValue(args, "--league");
            int l = want.empty() ? 1 : LeagueIndexByKey(want);
            // Covers both a key that gives an index outside the list and a world with no leagues,
            // where the default 1 exceeds LeagueCount.
            if (l < 1 || l > G.LeagueCount) {
                std::fprintf(stderr, "talvora-dev match: no league %s\n", want.c_str());
                return 2;
            }
            league = dev::WorldLeagueClubs(l);
            const Tliga& lg = G.Leagues[l];
            // lg refers into the game state, so its key is printed before ResetSandbox runs. The
            // clubs are already held in the local vector.
            std::printf("league %s (%d clubs)\n", lg.Key.c_str(), int(league.size()));
            ResetSandbox();
        }
        // Reached with --synthetic, where league is still empty, and also when the chosen league
        // has fewer than two clubs to pair.
        if (league.size() < 2) {
            // One league of sixteen clubs of several shapes and strengths.
            static const char* kShapes[] = {"4-4-2", "4-3-3", "3-5-2", "5-4-1", "4-5-1", "3-4-3", "5-3-2", "4-2-4"};
            league.clear();
            // Strengths run from 26 to 45 without a repeat: c = 1 gives 33, c = 3 gives 26 + 21 %
            // 20 = 27. Each shape is used twice, at different strengths: 4-4-2 has 26 at c = 0 and
            // 42 at c = 8.
            for (int c = 0; c < 16; ++c)
                league.push_back(SyntheticClub("klub" + std::to_string(c + 1), "Klub " + std::to_string(c + 1),
                                               kShapes[c % 8], 26 + (c * 7) % 20, seed));
        }
        dev::SampleTotals t;
        dev::PlayLeagueSample(league, n, seed, fixture, t);
        const long goals = t.goals, homeWins = t.homeWins, draws = t.draws, awayWins = t.awayWins;
        const long yellow = t.yellow, red = t.red, penalties = t.penalties, shootouts = t.shootouts;
        std::printf("matches %d\ngoals per match %.3f\nhome wins %ld\ndraws %ld\naway wins %ld\n", n,
                    n ? double(goals) / n : 0.0, homeWins, draws, awayWins);
        std::printf("yellow cards %ld\nred cards %ld\npenalties %ld\nshoot-outs %ld\n", yellow, red, penalties, shootouts);
        return 0;
    }

    // The set-up is passed as a callable and repeats the steps of the silent path below. Keep the
    // two alike, defaults included, or the same seed would no longer stand for the same match in
    // both.
    if (dev::HasFlag(args, "--watch"))
        return dev::WatchMatch(
            args, seed,
            [&](Ttym& home, Ttym& away) {
                ResetSandbox();
                home = ClubFromSpec(dev::OptionValue(args, "--home", "domaci"), "domaci", 35, seed);
                away = ClubFromSpec(dev::OptionValue(args, "--away", "hoste"), "hoste", 35, seed);
            },
            fixture);
    // Seed, reset, home club, away club, match: a change in this order can change which random
    // draws go where, and so the result for a given seed.
    FixedSeedScope fixed(seed);
    ResetSandbox();
    Ttym home = ClubFromSpec(dev::OptionValue(args, "--home", "domaci"), "domaci", 35, seed);
    Ttym away = ClubFromSpec(dev::OptionValue(args, "--away", "hoste"), "hoste", 35, seed);
    // Declared outside the if because fixture keeps a pointer to it, which must stay valid until
    // the match has been played.
    LogView log;
    if (dev::HasFlag(args, "--log")) {
        fixture.watch = true;
        fixture.view = &log;
    }
    PlaySandboxMatch(home, away, fixture);
    PrintMatch(home, away);
    return 0;
}

dev::Command reg("match",
                 "[--home KEY[:SHAPE[:STRENGTH]]] [--away ...] [--day CODE] [--tie RULE] [--extra z|n] --seed S [--log | --watch [--animations] [--show-seed T] [--frames DIR]] | "
                 "--many N --seed S [--league KEY | --synthetic] | --clubs: play seeded sandbox matches and print the result and statistics; --watch plays as the live "
                 "window does and checks the game changed as silently",
                 &Match, true);

}  // namespace
