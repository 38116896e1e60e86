#pragma once
// A scenario applied to a new game: its header fills ScenarioState before the
// world is read; its body changes clubs of any league, moves players between
// clubs, adds or edits players and re-sorts every changed squad.
#include <memory>

#include "world/scenario.h"

namespace tlv {

using ScenarioBody = ScenarioFile;

// Reads scenario `number` (1-based, in file-name order) and loads its header
// into ScenarioState; IoError when there is no such file.
std::unique_ptr<ScenarioBody> OpenScenarioForBuild(int number);

// The body: club overrides, transfers, player edits, then the squad re-sort of
// every club the transfers and edits touched, in the order of their keys.
void ApplyScenarioBody(const ScenarioBody& body);

}  // namespace tlv
