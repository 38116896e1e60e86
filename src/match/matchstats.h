#pragma once
// The statistics sheet and the player marks of a match just played.

namespace tlv {

// Completes CurrentMatch after the final whistle: shots, shots on target and
// wide, saves, corners, free kicks, possession and fouls for both sides, and
// every player's mark (added to the season's mark sum on league and
// tournament days). A record that already has its sheet is left alone.
void GenerateMatchStats();

// The statistics and mark classes of a goal difference.
int StatisticsClass(int d);
int MarkClass(int d);

}  // namespace tlv
