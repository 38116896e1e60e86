#include "world/records.h"

namespace tlv {

int FormToTrend(int form) {
    const int f = form & 0xFF;  // the form is read as an unsigned byte
    if (f <= 1) return -2;
    if (f <= 5) return -1;
    if (f <= 14) return 0;
    if (f <= 18) return 1;
    return 2;
}

}  // namespace tlv
