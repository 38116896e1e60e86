// The tournaments' lists of possible hosts (update\repre\porms.tlv for the
// World Cup, porme.tlv for the European Championship): one country code a
// line, the strong football nations of the world and of Europe. The rules:
// codes of narodni.tlv, twelve or more, porme only European countries, league
// countries among both; and the main menu's backgrounds (stream\bhlm: the
// standard picture and six more, all 640 x 480).
#include <QImage>
#include <set>

#include "world/datafile.h"
#include "world/leaguefiles.h"
#include "world/pictures.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/nations.h"

namespace worldgen {
namespace {

// Walks the nation table once and fills both lists in its order. The European list reaches one
// tier further, so a European nation of tier 2 is on both lists and one of tier 3 only on the
// European one.
void WriteHostLists(Context& ctx) {
    const WorldNations& nations = ctx.data<WorldNations>();
    tlv::LineList world, europe;
    for (const NationSeed& n : NationTable()) {
        // Nations of the table that this world does not hold are skipped, so neither list can name
        // one of them.
        if (!nations.find(n.code)) continue;
        if (n.tier <= 2) world.push_back(n.code);
        if (n.european && n.tier <= 3) europe.push_back(n.code);
    }
    WriteDataFile(ctx, "update\\repre\\porms.tlv", world);
    WriteDataFile(ctx, "update\\repre\\porme.tlv", europe);
}

Step step(322, "tournament host lists", &WriteHostLists);

void CheckHostLists(CheckContext& ctx) {
    std::set<std::string> known, european, leagueCountries;
    const tlv::DataFile narodni = ReadDataFile(ctx, "update\\data\\narodni.tlv");
    // A nation takes six lines, the first being its code. The bound i + 5 ignores an incomplete
    // record at the end: 13 lines give the codes at 0 and 6 but not the one at 12.
    for (std::size_t i = 0; i + 5 < narodni.Lines.size(); i += 6) known.insert(narodni.Lines[i]);
    for (const std::string& c : ReadDataFile(ctx, "update\\data\\oet.tlv").Lines) european.insert(c);
    for (const auto& e : tlv::ReadLeagueListFile(ctx.path("update\\data\\ligy.tlv")))
        if (!e.CountryCode.empty()) leagueCountries.insert(e.CountryCode);
    // These four must be in narodni.tlv whatever the two lists contain.
    for (const char* fixed : {"ENG", "FRA", "ESP", "GER"})
        if (!known.count(fixed)) ctx.fail(std::string("narodni.tlv lacks ") + fixed + ", a fixed host choice");
    for (const char* file : {"update\\repre\\porms.tlv", "update\\repre\\porme.tlv"}) {
        const bool euro = std::string(file).find("porme") != std::string::npos;
        const tlv::DataFile list = ReadDataFile(ctx, file);
        // Both limits are allowed values: 12 and 127 entries pass, 11 and 128 fail.
        if (list.Lines.size() < 12 || list.Lines.size() > 127)
            ctx.fail(std::string(file) + " has " + std::to_string(list.Lines.size()) + " entries, not 12..127");
        bool league = false;
        for (const std::string& line : list.Lines) {
            // Only the first three characters are compared, while the messages show the whole
            // line. An empty line yields an empty code and does not throw.
            const std::string code = line.substr(0, 3);
            if (!known.count(code)) ctx.fail(std::string(file) + ": " + line + " is no nation of narodni.tlv");
            if (euro && !european.count(code)) ctx.fail(std::string(file) + ": " + line + " is not European");
            // One entry from a league country is enough for the whole file, so the result is
            // gathered over the loop and judged after it.
            league = league || leagueCountries.count(code);
        }
        if (!league) ctx.fail(std::string(file) + " names no country with a league");
    }
}

Rule hostsRule("tournament host lists", &CheckHostLists);

void CheckMenuBackgrounds(CheckContext& ctx) {
    const std::string archive = ctx.path("stream\\bhlm");
    std::vector<std::pair<std::string, long long>> index;
    // An index that cannot be read becomes a failure of this rule and ends it, as nothing further
    // could be tested.
    try {
        index = tlv::ReadArchiveIndex(archive);
    } catch (const std::exception& e) {
        ctx.fail(std::string("stream\\bhlm.ind: ") + e.what());
        return;
    }
    bool standard = false;
    for (const auto& [name, offset] : index) {
        standard = standard || name == "inmenu_main.jpg";
        const QImage img = tlv::DecodePicture(tlv::ReadArchiveBlob(archive + ".tlv", offset), tlv::KindOfName(name), name);
        // A picture that does not decode is a null image of size 0 x 0, so this test reports it
        // too.
        if (img.size() != QSize(640, 480)) ctx.fail("stream\\bhlm*" + name + " is not 640 x 480");
    }
    if (!standard) ctx.fail("stream\\bhlm lacks inmenu_main.jpg");
    // The standard picture counts towards the seven.
    if (index.size() < 7) ctx.fail("stream\\bhlm holds " + std::to_string(index.size()) + " backgrounds, not 7 or more");
}

Rule backgroundsRule("main menu backgrounds", &CheckMenuBackgrounds);

}  // namespace
}  // namespace worldgen
