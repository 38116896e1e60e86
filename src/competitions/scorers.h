#pragma once
// The top scorers of one cup competition (Ttslmf): every goal of the
// competition's played stages counted per scorer, from the stored match
// records, and sorted by goals. Shoot-out goals (minute 121) do not count.
#include <string>

#include "competitions/tables.h"

namespace tlv {

// Rows visible before the list scrolls; the grid's widths without and with
// the scroll bar.
inline constexpr int kScorerVisibleRows = 21;
inline constexpr int kScorerGridWidth = 345;
inline constexpr int kScorerGridScrollWidth = 362;

struct ScorerList {
    TableView view;       // header "M", "Jméno hráče", "Z týmu", "G"; rows rank, name, team, goals
    int visibleRows = 1;  // grid rows in view with the header
    int width = kScorerGridWidth;
};

// `code`: "rt", "lm", "np" or "pu" (CupTableMode); any other gives the header only.
ScorerList CompetitionScorers(const std::string& code);

}  // namespace tlv
