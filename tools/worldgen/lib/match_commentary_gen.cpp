// The commentary of a watched match, "update\data\komentar.tlv": a header
// line, a number, then for each of the engine's 48 keys a block of lines
// closed by "end". A line holds "%s" only where the engine passes a name,
// as many as it passes; the checker proves it, and that every key has a
// block of 1 to 127 lines of at most 255 characters with no other "%".
// The derby lists "update\ligy\<country>derby.tlv" name pairs of clubs of
// one town or neighbouring ones, each key between "*".
#include <map>
#include <set>

#include "match/present/commentary.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/newgame_world.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {

// Maps each engine key to its interchangeable texts, two or three per key. The table is built on
// the first call and handed out by reference afterwards. The commentary step walks
// tlv::CommentaryKeys() and looks each key up here, so an entry under a key the engine does not
// list is never written.
const std::map<std::string, std::vector<std::string>>& Lines() {
    static const std::map<std::string, std::vector<std::string>> lines = {
        {"roz1pol", {"Začíná první poločas, do hry se vkládá %s.", "Rozhodčí píská, první poločas rozehrává %s."}},
        {"roz2pol", {"Druhý poločas začíná, rozehrává %s.", "Po přestávce jde do útoku %s."}},
        {"roz1pr", {"Prodloužení začíná, rozehrává %s.", "První půle prodloužení, míč má %s."}},
        {"roz2pr", {"Druhá půle prodloužení, rozehrává %s.", "Poslední minuty prodloužení, začíná %s."}},
        {"utok", {"Útočí %s.", "%s se tlačí dopředu.", "Hráči týmu %s jdou do útoku."}},
        {"strida", {"Střídá tým %s.", "Trenér týmu %s mění sestavu."}},
        {"stridaoff", {"Hřiště opouští %s.", "Ze hry odchází %s."}},
        {"stridaon", {"Na hřiště přichází %s.", "Místo něj nastupuje %s."}},
        {"cens", {"Centr dopředu.", "Míč letí vysoko před branku."}},
        {"cenz", {"Centr doleva.", "Míč letí přes celou šířku hřiště doleva."}},
        {"cenv", {"Centr doprava.", "Dlouhý centr na pravou stranu."}},
        {"cenj", {"Centr zpátky.", "Míč letí dozadu za obranu."}},
        {"cennep", {"Centr je nepřesný, míč jde do zámezí.", "Centr nikoho nenašel."}},
        {"prihs", {"Přihrávka dopředu.", "Míč jde do hloubky."}},
        {"prihz", {"Přihrávka doleva.", "Míč putuje na levou stranu."}},
        {"prihv", {"Přihrávka doprava.", "Míč jde na pravou stranu."}},
        {"prihj", {"Přihrávka zpátky.", "Míč se vrací dozadu."}},
        {"bezi", {"S míčem vyráží dopředu.", "Rozbíhá se s míčem k bráně."}},
        {"umice", {"U míče je %s.", "%s si zpracovává míč."}},
        {"kmici", {"Míč dostává %s.", "Přihrávku přebírá %s."}},
        {"kmici1", {"Míč má %s.", "Hru rozehrává %s."}},
        {"chyta", {"Brankář %s chytá.", "%s střelu zneškodnil."}},
        {"primak", {"Přímý kop zahrává %s.", "K míči se staví %s."}},
        {"netref", {"Střela jde vedle.", "Míč letí nad branku."}},
        {"strili", {"Střela!", "Pokus o gól!"}},
        {"gol", {"GÓÓÓL!", "Míč je v síti, GÓL!"}},
        {"naroh", {"Brankář %s vyráží míč na roh.", "%s tečuje střelu na roh."}},
        {"roh", {"Rohový kop zahrává %s.", "K rohovému praporku jde %s."}},
        {"rohnep", {"Rohový kop je nepovedený.", "Roh letí mimo vápno."}},
        {"rohbran", {"Centr z rohu sbírá brankář %s.", "%s si pro míč vyskočil."}},
        {"rohobr", {"Obránce %s míč odhlavičkoval.", "%s odvrací nebezpečí."}},
        {"rohutok", {"Hlavičkuje %s.", "%s jde do míče hlavou."}},
        {"ufaul", {"%s byl faulován.", "Na %s se fauluje."}},
        {"ufaulsam", {"Běžící hráč byl faulován.", "Útočník je sražen k zemi."}},
        {"ofaul", {"%s fauloval, provinil se %s.", "Na %s zákrok, faul zahrál %s."}},
        {"ofaulsam", {"Faul, provinil se %s.", "%s zastavil soupeře nedovoleně."}},
        {"micbere", {"Míč bere %s.", "%s míč odebral."}},
        {"zluta", {"Rozhodčí uděluje žlutou kartu.", "Žlutá karta."}},
        {"2zluta", {"Druhá žlutá, hráč jde ze hřiště.", "Druhá žlutá karta a vyloučení."}},
        {"cervena", {"Červená karta!", "Rozhodčí vylučuje hráče."}},
        {"zraneni", {"%s zůstal ležet zraněný.", "Zranění, %s nemůže pokračovat."}},
        {"penalta", {"Penalta!", "Rozhodčí ukazuje na bílý bod."}},
        {"penkop1", {"Penaltu kope %s.", "K míči se staví %s."}},
        {"penkop2", {"Rozběh...", "Hráč se rozbíhá..."}},
        {"penkop3", {"Střela...", "Kop..."}},
        {"pengol", {"Proměněno!", "Penalta je proměněná."}},
        {"penchyta", {"Brankář %s penaltu chytil!", "%s vystihl směr a chytá."}},
        {"pennetref", {"Penalta jde vedle!", "Nepřesný kop, míč letí mimo."}},
    };
    return lines;
}

