/*
 * Writes small picture archives into a temporary folder and checks how pictures are found in them,
 * decoded, scaled, cached and replaced by scenario files. Most tests that touch archives start
 * from a Fixture, which points the program's paths at its own folder, creates the picture caches
 * and resets the game. Those paths, caches and game state are shared by the whole process, so the
 * Fixture frees and resets them again at its end. Pictures differ in size or colour, so a size or
 * one pixel tells which source was used. The later tests cover scaling, text drawing and damaged
 * archive files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"

using namespace tlv;

namespace {
// One flat colour keeps its value under scaling, so tests can predict any pixel of the result.
// Alpha has to be asked for, because the RGB32 format stores none.
QImage Solid(int w, int h, QColor c, bool alpha = false) {
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A small program folder with one stream archive and one kit archive.
struct Fixture {
    // Members are destroyed after the destructor body has run, so the caches are freed while this
    // folder object still exists.
    tlvtest::TempDir dir;
    std::string root;
    Fixture() {
        root = dir.path();
        // The names mix upper and lower case so that lookups in another spelling can be tested,
        // and wide.png is the one picture here that is not square.
        worldgen::WriteArchive(root, "stream\\test",
                               {{"Logo.PNG", worldgen::EncodePng(Solid(48, 48, Qt::red))},
                                {"wide.png", worldgen::EncodePng(Solid(48, 32, Qt::blue))},
                                {"wait1.jpg", worldgen::EncodeJpeg(Solid(64, 48, Qt::green))},
                                {"anim.gif", worldgen::EncodeGif({Solid(8, 8, Qt::red), Solid(8, 8, Qt::blue)})}});
        worldgen::WriteArchive(root, "update\\dresy\\kits", {{"cze.png", worldgen::EncodePng(Solid(20, 20, Qt::white))}});
        worldgen::WriteArchive(root, "update\\znaky\\loga",
                               {{"spa.png", worldgen::EncodePng(Solid(40, 20, Qt::yellow))},
                                {"xyz.png", worldgen::EncodePng(Solid(10, 10, Qt::black))}});
        SetArchivePaths(root, root + "/tmp");
        CreatePictureCache();
        ResetGame();
    }
    // Caches and game state outlive the fixture object. Without this clean-up the next test could
    // be served pictures or team names left over from this one.
    ~Fixture() {
        FreePictureCaches();
        ResetGame();
    }
    std::string a(const std::string& sub) { return BelowProgramFolder(sub); }
};
}  // namespace

TEST(Pictures, EntriesAreFoundIgnoringCaseAndDecodedByTheirNames) {
    Fixture fx;
    QImage img;
    // The same img is loaded twice with different sizes, 48 by 48 and then 64 by 48, so the second
    // check cannot pass on the picture from the first load.
    LoadPicture(img, fx.a("stream\\test"), "logo.png");
    EXPECT_EQ(img.size(), QSize(48, 48));
    LoadPicture(img, fx.a("stream\\test"), "WAIT1.JPG");
    EXPECT_EQ(img.size(), QSize(64, 48));
    QImage gif;
    LoadPicture(gif, fx.a("stream\\test"), "anim.gif");
    EXPECT_EQ(gif.size(), QSize(8, 8));
    // An entry not in the index leaves the picture as it was.
    QImage kept = Solid(3, 3, Qt::red);
    LoadPicture(kept, fx.a("update\\dresy\\kits"), "missing.png");
    EXPECT_EQ(kept.size(), QSize(3, 3));
    // A missing archive: nothing happens.
    LoadPicture(kept, fx.a("stream\\nothing"), "x.png");
    EXPECT_EQ(kept.size(), QSize(3, 3));
}

TEST(Pictures, SizedPngIsSquareOrEmpty) {
    Fixture fx;
    QImage img;
    // With a size given, the 48 by 48 picture is scaled down to 24 by 24. The pixel at 12, 12 lies
    // in its middle and must still be red.
    LoadPictureFromArchive(img, fx.a("stream\\test"), "Logo.PNG", 24);
    EXPECT_EQ(img.size(), QSize(24, 24));
    EXPECT_EQ(img.pixelColor(12, 12), QColor(Qt::red));
    QImage wide = Solid(1, 1, Qt::black);
    // Scaling also enlarges: cze.png grows from 20 by 20 to 24 by 24. The target starts as a 1 by
    // 1 picture, so the size checked can come from the load alone.
    LoadPictureFromArchive(wide, fx.a("update\\dresy\\kits"), "cze.png", 24);
    EXPECT_EQ(wide.size(), QSize(24, 24));
    QImage w2;
    FreePictureCaches();
    // A picture of 48 by 32 is not square, and asking for it at size 24 gives a null picture, not
    // one squeezed to 24 by 24.
    LoadPictureFromArchive(w2, fx.a("stream\\test"), "wide.png", 24);
    EXPECT_TRUE(w2.isNull());
}

TEST(Pictures, StreamArchivesAreReadOnceOthersEveryTime) {
    Fixture fx;
    QImage img;
    // The counter runs on through the whole process, so tests compare the difference between two
    // readings and not its absolute value.
    long long before = ArchiveEntryReads();
    LoadPicture(img, fx.a("stream\\test"), "wait1.jpg");
    LoadPicture(img, fx.a("stream\\test"), "wait1.jpg");
    EXPECT_EQ(ArchiveEntryReads() - before, 1);
    // An entry missing from a cached archive caches the empty picture.
    LoadPicture(img, fx.a("stream\\test"), "none.jpg");
    EXPECT_FALSE(img.isNull());
    LoadPicture(img, fx.a("stream\\test"), "none.jpg");
    EXPECT_TRUE(img.isNull());
    before = ArchiveEntryReads();
    // The kits archive lies outside the stream folder, so its pictures are not kept and two loads
    // cost two reads.
    LoadPicture(img, fx.a("update\\dresy\\kits"), "cze.png");
    LoadPicture(img, fx.a("update\\dresy\\kits"), "cze.png");
    EXPECT_EQ(ArchiveEntryReads() - before, 2);
}

TEST(Pictures, MissingIndexBesideADataFileIsAnError) {
    Fixture fx;
    // The index is the .ind file and the pictures are in the .tlv file beside it. When both are
    // absent a load quietly does nothing, but data without its index throws IoError.
    QFile::remove(QString::fromStdString(ResolvePath("update\\dresy\\kits.ind", fx.root)));
    QImage img;
    EXPECT_THROW(LoadPicture(img, fx.a("update\\dresy\\kits"), "cze.png"), IoError);
}

TEST(Pictures, ScenarioOverridesKitsAndCrestsOnlyForSafeIdentifiers) {
    Fixture fx;
    QDir().mkpath(QString::fromStdString(fx.root + "/update/scenare/grafika"));
    // A kit override is named by the scenario identifier, "_s_" and the team key, a crest override
    // by the identifier, "_" and the key. Their sizes and colours differ from the archived
    // pictures, which shows where a result came from.
    Solid(30, 30, Qt::magenta).save(QString::fromStdString(fx.root + "/update/scenare/grafika/sc1_s_cze.png"));
    Solid(7, 5, Qt::cyan).save(QString::fromStdString(fx.root + "/update/scenare/grafika/sc1_spa.png"));
    Game().ScenarioState.Active = true;
    Game().ScenarioState.Id = "sc1";
    QImage kit;
    LoadPictureFromArchive(kit, fx.a("update\\dresy\\kits"), "cze.png", 16);
    // The override goes through the same scaling as an archived picture: 30 by 30 becomes 16 by
    // 16. The archived kit is white, so magenta proves the override was taken.
    EXPECT_EQ(kit.size(), QSize(16, 16));
    EXPECT_EQ(kit.pixelColor(8, 8), QColor(Qt::magenta));
    QImage crest;
    LoadPicture(crest, fx.a("update\\znaky\\loga"), "spa.png");
    EXPECT_EQ(crest.size(), QSize(7, 5));
    // An identifier that could leave the folder selects no override.
    for (const char* bad : {"../sc1", "sc1/..", "a b", "x:y"}) {
        // Each of these holds a character that ScenarioIdUsable must refuse: a dot, slash, blank
        // or colon. The load then falls back to the archived crest of 40 by 20.
        Game().ScenarioState.Id = bad;
        QImage plain;
        LoadPicture(plain, fx.a("update\\znaky\\loga"), "spa.png");
        EXPECT_EQ(plain.size(), QSize(40, 20)) << bad;
    }
    // Letters, digits, underscore and hyphen are accepted, while an empty identifier is refused.
    EXPECT_TRUE(ScenarioIdUsable("Scen_01-b"));
    EXPECT_FALSE(ScenarioIdUsable(""));
}

TEST(Pictures, RescalePngAcceptsRgbAndRgbaOnly) {
    QImage rgb = Solid(4, 4, QColor(10, 20, 30));
    RescalePng(rgb, 9, 7);
    EXPECT_EQ(rgb.size(), QSize(9, 7));
    // Interpolating between equal neighbours gives the same colour again, so a flat picture must
    // come out unchanged at any size.
    EXPECT_EQ(rgb.pixelColor(4, 3), QColor(10, 20, 30));
    QImage rgba = Solid(4, 4, QColor(10, 20, 30, 128), true);
    RescalePng(rgba, 2, 2);
    EXPECT_TRUE(rgba.hasAlphaChannel());
    // Alpha must survive scaling as well as colour; 128 is half transparent and would show up if
    // the result were made opaque.
    EXPECT_EQ(rgba.pixelColor(1, 1).alpha(), 128);
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(0);
    try {
        RescalePng(grey, 2, 2);
        // Reached when nothing was thrown. FAIL also leaves the test at once, so the gradient
        // checks below would not run.
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    }
    // A gradient keeps its ends and interpolates between them.
    QImage ramp(3, 1, QImage::Format_RGB32);
    ramp.setPixelColor(0, 0, QColor(0, 0, 0));
    ramp.setPixelColor(1, 0, QColor(100, 100, 100));
    ramp.setPixelColor(2, 0, QColor(200, 200, 200));
    // The gradient gets a second row so that the source is not a line one pixel thick, which the
    // next test shows being copied without interpolation.
    QImage tall(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) tall.setPixelColor(x, y, ramp.pixelColor(x, 0));
    RescalePng(tall, 4, 2);
    EXPECT_EQ(tall.pixelColor(0, 0).red(), 0);
    EXPECT_EQ(tall.pixelColor(2, 0).red(), 100);  // u = 2 / (4 / 2) = 1
    // By the same formula u = 1 / (4 / 2) = 0.5, halfway between the source values 0 and 100,
    // which gives 50.
    EXPECT_EQ(tall.pixelColor(1, 0).red(), 50);
}

TEST(Pictures, RescalePngOfALineCopiesByNearestNeighbour) {
    QImage line(1, 5, QImage::Format_RGB32);
    // The five rows hold the red values 0, 50, 100, 150 and 200.
    for (int y = 0; y < 5; ++y) line.setPixelColor(0, y, QColor(y * 50, 0, 0));
    RescalePng(line, 3, 10);
    // The size must be right before pixels are read, since a position outside the picture is not
    // valid; ASSERT stops the test here.
    ASSERT_EQ(line.size(), QSize(3, 10));
    // Row 9 of 10 maps to source row 9 * 5 / 10 = 4, whose red is 200. The new columns repeat the
    // single source column.
    EXPECT_EQ(line.pixelColor(2, 9).red(), 200);
    EXPECT_EQ(line.pixelColor(0, 0).red(), 0);
}

TEST(Pictures, CrestCacheIsKeyedBySizeAndTeamName) {
    Fixture fx;
    // Archive entries are named by team key but crests are looked up by team name. The names have
    // to be known before the archive is loaded, because that is when entries are matched to teams.
    Game().TeamNamesByKey.set("spa", "Sparta Lovosice");
    Game().TeamNamesByKey.set("cze", "Czechia");
    LoadCrestArchive(fx.a("update\\znaky\\loga"), 16);
    const QImage* c = GetCrest("Sparta Lovosice", 16);
    ASSERT_NE(c, nullptr);
    // The size given is the height, and the width follows in proportion: 40 by 20 at height 16
    // becomes 40 * 16 / 20 = 32 wide.
    EXPECT_EQ(c->size(), QSize(32, 16));
    // Each size is kept apart. Only 16 has been loaded so far, so 23 gives null and not a rescaled
    // crest.
    EXPECT_EQ(GetCrest("Sparta Lovosice", 23), nullptr);
    EXPECT_EQ(GetCrest("xyz", 16), nullptr);  // no team of that key
    LoadCrestArchive(fx.a("update\\znaky\\nothing"), 16);  // a missing archive does nothing
    Solid(20, 10, Qt::red).save(QString::fromStdString(fx.root + "/sc1_s_cze.png"));
    // A single file takes its key from the part after "_s_", here cze, and so lands under
    // "Czechia". At height 23 the 20 by 10 picture becomes 46 by 23.
    LoadScaledPng(fx.root + "/sc1_s_cze.png", 23);
    ASSERT_NE(GetCrest("Czechia", 23), nullptr);
    EXPECT_EQ(GetCrest("Czechia", 23)->size(), QSize(46, 23));
    // The key comes from the file's own name, whatever its folder is called.
    QDir().mkpath(QString::fromStdString(fx.root + "/my_s_games"));
    // The folder name contains "_s_" too, so a search over the whole path would cut out a wrong
    // key.
    Solid(20, 10, Qt::red).save(QString::fromStdString(fx.root + "/my_s_games/sc1_s_spa.png"));
    LoadScaledPng(fx.root + "/my_s_games/sc1_s_spa.png", 23);
    EXPECT_NE(GetCrest("Sparta Lovosice", 23), nullptr);
}

// A kit archive is read once, under whatever case its files are spelt in;
// its pictures are decoded when first asked for, and one that cannot be
// decoded shows nothing instead of failing the archive.
TEST(Pictures, CrestArchiveIsReadOnceAndDecodedWhenShown) {
    Fixture fx;
    // The index and offsets of this archive are sound; just the contents of che.png and nob.png
    // are no pictures. That separates a decoding failure from a damaged archive.
    worldgen::WriteArchive(fx.root, "update\\dresy\\engdresy",
                           {{"ars.png", worldgen::EncodePng(Solid(30, 15, Qt::red))},
                            {"che.png", QByteArray("not a picture")},
                            {"nob.png", QByteArray("nobody wears this")}});
    Game().TeamNamesByKey.set("ars", "Arsenal Town");
    Game().TeamNamesByKey.set("che", "Chelsworth");
    const long long before = ArchiveEntryReads();
    LoadCrestArchive(fx.a("update\\dresy\\ENGdresy"), 16);
    EXPECT_EQ(ArchiveEntryReads() - before, 2);  // no club has the key "nob"
    const QImage* ars = GetCrest("Arsenal Town", 16);
    ASSERT_NE(ars, nullptr);
    EXPECT_EQ(ars->size(), QSize(32, 16));
    EXPECT_EQ(ars->pixelColor(16, 8), QColor(Qt::red));
    // The same address comes back, so the second call returns the stored picture and does not
    // build another.
    EXPECT_EQ(GetCrest("Arsenal Town", 16), ars);  // decoded once
    const QImage* che = GetCrest("Chelsworth", 16);
    // Two kinds of nothing must be told apart: a null pointer means no crest is known, while a
    // pointer to a null picture means the entry exists but could not be decoded.
    ASSERT_NE(che, nullptr);
    EXPECT_TRUE(che->isNull());
    // A later archive with the same key replaces the crest.
    worldgen::WriteArchive(fx.root, "update\\dresy\\jinedresy", {{"ars.png", worldgen::EncodePng(Solid(16, 16, Qt::blue))}});
    LoadCrestArchive(fx.a("update\\dresy\\jinedresy"), 16);
    ASSERT_NE(GetCrest("Arsenal Town", 16), nullptr);
    // The first archive gave 32 by 16, so 16 by 16 shows the later one won.
    EXPECT_EQ(GetCrest("Arsenal Town", 16)->size(), QSize(16, 16));
}

TEST(Pictures, ImageSpecSplitsAtTheFirstStar) {
    ImageSpecParts p = SplitImageSpec("C:\\tlv\\stream\\buttons*b_zpet.gif");
    EXPECT_TRUE(p.inArchive);
    EXPECT_EQ(p.archive, "C:\\tlv\\stream\\buttons");
    EXPECT_EQ(p.entry, "b_zpet.gif");
    // Later stars belong to the entry name, since the split happens once.
    p = SplitImageSpec("a*b*c.gif");
    EXPECT_EQ(p.entry, "b*c.gif");
    // Without a star the whole text is a plain file path.
    p = SplitImageSpec("pics/x.png");
    EXPECT_FALSE(p.inArchive);
    EXPECT_EQ(p.file, "pics/x.png");
    // The ending is compared without regard to case, and .jpeg is not recognised as a picture kind
    // although .jpg files are.
    EXPECT_EQ(KindOfName("Logo.PNG"), PictureKind::Png);
    EXPECT_EQ(KindOfName("a.jpeg"), PictureKind::Other);
}

TEST(Pictures, SmoothTextAveragesTheArea) {
    QImage canvas(100, 40, QImage::Format_RGB32);
    canvas.fill(QColor(200, 10, 10));
    QFont f("DejaVu Sans");
    f.setPixelSize(14);
    // An invalid QColor stands for no background, so the letters are blended with what the canvas
    // already holds.
    DrawSmoothText(canvas, 5, 5, QColor(), "Gól", f, Qt::white);
    // Background left as it was outside the letters, some smoothed pixels inside.
    EXPECT_EQ(canvas.pixelColor(6, 6), QColor(200, 10, 10));
    bool mixed = false;
    for (int x = 5; x < 60 && !mixed; ++x)
        for (int y = 5; y < 20 && !mixed; ++y) {
            QColor c = canvas.pixelColor(x, y);
            // The canvas has green 10 and the text 255. A value strictly between them can only
            // come from averaging the two, which is the smoothing looked for.
            mixed = c.green() > 10 && c.green() < 255;
        }
    EXPECT_TRUE(mixed);
    // A solid background fills the text's cell only; the 10 extra pixels on
    // the right keep the canvas (averaged, so unchanged on a plain canvas).
    QImage plain(200, 40, QImage::Format_RGB32);
    plain.fill(QColor(200, 10, 10));
    DrawSmoothText(plain, 5, 5, QColor(0, 0, 255), "Gól", f, Qt::white);
    const int w = QFontMetrics(f).horizontalAdvance("Gól") + 10;
    // This column lies 8 pixels beyond the end of the text and inside the 10 extra ones, so it
    // must not turn blue.
    EXPECT_EQ(plain.pixelColor(5 + w - 2, 5), QColor(200, 10, 10));
    EXPECT_EQ(plain.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_TRUE(ByteNotInList(3, {1, 2, 4}));
    // The result is true when the value is absent, so finding -1 in the list gives false.
    EXPECT_FALSE(ByteNotInList(-1, {-1}));
}

TEST(Pictures, GeneratedWorldHasTheFramePictures) {
    SetArchivePaths(ProgramFolder(), "/tmp");
    CreatePictureCache();
    QImage img;
    for (int i = 1; i <= 5; ++i) {
        // A new picture for each round, because a failed load leaves its target as it was and the
        // previous picture would pass the size check.
        QImage w;
        LoadPicture(w, MainPicsPath, "wait" + std::to_string(i) + ".jpg");
        EXPECT_EQ(w.size(), QSize(640, 480)) << i;
    }
    LoadPicture(img, IconsPath, "lista2.gif");
    EXPECT_FALSE(img.isNull());
    QImage b = LoadSpec(ButtonsPath + "db_hranaty_over.gif");
    EXPECT_EQ(b.size(), QSize(81, 25));
    // Here the star is added by hand, while ButtonsPath above takes the name directly, so the two
    // constants are not joined in the same way.
    QImage side = LoadSpec(SideBarPicsPath + "*diary_over.gif");
    EXPECT_EQ(side.size(), QSize(64, 64));
    FreePictureCaches();
}

TEST(Pictures, DamagedIndexOrOffsetIsRefusedByName) {
    Fixture fx;
    const std::string kits = fx.a("update\\dresy\\kits");
    // An offset at the integer limit must not wrap into a small one.
    EXPECT_THROW(ReadArchiveBlob(kits + ".tlv", 9223372036854775807LL), IoError);
    // This value is 7 below the largest signed 64-bit number, so adding as little as 8 to it would
    // overflow.
    EXPECT_THROW(ReadArchiveBlob(kits + ".tlv", 9223372036854775800LL), IoError);
    // An index whose count or offset is no number names the index.
    const std::string index = ResolvePath("update\\dresy\\kits.ind", fx.root);
    // The offset "12x" begins with digits, so a lenient conversion would accept it as 12; it has
    // to be refused as a whole.
    DataFile::WriteFile(index, {"cze.png", "12x"});
    try {
        ReadArchiveIndex(kits);
        // Unlike FAIL, this records the failure and lets the remaining checks run.
        ADD_FAILURE() << "a damaged offset was accepted";
    } catch (const ConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("kits.ind"), std::string::npos) << e.what();
    }
    // A count far beyond the index: the search stops at its end, the listing refuses it.
    ScrambledWriter w;
    w.WriteLine(".");
    // The count promises two billion entries, yet a single pair of name and offset follows.
    w.WriteInt(2000000000);
    w.WriteLine("cze.png");
    w.WriteLine("0");
    WriteFileAtomically(index, w.bytes());
    QByteArray bytes;
    EXPECT_FALSE(ReadArchiveEntry(kits, "absent.png", bytes));
    EXPECT_THROW(ReadArchiveIndex(kits), IoError);
    // The world's set-up keeps going without the pictures.
    EXPECT_FALSE(LoadCrestArchiveIfWhole(kits, 16));
}
