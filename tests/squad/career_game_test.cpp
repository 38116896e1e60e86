// The game's career: the career record and the managed club written by the
// game's writer read back through the viewer's reader; the career screen on it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "squad/career_game.h"
#include "squad/screens/careerscreen.h"
#include "squad/screens/karfram.h"
#include "viewer/screens/brolux.h"
#include "viewer/viewerpages.h"
#include "platform/core/paths.h"
#include "platform/widgets/screenshot.h"
#include "world/gamestate.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// Two seasons of an 18-club league; the user's club in slot 3 with 16 players,
// one of them borrowed inside the league.
void SetUpCareer() {
    // Game() is shared by the whole process, so the fixture starts from a reset state; leftovers
    // of an earlier test would change the bytes that the golden test pins.
    ResetGame();
    GameState& g = Game();
    // Leagues is filled from index 1, so two leagues need a length of three; element 0 stays
    // unused while LeagueCount is 2.
    g.Leagues.setLength(3);
    Tliga& l = g.Leagues[1];
    l.Key = "tlv1";
    l.Name = "První liga";
    l.TeamCount = 18;
    l.CountryCode = "TLV";
    l.Meetings = 2;
    g.Leagues[2].Key = "jine";
    g.LeagueCount = 2;
    // Assigned after the fields of l are filled, so that the current league carries the same 18
    // teams and two meetings as Leagues[1].
    g.CurrentLeague = l;
    g.LeagueRound = 13;
    g.UserTeamSlot = 3;
    g.Career.Season = 2;
    g.Career.StartText = "1.8.2012 10:15";
    for (int s = 1; s <= 2; ++s) {
        TCareerSeason& c = g.Career.Seasons[s];
        c.LoadedGamesLog[1] = {SByte(10 * s), "Kolo " + std::to_string(s), "FK Lesná"};
        c.TeamName = "SK Horní Vrbno";
        c.LeagueIndex = 1;
        c.TeamKey = "vrbno";
        c.PointsPercent = 40 + s;
        c.NationalCupReached = "Čtvrtfinále";
        c.EuropaLeagueReached = "Nenasazen";
        c.ChampionsLeagueReached = "Nenasazen";
        for (int r = 1; r <= 18; ++r)
            c.FinalTable[r] = {"Klub " + std::to_string(r), 60 - 2 * r, std::to_string(40 - r) + ":" + std::to_string(r)};
        // Season 1 is complete: 2 meetings with 17 opponents give 34 rounds. Season 2 stands
        // before round 13, so 12 positions are stored. Keep the 12 in step with LeagueRound above.
        const int rounds = s == 1 ? 34 : 12;
        // The remainder keeps positions within 1 to 18. Round 34 of season 1 gives 1 + (170 + 1) %
        // 18 = 10, the row that the screen test expects to be selected for that season.
        for (int r = 1; r <= rounds; ++r) c.LeaguePositions[r] = 1 + (r * 5 + s) % 18;
        c.Records[kBestWin] = {"FK Lesná", "l", "5:0"};
        // The order here is name, value, rank; the season view swaps the last two, so the screen
        // shows "2." before "17".
        c.Records[kBestScorer] = {"J. Novák", "17", "2."};
        for (int r = 1; r <= 3; ++r) c.TopScorers[r] = {"Střelec " + std::to_string(r), std::to_string(20 - r), "Klub 1"};
        // Season 2 has the finalists' names but zero capacity and zero goals: the screen must
        // leave that score empty instead of showing 0:0.
        c.Finals[kNationalCupFinal].Capacity = s == 1 ? 15000 : 0;
        c.Finals[kNationalCupFinal].Teams[1].TeamName = "SK Horní Vrbno";
        c.Finals[kNationalCupFinal].Teams[1].CountryCode = "TLV";
        c.Finals[kNationalCupFinal].Teams[1].Goals = s == 1 ? 3 : 0;
        c.Finals[kNationalCupFinal].Teams[2].TeamName = "Baník Dolany";
        c.Finals[kNationalCupFinal].Teams[2].CountryCode = "TLV";
        c.Finals[kNationalCupFinal].Teams[2].Goals = s == 1 ? 1 : 0;
        // The counts sit on both sides of a layout limit: five purchases plus the header fit the
        // narrow grid of six rows, while a sixth gives seven rows and the wider grid.
        const int purchases = s == 1 ? 5 : 6;
        for (int i = 1; i <= purchases; ++i)
            c.Purchases[i] = {"K. Nákup" + std::to_string(i), "Klub " + std::to_string(i), 100000 * i};
        c.Sales[1] = {"M. Prodej", "Klub 9", 700000};
        c.Exchanges[1] = {"A. Ven", "B. Dovnitř", "Klub 5", -50000};
    }
    Ttym& t = g.LeagueTeams[3];
    t.Key = "vrbno";
    t.Name = "SK Horní Vrbno";
    t.ShortName = "Horní Vrbno";
    t.StadiumName = "U Řeky";
    t.CountryCode = "TLV";
    t.EquipmentLevel = 4;
    t.PitchLevel = 6;
    // Larger than a signed 32-bit integer can hold (2,147,483,647), so a narrowing anywhere
    // between the game, the file and the readers shows up as a wrong amount.
    t.Money = 2500000000LL;
    t.EuropeanIncome = 120000;
    t.Capacity = 9000;
    t.Position = 7;
    // Runs from -2500 to 3500, so the finance items cover both signs.
    for (int i = 1; i <= 7; ++i) t.Finance[i] = i * 1000 - 3500;
    for (int i = 1; i <= 16; ++i) {
        Thrac& p = t.Players[i];
        // Names are stored as first name, space, comma, surname. Display code drops the comma,
        // while the file keeps it; player 4 also carries a trailing asterisk.
        p.Name = "Jan" + std::to_string(i) + " ,Dvořák" + (i == 4 ? "*" : "");
        p.Position = i == 1 ? "B" : i < 6 ? "O" : i < 11 ? "Z" : "U";
        p.Nationality = "TLV";
        p.Age = 17 + i;
        p.Value = 50000 * i;
        p.FS = 10 + i;
        p.TS = 31 - i;
        p.Form = i;
        // Two halves that tell the rounding rule apart: 84.5 becomes 84 and 85.5 becomes 86, so
        // halves go to the even number. Rounding halves up would give 85 for the first.
        p.Condition = i == 2 ? 84.5 : i == 3 ? 85.5 : 100.0;
        // Players 5, 10 and 15 get no matches and a mark sum of zero, so an average mark has
        // nothing to divide by for them; the others average exactly 7.
        p.SeasonMatches = i % 5;
        p.MarkSum = 7 * (i % 5);
        p.ContractYears = 1 + i % 3;
        p.Wage = 4000 + 100 * i;
    }
    // Borrowed inside the league from the club in slot 8.
    t.Players[9].Value = -8;
    // Both negative numbers must reach the file unchanged; the squad row then shows this one as
    // "-12r" in front of the wage of 4000 + 100 * 9.
    t.Players[9].ContractYears = -12;
    // A filled slot after an empty one is not part of the squad.
    t.Players[18].Name = "Za ,Mezerou";
    // The 35 is what the file must hold as its completeness percentage: it is taken from this
    // provider, so the test needs no real main screen.
    SetMainScreenTextsProvider([] {
        return MainScreenTexts{35, "13. kolo: Doma", "FK Lesná", "(5. místo)", "Sezóna  2013 / 2014:"};
    });
    // A fixed time makes the export text, and with it the size and digest of the file, repeatable.
    // The 12 seconds are dropped from the text, which ends at 18:30.
    SetCareerClock([] { return QDateTime(QDate(2026, 12, 21), QTime(18, 30, 12)); });
}

