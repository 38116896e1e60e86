/*
 * Builds invented names for the football world: towns, clubs, stadiums and players, put together
 * from word pieces that suit a country. A country code leads to one of a dozen sets of pieces, and
 * the naming functions draw from that set through the Context they are given. A town comes first,
 * since club and stadium names are built around it. The only state carried between calls is the
 * caller's set of taken towns; the piece tables are built once and then only read. Separately, a
 * name can be folded to plain letters a to z for use as a key.
 */
#include "worldgen/lib/world_names.h"

#include <map>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace worldgen {
namespace {

using List = std::vector<std::string>;

// The pieces of one naming style. The tables below fill it by position and every field has the
// same type, so the compiler won't notice two swapped lists or a new field put in the middle. A
// list that doesn't apply must still be written as {} to keep the later ones in place.
struct Flavour {
    // townMid may hold the empty string, which joins start and end directly.
    List townStart, townMid, townEnd;
    List clubBefore;  // "FK {town}"
    List clubAfter;   // "{town} United"
    // The "%" is where the town goes; a pattern without one gives a stadium name that doesn't
    // mention the town.
    List stadium;     // patterns with "%"
    List firstNames;
    // surEnd may hold "" for starts that are already whole surnames.
    List surStart, surEnd;
};

// Finds the style for a country code in any case: "SVK" is lowered to "svk", which maps to "cz". A
// code that isn't listed, such as "jpn", gets "xx". The style keys themselves are not country
// codes, so passing "cz" also ends at "xx". The reference points into a static map and stays valid
// between calls.
const Flavour& FlavourOf(const std::string& country) {
    static const std::map<std::string, Flavour> flavours = [] {
        std::map<std::string, Flavour> f;
        f["cz"] = {{"Br", "Dol", "Hor", "Kra", "Lu", "Mi", "Ne", "Po", "Ro", "Stra", "Tu", "Vel", "Zd", "Cho", "Lí", "Pře"},
                   {"e", "o", "a", "i", "ou", "á", "ě"},
                   {"nov", "ín", "ice", "any", "ov", "ná", "ec", "šín", "kov", "ště", "lín", "tice"},
                   {"FK", "SK", "TJ", "SFC", "FC", "Slavoj", "Sokol", "Jiskra"},
                   {},
                   {"Stadion %", "Městský stadion %", "Stadion Na Hřebenech %", "Areál %"},
                   {"Jan", "Petr", "Tomáš", "Martin", "Jakub", "Lukáš", "Ondřej", "David", "Marek", "Pavel",
                    "Jiří", "Michal", "Radek", "Filip", "Adam", "Vojtěch", "Matěj", "Daniel", "Roman", "Václav"},
                   {"Nov", "Dvoř", "Svob", "Kuč", "Hor", "Pokor", "Mar", "Krej", "Bla", "Zem", "Vese", "Sed", "Hru", "Kol"},
                   {"ák", "ek", "ský", "ička", "ec", "ný", "ík", "ůrek", "a", "íř"}};
        f["pl"] = {{"Brze", "Gor", "Kro", "Luba", "Mło", "Nowo", "Pie", "Rado", "Sze", "Tar", "Wło", "Zdu"},
                   {"o", "a", "e", "y"},
                   {"wice", "sko", "nów", "szyn", "lec", "dów", "ków", "gard", "łek"},
                   {"KS", "MKS", "GKS", "Stal", "Unia", "Polonia", "Warta"},
                   {},
                   {"Stadion Miejski %", "Stadion %", "Arena %"},
                   {"Piotr", "Krzysztof", "Tomasz", "Paweł", "Marcin", "Michał", "Jakub", "Łukasz", "Kamil",
                    "Mateusz", "Bartosz", "Adam", "Wojciech", "Dawid"},
                   {"Kowal", "Nowa", "Wiśniew", "Lewan", "Zieliń", "Szyman", "Wójcik", "Kamiń", "Dąbrow", "Grab"},
                   {"ski", "czyk", "ak", "ek", "owski", "iak"}};
        f["hu"] = {{"Bala", "Deb", "Győ", "Kapo", "Mis", "Nyír", "Pé", "Sze", "Tata", "Vesz", "Zala"},
                   {"to", "re", "e", "a", "ke"},
                   {"falva", "háza", "vár", "egyház", "szeg", "halom", "keszi"},
                   {"FC", "SE", "VSC", "BFC", "Haladás", "Vasas"},
                   {},
                   {"% Stadion", "% Aréna", "Városi Stadion %"},
                   {"László", "István", "Zoltán", "Gábor", "Péter", "Attila", "Tamás", "Balázs", "Ádám", "Dániel"},
                   {"Nagy", "Kovács", "Tóth", "Szabó", "Horváth", "Varga", "Kiss", "Molnár", "Farkas", "Balogh"},
                   {"", "i", "os"}};
        // In "%er Waldstadion" the ending joins the town without a space: "Neuburg" gives
        // "Neuburger Waldstadion".
        f["de"] = {{"Alt", "Bern", "Dorn", "Eichen", "Frei", "Gries", "Hohen", "Lin", "Mühl", "Neu", "Ober",
                    "Rein", "Schön", "Stein", "Wald", "Wei"},
                   {"", "en", "er", "s"},
                   {"burg", "dorf", "hausen", "heim", "feld", "bach", "stadt", "au", "brück", "tal"},
                   {"SV", "FC", "VfB", "TSV", "SC", "1. FC", "VfL", "SpVgg", "Eintracht", "Union"},
                   {},
                   {"%er Waldstadion", "Stadion %", "% Arena", "Sportpark %"},
                   {"Thomas", "Michael", "Andreas", "Stefan", "Jan", "Lukas", "Felix", "Jonas", "Tobias", "Matthias",
                    "Florian", "Sebastian", "Niklas", "Kai", "Moritz"},
                   {"Mül", "Schmi", "Schnei", "Fisch", "Web", "Wag", "Beck", "Hoff", "Schä", "Kle", "Wolf", "Brau"},
                   {"ler", "dt", "der", "er", "ner", "mann", "fer", "e"}};
        // Surname starts and ends stand in matching order here ("de Vr" with "ies", "Bak" with
        // "ker"), but they are drawn independently, so "Bak" can just as well get "sen".
        f["nl"] = {{"Alk", "Bre", "Dor", "Ede", "Gro", "Hoo", "Lee", "Maas", "Oost", "Roo", "Wes", "Zwo", "Ter", "Ven"},
                   {"", "en", "er"},
                   {"dam", "drecht", "hoven", "wijk", "veen", "sloot", "berg", "gem", "zeel", "loo"},
                   {"VV", "SC", "FC", "SV", "RKC", "KV", "KSC", "RFC"},
                   {},
                   {"Stadion %", "% Park", "Sportpark %"},
                   {"Jan", "Pieter", "Daan", "Sem", "Lars", "Bram", "Thijs", "Ruben", "Joris", "Koen", "Wout", "Stijn"},
                   {"de Vr", "Jans", "Bak", "Viss", "Sm", "Meij", "de Bo", "Mulde", "Bos", "Vos", "Peet"},
                   {"ies", "sen", "ker", "ser", "it", "er", "er", "r", "", "", "ers"}};
        f["fr"] = {{"Bel", "Char", "Font", "Mont", "Beau", "Ville", "Saint-Ro", "Clair", "Roche", "Mar", "Val", "Lan"},
                   {"", "e", "i"},
                   {"ville", "mont", "court", "fort", "lac", "mer", "bourg", "nay", "lieu", "ac"},
                   {"FC", "AS", "SC", "Stade", "US", "EA", "RC", "Racing"},
                   {},
                   {"Stade de %", "Stade Municipal de %", "Parc de %"},
                   {"Jean", "Pierre", "Louis", "Hugo", "Lucas", "Théo", "Antoine", "Nicolas", "Julien", "Mathieu",
                    "Olivier", "Paul", "Maxime"},
                   {"Dub", "Lef", "Mor", "Gir", "Ber", "Fourn", "Rouss", "Bonn", "Laur", "Gauth"},
                   {"ois", "evre", "eau", "ard", "nard", "ier", "el", "et", "ier"}};
        f["es"] = {{"Alba", "Val", "Mon", "Villa", "Torre", "San Ro", "Cala", "Pala", "Ben", "Mira", "Sal", "Cer"},
                   {"", "a", "e"},
                   {"cete", "dona", "llar", "nova", "mar", "seca", "fría", "real", "verde", "blanca"},
                   {"CD", "UD", "CF", "SD", "Club Deportivo", "Racing", "Sporting"},
                   {},
                   {"Estadio %", "Estadio Municipal de %", "Campo de %"},
                   {"Javier", "Carlos", "Pablo", "Sergio", "Diego", "Álvaro", "Iker", "Raúl", "Andrés", "Rubén",
                    "Marcos", "Adrián", "Hugo"},
                   {"Gar", "Fernán", "Rodrí", "Martí", "Sánch", "Pér", "Gómez", "Ló", "Ruiz", "Mor"},
                   {"cía", "dez", "guez", "nez", "ez", "ez", "", "pez", "", "eno"}};
        f["it"] = {{"Cas", "Mon", "Ponte", "Roc", "Val", "Sant'An", "Bor", "Fio", "Lu", "Pie", "Ter", "Vi"},
                   {"", "a", "e", "o"},
                   {"tello", "vecchio", "rano", "sella", "lana", "nova", "ria", "gnano", "zzo", "cello"},
                   {"AC", "US", "SS", "AS", "Calcio", "Virtus", "Pro"},
                   {},
                   {"Stadio %", "Stadio Comunale di %", "Arena %"},
                   {"Marco", "Luca", "Andrea", "Matteo", "Alessandro", "Davide", "Simone", "Federico", "Lorenzo",
                    "Riccardo", "Giorgio", "Paolo"},
                   {"Ross", "Bian", "Roman", "Colom", "Ric", "Marin", "Gre", "Bru", "Gall", "Conti"},
                   {"i", "chi", "no", "bo", "ci", "o", "co", "no", "i", ""}};
        f["pt"] = {{"Al", "Bar", "Cas", "Fa", "Gui", "Lou", "Mon", "Por", "San", "Vi", "Tor"},
                   {"", "a", "e", "o"},
                   {"cela", "ril", "telo", "vila", "mar", "rao", "nho", "aes", "lhos"},
                   {"SC", "CD", "FC", "GD", "Clube", "Sporting", "Académico"},
                   {},
                   {"Estádio %", "Estádio Municipal de %"},
                   {"Joao", "Pedro", "Tiago", "Rui", "Nuno", "Bruno", "André", "Diogo", "Ricardo", "Miguel"},
                   {"Silv", "Sant", "Ferr", "Pere", "Olive", "Cost", "Rodri", "Marti", "Sous", "Gom"},
                   {"a", "os", "eira", "ira", "gues", "ns", "es"}};
        // The one style that puts the club word after the town. Its empty clubBefore makes
        // ClubNameFor take clubAfter without a draw.
        f["en"] = {{"Ash", "Brad", "Crow", "Dun", "Elm", "Fal", "Gran", "Hart", "Kings", "Lang", "Mil", "North",
                    "Red", "Stan", "Thorn", "West", "Whit", "Brook"},
                   {"", "", "ing", "er"},
                   {"ford", "ton", "bury", "field", "ham", "ley", "wick", "worth", "mouth", "pool", "gate", "stone"},
                   {},
                   {"United", "Town", "City", "Rovers", "Athletic", "Albion", "Wanderers", "FC", "County", "Rangers"},
                   {"% Park", "% Road", "% Lane", "The % Ground"},
                   {"James", "Jack", "Harry", "Oliver", "George", "Thomas", "Daniel", "Ryan", "Liam", "Callum",
                    "Connor", "Luke", "Ben", "Sam"},
                   {"Smi", "John", "Tay", "Brow", "Wil", "Whi", "Hall", "Gree", "Wal", "Robin", "Wood", "Clar"},
                   {"th", "son", "lor", "n", "kins", "te", "s", "ne", "ker", "son", "ward", "ke"}};
        f["no"] = {{"Aal", "Berg", "Dal", "Fjell", "Gra", "Hol", "Lind", "Norr", "Sand", "Skov", "Stor", "Vik"},
                   {"", "e", "s"},
                   {"by", "holm", "vik", "sund", "köping", "borg", "rup", "strand", "dal", "havn"},
                   {"IFK", "IF", "BK", "FF", "AIF", "FC", "SK"},
                   {},
                   {"% Stadion", "% Arena", "%vallen"},
                   {"Erik", "Lars", "Anders", "Johan", "Mikkel", "Oskar", "Nils", "Magnus", "Henrik", "Emil", "Kasper"},
                   {"Lund", "Berg", "Dahl", "Holm", "Ny", "Sand", "Lind", "Fors", "Sköld", "Björn"},
                   {"qvist", "ström", "gren", "berg", "sen", "man", "ell", "", "by"}};
        // The fallback for every unlisted country. It must stay, because the lookup uses at(),
        // which throws on a missing key.
        f["xx"] = {{"Ka", "Lo", "Mar", "Ne", "Ori", "Pa", "Ri", "Sa", "Te", "Va", "Zo", "Do", "Be", "Gi"},
                   {"", "ra", "li", "no", "ve"},
                   {"ra", "nia", "grad", "polis", "ska", "ova", "ana", "ido", "ora", "esti"},
                   {"FC", "SC", "Dinamo", "Olimpia", "Sportul", "Lokomotiva", "Atletico", "Deportivo"},
                   {},
                   {"Stadion %", "Estadio %", "% Arena"},
                   {"Andrei", "Ivan", "Nikola", "Mateo", "Luka", "Aleks", "Dario", "Omar", "Yuri", "Sergei",
                    "Carlos", "Kenji", "Ali", "Samuel"},
                   {"Ivan", "Petro", "Niko", "Dra", "Mila", "Kova", "Popo", "Tana", "Sori", "Dia"},
                   {"ović", "v", "las", "gan", "nov", "escu", "ev", "kis", "ra", "z"}};
        return f;
    }();
    // Keys must be lower case, as the code is lowered before the search, and each value must name
    // a style filled in above. Countries that share a style draw from the same pieces and so can
    // arrive at the same town.
    static const std::map<std::string, std::string> byCountry = {
        {"cze", "cz"}, {"svk", "cz"}, {"pol", "pl"}, {"hun", "hu"}, {"ger", "de"}, {"aut", "de"}, {"sui", "de"},
        {"ned", "nl"}, {"bel", "nl"}, {"fra", "fr"}, {"esp", "es"}, {"ita", "it"}, {"por", "pt"}, {"eng", "en"},
        {"sco", "en"}, {"irl", "en"}, {"wal", "en"}, {"usa", "en"}, {"den", "no"}, {"swe", "no"}, {"nor", "no"},
        {"fin", "no"}, {"bra", "pt"}, {"arg", "es"}, {"uru", "es"}, {"mex", "es"}};
    auto it = byCountry.find(tlv::AnsiLower(country));
    return flavours.at(it == byCountry.end() ? "xx" : it->second);
}

int Between(Context& ctx, int lo, int hi) { return ctx.between(lo, hi); }

}  // namespace

