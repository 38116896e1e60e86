// Pictures of the squad screens: the formation pitch "rozestaveni.jpg"
// (stream\bmain) with its button "b_sestava", the player search's two
// backgrounds "hledani.jpg" and "najithrace.jpg" (stream\btabs) with the
// button "b_hledat" (the sort button "b_seradit" is the business screens'),
// the scenario goals' background "scenare2.gif" (stream\bmatch), the transfers' logo "i_prestupy.png"
// (update\znaky\logos) and the unmet goals' marks "data\false.bmp" and
// "data\false2.bmp" (the selected row's).
#include <QPainter>
#include <QPolygonF>

#include "world/pictures.h"
#include "world/scrambled.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The pitch seen from above with one goal at the bottom and the other at the
// top, as the formation screen stands its line-up: the keeper in the bottom
// penalty area (318, 403), the forwards towards the top goal. The dashed
// lines are where its four lines stand.
QImage FormationPitch() {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    constexpr int stripes = 10;
    for (int i = 0; i < stripes; ++i) {
        const int y0 = i * 480 / stripes, y1 = (i + 1) * 480 / stripes;
        p.fillRect(0, y0, 640, y1 - y0, i % 2 ? PitchLight : PitchDark);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1, Qt::DashLine));
    for (int y : {50, 171, 292, 403}) p.drawLine(20, y, 620, y);
    p.setPen(QPen(QColor(245, 250, 245), 3));
    p.setBrush(Qt::NoBrush);
    const QRect field(20, 14, 600, 452);
    p.drawRect(field);
    p.drawLine(field.left(), 240, field.right(), 240);
    p.drawEllipse(QPointF(320, 240), 56, 56);
    // Penalty areas, goal areas and goals at both ends.
    p.drawRect(200, field.top(), 240, 80);
    p.drawRect(200, field.bottom() - 80, 240, 80);
    p.drawRect(265, field.top(), 110, 28);
    p.drawRect(265, field.bottom() - 28, 110, 28);
    p.drawRect(290, field.top() - 8, 60, 8);
    p.drawRect(290, field.bottom(), 60, 8);
    p.end();
    // Right of the goalkeeper, clear of the bench list in the bottom left.
    Caption(img, QRect(366, 440, 144, 24), QStringLiteral("ROZESTAVENÍ"), 18, QColor(255, 255, 255, 150),
            Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

QImage SearchBackground(bool results) {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 48, 640, 48);
    if (!results) {
        // A magnifying glass over the empty field.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(White, 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(320, 220), 70, 70);
        p.drawLine(370, 270, 440, 340);
    }
    p.end();
    Caption(img, QRect(0, 8, 640, 36), results ? QStringLiteral("NALEZENÍ HRÁČI") : QStringLiteral("HLEDÁNÍ HRÁČŮ"), 22);
    return img;
}

QImage GoalsBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.setPen(QPen(Navy, 3));
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : {QRect(28, 40, 584, 106), QRect(28, 156, 295, 132), QRect(328, 156, 287, 139),
                           QRect(28, 300, 584, 130)})
        p.drawRect(r);
    p.end();
    // The top band carries the scenario's name: the caption goes to the
    // bottom left, beside the back button.
    Caption(img, QRect(28, 440, 240, 30), QStringLiteral("CÍLE SCÉNÁŘE"), 20, Gold, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// Two arrows, one each way, for the latest transfers.
QImage TransfersLogo() {
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawPolygon(QPolygonF({QPointF(6, 18), QPointF(42, 18), QPointF(42, 8), QPointF(60, 24), QPointF(42, 40),
                             QPointF(42, 30), QPointF(6, 30)}));
    p.setBrush(White);
    p.drawPolygon(QPolygonF({QPointF(58, 40), QPointF(22, 40), QPointF(22, 30), QPointF(4, 46), QPointF(22, 62),
                             QPointF(22, 52), QPointF(58, 52)}));
    return img;
}

// The mark of a goal not met: a red cross on the grid's colour.
QImage Cross(bool selected) {
    QImage img(33, 16, QImage::Format_RGB32);
    img.fill(selected ? QColor(0x00, 0x79, 0xC2) : QColor(0x5F, 0x5F, 0x9F));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(selected ? QColor(255, 255, 255) : QColor(230, 90, 90), 2.5));
    p.drawLine(12, 3, 21, 12);
    p.drawLine(21, 3, 12, 12);
    p.end();
    return img;
}

