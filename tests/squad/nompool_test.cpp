// The national nomination pool on a small league filled in code: who is a
// candidate, the order, the preselection, the check with its caps and the
// confirmation into NationalTeam and NationalSquadPool.
#include <gtest/gtest.h>

#include "dayengine/league_fixture.h"
#include "platform/core/asker.h"
#include "squad/nompool.h"

using namespace tlv;
using tlv::testing::MakeLeague;
using tlv::testing::MakePlayer;

namespace {

// Every club's squad emptied; then players put in order of the slots.
void EmptyClubs() {
    MakeLeague(4, 2);
    auto& g = Game();
    for (int c = 1; c <= 4; ++c)
        for (int j = 1; j <= 30; ++j) g.LeagueTeams[c].Players[j] = Thrac{};
    g.NationalTeam = Ttym{};
    g.NominatedNames.clear();
}

Thrac& Put(int club, const std::string& name, const char* pos, int skill) {
    auto& t = Game().LeagueTeams[club];
    int j = 1;
    while (!t.Players[j].Name.empty()) ++j;
    t.Players[j] = MakePlayer(name, pos, skill);
    return t.Players[j];
}

int RowOf(const NominationPool& pool, const std::string& stored) {
    for (std::size_t r = 0; r < pool.PoolCandidates.size(); ++r)
        if (pool.PoolCandidates[r].Name.str() == stored) return int(r) + 1;
    return 0;
}

// A full pool: 3 goalkeepers, 8 defenders, 9 midfielders, 6 forwards, the
// skills falling in that order so that the list keeps it.
void FullPool() {
    EmptyClubs();
    int skill = 50;
    const std::pair<const char*, int> groups[] = {{"B", 3}, {"O", 8}, {"Z", 9}, {"U", 6}};
    int club = 1;
    for (const auto& [pos, n] : groups)
        for (int i = 1; i <= n; ++i) {
            Put(club, std::string(pos) + std::to_string(i) + " ,Hráč", pos, skill--);
            club = club % 4 + 1;
        }
}

void NationalSlot(int s, const std::string& name, const char* pos) {
    Game().NationalTeam.Players[s] = MakePlayer(name, pos, 50);
}

}  // namespace

TEST(NominationPool, CandidatesOrderAndPreselection) {
    EmptyClubs();
    auto& g = Game();
    Put(1, "Jan ,Novák", "O", 40);
    Put(1, "Cizinec ,Jiný", "Z", 70).Nationality = "SVK";
    Put(1, "Jan ,Novák*", "Z", 45);  // a generated namesake of a sent-off player
    Put(2, "Půjčený ,Hráč", "U", 60).LoanedToClub = "club3";
    Put(2, "Venku ,Hráč", "U", 60).Value = -3;  // the lender's copy of a lent player
    Put(2, "Zkouška ,Mladík", "O", 60).Value = 20;  // a youth player on trial
    Put(2, "Zraněný ,Hráč", "B", 50).Injury = 3;
    Thrac& priced = Put(3, "Bez ,Ceny", "B", 45);
    priced.Value = 0;
    Put(3, "Stejný ,První", "U", 42);
    Put(4, "Stejný ,Druhý", "U", 42);
    Put(4, "Nula ,Forma", "Z", 30).Form = 0;
    g.NominatedNames = "Jan ,Novák|";
    NationalSlot(1, "Bez ,Ceny", "B");
    NationalSlot(2, "Zraněný ,Hráč", "B");
    NationalSlot(3, "Jan ,Novák", "O");

    const NominationPool pool = GatherNominationPool();
    std::vector<std::string> names;
    for (const auto& c : pool.PoolCandidates) names.push_back(c.Name.str());
    // Best FS + TS first; the two of 42 in league, club and slot order.
    EXPECT_EQ(names, (std::vector<std::string>{"Zraněný ,Hráč", "Jan ,Novák*", "Bez ,Ceny", "Stejný ,První",
                                               "Stejný ,Druhý", "Jan ,Novák", "Nula ,Forma"}));
    ASSERT_EQ(pool.rows.size(), pool.PoolCandidates.size());
    const PoolRow& injured = pool.rows[std::size_t(RowOf(pool, "Zraněný ,Hráč") - 1)];
    EXPECT_TRUE(injured.unavailable);
    EXPECT_FALSE(injured.selected);
    // The namesake is no substring match of the sent-off player.
    EXPECT_FALSE(pool.rows[std::size_t(RowOf(pool, "Jan ,Novák*") - 1)].unavailable);
    EXPECT_TRUE(pool.rows[std::size_t(RowOf(pool, "Jan ,Novák") - 1)].unavailable);
    const PoolRow& keeper = pool.rows[std::size_t(RowOf(pool, "Bez ,Ceny") - 1)];
    EXPECT_TRUE(keeper.selected);
    EXPECT_EQ(keeper.cells[4], FormatThousands(std::to_string(PlayerPrice(45, 45, 1, 1))) + "€");
    EXPECT_EQ(keeper.cells[1], "B");
    EXPECT_EQ(keeper.cells[7], "Klub 3");
    EXPECT_EQ(keeper.cells[8], "Testovací liga");
    EXPECT_EQ(pool.PoolCountTotal, 1);
    EXPECT_EQ(pool.PoolCountGoalkeepers, 1);
    const PoolCandidate& c = pool.PoolCandidates[std::size_t(RowOf(pool, "Bez ,Ceny") - 1)];
    EXPECT_EQ(c.ClubKey.str(), "club3");
    EXPECT_EQ(c.LeagueKey.str(), "tst1");
    EXPECT_EQ(c.ClubName.str(), "K3");
    EXPECT_EQ(int(c.Level), 1);
    EXPECT_EQ(c.Value, PlayerPrice(45, 45, 1, 1));

    // Toggling: an unavailable row is ignored; two toggles restore.
    NominationPool p = pool;
    EXPECT_FALSE(TogglePoolRow(p, RowOf(p, "Zraněný ,Hráč")));
    EXPECT_TRUE(TogglePoolRow(p, RowOf(p, "Stejný ,První")));
    EXPECT_EQ(p.PoolCountForwards, 1);
    EXPECT_TRUE(TogglePoolRow(p, RowOf(p, "Stejný ,První")));
    EXPECT_EQ(p.PoolCountForwards, 0);
    EXPECT_EQ(p.PoolCountTotal, 1);
    ClearPoolSelection(p);
    EXPECT_EQ(p.PoolCountTotal + p.PoolCountGoalkeepers, 0);
    for (const auto& r : p.rows) EXPECT_FALSE(r.selected);
}