// Lowers the text, keeps a to z, folds the listed accented letters and drops everything else:
// digits, spaces, hyphens, apostrophes and unlisted characters. "Saint-Romont" becomes
// "saintromont". The result may be empty, and it is neither shortened nor made unique here.
std::string AsciiKey(const std::string& utf8) {
    // Fold the code page's accented letters onto their base letter.
    static const std::string from = "áäàâãåčçćďéěëèêíìîïľĺłňńñóöòôõőøřŕšśşťúůüùûűýÿžźżßæ";
    // Matched with the list above by position: the seventh character there, "č", becomes the
    // seventh letter here, "c". A letter added to one must be added at the same place in the
    // other.
    static const std::string to = "aaaaaacccdeeeeeiiiilllnnnoooooooorrssstuuuuuuyyzzzsa";
    std::string lower = tlv::AnsiLower(utf8);
    std::string out;
    std::size_t i = 0;
    // Walk by UTF-8 characters.
    std::vector<std::string> fromChars;
    // The accented letters take several bytes each while their replacements take one, so the list
    // is split into whole characters first; byte offsets in the two strings would not line up.
    for (std::size_t j = 0; j < from.size();) {
        std::size_t n = (uint8_t(from[j]) >= 0xF0) ? 4 : (uint8_t(from[j]) >= 0xE0) ? 3 : (uint8_t(from[j]) >= 0xC0) ? 2 : 1;
        fromChars.push_back(from.substr(j, n));
        j += n;
    }
    while (i < lower.size()) {
        unsigned char c = uint8_t(lower[i]);
        // The lead byte tells the length of the character: from 0xF0 four bytes, from 0xE0 three,
        // from 0xC0 two, otherwise one. A sequence cut off at the end of the text gives a shorter
        // piece that matches nothing and is dropped.
        std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::string ch = lower.substr(i, n);
        i += n;
        if (n == 1) {
            if (c >= 'a' && c <= 'z') out += char(c);
            continue;
        }
        for (std::size_t k = 0; k < fromChars.size() && k < to.size(); ++k)
            if (fromChars[k] == ch) {
                out += to[k];
                break;
            }
    }
    return out;
}

