// The European cups and the super cup on the synthetic league: ties, draws
// and their limits, the group stage, prize money, the club sources and the
// undo of a failed day.
#include <gtest/gtest.h>

#include <QDir>

#include "common/tempdir.h"
#include "dayengine/dayservices.h"
#include "dayengine/days/cupdays.h"
#include "dayengine/days/eurocup.h"
#include "dayengine/daystep.h"
#include "league_fixture.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/savegame.h"

using namespace tlv;
using tlv::testing::MakeLeague;
using tlv::testing::Lines;
using tlv::testing::SetTemplate;

namespace {

// The working file "evropa": clubs "Evropa N" of country "EVR" + N % 3.
void MakeEvropa(int count) {
    // Each club takes five consecutive lines: its name, then four skill values. A club built from
    // this list gives its goalkeeper the first of them, so 40 marks a club that came from "evropa"
    // in the source test further down.
    LineList lines;
    for (int i = 1; i <= count; ++i)
        for (const std::string& v : {"Evropa " + std::to_string(i), std::string("40"), std::string("41"),
                                     std::string("42"), std::string("43")})
            lines.push_back(v);
    FileCache::Instance().Store("evropa", lines);
}

// The working files a save image carries beside the season template.
void StoreSavedWorkingFiles() {
    // A save image carries these lists, so a test that compares images stores them before it
    // builds the first one. For the league lists the loop runs from 1 to LeagueCount - 1 and makes
    // two keys from each country code.
    std::vector<std::string> keys = {"pohary", "evropa"};
    for (int i = 1; i <= int(Game().LeagueCount) - 1; ++i)
        for (const char* list : {"pohar", "rtymy"}) keys.push_back(Game().Leagues[i].CountryCode.str() + list);
    for (const std::string& key : keys)
        if (!FileCache::Instance().Contains(key)) FileCache::Instance().Store(key, {});
}

// Clubs whose numbers differ by a multiple of three share a country: 1 and 4 both give EV1, while
// 1, 2 and 3 differ. Draws that keep compatriots apart depend on this.
std::string EvropaCountry(int i) { return "EV" + std::to_string(i % 3); }

TMatchTeam Side(const std::string& name, const std::string& key, const std::string& country) {
    TMatchTeam t;
    t.TeamName = name;
    t.LeagueKey = key;
    t.CountryCode = country;
    return t;
}
TMatchTeam LeagueSide(int c) { return Side(Game().LeagueTeams[c].Name.str(), "tst1", "TST"); }
TMatchTeam EvropaSide(int i) { return Side("Evropa " + std::to_string(i), "evropa", EvropaCountry(i)); }

// Both sides are replaced whole, goals included, so Score has to come after SetTie for the same
// record. The other way round, the goals just entered would be overwritten by those of the new
// sides.
void SetTie(Cup cl, int stage, int i, const TMatchTeam& home, const TMatchTeam& away) {
    TMatchRecord& m = EuroMatch(cl, stage, i);
    m.Teams[1] = home;
    m.Teams[2] = away;
}

void Score(Cup cl, int stage, int i, int home, int away) {
    EuroMatch(cl, stage, i).Teams[1].Goals = home;
    EuroMatch(cl, stage, i).Teams[2].Goals = away;
}

TDrawEntry Entry(const std::string& name, const std::string& key, const std::string& country) {
    TDrawEntry e;
    e.Name = name;
    e.Code = key;
    e.CountryCode = country;
    return e;
}

// The group schedule in a program folder of its own.
struct ScheduleFolder {
    tlvtest::TempDir dir;
    ScheduleFolder() {
        QDir().mkpath(QString::fromStdString(dir.file("data")));
        LineList rows;
        // Read in fours, the numbers are six orderings of 1 to 4, one for each group round. Read
        // in pairs, each pairing comes up twice with the sides exchanged: 1-2 in the first four
        // returns as 2-1 in the fourth. A changed number must keep both properties, or a club
        // would meet itself or miss a round.
        for (int v : {1, 2, 3, 4, 4, 1, 2, 3, 1, 3, 4, 2, 2, 1, 4, 3, 1, 4, 3, 2, 3, 1, 2, 4}) rows.push_back(std::to_string(v));
        DataFile::WriteFile(dir.file("data/lmtabs.tlv"), rows);
        SetProgramFolder(dir.path());
    }
    // The program folder is a global setting that outlives this object, so it is pointed back to
    // the usual one here. The destructor body runs before the member dir is destroyed, so the
    // setting does not refer to a folder that is already gone.
    ~ScheduleFolder() { SetProgramFolder(TALVORA_PROGRAM_FOLDER); }
};

}  // namespace

