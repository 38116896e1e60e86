/*
 * Runs the main menu's commands and figures without its window: a test fills the global game
 * state, calls a command or a refresh, and reads the results from globals such as MainMenu(),
 * NextMatchInfo() and OpenedScreens(). League() resets the game and stores a short programme
 * template; BuildMainMenuProgramme() then turns it into the day codes, so tests that depend on the
 * season day call it before refreshing or looking for the next match. A ScriptedAnswerer collects
 * the messages and gives the prepared answers. Because hooks and folders are global too, the tests
 * that replace them put them back or clear them at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/folders.h"
#include "shell/mainmenu.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/names_format.h"

#include <algorithm>

using namespace tlv;

namespace {

// A league of `clubs` clubs meeting twice, the user's club in slot 3.
void League(int clubs = 18) {
    // Slot, position and club number all agree here, so club 3 starts third; with 18 clubs it has
    // 3 * (18 - 3) = 45 points. Tests that need another order change the positions afterwards.
    ResetGame();
    GameState& g = Game();
    g.LeagueCount = 1;
    g.CurrentLeague.Key = "abc1";
    g.CurrentLeague.Name = "Liga Abc";
    g.CurrentLeague.CupName = "Pohár Abc";
    g.CurrentLeague.CountryCode = "abc";
    g.CurrentLeague.CountryName = "Abcánie";
    g.CurrentLeague.TeamCount = clubs;
    g.CurrentLeague.Meetings = 2;
    // Leagues are counted from 1, so one league needs length 2. The copy below takes CurrentLeague
    // as it is at that moment, so its fields must be filled first.
    g.Leagues.setLength(2);
    g.Leagues[1] = g.CurrentLeague;
    for (int s = 1; s <= clubs; ++s) {
        Ttym& t = g.LeagueTeams[s];
        t.Key = "abc" + std::to_string(s);
        t.Name = "Klub " + std::to_string(s);
        t.ShortName = "K" + std::to_string(s);
        t.Position = s;
        t.Points = 3 * (clubs - s);
        t.Capacity = 1000 * s;
        t.Money = 1234567;
    }
    g.UserTeamSlot = 3;
    g.SeasonDay = 1;
    g.LeagueRound = 1;
    g.FriendlyNumber = 1;
    g.Career.Season = 1;
    g.Career.SeasonYear = 2030;
    // The cache outlives a test, so files stored by an earlier one are dropped before the template
    // goes in. Each template line is one code, and days are counted from 1: day 2 is the first
    // "l", day 3 the "n", day 7 the "o".
    FileCache::Instance().Clear();
    FileCache::Instance().Store("rozpis", {"p", "l", "n", "l", "c", "p", "o", "s", "r"});
}

// A command may leave by throwing SilentAbort once its message has been shown. It is swallowed so
// that the caller can check the message; other exceptions still fail the test.
void RunCommand(int tag) {
    try {
        MenuItemClick(tag);
    } catch (const SilentAbort&) {
    }
}

}  // namespace

TEST(MainMenuCommands, RefusalsOfTheDispatch) {
    League();
    GameState& g = Game();
    struct Case {
        int tag, round;
        const char* title;  // empty: the screen opens
        const char* screen;
    };
    // Where a number appears twice, the rows stand on both sides of its limit: 35 is refused in
    // round 5 and opens in round 6, 55 is refused in round 34 and opens in round 35.
    const Case cases[] = {
        {31, 1, "Tabulka týmů", ""},        {31, 2, "", "Ttabf"},          {32, 1, "Nejlepší střelci", ""},
        {33, 1, "Nejlepší brankáři", ""},   {34, 1, "Nejvyšší známky", ""}, {35, 5, "All-Stars ligy", ""},
        {35, 6, "", "Trozestf"},            {37, 5, "Návštěvnost", ""},    {37, 6, "", "Tnavf"},
        {55, 34, "Pohár TLV", ""},          {55, 35, "", "Tpoharyf"},
    };
    for (const auto& c : cases) {
        // A new answerer starts each case with no messages, but the list of opened screens is
        // global and has to be cleared by hand.
        ScriptedAnswerer answers;
        OpenedScreens().clear();
        g.LeagueRound = c.round;
        RunCommand(c.tag);
        if (*c.title) {
            ASSERT_EQ(answers.messages().size(), 1u) << c.tag << " round " << c.round;
            EXPECT_EQ(answers.messages()[0].title, c.title);
            EXPECT_TRUE(OpenedScreens().empty());
        } else {
            EXPECT_TRUE(answers.messages().empty()) << c.tag;
            ASSERT_EQ(OpenedScreens().size(), 1u) << c.tag;
            EXPECT_EQ(OpenedScreens()[0], c.screen);
        }
    }
    // From here on one answerer serves all the commands, so the message counts below add up.
    ScriptedAnswerer answers;
    g.LeagueRound = 2;
    RunCommand(31);
    EXPECT_EQ(answers.messages().size(), 0u);
    // The own cup is played only in a top division.
    g.CurrentLeague.UpperLeague = "abc0";
    // Round 40 is past the limit of 35 checked above, so only the upper league can be the reason
    // for the refusal.
    g.LeagueRound = 40;
    RunCommand(55);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, "O tento pohár se hraje pouze v první lize.");
    // Club commands refuse while the national team is managed.
    g.UserTeamSlot = 25;
    for (int tag : {23, 24, 25, 43}) RunCommand(tag);
    // One message was there already and the four refusals make five; index 4 is the one for
    // command 43.
    ASSERT_EQ(answers.messages().size(), 5u);
    EXPECT_EQ(answers.messages()[4].title, "Nedostupná funkce");
    EXPECT_EQ(answers.messages()[4].text, "Jako trenér reprezentace nemáte do této sekce přístup");
}

TEST(MainMenuCommands, DomesticMarketStopsAtItsSize) {
    League(24);
    GameState& g = Game();
    // 24 clubs with ten entries each make 240, still more than the 200 the market holds after the
    // entries left out below.
    for (int c = 1; c <= 24; ++c)
        for (int k = 1; k <= 10; ++k) {
            auto& e = g.LeagueTeams[c].SaleList[k];
            e.Status = 1;
            e.Player = "Hráč ," + std::to_string(k);
            e.League = (c == 2 && k == 3) ? "xyz1*" : "abc1";
        }
    g.LeagueTeams[5].SaleList[1].Status = 0;  // an empty first entry: nothing of this club
    EXPECT_EQ(BuildDomesticMarket(), 200);
    EXPECT_EQ(int(g.DomesticMarketCount), 200);
    EXPECT_EQ(int(g.DomesticMarket[1].ClubSlot), 1);
    // Club 2's third entry (an unsolicited bid) is left out; club 5 offers nothing.
    EXPECT_EQ(int(g.DomesticMarket[13].ClubSlot), 2);
    // Club 1 fills places 1 to 10 and club 2's first two entries 11 and 12; its third is skipped,
    // so place 13 holds its fourth.
    EXPECT_EQ(int(g.DomesticMarket[13].SaleIndex), 4);
    for (int k = 1; k <= 200; ++k) EXPECT_NE(int(g.DomesticMarket[k].ClubSlot), 5);
    ScriptedAnswerer answers;
    // Emptying only the first entry is enough to empty the market, although entries 2 to 10 keep
    // their status: a club's list is read up to its first empty entry.
    for (int c = 1; c <= 24; ++c) g.LeagueTeams[c].SaleList[1].Status = 0;
    RunCommand(24);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, "Trh je prázdný.");
    EXPECT_EQ(int(g.DomesticMarketCount), 0);
}

TEST(MainMenuProgramme, FromTheGeneratedTemplate) {
    League(16);
    // Replaces the short template from League() with the program's own file; this has to come
    // after League(), which clears the cache.
    FileCache::Instance().Store("rozpis", DataFile::Read(JoinLogical(ProgramFolder(), "data\\rozpis.tlv")).Lines);
    Game().NationalCupTeams[0] = 8;
    BuildMainMenuProgramme();
    // A copy, because the codes are built again below and the two results are compared.
    const std::string codes = SeasonDayCodes();
    ASSERT_FALSE(codes.empty());
    // The closing "k" is not a day of the template: an empty template still gives it. That is why
    // the heading plus one row a day equals the number of codes.
    EXPECT_EQ(codes.back(), 'k');
    // Every league round of 15 x 2 becomes a day, "*" lines included.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 'l'), 30);
    EXPECT_EQ(int(CurrentProgramme().Rows.size()), int(codes.size()));  // heading + one row a day
    // Without a first cup round the first "n" disappears.
    Game().NationalCupTeams[0] = 0;
    BuildMainMenuProgramme();
    EXPECT_EQ(std::count(SeasonDayCodes().begin(), SeasonDayCodes().end(), 'n'), std::count(codes.begin(), codes.end(), 'n') - 1);
    // An empty template.
    FileCache::Instance().Store("rozpis", {});
    BuildMainMenuProgramme();
    EXPECT_EQ(SeasonDayCodes(), "k");
}

TEST(MainMenuRefresh, FiguresOfTheScreen) {
    League(18);
    GameState& g = Game();
    BuildMainMenuProgramme();
    // 7 points after 4 rounds: 58 %.
    g.LeagueRound = 5;
    // Four rounds are worth at most 12 points, and 7 * 100 / 12 = 58.3 is shown as 58.
    g.LeagueTeams[3].Points = 7;
    RefreshMainMenu();
    EXPECT_EQ(g.LeagueTeams[3].PointsPercent, 58);
    EXPECT_EQ(MainMenu().SuccessGauge, 58);
    EXPECT_EQ(int(g.Career.PointsPercent), 58);
    EXPECT_EQ(MainMenu().MoneyText, FormatThousands("1234567") + "€");
    // Table windows: first place 1..5, third place 1..5 with row 3 selected, last of 18: 14..18.
    struct Case {
        int position, first, selected;
    };
    // The five rows start two places above the club, held within 1 to 14: place 10 gives 8 to 12
    // with the club in row 2, place 18 gives 14 to 18 with the club in row 4.
    for (Case c : {Case{1, 1, 0}, Case{3, 1, 2}, Case{10, 8, 2}, Case{18, 14, 4}}) {
        // Put the user's club at the position by swapping with the club there.
        for (int s = 1; s <= 18; ++s) g.LeagueTeams[s].Position = s;
        // The positions were just set back to the slot numbers, so the club to swap with is the
        // one whose slot equals the wanted place. For place 3 that is the user's own club and
        // nothing changes.
        const int other = c.position;
        g.LeagueTeams[other].Position = 3;
        g.LeagueTeams[3].Position = c.position;
        RefreshMainMenu();
        EXPECT_EQ(MainMenu().Table[0].Place, std::to_string(c.first) + ".") << c.position;
        for (int r = 0; r < 5; ++r) EXPECT_EQ(MainMenu().Table[std::size_t(r)].User, r == c.selected) << c.position << " row " << r;
    }
    // Relies on the last case of the loop, which left the club in place 18, and on the 7 points
    // set at the top.
    EXPECT_EQ(MainMenu().PlaceText, "18. místo, 7 bodů");
    // Points words.
    EXPECT_EQ(PointsWord(0), "bodů");
    // The Czech word follows the number: 1 takes "bod", 2 to 4 take "body", 0 and 5 or more take
    // "bodů".
    EXPECT_EQ(PointsWord(1), "bod");
    EXPECT_EQ(PointsWord(2), "body");
    EXPECT_EQ(PointsWord(4), "body");
    EXPECT_EQ(PointsWord(5), "bodů");
    // Round 1: no table.
    g.LeagueRound = 1;
    RefreshMainMenu();
    EXPECT_FALSE(MainMenu().TableVisible);
    // No round has been played, so there are no possible points to divide by; the result is 0 even
    // though the club has 7 points.
    EXPECT_EQ(g.LeagueTeams[3].PointsPercent, 0);
}

TEST(MainMenuRefresh, SeasonYearFromTheDate) {
    // A season is named after the year it starts in, and the change falls between July and August.
    EXPECT_EQ(SeasonYearForDate(2015, 7), 2014);
    EXPECT_EQ(SeasonYearForDate(2015, 8), 2015);
    // An early date does not give its own year: 2009 is raised to 2012.
    EXPECT_EQ(SeasonYearForDate(2009, 10), 2012);
    League();
    // Zero means that no year is set yet; the refresh then takes it from the date hook, here July
    // 2015, which gives 2014.
    Game().Career.SeasonYear = 0;
    MainMenuServices().today = [] { return std::make_pair(2015, 7); };
    BuildMainMenuProgramme();
    RefreshMainMenu();
    EXPECT_EQ(MainMenu().SeasonLabel, "Sezóna  2014 / 2015:");
    RefreshMainMenu();  // set once
    EXPECT_EQ(Game().Career.SeasonYear, 2014);
    MainMenuServices().today = nullptr;
}

TEST(MainMenuRefresh, TickerStopsAtTheFirstEmptyLine) {
    League();
    GameState& g = Game();
    BuildMainMenuProgramme();
    RefreshMainMenu();
    EXPECT_TRUE(MainMenu().NoNewsVisible);
    EXPECT_EQ(MainMenu().NoNewsText, "ŽÁDNÉ NOVINKY");
    g.NewsLines[1] = "Jedna";
    g.NewsLines[2] = "Dvě";
    g.NewsLines[4] = "Čtyři";
    RefreshMainMenu();
    EXPECT_FALSE(MainMenu().NoNewsVisible);
    // The text starts with 20 spaces and 50 more separate two news lines.
    EXPECT_EQ(MainMenu().TickerText, std::string(20, ' ') + "Jedna" + std::string(50, ' ') + "Dvě");
}

TEST(MainMenuRefresh, NextRoundAndSeasonEnd) {
    League(18);
    GameState& g = Game();
    BuildMainMenuProgramme();
    g.SeasonDay = 2;
    RefreshMainMenu();
    EXPECT_EQ(MainMenu().NextRound, "Liga Abc - 1. kolo");
    // This is 107, one day past the 106 days of a season with 18 clubs.
    g.SeasonDay = 17 * 2 + 72 + 1;
    RefreshMainMenu();
    EXPECT_EQ(MainMenu().NextRound, "Konec sezóny");
    EXPECT_TRUE(MainMenu().SeasonTransitionEnabled);
    // The day is still past the end, but a tournament in progress takes over the label and holds
    // back the change of season.
    g.TournamentCode = "ms";
    g.TournamentStage = 3;
    RefreshMainMenu();
    EXPECT_EQ(MainMenu().NextRound, "Mistrovství světa");
    EXPECT_FALSE(MainMenu().SeasonTransitionEnabled);
}

TEST(MainMenuNextMatch, ClubMatchesByDayCode) {
    League(18);
    GameState& g = Game();
    // Programme: p l n l c p o s r.
    BuildMainMenuProgramme();
    // Day 1 is a friendly without an opponent: passed over; day 2 the league.
    g.LeagueRound = 7;
    // Indexed by club slot and league round, so this is club 3's match in round 7. The round is
    // taken from LeagueRound, not worked out from the day.
    g.ClubVenues[3][7].Opponent = 9;
    g.ClubVenues[3][7].Venue = "Venku";
    ShowNextMatch();
    EXPECT_EQ(NextMatchInfo().Opponent, "Klub 9");
    EXPECT_EQ(NextMatchInfo().Competition, "7. kolo ligy");
    EXPECT_EQ(NextMatchInfo().Venue, "Venku");
    // A friendly arranged for slot 1.
    g.LeagueTeams[3].Friendlies[1].OpponentName = "Přítel";
    g.LeagueTeams[3].Friendlies[1].Venue = "Doma";
    ShowNextMatch();
    EXPECT_EQ(NextMatchInfo().Opponent, "Přítel");
    EXPECT_EQ(NextMatchInfo().Competition, "Přátelské utkání");
    EXPECT_EQ(NextMatchInfo().Venue, "Doma");
    // The cup final (stage 6) on day 3: no venue.
    g.SeasonDay = 3;
    g.NationalCupRound = 6;
    g.NationalCupTeams[6] = 2;
    // The user's club is the second of the pair, so the opponent is the other name.
    g.NationalCupMatches[6][1].Teams[1].TeamName = "Klub 5";
    g.NationalCupMatches[6][1].Teams[2].TeamName = "Klub 3";
    // Must be set before the programme is built again: with no teams in the first cup round the
    // first "n" is dropped, and day 3 would no longer be a cup day.
    g.NationalCupTeams[0] = 4;
    BuildMainMenuProgramme();
    ShowNextMatch();
    EXPECT_EQ(NextMatchInfo().Opponent, "Klub 5");
    EXPECT_EQ(NextMatchInfo().Competition, "1. kolo národního poháru");
    EXPECT_TRUE(NextMatchInfo().Venue.empty());
    // The own cup (day 7) only for the first of a top division.
    g.SeasonDay = 7;
    // Day 7 is the "o" day, but the club is third, so the day is passed over.
    ShowNextMatch();
    EXPECT_NE(NextMatchInfo().Competition, "Pohár TLV");
    g.LeagueTeams[3].Position = 1;
    ShowNextMatch();
    EXPECT_EQ(NextMatchInfo().Opponent, "Abcánie");
    EXPECT_EQ(NextMatchInfo().Competition, "Pohár TLV");
    // Past the end: nothing.
    g.SeasonDay = 40;
    // The previous call left an opponent behind, so this also shows that an unsuccessful search
    // clears the old result.
    ShowNextMatch();
    EXPECT_TRUE(NextMatchInfo().Opponent.empty());
}

TEST(MainMenuNextMatch, NationalQualifier) {
    tlvtest::TempDir program;
    // Puts the program folder back even when an assertion leaves the test early. It is created
    // before the folder is changed, so it saves the real one.
    struct Restore {
        std::string saved = ProgramFolder();
        ~Restore() { SetProgramFolder(saved); }
    } restore;
    SetProgramFolder(program.path());
    QDir().mkpath(QString::fromStdString(program.path() + "/update/data"));
    // The file holds pairs of lines, a country code and then its name; the opponent's name is
    // looked up here.
    DataFile::WriteFile(JoinLogical(program.path(), "update\\data\\narodni.tlv"), {"abc", "Abcánie", "xyz", "Xyzie"});
    League();
    GameState& g = Game();
    // Slot 25 stands for the national team, whose matches come from the qualifier groups instead
    // of the club's programme.
    g.UserTeamSlot = 25;
    g.QualifierGroup = 2;
    // The first team of the pair plays at home. The user's country is "abc", here second, so the
    // venue is "Venku"; swapping the codes below turns it into "Doma".
    g.QualifierGroups[2].Teams[1].CountryCode = "xyz";
    g.QualifierGroups[2].Teams[2].CountryCode = "abc";
    ShowNextMatch();
    EXPECT_EQ(NextMatchInfo().Opponent, "Xyzie");
    EXPECT_EQ(NextMatchInfo().Competition, "Reprezentační utkání");
    EXPECT_EQ(NextMatchInfo().Venue, "Venku");
    g.QualifierGroups[2].Teams[1].CountryCode = "abc";
    g.QualifierGroups[2].Teams[2].CountryCode = "xyz";
    ShowNextMatch();
    EXPECT_EQ(NextMatchInfo().Venue, "Doma");
}

TEST(MainMenuLineup, RowsOfTheManagedTeam) {
    League();
    GameState& g = Game();
    Ttym& club = g.LeagueTeams[3];
    club.Players[1].Name = "Jan ,Novák";
    club.Players[1].Position = "B";
    // The captain is stored by name, so it must equal the player's full name, comma included, for
    // the row to get its mark.
    club.Captain = "Jan ,Novák";
    club.Players[5].Name = "Petr ,Svoboda";
    club.Players[5].Position = "O";
    club.Players[5].MatchesUnavailable = 2;
    ShowLineupPanel();
    const auto& rows = MainMenu().Lineup;
    // The mark is four characters long; a name shorter than that would make substr throw instead
    // of failing the comparison.
    EXPECT_EQ(rows[1].Name.substr(rows[1].Name.size() - 4), " (c)");
    EXPECT_NE(rows[1].Name.find("Novák"), std::string::npos);
    EXPECT_FALSE(rows[1].Unavailable);
    EXPECT_EQ(rows[5].Position, "O");
    EXPECT_TRUE(rows[5].Unavailable);
    EXPECT_EQ(rows[5].Name.find(" (c)"), std::string::npos);
}

TEST(MainMenuLoadLog, OneEntryADayAtMostTwenty) {
    League();
    BuildMainMenuProgramme();
    GameState& g = Game();
    g.SeasonDay = 2;
    // The refresh comes before the log entry, which records the next-round text the refresh has
    // worked out.
    RefreshMainMenu();
    AddLoadedGameLogEntry();
    AddLoadedGameLogEntry();  // the same day again
    auto& log = g.Career.Seasons[1].LoadedGamesLog;
    EXPECT_EQ(log[1].NextRound, "Liga Abc - 1. kolo");
    EXPECT_TRUE(log[2].NextRound.empty());
    EXPECT_EQ(int(log[1].Percent), 1);  // day 2 of 106: 1 %
    // Entry 1 is the real one, so filling 2 to 20 uses up the log. Day 4 is a new day and would
    // need a twenty-first entry.
    for (int k = 2; k <= 20; ++k) log[k].NextRound = "Den " + std::to_string(k);
    g.SeasonDay = 4;
    RefreshMainMenu();
    AddLoadedGameLogEntry();  // all twenty used: nothing added, nothing raised
    for (int k = 2; k <= 20; ++k) EXPECT_EQ(log[k].NextRound.str(), "Den " + std::to_string(k));
}

TEST(MainMenuCommands, QuitAndSave) {
    tlvtest::TempDir user;
    struct Restore {
        std::string saved = UserFolder();
        ~Restore() { SetUserFolder(saved); }
    } restore;
    SetUserFolder(user.path());
    League();
    GameState& g = Game();
    int quits = 0, dialogs = 0;
    // These hooks hold references to local variables, so they are cleared at the end of the test
    // and must not be called after it.
    MainMenuServices().quitProgram = [&] { ++quits; };
    MainMenuServices().chooseSaveFile = [&] {
        ++dialogs;
        return std::string();  // cancelled
    };
    {
        ScriptedAnswerer answers;
        answers.answer("Ne");
        ConfirmQuit();
        EXPECT_EQ(quits, 0);
        EXPECT_EQ(answers.messages()[0].title, "Ukončit hru");
    }
    {
        ScriptedAnswerer answers;
        // Answers are used in the order given: the first goes to the question about quitting, the
        // second to the one about saving.
        answers.answer("Ano");
        answers.answer("Ne");
        ConfirmQuit();
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(dialogs, 0);
        EXPECT_TRUE(MainMenu().MenuMayClose);
        EXPECT_EQ(answers.messages()[1].title, "Uložení hry");
    }
    {
        ScriptedAnswerer answers;
        answers.answer("Ano");
        answers.answer("Ano");
        ConfirmQuit();
        EXPECT_EQ(dialogs, 1);  // the save command ran (its dialog was cancelled)
        // The count runs on from the block above. Cancelling the save dialog does not stop the
        // program from quitting.
        EXPECT_EQ(quits, 2);
    }
    // A fingerprint changed in memory: nothing is saved.
    tlvtest::TempDir dir;
    const std::string target = dir.file("x.svc");
    // The dialog now returns a usable path, so the mismatched guard is what keeps the file from
    // being written.
    MainMenuServices().chooseSaveFile = [&] { return target; };
    g.UpdateCode = "0123";
    g.UpdateCodeGuard = "not its guard";
    ScriptedAnswerer answers;
    // The message is shown before the exception is thrown, so exactly one is waiting afterwards.
    EXPECT_THROW(SaveCommand(), SilentAbort);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Manipulace s kódem updatu");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    MainMenuServices().quitProgram = nullptr;
    MainMenuServices().chooseSaveFile = nullptr;
}
