// The match screens offscreen: the live window plays a watched match that
// changes the game exactly as a silent one, its states and deferred clicks,
// the substitutes' minutes, the presentation screen per mode, the
// statistics screen; screenshots of each (TALVORA_SCREENSHOTS).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "common/indicators.h"
#include "common/screenshots.h"
#include "integration/play_fixture.h"
#include "dayengine/sandbox.h"
#include "match/engine/engine.h"
#include "match/present/details.h"
#include "match/screens/detaily.h"
#include "match/screens/statsf.h"
#include "match/screens/zappf.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "ui/mainwindowstate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

struct Outcome {
    TMatchRecord match;
    Ttym home, away;
    int played = 0;
    uint32_t seed = 0;
};

void Sandbox() {
    ResetSandbox();
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
}

Ttym UserClub() { return SyntheticClub("uzivatel", "FC Uživatel", "4-4-2", 36, 3); }
Ttym OtherClub(const std::string& key = "soupere") { return SyntheticClub(key, "SK Soupeř", "4-3-3", 35, 4); }

Outcome Silent(uint32_t seed, const Ttym& h, const Ttym& a, const std::string& day = "l") {
    FixedSeedScope fixed(seed);
    Sandbox();
    Ttym home = h, away = a;
    SandboxFixture f;
    f.dayCode = day;
    PlaySandboxMatch(home, away, f);
    return {Game().CurrentMatch, home, away, Game().SeasonStats[0], GameRandom::seed()};
}

// Clicks through a watched match as a user would: POKRAČOVAT whenever the
// window waits, the presentation screen's continue at the end. `each` runs
// on every pass (screenshots, extra clicks).
class Driver : public QObject {
public:
    bool animations = false;
    std::function<void(Tzappf*)> each;
    std::function<void(Tdetailyf*)> atEnd;
    std::function<void()> onTeamScreen;
    int teamScreens = 0;

    Driver() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start();
    }

private:
    void step() {
        Tzappf* w = Tzappf::current();
        Tdetailyf* d = Tdetailyf::current();
        if (w && w->isVisible()) {
            if (each) each(w);
            if (w->button(1)->isEnabled() && !MatchState().MatchOver) {
                if (w->popisp()->isVisible()) w->popis()->setChecked(animations);
                w->Button1Click();
            }
        } else if (d && d->isVisible() && d->pokrb()->isVisible() && d->vysll()->text() != "- : -") {
            if (atEnd) {
                atEnd(d);
                atEnd = nullptr;
            }
            d->zpetbClick();
        }
    }
    QTimer timer_;
};

Outcome Watched(uint32_t seed, const Ttym& h, const Ttym& a, Driver& driver, const std::string& day = "l") {
    FixedSeedScope fixed(seed);
    Sandbox();
    LiveWindowDelayPercent() = 0;
    MatchTimerInterval() = 0;
    RegisterMatchScreens();
    // The team screen changes nothing.
    RegisterScreen("Tsestf", [&driver] {
        ++driver.teamScreens;
        if (driver.onTeamScreen) driver.onTeamScreen();
    });
    Ttym home = h, away = a;
    SandboxFixture f;
    f.dayCode = day;
    f.watch = true;
    PlaySandboxMatch(home, away, f);
    Outcome o{Game().CurrentMatch, home, away, Game().SeasonStats[0], GameRandom::seed()};
    // The record keeps that the match was watched; nothing else may differ.
    EXPECT_EQ(int(o.match.Watch), 1);
    o.match.Watch = 0;
    return o;
}

}  // namespace