TEST(EuropeanTies, AggregateAwayGoalsShootOutAndMarks) {
    struct Case {
        // Both legs are written with the home side first: A at home in the first, B at home in the
        // second. The first case reads 2:1 and then 1:0 for B, so each club has two goals. B
        // scored one away and A none, which puts B through.
        int aFirst, bFirst, bSecond, aSecond;
        int winner;  // 1 A, 2 B
    };
    const Case cases[] = {
        {2, 1, 1, 0, 2},  // 2:2 on aggregate, B's away goal
        {1, 1, 1, 2, 1},  // 1:1 twice, the shoot-out credits A a second goal
        {0, 1, 0, 2, 1},  // 2:1 on aggregate
        {1, 2, 0, 1, 2},  // 2:2, away goals 1 against 2
    };
    MakeLeague();
    auto& g = Game();
    const int n = int(std::size(cases));
    // The count is in clubs, not ties, hence twice the number of cases: four ties need eight clubs
    // in both legs.
    g.ChampionsLeagueTeams[5] = 2 * n;
    g.ChampionsLeagueTeams[6] = 2 * n;
    const std::string longName = "Velmi dlouhé jméno klubu, čtyřicet znaků";
    // The length is counted in characters, because the accented letters take two bytes each in
    // UTF-8. The name belongs to side A of the first tie, which loses, so it has to arrive in the
    // Europa League's pot just as the record holds it.
    ASSERT_EQ(Utf8Length(longName), 40);
    for (int i = 1; i <= n; ++i) {
        const TMatchTeam a = i == 1 ? Side(longName, "evropa", "AAA") : EvropaSide(2 * i);
        const TMatchTeam b = EvropaSide(2 * i + 1);
        SetTie(kChampions, 5, i, a, b);
        SetTie(kChampions, 6, i, b, a);
        Score(kChampions, 5, i, cases[i - 1].aFirst, cases[i - 1].bFirst);
        Score(kChampions, 6, i, cases[i - 1].bSecond, cases[i - 1].aSecond);
    }
    // One club already waits in each pot, so the decided clubs must be appended behind it. Tie 1
    // lands in entry 2 and tie 4 in entry 5, which makes the final count five.
    EuroPot(kChampions, 1, 1) = Entry("Čeká", "evropa", "CEK");
    EuroPot(kEuropa, 1, 1) = Entry("V EL", "evropa", "VEL");
    DecideEuroTies(kChampions, 6);
    for (int i = 1; i <= n; ++i) {
        const Case& c = cases[i - 1];
        // The winner is numbered by the sides of the first leg, although the call passes the
        // second leg's stage. The names are therefore read from the record of stage 5.
        EXPECT_EQ(TieWinner(kChampions, 6, i), c.winner) << i;
        const TMatchRecord& first = EuroMatch(kChampions, 5, i);
        const TMatchTeam& w = first.Teams[c.winner];
        const TMatchTeam& l = first.Teams[3 - c.winner];
        // Winners after the waiting club, losers of stage 6 after the EL's.
        EXPECT_EQ(EuroPot(kChampions, 1, 1 + i).Name.str(), w.TeamName.str()) << i;
        EXPECT_EQ(EuroPot(kChampions, 1, 1 + i).CountryCode.str(), w.CountryCode.str()) << i;
        EXPECT_EQ(EuroPot(kEuropa, 1, 1 + i).Name.str(), l.TeamName.str()) << i;
        const TMatchRecord& second = EuroMatch(kChampions, 6, i);
        // The sides are exchanged in the return leg, so side 1 of the first leg is side 2 here.
        // The mark " (P)" is expected in this record alone, and the marked name is cut to forty
        // characters. The pots get the name without the mark.
        const int wSecond = c.winner == 1 ? 2 : 1;
        EXPECT_EQ(second.Teams[wSecond].TeamName.str(), Utf8Left(w.TeamName.str() + " (P)", 40)) << i;
        EXPECT_EQ(second.Teams[3 - wSecond].TeamName.str(), l.TeamName.str()) << i;
    }
    EXPECT_EQ(CountEuroPot(kChampions), 1 + n);
}

TEST(EuropeanDraws, AttemptLimitsAndTheBeep) {
    MakeLeague();
    FixedSeedScope seed(11);
    // Two clubs of one country that played in one group: no check can pass.
    auto prepare = [](Cup cl) {
        // The two clubs break both rules at once, the one on countries and the one on former group
        // opponents. With just one possible tie, a reshuffle can merely exchange the sides, so a
        // draw that checks either rule runs on to its limit.
        EuroPot(cl, 1, 1) = Entry("Jeden", "evropa", "ONE");
        EuroPot(cl, 1, 2) = Entry("Druhý", "evropa", "ONE");
        EuroGroupRow(cl, 1, 1).TeamName = "Jeden";
        EuroGroupRow(cl, 1, 2).TeamName = "Druhý";
    };
    struct Case {
        Cup cl;
        int after, shuffles, beeps;
    };
    // The expected number of shuffles depends on the stage after which the draw is held. After
    // stage 18 of the Champions League and stage 16 of the Europa League the first shuffle stands
    // even with this impossible pair. The beep is expected after stage 16 of the Champions League
    // and in no other case.
    for (const Case& c : {Case{kChampions, 2, 52, 0}, Case{kChampions, 14, 1000, 0}, Case{kChampions, 16, 1000, 1},
                          Case{kChampions, 18, 1, 0}, Case{kEuropa, 4, 100, 0}, Case{kEuropa, 14, 1000, 0},
                          Case{kEuropa, 16, 1, 0}}) {
        prepare(c.cl);
        // The beep counter runs on from case to case, so the difference is compared and not the
        // total.
        const int beeps = DrawBeeps();
        EXPECT_EQ(ShuffleUntilAccepted(c.cl, 2, 1, KnockoutDrawLimits(c.cl, c.after)), c.shuffles) << c.after;
        EXPECT_EQ(DrawBeeps() - beeps, c.beeps) << c.after;
    }
    // A pair that can be kept apart is found long before the limit.
    EuroPot(kChampions, 1, 3) = Entry("Třetí", "evropa", "TWO");
    EuroPot(kChampions, 1, 4) = Entry("Čtvrtý", "evropa", "TWO");
    // Four clubs can be paired in three ways, and just one of them puts compatriots together. A
    // shuffle thus fails about one time in three, and reaching the limit of 52 is practically
    // impossible.
    EXPECT_LT(ShuffleUntilAccepted(kChampions, 4, 2, KnockoutDrawLimits(kChampions, 2)), 52);
    // Entry 1 meets entry 3 and entry 2 meets entry 4. With two clubs of each country, a
    // difference in the first tie implies one in the second.
    EXPECT_NE(EuroPot(kChampions, 1, 1).CountryCode.str(), EuroPot(kChampions, 1, 3).CountryCode.str());
    // Entry 0 lies outside the drawn entries, and the shuffle must not leave a club behind in it.
    EXPECT_TRUE(EuroPot(kChampions, 1, 0).Name.empty());
}

