#include "worldgen/lib/rozpis_gen.h"

namespace worldgen {

const std::vector<std::string>& SeasonTemplateLines() {
    static const std::vector<std::string> lines = [] {
        const std::string codes =
            "ppcucuspp"                                  // pre-season
            "lculculnlculrrlculculnlcucunlrrlculnl"      // first half: 13 league days
            "p**********"                                // fifth friendly, optional league days
            "cucurrppppocup"                             // winter
            "**********"                                 // optional league days
            "lculnlculrrlculculnlculrrlculculcuulnu";    // second half: 13 league days
        std::vector<std::string> v;
        for (char c : codes) v.emplace_back(1, c);
        return v;
    }();
    return lines;
}

}  // namespace worldgen
