#pragma once
// The national stadiums' capacities: what the generator writes and what the
// checker holds them to.
#include <string>

#include "worldgen/lib/nations.h"

namespace worldgen {

// 1 a microstate, 2 a small country, 3 a middling one, 4 a large one.
int NationSizeOf(const std::string& code);
// The average of a nation's four strength figures, as the friendlies read it.
int NationStrengthOf(const NationInfo& n);
// The capacity a national stadium is drawn around (a tenth either way):
// from 8,000 seats at strength 8 up by 1,500 a point, scaled by the size.
int NationalStadiumCapacity(int strength, int size);

}  // namespace worldgen
