#pragma once
// The world as the day engine sees it: records, game-state tables and the
// shared world helpers.
#include "engine/standin_world.h"

namespace tlv {
// The match engine's fixture play and squad completion.
void PlayFixture();
void CompleteMatchSquads();
}  // namespace tlv
