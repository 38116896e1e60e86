// Pictures of the competition screens: the backgrounds of the top scorers,
// the club's matches, the two group tables screens, the nomination screen
// and the nomination pool; the groups, scorers and nominations buttons; and
// the competition logos of the cups screen (every league country's national
// cup, the super cup, the game's own cup, the two European cups, the
// tournaments and the friendlies).
#include <QPainter>
#include <set>

#include "platform/core/text.h"
#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/world_checked.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The caption stands faint in the bottom left corner, or in the top band
// where the screen's controls fill the bottom (the nomination pool's counters);
// the Europa League's twelve tables leave no room for one.
struct Background {
    const char* archive;
    const char* entry;
    const char* caption;
    bool top = false;
};
const Background kBackgrounds[] = {
    {"stream\\bmatch", "ts.jpg", "STŘELCI"},          {"stream\\bmatch", "zapasy.jpg", "ZÁPASY"},
    {"stream\\bmatch", "lmtabs.jpg", "SKUPINY"},      {"stream\\bmatch", "eltabs.jpg", nullptr},
    {"stream\\btabs", "nominace.jpg", "NOMINACE"},    {"stream\\btabs", "reprenom.jpg", "REPREZENTACE", true},
};

struct Button {
    const char* name;
    const char* caption;
};
const Button kButtons[] = {{"b_skupiny", "Skupiny"}, {"b_strelci", "Střelci"}, {"b_nominace", "Nominace"}};
constexpr int kButtonWidth = 124;

// The logos stand 105 x 42 beside the cups screen's title.
constexpr int kLogoW = 105, kLogoH = 42;
// The ball takes the left end up to x 21; the inner rim ends at x 100.
constexpr int kLogoTextLeft = 24, kLogoTextRight = 99;
struct Logo {
    const char* entry;
    const char* text;
    QColor colour;
};
const Logo kLogos[] = {{"i_supercup.png", "SUPERPOHÁR", QColor(150, 110, 20)},
                       {"i_tlv.png", "POHÁR TLV", QColor(30, 110, 60)},
                       {"i_lm.png", "LIGA MISTRŮ", QColor(20, 40, 110)},
                       {"i_uefa.png", "EVROPSKÁ LIGA", QColor(200, 100, 20)},
                       {"i_fifa.png", "TURNAJ", QColor(120, 20, 30)},
                       {"i_friendly.png", "PŘÁTELÁKY", QColor(70, 70, 90)}};

// PNG pictures are written as 8-bit RGBA, as the game's reader takes them.
QImage Rgba(const QImage& img) { return img.convertToFormat(QImage::Format_RGBA8888); }

QImage Backdrop(const Background& b) {
    QImage img = ScreenBackdrop();
    if (b.caption)
        Caption(img, QRect(12, b.top ? 2 : 432, 404, b.top ? 36 : 40), QString::fromUtf8(b.caption), 28,
                QColor(255, 255, 255, 70), Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage CompetitionLogo(const QString& text, const QColor& colour) {
    QImage img(kLogoW, kLogoH, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour.darker(160), 2));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, kLogoW - 2, kLogoH - 2), 9, 9);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 200, 90), 1));
        p.drawRoundedRect(QRectF(4, 4, kLogoW - 8, kLogoH - 8), 7, 7);
    }
    Ball(img, 14, kLogoH / 2, 7);
    // The name keeps clear of the ball and inside the inner rim.
    FittedCaption(img, QRect(kLogoTextLeft, 5, kLogoTextRight - kLogoTextLeft, kLogoH - 10), text, 12);
    return img;
}

std::set<std::string> LeagueCountries(const std::vector<GenLeague>& leagues) {
    std::set<std::string> codes;
    for (const auto& l : leagues)
        if (!l.country.empty()) codes.insert(l.country);
    return codes;
}

Step competitionPictures(336, "competition screen pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    for (const Background& b : kBackgrounds) set.add(b.archive, b.entry, EncodeJpeg(Backdrop(b)));
    for (const Button& b : kButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        set.add("stream\\buttons", std::string(b.name) + ".gif", EncodeGif({ButtonFace(kButtonWidth, 22, caption, false)}));
        set.add("stream\\buttons", std::string(b.name) + "_over.gif", EncodeGif({ButtonFace(kButtonWidth, 22, caption, true)}));
    }
    for (const Logo& l : kLogos)
        set.add("update\\znaky\\logos", l.entry, EncodePng(Rgba(CompetitionLogo(QString::fromUtf8(l.text), l.colour))));
    for (const std::string& code : LeagueCountries(ctx.data<GenWorld>().leagues))
        set.add("update\\znaky\\logos", "i_cup_" + code + ".png",
                EncodePng(Rgba(CompetitionLogo(QStringLiteral("POHÁR ") + QString::fromStdString(code), QColor(110, 20, 60)))));
});

// Every picture the competition screens load is in its archive and decodes;
// the backgrounds fill the screen, the logos the cups screen's logo place.
const Rule checkCompetitionPictures("competition screen pictures", [](CheckContext& ctx) {
    std::vector<WantedPicture> wants;
    for (const Background& b : kBackgrounds) wants.push_back({b.archive, b.entry, QSize(640, 480)});
    for (const Button& b : kButtons) {
        wants.push_back({"stream\\buttons", std::string(b.name) + ".gif", QSize(kButtonWidth, 22)});
        wants.push_back({"stream\\buttons", std::string(b.name) + "_over.gif", QSize(kButtonWidth, 22)});
    }
    for (const char* shared : {"b_pokracovat", "b_zpet", "b_zpet_v", "b_ukazat", "b_zrusit", "b_sledovat", "b_nesledovat"}) {
        wants.push_back({"stream\\buttons", std::string(shared) + ".gif", QSize()});
        wants.push_back({"stream\\buttons", std::string(shared) + "_over.gif", QSize()});
    }
    for (const Logo& l : kLogos) wants.push_back({"update\\znaky\\logos", l.entry, QSize(kLogoW, kLogoH)});
    std::set<std::string> countries;
    for (const auto& l : ReadCheckedWorld(ctx).leagues)
        if (!l.league.CountryCode.empty()) countries.insert(l.league.CountryCode.str());
    for (const std::string& code : countries) wants.push_back({"update\\znaky\\logos", "i_cup_" + code + ".png", QSize(kLogoW, kLogoH)});
    CheckArchivePictures(ctx, wants);
});

}  // namespace
}  // namespace worldgen