Step commentary(330, "match commentary", [](Context& ctx) {
    FileWriter f(ctx, tlv::kCommentaryFile);
    f.Str("Komentář zápasu");
    // The count comes from the same list the loop below walks, so the number in the file and the
    // blocks after it cannot disagree.
    f.Int(int(tlv::CommentaryKeys().size()));
    // Blocks follow the order of the engine's list, not the alphabetical order of the map in
    // Lines().
    for (const tlv::CommentaryKey& k : tlv::CommentaryKeys()) {
        f.Str(k.key);
        // at() throws std::out_of_range for a key without texts, so a key added to the engine but
        // not to Lines() stops the step instead of leaving an empty block.
        for (const std::string& line : Lines().at(k.key)) f.Str(line);
        // "end" is the only mark between blocks, so no text in Lines() may consist of that word
        // alone.
        f.Str("end");
    }
    f.Commit();
});

// Derbies: in every league country the clubs of a town that has two, and
// the first two pairs of its top league (neighbours in the club list).
Step derbies(331, "derby lists", [](Context& ctx) {
    const GenWorld& w = ctx.data<GenWorld>();
    // The pointers lead into the clubs held by w, which this step only reads, so they stay valid
    // until it ends.
    std::map<std::string, std::vector<const GenClub*>> byCountry;
    // Leagues without a country get no derbies. A country's leagues are appended in the order of
    // w.leagues, so the front of its list holds the clubs of its first league, which the neighbour
    // pairs below rely on.
    for (const GenLeague& l : w.leagues)
        if (!l.country.empty())
            for (const GenClub& c : l.clubs) byCountry[l.country].push_back(&c);
    for (const auto& [country, clubs] : byCountry) {
        tlv::LineList lines;
        std::map<std::string, std::vector<std::string>> towns;
        for (const GenClub* c : clubs) towns[c->town].push_back(c->key);
        // A town gives one line however many clubs it has: with three keys only the first two are
        // paired. They may play in different divisions, because the list spans all of the
        // country's leagues.
        for (const auto& [town, keys] : towns)
            if (keys.size() >= 2) lines.push_back("*" + keys[0] + "* - *" + keys[1] + "*");
        // i takes the values 0 and 2, giving the pairs 0-1 and 2-3. Three clubs give only the
        // first pair and a single club none. Writing i + 1 < size() avoids subtracting from an
        // unsigned size.
        for (std::size_t i = 0; i + 1 < clubs.size() && i < 4; i += 2)
            lines.push_back("*" + clubs[i]->key + "* x *" + clubs[i + 1]->key + "*");
        // The cut takes lines from the end, so the neighbour pairs, added last, go before any town
        // pair. checkDerbies holds the file to the same 127.
        if (lines.size() > 127) lines.resize(127);
        WriteDataFile(ctx, "update\\ligy\\" + country + "derby.tlv", lines);
    }
});

