/*
 * Draws the small pitch of a watched match into one image and plays short animations on it. Free
 * functions measure kit colours and turn grid cells, passes, shots and corners into pixel
 * positions; the THriste methods draw with them. DrawPitch prepares the empty pitch, DrawPlayers
 * puts both teams on a copy of it, and the frames of a moving ball or player start again from such
 * a background, so nothing leaves a trail. The result collects in view_, which keeps the last
 * frame until the next drawing. Without an earlier DrawPitch the players stand on black.
 */
#include "match/present/pitch.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/pictures.h"

namespace tlv::match {
namespace {

// The colour of a kit pixel; outside the picture it counts as the
// transparent black every test skips.
QRgb KitPixel(const QImage& kit, int x, int y) {
    if (x < 0 || y < 0 || x >= kit.width() || y >= kit.height()) return qRgba(0, 0, 0, 0);
    return kit.pixel(x, y);
}

QFont PitchFont(const char* family, int size, bool bold) {
    QFont f(family);
    // A pixel size keeps the text in proportion to the fixed pictures whatever the resolution of
    // the display.
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on part
    // of it.
    img.fill(Qt::black);
    return img;
}

// A picture that is null is skipped, and parts outside the canvas are cut off. The callers use
// this with negative positions to show only a section of the large frame.
void DrawAt(QImage& canvas, int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    QPainter p(&canvas);
    p.drawImage(x, y, picture);
}

// Delphi's Round: to the nearest integer, halves to even.
int RoundEven(double v) { return int(std::nearbyint(v)); }

// One frame for every 8 pixels of distance, rounded up: 80 pixels give 40 / 4 = 10 frames. Equal
// points give 0. The coordinates come as y before x, here and in the other path functions.
int FrameCount(int y1, int x1, int y2, int x2) {
    return int(std::ceil(std::hypot((x2 - x1) / 2.0, (y2 - y1) / 2.0) / 4.0));
}

// Columns 0 and 8 and row 0 lie within the array although players are drawn only from columns 1 to
// 7 and rows 1, 3 and 5. Anything further out throws instead of reading foreign memory.
int Cell(const TFormationGrid& grid, int team, int col, int row) {
    if (team < 0 || team > 2 || col < 0 || col > 8 || row < 0 || row > 6)
        throw RangeError("pitch cell outside the formation grid");
    return grid[team][col][row];
}

int8_t Code(int shirt, int team) { return int8_t(shirt + 10 * team); }

}  // namespace

// ---- kit colours ----

std::string KitColourClasses(const QImage& kit) {
    // Counts in the order of the result: b, w, r, a, g, u, y.
    static const char kLetters[] = {'b', 'w', 'r', 'a', 'g', 'u', 'y'};
    // The sample is the 16 by 16 square in the middle of the kit, 256 pixels. The tests below run
    // in order and the first match wins: a light blue pixel with red under 80 is already taken by
    // the green test, so the last test only sees red from 80 to 124.
    int counts[7] = {};
    for (int x = 5; x <= 20; ++x)
        for (int y = 9; y <= 24; ++y) {
            const QRgb c = KitPixel(kit, x, y);
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (r == 49 && g == 49 && b == 49) continue;
            if (r < 2 && g < 2 && b < 2) continue;
            if (r > 253 && g > 253 && b > 253) continue;
            if (r < 50 && g < 50 && b < 50) ++counts[0];
            else if (r > 200 && g > 200 && b > 200) ++counts[1];
            else if (r > 120 && (g < 80 || b < 80)) ++counts[g > 120 ? 6 : 2];
            else if (g > 120 && (r < 80 || b < 80)) ++counts[4];
            else if (b > 120 && (g < 80 || r < 80)) ++counts[5];
            else if (b > 195 && r < 125 && g > 165) ++counts[3];
        }
    std::string out;
    // A class needs 20 of the 256 pixels, so small trimmings do not count. A kit can have several
    // letters, always in the order of kLetters, which lets two results be compared as plain
    // strings.
    for (int i = 0; i < 7; ++i)
        if (counts[i] >= 20) out += kLetters[i];
    // With no class over the limit the most frequent one is used; a tie goes to the earlier
    // letter, and no counts at all give 'b'. The result is therefore never empty.
    if (out.empty()) {
        int best = 0;
        for (int i = 1; i < 7; ++i)
            if (counts[i] > counts[best]) best = i;
        out = kLetters[best];
    }
    return out;
}

QColor DominantKitColour(const QImage& kit) {
    // Exact colours are counted here, not classes, so two close shades compete with each other.
    std::vector<std::pair<QRgb, int>> seen;
    QRgb last = 0;
    for (int x = 5; x <= 20; ++x)
        for (int y = 9; y <= 24; ++y) {
            const QRgb c = KitPixel(kit, x, y) & 0xFFFFFF;
            last = c;
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (r == 49 && g == 49 && b == 49) continue;
            if (r < 2 && g < 2 && b < 2) continue;
            // Catches dark pixels which the test above lets through, such as (3, 1, 1) with a sum
            // of 5.
            if (r + g + b < 6) continue;
            if (r > 253 && g > 253 && b > 253) continue;
            bool found = false;
            for (auto& [colour, n] : seen)
                if (colour == c) {
                    ++n;
                    found = true;
                    break;
                }
            if (!found) seen.emplace_back(c, 1);
        }
    // When every pixel was skipped, as in a plain black or white kit, the last one sampled gives
    // the colour, so a white kit still yields white.
    if (seen.empty()) return QColor(qRed(last), qGreen(last), qBlue(last));
    std::size_t best = 0;
    // The strict comparison lets the colour found first win a tie.
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (seen[i].second > seen[best].second) best = i;
    const QRgb c = seen[best].first;
    return QColor(qRed(c), qGreen(c), qBlue(c));
}

// The sum of the three channels decides: (200, 100, 50) makes 350 and gets white, (200, 100, 52)
// makes 352 and gets black.
QColor ContrastColour(const QColor& c) {
    return c.red() + c.green() + c.blue() < 352 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0, 0, 0);
}