void TearDownCareer() {
    // The provider and the clock are set outside the fixture object and would outlive it, so they
    // are cleared along with the game state.
    SetMainScreenTextsProvider({});
    SetCareerClock({});
    ResetGame();
}

// 64-bit FNV-1a of the bytes: pins the file format.
uint64_t Digest(const std::string& bytes) {
    uint64_t h = 1469598103934665603ULL;
    // Read as unsigned char: a signed char would extend the sign of bytes from 0x80 up, such as
    // those of accented letters, into the upper bits of h and make the digest depend on the
    // platform.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Fills the global game before a test and clears it afterwards, so a test may change Game()
// freely. Changing a value in SetUpCareer can alter the pinned bytes and many expected numbers
// below.
class GameCareer : public ::testing::Test {
protected:
    void SetUp() override { SetUpCareer(); }
    void TearDown() override { TearDownCareer(); }
};

}  // namespace

TEST_F(GameCareer, TheGamesFileReadsBackThroughTheViewer) {
    const CareerFile c = BuildGameCareerFile();
    // Building the file must leave team slot 0 as blank as it was; the national coach's case
    // checks the same.
    EXPECT_EQ(Game().LeagueTeams[0], Game().BlankTeam);
    EXPECT_EQ(c.LeagueRound, 13);
    EXPECT_EQ(c.CompletenessPercent, 35);
    EXPECT_EQ(c.ExportText, "21.12.2026 18:30");
    EXPECT_EQ(c.RoundsPerSeason, 34);
    ASSERT_EQ(c.Seasons.size(), 2u);
    EXPECT_EQ(c.Seasons[0].LeagueName, "První liga");
    EXPECT_EQ(c.Seasons[0].TeamCount, 18);
    EXPECT_EQ(c.Seasons[0].LoadedGames.size(), 1u);
    // The file structure counts from 0 where the game counts from 1: side 0 here is Teams[1] of
    // the national cup final, and players [1], [2] and [8] below are slots 2, 3 and 9.
    EXPECT_EQ(c.Seasons[0].Finals[2][0].Goals, 3);
    ASSERT_EQ(c.Team.Players.size(), 16u);
    EXPECT_EQ(c.Team.Money, 2500000000LL);
    EXPECT_EQ(c.Team.Players[1].ConditionText, "84");
    EXPECT_EQ(c.Team.Players[2].ConditionText, "86");
    EXPECT_EQ(c.Team.Players[8].Value, -8);
    EXPECT_EQ(c.Team.Players[8].ContractYears, -12);
    // The fixture sets no trend; the value is worked out while the file is built.
    EXPECT_EQ(c.Team.Players[0].Trend, -2);
    EXPECT_EQ(c.Team.Players[15].Trend, 1);

    tlvtest::TempDir dir;
    const std::string path = dir.file("kariera.kar");
    SaveCareerFile(c, path);
    const ViewerCareer v = LoadViewerCareer(path);
    // Compares the whole structure after a trip through the disk, so a field that is written but
    // not read back, or the reverse, fails here even without a check of its own.
    EXPECT_EQ(v.file, c);
    const std::vector<SquadRow> rows = SquadRows(v.file.Team);
    EXPECT_EQ(rows[8][0], "9. Jan9 Dvořák");
    EXPECT_EQ(rows[8][13], "-12r/4900€/m");
}