const Rule checkCommentary("match commentary", [](CheckContext& ctx) {
    for (const tlv::CommentaryKey& k : tlv::CommentaryKeys()) {
        std::vector<std::string> lines;
        // A read that throws is reported once and ends the rule, so the keys after it are not
        // checked.
        try {
            lines = tlv::ReadCommentBlock(ctx.path(tlv::kCommentaryFile), k.key);
        } catch (const std::exception& e) {
            ctx.fail(std::string("komentar.tlv cannot be read: ") + e.what());
            return;
        }
        if (lines.empty() || lines.size() > 127)
            ctx.fail(std::string("komentar.tlv: block ") + k.key + " has " + std::to_string(lines.size()) + " lines");
        for (const std::string& line : lines) {
            // The limit is on characters, while line.size() counts bytes: a letter such as "č"
            // takes two bytes in UTF-8.
            if (tlv::Utf8Length(line) > 255) ctx.fail(std::string("komentar.tlv: a line of ") + k.key + " is too long");
            int placeholders = 0;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] != '%') continue;
                // The extra ++i steps over the "s". A "%" at the very end of a line has no next
                // character and is reported like any other stray one.
                if (i + 1 < line.size() && line[i + 1] == 's') ++placeholders, ++i;
                else ctx.fail(std::string("komentar.tlv: a line of ") + k.key + " holds a \"%\" that is no name");
            }
            // This is an upper bound: with k.names at 1, a line holding two "%s" is reported.
            if (placeholders > k.names)
                ctx.fail(std::string("komentar.tlv: a line of ") + k.key + " has " + std::to_string(placeholders) +
                         " names, the engine passes " + std::to_string(k.names));
        }
    }
});

// Every derby list is a data file of at most 127 lines whose keys between
// "*" are clubs of its country.
const Rule checkDerbies("derby lists", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    std::map<std::string, std::set<std::string>> keys;
    // The last entry of w.leagues is left out, so its clubs count for no country. Keys are stored
    // in lower case because the derby lines are lowered too before the lookup.
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i)
        for (const FileClub& c : w.leagues[i].clubs) keys[w.leagues[i].code].insert(tlv::AnsiLower(c.key));
    for (const auto& [country, clubs] : keys) {
        const std::string file = "update\\ligy\\" + country + "derby.tlv";
        // A country without a derby file is passed over, not reported.
        if (!tlv::GameFileExists(file, ctx.root())) continue;
        const tlv::DataFile list = ReadDataFile(ctx, file);
        if (list.Lines.size() > 127) ctx.fail(file + " has more than 127 lines");
        for (const std::string& line : list.Lines) {
            const std::string lower = tlv::AnsiLower(line);
            int pairs = 0;
            // Each round takes one key between two stars. In "*a* - *b*" the first round finds
            // stars at 0 and 2, the second at 6 and 8, and the text between the keys is not looked
            // at.
            for (std::size_t a = lower.find('*'); a != std::string::npos;) {
                const std::size_t b = lower.find('*', a + 1);
                // An opening star without a closing one ends the scan and adds nothing to the
                // count.
                if (b == std::string::npos) break;
                const std::string key = lower.substr(a + 1, b - a - 1);
                if (!clubs.count(key)) ctx.fail(file + " names \"" + key + "\", no club of " + country);
                ++pairs;
                a = lower.find('*', b + 1);
            }
            // pairs counts the keys found, known or not, so a complete derby line reaches 2 and a
            // line without stars stays at 0.
            if (pairs < 2) ctx.fail(file + ": a line names fewer than two clubs");
        }
    }
});

}  // namespace
}  // namespace worldgen