TEST(EuropeanDraws, GroupDrawsEndWithoutAValidDraw) {
    MakeLeague();
    FixedSeedScope seed(2);
    auto& g = Game();
    g.ChampionsLeagueTeams[9] = 32;
    g.EuropaLeagueTeams[9] = 48;
    for (int e = 1; e <= 48; ++e) {
        // All clubs come from one country, so no division into groups can keep compatriots apart.
        // The Champions League's entries after 32 are blanked explicitly, because its pot holds
        // fewer clubs than the 48 the loop runs through.
        EuroPot(kChampions, 1, e) = e <= 32 ? Entry("L" + std::to_string(e), "evropa", "ONE") : TDrawEntry{};
        EuroPot(kEuropa, 1, e) = Entry("E" + std::to_string(e), "evropa", "ONE");
    }
    // The returned number of attempts equals the limit, which shows that the draw gives up there
    // instead of looping without end.
    EXPECT_EQ(DrawEuroGroups(kEuropa), kEuropaGroupDrawAttempts);
    EXPECT_EQ(DrawEuroGroups(kChampions), kChampionsGroupDrawAttempts);
    // The last draw is kept: every club in a group, the pot emptied.
    std::set<std::string> drawn;
    for (int grp = 1; grp <= 8; ++grp)
        for (int r = 1; r <= 4; ++r) drawn.insert(EuroGroupRow(kChampions, grp, r).TeamName.str());
    // There are 32 group rows, so 32 different names mean that no club was drawn into two places.
    EXPECT_EQ(drawn.size(), 32u);
    for (int e = 1; e <= 34; ++e) EXPECT_TRUE(EuroPot(kChampions, 1, e).Name.empty()) << e;
}

TEST(EuropeanGroups, BonusesOrderAndTheKnockoutPots) {
    MakeLeague();
    auto& g = Game();
    struct Case {
        Cup cl;
        int win, draw;
    };
    for (const Case& c : {Case{kChampions, 844000, 422000}, Case{kEuropa, 168800, 84400}}) {
        // League clubs and foreign clubs alternate, so each of the two matches has one league club
        // whose income can be checked. Klub 1 wins its match 2:0 and Klub 2 draws 1:1, which
        // covers the win bonus and the draw bonus in one round.
        const TMatchTeam rows[4] = {LeagueSide(1), EvropaSide(1), LeagueSide(2), EvropaSide(2)};
        for (int r = 1; r <= 4; ++r) {
            TGroupRow& row = EuroGroupRow(c.cl, 1, r);
            row = TGroupRow{};
            row.TeamName = rows[r - 1].TeamName.str();
            row.Key = rows[r - 1].LeagueKey.str();
            row.CountryCode = rows[r - 1].CountryCode.str();
        }
        if (c.cl) g.ChampionsLeagueTeams[9] = 4;
        else g.EuropaLeagueTeams[9] = 4;
        SetTie(c.cl, 9, 1, rows[0], rows[1]);
        SetTie(c.cl, 9, 2, rows[2], rows[3]);
        Score(c.cl, 9, 1, 2, 0);
        Score(c.cl, 9, 2, 1, 1);
        // The league is built once for both cups, so in the second pass the clubs still hold the
        // Champions League money. Klub 1 starts it with 844000 already booked, and only the
        // difference shows the Europa League's 168800.
        const int e1 = g.LeagueTeams[1].EuropeanIncome, e2 = g.LeagueTeams[2].EuropeanIncome;
        UpdateEuroGroupTables(c.cl, 9);
        EXPECT_EQ(g.LeagueTeams[1].EuropeanIncome - e1, c.win);
        EXPECT_EQ(g.LeagueTeams[2].EuropeanIncome - e2, c.draw);
        // Entering the results and ordering the rows are separate steps. The expected order below
        // holds after the sort; until then the rows are those set up above.
        SortEuroGroups(c.cl);
        // Klub 2 and Evropa 2 are equal in every key and keep their order.
        const char* order[4] = {"Klub 1", "Klub 2", "Evropa 2", "Evropa 1"};
        const int points[4] = {3, 1, 1, 0};
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(EuroGroupRow(c.cl, 1, r).TeamName.str(), order[r - 1]) << r;
            EXPECT_EQ(int(EuroGroupRow(c.cl, 1, r).Points), points[r - 1]) << r;
        }
        EXPECT_EQ(int(EuroGroupRow(c.cl, 1, 1).GoalsFor), 2);
        EXPECT_EQ(int(EuroGroupRow(c.cl, 1, 4).GoalsAgainst), 2);
    }
    // After round 6: the first two into the round of sixteen, the thirds into
    // the Europa League's entries 1..8 in group order.
    for (int grp = 1; grp <= 8; ++grp)
        for (int r = 1; r <= 4; ++r)
            EuroGroupRow(kChampions, grp, r).TeamName = "G" + std::to_string(grp) + "R" + std::to_string(r);
    for (int grp = 1; grp <= 12; ++grp)
        for (int r = 1; r <= 4; ++r)
            EuroGroupRow(kEuropa, grp, r).TeamName = "E" + std::to_string(grp) + "R" + std::to_string(r);
    // The two calls fill the Europa League's pot together: the eight thirds from the Champions
    // League take entries 1 to 8, and its own twelve groups follow. Group 1 goes to entries 9 and
    // 10 and group 12 to 31 and 32, which makes 32 clubs.
    FormKnockoutPot(kChampions);
    FormKnockoutPot(kEuropa);
    for (int grp = 1; grp <= 8; ++grp) {
        EXPECT_EQ(EuroPot(kChampions, 1, 2 * grp - 1).Name.str(), "G" + std::to_string(grp) + "R1");
        EXPECT_EQ(EuroPot(kChampions, 1, 2 * grp).Name.str(), "G" + std::to_string(grp) + "R2");
        EXPECT_EQ(EuroPot(kEuropa, 1, grp).Name.str(), "G" + std::to_string(grp) + "R3");
    }
    for (int grp = 1; grp <= 12; ++grp) {
        EXPECT_EQ(EuroPot(kEuropa, 1, 8 + 2 * grp - 1).Name.str(), "E" + std::to_string(grp) + "R1");
        EXPECT_EQ(EuroPot(kEuropa, 1, 8 + 2 * grp).Name.str(), "E" + std::to_string(grp) + "R2");
    }
}

