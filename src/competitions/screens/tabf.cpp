#include "competitions/screens/tabf.h"

#include <QMetaObject>
#include <QPainter>

#include "engine/world_access.h"
#include "platform/core/asker.h"
#include "shell/screens/helpf.h"
#include "world/pictures.h"

namespace tlv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void StyleScreen(QWidget* w) {
    w->setFixedSize(640, 480);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, WinColor(kScreenColour));
    w->setPalette(pal);
}

// The background picture "prehled.jpg" of the tables' archive, under everything.
void Background(QWidget* w) {
    auto* pozadi = new QLabel(w);
    pozadi->setGeometry(0, 0, 640, 480);
    QImage img;
    LoadPicture(img, TablesPicsPath, "prehled.jpg");
    pozadi->setPixmap(QPixmap::fromImage(img));
    pozadi->lower();
}

QLabel* Heading(QWidget* parent) {
    auto* l = new QLabel(parent);
    QFont f("Impact");
    f.setPixelSize(20);
    l->setFont(f);
    l->setStyleSheet("color: white");
    l->setGeometry(10, 6, 620, 30);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Opens the team screen on a club of the league and keeps what it changed.
void OpenClubTeamScreen(int slot) {
    auto& g = Game();
    g.TeamScreenMode = g.LeagueTeams[slot].Key == g.LeagueTeams[g.UserTeamSlot].Key ? "vastym" : "jinytymd";
    g.TeamScreenLeague = g.CurrentLeague.Key.str();
    g.WorkTeam = g.LeagueTeams[slot];
    OpenScreen("Tsestf");
    g.LeagueTeams[slot] = g.WorkTeam;
    g.WorkTeam = g.LeagueTeams[0];
    g.TeamScreenMode = "";
}

void DrawCrest(QPainter* p, const QRect& r, const QString& name, int size, int textLeft) {
    const QImage* crest = GetCrest(name.toStdString(), size);
    if (crest && !crest->isNull()) p->drawImage(QPoint(r.left() - 1, r.top()), *crest);
    p->setPen(Qt::black);
    p->drawText(r.adjusted(textLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
}

}  // namespace

Ttabf::Ttabf(QWidget* parent) : ScreenForm(parent) {
    StyleScreen(this);
    Background(this);
    napisl_ = Heading(this);
    tymysg_ = new GameGrid(this);
    tymysg_->move(88, 48);
    ukazatb_ = new QPushButton("Ukázat sestavu", this);
    ukazatb_->setGeometry(180, 440, 130, 29);
    zpetb_ = new QPushButton("Zpět", this);
    zpetb_->setGeometry(482, 440, 120, 29);
    connect(zpetb_, &QPushButton::clicked, this, [this] { zpetbClick(); });
    connect(ukazatb_, &QPushButton::clicked, this, [this] { ukazatbClick(); });
    auto* help = new QPushButton("?", this);
    help->setGeometry(607, 1, 16, 16);
    connect(help, &QPushButton::clicked, this, [] { ShowHelp("help\\tabs.zkr"); });
    connect(tymysg_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (ukazatb_->isVisible() && ukazatb_->isEnabled()) ukazatbClick();
    });
}

void Ttabf::formShow() {
    auto& g = Game();
    const std::string mode = g.MarketMode.str().empty() ? "tymu" : g.MarketMode.str();
    view_ = LeagueTableView(mode);
    const bool table = mode == "tymu";
    napisl_->setText(Q(view_.heading));
    tymysg_->clear();
    tymysg_->setColumns(table ? std::vector<int>{20, 190, 28, 24, 48, 24, 24, 24, 32}
                              : std::vector<int>{28, 150, 36, 24, 130, 20, 24, 24, 36});
    tymysg_->move(table ? 88 : 64, 48);
    ukazatb_->setVisible(table);
    tymysg_->setRowCount(int(view_.rows.size()) + 1);
    QStringList header;
    for (const auto& h : view_.header) header << Q(h);
    tymysg_->setHeaderTexts(header);
    for (std::size_t i = 0; i < view_.rows.size(); ++i) {
        const TableRow& row = view_.rows[i];
        const int r = int(i) + 1;
        for (std::size_t c = 0; c < row.cells.size(); ++c) tymysg_->setCellText(r, int(c), Q(row.cells[c]));
        tymysg_->setRowColours(r, row.background, row.user ? kNavy : 0);
    }
    const int visible = std::min<int>(int(view_.rows.size()) + 1, 21);
    tymysg_->fitRows(visible);
    tymysg_->setSelectMode(IsNationalTeamSelected() && table ? GameGrid::Select::None : GameGrid::Select::Row);
    tymysg_->selectRow(view_.selectedRow);
    tymysg_->drawHook = nullptr;
    if (table)
        tymysg_->drawHook = [this](QPainter* p, const QRect& rect, int r, int c) {
            if (c != 1) return false;
            DrawCrest(p, rect, tymysg_->cellText(r, c), 16, 17);
            const std::string icon = ZoneIcon(view_.rows[std::size_t(r - 1)].marker);
            if (!icon.empty()) {
                QImage img;
                LoadPicture(img, IconsPath, icon);
                if (!img.isNull()) p->drawImage(QPoint(rect.right() - 20, rect.top()), img);
            }
            return true;
        };
}

void Ttabf::ukazatbClick() {
    if (view_.header.empty() || view_.header[1] != "Tým") return;
    const int row = tymysg_->selectedRowIndex();
    // Nothing selected (a national coach's table): nothing to open.
    if (row < 1 || row > int(view_.rows.size())) return;
    const int slot = view_.rows[std::size_t(row - 1)].clubSlot;
    if (slot < 1) return;
    OpenClubTeamScreen(slot);
    formShow();
}

Trozlosf::Trozlosf(QWidget* parent) : ScreenForm(parent) {
    StyleScreen(this);
    Background(this);
    napisl_ = Heading(this);
    zapssg_ = new GameGrid(this);
    zapssg_->setRowPixels(23);
    zapssg_->setColumns({230, 230, 50});
    zapssg_->move(64, 60);
    zapssg_->setSelectMode(GameGrid::Select::Cell);
    left_ = new QPushButton("<", this);
    left_->setGeometry(20, 60, 30, 30);
    right_ = new QPushButton(">", this);
    right_->setGeometry(590, 60, 30, 30);
    ukazatb_ = new QPushButton("Ukázat", this);
    ukazatb_->setGeometry(180, 440, 130, 29);
    zpetb_ = new QPushButton("Zpět", this);
    zpetb_->setGeometry(482, 440, 120, 29);
    connect(zpetb_, &QPushButton::clicked, this, [this] { zpetbClick(); });
    connect(left_, &QPushButton::clicked, this, [this] { SpinButton1DownClick(); });
    connect(right_, &QPushButton::clicked, this, [this] { SpinButton1UpClick(); });
    connect(ukazatb_, &QPushButton::clicked, this, [this] { ukazatbClick(); });
    auto* pen = new QPushButton(QString::fromUtf8("€"), this);
    pen->setGeometry(623, 1, 16, 16);
    connect(pen, &QPushButton::clicked, this, [] { ShowGameMessage("Peníze", MoneyText(), {"OK"}); });
    connect(zapssg_, &QTableWidget::cellClicked, this, [this] { zapssgClick(); });
    connect(zapssg_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (ukazatb_->isVisible() && ukazatb_->isEnabled()) ukazatbClick();
    });
    missg_ = new GameGrid(this);
    missg_->setColumns({90, 30, 90, 30});
    missg_->setRowPixels(23);
    missg_->move(390, 60);
    missg_->hide();
    skupl_ = new QLabel(this);
    skupl_->setGeometry(64, 330, 400, 18);
    skupl_->setStyleSheet("color: white");
    kvalp_ = new QWidget(this);
    kvalp_->setGeometry(64, 350, 560, 86);
    kvzaps_ = new GameGrid(kvalp_);
    kvzaps_->setColumns({150, 30});
    kvzaps_->setRowPixels(11);
    kvzaps_->setSelectMode(GameGrid::Select::None);
    kvtabs_ = new GameGrid(kvalp_);
    kvtabs_->move(200, 0);
    kvtabs_->setColumns({25, 150, 30, 50});
    kvtabs_->setRowPixels(11);
    kvtabs_->setSelectMode(GameGrid::Select::None);
    auto* last = new QPushButton("<", kvalp_);
    last->setGeometry(470, 0, 30, 24);
    auto* next = new QPushButton(">", kvalp_);
    next->setGeometry(505, 0, 30, 24);
    connect(last, &QPushButton::clicked, this, [this] { kvlastClick(); });
    connect(next, &QPushButton::clicked, this, [this] { kvnextClick(); });
    skupl_->hide();
    kvalp_->hide();
    zapssg_->drawHook = [this](QPainter* p, const QRect& rect, int r, int c) {
        if (c > 1 || !Game().GameOptions.SettingLeagueKits) return false;
        DrawCrest(p, rect, zapssg_->cellText(r, c), 23, 25);
        return true;
    };
}

