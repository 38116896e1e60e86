// Files of the program frame besides its pictures: the help term lists of
// the help popup, the history package and the font files.
#include <QFile>

#include "platform/core/errors.h"
#include "world/busy.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {

// Term and explanation pairs; the help popup shows N div 2 rows.
const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> kHelpLists = {
    {"tabs",
     // The columns of the league table, then those of the player lists.
     {{"M", "Pořadí"}, {"B", "Body"}, {"Z", "Odehrané zápasy"}, {"Skóre", "Vstřelené:obdržené góly"},
      {"V", "Výhry"}, {"R", "Remízy"}, {"P", "Prohry; u hráčů post"}, {"MvP", "Místo v polovině sezóny"},
      {"G", "Vstřelené góly"}, {"Pr", "Góly na zápas (brankáři: obdržené)"}, {"Zn", "Průměrná známka"},
      {"Nul", "Zápasy bez obdrženého gólu"}, {"FS", "Fyzická síla"}, {"TS", "Technika a taktika"},
      {"Stát", "Státní příslušnost"}}},
    // The nomination screen's columns: the league country's own squad, and a
    // tournament squad's with its statistics.
    {"nominace",
     {{"P", "Pozice hráče (B, O, Z, U)"}, {"Stát", "Státní příslušnost"}, {"V", "Věk hráče"}, {"Cena", "Cena hráče"},
      {"FS", "Fyzická síla"}, {"TS", "Technika a taktika"}, {"Z", "Zápasy v sezóně"}, {"G", "Góly v sezóně"},
      {"Distanc", "Zápasy distancu"}, {"Ž", "Žluté karty v sezóně"}, {"Č", "Červené karty v sezóně"},
      {"RG", "Góly v reprezentaci (kvalifikace)"}, {"Z týmu", "Klub hráče"}}},
    {"mnominac",
     {{"P", "Pozice hráče (B, O, Z, U)"}, {"Stát", "Státní příslušnost"}, {"V", "Věk hráče"}, {"Cena", "Cena hráče"},
      {"FS", "Fyzická síla"}, {"TS", "Technika a taktika"}, {"Z", "Zápasy na turnaji"},
      {"G/Pr", "Góly; u brankářů obdržené góly na zápas"}, {"Distanc", "Zápasy distancu"},
      {"Ž", "Žluté karty na turnaji"}, {"Č", "Červené karty na turnaji"}, {"Zn", "Průměrná známka"},
      {"Z týmu", "Klub hráče"}}},
    // The team screen's grid outside a match and during one (its columns).
    {"sestava",
     {{"P", "Post hráče (B, O, Z, U)"}, {"Stát", "Státní příslušnost"}, {"V", "Věk hráče"}, {"Cena", "Cena hráče"},
      {"Fs", "Fyzická síla"}, {"Ts", "Technika a taktika"}, {"F", "Forma hráče"}, {"Ener", "Energie (kondice)"},
      {"D", "Distanc (zápasy)"}, {"Ž", "Žluté karty v sezóně"}, {"Č", "Červené karty v sezóně"},
      {"Zn", "Průměrná známka"}, {"(c)", "Kapitán týmu"}}},
    {"zapas",
     {{"P", "Post hráče (B, O, Z, U)"}, {"Stát", "Státní příslušnost"}, {"V", "Věk hráče"}, {"Cena", "Cena hráče"},
      {"Fs", "Fyzická síla"}, {"Ts", "Technika a taktika"}, {"F", "Forma hráče"}, {"Ener", "Energie (kondice)"},
      {"Z", "Zraněn v zápase"}, {"Ž", "Žlutá karta v zápase"}, {"Č", "Vyloučen v zápase"}, {"H", "Hrál v zápase"},
      {"(c)", "Kapitán týmu"}}},
};

// Each pair becomes two lines, the term and then its text, so a reader can step through the file
// by twos: the 15 pairs of "tabs" give 30 lines. The list's name is also the file's name, and the
// pairs keep their order from the table.
Step helpLists(320, "help lists", [](Context& ctx) {
    for (const auto& [name, terms] : kHelpLists) {
        tlv::LineList lines;
        for (const auto& [term, text] : terms) {
            lines.push_back(term);
            lines.push_back(text);
        }
        WriteDataFile(ctx, std::string("help\\") + name + ".zkr", lines);
    }
});