TEST(LiveWindow, WatchedMatchChangesTheGameAsASilentOne) {
    for (uint32_t seed = 1; seed <= 10; ++seed)
        for (bool animations : {false, true}) {
            const Ttym user = UserClub(), other = OtherClub();
            const Ttym& h = seed % 2 ? user : other;
            const Ttym& a = seed % 2 ? other : user;
            const Outcome silent = Silent(seed, h, a);
            Driver driver;
            driver.animations = animations;
            const Outcome watched = Watched(seed, h, a, driver);
            EXPECT_GE(driver.teamScreens, 1) << seed;
            EXPECT_TRUE(watched.match == silent.match) << "seed " << seed << (animations ? " animated" : "");
            EXPECT_TRUE(watched.home == silent.home) << seed;
            EXPECT_TRUE(watched.away == silent.away) << seed;
            EXPECT_EQ(watched.played, silent.played) << seed;
            EXPECT_EQ(watched.played, 1);
            EXPECT_EQ(watched.seed, silent.seed) << seed;
            EXPECT_EQ(Game().GameOptions.SettingMatchAnimations, animations);
        }
}

TEST(LiveWindow, CupTieWithShootOutAndTwoOtherClubs) {
    // A cup day with a tie rule: extra time stops the window, POKRAČOVAT
    // goes on; a match of two computer clubs opens no team screen.
    for (uint32_t seed = 20; seed < 24; ++seed) {
        const Ttym h = OtherClub("prvni"), a = OtherClub("druhy");
        const Outcome silent = Silent(seed, h, a, "n");
        Driver driver;
        const Outcome watched = Watched(seed, h, a, driver, "n");
        EXPECT_EQ(driver.teamScreens, 0);
        EXPECT_TRUE(watched.match == silent.match) << seed;
        EXPECT_EQ(watched.seed, silent.seed) << seed;
    }
}

TEST(LiveWindow, StatesDeferredClicksAndCloseRefused) {
    Driver driver;
    bool checked = false;
    driver.each = [&](Tzappf* w) {
        auto& M = MatchState();
        if (checked || M.MatchMinute != 30 || w->timerBusy()) return;
        checked = true;
        // The window cannot be closed before the end.
        w->close();
        EXPECT_TRUE(w->isVisible());
        // During a minute the timer is off and POKRAČOVAT disabled: ZASTAVIT
        // and D are kept for the next tick, which plays no minute.
        w->timer().stop();
        ASSERT_FALSE(w->button(1)->isEnabled());
        w->Button2Click();
        EXPECT_TRUE(w->stopRequested());
        w->HbClick(2);
        EXPECT_TRUE(w->lineupRequested());
        EXPECT_FALSE(w->stopRequested());
        w->Button2Click();
        // The minute's end starts the timer again; its tick stops the match.
        w->timer().start();
        w->Timer1Timer();
        EXPECT_EQ(M.MatchMinute, 30);
        EXPECT_FALSE(w->stopRequested());
        EXPECT_FALSE(w->timer().isActive());
        EXPECT_TRUE(w->button(1)->isEnabled());
        EXPECT_FALSE(w->button(2)->isEnabled());
        EXPECT_TRUE(w->popisp()->isVisible());
        EXPECT_FALSE(w->timerBusy());
        // The animations box is drawn whole in its 13 x 13 place, its tick
        // black (no stray mark beside a half box).
        const bool animations = w->popis()->isChecked();
        w->popis()->setChecked(true);
        const tlvtest::IndicatorLook look = tlvtest::LookAtIndicator(w->popis());
        EXPECT_TRUE(look.darkMark);
        EXPECT_TRUE(look.wholeRim);
        w->popis()->setChecked(animations);
    };
    driver.atEnd = [](Tdetailyf* d) {
        EXPECT_TRUE(d->statsb()->isVisible());
        EXPECT_EQ(d->statsb()->x(), 197);
        EXPECT_EQ(d->pokrb()->x(), 320);
        EXPECT_FALSE(d->cas()->isVisible());
        EXPECT_EQ(Tzappf::current(), nullptr);
    };
    Watched(7, UserClub(), OtherClub(), driver);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(MatchWindowOpen);
}

