// The game's guide "help\navod.rtf" (a Czech guide in rich text, Windows-1250
// letters written as escapes), the guide screen's background "navod.jpg"
// (stream\bmain) and its search button "b_hledat" with the hover picture.
#include <QPainter>

#include "platform/core/text.h"
#include "shell/guide.h"
#include "world/pictures.h"
#include "world/scrambled.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// A heading and the paragraphs below it.
struct Section {
    // UTF-8 text. The check searches for it in the guide as read back, so it must come through the
    // escaping unchanged.
    const char* heading;
    // Each entry becomes one justified paragraph.
    std::vector<const char*> paragraphs;
};

// Both GuideRtf and the check walk this array, so a section added here is written and looked for
// without further changes. Square brackets need no escape in rich text.
const Section kSections[] = {
    {"Začínáme",
     {"Talvora je fotbalový manažer: vedete klub ligy, kterou si vyberete, a staráte se o sestavu, přestupy, stadion i "
      "finance. Novou hru založíte na úvodní obrazovce volbou Nová hra, vyberete ligu a klub a potvrdíte.",
      "Každé stisknutí tlačítka Pokračovat posune kalendář o jeden den. Ligové kolo, pohár nebo přátelský zápas se "
      "odehraje podle programu sezóny."}},
    {"Hlavní menu",
     {"V horní části hlavního menu najdete nabídky Hra, Tým, Statistiky, Soutěže, Poháry a Reprezentace. Vlevo je "
      "příští kolo, soupeř, úplnost sezóny a zkrácená tabulka, vpravo znak klubu a základní sestava.",
      "Dvojitým kliknutím na tabulku otevřete celou tabulku ligy."}},
    {"Sestava a taktika",
     {"Na obrazovce Můj tým sestavíte základní jedenáctku a lavičku. Hráče přesouváte tažením myší. Forma, energie a "
      "zranění rozhodují, kdo může nastoupit.",
      "Taktiku zvolíte před každým zápasem: styl hry, míru útočení a hráče na standardní situace."}},
    {"Přestupy a smlouvy",
     {"Domácí a světový trh hráčů nabízí posily. Nabídku za hráče podáte na jeho kartě; klub ji přijme, odmítne, nebo "
      "pošle protinávrh. Nezapomeňte prodloužit smlouvy opor týmu."}},
    {"Stadion a finance",
     {"Peníze přinášejí vstupné, sponzoři, prize money z pohárů a prodeje hráčů. Část z nich investujte do stadionu: "
      "kapacita, vybavení a kvalita trávníku zvyšují návštěvnost."}},
    {"Scénáře",
     {"Scénář je hra s předem danými cíli. Cíle sledujete tlačítkem v hlavním menu; splněný scénář je v seznamu "
      "označen fajfkou."}},
    {"Deník manažera",
     {"Do deníku si zapisujte poznámky ke kariéře. Značky v hranatých závorkách, například [b]tučně[/b], promění "
      "Náhled ve formátovanou stránku."}},
};

// A UTF-8 text as rich text: the control characters escaped, letters of the
// code page as \'xx, any other as \uN with a "?" for readers without it.
std::string RtfEscaped(const std::string& utf8) {
    std::string out;
    for (const QChar ch : QString::fromStdString(utf8)) {
        const char16_t u = ch.unicode();
        // Must come before the test for u < 128, which these three would also pass; unescaped they
        // would be read as markup.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 128) {
            out += char(u);
        } else {
            bool lossless = true;
            // "č" (U+010D) is the byte E8 in Windows-1250 and is written as \'e8.
            const std::string byte = tlv::Utf8ToCp1250(QString(ch).toStdString(), &lossless);
            char buf[16];
            if (lossless && byte.size() == 1) std::snprintf(buf, sizeof buf, "\\'%02x", unsigned(static_cast<unsigned char>(byte[0])));
            else std::snprintf(buf, sizeof buf, "\\u%d?", int(static_cast<int16_t>(u)));
            out += buf;
        }
    }
    return out;
}

