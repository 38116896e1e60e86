#pragma once
// One day of the season calendar: today's and tomorrow's day codes, the day's
// handler, then availability, computer line-ups, player upkeep, national-team
// steps and the season's last-day youth release.
namespace tlv {

// Plays one day. When anything fails on the way the game state is put back
// as it was before the day and the error goes on to the caller, so a second
// Continue never plays a day on top of a half-done one.
void AdvanceDay();

// The steps after the dispatch, each on its own (the day runs them in order).
void SetAvailability();
void PickComputerLineups();
void PlayerUpkeep();
void SeasonEndHistory();
void ReleaseYouthTrials();

}  // namespace tlv