TEST(LiveWindow, ClicksDuringADrawnMinuteWaitForTheNextTick) {
    // The long waits of the animations let clicks in while the minute is
    // being drawn; ZASTAVIT and H are served by the next tick, which plays
    // no minute.
    Driver driver;
    driver.animations = true;
    int stage = 0, minute = 0, screenMinute = -1;
    driver.onTeamScreen = [&] {
        if (stage == 3) screenMinute = MatchState().MatchMinute;
    };
    driver.each = [&](Tzappf* w) {
        auto& M = MatchState();
        if (stage == 0 && w->timerBusy() && M.MatchMinute >= 20) {
            EXPECT_FALSE(w->timer().isActive());
            EXPECT_FALSE(w->button(1)->isEnabled());
            w->Button2Click();
            EXPECT_TRUE(w->stopRequested());
            minute = M.MatchMinute;
            stage = 1;
        } else if (stage == 1 && !w->timerBusy() && !w->timer().isActive()) {
            EXPECT_EQ(M.MatchMinute, minute);
            EXPECT_FALSE(w->stopRequested());
            EXPECT_TRUE(w->button(1)->isEnabled());
            EXPECT_TRUE(w->popisp()->isVisible());
            stage = 2;
        } else if (stage == 2 && w->timerBusy() && M.MatchMinute >= minute + 5) {
            const int screens = driver.teamScreens;
            w->HbClick(2);
            EXPECT_TRUE(w->lineupRequested());
            EXPECT_EQ(driver.teamScreens, screens);
            minute = M.MatchMinute;
            stage = 3;
        }
    };
    Watched(11, UserClub(), OtherClub(), driver);
    EXPECT_GE(stage, 3);
    EXPECT_EQ(screenMinute, minute);
}

TEST(LiveWindow, SubstituteOnAtSixtyOffAtEightyPlaysTwentyMinutes) {
    Driver driver;
    std::string first, second, third;
    driver.each = [&](Tzappf* w) {
        const int m = MatchState().MatchMinute;
        if (w->timerBusy()) return;  // a pass inside a minute
        if ((m == 60 && second.empty()) || (m == 80 && third.empty())) w->HbClick(1);
    };
    FixedSeedScope fixed(3);
    Sandbox();
    LiveWindowDelayPercent() = 0;
    MatchTimerInterval() = 0;
    RegisterMatchScreens();
    // The team screen brings on a substitute for the player in slot 11.
    RegisterScreen("Tsestf", [&] {
        auto& G = Game();
        auto& M = MatchState();
        if (M.MatchMinute == 0) return;
        const int side = M.LineupEditSide;
        Ttym& t = G.WorkTeam;
        const int bench = M.MatchMinute == 60 ? 12 : 13;
        if (M.MatchMinute == 60) first = t.Players[11].Name.str(), second = t.Players[12].Name.str();
        else third = t.Players[13].Name.str();
        const std::string off = t.Players[11].Name.str(), on = t.Players[bench].Name.str();
        match::SwapSlots(t, 11, bench);
        t.Players[11].PlayedInMatch = 1;
        M.SubstitutionsMade[side] += 1;
        M.Substitutions[side][M.SubstitutionsMade[side]].OffName = off;
        M.Substitutions[side][M.SubstitutionsMade[side]].OnName = on;
    });
    Ttym home = UserClub(), away = OtherClub();
    SandboxFixture f;
    f.watch = true;
    PlaySandboxMatch(home, away, f);
    ASSERT_FALSE(third.empty());
    EXPECT_EQ(home.Players[FindPlayerSlot(home, first)].MinutesText.str(), "60");
    EXPECT_EQ(home.Players[FindPlayerSlot(home, second)].MinutesText.str(), "20");
    EXPECT_EQ(home.Players[FindPlayerSlot(home, third)].MinutesText.str(), "10");
    // The line-up order is that of the kick-off again.
    EXPECT_EQ(home.Players[11].Name.str(), first);
}