// A national coach's career writes the national team he manages: its name,
// stadium, money and squad, read back as the viewer reads them.
TEST_F(GameCareer, ANationalCoachsFileHoldsTheNationalTeam) {
    GameState& g = Game();
    // A separate copy of the club, so renaming the first player leaves LeagueTeams[3] as it was;
    // the other fifteen players stay the club's.
    Ttym nation = g.LeagueTeams[3];
    nation.Key = "TLV";
    nation.Name = "Talvorsko";
    nation.ShortName = "Talvorsko";
    nation.StadiumName = "Národní stadion";
    nation.Money = 0;
    nation.Players[1].Name = "Reprezentační ,Brankář";
    g.NationalTeam = nation;
    g.UserTeamSlot = 25;
    // The user's slot holds nothing but the key, so the name, stadium and squad expected below can
    // come only from NationalTeam.
    g.LeagueTeams[25] = g.BlankTeam;
    g.LeagueTeams[25].Key = "TLV";
    const CareerFile c = BuildGameCareerFile();
    EXPECT_EQ(g.LeagueTeams[0], g.BlankTeam);
    tlvtest::TempDir dir;
    const std::string path = dir.file("trener.kar");
    SaveCareerFile(c, path);
    const ViewerCareer v = LoadViewerCareer(path);
    EXPECT_EQ(v.file.Team.Name, "Talvorsko");
    EXPECT_EQ(v.file.Team.StadiumName, "Národní stadion");
    EXPECT_EQ(v.file.Team.CountryCode, "TLV");
    ASSERT_EQ(v.file.Team.Players.size(), 16u);
    EXPECT_EQ(v.file.Team.Players[0].Name, "Reprezentační ,Brankář");
    EXPECT_EQ(SquadRows(v.file.Team)[0][0], "1. Reprezentační Brankář");
}

