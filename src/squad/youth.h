#pragma once
// The youth button of the team screen (`dorostb`), without a display: on the
// user's own club ("vastym") it calls up a youth player on trial, whose
// position and trial length come from the youth dialog "Tdorostf", or
// dismisses the selected youth player; on any other club it opens the
// friendlies dialog "Tpratelf". Messages have the title "Dorost".
#include <string>

namespace tlv {

// The youth dialog's protocol ("Tdorostf"): the caller sets the maximum trial
// length, clears the position and sets the length to 0; the dialog leaves a
// position ("B", "O", "Z", "U") and a length above 0 when confirmed, the
// length 0 when cancelled. A dialog nobody registered leaves 0: no call-up.
struct YouthDialogProtocol {
    int delkaMax = 20;
    int delka = 0;
    std::string pozice;
};
YouthDialogProtocol& YouthDialog();
// The dialog's confirm: refused with its message ("Musíte vyplnit jak post
// hráče, tak délku zkoušky.") without both a position and a length.
bool ConfirmYouthDialog(const std::string& position, int length);
// The position letters the dialog offers, in order.
inline const char* const kYouthPositions[4] = {"B", "O", "Z", "U"};

// The longest trial: the league rounds still to be played, at least 1.
int MaxTrialLength();

struct YouthResult {
    int calledUp = 0;   // the slot the new youth player took
    int dismissed = 0;  // the slot a dismissed youth player left
    bool clearSwapMark = false;
    bool friendlies = false;  // another club: the friendlies dialog opened
};
// The button's action for WorkTeam's selected slot `slot`.
YouthResult YouthAction(int slot);

}  // namespace tlv