TEST(MatchScreens, StoredMatchClosesAtOnceAndShowsItsStatistics) {
    Sandbox();
    auto& G = Game();
    G.LeagueTeams[1] = UserClub();
    G.LeagueTeams[2] = OtherClub();
    G.CurrentLeague.TeamCount = 2;
    TMatchRecord& m = G.LeagueResults[1][4];
    m.Attendance = 78650;
    m.Capacity = 80000;
    m.StadiumName = "Stadion Uživatel";
    m.Teams[1].TeamName = "uzivatel";
    m.Teams[2].TeamName = "soupere";
    m.Teams[1].Goals = 3;
    m.Teams[2].Goals = 1;
    for (int g = 1; g <= 3; ++g) {
        m.Teams[1].Scorers[g] = G.LeagueTeams[1].Players[8 + g].Name.str();
        m.Teams[1].GoalMinutes[g] = 20 * g + 10;
    }
    m.Teams[2].Scorers[1] = G.LeagueTeams[2].Players[10].Name.str();
    m.Teams[2].GoalMinutes[1] = 88;
    m.Sides[1].Shots = 14;
    m.Sides[1].Players[1].Name = G.LeagueTeams[1].Players[1].Name.str();
    m.Sides[1].Players[1].Position = "B";
    m.Sides[1].Players[1].Mark = 6;
    G.LastMatch.assignFrom(m);
    G.ShownClub = 1;
    G.ShownRound = 4;
    G.MatchScreenMode = "";
    G.LeagueTeams[1].Money = -1500000;
    ScriptedAnswerer answers;
    Tdetailyf screen;
    bool done = false;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(screen.divakul()->text().toStdString(), "78650 diváků (80000)");
        EXPECT_EQ(screen.vysll()->text().toStdString(), "3 : 1");
        EXPECT_TRUE(screen.statsb()->isVisible());
        EXPECT_FALSE(screen.pokrb()->isVisible());
        EXPECT_EQ(screen.tym(1)->text().toStdString(), "FC UŽIVATEL");
        ASSERT_EQ(screen.lineCount(1), 3);
        ASSERT_EQ(screen.lineCount(2), 1);
        EXPECT_EQ(screen.line(2, 1).minute->text().toStdString(), "88.");
        EXPECT_FALSE(screen.line(1, 1).icon->pixmap().isNull());
        EXPECT_EQ(screen.ivysl(1)->x(), 203);
        tlvtest::SaveScreenshot(&screen, "tdetailyf_stored");
        // The statistics screen reads LastMatch and the screen's captions.
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<Tstatsf*>(QApplication::activeWindow());
            (void)s;
        });
        Tstatsf stats;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(stats.vysll()->text().toStdString(), "3 : 1");
            EXPECT_EQ(stats.statsg()->cellText(1, 0).toStdString(), "14");
            EXPECT_EQ(stats.statsg()->cellText(1, 1).toStdString(), "Střely");
            EXPECT_EQ(stats.hraci(1)->cellText(1, 3).toStdString(), "6");
            EXPECT_EQ(stats.hraci(1)->cellText(0, 1).toStdString(), "Jméno hráče");
            stats.penClick();
            ASSERT_EQ(answers.messages().size(), 1u);
            EXPECT_EQ(answers.messages()[0].text, "Máte na kontě -1,500,000€");
            EXPECT_EQ(answers.messages()[0].title, "Peníze");
            // The shirt numbers are the player lists' fixed column, in the
            // fixed colour like the header; the names beside them are not.
            // The selected row 1 included.
            for (int side = 1; side <= 2; ++side)
                for (int row : {1, 5}) {
                    GameGrid* g = stats.hraci(side);
                    const QImage cells = g->viewport()->grab().toImage();
                    const QRect number = g->visualRect(g->model()->index(row, 0));
                    const QRect name = g->visualRect(g->model()->index(row, 1));
                    EXPECT_EQ(cells.pixelColor(number.right() - 1, number.top() + 1), WinColor(g->headerColour))
                        << side << " " << row;
                    EXPECT_NE(cells.pixelColor(name.right() - 1, name.top() + 1), WinColor(g->headerColour))
                        << side << " " << row;
                }
            tlvtest::SaveScreenshot(&stats, "tstatsf");
            // A wide score and long names take smaller sizes: the digits
            // stay inside the score box between the player lists (218..422)
            // and the names keep to their halves of the band.
            stats.vysll()->setText("10 : 12");
            stats.tym(1)->setText(QString::fromUtf8("Sportovní klub Horní Bukovina Městec"));
            stats.tym(2)->setText(QString::fromUtf8("Tělovýchovná jednota Dolní Újezd"));
            stats.Timer1Timer();
            QApplication::processEvents();
            const auto drawn = [](QLabel* l) {
                const int w = QFontMetrics(l->font()).horizontalAdvance(l->text());
                const int left = l->alignment() & Qt::AlignRight ? l->x() + l->width() - w
                                 : l->alignment() & Qt::AlignHCenter ? l->x() + (l->width() - w) / 2
                                                                     : l->x();
                return std::pair<int, int>(left, left + w);
            };
            EXPECT_GE(drawn(stats.vysll()).first, 218);
            EXPECT_LE(drawn(stats.vysll()).second, 422);
            EXPECT_LT(drawn(stats.tym(1)).second, drawn(stats.tym(2)).first);
            EXPECT_EQ(stats.tym(1)->text(), QString::fromUtf8("SPORTOVNÍ KLUB HORNÍ BUKOVINA MĚSTEC"));
            tlvtest::SaveScreenshot(&stats, "tstatsf_long_names");
            stats.close();
            EXPECT_TRUE(stats.isVisible());  // refused until the back button
            stats.zpetbClick();
        });
        stats.runIn(nullptr);
        screen.close();
        EXPECT_TRUE(screen.isVisible());
        screen.zpetbClick();
        done = true;
    });
    screen.runIn(nullptr);
    EXPECT_TRUE(done);
}