TEST_F(GameCareer, GoldenBytesPinTheFormat) {
    const std::string bytes = CareerFileBytes(BuildGameCareerFile());
    EXPECT_EQ(bytes.size(), 3008u);
    // On a mismatch the message prints the actual digest in hexadecimal. A new value belongs here
    // only after a deliberate change of the format or of the fixture's data.
    EXPECT_EQ(Digest(bytes), 0x612b5578c30af5d2ULL) << std::hex << Digest(bytes);
}

TEST_F(GameCareer, FirstSeasonAndEmptyLists) {
    GameState& g = Game();
    // The data of season 2 stays in memory, but Career.Season limits what is written, so a single
    // season is expected.
    g.Career.Season = 1;
    g.Career.Seasons[1].LoadedGamesLog[1] = TLoadedGame{};
    const CareerFile c = BuildGameCareerFile();
    ASSERT_EQ(c.Seasons.size(), 1u);
    EXPECT_TRUE(c.Seasons[0].LoadedGames.empty());
    EXPECT_EQ(ParseCareerFile(CareerFileBytes(c)), c);
}

class CareerScreen : public GameCareer {
protected:
    void SetUp() override {
        // The base class fills the game first; its TearDown is inherited and still clears
        // everything. The temporary folder belongs to the fixture and so exists as long as the
        // test body runs.
        GameCareer::SetUp();
        SetArchivePaths(ProgramFolder(), temp.path());
    }
    tlvtest::TempDir temp;
};

