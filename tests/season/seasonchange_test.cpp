// The season change across several leagues on small hand-made worlds: the
// European places of the season end, promotion and relegation through three
// divisions with the user going up and down, the job offers and their
// counts, the move to an accepted club, the schedule reset, the computer
// squads' order with every player's new-season set-up, and the youth intake.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dayengine/league_fixture.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "season/seasonend.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/teamcache.h"

using namespace tlv;
using tlv::testing::MakePlayer;

namespace {

struct LeagueSpec {
    std::string key, country;
    int clubs = 8;
    int economy = 1;
    std::string upper, lower;
    int promoted = 0, relegated = 0;
};

// A club of 22 players in line-up order, every one of FS = TS = skill (so
// its strength is the skill).
Ttym MakeClub(const std::string& key, const std::string& country, int skill) {
    Ttym t;
    t.Key = key;
    t.Name = "Klub " + key;
    t.ShortName = "K" + key;
    t.CountryCode = country;
    t.Level = 1;
    t.StadiumName = "Stadion " + key;
    t.Capacity = 10000;
    t.PlayStyle = "n";
    t.Money = 1000000;
    t.TicketPriceLeague = 111;
    const char* pos[] = {"B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "U",
                         "B", "O", "Z", "Z", "U", "B", "O", "O", "Z", "Z", "U"};
    for (int j = 1; j <= 22; ++j) t.Players[j] = MakePlayer("Hráč" + std::to_string(j) + " ," + key, pos[j - 1], skill);
    return t;
}

// The leagues in list order (a last pseudo-league without clubs follows);
// the league `current` is played from LeagueTeams, every other club stands in
// the cache. Each final table is its list order; club k of league "abc1" has
// the key "abc1c<k>".
void MakeWorld(const std::vector<LeagueSpec>& specs, const std::string& current, int skill = 40) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ResetGame();
    auto& g = Game();
    tlv::testing::StoreFallbackNames();
    InitTeamCache();
    const int count = int(specs.size()) + 1;
    g.LeagueCount = count;
    g.Leagues.setLength(count + 1);
    g.FinalTables.setLength(count + 1);
    g.NextChampionsLeagueClubs.setLength(count + 1);
    g.NextEuropaLeagueClubs.setLength(count + 1);
    for (int i = 1; i < count; ++i) {
        const LeagueSpec& s = specs[std::size_t(i - 1)];
        Tliga& l = g.Leagues[i];
        l.Key = s.key;
        l.Name = "Liga " + s.key;
        l.CountryCode = s.country;
        l.CountryName = "Země " + s.country;
        l.TeamCount = s.clubs;
        l.EconomyLevel = s.economy;
        l.Meetings = 2;
        l.UpperLeague = s.upper;
        l.LowerLeague = s.lower;
        l.Promoted = s.promoted;
        l.Relegated = s.relegated;
        l.Teams.setLength(s.clubs + 1);
        const bool played = s.key == current;
        for (int k = 1; k <= s.clubs; ++k) {
            Ttym t = MakeClub(s.key + "c" + std::to_string(k), s.country, skill);
            l.Teams[k].Key = t.Key;
            l.Teams[k].Name = t.Name;
            l.Teams[k].Level = 1;
            g.FinalTables[i][k] = t.Name.str();
            if (played) {
                t.Position = k;
                g.LeagueTeams[k] = t;
            } else {
                AddTeamToCache(t);
            }
        }
        if (played) g.CurrentLeague = l;
    }
    g.Leagues[count].Key = "jine";
    g.UserTeamSlot = 1;
    g.Career.Season = 2;
    g.SimulationMode = false;
}

int LeagueOf(const std::string& key) { return LeagueIndexByKey(key); }

// Where each club of the world stands: in how many team lists, and whether
// in LeagueTeams and in the cache.
void ExpectEachClubOnce(const std::set<std::string>& keys) {
    auto& g = Game();
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        int lists = 0;
        for (int i = 1; i < g.LeagueCount; ++i)
            for (int e = 1; e <= g.Leagues[i].TeamCount; ++e) lists += g.Leagues[i].Teams[e].Key.str() == key;
        EXPECT_EQ(lists, 1);
        const bool played = LeagueTeamIndex(key) > 0;
        EXPECT_NE(played, g.TeamCache.contains(key));
    }
}

bool Told(const ScriptedAnswerer& a, const std::string& text) {
    return std::any_of(a.messages().begin(), a.messages().end(),
                       [&](const auto& m) { return m.text.find(text) != std::string::npos; });
}

}  // namespace

// ---------------------------------------------------------------------------
// Promotion and relegation through three divisions of one economy level.

