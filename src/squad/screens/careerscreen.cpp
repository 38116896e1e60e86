/*
 * Shows the user's career one season at a time and exports the whole of it to a ".kar" file. The
 * constructor lays out the widgets and connects the clicks, FormShow sets captions and pictures,
 * and Nacti fills in a season, first on opening and then for each step of the arrows. Data and
 * outside actions come through the callbacks of source_, and GameCareerSource binds them to the
 * running game. ShownSeason_ is the season on display; the arrows move it and the button for a
 * final passes it on.
 */
#include "squad/screens/careerscreen.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>

#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "squad/career_game.h"
#include "world/pictures.h"

namespace tlv {
namespace {

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 16);
    QFont f = l->font();
    f.setPointSize(8);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

void fixedColumn(KarGrid* g, int rows) {
    for (int r = 0; r < rows; ++r) {
        // Writing the text back looks pointless but fills the cell: QTableWidget::item returns
        // null for a cell that has no item, and the next two lines use it directly.
        g->setText(r, 0, g->text(r, 0));
        g->item(r, 0)->setBackground(KarColor(kKarFixed));
        g->item(r, 0)->setForeground(Qt::white);
    }
}

}  // namespace

// cleanPath only tidies the text of the path. The folder itself is created by Button1Click before
// the export.
std::string DefaultCareerFolder() { return QDir::cleanPath(QString::fromStdString(CareerFolder())).toStdString(); }