TEST_F(CareerScreen, ShowsTheCurrentSeasonAndBrowses) {
    Tkarf karf(GameCareerSource());
    karf.show();
    EXPECT_EQ(karf.ShownSeason(), 2);
    EXPECT_EQ(karf.Lcsez->text(), "2");
    EXPECT_EQ(karf.Ltym->text().toStdString(), "SK Horní Vrbno");
    EXPECT_EQ(karf.Lliga->text().toStdString(), "První liga");
    EXPECT_EQ(karf.Luspech->text(), "42%");
    // Six purchases: seven rows at the wide width; the sales keep six narrow rows.
    EXPECT_EQ(karf.karfr->SGkoupe->rowCount(), 7);
    EXPECT_EQ(karf.karfr->SGkoupe->width(), 261);
    EXPECT_EQ(karf.karfr->SGkoupe->text(6, 2), "600,000€");
    // The header row plus 18 teams; a selected row number therefore equals the position in the
    // table.
    EXPECT_EQ(karf.SGtab->rowCount(), 19);
    EXPECT_EQ(karf.SGtab->currentRow(), 7);  // the club's position now
    EXPECT_EQ(karf.SGnej->text(2, 2), "2.");  // rank before the value
    EXPECT_EQ(karf.SGfinale->text(3, 1), "SK Horní Vrbno");
    EXPECT_EQ(karf.SGfinale->text(3, 5), "");  // not played yet
    // Twelve played rounds plus the dummy first point in front of them; the axis still spans the
    // full 34 rounds.
    EXPECT_EQ(karf.Chart->pointCount(), 13);
    EXPECT_EQ(karf.Chart->horizontalMax(), 34);
    EXPECT_EQ(karf.Chart->verticalMax(), 18);
    EXPECT_FALSE(karf.pozadi->pixmap().isNull());
    EXPECT_GT(karf.zpetb->loads(), 0);

    // A screenshot of the finished screen for review (build/screenshots).
    const QString shots = QString(TALVORA_PROGRAM_FOLDER) + "/../screenshots";
    QDir().mkpath(shots);
    const QImage shot = GrabWidget(&karf);
    EXPECT_EQ(shot.size(), QSize(640, 480));
    EXPECT_TRUE(SaveJpeg(shot, shots + "/career_screen.jpg"));
    tlvtest::SaveScreenshot(&karf, "career_screen");

    karf.SpinButton1UpClick();  // already the current season
    EXPECT_EQ(karf.ShownSeason(), 2);
    // Emitting the signal also checks that the arrow is connected, which a direct call of the
    // handler would not.
    emit karf.Ssipleft->clicked();
    EXPECT_EQ(karf.ShownSeason(), 1);
    EXPECT_EQ(karf.karfr->SGkoupe->rowCount(), 6);  // exactly five
    EXPECT_EQ(karf.karfr->SGkoupe->width(), 244);
    EXPECT_EQ(karf.SGfinale->text(3, 5), "3:1");
    EXPECT_EQ(karf.SGtab->currentRow(), Game().Career.Seasons[1].LeaguePositions[34]);
    EXPECT_EQ(karf.Chart->horizontalMax(), 34);
    // Season 1 is the lower limit: a further step back changes nothing.
    karf.SpinButton1DownClick();
    EXPECT_EQ(karf.ShownSeason(), 1);

    // Only the back button closes it.
    karf.close();
    EXPECT_TRUE(karf.isVisible());
    emit karf.zpetb->clicked();
    EXPECT_FALSE(karf.isVisible());
}

TEST_F(CareerScreen, BeforeTheSecondRoundAndANationalSeason) {
    Game().LeagueRound = 1;
    Tkarf karf(GameCareerSource());
    // Qt reports a child as visible only when its parents are shown too, so without this call the
    // isVisible() checks below would be false for the wrong reason.
    karf.show();
    EXPECT_FALSE(karf.SGtab->isVisible());
    EXPECT_FALSE(karf.Pumisteni->isVisible());
    EXPECT_FALSE(karf.SGnej->isVisible());
    EXPECT_TRUE(karf.SGpohary->isVisible());
    EXPECT_TRUE(karf.Panel2->isVisible());
    // Both sizes count UTF-8 bytes, not letters; equal sizes mean the text of the cup round was
    // not cut.
    EXPECT_EQ(karf.SGpohary->text(0, 1).size(), std::string("Čtvrtfinále").size());

    // Changed while the screen is already open: stepping to season 1 must read the season afresh
    // for the national layout to appear.
    Game().Career.Seasons[1].IsNationalTeam = true;
    karf.SpinButton1DownClick();
    EXPECT_TRUE(karf.SGtab->isVisible());
    EXPECT_FALSE(karf.Pumisteni->isVisible());
    EXPECT_FALSE(karf.SGpohary->isVisible());
    EXPECT_FALSE(karf.Panel2->isVisible());
    EXPECT_TRUE(karf.SGtab->selectedItems().isEmpty());
    karf.zpetbChange();
}

