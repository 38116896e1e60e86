#include "squad/screens/sestava.h"

#include <QMouseEvent>

#include "engine/world_access.h"
#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "shell/screens/helpf.h"
#include "match/engine/matchstate.h"
#include "world/pictures.h"

namespace tlv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The form glyphs of the symbol font, as arrows.
QString FormArrow(const std::string& glyph) {
    const QString g = QString::fromStdString(glyph);
    if (g.isEmpty()) return {};
    // The symbol font's character codes, whether read as Latin-1 or as the game's code page.
    switch (g[0].unicode()) {
    case 0xE9: return QString::fromUtf8("↑");
    case 0xEC: case 0x11B: return QString::fromUtf8("↗");
    case 0xE8: case 0x10D: return QString::fromUtf8("→");
    case 0xEE: return QString::fromUtf8("↘");
    case 0xEA: case 0x119: return QString::fromUtf8("↓");
    default: return g;
    }
}

QPushButton* Button(QWidget* parent, const char* text, int x, int y, int w = 74, int h = 22) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setGeometry(x, y, w, h);
    return b;
}

constexpr uint32_t kOddRow = 145 | 145 << 8 | 188 << 16;
constexpr uint32_t kEvenRow = 129 | 131 << 8 | 206 << 16;

}  // namespace

Tsestf::Tsestf(QWidget* parent) : ScreenForm(parent) {
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(145, 145, 188));
    setPalette(pal);
    pozadi_ = new QLabel(this);
    pozadi_->setGeometry(0, 0, 640, 480);
    pozadi_->lower();
    znaki_ = new QLabel(this);
    znaki_->setGeometry(504, 56, 134, 193);
    znaki_->setAlignment(Qt::AlignCenter);
    vlajkai_ = new QLabel(this);
    vlajkai_->setGeometry(465, 0, 44, 22);
    hraci_ = new GameGrid(this);
    hraci_->move(2, 5);
    hraci_->setRowPixels(14);
    hraci_->setColumns({129, 11, 25, 14, 54, 14, 14, 12, 25, 10, 12, 10, 17, 63});
    hraci_->selectedColour = 0 | 121 << 8 | 194 << 16;
    hraci_->headerColour = 97 | 97 << 8 | 128 << 16;
    hraci_->viewport()->installEventFilter(this);
    connect(hraci_, &QTableWidget::cellDoubleClicked, this, [this] { hraciDblClick(); });
    // The grid's click acts on the press, as the selection moves; the release
    // that ends a double click is no second click.
    connect(hraci_, &QTableWidget::cellPressed, this, [this] { hraciClick(); });
    sl_ = new QLabel(QString::fromUtf8("⇅"), hraci_);
    sl_->move(107, 1);
    sl_->hide();
    tyml_ = new QLabel(this);
    tyml_->setGeometry(448, 32, 192, 31);
    tyml_->setAlignment(Qt::AlignCenter);
    QFont f("Impact");
    f.setPixelSize(24);
    tyml_->setFont(f);
    tyml_->setStyleSheet("color: white");
    strvymb_ = Button(this, "Střídat", 429, 68);
    prokoub_ = Button(this, "Prodat", 429, 92);
    hostb_ = Button(this, "Hostování", 429, 116);
    zapasyb_ = Button(this, "Zápasy", 429, 140);
    obchodyb_ = Button(this, "Obchody", 429, 164);
    dorostb_ = Button(this, "Dorost", 429, 188);
    propb_ = Button(this, "Uvolnit", 429, 212);
    rozestb_ = Button(this, "Rozestavení", 243, 271, 105);
    souperb_ = Button(this, "Soupeř", 352, 271, 73);
    zpetb_ = Button(this, "Zpět", 482, 445, 120, 29);
    pen_ = Button(this, "€", 623, 1, 16, 16);
    help_ = Button(this, "?", 607, 1, 16, 16);
    connect(pen_, &QPushButton::clicked, this, [] { ShowGameMessage("Peníze", MoneyText(), {"OK"}); });
    connect(help_, &QPushButton::clicked, this, [] {
        ShowHelp(Game().TeamScreenMode.str().find("zapas") != std::string::npos ? "help\\zapas.zkr" : "help\\sestava.zkr");
    });
    connect(strvymb_, &QPushButton::clicked, this, [this] { strvymbClick(); });
    connect(zpetb_, &QPushButton::clicked, this, [this] { zpetbClick(); });
    connect(rozestb_, &QPushButton::clicked, this, [] {
        SquadScreens().FormationMode = "sest";
        OpenScreen("Trozestf");
    });
    connect(souperb_, &QPushButton::clicked, this, [] {
        SquadScreens().FormationMode = "sestsoup";
        OpenScreen("Trozestf");
    });
    connect(zapasyb_, &QPushButton::clicked, this, [] { OpenScreen("Tzapsf"); });
    connect(obchodyb_, &QPushButton::clicked, this, [] { OpenScreen("Tobchodyf"); });

    finp_ = new QWidget(this);
    finp_->setGeometry(447, 265, 178, 144);
    const char* captions[] = {"Peníze:", "Příjem ze zápasů:", "Koupě hráčů:", "Prodej hráčů:", "Peníze z lístků:",
                              "Platy hráčům:", "Sponsoři a TV:", "Stavba stadionu:", "Peníze od UEFA:"};
    for (int i = 0; i < 9; ++i) {
        auto* c = new QLabel(QString::fromUtf8(captions[i]), finp_);
        c->setGeometry(0, i * 16, 90, 15);
        auto* v = new QLabel(finp_);
        v->setGeometry(90, i * 16, 88, 15);
        v->setAlignment(Qt::AlignRight);
        finance_.push_back(v);
    }
    infop_ = new QWidget(this);
    infop_->setGeometry(447, 404, 178, 31);
    stadionl_ = new QLabel(infop_);
    stadionl_->setGeometry(0, 0, 178, 15);
    kapacitl_ = new QLabel(infop_);
    kapacitl_->setGeometry(0, 16, 178, 15);

    taktp_ = new QWidget(this);
    taktp_->setGeometry(12, 308, 218, 153);
    (new QLabel(QString::fromUtf8("Útočnost:"), taktp_))->setGeometry(0, 8, 70, 17);
    utocs_ = new QScrollBar(Qt::Horizontal, taktp_);
    utocs_->setGeometry(72, 8, 145, 17);
    utocs_->setRange(0, 100);
    utocs_->setPageStep(10);
    const char* takerCaptions[] = {"Rohů:", "Přímých kopů:", "Penalt:"};
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QString::fromUtf8(takerCaptions[i]), taktp_))->setGeometry(0, 56 + 32 * i, 78, 22);
        takers_[std::size_t(i)] = new QSpinBox(taktp_);
        takers_[std::size_t(i)]->setGeometry(80, 56 + 32 * i, 41, 22);
        takers_[std::size_t(i)]->setRange(2, 11);
    }
    stylrg_ = new QComboBox(taktp_);
    stylrg_->setGeometry(128, 32, 89, 22);
    for (const char* s : {"Normální", "Přihrávky", "Centry", "Průniky"}) stylrg_->addItem(QString::fromUtf8(s));
    for (int i = 0; i < 10; ++i) {
        markers_[std::size_t(i)] = new QLabel(QString::number(i + 2), this);
        markers_[std::size_t(i)]->setFixedSize(33, 33);
        markers_[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        markers_[std::size_t(i)]->setStyleSheet("background: white; border-radius: 16px; font-weight: bold");
        markers_[std::size_t(i)]->hide();
    }
}

