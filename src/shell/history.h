#pragma once
// The history screens without a display: which section the page viewer
// shows, the rule of its three tabs, the section pages in the unpacked
// history folder, and the links of those pages ("\" separates there).
#include <array>
#include <string>

#include "platform/core/fixedtext.h"

namespace tlv {

// "his", "rec" or "roz" while the viewer is open; empty otherwise.
FixedText<15>& HistoryPageMode();

// One tab of the viewer: its pictures and whether it can be clicked.
struct HistoryTab {
    std::string mode;              // the section it opens
    std::string normal, hover;     // button archive entries
    bool enabled = true;
    bool operator==(const HistoryTab&) const = default;
};
// The tab rule for the mode: the current section's tab shows its hover
// picture as both pictures and is disabled, the two others are clickable.
std::array<HistoryTab, 3> HistoryTabs(const std::string& mode);

// The section's first page: HistoryFolder + "\historie.html" ("his"),
// "\recenze.html" ("rec") or "\rozhovory.html" ("roz"); empty for another mode.
std::string HistorySectionPage(const std::string& mode);

// A link of a history page as a relative path with "/" (the pages write "\").
std::string HistoryLinkPath(const std::string& href);

}  // namespace tlv
