#pragma once
// The national nomination screen (Tnominacf): the squad of 25 of the league
// country ("" mode) with its players' club season, or the cached squad of
// another nation ("2"; "m" with its tournament statistics), by squad slot.
#include <array>
#include <string>
#include <vector>

namespace tlv {

struct NominationView {
    std::string heading;
    std::string flag;  // LogosPath picture
    std::string help;  // the help list of the mode
    std::array<std::string, 14> header;
    // Rows 1..25 (index 0 unused): one per squad slot, blank without a player.
    std::array<std::array<std::string, 14>, 26> rows{};
};

// `mode` is TablesMode; `code` TournamentHostCode (modes "2" and "m"). A
// code the nationalities lack raises that lookup's error; a nation whose
// squad the cache does not hold shows its heading and no rows.
NominationView BuildNominationView(const std::string& mode, const std::string& code);

// The player's goals for the national team: his stored name among the
// scorers of the ten qualifiers.
int NationalGoals(const std::string& storedName);

}  // namespace tlv
