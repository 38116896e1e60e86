// The national team over a whole season of the generated world: the
// call-ups the day before each qualifier, the qualifiers and the other
// groups' matches, the group books, and the reset the day after.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <sstream>
#include <set>
#include <tuple>

#include "common/tempdir.h"
#include "dayengine/daycodes.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "play_fixture.h"
#include "world/names_format.h"
#include "world/scrambled.h"
#include "dayengine/days/cupdays.h"
#include "dayengine/days/qualifierday.h"
#include "dayengine/national.h"
#include "squad/teamscreen.h"
#include "world/national.h"

namespace tlv {
namespace {

int Marked(const GameState& g, std::set<int>& places) {
    int n = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            const int p = g.LeagueTeams[c].Players[j].NationalSquadPlace;
            if (p == 0) continue;
            ++n;
            EXPECT_TRUE(places.insert(p).second) << "place " << p << " twice";
        }
    return n;
}

// The starters a played side fielded.
int NamedStarters(const TMatchSide& side) {
    int named = 0;
    for (int k = 1; k <= 11; ++k) named += !side.Players[k].Name.empty();
    return named;
}

TEST(NationalSeason, CallUpsQualifiersAndBooks) {
    FixedSeedScope fixed(7);
    tlvtest::NewGame("eng1", 1);
    ASSERT_FALSE(HasFatalFailure());
    auto& g = Game();
    ScriptedAnswerer answerer;
    g.SimulationMode = true;
    const std::string own = g.CurrentLeague.CountryCode.str();
    const int groups = g.TournamentCode == "ks" ? 16 : g.TournamentCode == "ke" ? 8 : 0;
    int qualifiers = 0, callUps = 0;
    for (int day = 0; day < 200 && g.TomorrowCode.str() != "k"; ++day) {
        const std::string today = DayCodeAt(g.SeasonDay);
        const int qualifierBefore = g.QualifierGroup;
        tlvtest::PlayDays(1);
        if (g.TomorrowCode.str() == "r" && g.QualifierGroup <= 10) {
            // The day before a qualifier: 25 places, each once, marked or pooled.
            ++callUps;
            EXPECT_TRUE(g.NominationDue);
            std::set<int> places;
            int n = Marked(g, places);
            for (int e = 1; e <= 25; ++e) {
                const TNationalPoolEntry& pe = g.NationalSquadPool[e];
                if (pe.Name.empty()) continue;
                ++n;
                EXPECT_TRUE(places.insert(pe.SquadSlot).second);
                EXPECT_NE(pe.LeagueKey.str(), g.CurrentLeague.Key.str());
                EXPECT_FALSE(pe.ClubName.empty());
            }
            EXPECT_GE(n, 20) << "day " << day;
            EXPECT_LE(n, 25);
            // The opponent with a league is nominated and cached.
            const TQualifierMatch& rec = g.QualifierGroups[g.QualifierGroup];
            const std::string opp = rec.Teams[1].CountryCode.str() == own ? rec.Teams[2].CountryCode.str()
                                                                            : rec.Teams[1].CountryCode.str();
            if (!opp.empty() && IsLeagueCountry(opp)) EXPECT_TRUE(g.TeamCache.contains("repre-" + opp)) << opp;
            for (int j = 1; j <= groups; ++j)
                for (int e = 1; e <= 3; ++e) {
                    const TQualifierFixture& f = g.EuroQualifierFixtures[j][e];
                    if (f.HomeCode.empty()) continue;
                    EXPECT_FALSE(f.AwayCode.empty());
                }
        }
        if (today == "r" && qualifierBefore <= 10) {
            ++qualifiers;
            EXPECT_EQ(int(g.QualifierGroup), qualifierBefore + 1);
            const TQualifierMatch& rec = g.QualifierGroups[qualifierBefore];
            if (!rec.Teams[1].CountryCode.empty()) {
                EXPECT_FALSE(rec.StadiumName.empty());
                EXPECT_GT(rec.Attendance, 0);
            }
        }
        // Nothing of the nomination is left the day after a qualifier.
        if (today != "r" && !g.NominationDue) {
            std::set<int> places;
            EXPECT_EQ(Marked(g, places), 0) << "day " << day;
            for (int e = 1; e <= 25; ++e) EXPECT_TRUE(g.NationalSquadPool[e].Name.empty());
            for (int l = 1; l <= g.LeagueCount - 1; ++l)
                if (g.Leagues[l].CountryCode.str() != own)
                    EXPECT_FALSE(g.TeamCache.contains("repre-" + g.Leagues[l].CountryCode.str()));
        }
    }
    EXPECT_EQ(qualifiers, 10);
    EXPECT_EQ(callUps, 10);
    EXPECT_EQ(int(g.QualifierGroup), 11);
    // The group books: points 3 a win, 1 a draw; goals for equal goals against.
    for (int j = 1; j <= groups; ++j) {
        int gf = 0, ga = 0, points = 0;
        for (int r = 1; r <= 6; ++r) {
            const TGroupRow& row = g.EuroQualifierGroups[j][r];
            gf += row.GoalsFor;
            ga += row.GoalsAgainst;
            points += row.Points;
        }
        EXPECT_EQ(gf, ga) << "group " << j;
        const int size = g.EuroQualifierGroupSizes[j];
        const int matches = size * (size - 1);
        if (size >= 2) {
            EXPECT_GE(points, 2 * matches) << "group " << j;
            EXPECT_LE(points, 3 * matches) << "group " << j;
        }
        for (int e = 0; e <= 3; ++e) EXPECT_TRUE(g.EuroQualifierFixtures[j][e].HomeCode.empty());
    }
}

// The qualifier day's rest: tomorrow a Champions League day, condition 30
// becomes 50 and the player is tired (the user's club is told); tomorrow a
// league day, 70 and fit; an injured player heals a week and is held at
// 100 - 10 x the weeks left.
TEST(NationalSeason, RestDayRecovery) {
    const struct {
        const char* tomorrow;
        double condition;
        int injury;
        double after;
        int injuryAfter;
        bool told;
    } cases[] = {{"c", 30.0, 0, 50.0, 1, true}, {"l", 30.0, 0, 70.0, 0, false}, {"k", 30.0, 0, 100.0, 0, false},
                 {"l", 90.0, 3, 80.0, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tomorrow) + " " + std::to_string(c.injury));
        FixedSeedScope fixed(3);
        tlvtest::NewGame("eng1", 1);
        ASSERT_FALSE(HasFatalFailure());
        auto& g = Game();
        // Played, not simulated: the news of a simulated day is dropped.
        g.SimulationMode = false;
        ClearNewsLines();
        ScriptedAnswerer answers;
        Thrac& p = g.UserTeam().Players[20];
        ASSERT_FALSE(p.Name.empty());
        p.Condition = c.condition;
        p.Injury = c.injury;
        g.DayCode = "r";
        g.TomorrowCode = c.tomorrow;
        PlayQualifierDay();
        EXPECT_EQ(int(g.QualifierGroup), 2);
        EXPECT_DOUBLE_EQ(p.Condition, c.after);
        EXPECT_EQ(int(p.Injury), c.injuryAfter);
        const std::string tired = PlayerFullName(p.Name.str()) + " je unaven a nebude moci nastoupit po dobu jednoho týdne.";
        bool told = false;
        for (int k = 1; k <= kNewsLines; ++k) told = told || g.NewsLines[k].str() == tired;
        // With the news lines full the message box tells it.
        for (const auto& m : answers.messages()) told = told || m.title == PlayerFullName(p.Name.str());
        EXPECT_EQ(told, c.told);
    }
}

