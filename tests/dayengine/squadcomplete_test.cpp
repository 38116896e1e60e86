#include <gtest/gtest.h>

#include <memory>

#include "dayengine/squadcomplete.h"
#include "dayengine/sandbox.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/names.h"

namespace tlv {
namespace {

void Prepare(const Ttym& home, const Ttym& away) {
    ResetSandbox();
    if (!NameLists().Contains("jine")) {
        auto names = std::make_unique<TJmena>();
        names->Nation = "jine";
        names->FirstNames = {"Jan"};
        names->Surnames = {"Mladý"};
        NameLists().Store(std::move(names));
    }
    Game().MatchBuffer[1] = home;
    Game().MatchBuffer[2] = away;
}

Ttym Flat(const std::string& key) {
    Ttym t = SyntheticClub(key, "FC " + key, "4-4-2", 30, 3);
    for (int i = 1; i <= 30; ++i) {
        t.Players[i].FS = 30;
        t.Players[i].TS = 30;
        t.Players[i].Form = 10;
    }
    return t;
}

TEST(SquadCompletion, ReserveOfThePositionReplacesTheUnavailable) {
    Ttym t = Flat("a");
    t.Players[2].MatchesUnavailable = 2;  // a defender; slot 18 is the first reserve defender
    const std::string injured = t.Players[2].Name.str(), reserve = t.Players[18].Name.str();
    Prepare(t, Flat("b"));
    FixedSeedScope seed(1);
    CompleteMatchSquads();
    const Ttym& c = Game().MatchBuffer[1];
    EXPECT_EQ(c.Players[2].Name.str(), reserve);
    EXPECT_EQ(c.Players[18].Name.str(), injured);
    EXPECT_TRUE(c.Players[0] == Game().BlankTeam.Players[0]);
}

TEST(SquadCompletion, GeneratedSubstituteWhenNoReserve) {
    Ttym t = Flat("a");
    // No reserve forward: slots 21 and 22 are the forwards of the reserve.
    t.Players[21] = Thrac();
    t.Players[22] = Thrac();
    t.Players[10].MatchesUnavailable = 4;
    Prepare(t, Flat("b"));
    FixedSeedScope seed(2);
    CompleteMatchSquads();
    const Ttym& c = Game().MatchBuffer[1];
    // The generated player took slot 10; the better bench forward then took
    // his place in the eleven and he went to the bench.
    EXPECT_EQ(c.Players[10].Name, t.Players[16].Name);
    const Thrac& sub = c.Players[16];
    EXPECT_NE(sub.Name.str().find('*'), std::string::npos);
    EXPECT_EQ(sub.Position.str(), "U");
    EXPECT_EQ(sub.Value, 4);
    EXPECT_GE(int(sub.Age), 17);
    EXPECT_LE(int(sub.Age), 18);
    EXPECT_GE(int(sub.FS), 20);
    EXPECT_LE(int(sub.FS), 24);
    EXPECT_DOUBLE_EQ(sub.Condition, 100.0);
    EXPECT_EQ(c.Players[21].MatchesUnavailable, 4);  // the unavailable one went to the free slot
}

TEST(SquadCompletion, FullSquadFieldsTheUnavailable) {
    Ttym t = Flat("a");
    for (int i = 23; i <= 30; ++i) {
        t.Players[i] = t.Players[13];
        t.Players[i].Name = "Rezerva ,Plná*" + std::to_string(i);
        t.Players[i].Position = "Z";
    }
    for (int i = 17; i <= 22; ++i) t.Players[i].Position = "Z";
    t.Players[1].MatchesUnavailable = 3;  // the goalkeeper; slot 12 (bench) is not a reserve
    t.Players[1].Injury = 3;
    t.Players[1].Condition = 70.0;
    Prepare(t, Flat("b"));
    CompleteMatchSquads();
    const Thrac& k = Game().MatchBuffer[1].Players[1];
    EXPECT_EQ(int(k.MatchesUnavailable), 0);
    EXPECT_EQ(int(k.Injury), 0);
    EXPECT_DOUBLE_EQ(k.Condition, 0.0);
}

TEST(SquadCompletion, BestAvailableFirstAndUsersClubLeftAlone) {
    Ttym t = Flat("a");
    t.Players[21].FS = 40;   // a better reserve forward moves in
    t.Players[17].FS = 30;   // an equal reserve goalkeeper does not
    Ttym user = Flat("uzivatel");
    user.Players[3].MatchesUnavailable = 1;
    user.Players[21].FS = 45;
    Prepare(user, t);
    CompleteMatchSquads();
    const Ttym& c = Game().MatchBuffer[2];
    EXPECT_EQ(c.Players[10].Name, t.Players[21].Name);
    EXPECT_EQ(c.Players[1].Name, t.Players[1].Name);
    EXPECT_TRUE(Game().MatchBuffer[1] == user);
    // Under the season simulation the user's club is completed too.
    Prepare(user, t);
    Game().SimulationMode = true;
    CompleteMatchSquads();
    EXPECT_NE(Game().MatchBuffer[1].Players[3].Name, user.Players[3].Name);
}

TEST(SquadCompletion, NationalCopyCompletesOnlyItself) {
    Ttym home = Flat("repr"), away = Flat("b");
    away.Players[2].MatchesUnavailable = 1;
    Prepare(home, away);
    CompleteMatchSquads();
    EXPECT_TRUE(Game().MatchBuffer[2] == away);
}

}  // namespace
}  // namespace tlv