// A qualifier of the national team: the middle place shows the national
// team's picture of the league's country, which says that it is the
// national team (a country's own motif carries its name alone).
TEST(MatchScreens, AQualifierShowsTheNationalTeamsPicture) {
    Sandbox();
    auto& G = Game();
    G.CurrentLeague.CountryCode = "CZE";
    LoadNationalities();
    TQualifierMatch& q = G.QualifierGroups[3];
    q.Teams[1].CountryCode = "CZE";
    q.Teams[2].CountryCode = "NOR";
    q.Teams[1].Goals = 1;
    q.Teams[2].Goals = 4;
    q.Teams[1].Scorers[1] = "Jan ,Kříž";
    q.Teams[1].GoalMinutes[1] = 12;
    for (int k = 1; k <= 4; ++k) {
        q.Teams[2].Scorers[k] = "Ola ,Berg";
        q.Teams[2].GoalMinutes[k] = UByte(20 * k);
    }
    q.StadiumName = "Národní stadion";
    q.Capacity = 30000;
    q.Attendance = 30000;
    G.ShownRound = 3;
    G.MatchScreenMode = "repr";
    QImage national, motif;
    LoadPicture(national, ThemesPath + "repmots", "ir_CZE.jpg");
    LoadPicture(motif, ThemesPath + "CZEmots", "cze1.jpg");
    ASSERT_FALSE(national.isNull());
    ASSERT_FALSE(motif.isNull());
    ScriptedAnswerer answers;
    Tdetailyf screen;
    bool done = false;
    QTimer::singleShot(0, [&] {
        const QImage shown = screen.motiv()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(screen.motiv()->isVisible());
        EXPECT_EQ(screen.tym(1)->text().toStdString(), "ČESKO");
        EXPECT_EQ(shown, national.convertToFormat(QImage::Format_RGB32));
        // Its caption's first line stands where the bare name's would be
        // centred: the two pictures differ in the caption's band.
        EXPECT_NE(shown.copy(16, 176, 252, 16), motif.convertToFormat(QImage::Format_RGB32).copy(16, 176, 252, 16));
        tlvtest::SaveScreenshot(&screen, "tdetailyf_qualifier");
        screen.zpetbClick();
        done = true;
    });
    screen.runIn(nullptr);
    EXPECT_TRUE(done);
}

