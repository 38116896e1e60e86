// The job offers dialog on the generated world, offscreen: accepting asks
// first and "Ne" keeps the dialog open; a dismissed manager has no stay
// button and cannot close it; a national team's row hides the table and
// squad buttons; the table and squad screens open with the dialog hidden.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/widgets/screen.h"
#include "season/screens/nabidkyf.h"
#include "season/seasonend.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// A new game of cze1 at a season's end: the user's club at `place`, the
// other clubs in slot order around it, the final tables and European places
// written.
void SeasonEndAt(int place, int expected, int europeanLevel, int season) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ResetGame();
    LoadTitleData();
    SetArchivePaths(ProgramFolder(), TempFolder());
    FixedSeedScope fixed(4);
    ASSERT_EQ(BuildNewGame({LeagueIndexByKey("cze1"), 0, 0}), NewGameResult::Built);
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    int next = 1;
    for (int s = 1; s <= T; ++s) {
        if (s == g.UserTeamSlot) continue;
        if (next == place) ++next;
        g.LeagueTeams[s].Position = next++;
    }
    g.LeagueTeams[g.UserTeamSlot].Position = place;
    g.Career.ExpectedPosition = expected;
    g.Career.EuropeanLevel = europeanLevel;
    g.Career.Season = season;
    g.SimulationMode = false;
    WriteFinalTables();
    PickSeasonEndEuropeanPlaces();
}

int NationalRow() {
    const auto& offers = JobOffers().offers;
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i].Entry == 25) return int(i);
    return -1;
}

}  // namespace