// ---- geometry ----

int PlayerCellY(const TFormationGrid& grid, int team, int column, int row) {
    // Players are spread evenly by their order in the row, not by their column: n counts the
    // occupied cells and k is the place of the wanted one. An empty column leaves k at 0 and gives
    // a position outside the spread.
    int n = 0, k = 0;
    for (int c = 1; c <= 7; ++c)
        if (Cell(grid, team, c, row) > 0) {
            ++n;
            if (c == column) k = n;
        }
    // Three players use 202 pixels in steps of 202 / 4 = 50 from offset 20, so team 1 stands at y
    // 48, 98 and 148. With more than three the full 242 pixels are used. Team 2 counts from the
    // other end, because it faces the other way: its first player gets 148.
    const int span = n > 3 ? 242 : 202;
    const int step = span / (n + 1);
    const int offset = (242 - span) / 2;
    if (team == 1) return offset + k * step - 22;
    return (n - k + 1) * step + offset - 22;
}

int SpriteX(int team, int row) {
    const int i = row / 2 + 1;
    return team == 1 ? (4 - i) * 80 - 41 : i * 80 - 16;
}

// The 8 is the same offset at which DrawPlayerSprite puts the ball on an outfield player, so a
// flight starts and ends at his feet.
int BallX(int team, int row) { return SpriteX(team, row) + 8; }

KitSource KitArchive(const Ttym& team, const std::string& day, bool home) {
    // Day codes "r" and "m" choose the national archive for both teams, "o" for the home team
    // only. This is decided before the country, which then no longer matters.
    const bool national = day == "r" || day == "m" || (home && day == "o");
    const std::string entry = team.Key.str() + ".png";
    if (national) return {NationalKitsPath, entry};
    if (IsLeagueCountry(team.CountryCode.str())) return {KitsPath + team.CountryCode.str() + "dresy", entry};
    return {KitsPath + "jinedresy", entry};
}

std::vector<QPoint> BallLinePoints(int y1, int x1, int y2, int x2) {
    std::vector<QPoint> out;
    const int n = FrameCount(y1, x1, y2, x2);
    // The start point is left out and the last point is exactly the target, since k / n is then 1.
    // Multiplying before dividing keeps rounding errors from adding up along the way.
    for (int k = 1; k <= n; ++k) out.emplace_back((x2 - x1) * k / n + x1, (y2 - y1) * k / n + y1);
    return out;
}

// The path is a quarter circle through both points, with as many frames as the straight line. From
// (0, 0) to (80, 0) it takes 10 frames and passes about 17 pixels above the middle.
std::vector<QPoint> BallArcPoints(int y1, int x1, int y2, int x2, bool flip) {
    std::vector<QPoint> out;
    const double h = std::hypot((x2 - x1) / 2.0, (y2 - y1) / 2.0);
    const int n = int(std::ceil(h / 4.0));
    // Equal points must leave here, because h is a divisor below.
    if (n == 0) return out;
    double theta = M_PI / 2;
    // Changing the sign by direction makes flights to the right and to the left both bend upwards
    // on the screen; flip turns the bend over.
    if (x1 < x2) theta = -theta;
    if (flip) theta = -theta;
    const double r = theta == 0 ? 0.0 : h / std::tan(theta / 2);
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // The centre lies on the perpendicular through the middle of the chord, at distance r. The
    // start point is then turned around it by growing parts of theta.
    const double cx = mx + ((y2 - y1) / 2.0) / h * r;
    const double cy = my - ((x2 - x1) / 2.0) / h * r;
    const double ax = x1 - cx, ay = y1 - cy;
    for (int k = 1; k <= n; ++k) {
        const double phi = k * theta / n;
        out.emplace_back(RoundEven(cx + ax * std::cos(phi) + ay * std::sin(phi)),
                         RoundEven(cy + ay * std::cos(phi) - ax * std::sin(phi)));
    }
    return out;
}

std::vector<int> PressingDefenders(const TFormationGrid& grid, int side, int fromCol, int fromRow, int d) {
    const int other = side % 2 + 1;
    // The other team numbers its cells from its own side, so the cell facing (column, row) is (8 -
    // column, 6 - row).
    const int row = 6 - fromRow, col = 8 - fromCol;
    std::vector<int> out;
    auto take = [&](int c) {
        // The limit of three and the column check both belong here, as the search below runs past
        // the edges of the row, where Cell would throw.
        if (out.size() < 3 && c >= 1 && c <= 7 && Cell(grid, other, c, row) > 0) out.push_back(Cell(grid, other, c, row));
    };
    take(col);
    // Nearest first, and d decides which neighbour precedes at equal distance. From column 3 with
    // d = 1 the order is 5, 4, 6, 3, 7. Six steps reach the whole row from any column.
    for (int k = 1; k <= 6; ++k) {
        take(col - d * k);
        take(col + d * k);
    }
    return out;
}