TEST(NominationPool, TheCheckAndItsCapsForASmallNation) {
    FullPool();
    ScriptedAnswerer answers;
    NominationPool pool = GatherNominationPool();
    ASSERT_EQ(pool.rows.size(), 26u);
    const auto select = [&](std::initializer_list<const char*> names) {
        ClearPoolSelection(pool);
        for (const char* n : names) ASSERT_TRUE(TogglePoolRow(pool, RowOf(pool, n))) << n;
    };
    // 25 of the 26 in several mixes: the rule decides.
    struct Case {
        const char* without;
        bool valid;
    };
    for (const Case& c : {Case{"U6 ,Hráč", true}, Case{"B3 ,Hráč", true}}) {
        ClearPoolSelection(pool);
        for (int r = 1; r <= 26; ++r)
            if (pool.PoolCandidates[std::size_t(r - 1)].Name.str() != c.without) TogglePoolRow(pool, r);
        EXPECT_EQ(PoolSelectionValid(pool), c.valid) << c.without;
    }
    // 26 selected, 1 goalkeeper, 3 forwards short: refused with the message.
    for (int r = 1; r <= 26; ++r) TogglePoolRow(pool, r);
    ClearPoolSelection(pool);
    for (int r = 1; r <= 26; ++r) TogglePoolRow(pool, r);
    EXPECT_FALSE(PoolSelectionValid(pool));
    EXPECT_FALSE(ApplyNominationPool(pool));
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, kPoolRefusal);
    select({"B1 ,Hráč"});
    const auto counters = PoolCounters(pool);
    EXPECT_EQ(counters[0].caption, "Celkem:");
    EXPECT_EQ(counters[0].value, "1");
    EXPECT_FALSE(counters[0].met);
    EXPECT_FALSE(counters[1].met);
    EXPECT_TRUE(PoolRequirementOf(pool).total == 25);

    // A small nation: 1 goalkeeper, 2 defenders, 3 midfielders, 1 forward and
    // an injured midfielder. Every count is capped at what the rows give.
    EmptyClubs();
    Put(1, "B ,Jediný", "B", 50);
    Put(1, "O ,První", "O", 50);
    Put(2, "O ,Druhý", "O", 50);
    Put(2, "Z ,První", "Z", 50);
    Put(3, "Z ,Druhý", "Z", 50);
    Put(3, "Z ,Třetí", "Z", 50);
    Put(4, "Z ,Zraněný", "Z", 50).Injury = 2;
    Put(4, "U ,Jediný", "U", 50);
    pool = GatherNominationPool();
    const PoolRequirement q = PoolRequirementOf(pool);
    EXPECT_EQ(q.total, 7);
    EXPECT_EQ(q.goalkeepersMin, 1);
    EXPECT_EQ(q.defenders, 2);
    EXPECT_EQ(q.midfielders, 3);
    EXPECT_EQ(q.forwards, 1);
    for (int r = 1; r <= int(pool.rows.size()); ++r) TogglePoolRow(pool, r);
    EXPECT_EQ(pool.PoolCountTotal, 7);
    EXPECT_TRUE(PoolSelectionValid(pool));
    EXPECT_TRUE(ApplyNominationPool(pool));
    EXPECT_EQ(Game().NationalSquadPool[1].Name.str().empty(), false);
    // One short of what there is stays refused.
    TogglePoolRow(pool, RowOf(pool, "Z ,Třetí"));
    EXPECT_FALSE(PoolSelectionValid(pool));
}

