/*
 * Lays out the match statistics at fixed pixel places over a 640 by 480 background and fills them
 * in when the screen is shown. The constructor makes the labels, grids and signal connections;
 * formShow then loads the pictures, copies the captions from the presentation screen if one is
 * running, and fills the grids from BuildStatsScreen. The timer started there turns the team names
 * to capitals, which changes their width, so the caption fonts are fitted again. formClose stops
 * the timer and drops the pictures that formShow loads.
 */
#include "match/screens/statsf.h"

#include "match/present/details.h"
#include "match/screens/detaily.h"
#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "platform/core/text.h"
#include "platform/widgets/fonts.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"

namespace tlv {
namespace {

// The score box of the background lies between the two player lists; the
// team names each keep to their half of the band above it.
constexpr int kScoreRoom = 190, kNameRoom = 300;

// The label paints no background of its own, so the picture behind shows through; it has to be
// created after the background label to lie above it.
QLabel* Caption(QWidget* parent, int x, int y, int w, int h, const QFont& f, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    l->setFont(f);
    l->setAlignment(align);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setStyleSheet("background: transparent;");
    return l;
}

// With both scroll bars off the cells have to fit the given size: a player list needs 17 + 146 +
// 11 + 15 = 189 of its 194 pixels across and 17 rows of 16 = 272 of its 290 down.
GameGrid* Grid(QWidget* parent, int x, int y, int w, int h, const std::vector<int>& widths, int rows) {
    auto* g = new GameGrid(parent);
    g->setGeometry(x, y, w, h);
    g->setRowCount(rows);
    g->setColumns(widths);
    g->setRowPixels(16);
    g->setSelectMode(GameGrid::Select::Row);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f("Arial");
    f.setPixelSize(11);
    g->setFont(f);
    return g;
}

}  // namespace

Tstatsf::Tstatsf(QWidget* parent) : ScreenForm(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WinColor(12358033));
    setPalette(pal);
    pozadi_ = new QLabel(this);
    pozadi_->setGeometry(0, 0, 640, 480);
    QFont impact("Impact");
    impact.setPixelSize(93);
    impact.setBold(true);
    vysll_ = Caption(this, 133, 91, 377, 113, impact, Qt::AlignCenter);
    scoreFont_ = impact;
    QFont arial("Arial");
    arial.setPointSize(16);
    arial.setBold(true);
    tym1_ = Caption(this, 19, 74, 321, 25, arial, Qt::AlignLeft | Qt::AlignVCenter);
    tym2_ = Caption(this, 298, 74, 321, 25, arial, Qt::AlignRight | Qt::AlignVCenter);
    nameFont_ = arial;
    hraci1_ = Grid(this, 20, 110, 194, 290, {17, 146, 11, 15}, 17);
    hraci2_ = Grid(this, 424, 110, 194, 290, {17, 146, 11, 15}, 17);
    // The shirt numbers are the player lists' fixed column.
    hraci1_->setFixedColumns(1);
    hraci2_->setFixedColumns(1);
    statsg_ = Grid(this, 231, 211, 177, 188, {25, 123, 25}, 11);
    // A rule under the eleventh player row of each list.
    for (int x : {39, 443}) {
        auto* rule = new QWidget(this);
        rule->setStyleSheet(QString("background: %1;").arg(WinColor(7343872).name()));
        rule->setGeometry(x, 314, 174, 1);
    }
    // A widget of no size that can take the keyboard focus, so that a grid does not keep it after
    // a click.
    panel5_ = new QWidget(this);
    panel5_->setGeometry(336, 296, 0, 0);
    panel5_->setFocusPolicy(Qt::StrongFocus);
    zpetb_ = new TSwapImage(this);
    zpetb_->setGeometry(281, 421, 87, 29);
    zpetb_->setCursor(Qt::PointingHandCursor);
    pen_ = new TSLabel(this);
    pen_->setGeometry(624, 0, 16, 16);
    pen_->setCursor(Qt::PointingHandCursor);
    connect(zpetb_, &TSwapImage::clicked, this, &Tstatsf::zpetbClick);
    connect(pen_, &TSLabel::clicked, this, &Tstatsf::penClick);
    for (GameGrid* g : {hraci1_, hraci2_, statsg_}) {
        connect(g, &QTableWidget::cellClicked, this, [this] { focusSink(); });
        connect(g, &QTableWidget::cellDoubleClicked, this, [this] { focusSink(); });
    }
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Tstatsf::Timer1Timer);
}

void Tstatsf::focusSink() { panel5_->setFocus(); }

void Tstatsf::formShow() {
    EnsureArchivePaths();
    if (tag() == 0) prepare();
    focusSink();
    LoadImage(pen_, IconsPath, "i_penize.gif");
    LoadImage(pozadi_, MatchPicsPath, "stats.jpg");
    const std::string b = ButtonsPath;
    zpetb_->SetImages(b + "b_zpet_v.gif", b + "b_zpet_v_over.gif");
    if (Tdetailyf* d = Tdetailyf::current()) {
        tym1_->setText(d->tym(1)->text());
        tym2_->setText(d->tym(2)->text());
        vysll_->setText(d->vysll()->text());
    }
    // Comes after the texts are set, because the font sizes depend on them.
    fitCaptions();
    const StatsScreen s = BuildStatsScreen(Game().LastMatch);
    for (int side = 1; side <= 2; ++side) {
        GameGrid* g = side == 1 ? hraci1_ : hraci2_;
        const auto& rows = side == 1 ? s.home : s.away;
        for (int r = 0; r <= 16; ++r)
            for (int c = 0; c < 4; ++c) g->setCellText(r, c, QString::fromStdString(rows[std::size_t(r)][std::size_t(c)]));
    }
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c < 3; ++c) statsg_->setCellText(r, c, QString::fromStdString(s.stats[std::size_t(r)][std::size_t(c)]));
    for (GameGrid* g : {hraci1_, hraci2_, statsg_}) g->selectRow(1);
    pen_->setVisible(!IsNationalTeamSelected());
    timer_.start();
}

// The first tick comes a second after the screen is shown; until then the names stand as they were
// copied.
void Tstatsf::Timer1Timer() {
    tym1_->setText(QString::fromStdString(AnsiUpper(tym1_->text().toStdString())));
    tym2_->setText(QString::fromStdString(AnsiUpper(tym2_->text().toStdString())));
    fitCaptions();
}

// Starts from the fonts kept by the constructor, not the labels' present ones, so a shorter text
// can get its full size back. The score has 190 pixels because the lists leave free 214 to 424.
// The name labels overlap, but 300 pixels keep the texts apart: the left one ends at 19 + 300 =
// 319, where the right one can begin at the earliest (619 - 300).
void Tstatsf::fitCaptions() {
    vysll_->setFont(FontFitting(scoreFont_, {vysll_->text()}, kScoreRoom, 40));
    const QFont names = FontFitting(nameFont_, {tym1_->text(), tym2_->text()}, kNameRoom, 10);
    tym1_->setFont(names);
    tym2_->setFont(names);
}

void Tstatsf::penClick() {
    ShowGameMessage("Peníze", MoneyText(Game().UserTeam().Money), {"OK"});
}

void Tstatsf::zpetbClick() { finish(); }

void Tstatsf::formClose() {
    timer_.stop();
    pozadi_->setPixmap(QPixmap());
    pen_->setPixmap(QPixmap());
    zpetb_->Disable();
}

}  // namespace tlv
