#pragma once
// THriste, the drawn pitch of a watched match, seen from above: the home
// team defends the left end, x runs along the pitch and y across it, in
// pixels of the 284 x 260 view. The two teams stand as kit sprites with their
// shirt numbers (the line-up slot of the formation grid's cell), the ball,
// the name of the player on the ball, event banners and the animations of
// passes, shots, tackles, runs, corners and penalties.
//
// Every drawing happens on QImages; what is shown goes to a PitchScreen at
// once and every wait is the screen's (AnimDelay), so the same renderer
// draws into the live window, into PNG files or nowhere. What it draws by
// chance comes from the generator it is given (the screens' own), never from
// the game's.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "match/engine/matchstate.h"
#include "world/records.h"

namespace tlv {

class RandomStream;

namespace match {

// Where the renderer's pictures go.
class PitchScreen {
public:
    virtual ~PitchScreen() = default;
    // The view's picture after a drawing that shows at once.
    virtual void showPitch(const QImage& /*view*/) {}
    // AnimDelay: waits; a wait of 500 ms or more then lets the window
    // process its pending messages.
    virtual void animWait(int /*ms*/) {}
};

inline constexpr int kViewWidth = 284;
inline constexpr int kViewHeight = 260;

// The colour classes of a kit's centre block (x 5..20, y 9..24): the letters
// of every class counted 20 times or more, in the order b, w, r, a, g, u, y;
// else the single most counted one ("b" when none counted).
std::string KitColourClasses(const QImage& kit);
// The most frequent exact colour of the centre block (the first of equals);
// the colour of pixel (20, 24) when nothing counted.
QColor DominantKitColour(const QImage& kit);
// White on a dark colour (R + G + B < 352), else black.
QColor ContrastColour(const QColor& colour);

// y of the top of the sprite standing at (column, row) of a team's layer:
// the row's players are spread over 242 pixels (202, centred, for at most
// three), the away team's in reverse order so that the columns face.
int PlayerCellY(const TFormationGrid& grid, int team, int column, int row);
inline int PlayerCellCentreY(const TFormationGrid& grid, int team, int column, int row) {
    return PlayerCellY(grid, team, column, row) + 17;
}
// x of the sprite and of the ball of a player of rows 1, 3, 5 (row 0 counts
// as row 1).
int SpriteX(int team, int row);
int BallX(int team, int row);

// The kit picture a team wears: archive and entry by today's day code (the
// national kits on "r" and "m", and for the home team on "o"; the league
// country's archive, else "jinedresy").
struct KitSource {
    std::string archive, entry;
};
KitSource KitArchive(const Ttym& team, const std::string& dayCode, bool home);

// The points of a ball flight, y before x as the animations pass them: one
// point per 8 pixels of distance (rounded up), none when start = end.
std::vector<QPoint> BallLinePoints(int y1, int x1, int y2, int x2);
// A quarter circle over the chord, turning the other way when x1 < x2 and
// once more when flipped.
std::vector<QPoint> BallArcPoints(int y1, int x1, int y2, int x2, bool flip);
// The pressing defenders of a ball carrier: shirt numbers of the other team
// around the facing cell, at most three; d is +1 or -1.
std::vector<int> PressingDefenders(const TFormationGrid& grid, int side, int fromCol, int fromRow, int d);
// The side they press from: +1 from column 4 on for a pass, from column 5 on
// for a shot; else -1.
inline int PressDirection(int fromCol, bool shot) { return (shot ? fromCol > 4 : fromCol >= 4) ? 1 : -1; }

// A sprite of a prepared picture: its top left corner, team and shirt.
struct SpriteAt {
    int x = 0, y = 0, team = 0, shirt = 0;
    bool operator==(const SpriteAt&) const = default;
};
// The players of a corner before the kick: the five attackers and five
// defenders in their columns, the other outfield players of both teams who
// are not sent off or injured at their places (five at most each, in slot
// order), the taker at the flag.
std::vector<SpriteAt> CornerPlayers(const Ttym& attacking, const Ttym& defending, int side, int corner, int taker,
                                    const int* attackers, const int* defenders);

class THriste {
public:
    // Copies both teams, loads the kits, the sprites and the fonts. `frame`
    // is the presentation screen's background, drawn over every prepared
    // pitch at (-178, -220). Raises GameError when a picture cannot be
    // decoded.
    THriste(const Ttym& home, const Ttym& away, PitchScreen& screen, const QImage& frame, RandomStream& random);

