#pragma once
// Who plays a friendly against whom: the answer to the user's offer (the
// chooser in mode "prat") and the computer clubs' pre-season friendlies of a
// new game.
#include <string>

namespace tlv {

// The chooser's OK in mode "prat". `league` is the chooser's SelectedLeague,
// `itemIndex` the club list's selection and `itemName` its text. Returns true
// when the chooser may close (a friendly was arranged, TeamPickerMode "ok");
// false when it stays open in mode "prat" (refused, busy, or "Zrušit").
bool AnswerFriendlyOffer(int league, int itemIndex, const std::string& itemName);

// New-game step: friendlies of rounds 1..5 for the computer clubs of the
// played league; the user's rounds 1..5 open, 6..10 closed.
void ArrangeComputerFriendlies();

// Candidate draws of one computer club's round before it keeps the round free.
inline constexpr int kFriendlyCandidateAttempts = 2000;

}  // namespace tlv
