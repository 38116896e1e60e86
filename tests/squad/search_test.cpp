// The player search on the generated world: the criteria's checks, the hits
// of every league, the count messages, the grid's size, the sorts and the
// opening of a hit's club.
#include <gtest/gtest.h>

#include "common/tempdir.h"
#include "integration/play_fixture.h"
#include "match/engine/matchstate.h"
#include "platform/core/errors.h"
#include "squad/search.h"
#include "squad/teamscreen.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {

// Clears the four switches that start ticked; the others keep their start value, off. A new switch
// that starts ticked has to be cleared here too, or the count in EveryLeague falls short.
SearchCriteria AllOff() {
    SearchCriteria c;
    c.fscb = c.tscb = c.vcb = c.poscb = false;
    return c;
}

// Keeps the order of appearance, so comparing the whole list checks the number and order of the
// messages as well as their wording.
std::vector<std::string> Texts(const ScriptedAnswerer& a) {
    std::vector<std::string> out;
    for (const auto& m : a.messages()) out.push_back(m.text);
    return out;
}

}  // namespace

TEST(SearchCriteria, ChecksAndTicks) {
    // MatchTimerInterval() returns a reference to shared state, and the loop overwrites it. The
    // value is kept here and put back after the loop, so other tests don't run at a changed speed.
    const int interval = MatchTimerInterval();
    const char* league = "Pokud chcete hledat v určité lize, musíte vybrat ve které.";
    const char* nation = "Pokud chcete použít k vyhledávání národnost hráče, musíte ji zadat.";
    const char* three = "Zadaná národnost není správná(musí být složena ze tří znaků).";
    struct Case {
        const char* label;
        std::function<void(SearchCriteria&)> set;
        std::vector<std::string> messages;
    } cases[] = {
        {"the start values pass", [](SearchCriteria&) {}, {}},
        {"a league without a choice", [](SearchCriteria& c) { c.ligycb = 1; }, {league}},
        {"a common nationality not chosen (the empty item)",
         [](SearchCriteria& c) { SetSearchNationality(c, ""); }, {nation}},
        {"another nationality of two letters, with the league too",
         [](SearchCriteria& c) {
             // Two criteria fail at once. Both messages are expected, the league's first, so the
             // checks must go on after the first refusal.
             c.ligycb = 1;
             SetSearchNationalityChoice(c, 1);
             SetSearchOtherNationality(c, "sk");
         },
         {league, three}},
        {"the hidden word: refused, still fast", [](SearchCriteria& c) {
             // The speed change doesn't depend on acceptance: the missing league refuses these
             // criteria, yet the interval still drops from 250 to 50.
             SetSearchName(c, kFastMatchWord);
             c.ligycb = 1;
         }, {league}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set afresh for each case, so that a 50 left by the hidden word can't leak into the next
        // one.
        MatchTimerInterval() = 250;
        SearchCriteria s;
        c.set(s);
        ScriptedAnswerer a;
        EXPECT_EQ(ConfirmSearchCriteria(s), c.messages.empty());
        EXPECT_EQ(SearchCriteriaAccepted(), c.messages.empty());
        EXPECT_EQ(Texts(a), c.messages);
        for (const auto& m : a.messages()) EXPECT_EQ(m.title, "Hledat hráče");
        EXPECT_EQ(MatchTimerInterval(), s.jm == kFastMatchWord ? 50 : 250);
    }
    MatchTimerInterval() = interval;
    SearchCriteria s;
    // The setter cuts the text to three characters, puts it in capitals and ticks the switch:
    // "svkx" becomes "SVK". A text that is too short, like "sk" above, is left for the
    // confirmation to refuse.
    SetSearchOtherNationality(s, "svkx");
    EXPECT_EQ(s.jinanar, "SVK");
    EXPECT_TRUE(s.ncb);
    SetSearchName(s, "nov");
    EXPECT_TRUE(s.jcb);
    SetSearchName(s, "");
    EXPECT_FALSE(s.jcb);
    EXPECT_EQ(SearchNationalities().size(), 20u);
    EXPECT_EQ(SearchNationalities().back(), "");
}

TEST(SearchResults, MessagesAndGrid) {
    EXPECT_EQ(SearchResultMessage(0), "Žádný hráč nebyl nalezen.");
    EXPECT_EQ(SearchResultMessage(1), "Byl nalezen jeden hráč.");
    // Czech uses one plural form for 2 to 4 and another from 5 on, so 4 and 5 test both sides of
    // that border.
    EXPECT_EQ(SearchResultMessage(4), "Byli nalezeni 4 hráči.");
    EXPECT_EQ(SearchResultMessage(5), "Bylo nalezeno 5 hráčů.");
    // The height is 16 per row plus 1, up to 23 rows: 23 * 16 + 1 = 369. Row 24 adds no height;
    // the box grows 17 wider and moves 8 to the left instead, which keeps it centred near 320.
    const SearchGridBox b22 = SearchResultsBox(22), b23 = SearchResultsBox(23), b24 = SearchResultsBox(24);
    EXPECT_EQ(b22.height, 22 * 16 + 1);
    EXPECT_EQ(b23.height, 369);
    EXPECT_EQ(b23.left, 33);
    EXPECT_EQ(b23.width, 574);
    EXPECT_EQ(b24.height, 369);
    EXPECT_EQ(b24.left, 25);
    EXPECT_EQ(b24.width, 591);
}

TEST(SearchResults, Sorts) {
    // The cells are all text, in the order name, position, nationality, age, price, fs, ts, club,
    // league. The sorts therefore have to read numbers out of strings.
    auto row = [](const char* name, int age, const char* price, int fs, int ts) {
        return SearchRow{name, "Z", "CZE", std::to_string(age), price, std::to_string(fs), std::to_string(ts), "Klub", "Liga"};
    };
    std::vector<SearchRow> rows = {row("A", 25, "1,200€", 30, 30), row("B", 19, "Dorostenec", 40, 20),
                                   row("C", 30, "900€", 35, 35), row("D", 19, "1,200€", 20, 40)};
    // Reads rows by reference, so it shows the present order. Each sort below starts from the
    // result of the one before, which decides how ties come out.
    auto names = [&] {
        std::string s;
        for (const auto& r : rows) s += r[0];
        return s;
    };
    ScriptedAnswerer a;
    // C has the highest total, 35 + 35 = 70, and comes first. A, B and D total 60 each and stay in
    // their existing order.
    ASSERT_TRUE(SortSearchRows(rows, SearchSort::Quality));
    EXPECT_EQ(names(), "CABD");
    // Repeating a sort must neither reverse the list nor shuffle the ties.
    ASSERT_TRUE(SortSearchRows(rows, SearchSort::Quality));
    EXPECT_EQ(names(), "CABD");
    // Price and age run upwards, unlike quality. Compared as text, "1,200€" would come before
    // "900€", so the amount must be read past its comma.
    ASSERT_TRUE(SortSearchRows(rows, SearchSort::Price));
    EXPECT_EQ(names(), "BCAD");  // "Dorostenec" as 0; equal prices keep their order
    ASSERT_TRUE(SortSearchRows(rows, SearchSort::Age));
    EXPECT_EQ(names(), "BDAC");
    EXPECT_TRUE(a.messages().empty());
    std::vector<SearchRow> many(1000, row("X", 20, "1€", 30, 30));
    EXPECT_TRUE(SortSearchRows(many, SearchSort::Age));
    // With 1001 rows the sort is refused. Y is the youngest and would move to the front, so
    // finding it still last proves the rows were left alone.
    many.push_back(row("Y", 10, "1€", 30, 30));
    EXPECT_FALSE(SortSearchRows(many, SearchSort::Age));
    EXPECT_EQ(many.back()[0], "Y");
    EXPECT_EQ(Texts(a), std::vector<std::string>{"Seřazení můžete užít pro výsledek vyhledávání s maximálně 1000 hráči."});
    EXPECT_EQ(a.messages()[0].title, "Seřadit hráče");
}

TEST(PlayerSearch, EveryLeague) {
    tlvtest::NewGame("cze1", 1);
    auto& g = Game();
    // Every switch off: every player of every club but the lent-out ones.
    const std::vector<SearchRow> all = SearchPlayers(AllOff());
    int expected = 0;
    bool europe = false, world = false;
    for (int i = 1; i <= g.LeagueCount; ++i)
        for (int j = 1; j <= g.Leagues[i].TeamCount; ++j) {
            // The league being played is counted from the live clubs in LeagueTeams, the others
            // through GetTeam.
            const Ttym t = i == LeagueIndexByKey(g.CurrentLeague.Key.str()) ? g.LeagueTeams[j]
                                                                           : GetTeam(g.Leagues[i].Teams[j].Key.str());
            // Squads fill their slots from 1 without gaps, so the first empty name ends the club.
            for (int k = 1; k <= 30 && !t.Players[k].Name.empty(); ++k)
                if (!(t.Players[k].Value < 0 && t.Players[k].ContractYears > 0)) ++expected;
        }
    EXPECT_EQ(int(all.size()), expected);
    EXPECT_GT(expected, 1000);
    for (const auto& r : all) {
        europe = europe || r[8] == "Evropské týmy";
        world = world || r[8] == "Zbytek světa";
        // The euro sign takes three bytes in UTF-8, hence the 3; the size check demands something
        // in front of it.
        EXPECT_TRUE(r[4] == "Dorostenec" || (r[4].size() > 3 && r[4].substr(r[4].size() - 3) == "€")) << r[4];
    }
    EXPECT_TRUE(europe);
    EXPECT_TRUE(world);
    // The scratch slot is left blank and no club changed.
    EXPECT_EQ(g.LeagueTeams[0], g.BlankTeam);

    // A name in lower case finds its players whatever their case; one league only.
    const std::string surname = PlayerSurname(g.LeagueTeams[3].Players[4].Name.str());
    SearchCriteria c = AllOff();
    SetSearchName(c, AnsiLower(surname));
    c.ligycb = 1;
    c.sezlig = g.CurrentLeague.Name.str();
    const auto hits = SearchPlayers(c);
    ASSERT_FALSE(hits.empty());
    bool found = false;
    for (const auto& r : hits) {
        // The surname may match anywhere in the name, so other players can be among the hits;
        // found checks that the intended one is there.
        EXPECT_NE(AnsiLower(r[0]).find(AnsiLower(surname)), std::string::npos);
        EXPECT_EQ(r[8], g.CurrentLeague.Name.str());
        found = found || r[0] == PlayerFullName(g.LeagueTeams[3].Players[4].Name.str());
    }
    EXPECT_TRUE(found);
    // The name switch ticked by hand with an empty field matches nobody.
    c.jm.clear();
    // Both fields are set directly, because SetSearchName with an empty text would untick the
    // switch.
    c.jcb = true;
    EXPECT_TRUE(SearchPlayers(c).empty());
    // Ranges are inclusive; the positions need their boxes.
    SearchCriteria keepers;
    keepers.fs1 = keepers.fs2 = 40;
    keepers.po = keepers.pz = keepers.pu = false;
    for (const auto& r : SearchPlayers(keepers)) {
        EXPECT_EQ(r[1], "B");
        EXPECT_EQ(r[5], "40");
    }
}

TEST(PlayerSearch, MissingEuropeanListEndsTheSearch) {
    tlvtest::NewGame("cze1", 1);
    tlvtest::TempDir empty;
    SetProgramFolder(empty.path());
    // A missing list must raise an error, not quietly shorten the result. EXPECT lets the test go
    // on to restore the program folder, which later tests share.
    EXPECT_THROW(SearchPlayers(AllOff()), IoError);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
}

TEST(PlayerSearch, OpeningAHitsClub) {
    tlvtest::NewGame("cze1", 1);
    auto& g = Game();
    std::string mode;
    int row = 0;
    // Records the mode and the row while the screen is open, since both are reset once
    // OpenSearchHitClub returns. It holds references to locals of this test, so it is unregistered
    // at the end.
    RegisterScreen("Tsestf", [&] {
        mode = g.TeamScreenMode.str();
        row = SquadScreens().TeamScreenSelectedRow;
        g.WorkTeam.Money += 1;  // a change made on the team screen
    });
    // A club of the league being played: copied back.
    const int other = g.UserTeamSlot == 2 ? 3 : 2;
    const Ttym& club = g.LeagueTeams[other];
    // Copied before the call, because club refers to the live slot and would show the changed
    // amount.
    const int64_t money = club.Money;
    // Only the player, club and league names are filled in; these are enough to find the club and
    // the player's row.
    SearchRow hit{PlayerFullName(club.Players[5].Name.str()), "", "", "", "", "", "", club.Name.str(), g.CurrentLeague.Name.str()};
    ASSERT_TRUE(OpenSearchHitClub(hit));
    EXPECT_EQ(mode, "jinytymd");
    EXPECT_EQ(row, 5);
    EXPECT_EQ(g.LeagueTeams[other].Money, money + 1);
    EXPECT_EQ(g.TeamScreenMode.str(), "");
    EXPECT_EQ(SquadScreens().TeamScreenSelectedRow, 0);
    // The user's own club opens in "vastym".
    const Ttym& user = g.UserTeam();
    hit = {PlayerFullName(user.Players[2].Name.str()), "", "", "", "", "", "", user.Name.str(), g.CurrentLeague.Name.str()};
    ASSERT_TRUE(OpenSearchHitClub(hit));
    EXPECT_EQ(mode, "vastym");
    // A club of another league: priced, shown, not stored.
    const int li = LeagueIndexByKey("eng1");
    ASSERT_GT(li, 0);
    const Ttym abroad = GetTeam(g.Leagues[li].Teams[1].Key.str());
    hit = {PlayerFullName(abroad.Players[1].Name.str()), "", "", "", "", "", "", abroad.Name.str(), g.Leagues[li].Name.str()};
    ASSERT_TRUE(OpenSearchHitClub(hit));
    EXPECT_EQ(mode, "jinytymv");
    EXPECT_EQ(row, 1);
    // The club is fetched again by its key: the unchanged Money shows that the 1 added on the
    // screen was dropped.
    EXPECT_EQ(GetTeam(abroad.Key.str()).Money, abroad.Money);
    UnregisterScreens();
}