// The order of the result is the order of drawing, so the taker, added last, lies on top. Both
// lists must hold five entries; 0 or less marks an empty place.
std::vector<SpriteAt> CornerPlayers(const Ttym& attacking, const Ttym& defending, int side, int corner, int taker,
                                    const int* attackers, const int* defenders) {
    std::vector<SpriteAt> out;
    const int defX = side == 1 ? 228 : 31, attX = side == 1 ? 204 : 55;
    const int att = side == 1 ? 1 : 2, def = side == 1 ? 2 : 1, s = side == 1 ? -1 : 1;
    for (int i = 0; i <= 4; ++i) {
        // The five pairs stand 25 pixels apart, at y 50 to 150. AnimateCorner works out the same
        // places again for the pair that meets the ball.
        const int y = (i + 1) * 25 + 25;
        if (attackers[i] > 0) out.push_back({attX, y, att, attackers[i]});
        if (defenders[i] > 0) out.push_back({defX, y, def, defenders[i]});
    }
    auto listed = [](const int* list, int slot) {
        for (int i = 0; i <= 4; ++i)
            if (list[i] == slot) return true;
        return false;
    };
    auto available = [](const Thrac& p) { return p.SentOffInMatch == 0 && p.Injury == 0; };
    static const int kDefPlaces[5][2] = {{67, 90}, {67, -90}, {45, 0}, {15, 35}, {15, -35}};
    static const int kAttPlaces[5][2] = {{-15, 35}, {-15, -35}, {30, 68}, {30, -68}, {0, 0}};
    int k = 0;
    // The free places go to the first fit players in slot order who are not in a pair already.
    // Slot 1 is left out, as the goalkeeper is drawn separately. With fewer than five such players
    // the remaining places stay empty.
    for (int slot = 2; slot <= 11 && k < 5; ++slot)
        if (available(defending.Players[slot]) && !listed(defenders, slot)) {
            // The table holds offsets from the middle of the pitch, and s mirrors them for the
            // goal attacked. The first defender stands at x 142 + 67 - 13 = 196 for side 1 and at
            // 142 - 67 - 13 = 62 for side 2.
            out.push_back({142 - s * kDefPlaces[k][0] - 13, kDefPlaces[k][1] + 98, def, slot});
            ++k;
        }
    k = 0;
    for (int slot = 2; slot <= 11 && k < 5; ++slot)
        if (slot != taker && available(attacking.Players[slot]) && !listed(attackers, slot)) {
            out.push_back({142 - s * kAttPlaces[k][0] - 13, kAttPlaces[k][1] + 98, att, slot});
            ++k;
        }
    // AnimateCorner starts the ball from these same coordinates, so the two must be changed
    // together.
    if (taker > 0) out.push_back({side == 1 ? 249 : 8, corner == 0 ? 2 : 189, att, taker});
    return out;
}

// ---- the renderer ----

THriste::THriste(const Ttym& home, const Ttym& away, PitchScreen& screen, const QImage& frame, RandomStream& random)
    : home_(home), away_(away), screen_(screen), frame_(frame), random_(random), view_(Blank(kViewWidth, kViewHeight)) {
    LoadGraphics();
}

// Only the team data is replaced. Kits and number colours stay as loaded by the constructor, which
// makes this cheap enough to call before each drawing of the pitch.
void THriste::SetTeams(const Ttym& home, const Ttym& away) {
    home_ = home;
    away_ = away;
}

void THriste::LoadGraphics() {
    const std::string day = Game().DayCode.str();
    auto load = [](const KitSource& s) {
        QImage kit;
        LoadPictureFromArchive(kit, s.archive, s.entry, 26);
        return kit;
    };
    homeKit_ = load(KitArchive(home_, day, true));
    awayKit_ = load(KitArchive(away_, day, false));
    // A kit the archive does not hold is replaced by a neutral one.
    if (homeKit_.width() == 0) homeKit_ = load({NationalKitsPath, "fij.png"});
    if (awayKit_.width() == 0) awayKit_ = load({NationalKitsPath, "zim.png"});
    // The colour is taken after a missing kit has been replaced, so the number suits the kit
    // really drawn.
    kitColour_[1] = DominantKitColour(homeKit_);
    homeNumber_ = ContrastColour(kitColour_[1]);
    // Kits of the same colour classes clash: the away team changes.
    const std::string homeClasses = KitColourClasses(homeKit_);
    // Only identical letters count as a clash: "bw" against "b" leaves both kits alone. The home
    // team keeps its kit, and the replacement depends on whether that has yellow in it.
    if (homeClasses == KitColourClasses(awayKit_))
        awayKit_ = load({NationalKitsPath, homeClasses.find('y') != std::string::npos ? "fij.png" : "zim.png"});
    // Must follow the possible change of kit above, or the away numbers would be coloured for the
    // old one.
    kitColour_[2] = DominantKitColour(awayKit_);
    awayNumber_ = ContrastColour(kitColour_[2]);
    kitColour_[0] = QColor(0, 0, 0);
    LoadPicture(goalie_, PitchPicsPath, "goalie.png");
    LoadPicture(ball_, PitchPicsPath, "mic2.png");
    LoadPicture(cornerFlag_, PitchPicsPath, "roh.png");
    labelFont_ = PitchFont("Arial Narrow", 10, true);
    numberFont_ = PitchFont("Arial Narrow", 9, true);
    bannerFont_ = PitchFont("Arial Narrow", 10, false);
    penaltyFont_ = PitchFont("Arial", 40, true);
}