Tkarf::Tkarf(CareerScreenSource source, QWidget* parent) : ScreenForm(parent), source_(std::move(source)) {
    setObjectName("karf");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, KarColor(kKarBackground));
    setPalette(pal);
    // Created first so that it lies behind everything else: Qt stacks later children of the same
    // parent above earlier ones.
    pozadi = new QLabel(this);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);

    Ssipleft = new TSwapImage(this);
    Ssipleft->setObjectName("Ssipleft");
    Ssipleft->setGeometry(8, 8, 24, 20);
    Lcsez = label(this, "", 36, 10, 24, true);
    Ssipright = new TSwapImage(this);
    Ssipright->setObjectName("Ssipright");
    Ssipright->setGeometry(60, 8, 24, 20);
    Label3 = label(this, "", 92, 6, 40, true);
    Ltym = label(this, "", 132, 6, 200, true);
    Label4 = label(this, "", 92, 22, 40, true);
    Lliga = label(this, "", 132, 22, 200);
    Iznak = new QLabel(this);
    Iznak->setGeometry(340, 4, 36, 36);
    Iznak->setScaledContents(true);
    Guspech = new QProgressBar(this);
    Guspech->setOrientation(Qt::Vertical);
    Guspech->setRange(0, 100);
    Guspech->setTextVisible(false);
    Guspech->setGeometry(8, 36, 14, 56);
    // The percentage under the gauge, clear of the records grid beside it.
    Luspech = label(this, "", 0, 93, 30, true);
    Luspech->setAlignment(Qt::AlignCenter);
    QFont percent = Luspech->font();
    percent.setPixelSize(9);
    Luspech->setFont(percent);

    // The screen is 640 x 480: compact grids of 12-pixel rows.
    auto compact = [](KarGrid* g, int x, int y, int w) {
        // The default size is for rows added later, such as those Nacti gives the league table;
        // the loop below sets the rows that exist already.
        g->verticalHeader()->setDefaultSectionSize(12);
        g->verticalHeader()->setMinimumSectionSize(12);
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, 12);
        QFont f = g->font();
        f.setPointSize(7);
        g->setFont(f);
        // The height allows 13 pixels for a 12-pixel row, plus one. Three rows from y = 4 end at
        // 44, above the finals grid at 48, whose five rows end at 114, where its button begins.
        // More rows in either grid mean moving what stands below.
        g->setGeometry(x, y, w, g->rowCount() * 13 + 1);
    };
    SGpohary = new KarGrid(3, 2, this);
    SGpohary->setFixedRows(0);  // captions in column 0, every row is data
    compact(SGpohary, 388, 4, 246);
    SGpohary->setColumnWidth(0, 100);
    SGpohary->setColumnWidth(1, 140);

    SGfinale = new KarGrid(5, 6, this);
    compact(SGfinale, 388, 48, 246);
    // The first column holds its captions whole ("Národní pohár").
    const int fw[6] = {78, 52, 24, 52, 22, 18};
    // The widths add up to 246, the width of the grid, so widening one column means narrowing
    // another.
    for (int c = 0; c < 6; ++c) SGfinale->setColumnWidth(c, fw[c]);
    ukazatb = new TSwapImage(this);
    ukazatb->setObjectName("ukazatb");
    ukazatb->setGeometry(560, 114, 74, 18);

    SGnej = new KarGrid(5, 4, this);
    SGnej->setFixedRows(0);  // captions in column 0, every row is data
    compact(SGnej, 30, 40, 352);
    SGnej->setColumnWidth(0, 74);
    SGnej->setColumnWidth(1, 130);
    SGnej->setColumnWidth(2, 50);
    SGnej->setColumnWidth(3, 96);
    // The cells get an empty text before their colours for the same reason as in fixedColumn: the
    // item has to exist.
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 4; ++c) {
            SGnej->setText(r, c, "");
            SGnej->item(r, c)->setBackground(KarColor(kKarBackground));
            SGnej->item(r, c)->setForeground(Qt::black);
        }
    // Makes one of the three best-player grids, which differ only in y. Four rows take 53 pixels,
    // so the step of 56 between them leaves a gap of 3.
    auto top = [this, compact](int y) {
        auto* g = new KarGrid(4, 4, this);
        compact(g, 8, y, 186);
        g->setColumnWidth(0, 18);
        g->setColumnWidth(1, 80);
        g->setColumnWidth(2, 28);
        g->setColumnWidth(3, 58);
        for (int r = 1; r <= 3; ++r) g->setText(r, 0, std::to_string(r) + ".");
        fixedColumn(g, 4);
        return g;
    };
    SGstrelci = top(110);
    SGhraci = top(166);
    SGbrankari = top(222);

    SGtab = new KarGrid(2, 4, this);
    compact(SGtab, 200, 110, 172);
    // The grid starts with two rows, for which compact made it 27 pixels high. Here it gets the
    // height of twelve rows, 157 pixels, and Nacti keeps that height whatever the number of clubs.
    SGtab->resize(172, 12 * 13 + 1);
    SGtab->setColumnWidth(0, 24);
    SGtab->setColumnWidth(1, 84);
    SGtab->setColumnWidth(2, 26);
    SGtab->setColumnWidth(3, 38);
    // Single cells must be selectable in a block, because Nacti marks columns 1 to 3 of a row and
    // leaves out the place number.
    SGtab->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SGtab->setSelectionBehavior(QAbstractItemView::SelectItems);

    Pumisteni = new QFrame(this);
    Pumisteni->setObjectName("Pumisteni");
    Pumisteni->setGeometry(392, 134, 242, 144);
    // The caption and the chart are children of the frame, so showing or hiding Pumisteni takes
    // both along.
    Label1 = label(Pumisteni, "", 4, 0, 200, true);
    Chart = new KarPositionChart(Pumisteni);
    Chart->setGeometry(0, 16, 242, 128);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(8, 284, 624, 164);
    karfr = new Tkarfram(Panel2);
    karfr->setFixedSize(624, 164);
    compact(karfr->SGkoupe, 0, 0, 244);
    compact(karfr->SGprodej, 0, 83, 244);
    compact(karfr->SGvymena, 270, 0, 335);

    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(560, 454, 74, 22);
    souborb = new TSwapImage(this);
    souborb->setObjectName("souborb");
    souborb->setGeometry(430, 454, 124, 22);

    connect(Ssipleft, &TSwapImage::clicked, this, [this] { SpinButton1DownClick(); });
    connect(Ssipright, &TSwapImage::clicked, this, [this] { SpinButton1UpClick(); });
    connect(SGfinale, &QTableWidget::cellClicked, this, [this] { SGfinaleClick(); });
    connect(ukazatb, &TSwapImage::clicked, this, [this] { ukazatbChange(); });
    connect(souborb, &TSwapImage::clicked, this, [this] { Button1Click(); });
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbChange(); });
    // Grids and the frame never keep a focus frame.
    for (KarGrid* g : {SGtab, SGpohary, SGnej, SGstrelci, SGhraci, SGbrankari, SGfinale}) g->setFocusPolicy(Qt::NoFocus);
}

