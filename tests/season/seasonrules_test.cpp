// The season transition's rules on small hand-made worlds: the computer
// clubs' money, the board's verdict, the zone notes, the new-division prices,
// the squad pass, the contract expiry and the schedule reset.
#include <gtest/gtest.h>

#include "business/state.h"
#include "dayengine/league_fixture.h"
#include "platform/core/random.h"
#include "season/seasonend.h"
#include "world/gamestate.h"
#include "world/lookup.h"

using namespace tlv;
using tlv::testing::MakeLeague;
using tlv::testing::MakePlayer;

namespace {

// A club whose eleven sums FS + TS = 2 x skill each.
Ttym ClubOfStrength(int skill) {
    Ttym t;
    t.Key = "k";
    t.Name = "Klub";
    for (int s = 1; s <= 11; ++s) t.Players[s] = MakePlayer("Hráč ," + std::to_string(s), s == 1 ? "B" : "Z", skill);
    return t;
}

// The league of MakeLeague with its final table in slot order and lists sized.
void WithFinalTable() {
    auto& g = Game();
    g.FinalTables.setLength(2);
    g.NextChampionsLeagueClubs.setLength(2);
    g.NextEuropaLeagueClubs.setLength(2);
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s) {
        g.LeagueTeams[s].Position = s;
        g.FinalTables[1][s] = g.LeagueTeams[s].Name.str();
    }
}

}  // namespace

TEST(SeasonMoney, ComputerClubBudgetByEconomyLevel) {
    struct Case {
        int r, level;
        int64_t want;
    } cases[] = {
        {40, 1, 12288000}, {40, 2, 818181}, {15, 2, -204545}, {30, 3, 147272}, {40, 4, 777},
    };
    for (const Case& c : cases) EXPECT_EQ(ComputerClubBudget(c.r, 1, 1, c.level, 777), c.want) << c.r << " " << c.level;
    // A ratio of 0 counts as 1; a ratio of 1/2 halves the level-3 budget's base.
    EXPECT_EQ(ComputerClubBudget(30, 0, 3, 3, 0), 147272);
    EXPECT_EQ(ComputerClubBudget(30, 1, 2, 3, 0), 73636);
}

TEST(SeasonMoney, NewDivisionPricesOfALevelOneClub) {
    Tliga top;
    top.EconomyLevel = 1;
    Ttym club = ClubOfStrength(40);
    SetUpClubForLeague(club, top);
    EXPECT_EQ(int(club.TicketPriceLeague), 1032);
    EXPECT_EQ(int(club.TicketPriceCup), 1032);
    EXPECT_EQ(int(club.TicketPriceChampionsLeague), 2756);
    EXPECT_EQ(int(club.TicketPriceEuropaLeague), 1378);
    EXPECT_EQ(club.PlayStyle.str(), "n");
    EXPECT_EQ(int(club.Attacking), 50);
    EXPECT_EQ(int(top.BudgetRatioNum), 1);  // repaired and kept
    Tliga lower = top;
    lower.UpperLeague = "tst1";
    Ttym second = ClubOfStrength(40);
    SetUpClubForLeague(second, lower);
    EXPECT_EQ(int(second.TicketPriceLeague), 344);
    EXPECT_EQ(int(second.TicketPriceCup), 344);
    EXPECT_EQ(int(second.TicketPriceChampionsLeague), 1102);
    EXPECT_EQ(int(second.TicketPriceEuropaLeague), 551);
    for (int s = 1; s <= 11; ++s) {
        EXPECT_GE(second.Players[s].ContractYears, 2);
        EXPECT_LE(second.Players[s].ContractYears, 4);
        EXPECT_EQ(int(second.Players[s].PriceLevel), 1);
    }
}

