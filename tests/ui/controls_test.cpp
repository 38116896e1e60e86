/*
 * Exercises the custom controls by calling their mouse and timer handlers directly, so no real
 * pointer or waiting is involved. Tests that need pictures first create an Archive, which writes
 * small one-colour GIFs to a temporary folder and points the global archive paths there. Controls
 * then load entries by a text spec, and the tests read back counters, frame numbers or single
 * pixels. The other tests work on images drawn in memory or on the control's state alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "ui/animgif.h"
#include "ui/colbutton.h"
#include "ui/mevents.h"
#include "ui/protocol.h"
#include "ui/scrolllabel.h"
#include "ui/swapimage.h"
#include "ui/tileimage.h"
#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"

using namespace tlv;

namespace {
// A new QImage has undefined pixels, so the fill is required. With one colour throughout, a single
// pixel is enough to tell which picture is loaded.
QImage Solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Owns the picture archive and the global picture cache for one test. Declared before the
// controls, it is destroyed after them. The destructor body frees the caches before the member dir
// is destroyed, so the folder outlives the cache.
struct Archive {
    tlvtest::TempDir dir;
    std::string root, archive;
    Archive() {
        root = dir.path();
        worldgen::WriteArchive(root, "stream\\anim",
                               {{"one.gif", worldgen::EncodeGif({Solid(10, 10, Qt::red)})},
                                {"three.gif", worldgen::EncodeGif({Solid(10, 10, Qt::red), Solid(10, 10, Qt::green), Solid(10, 10, Qt::blue)})},
                                {"hover.gif", worldgen::EncodeGif({Solid(10, 10, Qt::yellow), Solid(10, 10, Qt::white)})},
                                {"b.gif", worldgen::EncodeGif({Solid(20, 10, Qt::blue)})},
                                {"b_over.gif", worldgen::EncodeGif({Solid(20, 10, Qt::yellow)})}});
        SetArchivePaths(root, root);
        archive = BelowProgramFolder("stream\\anim");
        CreatePictureCache();
    }
    ~Archive() { FreePictureCaches(); }
    // Joins the archive path and the entry name with an asterisk, the form the controls take to
    // find a picture inside an archive.
    std::string spec(const std::string& entry) const { return archive + "*" + entry; }
};
}  // namespace

// Follows loads() through the sequence: 1 after SetImages, 2 after the first enter, 3 after the
// leave, and no change once disabled.
TEST(SwapImage, HoverSwapLoadsTheHoverPictureOnce) {
    Archive a;
    TSwapImage b;
    b.MouseEnter();  // swapping is off until SetImages
    EXPECT_FALSE(b.Hovering);
    EXPECT_EQ(b.loads(), 0);
    b.SetImages(a.spec("b.gif"), a.spec("b_over.gif"));
    EXPECT_EQ(b.loads(), 1);
    EXPECT_EQ(b.pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    b.MouseEnter();
    // A second enter while already hovering loads nothing, so the count below is 2 and not 3.
    b.MouseEnter();
    EXPECT_EQ(b.loads(), 2);
    EXPECT_EQ(b.pixmap().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    b.MouseLeave();
    EXPECT_EQ(b.loads(), 3);
    EXPECT_EQ(b.pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    b.Disable();
    b.MouseEnter();
    EXPECT_EQ(b.loads(), 3);
    EXPECT_FALSE(b.Hovering);
    // A missing picture file raises the file error.
    EXPECT_THROW(b.ShowSpec(a.root + "/missing.png"), IoError);
}

TEST(SwapLabel, ReportsEveryChangeOfMouseOver) {
    TSwapLabel l;
    std::vector<bool> seen;
    // The callback reads MouseOver itself, so the control must update the field before it calls,
    // or the recorded values would be reversed.
    l.OnOverChange = [&](TSLabel* c) { seen.push_back(c->MouseOver); };
    l.CMMouseEnter();
    l.CMMouseLeave();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(AnimGif, FramesPlayOnceOrLoop) {
    Archive a;
    TAnimGif g;
    // Brings the frame interval to 50 ms; a control without this call uses 100 ms, as checked at
    // the end.
    g.UseGameSettings();
    g.LoadGif(a.spec("one.gif"));
    EXPECT_EQ(g.FrameCount, 1);
    // LoadGif draws frame 0 itself. A single frame has nothing to follow it, so the timer stays
    // off.
    EXPECT_EQ(g.framesDrawn(), 1);
    EXPECT_FALSE(g.timerActive());

    g.LoadGif(a.spec("three.gif"));
    EXPECT_EQ(g.FrameCount, 3);
    EXPECT_TRUE(g.timerActive());
    EXPECT_EQ(g.timerInterval(), 50);
    EXPECT_EQ(g.lastDrawnFrame(), 0);
    g.TimerTick();
    EXPECT_EQ(g.lastDrawnFrame(), 1);
    g.TimerTick();
    EXPECT_EQ(g.lastDrawnFrame(), 2);
    // Taken after frame 2 has been drawn, to show that the tick past the end adds no drawing.
    const int drawn = g.framesDrawn();
    g.TimerTick();  // passes the end: stops on the last frame, draws nothing
    EXPECT_FALSE(g.timerActive());
    EXPECT_EQ(g.FrameIndex, 2);
    EXPECT_EQ(g.framesDrawn(), drawn);

    // With looping on, three ticks after the load go through frames 1 and 2 and back to 0, and the
    // timer keeps running.
    g.Looping = true;
    g.LoadGif(a.spec("three.gif"));
    g.TimerTick();
    g.TimerTick();
    g.TimerTick();
    EXPECT_EQ(g.FrameIndex, 0);
    EXPECT_EQ(g.lastDrawnFrame(), 0);
    EXPECT_TRUE(g.timerActive());

    // Without its own interval every frame lasts 100 ms.
    TAnimGif d;
    d.LoadGif(a.spec("three.gif"));
    EXPECT_EQ(d.timerInterval(), 100);
    // An entry not in the archive leaves it empty with the timer off.
    d.LoadGif(a.spec("none.gif"));
    EXPECT_EQ(d.FrameCount, 0);
    EXPECT_FALSE(d.timerActive());
    // A missing archive file throws, unlike a missing entry in an existing archive, which just
    // leaves the control without frames.
    EXPECT_THROW(d.LoadGif(a.root + "/stream/nothing*x.gif"), IoError);
}

TEST(AnimGif, HoverPairSwitchesUntilASingleLoad) {
    Archive a;
    TAnimGif g;
    g.UseGameSettings();
    int enters = 0, leaves = 0;
    g.OnEnter = [&](TAnimGif*) { ++enters; };
    g.OnLeave = [&](TAnimGif*) { ++leaves; };
    // The two GIFs have 3 and 2 frames, so FrameCount alone tells which of the pair is loaded.
    g.LoadGifPair(a.spec("three.gif"), a.spec("hover.gif"));
    g.CMMouseEnter();
    EXPECT_TRUE(g.Hovering);
    EXPECT_EQ(g.FrameCount, 2);
    EXPECT_EQ(g.frames()[0].pixelColor(1, 1), QColor(Qt::yellow));
    g.CMMouseLeave();
    EXPECT_EQ(g.FrameCount, 3);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
    g.setEnabled(false);
    // A disabled control ignores the enter. The final count of enters, still 1, covers this call
    // too.
    g.CMMouseEnter();
    EXPECT_FALSE(g.Hovering);
    g.setEnabled(true);
    // Loading a single GIF dissolves the pair, so the next enter neither swaps the picture nor
    // calls OnEnter.
    g.LoadGif(a.spec("one.gif"));
    g.CMMouseEnter();
    EXPECT_FALSE(g.Hovering);
    EXPECT_EQ(enters, 1);
    // Drops the frames as well as stopping, so a GIF has to be loaded again before anything can
    // play.
    g.StopAnimation();
    EXPECT_EQ(g.FrameCount, 0);
    EXPECT_FALSE(g.HoverEnabled);
}

TEST(TileImage, TilesOverTheSurfaceOrDrawsOnce) {
    TTileImage t;
    EXPECT_EQ(t.size(), QSize(105, 105));
    t.resize(640, 24);
    t.SetPicture(Solid(64, 24, Qt::red));
    t.SetTileImage(true);
    QImage out(640, 24, QImage::Format_RGB32);
    QPainter p(&out);
    // drawOn returns how many times the picture was painted: 640 / 64 = 10 across, and one row
    // because both heights are 24.
    EXPECT_EQ(t.drawOn(p), 10);
    // Larger than the surface both ways, so a single tile covers it.
    t.SetPicture(Solid(700, 30, Qt::red));
    EXPECT_EQ(t.drawOn(p), 1);
    t.SetTileImage(false);
    // Tiling is off, so even a picture far smaller than the surface is painted once.
    t.SetPicture(Solid(10, 10, Qt::red));
    EXPECT_EQ(t.drawOn(p), 1);
    t.SetPicture(QImage());
    EXPECT_EQ(t.drawOn(p), 0);
}

TEST(ScrollLabel, TextEntersFromTheRightAndEndsPastTheLeft) {
    TNKScrollLabel l;
    EXPECT_EQ(l.Text(), "<<Text here>>");
    EXPECT_EQ(l.Speed(), 500u);
    l.resize(329, 18);
    l.Jump = 1;
    l.SetSpeed(10);
    l.SetFillStyle(TBGFillStyle::bfFull);
    l.SetBackGround(Qt::black);
    l.SetText("Sparta vede v tabulce o tři body, Slavoj ztratil doma.");
    const int w = l.textWidth();
    // The text starts at the label's right edge, so TextX equals the width of 329.
    EXPECT_EQ(l.TextX, 329);
    int ends = 0, ticks = 0, lastX = 0;
    l.OnScrollEnd = [&] { ++ends; };
    l.OnScroll = [&](int x, int) { lastX = x; };
    // The limit on ticks ends the loop if the end event fails to come; the test then fails instead
    // of hanging.
    while (ends == 0 && ticks < 2000) {
        l.TimerTick();
        ++ticks;
    }
    // With Jump 1, TextX is 329 - n after n ticks. For a text 300 wide it reaches -300 at tick
    // 629, which is not yet below, so the end comes at tick 630.
    EXPECT_EQ(ends, 1);
    // The end fires on the tick at which TextX first drops below -width.
    EXPECT_EQ(ticks, 329 + w + 1);
    // The last position reported is the starting one again, so the text is put back at the right
    // edge when it ends.
    EXPECT_EQ(lastX, 329);
    l.SetActive(true);
    EXPECT_TRUE(l.timerActive());
    l.SetActive(false);
    EXPECT_FALSE(l.timerActive());

    // Keeps the default Jump. An empty text has no width, so the limit to pass is zero and the end
    // event still comes.
    TNKScrollLabel empty;
    empty.resize(50, 18);
    empty.SetText("");
    int emptyEnds = 0, emptyTicks = 0;
    empty.OnScrollEnd = [&] { ++emptyEnds; };
    while (emptyEnds == 0 && emptyTicks < 200) {
        empty.TimerTick();
        ++emptyTicks;
    }
    EXPECT_EQ(emptyTicks, 11);  // 50 / Jump 5: the first tick at which TextX is negative
}

TEST(ColButton, FaceColourFollowsFocusAndDefault) {
    TKColButton b;
    b.setText("OK");
    b.resize(80, 25);
    // The number holds red in its lowest byte: 12358033 is 188 * 65536 + 145 * 256 + 145, giving
    // red 145, green 145, blue 188.
    b.Color = ColorFromNumber(12358033);
    EXPECT_EQ(b.Color, QColor(145, 145, 188));
    EXPECT_EQ(b.ColorOnFocus, QColor(0, 255, 0));
    EXPECT_EQ(b.FaceColor(false), QColor(145, 145, 188));
    EXPECT_EQ(b.FaceColor(true), QColor(0, 255, 0));
    // Marks the button as the default one, which gives it the focus colour even when it is not
    // focused.
    b.SetButtonStyle(true);
    EXPECT_EQ(b.FaceColor(false), QColor(0, 255, 0));
    QImage img(80, 25, QImage::Format_RGB32);
    {
        // The painter has its own block so that it has finished with the image before a pixel is
        // read.
        QPainter p(&img);
        b.DrawItem(p, false, true);
    }
    EXPECT_EQ(img.pixelColor(10, 12), QColor(0, 255, 0));
    b.setEnabled(false);
    b.SetButtonStyle(false);
    QImage off(80, 25, QImage::Format_RGB32);
    {
        QPainter p(&off);
        b.DrawItem(p, false, false);
    }
    // Disabling does not change the face: with the default style off again, the plain Color is
    // painted.
    EXPECT_EQ(off.pixelColor(10, 12), QColor(145, 145, 188));
}

TEST(MEvents, ResetSizesTheSurfaceAndClears) {
    TMEvents e;
    e.LineHeight = 16;
    e.LineWidth = 154;
    e.IconWidth = 18;
    e.LineCount = 5;
    e.Reset();
    // The width is LineWidth plus IconWidth, 154 + 18 = 172. The height of 192 equals twelve lines
    // of 16; the LineCount of 5 set above would give 80.
    EXPECT_EQ(e.surface().size(), QSize(172, 192));
    EXPECT_EQ(e.LineCount, 0);
    // The control itself shrinks to nothing although its drawing surface has just been given a
    // size.
    EXPECT_EQ(e.size(), QSize(0, 0));
}

TEST(ScreenHelpers, ImageControlsLoadEntriesAndKeepTheirPictureWhenMissing) {
    Archive a;
    QLabel image;
    LoadImage(&image, a.archive, "b.gif");
    EXPECT_EQ(image.pixmap().size(), QSize(20, 10));
    // A missing archive is passed over without an exception and the label keeps its earlier
    // picture, so the size is still that of b.gif.
    LoadImage(&image, BelowProgramFolder("update\\none"), "b.gif");
    EXPECT_EQ(image.pixmap().size(), QSize(20, 10));
    ReleasePicture(&image);
    EXPECT_TRUE(image.pixmap().isNull());
    TTileImage tile;
    LoadTileImage(&tile, a.archive, "b_over.gif");
    EXPECT_EQ(tile.Picture().size(), QSize(20, 10));
    ScreenForm form;
    PrepareScreenForm(&form);
    EXPECT_EQ(form.tag(), 1);
    EXPECT_EQ(form.windowTitle(), "Talvora");
}