void Tkarf::formClose() {
    // The screen releases its pictures and its buttons stop swapping.
    for (TSwapImage* b : {zpetb, ukazatb, souborb, Ssipleft, Ssipright}) {
        b->Release();
        b->Disable();
    }
    pozadi->clear();
}

// Sets all that does not depend on the season and leaves the loading to the last line. In the
// grids with a caption column the texts go in before fixedColumn, which colours cells that are
// already filled.
void Tkarf::FormShow() {
    Label3->setText("Tým:");
    Label4->setText("Liga:");
    Label1->setText("Umístění v lize");
    SGtab->setHeader({"", "Ligová tabulka", "Bodů", "Skóre"});
    SGpohary->setText(0, 0, "Národní pohár");
    SGpohary->setText(1, 0, "Evropská liga");
    SGpohary->setText(2, 0, "Liga mistrů");
    fixedColumn(SGpohary, 3);
    const char* nej[5] = {"NEJ Výhra", "NEJ Prohra", "NEJ Střelec", "NEJ Známky", "NEJ Brankář"};
    for (int r = 0; r < 5; ++r) SGnej->setText(r, 0, nej[r]);
    fixedColumn(SGnej, 5);
    SGstrelci->setHeader({"", "Nejlepší střelci", "Gólů", "Z týmu"});
    SGhraci->setHeader({"", "Nejlepší hráči", "Zn", "Z týmu"});
    SGbrankari->setHeader({"", "Nejlepší brankáři", "Pr", "Z týmu"});
    SGfinale->setHeader({"Finále", "První tým", "Stát", "Druhý tým", "Stát", "V"});
    // The row number goes to openFinal unchanged and v.finals is written by the same index, so
    // this order must stay in step with both.
    const char* fin[4] = {"Superpohár", "Evropská liga", "Národní pohár", "Liga mistrů"};
    for (int r = 1; r <= 4; ++r) SGfinale->setText(r, 0, fin[r - 1]);
    fixedColumn(SGfinale, 5);
    karfr->SGkoupe->setHeader({"Koupě hráče", "Z týmu", "Částka"});
    karfr->SGprodej->setHeader({"Prodej hráče", "Do týmu", "Částka"});
    karfr->SGvymena->setHeader({"Výměna hráče", "Za hráče", "Z týmu", "Váš doplatek"});
    if (tag() == 0) prepare();
    setCursor(Qt::ArrowCursor);
    // Pictures: the background and the picture buttons with their hover pictures.
    QImage background;
    LoadPicture(background, TablesPicsPath, "kariera.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    ukazatb->SetImages(ButtonsPath + "b_ukazat.gif", ButtonsPath + "b_ukazat_over.gif");
    souborb->SetImages(ButtonsPath + "b_ulozitdosouboru.gif", ButtonsPath + "b_ulozitdosouboru_over.gif");
    Ssipleft->SetImages(IconsPath + "*sipka_left.gif", IconsPath + "*sipka_left_over.gif");
    Ssipright->SetImages(IconsPath + "*sipka_right.gif", IconsPath + "*sipka_right_over.gif");
    // A source without currentSeason opens on season 1.
    ShownSeason_ = source_.currentSeason ? source_.currentSeason() : 1;
    Nacti(ShownSeason_);
}

// Fills the screen in stages and may stop early. Transfers, cups and finals are written for any
// season; an unplayed season then hides the result grids and ends, and a national team ends before
// the chart. Whatever a new early exit skips keeps the content of the season shown before.
void Tkarf::Nacti(int season) {
    if (!source_.season) return;
    const CareerSeasonFacts facts = source_.season(season);
    const CareerSeasonView v = BuildCareerSeasonView(facts, season);
    Ltym->setText(q(v.team));
    Lliga->setText(q(v.league));
    Lcsez->setText(q(v.seasonNumber));
    // QProgressBar ignores a value outside its range and would keep the gauge of the previous
    // season. With the clamp a value of 120 fills the gauge to 100.
    Guspech->setValue(std::clamp(v.success, 0, 100));
    Luspech->setText(q(v.successText));
    QImage crest;
    // The sum binds tighter than the choice, so the archive name is added only to the path of the
    // club crests; a flag is looked up in NationFlagsPath itself.
    LoadPicture(crest, v.national ? NationFlagsPath : CrestsPath + v.crestArchive, v.crestEntry);
    Iznak->setPixmap(QPixmap::fromImage(crest));
    for (int r = 0; r < 3; ++r) SGpohary->setText(r, 1, v.cups[std::size_t(r)]);
    karfr->showSeason(facts.season);
    for (int r = 0; r < 4; ++r)
        for (int c = 1; c < 6; ++c) SGfinale->setText(r + 1, c, v.finals[std::size_t(r)][std::size_t(c)]);
    // Makes the first final current, so the button has a row to work with before the user clicks
    // one.
    SGfinale->setCurrentCell(1, 0);
    SGfinale->selectRow(1);
    ukazatb->setVisible(v.finalButton);

    if (!v.played) {
        for (QWidget* w : {static_cast<QWidget*>(SGtab), static_cast<QWidget*>(Pumisteni),
                           static_cast<QWidget*>(SGnej), static_cast<QWidget*>(SGstrelci),
                           static_cast<QWidget*>(SGhraci), static_cast<QWidget*>(SGbrankari)})
            w->hide();
        return;
    }
    // Needed after an unplayed season, which hid these grids; nothing else brings them back.
    for (QWidget* w : {static_cast<QWidget*>(SGnej), static_cast<QWidget*>(SGstrelci),
                       static_cast<QWidget*>(SGhraci), static_cast<QWidget*>(SGbrankari),
                       static_cast<QWidget*>(SGtab)})
        w->show();
    Pumisteni->setVisible(v.chartShown);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) SGnej->setText(r, c + 1, v.records[std::size_t(r)][std::size_t(c)]);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SGstrelci->setText(r + 1, c + 1, v.scorers[std::size_t(r)][std::size_t(c)]);
            SGhraci->setText(r + 1, c + 1, v.players[std::size_t(r)][std::size_t(c)]);
            SGbrankari->setText(r + 1, c + 1, v.goalkeepers[std::size_t(r)][std::size_t(c)]);
        }
    // One row more than there are clubs, for the header: 18 clubs make 19 rows. That is also why
    // the texts go to r + 1.
    SGtab->setRows(int(v.table.size()) + 1);
    for (int r = 0; r < int(v.table.size()); ++r)
        for (int c = 0; c < 4; ++c) SGtab->setText(r + 1, c, v.table[std::size_t(r)][std::size_t(c)]);
    // The column widths add up to 172, so a table with a scroll bar gets 17 pixels more and the
    // bar does not cover the last column.
    SGtab->resize(v.tableWide ? 189 : 172, SGtab->height());
    SGtab->setVerticalScrollBarPolicy(v.tableWide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    SGtab->clearSelection();
    // When the view does not decide, the cups and the transfer frame stay as the season shown
    // before left them.
    if (v.decidesCupsAndFrame) {
        SGpohary->setVisible(v.cupsAndFrameShown);
        Panel2->setVisible(v.cupsAndFrameShown);
    }
    // This comes after chartShown was applied above and overrides it: for a national team the
    // chart is neither shown nor filled.
    if (v.national) {
        Pumisteni->hide();
        return;
    }
    if (v.selectedRow > 0) {
        // The current cell is set first because setting it changes the selection; the range marked
        // afterwards then stays. A selectedRow of 0 marks nothing, as row 0 is the header.
        SGtab->setCurrentCell(v.selectedRow, 1);
        SGtab->setRangeSelected(QTableWidgetSelectionRange(v.selectedRow, 1, v.selectedRow, 3), true);
    }
    Chart->showPositions(v.positions, v.teamCount, v.roundsAxis);
}

