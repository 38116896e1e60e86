// The scenario screen's pictures: the background "scenare.gif" (stream\bmatch),
// the Play button "b_hrat", the completed ticks "data\true.bmp" and
// "data\true2.bmp" (the selected row's), and one picture per generated
// scenario, "update\scenare\" + identifier + ".gif".
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "shell/scenariogoals.h"
#include "platform/core/paths.h"
#include "shell/scenariolist.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "world/scenario.h"
#include "world/scrambled.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// Paints in layers: backdrop, pitch band, gold line, frames, heading. The painter is ended before
// Caption gets the image, because Qt allows only one active painter on an image.
QImage ScenarioBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    // Half opacity lets the backdrop show through the pitch band. It must go back to 1.0 or the
    // line and the frames would be faint too.
    p.setOpacity(0.5);
    p.drawImage(0, 0, Pitch(640, 60, false, 16));
    p.setOpacity(1.0);
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 61, 640, 61);
    // Frames behind the list, the two texts and the picture.
    p.setPen(QPen(Navy, 3));
    p.setBrush(Qt::NoBrush);
    // With no brush only the outlines are drawn. The first frame ends at y = 74 + 177 = 251 and
    // the third starts at 281, which leaves the gap for the heading at 254..278.
    for (const QRect& r : {QRect(28, 74, 269, 177), QRect(333, 75, 275, 175), QRect(28, 281, 269, 153),
                           QRect(318, 266, 287, 177)})
        p.drawRect(r);
    p.end();
    Caption(img, QRect(28, 254, 269, 24), QStringLiteral("Zadání"), 16, Gold);
    return img;
}

// The picture has no alpha channel, so the fill colour stays visible around the mark; the selected
// form changes both the fill and the stroke.
QImage Tick(bool selected) {
    QImage img(33, 16, QImage::Format_RGB32);
    img.fill(selected ? QColor(0x00, 0x79, 0xC2) : QColor(0x5F, 0x5F, 0x9F));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(selected ? QColor(255, 255, 255) : QColor(120, 230, 120), 2.5));
    p.drawPolyline(QPolygonF({QPointF(11, 8), QPointF(15, 12), QPointF(22, 3)}));
    p.end();
    return img;
}

// A pitch with the scenario's name across it.
QImage ScenarioPicture(const std::string& name, int variant) {
    // The variant alone decides the look, so the same number gives the same picture. Pitch's last
    // argument runs through 8..12, and the ball's x stays within 60..219: variant 3 gives 60 + 159
    // = 219, variant 4 gives 60 + 212 % 160 = 112.
    QImage img = Pitch(281, 133, true, 8 + variant % 5);
    Ball(img, 60 + (variant * 53) % 160, 90, 12);
    Caption(img, QRect(0, 20, 281, 40), QString::fromStdString(name), 20, White);
    return img;
}

// Reads the scenarios back from disk, so their .sce files must be written before this is called.
// Sorting by name makes the order repeatable. A missing or empty folder gives an empty list, and
// the loops over it then do nothing.
std::vector<tlv::ScenarioFile> GeneratedScenarios(const std::string& folder) {
    std::vector<tlv::ScenarioFile> out;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& n : dir.entryList(QStringList() << "*.sce", QDir::Files, QDir::Name))
        out.push_back(tlv::ReadScenarioFile(dir.filePath(n).toStdString()));
    return out;
}

// A template because the step passes a Context and the rules a CheckContext; only path() is needed
// from either.
template <typename C>
std::string ScenarioFolder(const C& ctx) {
    // Resolves a made-up file name and cuts it off again to get the folder. x.sce need not exist,
    // since absolutePath() works on the name alone.
    return QFileInfo(QString::fromStdString(ctx.path("update\\scenare\\x.sce"))).absolutePath().toStdString();
}