TEST(JobOffers, BoardVerdict) {
    struct Case {
        int P, T, X;
        bool cup;
        int want;
    } cases[] = {
        {18, 18, 8, false, 0},  // last with a mid-table target
        {10, 18, 10, false, 1},
        {12, 18, 2, true, 2},   // the cup holder is satisfied
        {2, 18, 1, false, 2},   {3, 18, 1, false, 1}, {3, 18, 2, false, 2},
        {5, 18, 11, false, 2},  {6, 18, 2, false, 0}, {15, 18, 6, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardVerdict(c.P, c.T, c.X, c.cup), c.want) << c.P << "/" << c.X;
}

TEST(SeasonHelpers, TableZoneNote) {
    MakeLeague(16);
    WithFinalTable();
    auto& g = Game();
    g.Leagues[1].Promoted = 2;
    g.Leagues[1].Relegated = 3;
    g.Leagues[1].CountryCode = "XXX";  // not a European country: no cup notes
    int pos = 0;
    std::string note;
    TableZoneNote(1, 2, pos, note);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(note, "Postup");
    TableZoneNote(1, 14, pos, note);
    EXPECT_EQ(note, "Sestup");
    TableZoneNote(1, 13, pos, note);
    EXPECT_EQ(note, "");
    g.FinalTables[1][5] = "nobody";
    TableZoneNote(1, 5, pos, note);
    EXPECT_EQ(pos, 17);
    EXPECT_EQ(note, "Sestup");
}

TEST(SquadPass, SquadsGrowToTwentyThreeAndShrinkToTwentySix) {
    MakeLeague(5);
    WithFinalTable();
    auto& g = Game();
    g.UserTeamSlot = 4;
    FixedSeedScope seed(5);
    // 22 players, 23, 29 and 25 in clubs 1, 2, 3 and 5; the user's 4th keeps its 29.
    auto resize = [&](Ttym& t, int n) {
        for (int s = 1; s <= kSquadSlots; ++s)
            if (s > n) t.Players[s] = Thrac{};
            else if (t.Players[s].Name.empty())
                t.Players[s] = MakePlayer("Extra" + std::to_string(s) + " ," + t.Key.str(), s % 3 ? "Z" : "U", 30);
        for (int s = 1; s <= n; ++s) t.Players[s].Age = 20;
    };
    resize(g.LeagueTeams[1], 22);
    resize(g.LeagueTeams[2], 23);
    resize(g.LeagueTeams[3], 29);
    resize(g.LeagueTeams[4], 29);
    resize(g.LeagueTeams[5], 25);
    RunSquadPass();
    auto count = [&](int c) { return PlayerCount(g.LeagueTeams[c]); };
    EXPECT_EQ(count(1), 23);
    EXPECT_GE(count(2), 23);
    EXPECT_LE(count(2), 25);
    EXPECT_EQ(count(3), 26);
    EXPECT_EQ(count(4), 29);
    EXPECT_EQ(count(5), 25);
    // The youth players got their first contracts (one year for the expiry).
    for (int c = 1; c <= 5; ++c)
        for (int s = 1; s <= count(c); ++s) EXPECT_GT(g.LeagueTeams[c].Players[s].ContractYears, 0) << c << "/" << s;
}

TEST(SquadPass, OldPlayersRetireByPositionAndClub) {
    MakeLeague(4);
    WithFinalTable();
    auto& g = Game();
    FixedSeedScope seed(11);
    // Forwards of 37 always retire at a computer club, of 38 at the user's;
    // of 33 never.
    g.LeagueTeams[1].Players[10].Age = 38;  // the user's
    g.LeagueTeams[1].Players[11].Age = 33;
    g.LeagueTeams[2].Players[10].Age = 37;
    const std::string kept = g.LeagueTeams[1].Players[11].Name.str();
    const std::string a = g.LeagueTeams[1].Players[10].Name.str(), b = g.LeagueTeams[2].Players[10].Name.str();
    RunSquadPass();
    EXPECT_NE(g.LeagueTeams[1].Players[10].Name.str(), a);
    EXPECT_EQ(g.LeagueTeams[1].Players[10].Position.str(), "U");
    EXPECT_EQ(g.LeagueTeams[1].Players[11].Name.str(), kept);
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[2], b), 0);
    const auto& retired = LastSeasonReport().retired;
    EXPECT_NE(std::find(retired.begin(), retired.end(), a), retired.end());
}

