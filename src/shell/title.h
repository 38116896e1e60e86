#pragma once
// The title screen's base data: the update's version line, the league list,
// every league's information and club list, and the team-name and kit maps.
// Loaded once, on the title screen's first show; the chooser, the new-game
// build and many screens use it.
#include <string>

namespace tlv {

// The installed update's name (update\info.tlv line 3); RosterVersionLine of
// the game state is the same until a loaded game overwrites it.
extern std::string RosterVersion;

// The title screen's version label.
std::string TitleVersionText();

// Reads update\info.tlv, update\data\ligy.tlv, every update\ligy\<key>info.tlv
// and update\tymy\<key>tymy.tlv (the club lists), fills Leagues, LeagueCount,
// the sizes of the per-league tables and the two maps. Data-file errors
// propagate (IoError, ConvertError, RangeError).
void LoadBaseData();

// Name lists and nationalities, then LoadBaseData: what the first show loads.
void LoadTitleData();

}  // namespace tlv
