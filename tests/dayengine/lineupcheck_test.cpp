// The user's line-up check before a competition day's matches: the team
// screen again and again until no unavailable player stands in the match
// squad, with the loan text for a lent-out player and the youth block.
#include <gtest/gtest.h>

#include "dayengine/dayframe.h"
#include "dayengine/daystep.h"
#include "league_fixture.h"
#include "platform/core/asker.h"

using namespace tlv;
using tlv::testing::Lines;
using tlv::testing::MakeLeague;

namespace {

// A team screen that lets the user fix his squad on its `fixAt`-th showing
// (1 = the first): the unavailable players of 1..16 and the youth players
// whose trial has ended go to the reserves' last places.
struct FixingTeamScreen {
    int shown = 0;
    int fixAt = 1;
    FixingTeamScreen() {
        RegisterScreen("Tsestf", [this] {
            auto& g = Game();
            EXPECT_EQ(g.TeamScreenMode.str(), "vastym");
            if (++shown < fixAt) return;
            Ttym& club = g.WorkTeam;
            for (int j = 1; j <= 30; ++j) {
                Thrac& p = club.Players[j];
                if (j <= 16 && p.MatchesUnavailable > 0) {
                    p.MatchesUnavailable = 0;
                    p.Injury = 0;
                }
                if (p.Value == 49) club.Players[j] = Thrac{};
            }
        });
    }
    ~FixingTeamScreen() { UnregisterScreens(); }
};

std::vector<std::string> Texts(const ScriptedAnswerer& answers) {
    std::vector<std::string> v;
    for (const auto& m : answers.messages()) v.push_back(m.title + ": " + m.text);
    return v;
}

}  // namespace

TEST(LineupCheck, LoanTextForALentOutPlayerAndTheDaysTextOtherwiseUntilFixed) {
    MakeLeague();
    auto& g = Game();
    Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    club.Players[3].MatchesUnavailable = 2;  // injured or banned
    club.Players[3].Injury = 2;
    club.Players[7].MatchesUnavailable = 1;  // lent out: a negative value
    club.Players[7].Value = -club.Players[7].Value;
    club.Players[9].Value = -club.Players[9].Value;  // lent out but available: not reported
    club.Players[20].MatchesUnavailable = 3;         // a reserve: not in the match squad
    FixingTeamScreen screen;
    screen.fixAt = 3;
    ScriptedAnswerer answers;
    CheckUserLineup({"Pohár", "%s nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v národním poháru.", true, false});
    // Two passes find the problems, the third finds none.
    EXPECT_EQ(screen.shown, 3);
    const std::vector<std::string> once = {
        "Pohár: Hráč3 Klub1 nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v národním poháru.",
        "Pohár: Hráč7 Klub1 je na hostování v jiném týmu.",
    };
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Texts(answers), twice);
    EXPECT_EQ(int(g.LeagueTeams[g.UserTeamSlot].Players[3].MatchesUnavailable), 0);
    EXPECT_TRUE(g.TeamScreenMode.empty());
}

TEST(LineupCheck, AnEndedYouthTrialBlocksFromAReserveSlotOnlyWhereChecked) {
    for (bool youthCheck : {true, false}) {
        MakeLeague();
        auto& g = Game();
        Thrac& youth = g.LeagueTeams[g.UserTeamSlot].Players[21];
        youth.Name = "Mladík ,Dorost";
        youth.Value = 49;
        FixingTeamScreen screen;
        screen.fixAt = 2;
        ScriptedAnswerer answers;
        CheckUserLineup({"Liga", "%s nemůže do utkání nastoupit.", true, youthCheck});
        if (youthCheck) {
            EXPECT_EQ(screen.shown, 2);
            EXPECT_EQ(Texts(answers), std::vector<std::string>{"Liga: Dorostenec Mladík Dorost ukončil zkušební působení ve "
                                                               "Vašem týmu. Musíte ho odstranit ze sestavy."});
        } else {
            EXPECT_EQ(screen.shown, 1);
            EXPECT_TRUE(answers.messages().empty());
        }
    }
}

// The league day itself checks the youth players of every slot, with the
// league's name as the title.
TEST(LineupCheck, LeagueDayShowsTheTeamScreenUntilTheEndedTrialIsGone) {
    MakeLeague();
    auto& g = Game();
    tlv::testing::SetTemplate(Lines("xl"));
    AdvanceDay();  // the "x" day
    Thrac& youth = g.LeagueTeams[g.UserTeamSlot].Players[25];
    youth = tlv::testing::MakePlayer("Mladík ,Dorost", "Z", 20);
    youth.Value = 49;
    FixingTeamScreen screen;
    screen.fixAt = 2;
    ScriptedAnswerer answers;
    AdvanceDay();
    EXPECT_EQ(g.DayCode.str(), "l");
    EXPECT_EQ(screen.shown, 2);
    bool told = false;
    for (const auto& m : answers.messages())
        told |= m.title == "Testovací liga" &&
                m.text == "Dorostenec Mladík Dorost ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.";
    EXPECT_TRUE(told);
    EXPECT_TRUE(g.LeagueTeams[g.UserTeamSlot].Players[25].Name.empty());
}
