#pragma once
// What a new season's set-up must leave behind, as a list of faults (empty
// when sound): the tests and `talvora-dev simulate` run it after every
// season change.
#include <string>
#include <vector>

namespace tlv {

// What stood before the set-up and decides what it must have done.
struct SeasonSetUpBefore {
    std::string userClubKey;     // the user's club (empty for a national coach)
    std::string tournamentCode;  // TournamentCode before the set-up
    bool careerSimulation = false;
};
SeasonSetUpBefore NoteBeforeSetUp();
// SetUpNewSeason notes it as it starts; a season change's checker reads it
// back afterwards.
void RememberBeforeSetUp();
const SeasonSetUpBefore& LastSetUpBefore();

// Fixtures and venues, the user's slot and the team list, the first cup ties,
// the European blocks, the super cup and final venues, the national teams'
// cycle with its groups and matchdays.
std::vector<std::string> CheckNewSeasonSetUp(const SeasonSetUpBefore& before);

}  // namespace tlv
