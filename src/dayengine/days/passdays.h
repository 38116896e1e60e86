#pragma once
// Handlers of the competition days other than the league round.
namespace tlv {
void PlayFriendlyDay();
void PlayChampionsLeagueDay();
void PlayEuropaLeagueDay();
void PlayNationalCupDay();
void PlaySuperCupDay();
void PlayOwnCupDay();
}  // namespace tlv
