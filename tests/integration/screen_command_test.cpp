// talvora-dev screen on the generated world: the cups screen's every stage on
// a new game of every top division (nothing drawn but the first stages), the
// same output for the same seed, and every screen after a played season.
#include <gtest/gtest.h>

#include <QProcess>

#include "competitions/calendar.h"
#include "competitions/cupscreen.h"
#include "integration/play_fixture.h"
#include "shell/mainmenu.h"

using namespace tlv;

namespace {

struct DevRun {
    int code = -1;
    std::string out, err;
};

DevRun Screen(const QStringList& args) {
    QProcess p;
    p.start(TALVORA_DEV, QStringList{"screen"} + args + QStringList{"--root", TALVORA_PROGRAM_FOLDER});
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

}  // namespace

TEST(ScreenCommand, EveryStageOfEveryTopDivisionsNewGame) {
    tlvtest::FreshWorld();
    const auto& g = Game();
    int tops = 0;
    for (int i = 1; i < g.LeagueCount; ++i) {
        const std::string key = g.Leagues[i].Key.str();
        if (key.size() != 4 || key[3] != '1') continue;
        ++tops;
        for (const char* seed : {"1", "7"}) {
            const DevRun r = Screen({"Tpoharyf", "--all", "--league", QString::fromStdString(key), "--seed", seed});
            ASSERT_EQ(r.code, 0) << key << " " << seed << ": " << r.err;
            EXPECT_TRUE(Has(r.out, "heading: Liga mistrů - Finále")) << key;
            EXPECT_TRUE(Has(r.out, "heading: Evropská liga - Finále")) << key;
            EXPECT_TRUE(Has(r.out, "heading: " + g.Leagues[i].CupName.str() + " - Finále")) << key;
            EXPECT_TRUE(Has(r.out, "heading: Přátelská utkání - 10. kolo")) << key;
            // The first qualifying round is drawn; the stages after it are not.
            EXPECT_TRUE(Has(r.out, "right: message Liga mistrů: Další kolo ještě nebylo rozlosováno.")) << key;
            EXPECT_TRUE(Has(r.out, "| -:-")) << key;
            EXPECT_FALSE(Has(r.out, "outside")) << key;
        }
    }
    EXPECT_GT(tops, 10);
    const DevRun a = Screen({"Tpoharyf", "--all", "--league", "ger1", "--club", "3", "--seed", "5", "--days", "20"});
    const DevRun b = Screen({"Tpoharyf", "--all", "--league", "ger1", "--club", "3", "--seed", "5", "--days", "20"});
    EXPECT_EQ(a.out, b.out);
}

TEST(ScreenCommand, EveryScreenAfterASeason) {
    struct Case {
        QStringList args;
        const char* expect;
    };
    const Case cases[] = {
        {{"Tpoharyf", "--code", "lm", "--stage", "22"}, "heading: Liga mistrů - Finále"},
        {{"Ttslmf", "--code", "lm"}, "row 1: 1. |"},
        {{"Tlmtabsf"}, "heading: Liga mistrů - Skupiny"},
        {{"Tputabsf"}, "sk12: group 12"},
        {{"Tzapsf"}, " - Soupeři | K | Kde | V"},
        {{"Trozpisf"}, "header: Druh utkání | Kolo | Soupeř"},
        {{"Ttabulkyf", "--country", "GER"}, " - Konečné tabulky"},
        {{"Tnominacf", "--mode", ""}, " - Nominace"},
        {{"Treppratf", "--pick", "GER,GER"}, "Není možné hrát s jedním soupeřem více než jednou."},
        {{"Tnompoolf", "--national"}, "counters: Celkem:"},
    };
    for (const Case& c : cases) {
        const DevRun r = Screen(c.args + QStringList{"--league", "cze1", "--club", "2", "--days", "200", "--seed", "3"});
        EXPECT_EQ(r.code, 0) << c.args.join(' ').toStdString() << ": " << r.err;
        EXPECT_TRUE(Has(r.out, c.expect)) << c.args.join(' ').toStdString() << "\n" << r.out.substr(0, 2000);
        // Results stand in the played season's lists.
        if (c.args[0] == "Tpoharyf") EXPECT_FALSE(Has(r.out, "-:-")) << r.out;
    }
    EXPECT_EQ(Screen({"Nothing", "--league", "cze1"}).code, 2);
}

// The season calendar after a played season of a club in the cups: every
// league row names the round's opponent, every cup stage the user's club
// played names the other side of its tie, never with the tie winner's mark.
TEST(ScreenCommand, TheSeasonCalendarAfterPlayedCupDays) {
    FixedSeedScope fixed(3);
    ScriptedAnswerer answerer;
    tlvtest::NewGame("cze1", 1);
    tlvtest::PlayDays(200);
    const auto& g = Game();
    ASSERT_EQ(g.TomorrowCode.str(), "k");
    const std::string user = g.UserTeam().Name.str();
    const CalendarOpponents calendar = BuildCalendarOpponents();
    EXPECT_TRUE(calendar.Error.empty()) << calendar.Error;
    BuildMainMenuProgramme();
    const SeasonProgramme& programme = CurrentProgramme();
    int leagueRows = 0, cupRows = 0;
    for (std::size_t r = 1; r < programme.Rows.size() && r < calendar.Names.size(); ++r) {
        const std::string& name = calendar.Names[r];
        EXPECT_EQ(name.find("(P)"), std::string::npos) << r;
        if (programme.Rows[r].Competition == g.CurrentLeague.Name.str()) {
            ++leagueRows;
            EXPECT_FALSE(name.empty()) << "league row " << r;
        }
        if (programme.Rows[r].Competition == g.CurrentLeague.CupName.str() && !name.empty()) ++cupRows;
    }
    EXPECT_EQ(leagueRows, g.CurrentLeague.rounds());
    // The user's club played the national cup's stages it reached.
    int reached = 0;
    for (int s = 0; s <= 6; ++s)
        for (int i = 1; i <= g.NationalCupTeams[s] / 2; ++i)
            for (int side = 1; side <= 2; ++side)
                if (CupCrestName(g.NationalCupMatches[s][i].Teams[side].TeamName.str()) == user) ++reached;
    EXPECT_EQ(cupRows, reached);
    EXPECT_GT(reached, 0);
}