// A qualifier against a country of another league whose squad nobody stored
// (an older save, a skipped call-up) nominates that squad on the day, and the
// league's own side still plays with its players.
TEST(NationalSeason, AnUnstoredOpponentLeavesTheHomeSideWhole) {
    FixedSeedScope fixed(9);
    tlvtest::NewGame("eng1", 1);
    ASSERT_FALSE(HasFatalFailure());
    auto& g = Game();
    g.SimulationMode = true;
    ScriptedAnswerer answers;
    const std::string own = g.CurrentLeague.CountryCode.str();
    std::string other;
    for (int l = 1; l < int(g.LeagueCount) && other.empty(); ++l) {
        const std::string code = g.Leagues[l].CountryCode.str();
        if (!code.empty() && code != own && IsLeagueCountry(code)) other = code;
    }
    ASSERT_FALSE(other.empty());
    ASSERT_FALSE(g.TeamCache.contains("repre-" + other));
    const int group = g.QualifierGroup;
    TQualifierMatch& rec = g.QualifierGroups[group];
    rec.Teams[1].CountryCode = own;
    rec.Teams[2].CountryCode = other;
    rec.Watch = 0;
    g.DayCode = "r";
    g.TomorrowCode = "l";
    PlayQualifierDay();
    EXPECT_TRUE(g.TeamCache.contains("repre-" + other));
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(NamedStarters(g.QualifierGroups[group].Sides[s]), 11) << "side " << s;
    EXPECT_TRUE(g.MatchBuffer[1] == g.BlankTeam);
    EXPECT_TRUE(g.MatchBuffer[2] == g.BlankTeam);
}

