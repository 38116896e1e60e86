#pragma once
// Scenario files ("update\scenare\*.sce"): a fixed league and club for the
// user, changes to the world, goals with season deadlines and two free texts.
// This module reads a file whole; the new-game build loads its header into
// ScenarioState and applies its body to the world.
#include <string>
#include <vector>

#include "world/scrambled.h"

namespace tlv {

struct ScenarioGoalRecord {
    std::string keyword, op, value, description;
    int fromSeason = 0, toSeason = 0, group = 0;
};
struct ScenarioClubChange {
    std::string leagueKey, clubKey, field, value;
};
struct ScenarioTransfer {
    std::string fromLeague, fromClub, toLeague, toClub, player;
};
struct ScenarioPlayerEdit {
    std::string nameLine, leagueKey, clubKey, mode, nationality, position;
    int age = -1, fs = -1, ts = -1;
};

// Every field of a scenario file, in file order.
struct ScenarioFile {
    std::string path;
    std::string name, id, leagueKey, clubKey;
    int tablePosition = 0;
    bool offersAllowed = false, continueAfterSuccess = false;
    std::vector<std::string> text1, text2;  // the pieces of the two texts
    std::vector<ScenarioGoalRecord> goals;
    std::vector<ScenarioClubChange> clubChanges;
    std::vector<ScenarioTransfer> transfers;
    std::vector<ScenarioPlayerEdit> playerEdits;
    bool hasAuthor = false;
    std::string author;
};

// Reads a whole scenario file; IoError when it cannot be read, RangeError or
// GameError when it is malformed (more than 30 goals, a count below -1 ...).
ScenarioFile ReadScenarioFile(const std::string& realPath);

// Reads one from memory (the checker); `what` names it in errors.
ScenarioFile ReadScenario(ScrambledReader& f, const std::string& what);

// Writes one in the same layout (the generator and the tests use it).
void WriteScenario(ScrambledWriter& f, const ScenarioFile& s);
void WriteScenarioFile(const std::string& realPath, const ScenarioFile& s);

// The scenario files of "update\scenare\" sorted by file name; ScenarioNumber n
// is entry n - 1. Real paths.
std::vector<std::string> ListScenarioFiles();
// The real path of scenario n (1-based); empty when there is none.
std::string ScenarioFilePath(int number);

// "-1" and the empty text both mean "not given".
bool ScenarioValueGiven(const std::string& v);

// A text shown as its pieces joined with nothing between them. A line field
// cannot hold a line break, so a piece marks one with the two characters "\n".
std::string ScenarioText(const std::vector<std::string>& pieces);
// The reverse, for writers: a text with line breaks as pieces of at most
// `pieceLength` characters.
std::vector<std::string> ScenarioPieces(const std::string& text, int pieceLength = 120);

// The chooser's scenario presets (file fields 4 and 5, cut to 20 characters);
// not part of the save.
struct ScenarioPresets {
    std::string leagueKey, teamKey;
};
ScenarioPresets& ScenarioPreset();

// Loads fields 1..11 into ScenarioState (Active := true, the two text lists
// appended to, goals with Met false) and field 6 into ScenarioTablePosition.
void LoadScenarioState(const ScenarioFile& s);

// The completed-scenarios list "scenare.tlv" of the user folder: ".", the
// count, one identifier a line. The count is held in a 32-bit integer.
std::vector<std::string> ReadCompletedScenarios(const std::string& realPath);
void WriteCompletedScenarios(const std::string& realPath, const std::vector<std::string>& ids);

}  // namespace tlv
