#pragma once
// The loan button of the team screen (`hostb`), without a display. On the
// user's own club (WorkTeam's key is the user's) the selected player is lent
// out to a club of the league that wants him: the offers dialog "Thostnabf",
// then the fee the user asks in the amount dialog. On another club the user
// asks to borrow the selected player: the club's answer by fixed rules, the
// terms dialog "Thostf" (share of the wage and length), then the club's fee.
// The dialogs' inputs and results go through LoanDialogs() (business/state.h).
// Messages have the title "Hostovat".
#include <string>
#include <vector>

namespace tlv {

struct LoanResult {
    bool done = false;   // the loan was made
    int partner = 0;     // LeagueTeams slot of the borrower (lending out)
    int userSlot = 0;    // the user's slot of the borrowed copy (borrowing)
};
// The action for WorkTeam's slot `slot`, in the direction WorkTeam gives.
LoanResult LoanAction(int slot);

// Lending out: the share the borrower pays for the gap d = 2 x the lender's
// eleven average - (FS + TS) of the player (40..100 %).
int LendingBaseShare(int d);
// Borrowing: the lender's minimum share for that gap (40..100 %).
int BorrowingMinimumShare(int d);
// The lengths a borrowing may run: 10, 15, ... below the rounds left, then
// the rounds left.
std::vector<int> BorrowingLengths(int roundsLeft);
// The lending club's fee: the player's value / 3 for L of R rounds, rounded
// to the nearest euro and cut to its three leading digits.
int BorrowingFee(int value, int length, int rounds);

}  // namespace tlv