TEST(EuropeanDraws, KnockoutFixturesMessagesAndCareer) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(4);
    // Quarter-finals after stage 16: eight clubs, the user's among them.
    g.ChampionsLeagueTeams[17] = 8;
    g.ChampionsLeagueTeams[18] = 8;
    // Targets are stage numbers. Getting into stage 17 meets the first target and raises the mark
    // from 0 to 1. The later draw for stage 21 lies past the top target of 19 and raises it to 2.
    g.Career.ChampionsLeagueTarget() = 17;
    g.Career.ChampionsLeagueTopTarget() = 19;
    g.Career.EuropeanTargetMet() = 0;
    EuroPot(kChampions, 1, 1) = Entry("Klub 1", "tst1", "TST");
    for (int e = 2; e <= 8; ++e) EuroPot(kChampions, 1, e) = Entry("Evropa " + std::to_string(e), "evropa", EvropaCountry(e));
    // This club stands in the second waiting list. The draw uses up the first list and moves the
    // later ones forward, so the club must turn up in the same entry of list 1.
    EuroPot(kChampions, 2, 5) = Entry("Čeká", "evropa", "CEK");
    DrawEuroKnockout(kChampions, 16);
    std::multiset<std::string> drawn;
    std::string opponent;
    int userSide = 0;
    for (int i = 1; i <= 4; ++i) {
        const TMatchRecord& first = EuroMatch(kChampions, 17, i);
        const TMatchRecord& second = EuroMatch(kChampions, 18, i);
        for (int s = 1; s <= 2; ++s) {
            drawn.insert(first.Teams[s].TeamName.str());
            // The return leg must hold the same two clubs with the sides exchanged, in the same
            // record number of the next stage.
            EXPECT_EQ(second.Teams[s].TeamName, first.Teams[3 - s].TeamName);
            if (first.Teams[s].TeamName.str() == "Klub 1") {
                userSide = s;
                opponent = first.Teams[3 - s].TeamName.str();
            }
        }
    }
    EXPECT_EQ(drawn.size(), 8u);
    // Four records with two sides make eight names in any case. The count of the user's club is
    // what shows that it was drawn exactly once.
    EXPECT_EQ(drawn.count("Klub 1"), 1u);
    ASSERT_NE(userSide, 0);
    // The closing sentence depends on the side the user's club has in the first leg: side 1 starts
    // at home, side 2 away.
    const std::string text = "Soupeřem Vašeho týmu ve čtvrtfinále Ligy mistrů bude " + opponent + "." +
                             (userSide == 1 ? " První zápas odehrajete doma." : " První zápas odehrajete venku.");
    bool told = false;
    for (int k = 1; k <= kNewsLines; ++k) told = told || g.NewsLines[k].str() == text;
    EXPECT_TRUE(told) << text;
    EXPECT_EQ(g.CurrentCareerSeason().ChampionsLeagueResult().str(), "Čtvrtfinále");
    EXPECT_EQ(int(g.Career.EuropeanTargetMet()), 1);
    // The waiting lists moved up.
    EXPECT_EQ(EuroPot(kChampions, 1, 5).Name.str(), "Čeká");
    EXPECT_TRUE(EuroPot(kChampions, 5, 5).Name.empty());

    // The final's draw: one record, no venue sentence.
    g.ChampionsLeagueTeams[21] = 2;
    // The club that moved up from the second list would otherwise still be in the pot and could be
    // drawn into the final.
    for (int e = 1; e <= 128; ++e) EuroPot(kChampions, 1, e) = TDrawEntry{};
    EuroPot(kChampions, 1, 1) = Entry("Klub 1", "tst1", "TST");
    EuroPot(kChampions, 1, 2) = Entry("Finalista", "evropa", "FIN");
    // The old messages are cleared so that the search below can find only what this draw writes.
    for (int k = 1; k <= kNewsLines; ++k) g.NewsLines[k].clear();
    DrawEuroKnockout(kChampions, 20);
    told = false;
    for (int k = 1; k <= kNewsLines; ++k)
        told = told || g.NewsLines[k].str() == "Soupeřem Vašeho týmu ve finále Ligy mistrů bude Finalista.";
    EXPECT_TRUE(told);
    EXPECT_EQ(g.CurrentCareerSeason().ChampionsLeagueResult().str(), "Finále");
    EXPECT_EQ(int(g.Career.EuropeanTargetMet()), 2);
}

TEST(EuropeanClubs, EuropaLeagueSources) {
    MakeLeague();
    auto& g = Game();
    FileCache::Instance().Store("evropa", {"Cizí", "40", "41", "42", "43"});
    // The user's country's list and a loaded country's list: name, level, skills.
    FileCache::Instance().Store("tstrtymy", {"Domácí", "3", "30", "31", "32", "33"});
    FileCache::Instance().Store("abcrtymy", {"Abecední", "2", "50", "51", "52", "53"});
    // Length 3 makes room for index 2. The entry gives the game a loaded league of country ABC,
    // which lets a club of that country be looked up in the country's own list.
    g.Leagues.setLength(3);
    g.Leagues[2].Key = "abc1";
    g.Leagues[2].CountryCode = "ABC";
    g.LeagueCount = 2;
    struct Case {
        Cup cl;
        TMatchTeam side;
        std::string key;  // the side's key afterwards
        int goalkeeper;
        std::string country;
    };
    const Case cases[] = {
        {kEuropa, Side("Domácí", "evropa", "TST"), "2liga", 30, "TST"},
        {kEuropa, Side("Abecední", "evropa", "ABC"), "evropa", 50, "ABC"},
        {kEuropa, Side("Cizí", "evropa", "XYZ"), "evropa", 40, "XYZ"},
        {kChampions, Side("Cizí", "evropa", "ABC"), "evropa", 40, "ABC"},
        {kEuropa, LeagueSide(3), "tst1", g.LeagueTeams[3].Players[1].FS, "TST"},
    };
    for (const Case& c : cases) {
        // EuroClubOf can rewrite the side it is given, so it works on a copy and the table of
        // cases stays constant. Domácí goes in with the key "evropa" and comes out with "2liga".
        TMatchTeam side = c.side;
        const Ttym club = EuroClubOf(c.cl, side);
        EXPECT_EQ(side.LeagueKey.str(), c.key) << c.side.TeamName.str();
        EXPECT_EQ(int(club.Players[1].FS), c.goalkeeper) << c.side.TeamName.str();
        EXPECT_EQ(club.CountryCode.str(), c.country) << c.side.TeamName.str();
        // The country lists above give levels 3 and 2, yet each built club is expected to have
        // level 1.
        EXPECT_EQ(int(club.Level), 1) << c.side.TeamName.str();
    }
    TMatchTeam missing = Side("Nikdo", "evropa", "XYZ");
    try {
        // The call stands in a try block instead of EXPECT_THROW because the message is checked as
        // well: it must name both the missing club and "evropa".
        EuroClubOf(kEuropa, missing);
        ADD_FAILURE() << "a missing club was built";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Nikdo"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("evropa"), std::string::npos);
    }
}

