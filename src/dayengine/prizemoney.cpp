#include "dayengine/prizemoney.h"

#include <limits>

#include "platform/core/errors.h"

namespace tlv {

int ScalePrizeMoney(int64_t amount) {
    // Whole numbers throughout: 0.844 has no exact binary form, and 125 must
    // give 106 (105.5 to the even neighbour), not whatever the last bit says.
    if (amount > std::numeric_limits<int64_t>::max() / 844 || amount < std::numeric_limits<int64_t>::min() / 844)
        throw RangeError("prize amount");
    const int64_t n = amount * 844;
    int64_t q = n / 1000, r = n % 1000;
    if (r < 0) {
        q -= 1;
        r += 1000;
    }
    if (r > 500 || (r == 500 && (q % 2 != 0))) q += 1;
    if (q > std::numeric_limits<int32_t>::max() || q < std::numeric_limits<int32_t>::min())
        throw RangeError("prize amount");
    return int(q);
}

}  // namespace tlv
