#pragma once
// A headless game on the generated world: the title data, a new game of one
// club, days through the day engine, and checks of the league's books that
// must hold after any number of rounds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <map>
#include <sstream>
#include <string>

#include "business/businessday.h"
#include "dayengine/daystep.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/nationalhooks.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace tlvtest {

// A fresh world with the title screen's base data loaded, as after start-up.
inline void FreshWorld() {
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    tlv::ResetGame();
    tlv::LoadTitleData();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
}

// Builds a new game of club `club` (1-based, as the chooser lists them) of
// league `key` in a fresh world, with scenario `scenario` (0 = none).
inline void NewGame(const std::string& key, int club, int scenario = 0) {
    FreshWorld();
    const int league = tlv::LeagueIndexByKey(key);
    ASSERT_GT(league, 0) << key;
    tlv::Game().ScenarioNumber = scenario;
    ASSERT_EQ(tlv::BuildNewGame({league, club - 1, scenario}), tlv::NewGameResult::Built) << key;
}

// Advances up to `days` days (never past the season's last day) and returns
// what happened: per day its code and the score of every league match played.
inline std::string PlayDays(int days) {
    auto& g = tlv::Game();
    std::ostringstream o;
    for (int d = 0; d < days && g.TomorrowCode.str() != "k"; ++d) {
        tlv::ClearNewsLines();
        const int before = g.LeagueRound;
        tlv::RebuildAllClubs();
        tlv::AdvanceDay();
        o << int(g.SeasonDay) << g.DayCode.str() << ':';
        for (int r = before; r < g.LeagueRound; ++r)
            for (int k = 1; k <= g.CurrentLeague.TeamCount / 2; ++k) {
                const auto& f = g.LeagueSchedule[r][k];
                const auto& m = g.LeagueResults[f.Home][r];
                o << ' ' << int(f.Home) << '-' << int(f.Away) << '=' << int(m.Teams[1].Goals) << ':'
                  << int(m.Teams[2].Goals);
            }
        o << '\n';
    }
    return o.str();
}

// Advances until tomorrow is the season's end; returns the number of days.
inline int PlayToSeasonEnd(int bound = 200) {
    int n = 0;
    while (tlv::Game().TomorrowCode.str() != "k" && n < bound) {
        PlayDays(1);
        ++n;
    }
    return n;
}

// The league's books after the rounds played so far: each club's row agrees
// with its match records, points are 3 a win and 1 a draw, every club has
// played every round, goals for equal goals against over the league, and the
// positions order the table by points.
inline void CheckLeagueBooks() {
    const auto& g = tlv::Game();
    const tlv::Tliga& L = g.CurrentLeague;
    const int n = L.TeamCount;
    const int played = g.LeagueRound - 1;
    SCOPED_TRACE(L.Key.str() + " after " + std::to_string(played) + " rounds");
    ASSERT_GE(played, 0);
    ASSERT_LE(played, L.rounds());

    struct Row {
        int w = 0, d = 0, l = 0, gf = 0, ga = 0;
    };
    std::map<int, Row> rows;
    for (int r = 1; r <= played; ++r) {
        std::map<int, int> appearances;
        for (int k = 1; k <= n / 2; ++k) {
            const auto& f = g.LeagueSchedule[r][k];
            ++appearances[f.Home];
            ++appearances[f.Away];
            const tlv::TMatchRecord& m = g.LeagueResults[f.Home][r];
            // Both clubs keep the same record of their match.
            EXPECT_TRUE(m == g.LeagueResults[f.Away][r]) << "round " << r << " match " << k;
            EXPECT_EQ(m.Teams[1].TeamName.str(), g.LeagueTeams[f.Home].Key.str()) << "round " << r;
            EXPECT_EQ(m.Teams[2].TeamName.str(), g.LeagueTeams[f.Away].Key.str()) << "round " << r;
            const int h = m.Teams[1].Goals, a = m.Teams[2].Goals;
            EXPECT_TRUE(h >= 0 && h <= 10 && a >= 0 && a <= 10) << "round " << r << ": " << h << ":" << a;
            for (int s = 1; s <= 2; ++s)
                for (int goal = 1; goal <= m.Teams[s].Goals && goal <= 10; ++goal)
                    EXPECT_FALSE(m.Teams[s].Scorers[goal].empty()) << "round " << r << " side " << s << " goal " << goal;
            Row& home = rows[f.Home];
            Row& away = rows[f.Away];
            home.gf += h, home.ga += a, away.gf += a, away.ga += h;
            if (h > a) ++home.w, ++away.l;
            else if (h == a) ++home.d, ++away.d;
            else ++home.l, ++away.w;
        }
        EXPECT_EQ(int(appearances.size()), n) << "round " << r << ": every club plays once";
    }

    int goalsFor = 0, goalsAgainst = 0;
    std::map<int, int> byPosition;
    for (int c = 1; c <= n; ++c) {
        const tlv::Ttym& t = g.LeagueTeams[c];
        SCOPED_TRACE(t.Name.str());
        const Row& row = rows[c];
        EXPECT_EQ(t.Points, 3 * int(t.Won) + int(t.Drawn));
        EXPECT_EQ(int(t.Won) + int(t.Drawn) + int(t.Lost), played);
        EXPECT_EQ(int(t.Won), row.w);
        EXPECT_EQ(int(t.Drawn), row.d);
        EXPECT_EQ(int(t.Lost), row.l);
        EXPECT_EQ(int(t.GoalsFor), row.gf);
        EXPECT_EQ(int(t.GoalsAgainst), row.ga);
        goalsFor += t.GoalsFor;
        goalsAgainst += t.GoalsAgainst;
        if (played > 0) {
            EXPECT_GE(int(t.Position), 1);
            EXPECT_LE(int(t.Position), n);
            byPosition[t.Position] = c;
        }
    }
    EXPECT_EQ(goalsFor, goalsAgainst);
    if (played > 0) {
        ASSERT_EQ(int(byPosition.size()), n) << "positions are 1..n, each once";
        for (int p = 1; p < n; ++p)
            EXPECT_GE(g.LeagueTeams[byPosition[p]].Points, g.LeagueTeams[byPosition[p + 1]].Points) << "position " << p;
    }
}

// Runs `talvora-dev` on the generated world and returns what it printed;
// a run that does not end with exit code `exitCode` fails the test.
inline std::string RunDev(const QStringList& args, int exitCode = 0) {
    QProcess p;
    p.start(TALVORA_DEV, args + QStringList{"--root", TALVORA_PROGRAM_FOLDER});
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitCode(), exitCode) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

}  // namespace tlvtest