namespace {

// Stage `stage` of the cup: tie 1 Klub 1 at home against Evropa 1, tie 18
// (Europa League: 41) Klub 2 against Evropa 2, the other ties between
// generated clubs; the first legs of a second leg likewise.
void PrepareStage(Cup cl, int stage) {
    auto& g = Game();
    // There is one tie more than the number of records that are paid, 17 and 40. The last tie,
    // with Klub 2 in it, therefore lies just past the limit and shows that the payment stops
    // there.
    const int ties = cl ? 18 : 41;
    MakeEvropa(2 * ties + 2);
    if (cl) g.ChampionsLeagueTeams[stage] = 2 * ties;
    else g.EuropaLeagueTeams[stage] = 2 * ties;
    EuroStage(cl) = stage;
    for (int i = 1; i <= ties; ++i) {
        // The generated ties use the numbers 2i + 1 and 2i + 2, so tie 2 is Evropa 5 against
        // Evropa 6. None of them meets Evropa 1 or 2, which are kept for the two ties with league
        // clubs.
        TMatchTeam home = i == 1 ? LeagueSide(1) : i == ties ? LeagueSide(2) : EvropaSide(2 * i + 1);
        TMatchTeam away = i == 1 ? EvropaSide(1) : i == ties ? EvropaSide(2) : EvropaSide(2 * i + 2);
        SetTie(cl, stage, i, home, away);
        // An even stage other than 14 also gets the stage before it, with the sides exchanged and
        // a score of 0:0. For stage 18, Evropa 1 is at home to Klub 1 in stage 17, and the leg
        // still to be played decides the tie.
        if (stage % 2 == 0 && stage != 14) {
            SetTie(cl, stage - 1, i, away, home);
            Score(cl, stage - 1, i, 0, 0);
        }
    }
}

}  // namespace

TEST(EuropeanDays, StagePrizes) {
    struct Case {
        Cup cl;
        int stage, level;
        int income, share;  // EuropeanIncome and Finance[6] of a paid club
    };
    // The share in Finance[6] is checked at different economy levels, while EuropeanIncome follows
    // the stage. Stage 9 pays both, and stage 10 repeats the share of 166666 without any further
    // income. PrepareStage fills no group rows, so the expected amounts contain no bonus for a win
    // or a draw.
    const Case cases[] = {
        {kChampions, 1, 1, 109720, 0},    {kChampions, 7, 1, 1772400, 0},     {kChampions, 9, 3, 7258400, 166666},
        {kChampions, 10, 3, 0, 166666},   {kChampions, 16, 1, 0, 0},          {kChampions, 18, 2, 0, 1500000},
        {kChampions, 19, 1, 4135600, 10000000}, {kEuropa, 9, 1, 1097200, 0}, {kEuropa, 21, 1, 844000, 0},
        {kEuropa, 3, 2, 84400, 0},        {kEuropa, 18, 1, 0, 0},
    };
    for (const Case& c : cases) {
        MakeLeague();
        auto& g = Game();
        ScriptedAnswerer answers;
        FixedSeedScope seed(uint32_t(c.stage));
        SetTemplate(Lines(c.cl ? "cc" : "uu"));
        g.CurrentLeague.EconomyLevel = c.level;
        PrepareStage(c.cl, c.stage);
        // The clubs are copied whole before the day, since the checks compare what the day added
        // and not the totals.
        const Ttym before1 = g.LeagueTeams[1], before2 = g.LeagueTeams[2];
        AdvanceDay();
        EXPECT_EQ(int(EuroStage(c.cl)), c.stage + 1);
        EXPECT_EQ(CrashLocation(), "NORM");
        const std::string what = std::string(c.cl ? "CL " : "EL ") + std::to_string(c.stage);
        EXPECT_EQ(g.LeagueTeams[1].EuropeanIncome - before1.EuropeanIncome, c.income) << what;
        EXPECT_EQ(g.LeagueTeams[1].Finance[6] - before1.Finance[6], c.share) << what;
        // Only the first 17 (Europa League: 40) records are paid.
        EXPECT_EQ(g.LeagueTeams[2].EuropeanIncome - before2.EuropeanIncome, 0) << what;
        EXPECT_EQ(g.LeagueTeams[2].Finance[6], before2.Finance[6]) << what;
    }
}