// The youth players that fill a squad after the retirements are made from
// the club's strength of before them: a computer club whose whole eleven of
// strength 60 retires gets youth players of about 52..56 throughout, the
// filler of its 23rd slot too, not of the weaker eleven that replaced them.
TEST(SquadPass, YouthFillersAreMadeFromTheStrengthBeforeTheRetirements) {
    MakeLeague(4);
    WithFinalTable();
    auto& g = Game();
    FixedSeedScope seed(21);
    Ttym& club = g.LeagueTeams[2];
    for (int s = 1; s <= 11; ++s) {
        club.Players[s].FS = 60;
        club.Players[s].TS = 60;
        club.Players[s].Age = 45;
    }
    for (int s = 12; s <= 22; ++s) club.Players[s].Age = 20;
    RunSquadPass();
    int youth = 0;
    for (int s = 1; s <= kSquadSlots; ++s) {
        const Thrac& p = club.Players[s];
        if (p.Name.empty() || p.Name.str().find('*') == std::string::npos) continue;
        ++youth;
        EXPECT_GE(int(p.FS), 60 - 8) << p.Name.str();
        EXPECT_GE(int(p.TS), 60 - 7) << p.Name.str();
    }
    EXPECT_EQ(youth, 12);  // eleven in the retirees' slots and one filler
}

namespace {

// The contract dialog of the tests: each call takes the next offer (years,
// salary as a share of the demand).
struct FakeContractDialog {
    std::vector<std::pair<int, double>> offers;
    std::size_t next = 0;
    FakeContractDialog() {
        RegisterScreen("Tsmlouvaf", [this] {
            ContractProtocol& d = Contract();
            const auto o = next < offers.size() ? offers[next++] : std::pair<int, double>{d.ContractDemandYears, 1.0};
            d.ContractYears = o.first;
            d.ContractSalary = int(d.ContractDemandSalary * o.second);
        });
    }
    ~FakeContractDialog() { UnregisterScreens(); }
};

bool Told(const ScriptedAnswerer& a, const std::string& text) {
    for (const auto& m : a.messages())
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

void ContractLeague() {
    MakeLeague(4);
    WithFinalTable();
    auto& g = Game();
    g.SimulationMode = false;
    for (int c = 1; c <= 4; ++c)
        for (int s = 1; s <= 22; ++s) g.LeagueTeams[c].Players[s].ContractYears = 2;
}

}  // namespace

TEST(Contracts, ComputerClubsRenewWhatRunsOut) {
    ContractLeague();
    auto& g = Game();
    FixedSeedScope seed(3);
    g.LeagueTeams[2].Players[3].ContractYears = 1;
    ScriptedAnswerer answers;
    RunContractExpiry();
    EXPECT_GE(g.LeagueTeams[2].Players[3].ContractYears, 2);
    EXPECT_LE(g.LeagueTeams[2].Players[3].ContractYears, 5);
    EXPECT_EQ(g.LeagueTeams[2].Players[4].ContractYears, 1);
    EXPECT_EQ(g.LeagueTeams[1].Players[4].ContractYears, 1);
}

TEST(Contracts, AWithdrawnOfferAndNoLetsThePlayerGoForAFifthOfHisValue) {
    ContractLeague();
    auto& g = Game();
    FixedSeedScope seed(3);
    FakeContractDialog dialog;
    dialog.offers = {{0, 0.0}};
    Thrac& p = g.LeagueTeams[1].Players[18];
    p.ContractYears = 1;
    p.Value = 2000000;
    const std::string name = p.Name.str();
    const int64_t money = g.LeagueTeams[1].Money;
    int64_t others = 0;
    for (int c = 2; c <= 4; ++c) others += g.LeagueTeams[c].Money;
    ScriptedAnswerer answers;
    answers.answer("OK");
    answers.answer("Ne");
    RunContractExpiry();
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[1], name), 0);
    EXPECT_EQ(g.LeagueTeams[1].Money, money + 400000);
    int64_t after = 0;
    int found = 0;
    for (int c = 2; c <= 4; ++c) {
        after += g.LeagueTeams[c].Money;
        if (FindPlayerSlot(g.LeagueTeams[c], name) > 0) ++found;
    }
    EXPECT_EQ(after, others - 400000);
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(Told(answers, "Vašemu klubu vyplatí 400000€."));
    EXPECT_EQ(PlayerCount(g.LeagueTeams[1]), 21);  // no hole left
}

