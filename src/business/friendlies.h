#pragma once
// The friendlies popup's rules ("Přátelská utkání") without a display: the
// rows of WorkTeam's ten slots, the action a slot allows, and cancelling an
// arranged friendly in both clubs of the league.
#include <array>
#include <string>

namespace tlv {

// "Soupeř", "Kde", "V" of slot n (1..10) of WorkTeam: "Žádný soupeř" without
// an opponent; the score with the holding club's goals first once played.
std::array<std::string, 3> FriendlyRow(int n);

enum class FriendlyAction { None, Arrange, Cancel, Show };
// Arrange and cancel only in the user's own club's open slots; a played
// friendly can be shown in any club's popup.
FriendlyAction FriendlyActionFor(int n);

// Empties the opponent of slot n in WorkTeam and, when the opponent plays in
// the league being played, the same slot of the opponent's record; the
// slot stays open.
void CancelFriendly(int n);

// The row selected when the popup opens: the next friendly's slot, 10 after
// the tenth friendly day.
int FriendlyStartRow();

}  // namespace tlv