TEST(EuropeanDays, FinalHolderPrizesLoansAndResult) {
    struct Case {
        Cup cl;
        int winner, loser;
    };
    for (const Case& c : {Case{kChampions, 8862000, 5486000}, Case{kEuropa, 4220000, 2110000}}) {
        MakeLeague();
        auto& g = Game();
        ScriptedAnswerer answers;
        FixedSeedScope seed(9);
        SetTemplate(Lines(c.cl ? "cc" : "uu"));
        MakeEvropa(2);
        const int final = EuroFinalStage(c.cl);
        if (c.cl) g.ChampionsLeagueTeams[final] = 2;
        else g.EuropaLeagueTeams[final] = 2;
        EuroStage(c.cl) = final;
        // Both finalists are league clubs, so one match shows the winner's and the loser's prize,
        // whichever of them wins.
        SetTie(c.cl, final, 1, LeagueSide(1), LeagueSide(2));
        const int e1 = g.LeagueTeams[1].EuropeanIncome, e2 = g.LeagueTeams[2].EuropeanIncome;
        AdvanceDay();
        const TMatchRecord& m = EuroMatch(c.cl, final, 1);
        // A final has no return leg, so the day must produce a decision. The line below relies on
        // it: equal goals would be read as a win for side 2.
        ASSERT_NE(m.Teams[1].Goals, m.Teams[2].Goals);
        const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
        EXPECT_EQ(EuroHolder(c.cl).Name.str(), m.Teams[w].TeamName.str());
        EXPECT_EQ(g.LeagueTeams[1].EuropeanIncome - e1, w == 1 ? c.winner : c.loser);
        EXPECT_EQ(g.LeagueTeams[2].EuropeanIncome - e2, w == 2 ? c.winner : c.loser);
        const auto& season = g.CurrentCareerSeason();
        // The result belongs to the user's club, Klub 1. If it loses, the field stays empty here,
        // because the stage was set directly and no draw recorded the club's progress beforehand.
        EXPECT_EQ((c.cl ? season.ChampionsLeagueReached : season.EuropaLeagueReached).str(), w == 1 ? "Vítěz" : "");
        // After the final the day passes without a match.
        EXPECT_EQ(int(EuroStage(c.cl)), final + 1);
        // The name m refers to the live record, so a copy is needed to see whether the second day
        // changes it.
        const TMatchRecord played = m;
        AdvanceDay();
        EXPECT_EQ(int(EuroStage(c.cl)), final + 1);
        EXPECT_EQ(EuroMatch(c.cl, final, 1), played);
    }
}

TEST(EuropeanDays, GroupDrawDayAndAFailureLeavesTheGameAsBefore) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(6);
    SetTemplate(Lines("ccc"));
    MakeEvropa(40);
    // Stage 8: one tie left, 31 clubs waiting for the groups.
    g.ChampionsLeagueTeams[7] = 2;
    g.ChampionsLeagueTeams[8] = 2;
    g.ChampionsLeagueTeams[9] = 32;
    for (int s = 9; s <= 14; ++s) g.ChampionsLeagueTeams[s] = 32;
    g.ChampionsLeagueStage = 8;
    SetTie(kChampions, 7, 1, LeagueSide(1), EvropaSide(1));
    Score(kChampions, 7, 1, 0, 0);
    SetTie(kChampions, 8, 1, EvropaSide(1), LeagueSide(1));
    for (int e = 1; e <= 31; ++e)
        EuroPot(kChampions, 1, e) = Entry("Evropa " + std::to_string(e + 1), "evropa", "C" + std::to_string(e));
    // Without the group schedule the day fails after its draw and undoes it.
    {
        tlvtest::TempDir empty;
        SetProgramFolder(empty.path());
        // The lists must be in the cache before the first image is built, since an image includes
        // them. Both images are then built from the same set of files.
        StoreSavedWorkingFiles();
        const std::string before = BuildSaveImage();
        EXPECT_THROW(AdvanceDay(), GameError);
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        EXPECT_EQ(BuildSaveImage(), before);
        // A failed day leaves the location of the day's kind behind, whereas a day that ran
        // through ends with "NORM".
        EXPECT_EQ(CrashLocation(), "POKR_C");
    }
    ScheduleFolder schedule;
    // This plays the same day again from the restored state, now with the schedule in place.
    AdvanceDay();
    EXPECT_EQ(g.ChampionsLeagueStage, 9);
    std::set<std::string> grouped;
    for (int grp = 1; grp <= 8; ++grp)
        for (int r = 1; r <= 4; ++r) grouped.insert(EuroGroupRow(kChampions, grp, r).TeamName.str());
    EXPECT_EQ(grouped.size(), 32u);
    // Each group round pairs every club once.
    for (int s = 9; s <= 14; ++s) {
        std::multiset<std::string> sides;
        for (int i = 1; i <= 16; ++i)
            for (int k = 1; k <= 2; ++k) sides.insert(EuroMatch(kChampions, s, i).Teams[k].TeamName.str());
        // The set shows that all grouped clubs take part, and the size of 32 leaves no room for a
        // second appearance of any of them.
        EXPECT_EQ(std::set<std::string>(sides.begin(), sides.end()), grouped) << s;
        EXPECT_EQ(sides.size(), 32u) << s;
    }
    // The winner's number refers to the sides of stage 7, so the name is looked up there. The
    // return leg has the sides exchanged and may carry the mark in the name.
    const int tie = TieWinner(kChampions, 8, 1);
    const std::string through = EuroMatch(kChampions, 7, 1).Teams[tie].TeamName.str();
    EXPECT_EQ(grouped.count(through), 1u);
    // The seed decides which club gets through, so the user's message and career entry are checked
    // only when his club is the one.
    if (through == "Klub 1") {
        EXPECT_EQ(g.CurrentCareerSeason().ChampionsLeagueResult().str(), "Skupiny");
        bool told = false;
        // Searching backwards from position 0 makes this a test for the start of the text. The
        // names that follow depend on the draw.
        for (int k = 1; k <= kNewsLines; ++k)
            told = told || g.NewsLines[k].str().rfind("Soupeři Vašeho týmu v základní skupině Ligy mistrů budou ", 0) == 0;
        EXPECT_TRUE(told);
    }
    // The first group round is played and the table follows it.
    AdvanceDay();
    EXPECT_EQ(g.ChampionsLeagueStage, 10);
    int points = 0;
    for (int grp = 1; grp <= 8; ++grp)
        for (int r = 1; r <= 4; ++r) points += EuroGroupRow(kChampions, grp, r).Points;
    int expected = 0;
    for (int i = 1; i <= 16; ++i) {
        const TMatchRecord& m = EuroMatch(kChampions, 9, i);
        // A drawn match adds one point to each side, two in all, and a decided match adds three to
        // the winner.
        expected += m.Teams[1].Goals == m.Teams[2].Goals ? 2 : 3;
    }
    EXPECT_EQ(points, expected);
}