std::string THriste::Surname(int team, int shirt) const {
    // A shirt outside the player array gives an empty name, and DrawPlayerSprite draws no label
    // for that.
    if (shirt < 0 || shirt > 30) return {};
    return PlayerSurname(this->team(team).Players[shirt].Name.str());
}

void THriste::Show() { screen_.showPitch(view_); }

void THriste::SetView(const QImage& picture) {
    // Converting keeps view_ in the same format as the blank images used elsewhere.
    view_ = picture.isNull() ? Blank(kViewWidth, kViewHeight) : picture.convertToFormat(QImage::Format_RGB32);
    Show();
}

// Prepares pitchBitmap_ only; nothing changes on the screen until the players are drawn on it.
void THriste::DrawPitch(int side) {
    QImage pitch;
    LoadPicture(pitch, PitchPicsPath, "hriste2.bmp");
    if (side == 2) pitch = pitch.mirrored(true, false);
    // Cut or extended to the view, not scaled.
    pitchBitmap_ = Blank(kViewWidth, kViewHeight);
    DrawAt(pitchBitmap_, 0, 0, pitch);
    // The frame goes on after the mirroring, so it looks the same for both sides. The offset shows
    // its section starting at (178, 220).
    DrawAt(pitchBitmap_, -178, -220, frame_);
}

void THriste::ShowLineup(const TFormationGrid& grid, int ballColumn, int ballRow, int side, int ball) {
    lineupShown_ = true;
    DrawPlayers(grid, Cell(grid, side, ballColumn, ballRow), side, ball, {});
}

QImage THriste::DrawPlayers(const TFormationGrid& grid, int highlight, int side, int ball,
                            const std::vector<int8_t>& exclusions) {
    // A copy keeps the prepared pitch clean for the next call.
    QImage background = pitchBitmap_.isNull() ? Blank(kViewWidth, kViewHeight) : pitchBitmap_.copy();
    // Only the goalkeeper of the goal under attack.
    DrawPlayerSprite(background, side == 1 ? 252 : 8, 101, 2, 1, {}, 0);
    // The attacking side is drawn second, so its players lie over the defenders where they meet.
    const int layers[2] = {side == 1 ? 2 : 1, side == 1 ? 1 : 2};
    for (int t : layers)
        for (int i = 1; i <= 3; ++i) {
            const int r = 2 * i - 1;
            for (int c = 1; c <= 7; ++c) {
                const int s = Cell(grid, t, c, r);
                // Besides empty cells this skips players whom the caller draws itself, and the
                // value 100 with which AnimatePlayerMove reserves a cell.
                if (s < 1 || s > 99 || !ByteNotInList(Code(s, t), exclusions)) continue;
                const int x = t == 2 ? 80 * i - 16 : (4 - i) * 80 - 41;
                const bool lit = t == side && s == highlight;
                DrawPlayerSprite(background, x, PlayerCellY(grid, t, c, r), t, s, lit ? Surname(t, s) : std::string(),
                                 lit ? ball : 0);
            }
        }
    // QImage shares pixels until one copy is written to, so later drawing on view_ leaves the
    // returned background unchanged. The animations rely on this for each frame.
    view_ = background;
    Show();
    return background;
}

void THriste::DrawPlayerSprite(QImage& canvas, int x, int y, int t, int s, const std::string& label, int ball) const {
    // Shirt 1 gets the goalkeeper's picture whichever team is given. The ball, the label and the
    // number follow in this order, so the number stays readable.
    DrawAt(canvas, x, y, s == 1 ? goalie_ : t != 1 ? awayKit_ : homeKit_);
    if (ball) {
        if (s < 2) DrawBall(canvas, x + 6, y + 6);
        else DrawBall(canvas, x + 8, y + 17);
    }
    if (!label.empty()) {
        const QString text = QString::fromStdString(label).toUpper();
        const int w = QFontMetrics(labelFont_).horizontalAdvance(text);
        // The text is centred on x + 13; a name 40 pixels wide starts at x - 7.
        DrawSmoothText(canvas, x + 13 - w / 2, y + 26, Qt::black, text, labelFont_, Qt::white);
    }
    const QString number = QString::number(s);
    const QColor colour = s == 1 ? QColor(Qt::white) : t != 1 ? awayNumber_ : homeNumber_;
    const QColor back = kitColour_[t == 1 ? 1 : 2];
    if (s < 2) DrawSmoothText(canvas, x + 9, y + 2, QColor(), number, numberFont_, colour);
    else if (s < 10) DrawSmoothText(canvas, x + 11, y + 3, back, number, numberFont_, colour);
    else DrawSmoothText(canvas, x + 8, y + 3, back, number, numberFont_, colour);
}

void THriste::DrawBall(QImage& canvas, int x, int y) const { DrawAt(canvas, x, y, ball_); }