void Trozlosf::formShow() {
    auto& g = Game();
    const bool preview = g.TablesMode == "repr" ? g.GameOptions.SettingPreviewNational : g.GameOptions.SettingPreviewLeague;
    if (g.SimulationMode || (Day().ShownFromDay && !preview)) {
        // A preview the user switched off closes at once.
        setMayClose(true);
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    national_ = g.TablesMode == "repr";
    left_->setVisible(!national_);
    right_->setVisible(!national_);
    zapssg_->setSelectMode(national_ ? GameGrid::Select::Row : GameGrid::Select::Cell);
    zapssg_->setColumns(national_ ? std::vector<int>{140, 140, 40} : std::vector<int>{230, 230, 50});
    zapssg_->move(national_ ? 20 : 64, 60);
    missg_->setVisible(national_);
    if (national_) {
        const TableView champions = TournamentChampionsView();
        missg_->clear();
        missg_->setRowCount(11);
        missg_->setHeaderTexts({QString::fromUtf8("Mistr světa"), QString::fromUtf8("Poř."), QString::fromUtf8("Mistr Evropy"),
                                QString::fromUtf8("Poř.")});
        for (int i = 0; i < 10; ++i)
            for (int c = 0; c < 4; ++c) missg_->setCellText(i + 1, c, Q(champions.rows[std::size_t(i)].cells[std::size_t(c)]));
        missg_->fitRows(11);
        missg_->selectRow(champions.selectedRow);
    }
    round_ = std::max(1, FixturesStartRound());
    const bool qualifying = national_ && g.TournamentCode.str().find('k') != std::string::npos;
    skupl_->setVisible(qualifying);
    kvalp_->setVisible(qualifying);
    if (qualifying) {
        group_ = g.TournamentHostFlag[0] >= 1 ? int(g.TournamentHostFlag[0]) : 1;
        ShowQualifierGroup();
    }
    ShowRoundFixtures();
}

void Trozlosf::formClose() { Day().ShownFromDay = false; }

void Trozlosf::ShowRoundFixtures() {
    const TableView v = national_ ? QualifierFixturesView() : RoundFixturesView(round_);
    napisl_->setText(Q(v.heading));
    zapssg_->clear();
    zapssg_->setRowCount(int(v.rows.size()) + 1);
    zapssg_->setHeaderTexts({"Domácí tým", "Hostující tým", "V"});
    for (std::size_t i = 0; i < v.rows.size(); ++i)
        for (int c = 0; c < 3; ++c) zapssg_->setCellText(int(i) + 1, c, Q(v.rows[i].cells[std::size_t(c)]));
    zapssg_->fitRows(int(v.rows.size()) + 1);
    auto& g = Game();
    if (national_) {
        zapssg_->selectRow(v.selectedRow);
    } else if (IsNationalTeamSelected()) {
        ukazatb_->hide();
        zapssg_->clearSelection();
    } else if (v.selectedRow > 0) {
        const TFixture& f = g.LeagueSchedule[round_][v.selectedRow];
        zapssg_->selectCell(v.selectedRow, f.Home == g.UserTeamSlot ? 0 : 1);
    }
    zapssgClick();
}

void Trozlosf::ShowQualifierGroup() {
    const TableView matches = QualifierGroupMatchesView(group_);
    kvzaps_->clear();
    kvzaps_->setRowCount(int(matches.rows.size()) + 1);
    kvzaps_->setHeaderTexts({QString::fromUtf8("Týmy"), "V"});
    for (std::size_t i = 0; i < matches.rows.size(); ++i)
        for (int c = 0; c < 2; ++c) kvzaps_->setCellText(int(i) + 1, c, Q(matches.rows[i].cells[std::size_t(c)]));
    kvzaps_->fitRows(7);
    const TableView table = QualifierGroupView(group_);
    kvtabs_->clear();
    kvtabs_->setRowCount(int(table.rows.size()) + 1);
    kvtabs_->setHeaderTexts({"M", QString::fromUtf8("Tým"), "B", QString::fromUtf8("Skóre")});
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        for (int c = 0; c < 4; ++c) kvtabs_->setCellText(int(i) + 1, c, Q(table.rows[i].cells[std::size_t(c)]));
        if (table.rows[i].user) kvtabs_->setRowColours(int(i) + 1, kZoneChampionsLeague, 0);
    }
    kvtabs_->fitRows(7);
    skupl_->setText(Q(table.heading));
}