TEST(SuperCupDay, PrizeToOneSideAndFreshPlayers) {
    for (const bool foreignHome : {false, true}) {
        MakeLeague();
        auto& g = Game();
        ScriptedAnswerer answers;
        FixedSeedScope seed(foreignHome ? 3 : 8);
        SetTemplate(Lines("ss"));
        MakeEvropa(1);
        g.SuperCupStage = 1;
        // The league club plays once at home and once away, so the prize must follow the club and
        // not the side of the record.
        g.SuperCupMatch.Teams[foreignHome ? 1 : 2] = EvropaSide(1);
        g.SuperCupMatch.Teams[foreignHome ? 2 : 1] = LeagueSide(1);
        // This club does not play in the super cup, yet its players are refreshed too: the tired
        // one goes from 40 to 100, and the injured one is set to 80.
        g.LeagueTeams[5].Players[3].Condition = 40.0;
        g.LeagueTeams[5].Players[4].Injury = 2;
        const Ttym before = g.LeagueTeams[1];
        AdvanceDay();
        EXPECT_EQ(g.SuperCupStage, 2);
        const TMatchRecord& m = g.SuperCupMatch;
        ASSERT_NE(m.Teams[1].Goals, m.Teams[2].Goals);
        const int own = foreignHome ? 2 : 1;
        const bool won = m.Teams[own].Goals > m.Teams[3 - own].Goals;
        EXPECT_EQ(g.LeagueTeams[1].EuropeanIncome - before.EuropeanIncome, won ? 2532000 : 1856800);
        EXPECT_EQ(g.LeagueTeams[1].Finance[6] - before.Finance[6], won ? 5000000 : 3000000);
        EXPECT_EQ(g.LeagueTeams[5].Players[3].Condition, 100.0);
        EXPECT_EQ(g.LeagueTeams[5].Players[4].Condition, 80.0);
        // No bans from this match, and the next "s" day passes.
        for (int j = 1; j <= 30; ++j) EXPECT_EQ(int(g.LeagueTeams[1].Players[j].EuroBan), 0);
        const TMatchRecord played = m;
        AdvanceDay();
        EXPECT_EQ(g.SuperCupMatch, played);
    }
}

TEST(SuperCupDay, AMissingClubLeavesTheGameAsBefore) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    SetTemplate(Lines("ss"));
    MakeEvropa(1);
    g.SuperCupStage = 1;
    g.SuperCupMatch.Teams[1] = LeagueSide(1);
    // No such club is in the "evropa" list, so the day fails when it tries to build this side.
    g.SuperCupMatch.Teams[2] = Side("Nikdo", "evropa", "XYZ");
    StoreSavedWorkingFiles();
    const std::string before = BuildSaveImage();
    EXPECT_THROW(AdvanceDay(), GameError);
    EXPECT_EQ(BuildSaveImage(), before);
    EXPECT_EQ(CrashLocation(), "POKR_S");
}

namespace {

// What the cup days hand the screens they open: the cup screen's
// competition, stage and "shown from the day" flag, the team screen's mode,
// league and working club, the match screen's mode and match.
struct ScreenLog {
    std::vector<std::string> opened;
    ScreenLog() {
        // The callbacks capture the address of this object, so it must stay where it is and must
        // not be copied while they are registered.
        RegisterScreen("Tpoharyf", [this] {
            auto& g = Game();
            opened.push_back("Tpoharyf " + Day().CompetitionCode + " " + std::to_string(int(g.CupScreenStage)) +
                             (Day().ShownFromDay ? " from the day" : ""));
            Day().ShownFromDay = false;  // the screen reads and clears it
        });
        RegisterScreen("Tsestf", [this] {
            auto& g = Game();
            opened.push_back("Tsestf " + g.TeamScreenMode.str() + " " + g.TeamScreenLeague.str() + " " + g.WorkTeam.Name.str());
        });
        RegisterScreen("Tdetailyf", [this] {
            auto& g = Game();
            opened.push_back("Tdetailyf " + g.MatchScreenMode.str() + " " + g.LastMatch.Teams[1].TeamName.str() + " - " +
                             g.LastMatch.Teams[2].TeamName.str());
        });
    }
    // The callbacks must go together with the object. A screen opened later would otherwise append
    // to a vector that no longer exists.
    ~ScreenLog() { UnregisterScreens(); }
};

}  // namespace

// A day of kind `day` (n, c, u, s, o) on the synthetic league, the user's
// club in its tie (watched in the Champions League).
void SetUpCupDay(const std::string& day) {
    auto& g = Game();
    SetTemplate(Lines(day + day));
    MakeEvropa(4);
    // The table follows the slots, with Klub 1 first. The own cup's branch below sets no sides,
    // just the stage, so that day has to find its clubs from the state of the league.
    for (int club = 1; club <= 16; ++club) g.LeagueTeams[club].Position = club;
    g.NationalStadium.Name = "Národní stadion";
    g.NationalStadium.Capacity = 30000;
    if (day == "n") {
        // The national cup starts at stage 0, while the other cups here start at 1. The expected
        // screen log shows the same difference.
        g.NationalCupTeams[0] = 4;
        g.NationalCupMatches[0][1].Teams[1] = LeagueSide(1);
        g.NationalCupMatches[0][1].Teams[2] = LeagueSide(2);
        g.NationalCupMatches[0][2].Teams[1] = LeagueSide(3);
        g.NationalCupMatches[0][2].Teams[2] = LeagueSide(4);
    } else if (day == "c" || day == "u") {
        // The cup type is a truth value: true is the Champions League and false the Europa League.
        // The tests therefore use it directly as a condition.
        const Cup cl = day == "c";
        EuroStage(cl) = 1;
        for (int stage = 1; stage <= 2; ++stage) {
            if (cl) g.ChampionsLeagueTeams[stage] = 4;
            else g.EuropaLeagueTeams[stage] = 4;
        }
        SetTie(cl, 1, 1, LeagueSide(1), EvropaSide(1));
        SetTie(cl, 1, 2, EvropaSide(2), EvropaSide(3));
        // The user watches his tie in the Champions League.
        if (cl) EuroMatch(cl, 1, 1).Watch = 1;
    } else if (day == "s") {
        g.SuperCupStage = 1;
        g.SuperCupMatch.Teams[1] = LeagueSide(1);
        g.SuperCupMatch.Teams[2] = EvropaSide(1);
    } else if (day == "o") {
        g.OwnCupStage = 1;
    }
}