namespace {

// Whether a UTF-8 text begins or ends with a vowel (accented vowels included).
bool IsVowel(const std::string& ch) {
    // "y" counts as a vowel, so a joint such as "y" before "e" is a clash too.
    static const std::string vowels = "aeiouyáéíóúůýěäöüàèìòùâêîôûãõåøæőű";
    // Needed because find() reports an empty string as found at position 0. Without it an empty
    // middle syllable would count as a vowel and clash with its neighbours.
    if (ch.empty()) return false;
    const std::string lower = tlv::AnsiLower(ch);
    return vowels.find(lower) != std::string::npos;
}
// The first whole UTF-8 character, not the first byte, so that an accented vowel can be looked up.
std::string FirstChar(const std::string& s) {
    if (s.empty()) return {};
    const unsigned char c = uint8_t(s[0]);
    return s.substr(0, c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1);
}
// Steps back over continuation bytes (binary 10xxxxxx) to the lead byte of the last character. For
// "Lí", three bytes long, i goes from 3 to 2 and the text from index 1 is "í".
std::string LastChar(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && (uint8_t(s[i - 1]) & 0xC0) == 0x80) --i;
    return i == 0 ? std::string() : s.substr(i - 1);
}

}  // namespace

// True when a ends and b begins with a vowel; false if either is empty.
bool VowelsMeet(const std::string& a, const std::string& b) { return IsVowel(LastChar(a)) && IsVowel(FirstChar(b)); }

