#pragma once
// Loans end: every running loan counts down one league round and players
// whose loan has run out go back to the club that owns them.
namespace tlv {
void EndExpiredLoans();
}