// The own cup's national side is the nominated squad: it fields eleven
// players, and over many seeds both it and the league's leader win.
TEST(OwnCup, TheNationalSideIsTheNominatedSquad) {
    FixedSeedScope fixed(4);
    tlvtest::NewGame("eng1", 1);
    ASSERT_FALSE(HasFatalFailure());
    auto& g = Game();
    g.SimulationMode = true;
    ScriptedAnswerer answers;
    g.DayCode = "o";
    g.TomorrowCode = "l";
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) g.LeagueTeams[c].Position = c;
    int nationalWins = 0, clubWins = 0;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        FixedSeedScope s(seed);
        g.OwnCupStage = 1;
        g.OwnCupMatch = g.BlankMatch;
        PlayOwnCupDay();
        const TMatchRecord& m = g.OwnCupMatch;
        EXPECT_EQ(NamedStarters(m.Sides[1]), 11) << "seed " << seed;
        nationalWins += m.Teams[1].Goals > m.Teams[2].Goals;
        clubWins += m.Teams[2].Goals > m.Teams[1].Goals;
    }
    EXPECT_GT(nationalWins, 0);
    EXPECT_GT(clubWins, 0);
}

// The national coach's line-up before a qualifier and before the own cup
// match: the day goes on from it, so its back button reads "Pokračovat".
TEST(NationalCoach, LineupScreensBeforeHisMatchesReadContinue) {
    FixedSeedScope fixed(6);
    tlvtest::NewGame("eng1", 1);
    ASSERT_FALSE(HasFatalFailure());
    auto& g = Game();
    ScriptedAnswerer answers;
    const std::string own = g.CurrentLeague.CountryCode.str();
    NominateNationalSquad(own, g.NationalTeam);
    g.UserTeamSlot = 25;
    g.LeagueTeams[25].Key = own;
    std::vector<std::string> shown;
    RegisterScreen("Tsestf", [&] {
        shown.push_back(std::string(g.TeamScreenLeague.str()) + (SquadScreens().ContinueButton ? " continue" : " back"));
    });
    RegisterScreen("Tnompoolf", [] {});
    TQualifierMatch& rec = g.QualifierGroups[g.QualifierGroup];
    rec.Teams[1].CountryCode = own;
    rec.Watch = 0;
    g.DayCode = "r";
    g.TomorrowCode = "l";
    PlayQualifierDay();
    g.DayCode = "o";
    g.OwnCupStage = 1;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) g.LeagueTeams[c].Position = c;
    PlayOwnCupDay();
    UnregisterScreens();
    EXPECT_EQ(shown, (std::vector<std::string>{"rep continue", "rep continue"}));
    EXPECT_FALSE(SquadScreens().ContinueButton);
}