// Draws a start, a middle and an end until they give a town not yet in taken, then records it
// there and returns it. Names are unique only among calls that share the same set, including calls
// for different countries.
std::string InventTown(Context& ctx, const std::string& country, std::set<std::string>& taken) {
    const Flavour& f = FlavourOf(country);
    // The rules loosen as attempts are used up: a letter is added after attempt 200, and a vowel
    // clash is accepted from attempt 300.
    for (int attempt = 0; attempt < 400; ++attempt) {
        const std::string start = ctx.pick(f.townStart);
        std::string mid = ctx.pick(f.townMid);
        const std::string end = ctx.pick(f.townEnd);
        // Two vowels meeting at a joint read badly ("Tuoušín"): the linking
        // syllable goes, and a start and an end that still clash are drawn again.
        if (VowelsMeet(start, mid) || VowelsMeet(mid, end)) mid.clear();
        // With the middle gone, start and end can still clash: "Neu" and "au" are drawn again.
        // From attempt 300 such a name is let through rather than failing.
        if (mid.empty() && VowelsMeet(start, end) && attempt < 300) continue;
        std::string t = start + mid + end;
        // The added letter follows the attempt number: attempt 201 gives 201 % 26 = 19, so " T".
        // This opens new names once the plain combinations are mostly taken.
        if (attempt > 200) t += " " + std::string(1, char('A' + attempt % 26));
        // Counted in characters, not bytes, and including any added letter.
        if (tlv::Utf8Length(t) > 20) continue;
        // The set holds lower-case forms, so names that differ only in case count as the same.
        // insert() tests and reserves in one step.
        if (taken.insert(tlv::AnsiLower(t)).second) return t;
    }
    throw tlv::GameError("no free town name for " + country);
}