// Screenshots of the screens with the generated pictures: the presentation
// screen at kick-off, mid-match and after, the live window with its line-up
// in mid-match, a derby and a qualifier, the statistics.
TEST(MatchScreens, ScreenshotsOfAWatchedLeagueMatch) {
    tlvtest::NewGame("cze1", 1);
    SetArchivePaths(ProgramFolder(), TempFolder());
    auto& G = Game();
    const std::string C = G.CurrentLeague.CountryCode.str();
    LiveWindowDelayPercent() = 0;
    MatchTimerInterval() = 0;
    const int user = G.UserTeamSlot, other = user == 1 ? 2 : 1;
    // The first pair of the generated derby list.
    const DataFile derbies = DataFile::Read("update\\ligy\\" + C + "derby.tlv");
    ASSERT_FALSE(derbies.Lines.empty());
    const std::string& pair = derbies.Lines[0];
    const std::size_t a1 = pair.find('*'), a2 = pair.find('*', a1 + 1), b1 = pair.find('*', a2 + 1),
                      b2 = pair.find('*', b1 + 1);
    const int derbyHome = LeagueTeamIndex(pair.substr(a1 + 1, a2 - a1 - 1));
    const int derbyAway = LeagueTeamIndex(pair.substr(b1 + 1, b2 - b1 - 1));
    ASSERT_GT(derbyHome, 0);
    ASSERT_GT(derbyAway, 0);
    for (const std::string run : {"l", "r", "derby"}) {
        const std::string day = run == "derby" ? "l" : run;
        RegisterMatchScreens();
        RegisterScreen("Tsestf", [] {});
        Driver driver;
        driver.animations = false;
        bool kickOff = false, mid = false;
        const std::string tag = run == "r" ? "_qualifier" : run == "derby" ? "_derby" : "";
        driver.each = [&](Tzappf* w) {
            const int m = MatchState().MatchMinute;
            if (!kickOff && m == 0 && w->button(1)->isEnabled()) {
                kickOff = true;
                EXPECT_EQ(Tdetailyf::current()->lineCount(1), 11);
                tlvtest::SaveScreenshot(PopupHost::contentPanel() ? PopupHost::contentPanel() : Tdetailyf::current(),
                                        "tdetailyf_kickoff" + tag);
            }
            if (!mid && m >= 50 && !w->timerBusy()) {
                mid = true;
                tlvtest::SaveScreenshot(Tdetailyf::current(), "tdetailyf_midmatch" + tag);
                tlvtest::SaveScreenshot(w, "tzappf_midmatch" + tag);
                // The open window writes no commentary and makes no
                // commentary pauses: the pitch stays in view.
                EXPECT_FALSE(MatchState().LiveCommentary);
                EXPECT_FALSE(MatchState().MatchPauses);
                EXPECT_TRUE(w->motiv()->isVisible());
            }
        };
        driver.atEnd = [&](Tdetailyf* d) { tlvtest::SaveScreenshot(d, "tdetailyf_after" + tag); };
        Ttym home = G.LeagueTeams[run == "derby" ? derbyHome : user], away = G.LeagueTeams[run == "derby" ? derbyAway : other];
        if (run == "derby") {
            driver.atEnd = [&](Tdetailyf* d) {
                EXPECT_TRUE(DerbyMatch());
                tlvtest::SaveScreenshot(d, "tdetailyf_after_derby");
            };
        }
        if (day == "r") {
            home.Key = C;
            home.CountryCode = C;
            away.CountryCode = "SVK";
        }
        SandboxFixture f;
        f.dayCode = day;
        f.watch = true;
        f.leagueKey = G.CurrentLeague.Key.str();
        PlaySandboxMatch(home, away, f);
        EXPECT_TRUE(kickOff);
        EXPECT_TRUE(mid);
    }
    // Animated: the drawn pitch with the line-up in the middle of a minute
    // (the long waits let the driver look).
    RegisterMatchScreens();
    RegisterScreen("Tsestf", [] {});
    Driver driver;
    driver.animations = true;
    bool lineup = false;
    driver.each = [&](Tzappf* w) {
        if (!lineup && w->timerBusy() && w->pitch() && w->pitch()->IsLineupShown()) {
            lineup = true;
            tlvtest::SaveScreenshot(w, "tzappf_lineup");
        }
    };
    Ttym home = G.LeagueTeams[user], away = G.LeagueTeams[other];
    SandboxFixture f;
    f.watch = true;
    f.leagueKey = G.CurrentLeague.Key.str();
    PlaySandboxMatch(home, away, f);
    EXPECT_TRUE(lineup);
}
