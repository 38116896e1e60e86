/*
 * Shows the season's job offers in a grid and records the user's answer in the shared JobOffers()
 * state, which ProcessSeasonEnd reads after the dialog to decide whether to call TakeNewJob. The
 * first show builds the offers, fills the grid and sizes the form to it; from then on the selected
 * row drives the buttons. Two of them open other screens, which get their input through fields of
 * Game() set just before and reset afterwards. Closing is refused until accepting or staying has
 * set mayClose_.
 */
#include "season/screens/nabidkyf.h"

#include <QHeaderView>

#include "platform/core/asker.h"
#include "season/seasonend.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace tlv {

namespace {
constexpr int kWidth = 520;
constexpr int kGridTop = 30;
constexpr int kRowHeight = 18;
constexpr int kButtonWidth = 100, kButtonHeight = 25;
}  // namespace

Tnabidkyf::Tnabidkyf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, kWidth, 300, QStringLiteral("Nabídky na trénování"), QRect(0, 22, kWidth, 278));
    nabs = new QTableWidget(this);
    nabs->setObjectName("nabs");
    nabs->setGeometry(8, kGridTop, kWidth - 16, 200);
    nabs->setColumnCount(4);
    nabs->setHorizontalHeaderLabels({QStringLiteral("Tým"), QStringLiteral("Liga"), QStringLiteral("Tabulka"),
                                     QStringLiteral("Poznámka")});
    nabs->verticalHeader()->hide();
    nabs->verticalHeader()->setDefaultSectionSize(kRowHeight);
    nabs->horizontalHeader()->setFixedHeight(kRowHeight);
    nabs->setSelectionBehavior(QAbstractItemView::SelectRows);
    nabs->setSelectionMode(QAbstractItemView::SingleSelection);
    nabs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nabs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nabs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nabs->setColumnWidth(0, 150);
    nabs->setColumnWidth(1, 150);
    nabs->setColumnWidth(2, 80);
    nabs->horizontalHeader()->setStretchLastSection(true);
    // The buttons start at 0,0 and get their real places in fillGrid, once the number of offers is
    // known.
    prijmout = MakePictureButton(this, QRect(0, 0, kButtonWidth, kButtonHeight));
    zustatb = MakePictureButton(this, QRect(0, 0, kButtonWidth, kButtonHeight));
    tabb = MakePictureButton(this, QRect(0, 0, kButtonWidth, kButtonHeight));
    ukazatb = MakePictureButton(this, QRect(0, 0, kButtonWidth, kButtonHeight));
    chrome.nadpis->raise();
    setDragHandle(chrome.nadpis);
    connect(prijmout, &TSwapImage::clicked, this, &Tnabidkyf::prij1Click);
    connect(zustatb, &TSwapImage::clicked, this, &Tnabidkyf::zustatbClick);
    connect(tabb, &TSwapImage::clicked, this, &Tnabidkyf::tabbClick);
    connect(ukazatb, &TSwapImage::clicked, this, &Tnabidkyf::ukazatbClick);
    connect(nabs, &QTableWidget::itemSelectionChanged, this, &Tnabidkyf::nabsClick);
}

// Row r holds offer r, and selectedOffer relies on this order.
void Tnabidkyf::fillGrid() {
    const JobOfferState& jo = JobOffers();
    nabs->setRowCount(int(jo.offers.size()));
    for (int r = 0; r < int(jo.offers.size()); ++r) {
        const TJobOffer& o = jo.offers[std::size_t(r)];
        const std::string cells[4] = {o.team, o.league, o.table, o.note};
        for (int c = 0; c < 4; ++c) nabs->setItem(r, c, new QTableWidgetItem(Q(cells[c])));
    }
    // The grid is fitted to its rows; the buttons and the form follow it.
    const int gridHeight = (nabs->rowCount() + 1) * (kRowHeight + 1) + 1;
    nabs->setFixedHeight(gridHeight);
    const int buttonsTop = kGridTop + gridHeight + 8;
    // Five equal gaps around four buttons: (520 - 400) / 5 = 24, so they start at 24, 148, 272 and
    // 396.
    const int gap = (kWidth - 4 * kButtonWidth) / 5;
    int left = gap;
    for (TSwapImage* b : {prijmout, tabb, ukazatb, zustatb}) {
        b->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        left += kButtonWidth + gap;
    }
    const int height = buttonsTop + kButtonHeight + 8;
    setFixedSize(kWidth, height);
    chrome.vypln->setGeometry(0, 22, kWidth, height - 22);
    if (nabs->rowCount() > 0) nabs->selectRow(0);
}