TEST(JobOffersDialog, AcceptAsksAndStayCloses) {
    SeasonEndAt(1, 6, 2, 20);
    ASSERT_FALSE(HasFatalFailure());
    // A seed whose offers hold a national team (the draws decide it).
    uint32_t seed = 0;
    for (uint32_t s = 1; s <= 200 && seed == 0; ++s) {
        GameRandom::setSeed(s);
        BuildJobOffers();
        if (NationalRow() >= 0) seed = s;
    }
    ASSERT_NE(seed, 0u) << "no seed gives a national offer";
    ScriptedAnswerer answers;
    FixedSeedScope fixed(seed);
    // Over a main window, so the popup is centred on it when it opens.
    QWidget main;
    main.setGeometry(100, 80, 640, 480);
    main.show();
    PopupHost::setMainWindow(&main);
    struct Unset {
        ~Unset() { PopupHost::setMainWindow(nullptr); }
    } unset;
    Tnabidkyf d;
    d.show();
    QApplication::processEvents();
    const JobOfferState& jo = JobOffers();
    ASSERT_FALSE(jo.offers.empty());
    ASSERT_LE(int(jo.offers.size()), kMaxJobOffers);
    EXPECT_FALSE(jo.dismissed);
    EXPECT_TRUE(d.zustatb->isVisible());
    EXPECT_EQ(d.nabs->rowCount(), int(jo.offers.size()));
    EXPECT_EQ(d.nabs->horizontalHeaderItem(0)->text(), QStringLiteral("Tým"));
    EXPECT_EQ(d.nabs->horizontalHeaderItem(3)->text(), QStringLiteral("Poznámka"));
    for (int r = 0; r < d.nabs->rowCount(); ++r) {
        const TJobOffer& o = jo.offers[std::size_t(r)];
        EXPECT_EQ(d.nabs->item(r, 0)->text().toStdString(), o.team);
        if (o.Entry == 25)
            EXPECT_EQ(d.nabs->item(r, 1)->text(), QStringLiteral("Reprezentace"));
        else
            EXPECT_TRUE(d.nabs->item(r, 2)->text().endsWith(QStringLiteral(". místo")));
    }
    const int national = NationalRow();
    ASSERT_GE(national, 0);
    d.nabs->selectRow(national);
    EXPECT_FALSE(d.tabb->isVisible());
    EXPECT_FALSE(d.ukazatb->isVisible());
    tlvtest::SaveScreenshot(&d, "job_offers_national_row");
    const int club = national == 0 ? 1 : 0;
    d.nabs->selectRow(club);
    EXPECT_TRUE(d.tabb->isVisible());
    EXPECT_TRUE(d.ukazatb->isVisible());
    tlvtest::SaveScreenshot(&d, "job_offers");

    // The table and the squad screens open with the dialog out of the way
    // (hidden, its popup state ended) and their modes set; then it is back.
    struct Seen {
        bool visible = true;
        int depth = -1;
        std::string a, b;
    } table, squad;
    auto& g = Game();
    RegisterScreen("Ttabf", [&] { table = {d.isVisible(), PopupDepth(), g.MarketMode.str(), g.CupTableMode.str()}; });
    RegisterScreen("Tsestf", [&] { squad = {d.isVisible(), PopupDepth(), g.TeamScreenMode.str(), g.TeamScreenLeague.str()}; });
    const int depth = PopupDepth();
    // The dialog comes back where it stood: where its grid left it, and where
    // the user dragged it.
    const QPoint stood = d.pos();
    d.tabbClick();
    EXPECT_EQ(d.pos(), stood);
    d.move(stood + QPoint(37, -21));
    d.tabbClick();
    EXPECT_EQ(d.pos(), stood + QPoint(37, -21));
    EXPECT_FALSE(table.visible);
    EXPECT_EQ(table.depth, depth - 1);
    EXPECT_EQ(table.a, "tymu");
    EXPECT_EQ(table.b, "nabs");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(PopupDepth(), depth);
    EXPECT_EQ(g.MarketMode.str(), "");
    EXPECT_EQ(g.CupTableMode.str(), "");
    d.ukazatbClick();
    EXPECT_EQ(d.pos(), stood + QPoint(37, -21));
    const TJobOffer& shown = jo.offers[std::size_t(club)];
    EXPECT_FALSE(squad.visible);
    EXPECT_EQ(squad.depth, depth - 1);
    EXPECT_EQ(squad.a, shown.League == LeagueIndexByKey(g.CurrentLeague.Key.str()) ? "jinytym" : "jinytymv");
    EXPECT_EQ(squad.b, g.Leagues[shown.League].Key.str());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(g.TeamScreenMode.str(), "");
    UnregisterScreens();

    // "Ne" keeps the dialog open with nothing chosen; "Ano" takes the offer.
    answers.answer("Ne");
    d.prij1Click();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, jo.offers[std::size_t(club)].team);
    EXPECT_EQ(answers.messages()[0].text, "Opravdu chcete přijmout nabídku na trénování tohoto týmu?");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(jo.acceptedTeam, 0);
    answers.answer("Ano");
    d.prij1Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(jo.acceptedTeam, jo.offers[std::size_t(club)].Entry);
    EXPECT_EQ(jo.acceptedLeague, jo.offers[std::size_t(club)].League);

    // Staying closes with no offer taken.
    Tnabidkyf again;
    again.show();
    QApplication::processEvents();
    again.zustatbClick();
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(jo.acceptedTeam, 0);
}

TEST(JobOffersDialog, ADismissedManagerMustAccept) {
    SeasonEndAt(16, 3, 0, 5);
    ASSERT_FALSE(HasFatalFailure());
    ScriptedAnswerer answers;
    FixedSeedScope fixed(9);
    Tnabidkyf d;
    d.show();
    QApplication::processEvents();
    ASSERT_FALSE(answers.messages().empty());
    EXPECT_EQ(answers.messages()[0].text,
              "Vedení klubu z důvodu nespokojenosti s uplynulou sezonou ukončilo Vaše působení u týmu. Budete tedy nucen "
              "přijmout nabídku jiného týmu.");
    EXPECT_TRUE(JobOffers().dismissed);
    EXPECT_FALSE(d.zustatb->isVisible());
    ASSERT_FALSE(JobOffers().offers.empty());
    tlvtest::SaveScreenshot(&d, "job_offers_dismissed");
    d.close();
    EXPECT_TRUE(d.isVisible()) << "the dialog refuses to close without an accepted offer";
    d.zustatbClick();
    EXPECT_TRUE(d.isVisible());
    d.nabs->selectRow(0);
    answers.answer("Ano");
    d.prij1Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_GT(JobOffers().acceptedTeam, 0);
}