TEST(NominationPool, ConfirmKeepsPlacesRefillsFromTheBenchAndLeavesOneOut) {
    FullPool();
    auto& g = Game();
    // The current squad: the line-up 1..11, the bench 12..16, reserves 17..
    NationalSlot(1, "B1 ,Hráč", "B");
    for (int i = 1; i <= 4; ++i) NationalSlot(1 + i, "O" + std::to_string(i) + " ,Hráč", "O");
    for (int i = 1; i <= 4; ++i) NationalSlot(5 + i, "Z" + std::to_string(i) + " ,Hráč", "Z");
    NationalSlot(10, "U1 ,Hráč", "U");
    NationalSlot(11, "U2 ,Hráč", "U");
    NationalSlot(12, "B2 ,Hráč", "B");
    NationalSlot(13, "O5 ,Hráč", "O");
    NationalSlot(14, "Z5 ,Hráč", "Z");
    NationalSlot(15, "Z6 ,Hráč", "Z");
    NationalSlot(16, "U3 ,Hráč", "U");
    NationalSlot(17, "Staré ,Jméno", "O");  // no longer a candidate
    NationalSlot(18, "O6 ,Hráč", "O");
    NominationPool pool = GatherNominationPool();
    EXPECT_EQ(pool.PoolCountTotal, 17);
    // Out: the starting defender of slot 3 and the bench's two midfielders;
    // in: the rest but one forward, to 25.
    for (const char* out : {"O2 ,Hráč", "Z5 ,Hráč", "Z6 ,Hráč"}) TogglePoolRow(pool, RowOf(pool, out));
    for (const char* in : {"B3 ,Hráč", "O7 ,Hráč", "O8 ,Hráč", "Z7 ,Hráč", "Z8 ,Hráč", "Z9 ,Hráč", "U4 ,Hráč",
                           "U5 ,Hráč", "U6 ,Hráč", "O2 ,Hráč", "Z5 ,Hráč"})
        TogglePoolRow(pool, RowOf(pool, in));
    TogglePoolRow(pool, RowOf(pool, "O2 ,Hráč"));
    TogglePoolRow(pool, RowOf(pool, "Z5 ,Hráč"));
    // 14 kept + 9 new + ... until exactly 25.
    for (int r = 1; r <= 26 && pool.PoolCountTotal < 25; ++r)
        if (!pool.rows[std::size_t(r - 1)].selected && pool.PoolCandidates[std::size_t(r - 1)].Name.str() != "O2 ,Hráč")
            TogglePoolRow(pool, r);
    ASSERT_EQ(pool.PoolCountTotal, 25);
    ASSERT_TRUE(PoolSelectionValid(pool));
    std::vector<std::string> chosen;
    for (std::size_t r = 0; r < pool.rows.size(); ++r)
        if (pool.rows[r].selected) chosen.push_back(pool.PoolCandidates[r].Name.str());
    ASSERT_TRUE(ApplyNominationPool(pool));
    const Ttym& t = g.NationalTeam;
    // Kept places keep their slot and take the candidate's data.
    EXPECT_EQ(t.Players[1].Name.str(), "B1 ,Hráč");
    EXPECT_EQ(t.Players[1].FS, 50);
    EXPECT_EQ(t.Players[2].Name.str(), "O1 ,Hráč");
    // The dropped starter's place is refilled from the bench by position.
    EXPECT_EQ(t.Players[3].Name.str(), "O5 ,Hráč");
    // Placed players: every chosen one at most once, 25 names.
    std::vector<std::string> placed;
    for (int s = 1; s <= 25; ++s)
        if (!t.Players[s].Name.empty()) placed.push_back(t.Players[s].Name.str());
    for (const auto& n : placed) EXPECT_NE(std::find(chosen.begin(), chosen.end(), n), chosen.end()) << n;
    EXPECT_EQ(std::find(placed.begin(), placed.end(), "Staré ,Jméno"), placed.end());
    // The nomination list mirrors the slots; the squad's club fields are cleared.
    for (int s = 1; s <= 25; ++s) {
        EXPECT_EQ(g.NationalSquadPool[s].Name.str(), t.Players[s].Name.str()) << s;
        EXPECT_EQ(int(g.NationalSquadPool[s].SquadSlot), s);
        EXPECT_TRUE(t.Players[s].HomeClub.empty());
        EXPECT_TRUE(t.Players[s].MinutesText.empty());
        EXPECT_EQ(int(t.Players[s].PriceLevel), 0);
        EXPECT_GE(int(t.Players[s].Form), 0);
        EXPECT_LE(int(t.Players[s].Form), 20);
    }
    const int slotB3 = FindPlayerSlot(t, "B3 ,Hráč");
    ASSERT_GT(slotB3, 0);
    EXPECT_FALSE(g.NationalSquadPool[slotB3].ClubKey.empty());
    EXPECT_FALSE(g.NationalSquadPool[slotB3].ClubName.empty());
    EXPECT_EQ(g.NationalSquadPool[slotB3].LeagueKey.str(), "tst1");
    EXPECT_EQ(t.Players[slotB3].Condition, 100.0);
    EXPECT_EQ(t.Players[slotB3].Nationality.str(), "TST");
}