std::string GuideRtf() {
    std::string r = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n"
                    "{\\colortbl ;\\red255\\green204\\blue0;\\red255\\green255\\blue255;}\r\n"
                    "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\fs32 " +
                    RtfEscaped("Návod ke hře Talvora") + "\\par\r\n\\pard\\cf2\\b0\\fs20\\par\r\n";
    for (const Section& s : kSections) {
        // \pard resets only the paragraph, so bold, colour and size are set back by hand. The
        // blank after \fs24 ends the control word; without it the heading's letters would join it.
        r += "\\pard\\cf1\\b\\fs24 " + RtfEscaped(s.heading) + "\\cf2\\b0\\fs20\\par\r\n";
        for (const char* p : s.paragraphs) r += "\\pard\\qj " + RtfEscaped(p) + "\\par\r\n";
        r += "\\par\r\n";
    }
    // The last brace closes the group opened by {\rtf1.
    r += "\\pard\\qc\\i " + RtfEscaped("Hodně štěstí na lavičce!") + "\\i0\\par\r\n}\r\n";
    return r;
}

QImage GuideBackground() {
    QImage img = HeadedBackdrop();
    QPainter p(&img);
    // The frame around the guide's text and an open book on the left.
    p.setPen(QPen(Gold, 2));
    // Drawn before a brush is set, so only the outline appears; after setBrush the rectangle would
    // be filled.
    p.drawRect(133, 81, 496, 345);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(236, 232, 214));
    p.setPen(QPen(Navy, 2));
    // The two pages share the edge at x = 68.
    p.drawRect(22, 150, 46, 64);
    p.drawRect(68, 150, 46, 64);
    // Five lines of text per page, at y = 162 to 202, each 6 pixels in from the page's sides.
    for (int k = 0; k < 5; ++k) {
        p.drawLine(28, 162 + 10 * k, 62, 162 + 10 * k);
        p.drawLine(74, 162 + 10 * k, 108, 162 + 10 * k);
    }
    // An image takes one active painter at a time, so this one is ended before Caption receives
    // it.
    p.end();
    Caption(img, QRect(20, 8, 360, 32), QStringLiteral("Návod"), 24, White);
    return img;
}

// Names and sizes must match what the step below adds.
const std::vector<WantedPicture> kWants = {{"stream\\bmain", "navod.jpg", QSize(640, 480)},
                                           {"stream\\buttons", "b_hledat.gif", QSize(74, 22)},
                                           {"stream\\buttons", "b_hledat_over.gif", QSize(74, 22)}};

Step guide(327, "guide", [](Context& ctx) {
    EnsureDrawing();
    tlv::WriteFileAtomically(ctx.path(tlv::kGuideFile), GuideRtf());
    // Has to be a reference, or the pictures would go into a copy.
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\bmain", "navod.jpg", EncodeJpeg(GuideBackground()));
    set.add("stream\\buttons", "b_hledat.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Hledat"), false)}));
    set.add("stream\\buttons", "b_hledat_over.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Hledat"), true)}));
});

// The guide reads with the game's own reader and holds every section; its
// pictures are there at their sizes.
const Rule checkGuide("guide", [](CheckContext& ctx) {
    // A file that cannot be read becomes a failed check, and the pictures are still checked
    // afterwards.
    try {
        const tlv::RtfText text = tlv::ReadRtf(tlv::ReadWholeFile(ctx.path(tlv::kGuideFile)), tlv::kGuideFile);
        const std::string plain = text.PlainText();
        for (const Section& s : kSections)
            if (plain.find(s.heading) == std::string::npos) ctx.fail(std::string("help\\navod.rtf lacks the section ") + s.heading);
    } catch (const std::exception& e) {
        ctx.fail(e.what());
    }
    CheckArchivePictures(ctx, kWants);
});

}  // namespace
}  // namespace worldgen