// Puts a club word before or after the town. The 0 or 1 draw is made only for a style with both
// lists filled. A style needs at least one of them, since the else branch picks from clubBefore
// without checking it.
std::string ClubNameFor(Context& ctx, const std::string& country, const std::string& town) {
    const Flavour& f = FlavourOf(country);
    std::string name;
    if (!f.clubAfter.empty() && (f.clubBefore.empty() || Between(ctx, 0, 1) == 0))
        name = town + " " + ctx.pick(f.clubAfter);
    else
        name = ctx.pick(f.clubBefore) + " " + town;
    // A town from InventTown has at most 20 characters, and the longest prefix, "Club Deportivo"
    // with its space, adds 15, so such a name reaches 35 at most. Only a longer town is cut here.
    if (tlv::Utf8Length(name) > 36) name = tlv::Utf8Left(name, 36);
    return name;
}

// Draws a pattern and puts the town in place of each "%". Copying byte by byte is fine for
// accented patterns, because no byte of a multi-byte UTF-8 character equals "%".
std::string StadiumNameFor(Context& ctx, const std::string& country, const std::string& town) {
    const Flavour& f = FlavourOf(country);
    std::string pattern = ctx.pick(f.stadium);
    std::string out;
    for (char c : pattern) {
        if (c == '%') out += town;
        else out += c;
    }
    // Cuts the end, which is usually the town: "Estadio Municipal de " has 21 characters, so a
    // town of 20 would lose its last letter.
    return tlv::Utf8Left(out, 40);
}

// Gives the stored form with the space before the comma, for example "Jan ,Novák" from "Jan",
// "Nov" and "ák". Nothing is remembered between calls, so two players can get the same name.
std::string InventPlayerName(Context& ctx, const std::string& nation) {
    const Flavour& f = FlavourOf(nation);
    return ctx.pick(f.firstNames) + " ," + ctx.pick(f.surStart) + ctx.pick(f.surEnd);
}

}  // namespace worldgen