namespace {

const std::vector<LeagueSpec> kThreeDivisions = {
    {"tst1", "TST", 8, 1, "", "tst2", 0, 2},
    {"tst2", "TST", 8, 1, "tst1", "tst3", 2, 2},
    {"tst3", "TST", 8, 1, "tst2", "", 2, 0},
};

std::set<std::string> AllKeys() {
    std::set<std::string> keys;
    for (const auto& s : kThreeDivisions)
        for (int k = 1; k <= s.clubs; ++k) keys.insert(s.key + "c" + std::to_string(k));
    return keys;
}

void ExpectPrices(const Ttym& t, int league, int cup, int champions, int europa) {
    SCOPED_TRACE(t.Key.str());
    EXPECT_EQ(t.PlayStyle.str(), "n");
    EXPECT_EQ(int(t.TicketPriceLeague), league);
    EXPECT_EQ(int(t.TicketPriceCup), cup);
    EXPECT_EQ(int(t.TicketPriceChampionsLeague), champions);
    EXPECT_EQ(int(t.TicketPriceEuropaLeague), europa);
}

}  // namespace

TEST(PromotionAndRelegation, TheUserGoesUpFromTheMiddleDivision) {
    MakeWorld(kThreeDivisions, "tst2");
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(4);
    g.UserTeamSlot = 1;  // tst2c1, first of the table
    RunPromotionAndRelegation();
    EXPECT_TRUE(Told(answers, "Váš tým postoupil!"));
    EXPECT_TRUE(LastSeasonReport().userPromoted);
    ASSERT_EQ(g.CurrentLeague.Key.str(), "tst1");
    EXPECT_EQ(g.LeagueTeams[g.UserTeamSlot].Key.str(), "tst2c1");
    // The promoted clubs in slots 1..2, then the first division's clubs that stay.
    const char* slots[] = {"", "tst2c1", "tst2c2", "tst1c1", "tst1c2", "tst1c3", "tst1c4", "tst1c5", "tst1c6"};
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(g.LeagueTeams[s].Key.str(), slots[s]) << s;
        EXPECT_EQ(g.Leagues[1].Teams[s].Key.str(), slots[s]) << s;
        EXPECT_EQ(int(g.LeagueTeams[s].Level), 1);
    }
    // The clubs that move with the user keep their own settings; the clubs
    // out of the cache get the level-1 top division's (strength 40).
    EXPECT_EQ(int(g.LeagueTeams[1].TicketPriceLeague), 111);
    EXPECT_EQ(g.LeagueTeams[1].Money, 1000000);
    for (int s = 3; s <= 8; ++s) {
        ExpectPrices(g.LeagueTeams[s], 1032, 1032, 2756, 1378);
        EXPECT_EQ(g.LeagueTeams[s].Money, 16384000);  // 0.8 x 8 x 40^4
        for (int p = 1; p <= 22; ++p) {
            EXPECT_GE(g.LeagueTeams[s].Players[p].ContractYears, 2);
            EXPECT_LE(g.LeagueTeams[s].Players[p].ContractYears, 4);
        }
    }
    // The second division took part in both exchanges: tst1's last two came
    // down in place of the promoted clubs, tst3's first two came up in place
    // of its own last two.
    const Tliga& second = g.Leagues[2];
    EXPECT_EQ(second.Teams[1].Key.str(), "tst1c7");
    EXPECT_EQ(second.Teams[2].Key.str(), "tst1c8");
    EXPECT_EQ(second.Teams[7].Key.str(), "tst3c1");
    EXPECT_EQ(second.Teams[8].Key.str(), "tst3c2");
    EXPECT_EQ(g.Leagues[3].Teams[1].Key.str(), "tst2c7");
    EXPECT_EQ(g.Leagues[3].Teams[2].Key.str(), "tst2c8");
    EXPECT_EQ(int(g.Leagues[3].Teams[1].Level), 3);
    ExpectEachClubOnce(AllKeys());
}

TEST(PromotionAndRelegation, TheUserGoesDownFromTheMiddleDivision) {
    MakeWorld(kThreeDivisions, "tst2");
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(4);
    g.UserTeamSlot = 8;  // tst2c8, last of the table
    RunPromotionAndRelegation();
    EXPECT_TRUE(Told(answers, "Váš tým sestoupil :("));
    EXPECT_TRUE(LastSeasonReport().userRelegated);
    ASSERT_EQ(g.CurrentLeague.Key.str(), "tst3");
    EXPECT_EQ(g.LeagueTeams[g.UserTeamSlot].Key.str(), "tst2c8");
    const char* slots[] = {"", "tst2c7", "tst2c8", "tst3c3", "tst3c4", "tst3c5", "tst3c6", "tst3c7", "tst3c8"};
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(g.LeagueTeams[s].Key.str(), slots[s]) << s;
        EXPECT_EQ(g.Leagues[3].Teams[s].Key.str(), slots[s]) << s;
        EXPECT_EQ(int(g.LeagueTeams[s].Level), 3);
    }
    // A level-1 division below the top: a third of the prices, the Champions
    // League price over 2.5.
    for (int s = 3; s <= 8; ++s) ExpectPrices(g.LeagueTeams[s], 344, 344, 1102, 551);
    // The clubs relegated with the user came down after the first exchange:
    // the first division's last two are in tst2 now, stored in the cache.
    EXPECT_EQ(g.Leagues[2].Teams[1].Key.str(), "tst1c7");
    EXPECT_TRUE(g.TeamCache.contains("tst1c7"));
    ExpectEachClubOnce(AllKeys());
}

