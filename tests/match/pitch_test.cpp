// The pitch of a watched match: cell geometry, kit colours and the clash
// rule, kit archives by day, ball paths, pressing, shot results, corners and
// penalties, drawn on the generated world's pictures.
#include <gtest/gtest.h>

#include <QPainter>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "dayengine/sandbox.h"
#include "match/engine/engine.h"
#include "match/present/liveview.h"
#include "match/present/pitch.h"
#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"
#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"

using namespace tlv;
using namespace tlv::match;

namespace {

// Counts what the renderer shows and waits for.
struct Recorder : PitchScreen {
    int frames = 0;
    std::vector<int> waits;
    QImage last, waited;  // the last picture shown, and the one shown at the last wait
    void showPitch(const QImage& view) override {
        ++frames;
        last = view;
    }
    void animWait(int ms) override {
        waits.push_back(ms);
        waited = last;
    }
};

void World() {
    ResetGame();
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
    LoadBaseLeagues();
    Game().DayCode = "l";
}

// A club of the generated world's first league.
Ttym WorldClub(int index) {
    const Tliga& league = Game().Leagues[1];
    Ttym club = SyntheticClub(league.Teams[index].Key.str(), "Klub", "4-4-2", 35, 1);
    club.CountryCode = league.CountryCode;
    return club;
}

QImage Filled(const QColor& c) {
    QImage img(26, 26, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// The centre block (x 5..20, y 9..24) painted in two colours: `a` in the
// first `na` pixels (x outer, y inner), `b` in the rest.
QImage Block(const QColor& a, int na, const QColor& b) {
    QImage img = Filled(Qt::transparent);
    int n = 0;
    for (int x = 5; x <= 20; ++x)
        for (int y = 9; y <= 24; ++y) img.setPixelColor(x, y, n++ < na ? a : b);
    return img;
}

TFormationGrid RowGrid(int team, int row, std::initializer_list<int> columns) {
    TFormationGrid g{};
    int shirt = 2;
    for (int c : columns) g[team][c][row] = uint8_t(shirt++);
    return g;
}

}  // namespace

TEST(Pitch, PlayerCellYSpreadsARowAndMirrorsTheAwayTeam) {
    struct Case {
        std::initializer_list<int> columns;
        int column;
        int home, away;
    } cases[] = {
        {{4}, 4, 99, 99},                      // one player: 202 span, step 101, offset 20
        {{3, 5}, 3, 65, 132},                  // step 67
        {{3, 5}, 5, 132, 65},
        {{2, 4, 6}, 6, 148, 48},               // step 50
        {{1, 3, 5, 7}, 1, 26, 170},            // four: the full 242, step 48
        {{1, 3, 5, 7}, 4, -22, 218},           // an empty column counts as position 0
        {{1, 2, 3, 4, 5, 6, 7}, 7, 188, 8},    // step 30
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerCellY(RowGrid(1, 3, c.columns), 1, c.column, 3), c.home) << c.column;
        EXPECT_EQ(PlayerCellY(RowGrid(2, 3, c.columns), 2, c.column, 3), c.away) << c.column;
        EXPECT_EQ(PlayerCellCentreY(RowGrid(1, 3, c.columns), 1, c.column, 3), c.home + 17);
    }
    // Sprite x of the rows, and row 0 standing with row 1.
    EXPECT_EQ(SpriteX(1, 1), 199);
    EXPECT_EQ(SpriteX(1, 3), 119);
    EXPECT_EQ(SpriteX(1, 5), 39);
    EXPECT_EQ(SpriteX(2, 1), 64);
    EXPECT_EQ(SpriteX(2, 5), 224);
    EXPECT_EQ(BallX(1, 0), 207);
    EXPECT_EQ(BallX(2, 0), 72);
}

TEST(Pitch, KitColourClassesDominantAndContrastColours) {
    const QColor red(200, 10, 10), white(230, 230, 230), yellow(220, 200, 0), lightBlue(100, 180, 220),
        green(10, 150, 10), blue(10, 10, 180), black(20, 20, 20);
    struct Case {
        QImage kit;
        std::string classes;
    } cases[] = {
        {Filled(red), "r"},
        {Block(white, 128, red), "wr"},
        {Block(red, 128, white), "wr"},  // the order is fixed, not by count
        {Filled(yellow), "y"},
        {Filled(lightBlue), "a"},
        {Block(green, 100, blue), "gu"},
        {Filled(black), "b"},
        {Block(red, 10, Qt::transparent), "r"},              // no class reaches 20: the most counted
        {Block(green, 10, QColor(0, 0, 0, 0)), "g"},
        {Block(red, 10, QColor(10, 150, 10)), "g"},          // 10 red, 246 green
        {Filled(QColor(255, 255, 255)), "b"},                // white above 253 is skipped: nothing counted
        {Filled(QColor(49, 49, 49)), "b"},
        {Filled(Qt::transparent), "b"},
    };
    for (const Case& c : cases) EXPECT_EQ(KitColourClasses(c.kit), c.classes);
    // Ties under 20 keep the earlier letter: 10 red and 10 green give red.
    QImage tie = Block(red, 10, Qt::transparent);
    for (int y = 19; y <= 24; ++y) tie.setPixelColor(20, y, green);
    for (int y = 15; y <= 18; ++y) tie.setPixelColor(19, y, green);
    EXPECT_EQ(KitColourClasses(tie), "r");

    EXPECT_EQ(DominantKitColour(Block(red, 130, white)), red);
    EXPECT_EQ(DominantKitColour(Block(red, 126, white)), white);
    EXPECT_EQ(DominantKitColour(Block(red, 128, white)), red);  // a tie: the first seen
    // Nothing counted: the colour of the last pixel examined, (20, 24).
    QImage bright = Filled(QColor(255, 255, 255));
    bright.setPixelColor(20, 24, QColor(254, 255, 255));
    EXPECT_EQ(DominantKitColour(bright), QColor(254, 255, 255));
    EXPECT_EQ(DominantKitColour(Filled(QColor(2, 2, 1))), QColor(2, 2, 1));  // R + G + B < 6

    EXPECT_EQ(ContrastColour(QColor(100, 100, 100)), QColor(255, 255, 255));
    EXPECT_EQ(ContrastColour(QColor(120, 120, 111)), QColor(255, 255, 255));
    EXPECT_EQ(ContrastColour(QColor(120, 120, 112)), QColor(0, 0, 0));
    EXPECT_EQ(ContrastColour(QColor(230, 230, 230)), QColor(0, 0, 0));
}

TEST(Pitch, KitArchiveByDayCodeAndReplacementKits) {
    World();
    const Ttym club = WorldClub(1);
    Ttym foreign = club;
    foreign.CountryCode = "ZZZ";
    const std::string own = KitsPath + club.CountryCode.str() + "dresy";
    struct Case {
        std::string day;
        bool home;
        std::string archive;
    } cases[] = {
        {"l", true, own},          {"l", false, own},          {"o", true, NationalKitsPath},
        {"o", false, own},         {"r", false, NationalKitsPath}, {"m", true, NationalKitsPath},
        {"p", true, own},
    };
    for (const Case& c : cases) {
        const KitSource s = KitArchive(club, c.day, c.home);
        EXPECT_EQ(s.archive, c.archive) << c.day << c.home;
        EXPECT_EQ(s.entry, club.Key.str() + ".png");
    }
    EXPECT_EQ(KitArchive(foreign, "l", true).archive, KitsPath + "jinedresy");

    // Missing kits: the home team wears "fij.png", the away team "zim.png".
    Recorder screen;
    RandomStream random;
    Ttym nobody = club;
    nobody.Key = "neexistuje";
    QImage fij, zim;
    LoadPictureFromArchive(fij, NationalKitsPath, "fij.png", 26);
    LoadPictureFromArchive(zim, NationalKitsPath, "zim.png", 26);
    ASSERT_FALSE(fij.isNull());
    THriste missing(nobody, nobody, screen, QImage(), random);
    EXPECT_EQ(missing.kit(1), fij);
    EXPECT_EQ(missing.kit(2), zim);

    // The same kit on both sides clashes: the away team changes, by the
    // home kit's classes.
    THriste same(club, club, screen, QImage(), random);
    QImage ownKit;
    LoadPictureFromArchive(ownKit, own, club.Key.str() + ".png", 26);
    ASSERT_EQ(ownKit.width(), 26);
    EXPECT_EQ(same.kit(1), ownKit);
    const std::string classes = KitColourClasses(same.kit(1));
    EXPECT_EQ(same.kit(2), classes.find('y') != std::string::npos ? fij : zim);
    EXPECT_EQ(same.numberColour(1), ContrastColour(DominantKitColour(same.kit(1))));
    EXPECT_EQ(same.kitColour(2), DominantKitColour(same.kit(2)));
    // Two clubs of different kits keep their own.
    for (int i = 2; i < Game().Leagues[1].Teams.length(); ++i) {
        const Ttym other = WorldClub(i);
        QImage own2;
        LoadPictureFromArchive(own2, own, other.Key.str() + ".png", 26);
        if (KitColourClasses(own2) == classes) continue;
        THriste pair(club, other, screen, QImage(), random);
        EXPECT_EQ(pair.kit(2), own2);
        break;
    }
}

TEST(Pitch, BallPaths) {
    // A line: one point per 8 pixels, rounded up, the last at the end.
    EXPECT_TRUE(BallLinePoints(10, 20, 10, 20).empty());
    EXPECT_TRUE(BallArcPoints(10, 20, 10, 20, false).empty());
    EXPECT_EQ(BallLinePoints(0, 0, 0, 16), (std::vector<QPoint>{{8, 0}, {16, 0}}));
    EXPECT_EQ(BallLinePoints(0, 0, 0, 17), (std::vector<QPoint>{{5, 0}, {11, 0}, {17, 0}}));
    EXPECT_EQ(BallLinePoints(0, 0, -10, -3), (std::vector<QPoint>{{-1, -5}, {-3, -10}}));  // y before x

    // An arc: a quarter circle to the end point, bowing up (smaller y)
    // either way, down when flipped.
    const auto right = BallArcPoints(100, 0, 100, 40, false);
    ASSERT_EQ(right.size(), 5u);
    EXPECT_EQ(right.back(), QPoint(40, 100));
    EXPECT_LT(right[2].y(), 100);
    const auto flipped = BallArcPoints(100, 0, 100, 40, true);
    EXPECT_EQ(flipped.back(), QPoint(40, 100));
    EXPECT_GT(flipped[2].y(), 100);
    const auto left = BallArcPoints(100, 40, 100, 0, false);
    EXPECT_EQ(left.back(), QPoint(0, 100));
    EXPECT_LT(left[2].y(), 100);
    for (std::size_t i = 0; i < right.size(); ++i) EXPECT_EQ(right[i].y() - 100, 100 - flipped[i].y());
}

TEST(Pitch, PressingDefendersAndTheirSide) {
    TFormationGrid g{};
    // The other team's facing row (6 - 3 = 3) full: shirt = column + 1.
    for (int c = 1; c <= 7; ++c) g[2][c][3] = uint8_t(c + 1);
    EXPECT_EQ(PressingDefenders(g, 1, 4, 3, 1), (std::vector<int>{5, 4, 6}));
    EXPECT_EQ(PressingDefenders(g, 1, 4, 3, -1), (std::vector<int>{5, 6, 4}));
    // The facing column 8 - 7 = 1: only cells inside 1..7 count.
    EXPECT_EQ(PressingDefenders(g, 1, 7, 3, 1), (std::vector<int>{2, 3, 4}));
    g[2][4][3] = 0;
    EXPECT_EQ(PressingDefenders(g, 1, 4, 3, 1), (std::vector<int>{4, 6, 3}));
    EXPECT_TRUE(PressingDefenders(g, 2, 4, 3, 1).empty());  // team 1's layer is empty
    // Column 4 presses from the right for a pass, from the left for a shot.
    struct Case {
        int column, pass, shot;
    } cases[] = {{3, -1, -1}, {4, 1, -1}, {5, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PressDirection(c.column, false), c.pass);
        EXPECT_EQ(PressDirection(c.column, true), c.shot);
    }
}

TEST(Pitch, ShotResultsFramesAndWaits) {
    World();
    Recorder screen;
    RandomStream random;
    THriste pitch(WorldClub(1), WorldClub(2), screen, QImage(), random);
    TFormationGrid g{};
    for (int c = 2; c <= 6; ++c) g[1][c][1] = g[2][c][1] = uint8_t(c);
    pitch.DrawPitch(1);
    // Depth -2 from column 4 picks one of the two targets past the goal:
    // 1 for the lower one, as the screens' generator decides.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        random.setSeed(seed);
        RandomStream same;
        same.setSeed(seed);
        const int lower = same.next(2);
        EXPECT_EQ(pitch.AnimateShot(g, 1, 4, 1, 4, -2, false), lower) << seed;
        random.setSeed(seed);
        EXPECT_EQ(pitch.AnimateShot(g, 2, 4, 1, 4, -2, false), lower ? 0 : 1) << seed;
    }
    struct Case {
        int side, column, depth, result;
    } cases[] = {{1, 3, -2, 0}, {1, 5, -2, 1}, {2, 3, -2, 1}, {2, 5, -2, 0}, {1, 4, -1, -1}, {2, 4, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(pitch.AnimateShot(g, c.side, c.column, 1, 4, c.depth, false), c.result);

    // Frames: a run is ten frames of 50 ms, the background shown first.
    screen = Recorder();
    pitch.AnimatePlayerMove(g, 1, 4, 1, 4, 0, 1, -1);
    EXPECT_EQ(screen.frames, 11);
    EXPECT_EQ(screen.waits, std::vector<int>(10, 50));
    // A pass into touch ends at the far line: y 3 for side 1, 203 for side 2.
    for (int side : {1, 2}) {
        screen = Recorder();
        pitch.AnimatePass(g, side, 5, 3, 0, 1, false);
        const QImage last = screen.last;
        QImage expected = pitch.DrawPlayers(g, g[side][5][3], side, 0, {});
        pitch.DrawBall(expected, BallX(side, 1) + (side == 1 ? 50 : -50), side == 1 ? 3 : 203);
        EXPECT_EQ(last, expected) << side;
    }
    // A pressed pass waits a second on the carrier before the ball flies.
    screen = Recorder();
    pitch.AnimatePass(g, 1, 4, 1, 3, 1, true);
    ASSERT_FALSE(screen.waits.empty());
    EXPECT_EQ(screen.waits.front(), 1000);
}

TEST(Pitch, PlayersExcludedGoalkeeperAndBanner) {
    World();
    Recorder screen;
    RandomStream random;
    THriste pitch(WorldClub(1), WorldClub(3), screen, QImage(), random);
    TFormationGrid g{};
    for (int t = 1; t <= 2; ++t)
        for (int c = 2; c <= 6; c += 2)
            for (int r = 1; r <= 5; r += 2) g[t][c][r] = uint8_t(c + r);
    pitch.DrawPitch(2);
    // An excluded player is not drawn, even when he is the highlighted one
    // with the ball (shirt 7 of team 2 stands in three cells here).
    const QImage a = pitch.DrawPlayers(g, 7, 2, 1, {int8_t(7 + 20)});
    const QImage b = pitch.DrawPlayers(g, 0, 2, 0, {int8_t(7 + 20)});
    EXPECT_EQ(a, b);
    EXPECT_EQ(screen.last, b);
    // The goalkeeper stands at x = 8 in the mirrored pitch of side 2.
    QImage keeper = pitch.pitchBitmap().copy();
    pitch.DrawPlayerSprite(keeper, 8, 101, 2, 1, {}, 0);
    const QImage drawn = pitch.DrawPlayers(TFormationGrid{}, 0, 2, 0, {});
    EXPECT_EQ(drawn, keeper);

    // A banner shows and the view comes back.
    pitch.ShowLineup(g, 4, 3, 1, 1);
    EXPECT_TRUE(pitch.IsLineupShown());
    const QImage before = pitch.view();
    screen = Recorder();
    pitch.ShowEventBanner("gol", "Novák", "SPA", false);
    ASSERT_EQ(screen.frames, 2);
    EXPECT_EQ(screen.waits, std::vector<int>{1500});
    tlvtest::SaveImage(screen.waited, "tzappf_pitch_banner");
    EXPECT_NE(screen.waited, before);
    EXPECT_EQ(pitch.view(), before);
    screen = Recorder();
    pitch.ShowEventBanner("off", "Novák", "SPA", true);
    EXPECT_EQ(screen.waits, std::vector<int>{1000});
    pitch.ClearLineupShown();
    EXPECT_FALSE(pitch.IsLineupShown());
}

TEST(Pitch, CornerPlacesFillOnlyWithPlayersLeft) {
    World();
    Ttym att = WorldClub(1), def = WorldClub(2);
    const int attackers[5] = {7, 8, 9, 10, 11}, defenders[5] = {2, 3, 4, 5, 6};
    auto count = [](const std::vector<SpriteAt>& v, int team) {
        std::vector<int> shirts;
        for (const SpriteAt& s : v)
            if (s.team == team) shirts.push_back(s.shirt);
        return shirts;
    };
    std::vector<SpriteAt> all = CornerPlayers(att, def, 1, 0, 2, attackers, defenders);
    EXPECT_EQ(count(all, 2), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The attackers' other players: slots 3..6 (2 takes the corner) at the
    // first four places; the taker at the flag.
    EXPECT_EQ(count(all, 1), (std::vector<int>{7, 8, 9, 10, 11, 3, 4, 5, 6, 2}));
    EXPECT_EQ(all.back(), (SpriteAt{249, 2, 1, 2}));
    // A defender sent off and one injured: three places for the others, in slot order.
    def.Players[8].SentOffInMatch = 1;
    def.Players[10].Injury = 2;
    all = CornerPlayers(att, def, 2, 1, 2, attackers, defenders);
    std::vector<SpriteAt> others;
    for (const SpriteAt& s : all)
        if (s.team == 1 && s.shirt >= 7) others.push_back(s);
    ASSERT_EQ(others.size(), 3u);
    EXPECT_EQ(others[0], (SpriteAt{142 - 67 - 13, 188, 1, 7}));
    EXPECT_EQ(others[1], (SpriteAt{142 - 67 - 13, 8, 1, 9}));
    EXPECT_EQ(others[2], (SpriteAt{142 - 45 - 13, 98, 1, 11}));
    EXPECT_EQ(all.back(), (SpriteAt{8, 189, 2, 2}));

    // Every kind of corner and penalty draws and ends.
    Recorder screen;
    RandomStream random;
    THriste pitch(att, def, screen, QImage(), random);
    for (int side : {1, 2}) {
        pitch.DrawPitch(side);
        for (int kind = 0; kind <= 4; ++kind)
            for (int corner : {0, 1}) pitch.AnimateCorner(side, corner, 2, kind, 3, attackers, defenders);
        for (int outcome = 0; outcome <= 2; ++outcome) pitch.AnimatePenalty(side, 9, outcome, 3, 4, true);
    }
    EXPECT_GT(screen.frames, 100);
    EXPECT_THROW(pitch.AnimateCorner(1, 0, 2, 2, 5, attackers, defenders), RangeError);
}

namespace {
struct ReportSink : LiveMatchSink {
    std::vector<std::string> reports;
    int frames = 0;
    void showPitch(const QImage&) override { ++frames; }
    void report(const std::string& w) override { reports.push_back(w); }
};
}  // namespace

TEST(Pitch, AnUnreadablePitchIsReportedOnceAndTheMatchGoesOnUndrawn) {
    World();
    ResetMatchState();
    Game().MatchBuffer[1] = WorldClub(1);
    Game().MatchBuffer[2] = WorldClub(2);
    match::Regrid();
    MatchState().PitchGrid = MatchState().LineupGrid;
    ReportSink sink;
    RandomStream random;
    THriste pitch(Game().MatchBuffer[1], Game().MatchBuffer[2], sink, QImage(), random);
    LiveMatchView view(sink);
    view.setPitch(&pitch);
    view.drawPitch(1);
    view.showLineup(1, 4, 3);
    EXPECT_TRUE(view.isLineupShown());
    EXPECT_EQ(sink.frames, 1);
    // A pitch picture the decoder refuses.
    tlvtest::TempDir dir;
    worldgen::WriteArchive(dir.path(), "stream\\zapas", {{"hriste2.bmp", QByteArray("no bitmap at all")}});
    const std::string saved = PitchPicsPath;
    PitchPicsPath = dir.path() + "\\stream\\zapas";
    view.drawPitch(2);
    view.drawPitch(1);
    PitchPicsPath = saved;
    EXPECT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(view.pitch(), nullptr);
    // The rest of the match draws nothing and asks nothing of the pitch.
    view.animatePass(1, 4, 3, 3, 1, false);
    EXPECT_EQ(view.animateShot(1, 4, 1, 4, -2, false), 0);
    EXPECT_TRUE(view.isLineupShown());
    EXPECT_EQ(sink.frames, 1);
    EXPECT_EQ(sink.reports.size(), 1u);
}