// The fixtures of the next matchday: in a group of five the two real ones
// stand in entries 1 and 2 (the schedule's pairing with the empty sixth row
// is dropped), and the day after plays exactly those: four rows change, the
// fifth not. After the tenth qualifier no fixtures follow and nobody is named
// as sent off; a further qualifier day only rests.
TEST(NationalSeason, GroupsOfFiveAndTheLastQualifier) {
    FixedSeedScope fixed(5);
    tlvtest::NewGame("cze1", 1);
    ASSERT_FALSE(HasFatalFailure());
    auto& g = Game();
    g.SimulationMode = true;
    ScriptedAnswerer answers;
    const int groups = g.TournamentCode == "ks" ? 16 : g.TournamentCode == "ke" ? 8 : 0;
    ASSERT_GT(groups, 0) << "no qualification running";
    // The schedule's row pairs of every matchday.
    std::vector<std::vector<std::pair<int, int>>> schedule(11);
    {
        ScrambledFileReader f("update\\repre\\loskval.tlv");
        f.ReadLine();
        f.ReadInt();
        for (int day = 1; day <= 10; ++day)
            for (int e = 1; e <= 3; ++e) {
                const int h = f.ReadByte(), a = f.ReadByte();
                schedule[std::size_t(day)].push_back({h, a});
            }
    }
    int fives = 0;
    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE("qualifier " + std::to_string(day));
        const auto rows = g.EuroQualifierGroups;
        g.DayCode = "r";
        g.TomorrowCode = "l";
        PlayQualifierDay();
        ASSERT_EQ(int(g.QualifierGroup), day + 1);
        for (int j = 1; j <= groups; ++j) {
            if (g.EuroQualifierGroupSizes[j] != 5) continue;
            ++fives;
            int changed = 0;
            for (int r = 1; r <= 5; ++r) changed += !(rows[j][r] == g.EuroQualifierGroups[j][r]);
            EXPECT_EQ(changed, 4) << "group " << j;
            const auto& fx = g.EuroQualifierFixtures[j];
            EXPECT_TRUE(fx[3].HomeCode.empty() && fx[3].AwayCode.empty()) << "group " << j;
            if (day == 10) {
                EXPECT_TRUE(fx[1].HomeCode.empty() && fx[2].HomeCode.empty());
                continue;
            }
            // The schedule's fixtures, the one with row 6 empty; the third
            // takes the empty place.
            std::vector<std::pair<std::string, std::string>> want, got;
            for (const auto& [h, a] : schedule[std::size_t(day + 1)])
                want.push_back(h <= 5 && a <= 5 ? std::pair{g.EuroQualifierGroups[j][h].CountryCode.str(),
                                                            g.EuroQualifierGroups[j][a].CountryCode.str()}
                                                : std::pair<std::string, std::string>{});
            ASSERT_EQ(want.size(), 3u);
            if (want[0].first.empty()) want[0] = want[2];
            else if (want[1].first.empty()) want[1] = want[2];
            want.pop_back();
            for (int e = 1; e <= 2; ++e) got.push_back({fx[e].HomeCode.str(), fx[e].AwayCode.str()});
            EXPECT_EQ(got, want) << "group " << j;
        }
    }
    EXPECT_GT(fives, 0) << "no group of five";
    EXPECT_EQ(g.NominatedNames, "|");
    // An eleventh qualifier day: no match, the clubs rest.
    const auto records = g.QualifierGroups;
    Thrac& p = g.UserTeam().Players[20];
    p.Condition = 30.0;
    p.Injury = 0;
    g.DayCode = "r";
    g.TomorrowCode = "l";
    PlayQualifierDay();
    EXPECT_EQ(int(g.QualifierGroup), 11);
    EXPECT_TRUE(g.QualifierGroups == records);
    EXPECT_DOUBLE_EQ(p.Condition, 70.0);
}

}  // namespace
}  // namespace tlv

namespace tlv {
namespace {

using tlvtest::RunDev;

// A World Cup and a European Championship played through by the developer
// command on three leagues: 16, 16, 16, 8, 4, 2, 1 / 8, 8, 8, 4, 2, 1
// matches, the books in order, the same output for the same seed.
TEST(NationalTournament, BothTournamentsPlayThroughAndRepeat) {
    for (const char* league : {"cze1", "eng1", "esp1"}) {
        for (const char* code : {"ms", "me"}) {
            SCOPED_TRACE(std::string(league) + " " + code);
            const QStringList args{"tournament", "--league", league, "--code", code, "--seed", "4"};
            const std::string a = RunDev(args);
            // One league run twice: the same output.
            if (std::string(league) == "cze1") EXPECT_EQ(a, RunDev(args));
            EXPECT_NE(a.find("check: ok"), std::string::npos) << a;
            std::vector<int> counts;
            std::istringstream in(a);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("stage ", 0) == 0) counts.push_back(0);
                else if (!counts.empty() && line.rfind("  ", 0) == 0 && line.find(":") != std::string::npos &&
                         line.find("/") != std::string::npos)
                    ++counts.back();
            }
            const std::vector<int> expected = std::string(code) == "ms" ? std::vector<int>{16, 16, 16, 8, 4, 2, 1}
                                                                        : std::vector<int>{8, 8, 8, 4, 2, 1};
            EXPECT_EQ(counts, expected) << code;
        }
    }
}