// Shows the banner for a moment and then puts the old picture back, so an animation can go on from
// the view as it was.
void THriste::ShowEventBanner(const std::string& key, const std::string& name, const std::string& team, bool overlay) {
    // Taken before anything is drawn, since view_ itself is painted over below.
    const QImage saved = view_.copy(0, 0, kViewWidth, 222);
    if (overlay) {
        QImage scene;
        LoadPicture(scene, MatchThemesPath, key == "on" || key == "off" ? "onoff.jpg" : key + ".jpg");
        DrawAt(view_, 0, 0, scene);
        DrawAt(view_, -178, -220, frame_);
    }
    QImage icon;
    LoadPicture(icon, PitchPicsPath, "ico_" + key + ".png");
    // For a penalty the name passed in is not used, only the team.
    const QString text = QString::fromStdString(key == "penalty" ? "PENALTA (" + team + ")" : name + " (" + team + ")");
    const int w = QFontMetrics(bannerFont_).horizontalAdvance(text);
    const int iw = icon.width();
    // Icon and text are centred as one block on x 142. An icon of 20 and a text of 100 pixels give
    // tx = 10 + 142 - 50 = 102, and the bar runs from 81 to 212.
    const int tx = iw / 2 + 142 - w / 2;
    const int right = iw / 2 + w / 2 + 142;
    {
        // The block ends the painter before the view is handed to the screen.
        QPainter p(&view_);
        p.fillRect(QRect(tx - 1 - iw, 181, right + 10 - (tx - 1 - iw), 205 - 181), QColor(0x39, 0x38, 0x64));
        if (!icon.isNull()) p.drawImage(tx - 6 - iw, 202 - icon.height(), icon);
        p.setFont(bannerFont_);
        p.setPen(Qt::white);
        p.drawText(QRect(tx, 184, kViewWidth, 30), Qt::AlignLeft | Qt::AlignTop, text);
    }
    Show();
    AnimDelay(key == "on" || key == "off" ? 1000 : 1500);
    {
        QPainter p(&view_);
        p.drawImage(0, 0, saved);
    }
    Show();
}

// ---- frames and ball paths ----

template <typename Extra>
void THriste::Frame(const QImage& background, QPoint ball, int delay, Extra&& extra) {
    // Starting from the background removes the ball of the frame before. Extra drawings come under
    // the ball.
    view_ = background;
    extra(view_);
    DrawBall(view_, ball.x(), ball.y());
    Show();
    AnimDelay(delay);
}

void THriste::Frame(const QImage& background, QPoint ball, int delay) {
    Frame(background, ball, delay, [](QImage&) {});
}

void THriste::AnimateBallLine(const QImage& background, int y1, int x1, int y2, int x2, int delay) {
    for (const QPoint& p : BallLinePoints(y1, x1, y2, x2)) Frame(background, p, delay);
}

void THriste::AnimateBallArc(const QImage& background, int y1, int x1, int y2, int x2, bool flip, int delay) {
    for (const QPoint& p : BallArcPoints(y1, x1, y2, x2, flip)) Frame(background, p, delay);
}

void THriste::AnimateBallArcKeeper(const QImage& background, int y1, int x1, int y2, int x2, bool flip, int delay,
                                   int keeperX, int keeperY) {
    const std::vector<QPoint> points = BallArcPoints(y1, x1, y2, x2, flip);
    // With 10 points, half is 5: up to the fifth the goalkeeper stands still, at the tenth he is
    // at x2 - 6, where the ball sits at his sprite's own ball offset. Going from 252 towards a
    // ball at 224 he is at 232 in frame 8.
    const double half = points.size() / 2.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int k = int(i) + 1;
        // The goalkeeper waits for half the flight, then goes to meet the ball.
        const int kx = k <= half ? keeperX : RoundEven((k - half) / half * (x2 - 6 - keeperX) + keeperX);
        Frame(background, points[i], delay,
              [&](QImage& v) { DrawPlayerSprite(v, kx, keeperY, 1, 1, {}, 0); });
    }
}

void THriste::DrawPressing(QImage& background, const std::vector<int>& shirts, int side, int ballX, int ballY) const {
    const int other = side % 2 + 1;
    const int count = int(shirts.size());
    // Three defenders stand at 42 and 17 above and 8 below the ball's y, so the middle one is
    // level with the carrier's sprite. The two limits move the whole stack to keep it in the
    // pitch: for a ball at y 200 it starts at 140, not 158.
    int y = ballY - 42;
    if (y < 2) y = 2;
    if (count * 25 + y > 215) y = 215 - 25 * count;
    // This is 25 pixels from the carrier's sprite, on the side of the goal he attacks.
    const int x = side == 1 ? ballX + 17 : ballX - 33;
    for (int s : shirts) {
        DrawPlayerSprite(background, x, y, other, s, {}, 0);
        y += 25;
    }
}

namespace {

std::vector<int8_t> Codes(const std::vector<int>& shirts, int team) {
    std::vector<int8_t> out;
    for (int s : shirts) out.push_back(Code(s, team));
    return out;
}

}  // namespace

