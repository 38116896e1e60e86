// Checker rules of the program frame's files: the picture archives the shell
// reads, the history package, the help lists and the fonts.
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/busy.h"
#include "world/pictures.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {

// Archives and the entries the shell names in them.
const std::vector<std::pair<std::string, std::vector<std::string>>> kFrameArchives = {
    {"stream\\bmain", {"wait1.jpg", "wait2.jpg", "wait3.jpg", "wait4.jpg", "wait5.jpg", "okraj.jpg"}},
    {"stream\\bar",
     {"diary.gif", "diary_over.gif", "screen.gif", "screen_over.gif", "kariera.gif", "kariera_over.gif", "scenar.gif",
      "scenar_over.gif", "web.gif", "web_over.gif", "update.gif", "update_over.gif", "social1.gif", "social1_over.gif",
      "social2.gif", "social2_over.gif", "close.gif", "close_over.gif", "max.gif", "max_over.gif", "min.gif",
      "min_over.gif", "panel.gif", "panel_over.gif", "pic.gif", "pic_over.gif"}},
    {"stream\\icons", {"lista2.gif", "vypln2.gif", "lista.gif", "krizek.gif"}},
    {"stream\\buttons",
     {"db_hranaty.gif", "db_hranaty_over.gif", "b_potvrdit.gif", "b_potvrdit_over.gif", "b_zrusit.gif", "b_zrusit_over.gif",
      "db_prijmout.gif", "db_prijmout_over.gif", "db_ukazat.gif", "db_ukazat_over.gif", "db_tabulka.gif",
      "db_tabulka_over.gif", "db_zustat.gif", "db_zustat_over.gif"}},
};

// Works from both sides: each entry in an archive's index must decode, and each name in
// kFrameArchives must be in that index. Failures are collected with ctx.fail and the loop goes on,
// so one run reports several faults.
Rule archivesRule("frame picture archives", [](CheckContext& ctx) {
    for (const auto& [archive, required] : kFrameArchives) {
        const std::string a = ctx.root() + "/" + archive;
        // The data file is tested before the index is read, so an absent archive gives one message
        // instead of one for each entry.
        if (!tlv::GameFileExists(archive + ".tlv", ctx.root())) {
            ctx.fail(archive + ".tlv is missing");
            continue;
        }
        // Declared outside the try block because both loops below use it. The offset locates an
        // entry's bytes in the .tlv file.
        std::vector<std::pair<std::string, long long>> index;
        try {
            index = tlv::ReadArchiveIndex(a);
        } catch (const std::exception& e) {
            ctx.fail(archive + ".ind: " + e.what());
            // Without an index, each required name would also be reported as lacking.
            continue;
        }
        for (const auto& [name, offset] : index) {
            // The try block sits inside the loop so that one damaged entry does not keep the rest
            // from being checked.
            try {
                QByteArray blob = tlv::ReadArchiveBlob(a + ".tlv", offset);
                QImage img = tlv::DecodePicture(blob, tlv::KindOfName(name), archive + "*" + name);
                // A null picture does not end the checks: a null wait1.jpg is reported here and
                // again below, since its size is 0 x 0.
                if (img.isNull()) ctx.fail(archive + "*" + name + " has no picture kind");
                if (tlv::KindOfName(name) == tlv::PictureKind::Png && !tlv::IsRgbOrRgba(img))
                    ctx.fail(archive + "*" + name + " is not an 8-bit RGB or RGBA PNG");
                // rfind from position 0 matches only at the start of the name, so this is a prefix
                // test. It covers such entries in each listed archive.
                if (name.rfind("wait", 0) == 0 && img.size() != QSize(640, 480)) ctx.fail(archive + "*" + name + " is not 640 x 480");
            } catch (const std::exception& e) {
                ctx.fail(archive + "*" + name + ": " + e.what());
            }
        }
        // Looks at names only, so an entry that failed to decode still counts as present.
        // Additional entries are allowed.
        for (const std::string& r : required) {
            bool found = false;
            for (const auto& e : index) found = found || tlv::SameTextIgnoringCase(e.first, r);
            if (!found) ctx.fail(archive + " lacks " + r);
        }
    }
});

Rule historyRule("history package", [](CheckContext& ctx) {
    // The directory and the extracted pages are deleted when dir goes out of scope, so the pages
    // must be looked up before the rule returns.
    QTemporaryDir dir;
    tlv::ExtractPackage(ctx.path("stream\\hist.tlv"), dir.path().toStdString() + "/");
    for (const char* page : {"historie.html", "recenze.html", "rozhovory.html"})
        if (!QFileInfo::exists(dir.filePath(page))) ctx.fail(std::string("stream\\hist.tlv lacks ") + page);
});

Rule helpRule("help lists", [](CheckContext& ctx) {
    for (const char* name : {"tabs", "nominace", "mnominac", "sestava", "zapas"}) {
        tlv::DataFile f = ReadDataFile(ctx, std::string("help\\") + name + ".zkr");
        // Zero is even, so the lower bound is what rejects an empty list. Seven lines fail as odd;
        // eight pass as four pairs.
        if (f.Lines.size() < 2 || f.Lines.size() % 2) ctx.fail(std::string("help\\") + name + ".zkr must hold term and explanation pairs");
    }
});

Rule fontsRule("font files", [](CheckContext& ctx) {
    // Tests presence only; the font is not opened.
    for (const char* f : {"arialn.ttf", "arialnb.ttf", "impact.ttf", "smalle.ttf", "smallf.ttf", "wingding.ttf"})
        if (!tlv::GameFileExists(std::string("Fonts\\") + f, ctx.root())) ctx.fail(std::string("Fonts\\") + f + " is missing");
});

}  // namespace
}  // namespace worldgen
