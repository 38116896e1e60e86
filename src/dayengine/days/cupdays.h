#pragma once
// The handlers of the cup, European and friendly days (one file each).
namespace tlv {
void PlayFriendlyDay();
void PlayNationalCupDay();
void PlaySuperCupDay();
void PlayOwnCupDay();
void PlayChampionsLeagueDay();
void PlayEuropaLeagueDay();
}  // namespace tlv