// Every cup day shows the cup screen on its competition and stage before the
// matches (from the day) and after them, the team screen for the user's
// side, and clears the screen globals afterwards; a tie the user chose to
// watch is played on the match screen, the others silently.
TEST(CupDays, ScreensAndTheirModes) {
    struct Case {
        const char* day;
        std::vector<std::string> screens;
    };
    // Each entry holds the screen's name followed by the globals it was opened with. The second
    // cup screen still shows the stage that was played. The match screen appears just for "c", the
    // one day whose tie is marked to be watched.
    const Case cases[] = {
        {"n", {"Tpoharyf np 0 from the day", "Tsestf vastym tst1 Klub 1", "Tpoharyf np 0"}},
        {"c", {"Tpoharyf lm 1 from the day", "Tsestf vastym tst1 Klub 1", "Tdetailyf zap Klub 1 - Evropa 1", "Tpoharyf lm 1"}},
        {"u", {"Tpoharyf pu 1 from the day", "Tsestf vastym tst1 Klub 1", "Tpoharyf pu 1"}},
        {"s", {"Tpoharyf sp 1 from the day", "Tsestf vastym tst1 Klub 1", "Tpoharyf sp 1"}},
        {"o", {"Tpoharyf ptlv 1 from the day", "Tsestf vastym tst1 Klub 1", "Tpoharyf ptlv 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        MakeLeague();
        auto& g = Game();
        ScriptedAnswerer answers;
        FixedSeedScope seed(4);
        SetUpCupDay(c.day);
        ScreenLog log;
        AdvanceDay();
        EXPECT_EQ(log.opened, c.screens);
        EXPECT_EQ(Day().CompetitionCode, "");
        EXPECT_EQ(int(g.CupScreenStage), 0);
        EXPECT_FALSE(Day().ShownFromDay);
        EXPECT_EQ(g.TeamScreenMode.str(), "");
        EXPECT_EQ(g.MatchScreenMode.str(), "");
    }
}

// The undo keeps the European stages from one day to the next, sharing
// their blocks: a European day that fails after a good one, and again after
// its own undo, still leaves every stage as it was, and the league's club
// that played its tie where it stands in the league comes back too.
TEST(EuropeanDays, ALaterFailedDayLeavesTheStagesAsBefore) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(9);
    SetUpCupDay("c");
    SetTemplate(Lines("cccc"));
    // The watch mark set by SetUpCupDay is taken back, so the tie is played without the match
    // screen.
    EuroMatch(kChampions, 1, 1).Watch = 0;
    // The second tie gets a league club, so that the undo also has to restore a club that played
    // its match from its place in the league. The return legs below exchange the sides of both
    // ties.
    SetTie(kChampions, 1, 2, EvropaSide(2), LeagueSide(2));
    SetTie(kChampions, 2, 1, EvropaSide(1), LeagueSide(1));
    SetTie(kChampions, 2, 2, LeagueSide(2), EvropaSide(2));
    StoreSavedWorkingFiles();
    AdvanceDay();  // the first legs
    ASSERT_EQ(int(EuroStage(kChampions)), 2);
    const std::string before = BuildSaveImage();
    // The image covers what a save carries. These copies let the stages and the club be compared
    // directly as well.
    const auto stages = g.ChampionsLeagueMatches;
    const Ttym club = g.LeagueTeams[2];
    for (int attempt = 1; attempt <= 2; ++attempt) {
        int shown = 0;
        RegisterScreen("Tpoharyf", [&] {
            // The cup screen opens before the matches and again after them. Throwing at the second
            // opening makes the day fail when the results are already entered.
            if (++shown == 2) throw GameError("the cup screen failed");
        });
        EXPECT_THROW(AdvanceDay(), GameError) << attempt;
        // The callback refers to the counter of this pass, so it has to be removed before the pass
        // ends. The final successful day also needs a cup screen that does not throw.
        UnregisterScreens();
        EXPECT_EQ(shown, 2) << attempt;
        EXPECT_EQ(BuildSaveImage(), before) << attempt;
        EXPECT_TRUE(g.ChampionsLeagueMatches == stages) << attempt;
        EXPECT_TRUE(g.LeagueTeams[2] == club) << attempt;
    }
    AdvanceDay();
    EXPECT_EQ(int(EuroStage(kChampions)), 3);
    // The completed day must change stage 2 and Klub 2 but leave the first legs alone. It also
    // shows that the copies taken earlier did not change along with the game.
    EXPECT_FALSE(g.ChampionsLeagueMatches[2] == stages[2]);
    EXPECT_TRUE(g.ChampionsLeagueMatches[1] == stages[1]);
    EXPECT_FALSE(g.LeagueTeams[2] == club);
}

// A day that fails after its matches (here the cup screen shown after them)
// leaves the game as it was before the day, and plays normally once mended.
TEST(CupDays, AFailureAfterTheMatchesLeavesTheGameAsBefore) {
    for (const char* day : {"n", "c", "u", "s", "o"}) {
        SCOPED_TRACE(day);
        MakeLeague();
        ScriptedAnswerer answers;
        FixedSeedScope seed(9);
        SetUpCupDay(day);
        // SetUpCupDay marks this tie for watching on the "c" day. Clearing the mark there keeps
        // the match screen out of the test, and for the other days it makes no difference.
        EuroMatch(kChampions, 1, 1).Watch = 0;
        StoreSavedWorkingFiles();
        const std::string before = BuildSaveImage();
        int shown = 0;
        RegisterScreen("Tpoharyf", [&] {
            if (++shown == 2) throw GameError("the cup screen failed");
        });
        EXPECT_THROW(AdvanceDay(), GameError);
        UnregisterScreens();
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(BuildSaveImage(), before);
        AdvanceDay();
        // The image must differ after a completed day. That shows the equality above was a real
        // check, since the image does reflect what such a day changes.
        EXPECT_NE(BuildSaveImage(), before);
    }
}