// The nomination command: 25 places of the country's players with their
// clubs, the user told about his own (one player or several), the flag set
// only for another country than the league's; the same output for one seed.
TEST(NationalNomination, CommandPrintsTheSquadAndTheNews) {
    const struct {
        const char* club;
        const char* country;
        const char* news;
        const char* nominated;
    } cases[] = {
        {"11", "ENG", "news: Vaši hráči ", "TournamentNominated: no"},
        {"8", "ENG", "news: Váš hráč J. Radings byl nominován do reprezentace týmu Anglie.", "TournamentNominated: no"},
        {"11", "GER", nullptr, "TournamentNominated: yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.club) + " " + c.country);
        const QStringList args{"nominate", "--league", "eng1", "--club", c.club, "--country", c.country, "--seed", "3"};
        const std::string out = RunDev(args);
        EXPECT_EQ(out, RunDev(args));
        int places = 0;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.size() > 5 && line[4] == '.' && line.rfind("  ", 0) == 0) ++places;
        EXPECT_EQ(places, 25);
        EXPECT_EQ(c.news != nullptr, out.find("news: ") != std::string::npos);
        if (c.news) EXPECT_NE(out.find(c.news), std::string::npos) << out;
        EXPECT_NE(out.find(c.nominated), std::string::npos);
        EXPECT_NE(out.find("\ncheck: ok\n"), std::string::npos) << out;
    }
    RunDev({"nominate", "--league", "eng1", "--country", "XXX", "--seed", "3"}, 1);
}

// The season with the user as national coach: every qualifier booked.
TEST(NationalTournament, SeasonAsNationalCoach) {
    const std::string out = RunDev({"simulate", "--league", "eng1", "--seed", "1", "--season", "--national"});
    EXPECT_NE(out.find("qualifier 10:"), std::string::npos);
    EXPECT_NE(out.find("check: ok"), std::string::npos) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    // The qualifying tables in table order: points, goal difference, goals.
    std::istringstream in(out.substr(out.find("qualifying tables:")));
    int groups = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  group ", 0) != 0) continue;
        ++groups;
        std::istringstream rows(line.substr(line.find(':') + 1));
        std::tuple<int, int, int> last{1000, 1000, 1000};
        for (std::string code, score, points; rows >> code >> score >> points;) {
            const int gf = std::stoi(score), ga = std::stoi(score.substr(score.find(':') + 1));
            const std::tuple<int, int, int> key{std::stoi(points), gf - ga, gf};
            EXPECT_LE(key, last) << line;
            last = key;
        }
    }
    EXPECT_GE(groups, 8);
}

// A season that ends with a finals tournament has national friendlies on its
// "r" days, and the simulation names them so.
TEST(NationalTournament, FriendliesAreNotCalledQualifiers) {
    tlvtest::TempDir dir;
    const std::string save = dir.file("coach.svc");
    RunDev({"simulate", "--league", "cze1", "--seed", "3", "--seasons", "1", "--national", "--save", QString::fromStdString(save)});
    const std::string out = RunDev({"simulate", "--load", QString::fromStdString(save), "--season", "--seed", "3"});
    ASSERT_NE(out.find("day  22 r national friendly 1\n"), std::string::npos) << out.substr(0, 3000);
    EXPECT_NE(out.find("  national friendly 1: "), std::string::npos);
    EXPECT_EQ(out.find("qualifier"), std::string::npos);
}

// The save's round trip after each season changes nothing of the career: a
// club's and a national coach's three seasons print the same lines without it.
TEST(NationalTournament, TheSeasonRoundTripChangesNoCareer) {
    for (const bool national : {false, true}) {
        QStringList args{"simulate", "--league", "cze1", "--seed", "3", "--seasons", "3"};
        if (national) args << "--national";
        const std::string with = RunDev(args);
        const std::string without = RunDev(args + QStringList{"--no-round-trip"});
        EXPECT_EQ(with, without) << (national ? "national coach" : "club");
        EXPECT_NE(with.find("check: ok"), std::string::npos);
    }
}

}  // namespace
}  // namespace tlv