// Wraps a body in the common head, heading and footer links. Title and body are inserted as they
// are, without escaping, so callers pass finished HTML and must write any special character as an
// entity. The charset named here is a promise about the stored bytes: the string is still UTF-8
// when it is returned, and only the conversion in historyPackage makes the two agree.
std::string Page(const std::string& title, const std::string& body) {
    return "<html><head><meta charset=\"windows-1250\"><title>" + title +
           "</title></head><body bgcolor=\"#7c80b0\" text=\"white\"><h1>" + title + "</h1>" + body +
           "<p><a href=\"historie.html\">Historie</a> | <a href=\"recenze.html\">Recenze</a> | "
           "<a href=\"rozhovory.html\">Rozhovory</a></p></body></html>";
}

// Collects all pages in memory first, then packs them and writes the package in one go.
Step historyPackage(330, "history package", [](Context& ctx) {
    // Pages in the game's code page, as the game's viewer reads them.
    std::vector<tlv::PackageRecord> records;
    // Every page has to go through here. A record pushed directly would keep its UTF-8 bytes under
    // a windows-1250 header, and its accented letters would show wrongly. Only the page text is
    // converted, so record names should stay plain ASCII.
    auto add = [&records](const std::string& name, const std::string& utf8) {
        records.push_back({name, tlv::Utf8ToCp1250(utf8)});
    };
    // The links in the list use the same spelling as the record names added below, backslash
    // included. Renaming a page means changing both places.
    add("historie.html",
        Page("Historie hry",
             "<p>Talvora začínala jako malý manažer pro jednu ligu, hraný po večerech v klubovně. "
             "Postupně přibývaly další soutěže, evropské poháry a reprezentace.</p>"
             "<ul><li><a href=\"historie\\verze1.html\">První verze</a></li>"
             "<li><a href=\"historie\\verze2.html\">Velké rozšíření</a></li></ul>"));
    add("historie\\verze1.html", Page("První verze", "<p>Jedna liga, šestnáct klubů a zápasy po minutách.</p>"));
    add("historie\\verze2.html", Page("Velké rozšíření", "<p>Přibyly přestupy, stadiony, mládež a čtyřicet sezón kariéry.</p>"));
    add("recenze.html",
        Page("Recenze", "<p><i>„Nejlepší večery u fotbalu bez televize.“</i> – Zpravodaj Sokola Dolní Lhota</p>"
                        "<p><i>„Taktika, která opravdu rozhoduje.“</i> – Fanzin Modrá tribuna</p>"));
    add("rozhovory.html",
        Page("Rozhovory", "<p><b>Otázka:</b> Jak vznikají zápasy?<br><b>Odpověď:</b> Každá minuta se hraje na mřížce zón, "
                          "útok po útoku.</p>"));
    // The order of the records is the order of the add calls above.
    const std::string bytes = tlv::BuildPackage(records);
    // Opened without the Text flag, so the packed bytes are stored unchanged with no line end
    // translation.
    QFile f(QString::fromStdString(ctx.path("stream\\hist.tlv")));
    // A failed open and a short write are handled alike. write() returns the number of bytes taken
    // or -1, so comparing with the full size covers both a partial write and an error. The
    // exception keeps the step from ending quietly with a damaged package.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw tlv::IoError("Cannot write stream\\hist.tlv");
});

// The fonts the title screen registers from Fonts\, as free families with
// the game's file names (the shell maps the game's family names onto them).
Step fonts(340, "fonts", [](Context& ctx) {
    // Each target name has a list of sources in order of preference, so a fallback can be added
    // without touching the loop. The names on the left are fixed by the game, and several of them
    // may share one source, as the last three do.
    const std::pair<const char*, std::vector<const char*>> files[] = {
        {"arialn.ttf", {"/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf"}},
        {"arialnb.ttf", {"/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"}},
        {"impact.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"}},
        {"smalle.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
        {"smallf.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
        {"wingding.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    };
    // Copies the bytes of the first source that opens; the font is not converted or renamed
    // inside.
    for (const auto& [name, sources] : files) {
        for (const char* src : sources) {
            QFile in(src);
            // An unreadable source is passed over, not treated as an error. When none of a font's
            // sources opens, no file is written for it and the loop goes on to the next font.
            if (!in.open(QIODevice::ReadOnly)) continue;
            // The target is opened only after a source has been found, so a missing source does
            // not truncate a font file that is already there.
            QFile out(QString::fromStdString(ctx.path(std::string("Fonts\\") + name)));
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw tlv::IoError(std::string("Cannot write Fonts\\") + name);
            out.write(in.readAll());
            // Stops at the first source copied; otherwise a later one would overwrite it.
            break;
        }
    }
});

}  // namespace
}  // namespace worldgen