// A national coach (slot 25, no club record) stays with his league while its
// clubs go up and down around him.
TEST(PromotionAndRelegation, TheNationalCoachStaysInHisLeague) {
    for (const char* league : {"tst1", "tst2"}) {
        SCOPED_TRACE(league);
        MakeWorld(kThreeDivisions, league);
        auto& g = Game();
        ScriptedAnswerer answers;
        FixedSeedScope seed(4);
        g.UserTeamSlot = 25;
        g.LeagueTeams[25].Key = "TST";
        LastSeasonReport().clear();
        RunPromotionAndRelegation();
        EXPECT_FALSE(Told(answers, "Váš tým sestoupil :("));
        EXPECT_FALSE(Told(answers, "Váš tým postoupil!"));
        EXPECT_FALSE(LastSeasonReport().userRelegated);
        EXPECT_FALSE(LastSeasonReport().userPromoted);
        EXPECT_EQ(g.CurrentLeague.Key.str(), league);
        EXPECT_EQ(int(g.UserTeamSlot), 25);
        EXPECT_EQ(g.LeagueTeams[25].Key.str(), "TST");
        // The league's clubs are its new team list, slot by slot.
        const Tliga& played = g.Leagues[league[3] - '0'];
        for (int s = 1; s <= 8; ++s) {
            EXPECT_FALSE(g.LeagueTeams[s].Name.empty()) << s;
            EXPECT_EQ(g.LeagueTeams[s].Key.str(), played.Teams[s].Key.str()) << s;
        }
        ExpectEachClubOnce(AllKeys());
    }
}

TEST(PromotionAndRelegation, ImpossibleExchangesAreRefusedBeforeAnyClubMoves) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* error;
    } cases[] = {
        {"no upper league", [] { Game().Leagues[2].Key = "xyz2"; }, "nemá vyšší ligu xyz1"},
        {"five places", [] { Game().Leagues[3].Promoted = 5; }, "postupuje 5"},
        {"more than half", [] { Game().Leagues[3].Promoted = 4, Game().Leagues[3].TeamCount = 6; }, "postupuje 4"},
        {"a club out of the cache", [] { Game().TeamCache.remove("tst3c2"); }, "Tym neni ulozen: tst3c2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWorld(kThreeDivisions, "tst2");
        ScriptedAnswerer answers;
        c.spoil();
        const auto leagues = Game().Leagues;
        const int cached = Game().TeamCache.size();
        try {
            RunPromotionAndRelegation();
            ADD_FAILURE() << "no error";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Game().Leagues == leagues);
        EXPECT_EQ(Game().TeamCache.size(), cached);
    }
}

// ---------------------------------------------------------------------------
// The European places of the season end.

