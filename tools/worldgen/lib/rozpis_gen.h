#pragma once
// The season's schedule template data\rozpis.tlv: one line a calendar day.
// Pre-season friendlies, super cup and the first European qualifiers; a first
// half of 13 league days with the European, national cup and qualifier days
// between them; the fifth friendly and ten optional league days; the winter
// days (European, qualifiers, friendlies 6..10, the own cup followed by a
// Champions League day); ten more optional league days; a second half of 13
// league days ending with the national cup final and the Europa League final.
#include <string>
#include <vector>

namespace worldgen {

// 21 "c", 23 "u" (each "c" of a stage before the "u" of that stage), 7 "n",
// 10 "r", 10 "p", one "s", one "o" followed by a "c", 26 "l" and two blocks of
// ten "*": 119 lines.
const std::vector<std::string>& SeasonTemplateLines();

}  // namespace worldgen