TEST_F(CareerScreen, ExportWritesTheFileAndAFailureSaysSo) {
    tlvtest::TempDir dir;
    QWidget panel;
    std::string chosen = dir.file("moje");
    CareerScreenSource src = GameCareerSource();
    src.folder = dir.file("kariery");
    // The lambda captures chosen by reference, so assigning to it later steers the next export
    // without building a new screen.
    src.chooseFile = [&](const std::string& folder) {
        EXPECT_EQ(folder, dir.file("kariery"));
        EXPECT_FALSE(panel.isEnabled());  // the content panel is disabled behind the dialog
        return chosen;
    };
    PopupHost::setContentPanel(&panel);
    Tkarf karf(src);
    ScriptedAnswerer answers;
    ASSERT_TRUE(karf.Button1Click());
    EXPECT_TRUE(QDir(QString::fromStdString(dir.file("kariery"))).exists());
    EXPECT_TRUE(panel.isEnabled());
    const CareerFile written = LoadCareerFile(dir.file("moje.kar"));  // ".kar" appended
    EXPECT_EQ(written, BuildGameCareerFile());

    // This name already has its extension, but its folder does not exist. Unlike the source's own
    // folder, which the export creates, a missing folder in the chosen path makes it fail with one
    // message and is not created.
    chosen = dir.file("chybi/moje.kar");
    EXPECT_FALSE(karf.Button1Click());
    EXPECT_TRUE(panel.isEnabled());
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Kariéra");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chosen)));
    EXPECT_FALSE(QDir(QString::fromStdString(dir.file("chybi"))).exists());

    // An empty name stands for a cancelled dialog: the export returns false, yet the message count
    // stays at one.
    chosen.clear();  // cancelled
    EXPECT_FALSE(karf.Button1Click());
    EXPECT_EQ(answers.messages().size(), 1u);
    karf.zpetbChange();
    // PopupHost was given the address of the local panel, so it must be reset before the panel
    // goes out of scope.
    PopupHost::reset();
}

TEST_F(CareerScreen, OpensAStoredFinal) {
    std::vector<std::string> seen;
    RegisterScreen("Tdetailyf", [&] {
        seen.push_back(Game().MatchScreenMode.str() + "/" + std::to_string(int(Game().CupScreenStage)) + "/" +
                       Game().ShownMatch.Teams[1].TeamName.str());
    });
    Tkarf karf(GameCareerSource());
    karf.show();
    EXPECT_FALSE(karf.ukazatb->isVisible());  // no super cup final
    // The click handler works on the current cell, so the row must be chosen first. Row 3 is the
    // national cup final, since row 0 is the header.
    karf.SGfinale->setCurrentCell(3, 1);
    karf.SGfinaleClick();
    EXPECT_TRUE(karf.ukazatb->isVisible());
    emit karf.ukazatb->clicked();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "pohn/6/SK Horní Vrbno");
    EXPECT_EQ(Game().MatchScreenMode.str(), "");
    EXPECT_EQ(int(Game().CupScreenStage), 0);
    // The registered callback refers to the local vector seen, so it must not stay registered
    // after the test.
    UnregisterScreens();
    karf.zpetbChange();
}