TEST(Contracts, AnIndispensableDefenderMustBeRenewed) {
    ContractLeague();
    auto& g = Game();
    FixedSeedScope seed(9);
    FakeContractDialog dialog;
    dialog.offers = {{0, 0.0}, {3, 1.0}};
    // Defenders with a price in slots 12..30: 13 and 18 (19 is a youth player).
    g.LeagueTeams[1].Players[19].Value = 30;
    Thrac& p = g.LeagueTeams[1].Players[2];
    p.ContractYears = 1;
    ScriptedAnswerer answers;
    RunContractExpiry();
    EXPECT_TRUE(Told(answers, "Musíte ji prodloužit, protože váš tým nemá dostatek náhradníků na tomto postu."));
    EXPECT_TRUE(Told(answers, "Nabídka smlouvy byla zrušena. Musíte hráči prodloužit smlouvu."));
    EXPECT_FALSE(Told(answers, "Tento hráč nemá zájem prodloužit smlouvu."));
    EXPECT_EQ(g.LeagueTeams[1].Players[2].ContractYears, 3);
}

TEST(Contracts, WithEveryClubFullTheDepartingPlayerStaysOnHisTerms) {
    ContractLeague();
    auto& g = Game();
    FixedSeedScope seed(3);
    FakeContractDialog dialog;
    dialog.offers = {{0, 0.0}};
    for (int c = 2; c <= 4; ++c)
        for (int s = 23; s <= 28; ++s) {
            g.LeagueTeams[c].Players[s] = MakePlayer("Plný" + std::to_string(s) + " ," + std::to_string(c), "Z", 30);
            g.LeagueTeams[c].Players[s].ContractYears = 2;
        }
    Thrac& p = g.LeagueTeams[1].Players[18];
    p.ContractYears = 1;
    const std::string name = p.Name.str();
    ScriptedAnswerer answers;
    answers.answer("OK");
    answers.answer("Ne");
    RunContractExpiry();
    const int slot = FindPlayerSlot(g.LeagueTeams[1], name);
    ASSERT_EQ(slot, 18);
    EXPECT_GE(g.LeagueTeams[1].Players[slot].ContractYears, 2);
    EXPECT_LE(g.LeagueTeams[1].Players[slot].ContractYears, 4);
}

// A draw of the new club that lands on the user's club or a full club is
// drawn again without using up one of the 100 tries: with the one club of the
// player's strength and one far stronger club the only ones with room, the
// player always goes to the one of his strength, never to the stronger one
// that the final table's walk from the bottom would give.
TEST(Contracts, DrawsOfFullClubsDoNotUseUpTheTries) {
    const int T = 24, fitting = 5, stronger = T;
    for (int seedValue = 1; seedValue <= 300; ++seedValue) {
        SCOPED_TRACE(seedValue);
        MakeLeague(T);
        WithFinalTable();
        auto& g = Game();
        g.SimulationMode = false;
        for (int c = 1; c <= T; ++c) {
            for (int s = 1; s <= 22; ++s) g.LeagueTeams[c].Players[s].ContractYears = 2;
            if (c == 1 || c == fitting || c == stronger) continue;
            for (int s = 23; s <= 28; ++s) {
                g.LeagueTeams[c].Players[s] = MakePlayer("Plný" + std::to_string(s) + " ," + std::to_string(c), "Z", 30);
                g.LeagueTeams[c].Players[s].ContractYears = 2;
            }
        }
        for (int s = 1; s <= 11; ++s) {
            g.LeagueTeams[fitting].Players[s].FS = g.LeagueTeams[fitting].Players[s].TS = 35;
            g.LeagueTeams[stronger].Players[s].FS = g.LeagueTeams[stronger].Players[s].TS = 60;
        }
        Thrac& p = g.LeagueTeams[1].Players[18];
        p.FS = p.TS = 35;
        p.ContractYears = 1;
        const std::string name = p.Name.str();
        FixedSeedScope seed{uint32_t(seedValue)};
        FakeContractDialog dialog;
        dialog.offers = {{0, 0.0}};
        ScriptedAnswerer answers;
        answers.answer("OK");
        answers.answer("Ne");
        RunContractExpiry();
        ASSERT_EQ(FindPlayerSlot(g.LeagueTeams[1], name), 0);
        ASSERT_GT(FindPlayerSlot(g.LeagueTeams[fitting], name), 0);
    }
}