TEST(NominationPool, ANomineeWithoutAFittingPlaceIsLeftOut) {
    EmptyClubs();
    auto& g = Game();
    // The squad: the keeper of slot 1 is dropped, the bench keeper of slot 12
    // moves up and leaves his place a goalkeeper's placeholder.
    const char* positions = "BOOOOZZZZUUBBOZZUOZUOZUOZ";
    NominationPool pool;
    for (int s = 1; s <= 25; ++s) {
        const std::string pos(1, positions[s - 1]);
        const std::string name = "Hráč" + std::to_string(s) + " ,Národní";
        NationalSlot(s, name, pos.c_str());
        if (s == 1) continue;
        PoolCandidate c;
        c.Name = name;
        c.Position = pos;
        c.FS = 50;
        c.TS = 50;
        c.Form = 0;  // gets a starting form of the slot it takes
        pool.PoolCandidates.push_back(c);
        PoolRow r;
        r.cells[1] = pos;
        pool.rows.push_back(r);
    }
    PoolCandidate forward;
    forward.Name = "Nový ,Útočník";
    forward.Position = "U";
    forward.ClubKey = "club2";
    forward.ClubName = "K2";
    forward.LeagueKey = "tst1";
    forward.Form = 9;
    pool.PoolCandidates.push_back(forward);
    PoolRow fr;
    fr.cells[1] = "U";
    pool.rows.push_back(fr);
    for (int r = 1; r <= int(pool.rows.size()); ++r) ASSERT_TRUE(TogglePoolRow(pool, r));
    ASSERT_EQ(pool.PoolCountTotal, 25);
    ASSERT_EQ(pool.PoolCountGoalkeepers, 2);
    ASSERT_TRUE(ApplyNominationPool(pool));
    const Ttym& t = g.NationalTeam;
    EXPECT_EQ(t.Players[1].Name.str(), "Hráč12 ,Národní");
    EXPECT_TRUE(t.Players[12].Name.empty());
    EXPECT_EQ(t.Players[12].Position.str(), "B");
    EXPECT_EQ(FindPlayerSlot(t, "Nový ,Útočník"), 0);
    EXPECT_EQ(t.Players[2].Name.str(), "Hráč2 ,Národní");
    EXPECT_GE(int(t.Players[2].Form), 4);  // a starter's starting form, 4..16
    EXPECT_LE(int(t.Players[2].Form), 16);
    EXPECT_TRUE(g.NationalSquadPool[12].Name.empty());
}

TEST(NominationPool, OpeningMessagesAndSimulation) {
    EmptyClubs();
    auto& g = Game();
    g.QualifierGroup = 3;
    EXPECT_EQ(PoolOpeningMessage(), "Vyberte nominaci 25 hráčů na nadcházející reprezentační utkání.");
    g.QualifierGroup = 11;
    g.DayCode = "o";
    EXPECT_EQ(PoolOpeningMessage(), "Vyberte nominaci 25 hráčů pro TLV Cup.");
    g.DayCode = "l";
    g.TournamentCode = "ms";
    EXPECT_EQ(PoolOpeningMessage(), "Vyberte nominaci 25 hráčů na Mistrovství světa.");
    g.TournamentCode = "me";
    EXPECT_EQ(PoolOpeningMessage(), "Vyberte nominaci 25 hráčů na Mistrovství Evropy.");
    g.SimulationMode = true;
    EXPECT_TRUE(NominationPoolClosesItself());
    g.SimulationMode = false;
    // No candidates at all: an empty list; confirming closes the screen and
    // leaves the squad as it stands.
    ScriptedAnswerer answers;
    NationalSlot(1, "Starý ,Brankář", "B");
    NominationPool pool = GatherNominationPool();
    EXPECT_TRUE(pool.rows.empty());
    EXPECT_TRUE(ApplyNominationPool(pool));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(g.NationalTeam.Players[1].Name.str(), "Starý ,Brankář");
}