// Sets up the common start of passes and shots. The pressing defenders are chosen first, so that
// DrawPlayers can leave them out of their usual places before they are drawn next to the ball. The
// ball's position comes back in from.
QImage THriste::CarrierStart(const TFormationGrid& grid, int side, int fromCol, int fromRow, bool press, bool shot,
                             QPoint& from) {
    const int other = side % 2 + 1;
    const std::vector<int> pressing =
        press ? PressingDefenders(grid, side, fromCol, fromRow, PressDirection(fromCol, shot)) : std::vector<int>();
    const int carrier = Cell(grid, side, fromCol, fromRow);
    // Drawn with ball 0, because the frames draw the moving ball; one in the background would stay
    // behind at the carrier.
    QImage background = DrawPlayers(grid, carrier, side, 0, Codes(pressing, other));
    from = QPoint(BallX(side, fromRow), PlayerCellCentreY(grid, side, fromCol, fromRow));
    if (press) {
        DrawPressing(background, pressing, side, from.x(), from.y());
        // The carrier is drawn again over the defenders. Subtracting (8, 17) leads from the ball
        // back to the corner of his sprite.
        DrawPlayerSprite(background, from.x() - 8, from.y() - 17, side, carrier, Surname(side, carrier), 0);
        Frame(background, from, 1000);
    }
    return background;
}

void THriste::AnimatePass(const TFormationGrid& grid, int side, int fromCol, int fromRow, int toCol, int toRow, bool press) {
    QPoint from;
    const QImage background = CarrierStart(grid, side, fromCol, fromRow, press, false, from);
    const int fromX = from.x(), fromY = from.y();
    int toY = PlayerCellCentreY(grid, side, toCol, toRow);
    int toX = BallX(side, toRow);
    // Row 0 lies beyond the first line: for side 1 the ball ends at 207 + 50 = 257, for side 2 at
    // 72 - 58 = 14.
    if (toRow == 0) toX += side == 1 ? 50 : -58;
    // Columns 0 and 8 are over the touchlines, whose y changes places with the side because the
    // teams face each other.
    if (toCol == 0) toY = side == 1 ? 3 : 203;
    if (toCol == 8) toY = side == 1 ? 203 : 3;
    if (toCol == 0 || toCol == 8) toX += side == 1 ? 50 : -50;
    if (toRow < 1) toY -= 11;
    AnimateBallArc(background, fromY, fromX, toY, toX, false, 50);
    // A ball out of play has no receiver, so the view then stays at the last frame of the flight.
    if (toCol >= 1 && toCol <= 7) DrawPlayers(grid, Cell(grid, side, toCol, toRow), side, 1, {});
}

// Like a pass without pressure, but the ball goes straight and the receiving cell is always drawn,
// so the target column is not treated as a touchline.
void THriste::AnimateBallFlight(const TFormationGrid& grid, int side, int fromCol, int fromRow, int toCol, int toRow) {
    const QImage background = DrawPlayers(grid, Cell(grid, side, fromCol, fromRow), side, 0, {});
    const int fromX = BallX(side, fromRow), fromY = PlayerCellCentreY(grid, side, fromCol, fromRow);
    int toY = PlayerCellCentreY(grid, side, toCol, toRow);
    int toX = BallX(side, toRow);
    if (toRow == 0) toX += side == 1 ? 50 : -58;
    if (toRow < 1) toY -= 11;
    AnimateBallLine(background, fromY, fromX, toY, toX, 50);
    DrawPlayers(grid, Cell(grid, side, toCol, toRow), side, 1, {});
}

int THriste::AnimateShot(const TFormationGrid& grid, int side, int fromCol, int fromRow, int lane, int depth, bool press) {
    QPoint from;
    const QImage background = CarrierStart(grid, side, fromCol, fromRow, press, true, from);
    const int fromX = from.x(), fromY = from.y();
    // Rows 0 and -1 both use the first line's x (-1 div 2 is 0).
    int toX, toY;
    if (side == 1) {
        // Lanes are 25 pixels apart and counted from the other end for side 2. Depth -1 flies
        // further than 0 or -2: for side 1 to x 270 instead of 257.
        toY = lane * 25 + 20;
        toX = (depth == -2 ? 207 : BallX(1, depth)) + (depth == -1 ? 63 : 50);
    } else {
        toY = (8 - lane) * 25 + 20;
        toX = (depth == -2 ? 72 : BallX(2, depth)) - (depth == -1 ? 72 : 58);
    }
    if (depth < 1) toY -= 15;
    // The outer lanes are spread by another 6 pixels: for side 1 lane 3 goes from 80 to 74 and
    // lane 5 from 130 to 136.
    if (depth == -1 && (lane == 3 || lane == 5)) {
        if (toY >= 112) toY += 6;
        else if (toY < 111) toY -= 6;
    }
    // Kept for the second part of a shot past the goal, which uses as many frames as the first
    // although its way is shorter.
    const int n = FrameCount(fromY, fromX, toY, toX);
    if (press) AnimateBallArc(background, fromY, fromX, toY, toX, false, 25);
    else AnimateBallLine(background, fromY, fromX, toY, toX, 25);
    // -1 tells the caller that the shot did not pass the goal, so there is no side to report.
    if (depth != -2) return -1;
    // Past the goal: out over the line above or below it.
    int tx, ty;
    // The random number is drawn for every shot past the goal, though only column 4 uses it.
    // Drawing it in fewer cases would shift all later numbers of the generator.
    const int middle = (random_.next(2) * 2 + 3);
    if (side == 1) {
        ty = fromCol < 4 ? 75 : fromCol == 4 ? middle * 25 + 9 : 143;
        tx = toX + 13;
    } else {
        ty = fromCol < 4 ? 143 : fromCol == 4 ? (8 - middle) * 25 + 9 : 75;
        tx = toX - 13;
    }
    for (int k = 1; k <= n; ++k) Frame(background, {toX + (tx - toX) * k / n, toY + (ty - toY) * k / n}, 50);
    // The result is the half of the screen, 1 for the lower and 0 for the upper one, and is not
    // mirrored for side 2.
    return ty >= 109 ? 1 : 0;
}