TEST_F(GameCareer, BroluxAndTheDeveloperCommandReadTheGamesFile) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("hra.kar");
    SaveCareerFile(BuildGameCareerFile(), path);

    Tbroluxf w;
    w.setModalExports(false);
    std::string error;
    ASSERT_TRUE(w.openFile(path, &error)) << error;
    EXPECT_EQ(w.ofr1->tyml->text().toStdString(), "SK Horní Vrbno - 2. sezóna");
    EXPECT_EQ(w.ofr1->savedl->text().toStdString(), "21.12.2026 18:30");
    w.showSquad();
    EXPECT_EQ(w.sfr1->hraci->rowCount(), 17);
    EXPECT_EQ(w.sfr1->hraci->text(2, 8), "84%");
    w.showStats();
    EXPECT_EQ(w.kfr1->SGtab->rowCount(), 19);
    EXPECT_EQ(w.kfr1->karfr->SGkoupe->rowCount(), 7);

    QProcess dev;
    dev.start(TALVORA_DEV, {"kar", QString::fromStdString(path)});
    ASSERT_TRUE(dev.waitForFinished(30000));
    EXPECT_EQ(dev.exitCode(), 0);
    const std::string out = dev.readAllStandardOutput().toStdString();
    EXPECT_NE(out.find("seasons: 2"), std::string::npos);
    EXPECT_NE(out.find("money: 2500000000"), std::string::npos);
    EXPECT_NE(out.find("Jan9 ,Dvořák | Z | TLV"), std::string::npos) << out;

    QFile f(QString::fromStdString(path));
    // Half a file is a damaged one: the command must end with exit code 1 and report it on the
    // error output instead of printing part of a career.
    ASSERT_TRUE(f.resize(f.size() / 2));
    dev.start(TALVORA_DEV, {"kar", QString::fromStdString(path)});
    ASSERT_TRUE(dev.waitForFinished(30000));
    EXPECT_EQ(dev.exitCode(), 1);
    EXPECT_NE(dev.readAllStandardError().toStdString().find("poškozený"), std::string::npos);
}

TEST(CareerSeasonView, WhatASeasonShows) {
    CareerSeasonFacts f;
    f.season.TeamName = "Klub";
    // Twenty characters, which with ".png" make exactly 24: the longest entry name that still fits
    // whole.
    f.season.TeamKey = "klubsdlouhymklicem_x";
    f.season.TeamCount = 10;
    f.countryCode = "TLV";
    for (int i = 0; i < 10; ++i) f.season.Table[std::size_t(i)].Name = "T" + std::to_string(i + 1);
    f.season.ClubRecords[3] = {"Hráč", "7,5", "1."};
    // A past club season without any stored position keeps row 1 and the
    // narrow table; the crest name is cut to 24 characters.
    CareerSeasonView v = BuildCareerSeasonView(f, 1);
    EXPECT_TRUE(v.played);
    EXPECT_EQ(v.selectedRow, 1);
    EXPECT_FALSE(v.tableWide);
    EXPECT_EQ(v.table.size(), 10u);
    EXPECT_EQ(v.crestArchive, "TLVznk");
    EXPECT_EQ(v.crestEntry, "klubsdlouhymklicem_x.png");
    EXPECT_EQ(v.crestEntry.size(), 24u);
    EXPECT_EQ(v.records[3], (std::array<std::string, 3>{"Hráč", "1.", "7,5"}));
    EXPECT_EQ(v.roundsAxis, 0);
    // The running season before its second round: nothing but cups, finals
    // and transfers, and the cups and frame keep their visibility.
    f.current = true;
    f.leagueRound = 1;
    v = BuildCareerSeasonView(f, 3);
    EXPECT_FALSE(v.played);
    EXPECT_FALSE(v.decidesCupsAndFrame);
    // Played: the club's position now, the axis as long as the season.
    f.leagueRound = 5;
    f.userPosition = 4;
    f.currentRounds = 18;
    v = BuildCareerSeasonView(f, 3);
    EXPECT_EQ(v.selectedRow, 4);
    EXPECT_EQ(v.roundsAxis, 18);
    EXPECT_TRUE(v.cupsAndFrameShown);
    EXPECT_TRUE(v.chartShown);
    // A national season: the flag, no selection, no cups, chart or frame.
    f.isNational = true;
    v = BuildCareerSeasonView(f, 3);
    EXPECT_EQ(v.crestArchive, "");
    EXPECT_EQ(v.selectedRow, 0);
    EXPECT_FALSE(v.chartShown);
    // The two flags work together: here the view decides and says hidden, while before the second
    // round it does not decide and the previous visibility stands.
    EXPECT_TRUE(v.decidesCupsAndFrame);
    EXPECT_FALSE(v.cupsAndFrameShown);
    EXPECT_EQ(CompletenessPercent(1, 8), 12);   // 12.5 to the even 12
    EXPECT_EQ(CompletenessPercent(3, 8), 38);   // 37.5 to the even 38
    // With a total of zero the result is 0; no division may take place.
    EXPECT_EQ(CompletenessPercent(5, 0), 0);
}

