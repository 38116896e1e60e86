/*
 * Builds the common parts of the competition screens, paints crests and texts in their grid cells,
 * and runs the visit to a club's team screen. The widgets made here belong to the parent passed
 * in, and no state is kept in between. Only the club visit changes the game, handing the club over
 * and back through WorkTeam.
 */
#include "competitions/screens/screenkit.h"

#include <QPainter>

#include "competitions/tables.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/protocol.h"
#include "world/pictures.h"

namespace tlv {

QLabel* StyleCompetitionScreen(ScreenForm* screen) {
    screen->setFixedSize(640, 480);
    screen->setAutoFillBackground(true);
    QPalette pal = screen->palette();
    pal.setColor(QPalette::Window, WinColor(kScreenColour));
    screen->setPalette(pal);
    auto* pozadi = new QLabel(screen);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);
    // Puts the label under controls that already exist as well, so the screen may call this at any
    // point.
    pozadi->lower();
    return pozadi;
}

QLabel* CompetitionHeading(QWidget* parent, const QRect& geometry, int pixels) {
    auto* l = new QLabel(parent);
    QFont f("Impact");
    f.setPixelSize(pixels);
    l->setFont(f);
    l->setStyleSheet("color: white; background: transparent;");
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* CompetitionLogo(QWidget* parent, const QPoint& at) {
    auto* l = new QLabel(parent);
    l->setObjectName("iliga");
    l->setGeometry(QRect(at, QSize(105, 42)));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void LoadCompetitionLogo(QLabel* logo, const std::string& entry) {
    LoadImage(logo, LogosPath, entry);
    const QPixmap shown = logo->pixmap();
    // Only a picture too large in one direction is scaled; others keep their size and are centred.
    // A 64 x 64 badge in the 105 x 42 place becomes 42 x 42.
    if (shown.isNull() || (shown.width() <= logo->width() && shown.height() <= logo->height())) return;
    logo->setPixmap(shown.scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QWidget* FocusPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("Panel5");
    panel->setGeometry(0, 0, 0, 0);
    panel->setFocusPolicy(Qt::StrongFocus);
    return panel;
}

void DrawCellCrest(QPainter* p, const QPoint& at, const std::string& name, int size) {
    if (const QImage* crest = GetCrest(name, size); crest && !crest->isNull()) {
        p->drawImage(at, *crest);
        return;
    }
    // Tried from the largest down, so a 16 pixel crest is shrunk from 23 if that exists. When no
    // size is found, nothing is drawn.
    for (int other : {23, 19, 16}) {
        if (other == size) continue;
        const QImage* crest = GetCrest(name, other);
        if (crest && !crest->isNull()) {
            p->drawImage(at, crest->scaledToHeight(size, Qt::SmoothTransformation));
            return;
        }
    }
}

void DrawCellText(QPainter* p, const QRect& cell, int dx, int dy, const QString& text) {
    p->drawText(QRect(cell.left() + dx, cell.top() + dy, cell.width() - dx, cell.height() - dy),
                Qt::AlignLeft | Qt::AlignTop, text);
}

void OpenLeagueClub(int slot, bool own, const std::function<int()>& backSlot) {
    auto& g = Game();
    // OpenScreen gets only a name, so mode, league and club must be set before it.
    g.TeamScreenMode = own ? "vastym" : "jinytymd";
    g.TeamScreenLeague = g.CurrentLeague.Key.str();
    g.WorkTeam = g.LeagueTeams[slot];
    OpenScreen("Tsestf");
    // Asked only after the screen returns, so the caller can name a slot that changed meanwhile. A
    // result outside 1 to TeamCount, such as 0, drops the edited copy.
    const int back = backSlot();
    if (back >= 1 && back <= g.CurrentLeague.TeamCount) g.LeagueTeams[back] = g.WorkTeam;
    g.WorkTeam = g.LeagueTeams[0];
    g.TeamScreenMode = "";
}

}  // namespace tlv
