#pragma once
// What the credits screen lists: the authors, the installed update's name,
// web page and team keeper (lines 3 to 5 of "update\info.tlv"), and one row
// per league of "update\data\ligy.tlv" with its credit line.
#include <string>
#include <utility>
#include <vector>

namespace tlv {

using CreditRow = std::pair<std::string, std::string>;

struct Credits {
    std::vector<CreditRow> authors;  // StringGrid1
    std::vector<CreditRow> update;   // StringGrid3
    std::vector<CreditRow> leagues;  // StringGrid2
};

// Fills the rows in the screen's order. A missing or short file raises its
// file error; the rows read so far are kept in `out`.
void ReadCredits(Credits& out);

}  // namespace tlv