void Trozlosf::kvlastClick() {
    group_ = group_ <= 1 ? QualifierGroupCount() : group_ - 1;
    ShowQualifierGroup();
}

void Trozlosf::kvnextClick() {
    group_ = group_ >= QualifierGroupCount() ? 1 : group_ + 1;
    ShowQualifierGroup();
}

void Trozlosf::SpinButton1DownClick() {
    round_ = PreviousRound(round_);
    ShowRoundFixtures();
}

void Trozlosf::SpinButton1UpClick() {
    round_ = NextRound(round_);
    ShowRoundFixtures();
}

void Trozlosf::zapssgClick() {
    auto& g = Game();
    const int r = zapssg_->currentRow(), c = zapssg_->currentColumn();
    ukazatb_->setText("Ukázat");
    if (national_) {
        ukazatb_->setVisible(r >= 1 && !IsNationalTeamSelected());
        if (r >= 1 && r <= 10 && g.QualifierGroups[r].Capacity <= 0)
            ukazatb_->setText(g.QualifierGroups[r].Watch == 1 ? "Sledovat" : "Nesledovat");
        return;
    }
    ukazatb_->setVisible(c >= 0 && r >= 1 && !IsNationalTeamSelected());
    if (c == 2 && r >= 1 && g.LeagueRound <= round_) {
        const TFixture& f = g.LeagueSchedule[round_][r];
        ukazatb_->setText(g.LeagueResults[f.Home][round_].Watch == 1 ? "Sledovat" : "Nesledovat");
        ukazatb_->setVisible(f.Home != g.UserTeamSlot && f.Away != g.UserTeamSlot);
    }
}

