#pragma once
// What the scenario screen knows without a display: the list of scenario
// files with a tick for the completed ones, and the Play check that every
// league, club and player a scenario names exists in the installed data.
#include <string>
#include <vector>

namespace tlv {

struct ScenarioFile;

struct ScenarioListEntry {
    std::string path, name, id;
    bool completed = false;
};
// The files of "update\scenare\" in ScenarioNumber order: lines 2 and 3 of
// each (a file too short to hold them is listed by its file name), ticked
// when its identifier is in the user folder's completed list.
std::vector<ScenarioListEntry> ListScenarios();
// The list's width: room for the scroll bar beyond 12 rows.
inline int ScenarioListWidth(int rows) { return rows > 12 ? 262 : 245; }

// The Play check against the leagues of the game and their team files.
struct ScenarioPlayCheck {
    bool ok = true;
    std::vector<std::string> missing;  // the objects not found, in the order found
    // "\"L\", \"L/C\"": every missing object quoted, joined by ", ".
    std::string MissingText() const;
};
ScenarioPlayCheck CheckScenarioPlayable(const ScenarioFile& s);

// The two messages a failed check shows ("Nekompatabilita").
std::vector<std::string> ScenarioRefusalTexts(const ScenarioPlayCheck& c);
// Shows them with the message box.
void ShowScenarioRefusal(const ScenarioPlayCheck& c);

}  // namespace tlv
