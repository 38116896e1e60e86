/*
 * Builds three kinds of read-only screen: a competition's scorers, its group tables and a club's
 * season matches. The constructors create the widgets and connect the clicks once; formShow then
 * loads the pictures, asks the logic for a fresh view and copies it into the grids, and formClose
 * lets the pictures go again. The group tables and the club matches keep their view as a member,
 * because painting and later clicks read it after formShow has returned. What to show comes from
 * shared game and day state, which has to be set before a screen is opened.
 */
#include "competitions/screens/cupviews.h"

#include <QPainter>

#include "competitions/scorers.h"
#include "competitions/screens/screenkit.h"
#include "competitions/tables.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "world/lookup.h"
#include "world/pictures.h"

namespace tlv {

namespace {
const std::vector<int> kScorerColumns = {22, 160, 130, 24};
const std::vector<int> kGroupColumns = {12, 190, 32, 17, 34};
}  // namespace

// ---- Ttslmf ------------------------------------------------------------------------

Ttslmf::Ttslmf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("tslmf");
    pozadi = StyleCompetitionScreen(this);
    str = new GameGrid(this);
    str->setObjectName("str");
    str->setRowPixels(15);
    str->setColumns(kScorerColumns);
    str->setColumnAlignment(0, Qt::AlignCenter);
    str->setColumnAlignment(3, Qt::AlignCenter);
    str->useGameScrollBar();
    str->setSelectMode(GameGrid::Select::Row);
    str->move(148, 60);
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(554, 449, 74, 22);
    Panel5 = FocusPanel(this);
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    // Single and double clicks both hand the focus on to Panel5, so the grid does not keep the
    // keyboard after a click.
    connect(str, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(str, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
}

void Ttslmf::formShow() {
    if (tag() == 0) PrepareScreenForm(this);
    QImage background;
    LoadPicture(background, MatchPicsPath, "ts.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    zpetb->SetImages(ButtonsPath + "b_zpet_v.gif", ButtonsPath + "b_zpet_v_over.gif");
    setMayClose(false);
    // The wait cursor stays up while the goals are counted; Button1Click puts the arrow back as
    // its last step.
    setCursor(Qt::WaitCursor);
    Button1Click();
}

void Ttslmf::Button1Click() {
    const ScorerList list = CompetitionScorers(Game().CupTableMode.str());
    str->clearContents();
    // Grid row 0 is the header, so the grid has one row more than the list, and list row r - 1
    // lands in grid row r.
    str->setRowCount(int(list.view.rows.size()) + 1);
    QStringList header;
    for (const auto& h : list.view.header) header << Q(h);
    str->setHeaderTexts(header);
    for (int r = 1; r <= int(list.view.rows.size()); ++r)
        for (int c = 0; c < 4; ++c) str->setCellText(r, c, Q(list.view.rows[std::size_t(r - 1)].cells[std::size_t(c)]));
    str->setColumns(kScorerColumns);
    str->fitRows(list.visibleRows);
    // The list reports its need for a scroll bar only through its width, so the comparison with
    // the scrolling width decides whether room for the bar is added.
    str->fitWidth(list.width == kScorerGridScrollWidth ? GameGrid::kScrollBarWidth : 0);
    setCursor(Qt::ArrowCursor);
}

void Ttslmf::zpetbClick() {
    str->clearContents();
    str->setRowCount(2);
    finish();
}

void Ttslmf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

void Ttslmf::formClose() {
    // formShow loads the background and the button pictures anew at each showing, so neither has
    // to be kept while the screen is closed.
    pozadi->clear();
    zpetb->Release();
    zpetb->Disable();
}

// ---- Tlmtabsf, Tputabsf -------------------------------------------------------------

TGroupTablesForm::TGroupTablesForm(bool europa, QWidget* parent) : ScreenForm(parent), europa_(europa) {
    setObjectName(europa ? "putabsf" : "lmtabsf");
    pozadi = StyleCompetitionScreen(this);
    napisl = CompetitionHeading(this, QRect(40, europa ? 10 : 14, 500, 34));
    napisl->setObjectName("napisl");
    napisl->setAlignment(Qt::AlignCenter);
    const int count = europa ? 12 : 8;
    for (int k = 1; k <= count; ++k) {
        auto* grid = new GameGrid(this);
        grid->setObjectName(QString("sk%1").arg(k));
        grid->setRowPixels(europa ? 15 : 16);
        grid->setColumns(kGroupColumns);
        grid->setColumnAlignment(0, Qt::AlignCenter);
        grid->setColumnAlignment(2, Qt::AlignCenter);
        grid->setColumnAlignment(3, Qt::AlignCenter);
        grid->setColumnAlignment(4, Qt::AlignCenter);
        grid->setSelectMode(GameGrid::Select::None);
        grid->setEnabled(false);
        grid->setHeaderless(europa);
        // The grids run down the left column first, then down the right. In the Europa layout grid
        // 8 has column 1 and place 1 and goes to (335, 119); in the other one grid 6 has column 1
        // and place 1 and goes to (327, 150).
        const int column = europa ? (k <= 6 ? 0 : 1) : (k <= 4 ? 0 : 1);
        const int place = europa ? (k - 1) % 6 : (k - 1) % 4;
        static const int kEuropaTops[6] = {50, 119, 189, 259, 329, 399};
        if (europa) grid->move(column ? 335 : 17, kEuropaTops[place]);
        else grid->move(column ? 327 : 27, 60 + 90 * place);
        // k is captured by value, because each grid's hook must remember its own number after the
        // loop has moved on.
        grid->drawHook = [this, k](QPainter* p, const QRect& cell, int row, int col) { return drawName(p, cell, k, row, col); };
        sk.push_back(grid);
    }
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    if (europa) zpetb->setGeometry(550, 13, 74, 22);
    else zpetb->setGeometry(283, 420, 74, 22);
    connect(zpetb, &TSwapImage::clicked, this, [this] { Button1Click(); });
}

void TGroupTablesForm::formShow() {
    auto& g = Game();
    if (tag() == 0) PrepareScreenForm(this);
    setCursor(Qt::ArrowCursor);
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    QImage background;
    LoadPicture(background, MatchPicsPath, europa_ ? "eltabs.jpg" : "lmtabs.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    setMayClose(false);
    // The view is replaced before any cell is filled, as drawName takes names and colours from
    // view_ rather than from the grid. It needs a group for each entry of sk, in the same order.
    view_ = europa_ ? EuropaGroupTables() : ChampionsGroupTables(Day().CompetitionCode, g.GroupTablesMode.str());
    napisl->setText(Q(view_.title));
    for (std::size_t k = 0; k < sk.size(); ++k) {
        GameGrid* grid = sk[k];
        const GroupGrid& group = view_.grids[k];
        grid->setVisible(group.visible);
        grid->clearContents();
        // Only the layout with headers gives up row 0, so team row 0 is grid row 1 there and grid
        // row 0 in the Europa layout. drawName must use the same shift.
        const int header = europa_ ? 0 : 1;
        grid->setRowCount(4 + header);
        grid->fitRows(4 + header);
        if (!europa_) grid->setHeaderTexts({Q(group.letter), "Tým", "Stát", "B", "Skóre"});
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                grid->setCellText(r + header, c, Q(group.rows[std::size_t(r)][std::size_t(c)]));
        // The two places that go through.
        grid->setHighlight(header, header + 1, kGroupHighlight, 1, 4);
    }
}

// Paints a team's crest and name in place of the plain cell text. It returns true only when it has
// drawn the cell itself; other columns, the header and rows outside the four teams return false
// untouched. k is the grid's number from 1, hence k - 1 as the index into the view.
bool TGroupTablesForm::drawName(QPainter* p, const QRect& cell, int k, int row, int col) {
    const int header = europa_ ? 0 : 1;
    if (col != 1 || row < header) return false;
    const GroupGrid& group = view_.grids[std::size_t(k - 1)];
    const int r = row - header;
    if (r < 0 || r > 3) return false;
    const QString name = Q(group.rows[std::size_t(r)][1]);
    DrawCellCrest(p, QPoint(cell.left() - 1, cell.top() - (europa_ ? 1 : 0)), name.toStdString(), 16);
    // Only a marked team changes the pen; the others are written in the colour the painter arrives
    // with.
    if (group.yellow[std::size_t(r)]) p->setPen(WinColor(kGroupUserName));
    DrawCellText(p, cell, 17, 0, name);
    return true;
}

void TGroupTablesForm::formClose() {
    pozadi->clear();
    zpetb->Release();
    zpetb->Disable();
}

// ---- Tzapsf ------------------------------------------------------------------------

Tzapsf::Tzapsf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("zapsf");
    pozadi = StyleCompetitionScreen(this);
    cast1 = new GameGrid(this);
    cast1->setObjectName("cast1");
    cast1->setRowPixels(15);
    // One wide column is followed by two blocks of three with equal widths, so both meetings with
    // an opponent share a row.
    cast1->setColumns({150, 26, 40, 34, 26, 40, 34});
    for (int c = 1; c < 7; ++c) cast1->setColumnAlignment(c, Qt::AlignCenter);
    cast1->setSelectMode(GameGrid::Select::Row);
    cast1->move(130, 50);
    cast1b = new TSwapImage(this);
    cast1b->setObjectName("cast1b");
    cast1b->setGeometry(130, 449, 124, 22);
    cast2b = new TSwapImage(this);
    cast2b->setObjectName("cast2b");
    cast2b->setGeometry(262, 449, 124, 22);
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(554, 449, 74, 22);
    pen = new TSwapImage(this);
    pen->setObjectName("pen");
    pen->setGeometry(621, 6, 13, 13);
    Panel5 = FocusPanel(this);
    connect(cast1, &QTableWidget::cellClicked, this, [this] { cast1Click(); });
    connect(cast1, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
    connect(cast1b, &TSwapImage::clicked, this, [this] { cast1bClick(); });
    connect(cast2b, &TSwapImage::clicked, this, [this] { cast2bClick(); });
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(pen, &TSwapImage::clicked, this, [this] { penClick(); });
}

void Tzapsf::formShow() {
    PrepareScreenForm(this);
    QImage background;
    LoadPicture(background, MatchPicsPath, "zapasy.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    cast1b->SetImages(ButtonsPath + "b_ukazat.gif", ButtonsPath + "b_ukazat_over.gif");
    cast2b->SetImages(ButtonsPath + "b_ukazat.gif", ButtonsPath + "b_ukazat_over.gif");
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    pen->ShowSpec(IconsPath + "*i_penize.gif");
    setMayClose(false);
    view_ = BuildClubMatches();
    // A row stands for a round of the first half and its return round, so the grid needs only half
    // the season's rounds plus the header.
    const int h = view_.halfRounds;
    cast1->clearContents();
    cast1->setRowCount(h + 1);
    cast1->fitRows(h + 1);
    QStringList header;
    for (const auto& c : view_.table.header) header << Q(c);
    cast1->setHeaderTexts(header);
    for (int r = 1; r <= int(view_.table.rows.size()); ++r)
        for (int c = 0; c < 7; ++c) cast1->setCellText(r, c, Q(view_.table.rows[std::size_t(r - 1)].cells[std::size_t(c)]));
    cast1->selectRow(view_.table.selectedRow);
    // Selecting a row from code does not send cellClicked, so the handler is called directly;
    // otherwise the two buttons would not match the selected row.
    cast1Click();
    pen->setVisible(!IsNationalTeamSelected());
}

void Tzapsf::cast1Click() {
    Panel5->setFocus();
    const int r = cast1->currentRow();
    // Each button shows only when its own meeting has been played. Row 0 is the header and -1
    // means no current row, so both are ruled out by r >= 1.
    cast1b->setVisible(FirstMeetingPlayed(view_, r) && r >= 1);
    cast2b->setVisible(ReturnMeetingPlayed(view_, r) && r >= 1);
}

void Tzapsf::cast1bClick() { OpenClubRoundDetails(view_, cast1->currentRow()); }
// The return meeting lies half a season later: with 15 half rounds, row 4 opens round 19, while
// cast1b opens round 4.
void Tzapsf::cast2bClick() { OpenClubRoundDetails(view_, view_.halfRounds + cast1->currentRow()); }
void Tzapsf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

void Tzapsf::formClose() {
    pozadi->clear();
    pen->Release();
    // These pictures are set again by the next formShow, so the buttons need to hold nothing
    // between showings.
    for (TSwapImage* b : {cast1b, cast2b, zpetb}) {
        b->Release();
        b->Disable();
    }
}

}  // namespace tlv