void Tnabidkyf::formShow() {
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    LoadPictureButton(prijmout, "db_prijmout");
    LoadPictureButton(zustatb, "db_zustat");
    LoadPictureButton(tabb, "db_tabulka");
    LoadPictureButton(ukazatb, "db_ukazat");
    // A repeated show reloads the pictures but keeps the offers, the selected row and the answer.
    if (built_) return;
    built_ = true;
    mayClose_ = false;
    JobOfferState& jo = JobOffers();
    BuildJobOffers();
    jo.acceptedTeam = 0;
    jo.acceptedLeague = 0;
    zustatb->setVisible(!jo.dismissed);
    fillGrid();
    // With no offers no row gets selected and no signal comes, so this call is what hides the
    // table and squad buttons.
    nabsClick();
}

// Returns the index into JobOffers().offers, or -1 when no row is selected or the row has no offer
// behind it.
int Tnabidkyf::selectedOffer() const {
    const auto rows = nabs->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int r = rows.front().row();
    return r < int(JobOffers().offers.size()) ? r : -1;
}

void Tnabidkyf::nabsClick() {
    const int r = selectedOffer();
    const bool club = r >= 0 && !JobOffers().offers[std::size_t(r)].table.empty();
    tabb->setVisible(club);
    ukazatb->setVisible(club);
}

void Tnabidkyf::prij1Click() {
    const int r = selectedOffer();
    if (r < 0) return;
    const std::string answer = ShowGameMessage(JobOffers().offers[std::size_t(r)].team,
                                               "Opravdu chcete přijmout nabídku na trénování tohoto týmu?", {"Ano", "Ne"});
    if (answer != "Ano") return;
    AcceptJobOffer(r);
    // Must come before close(), because allowClose() returns this flag.
    mayClose_ = true;
    close();
}

void Tnabidkyf::zustatbClick() {
    if (JobOffers().dismissed) return;
    // A zero team makes ProcessSeasonEnd skip TakeNewJob, so the user keeps his club.
    JobOffers().acceptedTeam = 0;
    JobOffers().acceptedLeague = 0;
    mayClose_ = true;
    close();
}

void Tnabidkyf::tabbClick() {
    auto& g = Game();
    g.MarketMode = "tymu";
    g.CupTableMode = "nabs";
    stepAside([] { OpenScreen("Ttabf"); });
    g.MarketMode = "";
    g.CupTableMode = "";
}

void Tnabidkyf::ukazatbClick() {
    const int r = selectedOffer();
    if (r < 0) return;
    const TJobOffer& o = JobOffers().offers[std::size_t(r)];
    if (o.Entry == 25) return;
    auto& g = Game();
    const Tliga& l = g.Leagues[o.League];
    // Clubs of the league played are held in LeagueTeams, where the offer's entry serves as the
    // slot; those of other leagues are fetched by key.
    if (l.Key.str() == g.CurrentLeague.Key.str()) {
        g.TeamScreenMode = "jinytym";
        g.WorkTeam = g.LeagueTeams[o.Entry];
    } else {
        g.TeamScreenMode = "jinytymv";
        g.WorkTeam = GetTeam(l.Teams[o.Entry].Key.str());
        for (int s = 1; s <= kSquadSlots; ++s) {
            Thrac& p = g.WorkTeam.Players[s];
            // Values are worked out anew with the economy level of the offering club's league, and
            // only in WorkTeam; unnamed slots are skipped.
            if (!p.Name.empty()) p.Value = PlayerPrice(p.FS, p.TS, l.EconomyLevel, 1);
        }
    }
    g.TeamScreenLeague = l.Key.str();
    stepAside([] { OpenScreen("Tsestf"); });
    g.TeamScreenMode = "";
    g.WorkTeam = g.BlankTeam;
}

void Tnabidkyf::formClose() {
    for (TSwapImage* b : {prijmout, zustatb, tabb, ukazatb}) b->Disable();
    ReleasePopupChrome(chrome);
}

void RegisterSeasonScreens() {
    // The dialog is gone once runModal returns, so its result has to outlive it in JobOffers().
    // Without this registration OffersStage settles the offers by its own logic.
    RegisterScreen("Tnabidkyf", [] {
        Tnabidkyf dialog;
        dialog.runModal();
    });
}

}  // namespace tlv
