/*
 * Builds the texts of range failures and throws them, such as "Range check error: index 12 outside
 * 1..10".
 */
#include "platform/core/errors.h"

namespace tlv {

void RaiseIndexError(long long index, long long lo, long long hi) {
    throw RangeError("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

void RaiseFieldError(long long value, const char* field) {
    throw RangeError(std::to_string(value) + " does not fit " + field);
}

}  // namespace tlv
