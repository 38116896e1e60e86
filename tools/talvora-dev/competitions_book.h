#pragma once
// The competitions' books of the simulated season and their checks.
namespace dev {

// Checks every competition's records (ties decided, " (P)" by the rule, no
// club twice in a stage, group tables equal to their rounds and in order,
// and, when the season is over, every stage counter at its end); prints the
// books when `print` is set. Returns the faults found (each printed).
int CompetitionBooks(bool print, bool seasonOver);

}  // namespace dev