    void SetTeams(const Ttym& home, const Ttym& away);
    void DrawPitch(int side);
    bool IsLineupShown() const { return lineupShown_; }
    void ClearLineupShown() { lineupShown_ = false; }
    void ShowLineup(const TFormationGrid& grid, int ballColumn, int ballRow, int side, int ball);
    // Draws the players onto a copy of the prepared pitch, shows it and
    // returns it (the animations' background).
    QImage DrawPlayers(const TFormationGrid& grid, int highlight, int side, int ball, const std::vector<int8_t>& exclusions);
    void DrawPlayerSprite(QImage& canvas, int x, int y, int team, int shirt, const std::string& label, int ball) const;
    void DrawBall(QImage& canvas, int x, int y) const;
    void ShowEventBanner(const std::string& key, const std::string& name, const std::string& team, bool overlay);
    void AnimDelay(int ms) { screen_.animWait(ms < 0 ? 0 : ms); }

    // The animations.
    void AnimateBallLine(const QImage& background, int y1, int x1, int y2, int x2, int delay);
    void AnimateBallArc(const QImage& background, int y1, int x1, int y2, int x2, bool flip, int delay);
    void AnimateBallArcKeeper(const QImage& background, int y1, int x1, int y2, int x2, bool flip, int delay, int keeperX,
                              int keeperY);
    void AnimatePass(const TFormationGrid& grid, int side, int fromCol, int fromRow, int toCol, int toRow, bool press);
    void AnimateBallFlight(const TFormationGrid& grid, int side, int fromCol, int fromRow, int toCol, int toRow);
    // -1, or for depth -2 whether the ball went out low (1) or high (0).
    int AnimateShot(const TFormationGrid& grid, int side, int fromCol, int fromRow, int lane, int depth, bool press);
    void AnimateTackle(const TFormationGrid& grid, int side, int shirt, int col, int row, bool wins);
    void AnimatePlayerMove(const TFormationGrid& grid, int side, int colA, int rowA, int colB, int rowB, int ball,
                           int highlight);
    void AnimateCorner(int side, int corner, int taker, int kind, int p, const int* attackers, const int* defenders);
    void AnimatePenalty(int side, int taker, int outcome, int goals1, int goals2, bool showScore);

    // The view's picture; SetView puts another one (the window's backdrop)
    // into it and shows it.
    const QImage& view() const { return view_; }
    void SetView(const QImage& picture);
    const QImage& pitchBitmap() const { return pitchBitmap_; }
    const QImage& kit(int team) const { return team == 1 ? homeKit_ : awayKit_; }
    QColor kitColour(int team) const { return kitColour_[team == 1 ? 1 : 2]; }
    QColor numberColour(int team) const { return team == 1 ? homeNumber_ : awayNumber_; }
    const Ttym& team(int t) const { return t == 1 ? home_ : away_; }

private:
    void LoadGraphics();
    std::string Surname(int team, int shirt) const;
    // Shows the background with the ball (and whatever `extra` draws) and waits.
    template <typename Extra>
    void Frame(const QImage& background, QPoint ball, int delay, Extra&& extra);
    void Frame(const QImage& background, QPoint ball, int delay);
    void Show();
    // The start of a pass or a shot: the background without the pressing
    // defenders; when pressed, the carrier is shown with them beside him for
    // a second. `from` gets the ball's start.
    QImage CarrierStart(const TFormationGrid& grid, int side, int fromCol, int fromRow, bool press, bool shot, QPoint& from);
    // The pressing defenders beside the carrier (drawn onto the background).
    void DrawPressing(QImage& background, const std::vector<int>& shirts, int side, int ballX, int ballY) const;

    Ttym home_, away_;
    PitchScreen& screen_;
    QImage frame_;
    RandomStream& random_;
    bool lineupShown_ = false;
    QImage view_;
    QImage homeKit_, awayKit_, goalie_, ball_, cornerFlag_, pitchBitmap_;
    QColor kitColour_[3];
    QColor homeNumber_, awayNumber_;
    QFont labelFont_, numberFont_, bannerFont_, penaltyFont_;
};

}  // namespace match
}  // namespace tlv