// The career screen's small chart writes every axis label whole, for every
// league size, as Brolux's larger one does.
TEST(CareerChart, TheGameScreensChartLabelsAreWhole) {
    for (int teams : {10, 16, 18, 20, 24}) {
        KarPositionChart chart;
        chart.resize(242, 128);
        chart.show();
        std::array<int, kKarRounds> positions{};
        // A double round of 10 teams has 18 rounds and one of 24 has 46, which kKarRounds must be
        // able to hold. The remainder keeps positions between 1 and the number of teams.
        for (int r = 0; r < 2 * (teams - 1); ++r) positions[std::size_t(r)] = 1 + r % teams;
        chart.showPositions(positions, teams, 2 * (teams - 1));
        QApplication::processEvents();
        const QStringList labels = chart.axisLabels();
        EXPECT_GE(labels.size(), 6) << teams;
        for (const QString& l : labels) {
            bool number = false;
            // A label shortened with dots would not convert to a number, so the conversion proves
            // that it is written in full.
            l.toInt(&number);
            EXPECT_TRUE(number) << teams << ": " << l.toStdString();
        }
        // Rounds and positions start at 1: no "0" label, and the dummy first
        // point lies outside the plot.
        EXPECT_TRUE(labels.contains("1")) << teams;
        EXPECT_FALSE(labels.contains("0")) << teams;
        EXPECT_EQ(chart.verticalMin(), 1);
        EXPECT_EQ(chart.horizontalMin(), 1);
        if (teams == 24) tlvtest::SaveScreenshot(&chart, "career_chart_24");
    }
}

// The success percentage stands clear of the records grid, and the finals'
// row captions are whole.
TEST_F(CareerScreen, TheGaugeAndTheFinalsCaptionsAreWhole) {
    Tkarf karf(GameCareerSource());
    karf.show();
    QApplication::processEvents();
    EXPECT_EQ(karf.Luspech->text(), "42%");
    EXPECT_FALSE(karf.Luspech->geometry().intersects(karf.SGnej->geometry()));
    // Measured against the widest possible value and not the 42% shown, so a perfect season fits
    // as well.
    EXPECT_GE(karf.Luspech->width(), karf.Luspech->fontMetrics().horizontalAdvance("100%"));
    const QFontMetrics fm(karf.SGfinale->font());
    int total = 0;
    for (int c = 0; c < karf.SGfinale->columnCount(); ++c) total += karf.SGfinale->columnWidth(c);
    EXPECT_LE(total, karf.SGfinale->width());
    for (int r = 1; r <= 4; ++r) {
        const QString caption = QString::fromStdString(karf.SGfinale->text(r, 0));
        EXPECT_LE(fm.horizontalAdvance(caption) + 4, karf.SGfinale->columnWidth(0)) << caption.toStdString();
    }
    // This grid has no header row, so its captions start at row 0, unlike those of the finals. The
    // 4 added pixels leave room for the cell's margin.
    for (int r = 0; r < 3; ++r) {
        const QString caption = QString::fromStdString(karf.SGpohary->text(r, 0));
        EXPECT_LE(QFontMetrics(karf.SGpohary->font()).horizontalAdvance(caption) + 4, karf.SGpohary->columnWidth(0));
    }
    tlvtest::SaveScreenshot(&karf, "career_screen_whole");
    emit karf.zpetb->clicked();
}
