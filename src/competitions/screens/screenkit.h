#pragma once
// What the competition screens share: the screen colour and background
// picture, the heading label, the zero-size focus panel, crest drawing in
// grid cells and the round trip to a club's team screen.
#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

#include "platform/widgets/screen.h"

class QPainter;

namespace tlv {

// Fixed 640 x 480 in the screens' colour, with the background label `pozadi`
// (under every other control) that takes the screen's picture.
QLabel* StyleCompetitionScreen(ScreenForm* screen);
// The large white heading across the top band.
QLabel* CompetitionHeading(QWidget* parent, const QRect& geometry, int pixels = 22);
// The competition's logo `iliga`, 105 x 42 in the top left corner.
QLabel* CompetitionLogo(QWidget* parent, const QPoint& at = QPoint(8, 4));
// A logo into that place: a picture taller or wider than the place (a
// country's 64 x 64 badge) is made smaller to fit whole, never cut.
void LoadCompetitionLogo(QLabel* logo, const std::string& entry);
// The invisible zero-size panel that takes the keyboard focus, so no control
// shows a focus frame or caret.
QWidget* FocusPanel(QWidget* parent);

// A club's or nation's crest of `size` pixels high at `at` (the crest of
// another size scaled when the cache has none of this one).
void DrawCellCrest(QPainter* p, const QPoint& at, const std::string& name, int size);
// The cell's text at (left + dx, top + dy) in the grid's font and pen.
void DrawCellText(QPainter* p, const QRect& cell, int dx, int dy, const QString& text);

// Opens the team screen on the club of `slot` of LeagueTeams: "vastym" when
// `own`, otherwise "jinytymd", the current league; copies WorkTeam back into
// the slot `backSlot()` names after the screen closed and resets WorkTeam.
void OpenLeagueClub(int slot, bool own, const std::function<int()>& backSlot);

}  // namespace tlv
