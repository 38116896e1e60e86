#pragma once
// The prize amounts of the European cups and the super cup as actually paid.
#include <cstdint>

namespace tlv {

// amount x 0.844, halves to the even neighbour; RangeError when the result
// does not fit a 32-bit integer.
int ScalePrizeMoney(int64_t amount);

}  // namespace tlv