// The number is lowered before loading, so ShownSeason_ and the screen agree. At season 1 the
// arrow does nothing.
void Tkarf::SpinButton1DownClick() {
    if (ShownSeason_ > 1) Nacti(--ShownSeason_);
}

void Tkarf::SpinButton1UpClick() {
    // The limit is asked anew at each click. With current season 3 on display the arrow does
    // nothing, so a season still to come cannot be opened.
    const int current = source_.currentSeason ? source_.currentSeason() : 1;
    if (current > ShownSeason_) Nacti(++ShownSeason_);
}

void Tkarf::SGfinaleClick() {
    const int row = SGfinale->currentRow();
    // The button goes away on the header row and for a final that has no first team yet.
    ukazatb->setVisible(row >= 1 && !SGfinale->text(row, 1).empty());
}

void Tkarf::ukazatbChange() {
    const int row = SGfinale->currentRow();
    // Guards the call by itself, since currentRow is -1 when no cell is current.
    if (row < 1 || row > 4) return;
    if (source_.openFinal) source_.openFinal(ShownSeason_, row);
}

// Returns true only after the file was written; a cancelled dialog and a failed save both give
// false. The folder is worked out at the first export and kept for later ones.
bool Tkarf::Button1Click() {
    if (dialogFolder_.empty()) {
        dialogFolder_ = source_.folder.empty() ? DefaultCareerFolder() : source_.folder;
        QDir().mkpath(QString::fromStdString(dialogFolder_));  // a failure shows in the dialog
    }
    // The content panel stays disabled behind the dialog and comes back
    // however the export ends.
    PopupScope popup;
    std::string path;
    // A chooseFile callback takes the place of the Qt dialog. An empty path means cancelled in
    // both cases.
    if (source_.chooseFile) {
        path = source_.chooseFile(dialogFolder_);
    } else {
        QFileDialog dlg(this, "Uložit kariéru", QString::fromStdString(dialogFolder_));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setNameFilter("TLV - Kariéry (*.kar)");
        dlg.setDefaultSuffix("kar");
        // Names only: the desktop's file types take ".kar" for another kind of file.
        dlg.setViewMode(QFileDialog::List);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            path = dlg.selectedFiles().first().toStdString();
    }
    if (path.empty()) return false;
    // The dialog adds its default suffix itself, but a path from the callback may lack one.
    // "kariera" becomes "kariera.kar", while "kariera.txt" is left alone.
    if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".kar";
    try {
        // Without a buildFile callback an empty career is written. Only a GameError becomes a
        // message; any other exception passes to the caller.
        SaveCareerFile(source_.buildFile ? source_.buildFile() : CareerFile{}, path);
    } catch (const GameError& e) {
        ShowGameMessage("Kariéra", std::string("Kariéru se nepodařilo uložit do souboru.\n") + e.what(), {"OK"});
        return false;
    }
    return true;
}

void Tkarf::zpetbChange() { finish(); }

// Leaves folder and chooseFile unset, so the export uses DefaultCareerFolder and the Qt file
// dialog.
CareerScreenSource GameCareerSource() {
    CareerScreenSource src;
    // Season 0 is raised to 1, as seasons count from 1 here. The upper bound also limits the right
    // arrow, which asks this same callback.
    src.currentSeason = [] { return std::clamp(int(Game().Career.Season), 1, kKarMaxSeasons); };
    src.season = [](int n) { return GameCareerSeasonFacts(n); };
    src.openFinal = [](int season, int row) { OpenCareerFinal(season, row); };
    src.buildFile = [] { return BuildGameCareerFile(); };
    return src;
}

void ShowCareerScreen(QWidget* contentPanel) {
    // The screen is a local object and is destroyed with all its widgets once runIn returns, so no
    // pointer to it may be kept.
    Tkarf karf(GameCareerSource());
    karf.runIn(contentPanel);
}

void RegisterCareerScreens() {
    // The content panel is looked up when the screen is opened and not at registration, so it need
    // not exist yet when this is called.
    RegisterScreen("Tkarf", [] { ShowCareerScreen(PopupHost::contentPanel()); });
}

}  // namespace tlv