void THriste::AnimateTackle(const TFormationGrid& grid, int side, int shirt, int col, int row, bool wins) {
    AnimDelay(500);
    const int other = side % 2 + 1;
    // The challenger is left out because he is drawn running. Highlight 0 matches no player, so
    // nobody else is labelled.
    const QImage background = DrawPlayers(grid, 0, side, 0, {Code(shirt, other)});
    const int facing = 6 - row;
    // The 8 stays if the challenger is not in the facing row; PlayerCellY then finds no place for
    // him in the spread.
    int j = 8;
    for (int c = 1; c <= 7; ++c)
        if (Cell(grid, other, c, facing) == shirt) {
            j = c;
            break;
        }
    const int i = row / 2 + 1;
    int sx, sy, ex, ey;
    QPoint ball;
    if (side == 1) {
        // He starts 25 pixels in front of the carrier's sprite and stops at 15, for side 2
        // mirrored, while the ball stays at the carrier's feet.
        sx = (4 - i) * 80 - 16;
        sy = PlayerCellY(grid, 2, j, facing);
        ex = (4 - i) * 80 - 26;
        ey = PlayerCellY(grid, 1, col, row);
        ball = {(4 - i) * 80 - 33, PlayerCellCentreY(grid, side, col, row)};
    } else {
        sx = i * 80 - 41;
        sy = PlayerCellY(grid, 1, j, facing);
        ex = i * 80 - 31;
        ey = PlayerCellY(grid, 2, col, row);
        ball = {i * 80 - 8, PlayerCellCentreY(grid, side, col, row)};
    }
    const std::string name = Surname(other, shirt);
    DrawBall(view_, ball.x(), ball.y());
    DrawPlayerSprite(view_, sx, sy, other, shirt, name, 0);
    Show();
    AnimDelay(100);
    // Twice the usual frames with a short delay make the run smooth.
    const int n = 2 * FrameCount(ey, ex, sy, sx);
    for (int k = 1; k <= n; ++k) {
        view_ = background;
        DrawBall(view_, ball.x(), ball.y());
        DrawPlayerSprite(view_, sx + (ex - sx) * k / n, sy + (ey - sy) * k / n, other, shirt, name, 0);
        Show();
        AnimDelay(12);
    }
    if (wins) {
        // The runner takes the ball.
        view_ = background;
        DrawPlayerSprite(view_, ex, ey, other, shirt, name, 0);
        DrawBall(view_, ex + 8, ey + 17);
        Show();
        AnimDelay(100);
    } else {
        AnimDelay(500);
    }
}

void THriste::AnimatePlayerMove(const TFormationGrid& source, int side, int colA, int rowA, int colB, int rowB, int ball,
                                int highlight) {
    // A private copy, since a cell may be marked below and the engine plays on the original.
    TFormationGrid grid = source;
    const int a = Cell(grid, side, colA, rowA);
    // Read before the marking, so b stays 0 for an empty target and no second player is drawn.
    const int b = Cell(grid, side, colB, rowB);
    // An empty target counts as occupied while the player goes there.
    if (b == 0) grid[side][colB][rowB] = 100;
    // If the runner has the ball, the highlighted player must not show one as well, and the other
    // way round.
    const QImage background = DrawPlayers(grid, highlight, side, ball ? 0 : 1, {Code(a, side)});
    // Both places are taken from the marked grid, so the row is already spaced for the player who
    // arrives.
    const QPoint posA(SpriteX(side, rowA), PlayerCellY(grid, side, colA, rowA));
    const QPoint posB(SpriteX(side, rowB), PlayerCellY(grid, side, colB, rowB));
    const std::string nameA = Surname(side, a), nameB = Surname(side, b);
    // Always ten steps of 50 ms, half a second whatever the distance. With an occupied target the
    // other player runs the opposite way at the same time.
    for (int k = 1; k <= 10; ++k) {
        view_ = background;
        DrawPlayerSprite(view_, posA.x() + (posB.x() - posA.x()) * k / 10, posA.y() + (posB.y() - posA.y()) * k / 10, side,
                         a, nameA, ball);
        if (b > 0)
            DrawPlayerSprite(view_, posB.x() + (posA.x() - posB.x()) * k / 10, posB.y() + (posA.y() - posB.y()) * k / 10,
                             side, b, nameB, 0);
        Show();
        AnimDelay(50);
    }
}