void Tsestf::formShow() {
    auto& g = Game();
    if (g.SimulationMode) {
        setMayClose(true);
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    Ttym& team = g.WorkTeam;
    const bool nationalTeam = g.TeamScreenLeague == "rep";
    // Pictures: background, crest (or national flag), country flag and the kit of the markers.
    QImage img;
    const bool inMatch = g.TeamScreenMode.str().find("zapas") != std::string::npos;
    LoadPicture(img, TablesPicsPath, inMatch ? "taktika.jpg" : "sestava.jpg");
    pozadi_->setPixmap(QPixmap::fromImage(img));
    QImage crest;
    if (nationalTeam) LoadPicture(crest, NationFlagsPath, team.CountryCode.str() + ".png");
    else LoadPicture(crest, CrestsPath + team.CountryCode.str() + "znk", team.Key.str() + ".png");
    znaki_->setPixmap(QPixmap::fromImage(crest));
    QImage flag;
    LoadPicture(flag, FlagsPath, "f_" + team.CountryCode.str() + ".gif");
    vlajkai_->setPixmap(QPixmap::fromImage(flag));
    kit_ = QImage();
    const std::string kitEntry = Utf8Left(team.Key.str() + ".png", 24);
    if (nationalTeam) LoadPictureFromArchive(kit_, NationalKitsPath, kitEntry, 33);
    else if (IsLeagueCountry(team.CountryCode.str()))
        LoadPictureFromArchive(kit_, KitsPath + team.CountryCode.str() + "dresy", kitEntry, 33);
    else LoadPictureFromArchive(kit_, KitsPath + "jinedresy", kitEntry, 33);
    TeamScreenContext ctx;
    ctx.mode = g.TeamScreenMode.str();
    ctx.league = g.TeamScreenLeague.str();
    ctx.opponent = !g.OpponentTeam.Name.empty();
    ctx.dayIdle = Day().DayIdle;
    ctx.formationMode = SquadScreens().FormationMode;
    // In a match the swaps work on the running match's substitution state.
    const TMatchState& ms = MatchState();
    if (ctx.mode == "zapas") {
        substitutions.side = ms.LineupEditSide >= 1 && ms.LineupEditSide <= 2 ? ms.LineupEditSide : 1;
        substitutions.limit = ms.SubstitutionLimit;
        substitutions.made = ms.SubstitutionsMade[substitutions.side];
        substitutions.minute = ms.MatchMinute;
        substitutions.records.clear();
    }
    ctx.matchOver = ms.MatchOver;
    layout_ = MakeTeamScreenLayout(ctx, team);
    swapPending_ = false;
    swapMarkedRow_ = 0;
    sl_->hide();
    tyml_->setText(Q(team.ShortName.empty() ? team.Name.str() : team.ShortName.str()));
    strvymb_->setVisible(layout_.strvymb);
    prokoub_->setVisible(layout_.prokoub);
    hostb_->setVisible(layout_.hostb);
    zapasyb_->setVisible(layout_.zapasyb);
    obchodyb_->setVisible(layout_.obchodyb);
    dorostb_->setVisible(layout_.dorostb);
    propb_->setVisible(layout_.propb);
    souperb_->setVisible(layout_.souperb);
    pen_->setVisible(layout_.pen);
    rozestb_->move(layout_.rozestLeft, layout_.rozestTop);
    strvymb_->setText(QString::fromUtf8(layout_.strvymbPicture == "b_vymenit.gif" ? "Vyměnit" : "Střídat"));
    prokoub_->setText(QString::fromUtf8(layout_.prokoubPicture == "b_koupit.gif" ? "Koupit" : "Prodat"));
    dorostb_->setText(QString::fromUtf8(layout_.dorostbPicture == "b_pratelaky.gif" ? "Přátelák" : "Dorost"));
    finp_->setVisible(layout_.finp);
    infop_->setVisible(layout_.infop);
    taktp_->setVisible(layout_.taktp);
    taktp_->setEnabled(layout_.taktpEnabled);
    for (int c = 0; c < 14; ++c) hraci_->setColumnHidden(c, c >= layout_.columns);
    const std::vector<long long> money = {team.Money,      team.Finance[1], team.Finance[2],
                                          team.Finance[3], team.Finance[4], team.Finance[5],
                                          team.Finance[6], team.Finance[7], team.EuropeanIncome};
    for (std::size_t i = 0; i < finance_.size(); ++i) finance_[i]->setText(Q(FormatMoney64(money[i]) + "€"));
    stadionl_->setText(QString::fromUtf8("Stadion ") + Q(team.StadiumName.str()));
    kapacitl_->setText(QString::fromUtf8("Kapacita ") + QString::number(team.Capacity));
    if (layout_.taktp) {
        utocs_->setValue(team.Attacking);
        for (int i = 0; i < 3; ++i) takers_[std::size_t(i)]->setValue(team.SetPieceTakers[i + 1]);
        const std::string style = team.PlayStyle.str();
        const int idx = style == "n" ? 0 : style == "p" ? 1 : style == "l" ? 2 : style == "b" ? 3 : -1;
        if (idx >= 0) stylrg_->setCurrentIndex(idx);
    }
    if (team.Key.str() != g.LeagueTeams[g.UserTeamSlot].Key.str() &&
        !(IsNationalTeamSelected() && ctx.league == "rep"))
        ChooseOtherClubCaptain(team);
    FillSquadGrid();
    placeMarkers();
}

void Tsestf::drawRow(int r) {
    const SquadRow row = SquadGridRow(Game().WorkTeam, r, Game().TeamScreenMode.str());
    const uint32_t bg = r % 2 ? kOddRow : kEvenRow;
    for (int c = 0; c < 14; ++c) {
        hraci_->setCellText(r, c, c == 7 ? FormArrow(row.cells[std::size_t(c)]) : Q(row.cells[std::size_t(c)]));
        const int64_t cell = row.cellColour[std::size_t(c)];
        hraci_->setCellColours(r, c, cell >= 0 ? cell : bg, c == 7 ? int64_t(row.formColour) : int64_t(row.font));
        if (c == 3 || c == 5 || c == 6 || c == 7)
            if (auto* it = hraci_->item(r, c)) it->setTextAlignment(Qt::AlignCenter);
    }
}

void Tsestf::FillSquadGrid() {
    const auto rows = tlv::FillSquadGrid(Game().WorkTeam, Game().TeamScreenMode.str());
    hraci_->setRowCount(31);
    QStringList header;
    for (const auto& h : rows[0].cells) header << Q(h);
    hraci_->setHeaderTexts(header);
    for (int r = 1; r <= 30; ++r) drawRow(r);
    const int shown = ShownSquadRows(rows);
    hraci_->setRowCount(shown);
    hraci_->fitRows(shown);
}

void Tsestf::placeMarkers() {
    const bool match = Game().TeamScreenMode.str().find("zapas") != std::string::npos;
    const auto m = PlaceFormationMarkers(Game().WorkTeam);
    for (std::size_t i = 0; i < 10; ++i) {
        markers_[i]->setVisible(match && m[i].visible);
        // The kit when the club has one (shifted 4 left and 7 up), else the shirt number.
        if (!kit_.isNull()) {
            markers_[i]->setPixmap(QPixmap::fromImage(kit_));
            markers_[i]->setStyleSheet("");
            markers_[i]->move(m[i].x - 4, m[i].y - 5 - 7);
        } else {
            markers_[i]->move(m[i].x, m[i].y - 5);
        }
    }
}

void Tsestf::hraciDblClick() {
    const std::string mode = Game().TeamScreenMode.str();
    if (mode == "vastym" || mode == "zapas") {
        if (!strvymb_->isVisible()) return;
        if (swapPending_) {
            swapPending_ = false;
            swapMarkedRow_ = 0;
            sl_->hide();
        } else {
            swapPending_ = true;
            swapMarkedRow_ = hraci_->currentRow();
            sl_->show();
        }
        return;
    }
    histClick();
}

void Tsestf::histClick() {
    auto& g = Game();
    const int row = hraci_->currentRow();
    if (row < 1 || row > 30) return;
    // The player goes to the history screen in the scratch slot of LeagueTeams slot 0;
    // a player lent out is taken from the club he plays for.
    const Thrac& p = g.WorkTeam.Players[row];
    Thrac shown = p;
    if (p.Value < 0 && p.ContractYears > 0 && -p.Value <= 25) {
        const Ttym& borrower = g.LeagueTeams[-p.Value];
        const int s = FindPlayerSlot(borrower, p.Name.str());
        if (s > 0) shown = borrower.Players[s];
    }
    g.LeagueTeams[0].Players[0] = shown;
    OpenScreen("Thistf");
    g.LeagueTeams[0].Players[0] = g.BlankTeam.Players[0];
}

void Tsestf::hraciClick() {
    if (!swapPending_) return;
    const int c = hraci_->currentRow(), m = swapMarkedRow_;
    swapPending_ = false;
    swapMarkedRow_ = 0;
    sl_->hide();
    if (c < 1 || m < 1) return;
    const std::size_t recorded = substitutions.records.size();
    if (!TrySwap(Game().WorkTeam, c, m, Game().TeamScreenMode.str(), substitutions)) return;
    if (Game().TeamScreenMode == "zapas" && substitutions.records.size() > recorded) {
        // The substitution goes into the match's records for the engine and the commentary.
        TMatchState& ms = MatchState();
        const int side = substitutions.side;
        ms.SubstitutionsMade[side] = substitutions.made;
        if (substitutions.made >= 1 && substitutions.made <= 5) {
            ms.Substitutions[side][substitutions.made].OffName = substitutions.records.back().first;
            ms.Substitutions[side][substitutions.made].OnName = substitutions.records.back().second;
        }
    }
    drawRow(m);
    drawRow(c);
    if (Game().TeamScreenMode == "zapas") placeMarkers();
}

void Tsestf::hraciRightClick(int row) {
    auto& g = Game();
    if (IsNationalTeamSelected() && SquadScreens().FormationMode == "show") return;
    const bool own = g.WorkTeam.Key.str() == g.LeagueTeams[g.UserTeamSlot].Key.str() ||
                     (IsNationalTeamSelected() && g.WorkTeam.Key.str() == g.CurrentLeague.CountryCode.str());
    if (!own || row < 1 || row > 30) return;
    g.WorkTeam.Captain = g.WorkTeam.Players[row].Name;
    FillSquadGrid();
}

bool Tsestf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hraci_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            hraciRightClick(hraci_->rowAt(int(me->position().y())));
            return true;
        }
    }
    return ScreenForm::eventFilter(watched, event);
}

void Tsestf::zpetbClick() {
    Tactics t;
    t.attacking = utocs_->value();
    for (int i = 0; i < 3; ++i) t.takers[std::size_t(i)] = takers_[std::size_t(i)]->value();
    t.styleIndex = stylrg_->currentIndex();
    if (!LeaveTeamScreen(Game().WorkTeam, Game().TeamScreenMode.str(), t)) {
        FillSquadGrid();
        return;
    }
    finish();
}

void RegisterTeamScreens() {
    RegisterScreen("Tsestf", [] {
        auto* s = new Tsestf;
        s->runIn(PopupHost::contentPanel());
        delete s;
    });
}

}  // namespace tlv
