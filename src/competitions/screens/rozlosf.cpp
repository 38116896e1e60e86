/*
 * Shows the fixtures either of a league round or of the national qualifiers, and lets the user
 * open a club, open a match or mark a match to be watched. formShow chooses the layout from the
 * mode and ends in ShowRoundFixtures, which fills the list, selects a row or cell and then
 * triggers zapssgClick. That handler only chooses the picture and visibility of the action button;
 * ukazatbClick does the work and tests the selection afresh. Schedules, results and watch marks
 * are read and written directly in the game state, where rows and rounds count from 1, so a grid
 * row doubles as a match index.
 */
#include "competitions/screens/rozlosf.h"

#include <QEvent>
#include <QMetaObject>
#include <QPainter>

#include "competitions/screens/screenkit.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "world/pictures.h"

namespace tlv {

namespace {

// The hidden developer switch: double clicks on the headings, counted over
// every showing of the screen until its back action.
uint8_t DeveloperClickCount = 0;

const std::vector<int> kLeagueColumns = {200, 200, 36};
const std::vector<int> kNationalColumns = {150, 150, 30};
constexpr int kFixtureRowPixels = 23;

}  // namespace

int Trozlosf::developerClicks() { return DeveloperClickCount; }

Trozlosf::Trozlosf(QWidget* parent) : ScreenForm(parent) {
    EnsureArchivePaths();
    setObjectName("rozlosf");
    pozadi = StyleCompetitionScreen(this);
    napisl = CompetitionHeading(this, QRect(70, 7, 500, 30));
    napisl->setObjectName("napisl");
    iliga = new QLabel(this);
    iliga->setObjectName("iliga");
    iliga->setAlignment(Qt::AlignCenter);
    iliga->setAttribute(Qt::WA_TranslucentBackground);
    pen = new TSwapImage(this);
    pen->setObjectName("pen");
    pen->setGeometry(616, 14, 16, 16);
    pen->setCursor(Qt::PointingHandCursor);
    Ssipleft = new TSwapImage(this);
    Ssipleft->setObjectName("Ssipleft");
    Ssipleft->setGeometry(40, 12, 24, 20);
    Ssipright = new TSwapImage(this);
    Ssipright->setObjectName("Ssipright");
    Ssipright->setGeometry(576, 12, 24, 20);

    zapssg = new GameGrid(this);
    zapssg->setObjectName("zapssg");
    zapssg->setRowPixels(kFixtureRowPixels);
    zapssg->selectedFontColour = 0xFFFFFF;
    QFont big = zapssg->font();
    big.setPixelSize(13);
    zapssg->setFont(big);
    zapssg->setColumns(kLeagueColumns);
    zapssg->setColumnAlignment(2, Qt::AlignCenter);

    missg = new GameGrid(this);
    missg->setObjectName("missg");
    missg->setColumns({88, 30, 88, 30});
    missg->setColumnAlignment(1, Qt::AlignCenter);
    missg->setColumnAlignment(3, Qt::AlignCenter);
    missg->selectedFontColour = 0xFFFFFF;
    missg->move(360, 52);
    missg->hide();

    // The group heading belongs to the form and not to kvalp, so it has to be shown and hidden on
    // its own. It lies in the gap between the two group buttons.
    skupl = new QLabel(this);
    skupl->setObjectName("skupl");
    skupl->setGeometry(386, 240, 224, 20);
    skupl->setAlignment(Qt::AlignCenter);
    QFont groupFont("Arial");
    groupFont.setPixelSize(13);
    groupFont.setBold(true);
    skupl->setFont(groupFont);
    skupl->setStyleSheet("color: white; background: transparent;");
    // The two group grids and both arrow buttons are children of this panel, so one show or hide
    // covers them all.
    kvalp = new QWidget(this);
    kvalp->setObjectName("kvalp");
    kvalp->setGeometry(360, 238, 276, 142);
    kvzaps = new GameGrid(kvalp);
    kvzaps->setObjectName("kvzaps");
    kvzaps->move(0, 26);
    kvzaps->setColumns({92, 16});
    kvzaps->setColumnAlignment(1, Qt::AlignCenter);
    kvzaps->setSelectMode(GameGrid::Select::None);
    // One header row and six rows below it, enough for the largest group the form shows.
    kvzaps->setRowCount(7);
    kvzaps->fitRows(7);
    kvtabs = new GameGrid(kvalp);
    kvtabs->setObjectName("kvtabs");
    kvtabs->move(116, 26);
    kvtabs->setColumns({16, 96, 14, 28});
    kvtabs->setColumnAlignment(0, Qt::AlignCenter);
    kvtabs->setColumnAlignment(2, Qt::AlignCenter);
    kvtabs->setColumnAlignment(3, Qt::AlignCenter);
    kvtabs->setSelectMode(GameGrid::Select::None);
    kvtabs->setRowCount(7);
    kvtabs->fitRows(7);
    // The group buttons are plain "<" and ">" buttons in the fixed cells' colours.
    const QString groupButton = QStringLiteral(
        "QPushButton { color: white; background: %1; border: 1px solid rgb(64,64,96); font: bold 13px \"Arial\"; }"
        "QPushButton:hover { background: %2; }")
                                    .arg(WinColor(8413537).name(), WinColor(12744960).name());
    kvlast = new QPushButton(QStringLiteral("<"), kvalp);
    kvlast->setObjectName("kvlast");
    kvlast->setGeometry(0, 2, 24, 20);
    kvlast->setStyleSheet(groupButton);
    kvlast->setFocusPolicy(Qt::NoFocus);
    kvnext = new QPushButton(QStringLiteral(">"), kvalp);
    kvnext->setObjectName("kvnext");
    kvnext->setGeometry(252, 2, 24, 20);
    kvnext->setStyleSheet(groupButton);
    kvnext->setFocusPolicy(Qt::NoFocus);
    // The heading was created before kvalp and overlaps it, so it must be raised or the panel
    // would cover it.
    skupl->raise();
    skupl->hide();
    kvalp->hide();

    ukazatb = new TSwapImage(this);
    ukazatb->setObjectName("ukazatb");
    ukazatb->setGeometry(100, 449, 100, 22);
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(554, 449, 74, 22);
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    // A button that is never seen: ShowRoundFixtures clicks it from code, so a selection made by
    // the program takes the same way as a click by the user.
    zcb = new QPushButton(this);
    zcb->setObjectName("zcb");
    zcb->setGeometry(0, 0, 0, 0);
    zcb->hide();
    Panel5 = FocusPanel(this);

    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(ukazatb, &TSwapImage::clicked, this, [this] { ukazatbClick(); });
    connect(pen, &TSwapImage::clicked, this, [this] { penClick(); });
    connect(Ssipleft, &TSwapImage::clicked, this, [this] { SpinButton1DownClick(); });
    connect(Ssipright, &TSwapImage::clicked, this, [this] { SpinButton1UpClick(); });
    connect(kvlast, &QPushButton::clicked, this, [this] { kvlastClick(); });
    connect(kvnext, &QPushButton::clicked, this, [this] { kvnextClick(); });
    connect(zcb, &QPushButton::clicked, this, [this] { zapssgClick(); });
    // Clicks in the two group grids come here as well, which hands the focus back to Panel5 and
    // works out the button again from the fixture list.
    connect(zapssg, &QTableWidget::cellClicked, this, [this] { zapssgClick(); });
    connect(kvtabs, &QTableWidget::cellClicked, this, [this] { zapssgClick(); });
    connect(kvzaps, &QTableWidget::cellClicked, this, [this] { zapssgClick(); });
    connect(zapssg, &QTableWidget::cellDoubleClicked, this, [this] { zapssgDblClick(); });
    // A label has no signal for a double click, so both headings are watched through eventFilter.
    napisl->installEventFilter(this);
    skupl->installEventFilter(this);
    zapssg->drawHook = [this](QPainter* p, const QRect& cell, int row, int col) {
        auto& o = Game().GameOptions;
        // Column 2 holds the result and is left to the grid. The names get crests only while the
        // option for the current mode is on.
        if (col > 1 || !(national() ? o.SettingNationalFlags : o.SettingLeagueKits)) return false;
        drawCell(p, cell, row, col);
        return true;
    };
}

// Events that MouseOnDisabled claims are stopped before the double click is looked at, so they
// never reach the counter. Everything not handled here goes on to the base class.
bool Trozlosf::eventFilter(QObject* watched, QEvent* event) {
    if (MouseOnDisabled(watched, event)) return true;
    if ((watched == napisl || watched == skupl) && event->type() == QEvent::MouseButtonDblClick) {
        napislDblClick();
        return true;
    }
    return ScreenForm::eventFilter(watched, event);
}

void Trozlosf::formShow() {
    auto& g = Game();
    // The mode is copied before the first call of national(), and the copy serves for the whole
    // showing.
    mode_ = g.TablesMode.str();
    const bool preview = national() ? g.GameOptions.SettingPreviewNational : g.GameOptions.SettingPreviewLeague;
    // An opening by the user ignores the preview option, because only ShownFromDay brings it in;
    // simulation closes the screen in both cases.
    if (g.SimulationMode || (Day().ShownFromDay && !preview)) {
        // The rest of the season is simulated, or the day's preview is off:
        // the screen closes right after being shown.
        setMayClose(true);
        // Queued so that the close runs from the event loop once this handler has returned;
        // closing has to be allowed before that.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    if (tag() == 0) PrepareScreenForm(this);
    if (QWidget* main = PopupHost::mainWindow()) SetFormCaption(main);
    setCursor(Qt::ArrowCursor);
    QImage background;
    LoadPicture(background, TablesPicsPath, "prehled.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    pen->ShowSpec(IconsPath + "*i_penize_m.gif");
    setAction("b_ukazat");
    ukazatb->show();
    if (Day().ContinueButton)
        zpetb->SetImages(ButtonsPath + "b_pokracovat.gif", ButtonsPath + "b_pokracovat_over.gif");
    else
        zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    setMayClose(false);
    skupl->hide();
    kvalp->hide();

    if (!national()) {
        iliga->setGeometry(18, 52, 64, 64);
        LoadImage(iliga, LogosPath, "i_" + g.CurrentLeague.Key.str() + ".png");
        missg->hide();
        zapssg->setColumns(kLeagueColumns);
        zapssg->move(100, 52);
        // Two teams make a match and the header takes a row: 16 teams need 9 rows.
        const int rows = g.CurrentLeague.TeamCount / 2 + 1;
        zapssg->setRowCount(rows);
        zapssg->fitRows(rows);
        // Rounds count from 1, so a start round of 0 is lifted to the first one.
        ShownFixtureRound = std::max(1, FixturesStartRound());
        Ssipleft->SetImages(IconsPath + "*sipka_left.gif", IconsPath + "*sipka_left_over.gif");
        Ssipright->SetImages(IconsPath + "*sipka_right.gif", IconsPath + "*sipka_right_over.gif");
        for (TSwapImage* a : {Ssipleft, Ssipright}) {
            a->show();
            a->setEnabled(true);
        }
        // Single cells are selected in a league because the column decides the action: a club in
        // the first two, the match in the third. The national list selects whole rows, as its
        // action depends on the row alone.
        zapssg->setSelectMode(GameGrid::Select::Cell);
    } else {
        ukazatb->setVisible(!IsNationalTeamSelected());
        iliga->setGeometry(151, 346, 64, 64);
        LoadImage(iliga, LogosPath, "i_s_" + g.CurrentLeague.CountryCode.str() + ".png");
        const TableView champions = TournamentChampionsView();
        missg->clear();
        missg->setRowCount(11);
        missg->fitRows(11);
        QStringList header;
        for (const auto& h : champions.header) header << Q(h);
        missg->setHeaderTexts(header);
        // The grid has ten rows below the header, so more champions are cut off and fewer leave
        // empty rows.
        for (int i = 0; i < 10 && i < int(champions.rows.size()); ++i)
            for (int c = 0; c < 4; ++c) missg->setCellText(i + 1, c, Q(champions.rows[std::size_t(i)].cells[std::size_t(c)]));
        missg->setSelectMode(GameGrid::Select::Row);
        missg->selectRow(champions.selectedRow);
        missg->show();
        kvzaps->setHeaderTexts({QStringLiteral("Týmy"), QStringLiteral("V")});
        kvtabs->setHeaderTexts({QStringLiteral("M"), QStringLiteral("Tým"), QStringLiteral("B"), QStringLiteral("Skóre")});
        zapssg->setColumns(kNationalColumns);
        zapssg->move(16, 52);
        zapssg->setRowCount(11);
        zapssg->fitRows(11);
        zapssg->setSelectMode(GameGrid::Select::Row);
        // The qualifiers are shown as one list without rounds, so there is nothing to step
        // through.
        for (TSwapImage* a : {Ssipleft, Ssipright}) {
            a->hide();
            a->setEnabled(false);
        }
        // The panel with the qualifying groups appears only for a tournament code with a "k" in
        // it; otherwise it stays hidden as set above.
        if (g.TournamentCode.str().find('k') != std::string::npos) {
            skupl->show();
            kvalp->show();
            // The first group shown comes from this value when it is at least 1: 3 opens group 3,
            // and 0 falls back to group 1.
            ShownQualifierGroup = g.TournamentHostFlag[0] >= 1 ? int(g.TournamentHostFlag[0]) : 1;
            ShowQualifierGroup();
        }
    }
    // Comes last in both modes, since it relies on the columns, the select mode and, in a league,
    // the round set above.
    ShowRoundFixtures();
}

void Trozlosf::formClose() {
    // The flag counts for one showing only; left set, it could make an opening by the user close
    // itself when the preview is off.
    Day().ShownFromDay = false;
    pozadi->clear();
    ReleasePicture(iliga);
    pen->Release();
    for (TSwapImage* b : {ukazatb, zpetb, Ssipleft, Ssipright}) {
        b->Release();
        b->Disable();
    }
}

// Refills the fixture list for the current mode and round, then sets the selection and the action
// button to match. It serves the first showing and both round arrows, so an earlier selection is
// always replaced.
void Trozlosf::ShowRoundFixtures() {
    auto& g = Game();
    const TableView v = national() ? QualifierFixturesView() : RoundFixturesView(ShownFixtureRound);
    const int rows = national() ? 11 : g.CurrentLeague.TeamCount / 2 + 1;
    // Clearing the grid takes the header texts with it, so they are set again each time.
    zapssg->clear();
    zapssg->setRowCount(rows);
    zapssg->setHeaderTexts({QStringLiteral("Domácí tým"), QStringLiteral("Hostující tým"), QStringLiteral("V")});
    // The second test keeps a view that is longer than the grid from writing past its last row.
    for (int i = 0; i < int(v.rows.size()) && i + 1 < rows; ++i)
        for (int c = 0; c < 3; ++c) zapssg->setCellText(i + 1, c, Q(v.rows[std::size_t(i)].cells[std::size_t(c)]));
    napisl->setText(Q(v.heading));
    if (national()) {
        zapssg->selectRow(v.selectedRow);
    } else if (IsNationalTeamSelected()) {
        // While a national team is selected the user has no club in the league list, so nothing is
        // selected and the current cell is dropped too.
        ukazatb->hide();
        zapssg->clearSelection();
        zapssg->setCurrentCell(-1, -1);
    } else if (v.selectedRow > 0) {
        // The selected row is also the index of the user's match in the round. The cell with the
        // user's own club is chosen: column 0 when it plays at home, otherwise column 1.
        const TFixture& f = g.LeagueSchedule[ShownFixtureRound][v.selectedRow];
        zapssg->selectCell(v.selectedRow, f.Home == g.UserTeamSlot ? 0 : 1);
    } else {
        zapssg->clearSelection();
        zapssg->setCurrentCell(-1, -1);
    }
    // Selecting from code sends no cellClicked, so the hidden button runs zapssgClick; without it
    // the action button would still fit the previous round.
    zcb->click();
}

// Fills both group grids from two separate views, the matches and the table. All six rows are
// emptied first, because a group of five after a group of six would otherwise keep the old sixth
// row.
void Trozlosf::ShowQualifierGroup() {
    const int group = ShownQualifierGroup;
    const TableView matches = QualifierGroupMatchesView(group);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 2; ++c) kvzaps->setCellText(r, c, QString());
    for (int i = 0; i < int(matches.rows.size()) && i < 6; ++i)
        for (int c = 0; c < 2; ++c) kvzaps->setCellText(i + 1, c, Q(matches.rows[std::size_t(i)].cells[std::size_t(c)]));
    const TableView table = QualifierGroupView(group);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 4; ++c) kvtabs->setCellText(r, c, QString());
    for (int i = 0; i < int(table.rows.size()) && i < 6; ++i)
        for (int c = 0; c < 4; ++c) kvtabs->setCellText(i + 1, c, Q(table.rows[std::size_t(i)].cells[std::size_t(c)]));
    // The places that go through: the winner of a group of five, the first
    // two of a group of six.
    const int size = int(table.rows.size());
    if (size == 5) kvtabs->setHighlight(1, 1, kvtabs->selectedColour, 1, 3);
    else if (size == 6) kvtabs->setHighlight(1, 2, kvtabs->selectedColour, 1, 3);
    else kvtabs->clearHighlight();
    skupl->setText(Q(table.heading));
}

void Trozlosf::kvlastClick() {
    // The groups go round in a circle: with 9 groups, going back from 1 leads to 9, and
    // kvnextClick leads from 9 to 1.
    ShownQualifierGroup = ShownQualifierGroup <= 1 ? QualifierGroupCount() : ShownQualifierGroup - 1;
    ShowQualifierGroup();
}

void Trozlosf::kvnextClick() {
    ShownQualifierGroup = ShownQualifierGroup >= QualifierGroupCount() ? 1 : ShownQualifierGroup + 1;
    ShowQualifierGroup();
}

void Trozlosf::SpinButton1DownClick() {
    // The list is redrawn even when the round stays the same, which puts the selection back to its
    // starting place.
    ShownFixtureRound = PreviousRound(ShownFixtureRound);
    ShowRoundFixtures();
}

void Trozlosf::SpinButton1UpClick() {
    ShownFixtureRound = NextRound(ShownFixtureRound);
    ShowRoundFixtures();
}

// Qt can keep a current cell when nothing is selected, so the selection is asked first. The -1
// then fails the row and column tests of the callers.
int Trozlosf::selectedRow() const { return zapssg->selectedItems().isEmpty() ? -1 : zapssg->currentRow(); }

int Trozlosf::selectedColumn() const { return zapssg->selectedItems().isEmpty() ? -1 : zapssg->currentColumn(); }

void Trozlosf::setAction(const char* picture) {
    const std::string name = picture;
    ukazatb->SetImages(ButtonsPath + name + ".gif", ButtonsPath + name + "_over.gif");
}

// Decides what the action button offers for the selection, without changing the game. It starts
// from the plain "show" picture and swaps it for a watch mark only where the match has still to be
// played, so its conditions must agree with those in ukazatbClick.
void Trozlosf::zapssgClick() {
    auto& g = Game();
    const int r = selectedRow(), c = selectedColumn();
    setAction("b_ukazat");
    ukazatb->setVisible(c >= 0);
    if (!national()) {
        // From the current league round on, the result column stands for a watch mark: with
        // LeagueRound 12, round 14 gives the mark, while round 10 keeps the "show" picture.
        if (c == 2 && r >= 1 && r <= g.CurrentLeague.TeamCount / 2 && g.LeagueRound <= ShownFixtureRound) {
            const TFixture& f = g.LeagueSchedule[ShownFixtureRound][r];
            // The mark of a match is kept only in the home team's record for the round;
            // ukazatbClick writes to the same place.
            setAction(g.LeagueResults[f.Home][ShownFixtureRound].Watch == 1 ? "b_sledovat" : "b_nesledovat");
            // The user's own match is not marked here.
            ukazatb->setVisible(f.Home != g.UserTeamSlot && f.Away != g.UserTeamSlot);
        }
    } else if (r >= 1 && r <= 10 && zapssg->cellText(r, 2) == "-:-") {
        if (IsNationalTeamSelected()) {
            ukazatb->hide();
        } else {
            ukazatb->show();
            setAction(g.QualifierGroups[r].Watch == 1 ? "b_sledovat" : "b_nesledovat");
        }
    }
    // repaint draws at once, where update would wait for the event loop.
    ukazatb->repaint();
    Panel5->setFocus();
}

void Trozlosf::zapssgDblClick() {
    Panel5->setFocus();
    if (ukazatb->isVisible() && ukazatb->isEnabled()) ukazatbClick();
}

// Carries out what the button shows. In the national list it toggles a mark or opens the match; in
// a league the column chooses between the club's screen and the match, and for the match the round
// decides between mark and details. Without a selected match row nothing happens.
void Trozlosf::ukazatbClick() {
    auto& g = Game();
    const int r = selectedRow(), c = selectedColumn();
    if (r < 1) return;
    // The round is copied because the callback below runs later and must keep to the round that
    // was shown when the club was opened.
    const int round = ShownFixtureRound;
    if (national()) {
        if (r > 10) return;
        TQualifierMatch& q = g.QualifierGroups[r];
        if (zapssg->cellText(r, 2) == "-:-") {
            // The picture of the new state first, then the mark, then the
            // hover picture: the button shows what the match now is.
            setAction(q.Watch == 0 ? "b_sledovat" : "b_nesledovat");
            q.Watch = q.Watch == 1 ? 0 : 1;
            ukazatb->MouseEnter();
        } else {
            // The details screen is told its match through the game state, so these values are set
            // before it opens and are put back after OpenScreen returns.
            g.MatchScreenMode = "repr";
            g.ShownRound = r;
            g.LastMatch = q.Sides;
            OpenScreen("Tdetailyf");
            g.ShownRound = 0;
            g.MatchScreenMode = "";
        }
        return;
    }
    if (r > g.CurrentLeague.TeamCount / 2) return;
    const TFixture& f = g.LeagueSchedule[round][r];
    if (c == 0 || c == 1) {
        const int slot = c == 0 ? int(f.Home) : int(f.Away);
        const bool own = g.LeagueTeams[slot].Key == g.LeagueTeams[g.UserTeamSlot].Key;
        // The callback reads the selection when it is called, not now, and answers 0 when no club
        // cell is selected. It uses the form itself, which must therefore still exist at that
        // time.
        OpenLeagueClub(slot, own, [this, round] {
            // The club of the cell selected when the team screen closed.
            const int row = selectedRow(), col = selectedColumn();
            if (row < 1 || row > Game().CurrentLeague.TeamCount / 2 || (col != 0 && col != 1)) return 0;
            const TFixture& now = Game().LeagueSchedule[round][row];
            return col == 0 ? int(now.Home) : int(now.Away);
        });
    } else if (c == 2 && g.LeagueRound <= round) {
        TMatchRecord& rec = g.LeagueResults[f.Home][round];
        // As with the qualifiers, the picture is chosen from the old mark before the mark is
        // turned over.
        setAction(rec.Watch == 0 ? "b_sledovat" : "b_nesledovat");
        rec.Watch = rec.Watch == 1 ? 0 : 1;
        ukazatb->MouseEnter();
    } else if (c == 2) {
        // In a league the home team's slot and the round name the match, since results are stored
        // by home team and round.
        g.ShownClub = int(f.Home);
        g.ShownRound = round;
        g.TeamScreenLeague = g.CurrentLeague.Key.str();
        g.LastMatch = g.LeagueResults[f.Home][round].Sides;
        OpenScreen("Tdetailyf");
    }
}

// Draws crest and name for either mode. The league crest of 23 fills the full row height of 23
// pixels and the text follows at 25; the national one is 19, set in by 2, and its text begins at
// 36.
void Trozlosf::drawCell(QPainter* p, const QRect& cell, int row, int col) {
    const QString name = zapssg->cellText(row, col);
    if (national()) {
        DrawCellCrest(p, QPoint(cell.left() + 2, cell.top() + 2), name.toStdString(), 19);
        DrawCellText(p, cell, 36, 3, name);
    } else {
        DrawCellCrest(p, cell.topLeft(), name.toStdString(), 23);
        DrawCellText(p, cell, 25, 3, name);
    }
}

void Trozlosf::napislDblClick() {
    // The counter has eight bits and goes from 255 back to 0. Only the step to exactly 3 acts, and
    // it can only turn the mode on; neither more clicks nor the reset in zpetbClick turns it off.
    DeveloperClickCount = uint8_t(DeveloperClickCount + 1);
    if (DeveloperClickCount == 3) Game().DeveloperMode = true;
}

void Trozlosf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

void Trozlosf::zpetbClick() {
    // Only this way out resets the counter, so clicks made before the screen was closed by other
    // means still count at the next showing.
    DeveloperClickCount = 0;
    finish();
}

}  // namespace tlv
