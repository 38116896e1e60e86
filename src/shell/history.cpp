/*
 * Maps the history sections, keyed by a mode string, to tab pictures, first pages and link paths
 * with forward slashes; the mode string is the one piece of shared state, and callers pass the
 * mode in explicitly.
 */
#include "shell/history.h"

#include "world/pictures.h"

namespace tlv {

FixedText<15>& HistoryPageMode() {
    static FixedText<15> mode;
    return mode;
}

std::array<HistoryTab, 3> HistoryTabs(const std::string& mode) {
    const char* const modes[3] = {"his", "rec", "roz"};
    const char* const names[3] = {"bhist_historie", "bhist_recenze", "bhist_rozhovory"};
    std::array<HistoryTab, 3> tabs;
    for (int k = 0; k < 3; ++k) {
        HistoryTab& t = tabs[std::size_t(k)];
        t.mode = modes[k];
        t.normal = std::string(names[k]) + ".gif";
        t.hover = std::string(names[k]) + "_over.gif";
        // For "rec" the second tab alone matches; an empty mode matches none, so all three stay
        // enabled with their normal pictures.
        if (mode == modes[k]) {
            t.normal = t.hover;
            t.enabled = false;
        }
    }
    return tabs;
}

std::string HistorySectionPage(const std::string& mode) {
    if (mode == "his") return HistoryFolder + "\\historie.html";
    if (mode == "rec") return HistoryFolder + "\\recenze.html";
    if (mode == "roz") return HistoryFolder + "\\rozhovory.html";
    return {};
}

std::string HistoryLinkPath(const std::string& href) {
    std::string out = href;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

}  // namespace tlv
