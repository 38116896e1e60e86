/*
 * Fills the credits from fixed author rows and two scrambled update files, read strictly line by
 * line, so each skipped line matters.
 */
#include "shell/credits.h"

#include "platform/core/errors.h"
#include "world/scrambled.h"

namespace tlv {

void ReadCredits(Credits& out) {
    out = Credits{};
    out.authors = {{"Autor TLV", "Vývojový tým projektu Talvora"},
                   {"Grafika a design", "Generátor světa Talvora"},
                   {"Zvláštní poděkování", "Všem hráčům a testerům projektu Talvora"}};
    {
        ScrambledFileReader info("update\\info.tlv");
        info.ReadLine();
        info.ReadInt();
        const char* captions[] = {"Název aktualizace", "Webová stránka", "Správce týmů"};
        for (const char* c : captions) {
            std::string line = info.ReadLine();
            // Checked before the row is stored, so a short file leaves only complete rows.
            info.RequireNotPastEnd("update\\info.tlv");
            out.update.emplace_back(c, line);
        }
    }
    ScrambledFileReader list("update\\data\\ligy.tlv");
    list.ReadLine();
    const int n = list.ReadInt();
    if (n < 0 || n > 65535) throw RangeError("Range check error in \"update\\data\\ligy.tlv\"");
    // Four lines a league; a list shorter than one league shows no row.
    if (n <= 3) return;
    // Integer division ignores an incomplete last group: n = 10 reads two leagues and leaves two
    // lines unread.
    for (int i = 1; i <= n / 4; ++i) {
        std::string name = list.ReadLine();
        list.ReadLine();
        list.ReadLine();
        std::string credit = list.ReadLine();
        list.RequireNotPastEnd("update\\data\\ligy.tlv");
        out.leagues.emplace_back(name, credit);
    }
}

}  // namespace tlv
