#pragma once
// The national nomination pool (Tnompoolf): every eligible player of the
// user's nation in every league of the world, the current national squad
// preselected; the user toggles players and confirms a squad of 25 (2 or 3
// goalkeepers, at least 4 defenders, 5 midfielders and 3 forwards), which
// becomes NationalTeam (line-up places kept where possible) and
// NationalSquadPool. The screen (squad/screens/nompoolf.*) draws it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/fixedtext.h"
#include "platform/core/sbyte.h"

namespace tlv {

inline constexpr uint32_t kPoolSelected = 12744960;  // row colour of a selected candidate
inline constexpr uint32_t kPoolUnavailable = 204;    // font colour of an injured or banned one
inline constexpr uint32_t kCounterMet = 32768;       // green counter label
inline constexpr uint32_t kCounterShort = 255;       // red counter label
inline constexpr const char* kPoolTitle = "Nominace";
inline constexpr const char* kPoolRefusal =
    "Nominovaných musí být přesně 25, z toho 2 nebo 3 brankáři, alespoň 4 obránci, 5 záložníků a 3 útočníci.";

struct PoolCandidate {
    FixedText<64> Name;
    FixedText<20> ClubKey;
    SByte Level;
    FixedText<10> LeagueKey;
    FixedText<1> Position;
    FixedText<40> ClubName;
    int32_t Value = 0;
    SByte FS, TS, Age;
    SByte Form;
};

struct PoolRow {
    // Name, position letter, nationality, age, value, FS, TS, club, league.
    std::array<std::string, 9> cells;
    bool selected = false;
    bool unavailable = false;
};

struct NominationPool {
    // Row r (1-based) is rows[r - 1] and PoolCandidates[r - 1].
    std::vector<PoolRow> rows;
    std::vector<PoolCandidate> PoolCandidates;
    int PoolCountTotal = 0, PoolCountGoalkeepers = 0, PoolCountDefenders = 0, PoolCountMidfielders = 0,
        PoolCountForwards = 0;
};

inline const std::array<const char*, 9> kPoolHeader = {"Jméno hráče", "P", "Stát", "V", "Cena", "Fs", "Ts", "Z týmu", "LIGA"};

// Gathers and sorts the candidates (best FS + TS first, equal ones in
// league, club and slot order), the current squad's available players
// selected and counted. Clubs of other leagues come from the team cache.
NominationPool GatherNominationPool();
// The message the screen opens with.
std::string PoolOpeningMessage();

// Double click on row `row`: an unavailable row does nothing (false).
bool TogglePoolRow(NominationPool& pool, int row);
// Every row unselected, the counters 0.
void ClearPoolSelection(NominationPool& pool);

// The five counters' labels: text and whether the rule is met (green).
struct PoolCounter {
    std::string caption, value;
    bool met = false;
};
std::array<PoolCounter, 5> PoolCounters(const NominationPool& pool);

// The required counts, each capped at what the available rows give (a
// small nation, injuries): total 25, goalkeepers 2..3, defenders 4,
// midfielders 5, forwards 3.
struct PoolRequirement {
    int total = 25, goalkeepersMin = 2, goalkeepersMax = 3, defenders = 4, midfielders = 5, forwards = 3;
};
PoolRequirement PoolRequirementOf(const NominationPool& pool);
bool PoolSelectionValid(const NominationPool& pool);

// The confirm button: a selection breaking the rules gets the message and
// false; otherwise the selection becomes NationalTeam and NationalSquadPool
// (an empty selection, when the nation has nobody to pick, changes nothing).
bool ApplyNominationPool(const NominationPool& pool);

// What the screen does without one: in simulation mode it closes at once and
// NationalTeam stays; otherwise it needs the user. True when it closed.
bool NominationPoolClosesItself();

}  // namespace tlv