void THriste::AnimateCorner(int side, int corner, int taker, int kind, int p, const int* attackers, const int* defenders) {
    // p picks the pair from the two lists of five, so another value would read past them.
    if (p < 0 || p > 4) throw RangeError("corner pair outside 0..4");
    // The flag is put on the picture shown so far; the corner scene is built afterwards on a clean
    // pitch.
    DrawAt(view_, side == 1 ? 253 : 11, corner == 0 ? (side == 1 ? 8 : 9) : 196, cornerFlag_);
    Show();
    AnimDelay(1000);
    QImage background = pitchBitmap_.isNull() ? Blank(kViewWidth, kViewHeight) : pitchBitmap_.copy();
    const int defX = side == 1 ? 228 : 31, attX = side == 1 ? 204 : 55;
    const int att = side == 1 ? 1 : 2, def = side == 1 ? 2 : 1;
    for (const SpriteAt& p : CornerPlayers(team(att), team(def), side, corner, taker, attackers, defenders))
        DrawPlayerSprite(background, p.x, p.y, p.team, p.shirt, {}, 0);
    const int tx = side == 1 ? 249 : 8, ty = corner == 0 ? 2 : 189;
    const QPoint start(tx + 8, ty + 17);
    const int keeperX = side == 1 ? 252 : 8;
    // For kind 1 the goalkeeper moves and is drawn in each frame, so he must not be in the
    // background too.
    if (kind != 1) DrawPlayerSprite(background, keeperX, 101, def, 1, {}, 0);
    Frame(background, start, 500);
    switch (kind) {
        case 0:
            // The ball lands at its starting x, so the path is vertical and only flip decides its
            // bend. This condition turns it into the pitch in all four corners: for side 1 from
            // the top it swings about 38 pixels to the left.
            AnimateBallArc(background, start.y(), start.x(), corner == 0 ? 204 : 5, tx + 8, corner == att % 2, 50);
            break;
        case 1:
            AnimateBallArcKeeper(background, start.y(), start.x(), 106, side == 1 ? 224 : 51, corner == 1, 50, keeperX, 101);
            break;
        case 2: {
            const int y = (p + 1) * 25 + 30;
            AnimateBallArc(background, start.y(), start.x(), y, defX + 7, corner == 1, 50);
            // Drawn into the background between the two flights, so the name appears when the ball
            // arrives and stays during the clearance.
            DrawPlayerSprite(background, defX, (p + 1) * 25 + 25, def, defenders[p], Surname(def, defenders[p]), 0);
            AnimateBallArc(background, y, defX + 7, 104, 135, false, 50);
            break;
        }
        case 3:
        case 4: {
            const int y = (p + 1) * 25 + 30;
            AnimateBallArc(background, start.y(), start.x(), y, attX + 7, corner == 1, 50);
            DrawPlayerSprite(background, attX, (p + 1) * 25 + 25, att, attackers[p], Surname(att, attackers[p]), 0);
            // Kind 3 ends where the goalkeeper stands, kind 4 runs on past him. AnimatePenalty
            // uses the same x values for a saved and a scored kick.
            const int endX = kind == 3 ? (side == 1 ? 258 : 14) : (side == 1 ? 270 : 1);
            AnimateBallLine(background, y, attX + 7, 106, endX, 25);
            break;
        }
        default: break;
    }
}

// The goals are copies and must be the score before the kick: a scored one is added here for the
// display only, and the caller's counts do not change.
void THriste::AnimatePenalty(int side, int taker, int outcome, int goals1, int goals2, bool showScore) {
    QImage background = pitchBitmap_.isNull() ? Blank(kViewWidth, kViewHeight) : pitchBitmap_.copy();
    const QPoint spot = side == 1 ? QPoint(230, 117) : QPoint(46, 117);
    DrawPlayerSprite(background, side == 1 ? 252 : 8, 101, 3 - side, 1, {}, 0);
    // The sprite's ball offset (8, 17) puts the taker's feet exactly on the spot: 222 + 8 = 230
    // and 100 + 17 = 117.
    DrawPlayerSprite(background, side == 1 ? 222 : 38, 100, side, taker, Surname(side, taker), 0);
    Frame(background, spot, 1000);
    switch (outcome) {
        case 0: {
            const int g = random_.next(2);
            // The two random values send the ball to y 128 or 84, to either side of the middle.
            AnimateBallLine(background, spot.y(), spot.x(), 112 - (2 * g - 1) * 22 - 6, side == 1 ? 269 : 1, 25);
            break;
        }
        case 1: {
            const QPoint saved = side == 1 ? QPoint(258, 106) : QPoint(14, 106);
            AnimateBallLine(background, spot.y(), spot.x(), saved.y(), saved.x(), 25);
            // Now and then the ball runs on off the goalkeeper.
            if (random_.next(3) > 0) {
                const int g = random_.next(2);
                // Starts where the first flight ended, so the ball seems to bounce off, to y 146
                // or 66 and at half the speed.
                AnimateBallLine(background, saved.y(), saved.x(), 112 - (2 * g - 1) * 40 - 6, side == 1 ? 263 : 10, 50);
            }
            break;
        }
        case 2:
            AnimateBallLine(background, spot.y(), spot.x(), 106, side == 1 ? 270 : 1, 25);
            (side == 1 ? goals1 : goals2) += 1;
            break;
        default: break;
    }
    if (showScore) {
        // Written on the last frame, so the score stays visible until something else is drawn.
        DrawSmoothText(view_, 79, 81, QColor(), QString::number(goals1), penaltyFont_, Qt::white);
        DrawSmoothText(view_, 177, 81, QColor(), QString::number(goals2), penaltyFont_, Qt::white);
        Show();
        AnimDelay(500);
    }
}

}  // namespace tlv::match