void Trozlosf::ukazatbClick() {
    auto& g = Game();
    const int r = zapssg_->currentRow(), c = zapssg_->currentColumn();
    if (r < 1) return;
    if (national_) {
        if (r > 10) return;
        TQualifierMatch& q = g.QualifierGroups[r];
        if (q.Capacity <= 0) {
            q.Watch = q.Watch == 1 ? 0 : 1;
            ukazatb_->setText(q.Watch == 1 ? "Sledovat" : "Nesledovat");
        } else {
            g.MatchScreenMode = "repr";
            g.ShownRound = r;
            g.LastMatch = q.Sides;
            OpenScreen("Tdetailyf");
            g.ShownRound = 0;
            g.MatchScreenMode = "";
        }
        return;
    }
    const TFixture& f = g.LeagueSchedule[round_][r];
    if (c == 0 || c == 1) {
        const int slot = c == 0 ? int(f.Home) : int(f.Away);
        OpenClubTeamScreen(slot);
        ShowRoundFixtures();
    } else if (c == 2 && g.LeagueRound <= round_) {
        // Toggle the watch mark in both clubs' records of the round.
        const int w = g.LeagueResults[f.Home][round_].Watch == 1 ? 0 : 1;
        g.LeagueResults[f.Home][round_].Watch = w;
        g.LeagueResults[f.Away][round_].Watch = w;
        ukazatb_->setText(w == 1 ? "Sledovat" : "Nesledovat");
    } else if (c == 2) {
        g.ShownClub = int(f.Home);
        g.ShownRound = round_;
        g.TeamScreenLeague = g.CurrentLeague.Key.str();
        g.LastMatch = g.LeagueResults[f.Home][round_].Sides;
        g.MatchScreenMode = "";
        OpenScreen("Tdetailyf");
    }
}

void RegisterTableScreens() {
    RegisterScreen("Ttabf", [] {
        auto* s = new Ttabf;
        s->runIn(PopupHost::contentPanel());
        delete s;
    });
    RegisterScreen("Trozlosf", [] {
        auto* s = new Trozlosf;
        s->runIn(PopupHost::contentPanel());
        delete s;
    });
}

}  // namespace tlv