namespace {

const std::vector<LeagueSpec> kEuropeanWorld = {
    {"cze1", "CZE", 10, 2, "", "cze2", 0, 2},
    {"cze2", "CZE", 10, 3, "cze1", "", 2, 0},
    {"ger1", "GER", 10, 1, "", "", 0, 0},
    {"bra1", "BRA", 10, 1, "", "", 0, 0},
};

// Champions League 4 and Europa League 2 places for GER, 1 + 1 and 2 for CZE
// (or none, standing after the holders' record).
void StoreCupPlaces(bool czeListed) {
    LineList lines = {"GER", "4", "0", "0", "0", "0", "2", "0", "0", "0", "0"};
    const LineList cze = {"CZE", "1", "1", "0", "0", "0", "2", "0", "0", "0", "0"};
    const LineList sac = {"SAC", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    for (const auto* block : czeListed ? std::vector<const LineList*>{&cze, &sac} : std::vector<const LineList*>{&sac, &cze})
        lines.insert(lines.end(), block->begin(), block->end());
    FileCache::Instance().Store("pohary", lines);
}

std::vector<std::string> Entrants(const RArray<std::string, 0, 24>& list) {
    std::vector<std::string> out;
    for (int k = 1; k <= 12 && !list[k].empty(); ++k) out.push_back(list[k]);
    return out;
}

std::string Club(const std::string& league, int k) { return "Klub " + league + "c" + std::to_string(k); }

}  // namespace

TEST(SeasonEndEuropeanPlaces, ForeignCountriesTheirHoldersAndTheDrawnCupWinner) {
    for (uint32_t s : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(s);
        MakeWorld(kEuropeanWorld, "cze1");
        auto& g = Game();
        StoreCupPlaces(true);
        FixedSeedScope seed(s);
        g.ChampionsLeagueHolder.Name = Club("ger1", 3);
        g.ChampionsLeagueHolder.CountryCode = "GER";
        g.EuropaLeagueHolder.Name = "Cizí klub";
        g.EuropaLeagueHolder.CountryCode = "ITA";
        g.NextChampionsLeagueClubs[2][1] = "stale";
        g.NextEuropaLeagueClubs[4][1] = "stale";
        PickSeasonEndEuropeanPlaces();
        // The holder first and then the first four others: five entrants.
        const int ger = LeagueOf("ger1");
        EXPECT_EQ(Entrants(g.NextChampionsLeagueClubs[ger]),
                  (std::vector<std::string>{Club("ger1", 3), Club("ger1", 1), Club("ger1", 2), Club("ger1", 4), Club("ger1", 5)}));
        // One place from the table, the cup's drawn from the clubs below.
        const auto europa = Entrants(g.NextEuropaLeagueClubs[ger]);
        ASSERT_EQ(europa.size(), 2u);
        EXPECT_EQ(europa[0], Club("ger1", 6));
        std::set<std::string> below = {Club("ger1", 7), Club("ger1", 8), Club("ger1", 9), Club("ger1", 10)};
        EXPECT_TRUE(below.count(europa[1])) << europa[1];
        // A lower division of a European country is emptied; a country
        // outside Europe keeps last season's lists.
        EXPECT_TRUE(Entrants(g.NextChampionsLeagueClubs[2]).empty());
        EXPECT_EQ(g.NextEuropaLeagueClubs[4][1], "stale");
    }
    // The Europa League holder of the country adds a place and is passed
    // over in the table.
    MakeWorld(kEuropeanWorld, "cze1");
    auto& g = Game();
    StoreCupPlaces(true);
    FixedSeedScope seed(9);
    g.EuropaLeagueHolder.Name = Club("ger1", 6);
    g.EuropaLeagueHolder.CountryCode = "GER";
    PickSeasonEndEuropeanPlaces();
    const auto europa = Entrants(g.NextEuropaLeagueClubs[LeagueOf("ger1")]);
    ASSERT_EQ(europa.size(), 3u);
    EXPECT_EQ(europa[0], Club("ger1", 6));
    EXPECT_EQ(europa[1], Club("ger1", 5));
    EXPECT_NE(europa[2], Club("ger1", 6));
    EXPECT_EQ(Entrants(g.NextChampionsLeagueClubs[LeagueOf("ger1")]).size(), 4u);
}

TEST(SeasonEndEuropeanPlaces, TheNationalCupPlaceOfTheUsersCountry) {
    struct Case {
        const char* what;
        std::string holder, home, away;
        std::string wantHolder;
        std::vector<std::string> europa;
    } cases[] = {
        {"the holder plays the Champions League: the other finalist", Club("cze1", 1), Club("cze1", 2), Club("cze1", 5),
         Club("cze1", 5), {Club("cze1", 5), Club("cze1", 3)}},
        {"both finalists may: the away side", "", Club("cze1", 6), Club("cze1", 7), Club("cze1", 7),
         {Club("cze1", 7), Club("cze1", 3)}},
        {"both finalists play the Champions League: the table alone", Club("cze1", 1), Club("cze1", 1), Club("cze1", 2), "",
         {Club("cze1", 3), Club("cze1", 4)}},
        {"a holder from below the places keeps it", Club("cze2", 4), Club("cze2", 4), Club("cze1", 1), Club("cze2", 4),
         {Club("cze2", 4), Club("cze1", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWorld(kEuropeanWorld, "cze1");
        auto& g = Game();
        StoreCupPlaces(true);
        g.NationalCupHolder.Name = c.holder;
        g.NationalCupMatches[6][1].Teams[1].TeamName = c.home;
        g.NationalCupMatches[6][1].Teams[2].TeamName = c.away;
        PickSeasonEndEuropeanPlaces();
        EXPECT_EQ(Entrants(g.NextChampionsLeagueClubs[1]), (std::vector<std::string>{Club("cze1", 1), Club("cze1", 2)}));
        EXPECT_EQ(g.NationalCupHolder.Name.str(), c.wantHolder);
        EXPECT_EQ(Entrants(g.NextEuropaLeagueClubs[1]), c.europa);
    }
    // The user's country missing from the places: only what its holders
    // bring, the national cup's place among them.
    MakeWorld(kEuropeanWorld, "cze1");
    auto& g = Game();
    StoreCupPlaces(false);
    g.ChampionsLeagueHolder.Name = Club("cze1", 9);
    g.ChampionsLeagueHolder.CountryCode = "CZE";
    g.NationalCupHolder.Name = Club("cze1", 4);
    PickSeasonEndEuropeanPlaces();
    EXPECT_EQ(Entrants(g.NextChampionsLeagueClubs[1]), std::vector<std::string>{Club("cze1", 9)});
    EXPECT_EQ(Entrants(g.NextEuropaLeagueClubs[1]), std::vector<std::string>{Club("cze1", 4)});
    // Another European country missing from them stops with its code.
    FileCache::Instance().Store("pohary", LineList{"SAC", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_THROW(
        {
            try {
                PickSeasonEndEuropeanPlaces();
            } catch (const GameError& e) {
                EXPECT_NE(std::string(e.what()).find("GER"), std::string::npos) << e.what();
                throw;
            }
        },
        GameError);
}

// ---------------------------------------------------------------------------
// Job offers: how many come from where, by the board's verdict and the
// seasons played.

namespace {

// An 18-club first division of level 1 with a second division below, and
// another top division whose level the case sets.
void OffersWorld(int otherLevel) {
    MakeWorld({{"tst1", "TST", 18, 1, "", "tst2", 0, 2}, {"tst2", "TST", 18, 2, "tst1", "", 2, 0}, {"abc1", "ABC", 16, otherLevel, "", "", 0, 0}},
              "tst1");
}

// The offers of each league by their final positions.
std::map<int, std::vector<int>> OffersByLeague() {
    auto& g = Game();
    std::map<int, std::vector<int>> out;
    for (const TJobOffer& o : JobOffers().offers) {
        if (o.Entry == 25) {
            out[-o.League].push_back(0);
            continue;
        }
        int position = 0;
        std::string note;
        TableZoneNote(o.League, o.Entry, position, note);
        EXPECT_EQ(o.table, std::to_string(position) + ". místo");
        EXPECT_EQ(o.team, g.Leagues[o.League].Teams[o.Entry].Name.str());
        out[o.League].push_back(position);
    }
    return out;
}

void ExpectWithin(const std::vector<int>& positions, int lo, int hi) {
    for (int p : positions) {
        EXPECT_GE(p, lo);
        EXPECT_LE(p, hi);
    }
}

}  // namespace

TEST(JobOfferCounts, ADismissedLastClubGetsOffersFromBelowItAndTheLeagueUnder) {
    std::set<std::size_t> own, lower;
    for (uint32_t s = 1; s <= 24; ++s) {
        SCOPED_TRACE(s);
        OffersWorld(1);
        auto& g = Game();
        g.UserTeamSlot = 18;
        g.Career.ExpectedPosition = 8;
        ScriptedAnswerer answers;
        FixedSeedScope seed(s);
        BuildJobOffers();
        EXPECT_EQ(JobOffers().verdict, 0);
        EXPECT_TRUE(JobOffers().dismissed);
        EXPECT_TRUE(Told(answers, "ukončilo Vaše působení u týmu. Budete tedy nucen přijmout nabídku jiného týmu."));
        auto offers = OffersByLeague();
        ExpectWithin(offers[1], 14, 17);
        ExpectWithin(offers[2], 1, 4);
        EXPECT_EQ(offers.size(), 2u) << "nothing else in the first season";
        own.insert(offers[1].size());
        lower.insert(offers[2].size());
    }
    EXPECT_EQ(own, (std::set<std::size_t>{1, 2}));
    EXPECT_EQ(lower, (std::set<std::size_t>{1, 2}));
}

TEST(JobOfferCounts, ASatisfiedBoardWithEuropeanSuccessOffersTheTopSix) {
    std::set<std::size_t> own;
    for (uint32_t s = 1; s <= 30; ++s) {
        SCOPED_TRACE(s);
        OffersWorld(1);
        auto& g = Game();
        g.Career.ExpectedPosition = 1;
        g.Career.EuropeanLevel = 2;
        ScriptedAnswerer answers;
        FixedSeedScope seed(s);
        BuildJobOffers();
        EXPECT_EQ(JobOffers().verdict, 2);
        EXPECT_FALSE(JobOffers().dismissed);
        auto offers = OffersByLeague();
        ExpectWithin(offers[1], 2, 6);
        EXPECT_EQ(offers.size(), 1u);
        own.insert(offers[1].size());
    }
    EXPECT_EQ(own, (std::set<std::size_t>{2, 3, 4}));
}

TEST(JobOfferCounts, OtherLeaguesOfTheClassOfferFromTheSecondSeasonOn) {
    for (int otherLevel : {1, 2}) {
        SCOPED_TRACE(otherLevel);
        std::set<std::size_t> foreign;
        for (uint32_t s = 1; s <= 24; ++s) {
            SCOPED_TRACE(s);
            OffersWorld(otherLevel);
            auto& g = Game();
            g.Career.Season = 3;
            g.Career.ExpectedPosition = 9;
            g.UserTeamSlot = 9;
            ScriptedAnswerer answers;
            FixedSeedScope seed(s);
            BuildJobOffers();
            EXPECT_EQ(JobOffers().verdict, 1);
            auto offers = OffersByLeague();
            EXPECT_GE(offers[1].size(), 2u);
            EXPECT_LE(offers[1].size(), 4u);
            ExpectWithin(offers[1], 6, 12);
            ExpectWithin(offers[3], 7, 11);
            foreign.insert(offers[3].size());
            EXPECT_EQ(offers.size(), 2u);
        }
        // With the only other top division of another class, none of its clubs.
        const std::set<std::size_t> want = otherLevel == 1 ? std::set<std::size_t>{1, 2} : std::set<std::size_t>{0};
        EXPECT_EQ(foreign, want);
    }
}

TEST(JobOfferCounts, ANationalCoachWithoutAnotherLeagueOfTheClassLosesThatOffer) {
    for (uint32_t s = 1; s <= 12; ++s) {
        SCOPED_TRACE(s);
        OffersWorld(3);
        auto& g = Game();
        g.UserTeamSlot = 25;
        g.NationalBoardGoalMet = true;
        ScriptedAnswerer answers;
        FixedSeedScope seed(s);
        BuildJobOffers();
        auto offers = OffersByLeague();
        EXPECT_GE(offers[1].size(), 2u);
        ExpectWithin(offers[1], 1, 7);
        EXPECT_FALSE(offers.count(3)) << "no club of another level-1 league";
        EXPECT_FALSE(offers.count(-1)) << "not its own national team";
        EXPECT_LE(offers[-3].size(), 1u);
        EXPECT_LE(int(JobOffers().offers.size()), kMaxJobOffers);
    }
}

// ---------------------------------------------------------------------------
// The schedule reset.

TEST(ScheduleReset, EmptiesTheSeasonAndKeepsSquadsBansAndMoney) {
    tlv::testing::MakeLeague(18, 2);
    auto& g = Game();
    g.TomorrowCode = "k";
    g.DayCode = "l";
    Thrac& banned = g.LeagueTeams[3].Players[5];
    banned.LeagueBan = 2;
    banned.MatchesUnavailable = 2;
    banned.Injury = 4;
    banned.Condition = 61.5;
    banned.SeasonGoals = 7;
    const Thrac before = banned;
    g.NationalTeam.Players[2] = MakePlayer("Reprezentant ,Jeden", "Z", 40);
    g.NationalTeam.Players[2].LeagueBan = 1;
    g.NationalTeam.Players[2].MatchesUnavailable = 1;
    g.LeagueTeams[3].Money = 123456;
    g.LeagueTeams[3].Points = 50;
    g.LeagueTeams[3].Purchases[4].Player = "Nákup";
    g.LeagueTeams[20].Points = 9;  // beyond the league's 18 clubs
    g.LeagueTeams[20].StadiumFund = 5000;
    g.SuperCupMatch.Attendance = 30000;
    g.SuperCupMatch.Teams[1].TeamName = "Domácí";
    g.OwnCupMatch.Teams[2].Goals = 3;
    g.NationalCupMatches[6][1].Teams[1].TeamName = "Finalista";
    // Fixtures of a longer league than the 34 rounds of this one.
    g.LeagueSchedule[44][12] = TFixture{3, 4};
    g.ClubVenues[24][46].Opponent = 5;
    g.ChampionsLeagueFinalCapacity = 70000;

    ResetSeasonSchedules();

    EXPECT_EQ(g.TomorrowCode.str(), "");
    EXPECT_EQ(g.DayCode.str(), "");
    EXPECT_EQ(int(g.SeasonDay), 0);
    const Thrac& after = g.LeagueTeams[3].Players[5];
    EXPECT_EQ(after.Name, before.Name);
    EXPECT_EQ(int(after.FS), int(before.FS));
    EXPECT_EQ(after.ContractYears, before.ContractYears);
    EXPECT_EQ(int(after.LeagueBan), 2);
    EXPECT_EQ(int(after.MatchesUnavailable), 2);
    EXPECT_EQ(int(after.Injury), 0);
    EXPECT_EQ(after.Condition, 100.0);
    EXPECT_EQ(after.SeasonGoals, 0);
    EXPECT_EQ(int(g.NationalTeam.Players[2].LeagueBan), 0);
    EXPECT_EQ(int(g.NationalTeam.Players[2].MatchesUnavailable), 0);
    EXPECT_EQ(g.LeagueTeams[3].Money, 123456);
    EXPECT_EQ(int(g.LeagueTeams[3].Points), 0);
    EXPECT_TRUE(g.LeagueTeams[3].Purchases[4] == g.BlankTeam.Purchases[0]);
    EXPECT_EQ(int(g.LeagueTeams[20].Points), 0);
    EXPECT_EQ(g.LeagueTeams[20].StadiumFund, 0);
    EXPECT_TRUE(g.SuperCupMatch == g.NationalCupMatches[0][0]);
    EXPECT_TRUE(g.OwnCupMatch == g.NationalCupMatches[0][0]);
    EXPECT_EQ(g.SuperCupMatch.Attendance, 0);
    EXPECT_EQ(g.SuperCupMatch.Teams[1].TeamName.str(), "");
    EXPECT_EQ(g.NationalCupMatches[6][1].Teams[1].TeamName.str(), "");
    EXPECT_TRUE(g.LeagueSchedule[44][12] == TFixture{});
    EXPECT_EQ(int(g.ClubVenues[24][46].Opponent), 0);
    EXPECT_TRUE(g.LeagueSchedule[1][1] == TFixture{});
    EXPECT_EQ(g.ChampionsLeagueFinalCapacity, 0);
}

// ---------------------------------------------------------------------------
// The computer squads' order and every player's new season.

TEST(AiSquads, BestAvailablePlayersForwardAndEveryPlayerSetUp) {
    tlv::testing::MakeLeague(18, 2);
    auto& g = Game();
    g.Career.Season = 3;
    FixedSeedScope seed(8);
    // The midfielders all as strong as the starter in slot 6, but for a
    // stronger injured reserve and a stronger fit one.
    for (int c : {1, 2}) {
        Ttym& t = g.LeagueTeams[c];
        for (int z : {7, 8, 9, 14, 15}) t.Players[z] = MakePlayer("Střed ,Z" + std::to_string(z) + "-" + std::to_string(c), "Z", 36);
        t.Players[6] = MakePlayer("Střed ,Start" + std::to_string(c), "Z", 36);
        t.Players[20] = MakePlayer("Střed ,Stejný" + std::to_string(c), "Z", 36);   // as strong: stays behind
        t.Players[21] = MakePlayer("Střed ,Zraněný" + std::to_string(c), "Z", 49);  // stronger but out
        t.Players[21].MatchesUnavailable = 3;
        t.Players[22] = MakePlayer("Střed ,Silný" + std::to_string(c), "Z", 48);
        t.Players[19].Name = "Dorost ,Zkouška" + std::to_string(c);
        t.Players[19].Value = 30;  // a youth player on trial
        t.Players[18].Name = "Hostující ,Pryč" + std::to_string(c);
        t.Players[18].Value = -5;  // lent out
    }
    g.UserTeamSlot = 1;
    ArrangeAiSquads();
    const Ttym& ai = g.LeagueTeams[2];
    EXPECT_EQ(ai.Players[6].Name.str(), "Střed ,Silný2");
    EXPECT_EQ(ai.Players[22].Name.str(), "Střed ,Start2");
    EXPECT_EQ(ai.Players[20].Name.str(), "Střed ,Stejný2");
    EXPECT_EQ(ai.Players[21].Name.str(), "Střed ,Zraněný2");
    // The user's order stays; his players are set up all the same.
    const Ttym& user = g.LeagueTeams[1];
    EXPECT_EQ(user.Players[6].Name.str(), "Střed ,Start1");
    int latest = 0;
    for (int c : {1, 2}) {
        const Ttym& t = g.LeagueTeams[c];
        EXPECT_EQ(t.Players[FindPlayerSlot(t, "Dorost ,Zkouška" + std::to_string(c))].Value, 30);
        EXPECT_EQ(t.Players[FindPlayerSlot(t, "Hostující ,Pryč" + std::to_string(c))].Value, -5);
        for (int s = 1; s <= 22; ++s) {
            const Thrac& p = t.Players[s];
            SCOPED_TRACE(p.Name.str());
            if (p.Value > 50) EXPECT_EQ(p.Value, PlayerPrice(p.FS, p.TS, p.PriceLevel, 1));
            const TPlayerSeason& h = p.History[3];
            EXPECT_EQ(h.Club[1].str(), t.ShortName.str());
            EXPECT_EQ(int(h.FS[1]), int(p.FS));
            EXPECT_EQ(h.Value[1], p.Value);
            if (s <= 11) {
                EXPECT_GE(int(p.Form), 4);
                EXPECT_LE(int(p.Form), 16);
            }
            for (int i = 1; i <= 3; ++i)
                for (const TSkillChange* ch : {&p.SkillGains[i], &p.SkillLosses[i]})
                    if (!ch->Skill.empty()) {
                        EXPECT_GE(int(ch->Matchday), 1);
                        EXPECT_LE(int(ch->Matchday), 34) << "18 clubs, two meetings";
                        latest = std::max(latest, int(ch->Matchday));
                    }
        }
    }
    EXPECT_GT(latest, 0) << "some skill changes planned";
}

// ---------------------------------------------------------------------------
// A new job in the league played.

TEST(NewJob, AClubOfTheSameLeagueOnlyMovesTheUser) {
    MakeWorld({{"tst1", "TST", 10, 1, "", "", 0, 0}}, "tst1");
    auto& g = Game();
    FixedSeedScope seed(2);
    Ttym& left = g.LeagueTeams[1];
    left.Players[16] = MakePlayer("Záložník ,Navíc", "Z", 30);
    left.Players[22] = MakePlayer("Útočník ,Vzadu", "U", 30);
    const auto clubs = g.LeagueTeams;
    JobOffers().acceptedLeague = 1;
    JobOffers().acceptedTeam = 6;
    TakeNewJob();
    EXPECT_EQ(int(g.UserTeamSlot), 6);
    EXPECT_EQ(g.CurrentLeague.Key.str(), "tst1");
    // The club left gets a forward on the bench's last place.
    EXPECT_EQ(g.LeagueTeams[1].Players[16].Position.str(), "U");
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(g.LeagueTeams[c].Money, clubs[c].Money);
        EXPECT_EQ(int(g.LeagueTeams[c].TicketPriceLeague), int(clubs[c].TicketPriceLeague));
        if (c > 1) EXPECT_TRUE(g.LeagueTeams[c] == clubs[c]) << c;
    }
    JobOffers() = JobOfferState{};
}

// ---------------------------------------------------------------------------
// The squad pass's youth intake: the goalkeeper draw.

TEST(SquadPass, AReserveWithoutAGoalkeeperSometimesDrawsOne) {
    std::map<std::string, int> positions;
    for (uint32_t s = 1; s <= 60; ++s) {
        tlv::testing::MakeLeague(4);
        auto& g = Game();
        g.FinalTables.setLength(2);
        for (int c = 1; c <= 4; ++c) g.FinalTables[1][c] = g.LeagueTeams[c].Name.str();
        // Club 2's reserves 17..22: two defenders, midfielders and forwards.
        Ttym& t = g.LeagueTeams[2];
        const char* reserves[] = {"O", "O", "Z", "Z", "U", "U"};
        for (int k = 0; k < 6; ++k) t.Players[17 + k] = MakePlayer("Rezerva" + std::to_string(k) + " ,R", reserves[k], 30);
        ScriptedAnswerer answers;
        FixedSeedScope seed(s);
        LastSeasonReport().clear();
        RunSquadPass();
        ASSERT_EQ(PlayerCount(g.LeagueTeams[2]), 23);
        ++positions[g.LeagueTeams[2].Players[23].Position.str()];
    }
    // A midfielder, the least represented, unless one draw in ten gives a goalkeeper.
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_GT(positions["Z"], positions["B"]);
    EXPECT_GT(positions["B"], 0);
}

// The zone notes of a European country: the cup places win over the
// relegation zone, and only the first nine Europa League entrants count.
TEST(SeasonHelpers, TableZoneNoteOfAEuropeanCountry) {
    MakeWorld(kEuropeanWorld, "cze1");
    auto& g = Game();
    g.NextChampionsLeagueClubs[1][1] = Club("cze1", 1);
    g.NextEuropaLeagueClubs[1][1] = Club("cze1", 9);
    for (int k = 2; k <= 9; ++k) g.NextEuropaLeagueClubs[1][k] = "Jiný klub " + std::to_string(k);
    g.NextEuropaLeagueClubs[1][10] = Club("cze1", 5);
    struct Case {
        int team, position;
        const char* note;
    } cases[] = {{1, 1, "Liga mistrů"}, {9, 9, "Evropská liga"}, {10, 10, "Sestup"}, {5, 5, ""}, {3, 3, ""}};
    for (const Case& c : cases) {
        int position = 0;
        std::string note;
        TableZoneNote(1, c.team, position, note);
        EXPECT_EQ(position, c.position) << c.team;
        EXPECT_EQ(note, c.note) << c.team;
    }
}

// ---------------------------------------------------------------------------
// A youth player: his age, skills around the club's strength (with the floor
// of the price level, which a talent ignores) and his price.

TEST(YouthPlayer, AgeSkillsAndPriceFollowTheClub) {
    tlv::testing::MakeLeague(4);
    auto& g = Game();
    g.Career.Season = 7;
    FixedSeedScope seed(12);
    struct Case {
        int level, priceLevel;
        int fsLo, fsHi, talentFsLo, talentFsHi;
    } cases[] = {
        {48, 1, 40, 44, 42, 44},  // a talent of a strong club is capped at 44
        {20, 1, 30, 32, 16, 20},  // below the floor of 30, but a talent keeps his own
        {30, 3, 22, 26, 26, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::set<int> ages;
        int talents = 0;
        for (int n = 0; n < 500; ++n) {
            g.WorkTeam = g.LeagueTeams[2];
            g.WorkTeam.Players[23] = Thrac{};
            CreateYouthPlayer(23, "Obránce", c.level, c.priceLevel);
            const Thrac& p = g.WorkTeam.Players[23];
            ages.insert(p.Age);
            EXPECT_EQ(p.Position.str(), "O");
            EXPECT_EQ(p.Nationality.str(), "TST");
            EXPECT_EQ(int(p.PriceLevel), c.priceLevel);
            EXPECT_EQ(p.Name.str().substr(p.Name.str().size() - 2), "*7");
            EXPECT_EQ(p.Value, PlayerPrice(p.FS, p.TS, c.priceLevel, 1));
            EXPECT_EQ(p.ContractYears, 0);
            const bool plain = p.FS >= c.fsLo && p.FS <= c.fsHi;
            const bool talent = p.FS >= c.talentFsLo && p.FS <= c.talentFsHi && p.Age >= 17;
            EXPECT_TRUE(plain || talent) << int(p.FS);
            if (!plain) ++talents;
        }
        EXPECT_EQ(ages, (std::set<int>{16, 17, 18, 19}));
        if (c.level == 20) EXPECT_GT(talents, 0);
    }
}
