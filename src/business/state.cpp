#include "business/state.h"

namespace tlv {

BusinessState& Business() {
    static BusinessState s;
    return s;
}

ContractProtocol& Contract() {
    static ContractProtocol c;
    return c;
}

}  // namespace tlv
