#include "business/state.h"

namespace tlv {

BusinessState& Business() {
    static BusinessState s;
    return s;
}

std::vector<TransferLogRow>& TransferLog() {
    static std::vector<TransferLogRow> log;
    return log;
}

ContractProtocol& Contract() {
    static ContractProtocol c;
    return c;
}

}  // namespace tlv