struct Button {
    const char* name;
    const char* caption;
    int width, height;
};
const Button kButtons[] = {{"b_sestava", "Sestava", 105, 22}, {"b_hledat", "Hledat", 74, 22}};

Step squadPictures(890, "squad screen pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\bmain", "rozestaveni.jpg", EncodeJpeg(FormationPitch()));
    set.add("stream\\btabs", "hledani.jpg", EncodeJpeg(SearchBackground(false)));
    set.add("stream\\btabs", "najithrace.jpg", EncodeJpeg(SearchBackground(true)));
    set.add("stream\\bmatch", "scenare2.gif", EncodeGif({GoalsBackground()}));
    set.add("update\\znaky\\logos", "i_prestupy.png", EncodePng(TransfersLogo()));
    for (const Button& b : kButtons) {
        set.add("stream\\buttons", std::string(b.name) + ".gif",
                EncodeGif({ButtonFace(b.width, b.height, QString::fromUtf8(b.caption), false)}));
        set.add("stream\\buttons", std::string(b.name) + "_over.gif",
                EncodeGif({ButtonFace(b.width, b.height, QString::fromUtf8(b.caption), true)}));
    }
    for (bool selected : {false, true}) {
        const QByteArray bmp = EncodeBmp(Cross(selected));
        tlv::WriteFileAtomically(ctx.path(selected ? "data\\false2.bmp" : "data\\false.bmp"),
                                 std::string_view(bmp.constData(), std::size_t(bmp.size())));
    }
});

QImage Decoded(const std::string& realPath) {
    QImage img;
    img.load(QString::fromStdString(realPath));
    return img;
}

// Every picture the squad screens load is in its archive at its size, and the
// goal marks fit the goals grid's first column (at most 33 x 16).
const Rule checkSquadPictures("squad screen pictures", [](CheckContext& ctx) {
    std::vector<WantedPicture> wants = {{"stream\\bmain", "rozestaveni.jpg", QSize(640, 480)},
                                        {"stream\\btabs", "hledani.jpg", QSize(640, 480)},
                                        {"stream\\btabs", "najithrace.jpg", QSize(640, 480)},
                                        {"stream\\bmatch", "scenare2.gif", QSize(640, 480)},
                                        {"update\\znaky\\logos", "i_prestupy.png", QSize()}};
    for (const Button& b : kButtons)
        for (const char* over : {"", "_over"})
            wants.push_back({"stream\\buttons", std::string(b.name) + over + ".gif", QSize(b.width, b.height)});
    // The sort button the business screens draw too.
    for (const char* over : {"", "_over"}) wants.push_back({"stream\\buttons", std::string("b_seradit") + over + ".gif", QSize()});
    CheckArchivePictures(ctx, wants);
    // The formation screen stands its keeper at the bottom and its forwards
    // at the top: the pitch's halfway line runs across, not up and down.
    QByteArray pitchBytes;
    if (tlv::ReadArchiveEntry(ctx.path("stream\\bmain"), "rozestaveni.jpg", pitchBytes)) {
        const QImage pitch = tlv::DecodePicture(pitchBytes, tlv::KindOfName("rozestaveni.jpg"), "rozestaveni.jpg");
        auto white = [&](int x, int y) {
            const QColor c = pitch.pixelColor(x, y);
            return c.red() > 200 && c.green() > 200 && c.blue() > 200;
        };
        // Along the middle row, and down the middle column between the
        // penalty areas and the centre circle.
        int across = 0, down = 0;
        for (int x = 60; x < 580; x += 4) across += white(x, 240);
        for (int y = 100; y < 180; y += 2) down += white(320, y) + white(320, 480 - y);
        if (pitch.size() == QSize(640, 480) && (across < 100 || down > 8))
            ctx.fail("stream\\bmain*rozestaveni.jpg has no halfway line across the middle with the goals at top and bottom");
    }
    for (const char* mark : {"data\\true.bmp", "data\\true2.bmp", "data\\false.bmp", "data\\false2.bmp"}) {
        const QImage img = Decoded(ctx.path(mark));
        if (img.isNull() || img.width() > 33 || img.height() > 16) ctx.fail(std::string(mark) + " is not a picture of at most 33 x 16");
    }
});

}  // namespace
}  // namespace worldgen