// The background and the Play button go into the shared PictureArchives set, while the ticks and
// the scenario pictures are written directly as files of their own.
Step scenarioPictures(885, "scenario pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\bmatch", "scenare.gif", EncodeGif({ScenarioBackground()}));
    set.add("stream\\buttons", "b_hrat.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Hrát"), false)}));
    set.add("stream\\buttons", "b_hrat_over.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Hrát"), true)}));
    for (bool selected : {false, true}) {
        const QByteArray bmp = EncodeBmp(Tick(selected));
        tlv::WriteFileAtomically(ctx.path(selected ? "data\\true2.bmp" : "data\\true.bmp"),
                                 std::string_view(bmp.constData(), std::size_t(bmp.size())));
    }
    // Counts in file name order, so a new scenario file shifts the look of all those sorted after
    // it.
    int variant = 0;
    for (const auto& sc : GeneratedScenarios(ScenarioFolder(ctx))) {
        const QByteArray gif = EncodeGif({ScenarioPicture(sc.name, variant++)});
        tlv::WriteFileAtomically(ctx.path("update\\scenare\\" + sc.id + ".gif"),
                                 std::string_view(gif.constData(), std::size_t(gif.size())));
    }
});

// A file that is missing or does not decode gives a null image. Its size is 0 x 0, so a caller
// comparing sizes catches that case as well.
QImage Decoded(const std::string& realPath) {
    QImage img;
    img.load(QString::fromStdString(realPath));
    return img;
}

// Every picture the scenario screen loads is there at its size, and every
// generated scenario has its picture.
const Rule checkScenarioPictures("scenario pictures", [](CheckContext& ctx) {
    CheckArchivePictures(ctx, {{"stream\\bmatch", "scenare.gif", QSize(640, 480)},
                               {"stream\\buttons", "b_hrat.gif", QSize(74, 22)},
                               {"stream\\buttons", "b_hrat_over.gif", QSize(74, 22)}});
    for (const char* tick : {"data\\true.bmp", "data\\true2.bmp"})
        if (Decoded(ctx.path(tick)).size() != QSize(33, 16)) ctx.fail(std::string(tick) + " is not a 33 x 16 picture");
    for (const auto& sc : GeneratedScenarios(ScenarioFolder(ctx))) {
        // Either format will do, and the .jpg is tried only when the .gif does not decode. The
        // size is not checked here.
        if (Decoded(ctx.path("update\\scenare\\" + sc.id + ".gif")).isNull() &&
            Decoded(ctx.path("update\\scenare\\" + sc.id + ".jpg")).isNull())
            ctx.fail("scenario " + sc.id + " has no picture");
    }
});

// A goal compared as a number must hold a decimal number: the game never
// counts any other value as met.
const Rule checkScenarioGoalValues("scenario goal values", [](CheckContext& ctx) {
    for (const auto& sc : GeneratedScenarios(ScenarioFolder(ctx)))
        for (const auto& g : sc.goals) {
            // Goals whose keyword is not compared as a number pass with any value.
            if (tlv::ScenarioGoalComparesNumber(g.keyword) && !tlv::ScenarioGoalNumber(g.value))
                ctx.fail("scenario " + sc.id + ": goal \"" + g.description + "\" has no number: " + g.value);
        }
});

// Every generated scenario passes the scenario screen's Play check against
// the world's own leagues and team files.
const Rule checkScenarioPlayable("scenario play check", [](CheckContext& ctx) {
    // The program folder and the game state are global, so the folder in use is remembered before
    // the rule switches to the generated world.
    const std::string folder = tlv::ProgramFolder();
    // Declared outside the try block, so the destructor runs on every way out, after a caught
    // exception too. It puts the folder back before it resets the game.
    struct Restore {
        std::string folder;
        ~Restore() {
            tlv::SetProgramFolder(folder);
            tlv::ResetGame();
        }
    } restore{folder};
    try {
        // The folder has to be set before LoadBaseData, so that the base data comes from the
        // generated world, and the reset drops what was loaded from the earlier folder.
        tlv::SetProgramFolder(ctx.root());
        tlv::ResetGame();
        tlv::LoadBaseData();
        for (const auto& sc : GeneratedScenarios(ScenarioFolder(ctx))) {
            const tlv::ScenarioPlayCheck c = tlv::CheckScenarioPlayable(sc);
            if (!c.ok) ctx.fail("scenario " + sc.id + " fails the Play check: " + c.MissingText());
        }
    } catch (const std::exception& e) {
        // An exception while loading or checking becomes a failure of this rule; the scenarios
        // after that point are not examined.
        ctx.fail(std::string("scenario play check: ") + e.what());
    }
});

}  // namespace
}  // namespace worldgen
