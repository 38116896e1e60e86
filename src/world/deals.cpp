#include "world/deals.h"

namespace tlv {

namespace {

template <class T, int Hi>
void RemoveEntry(RArray<T, 0, Hi>& list, int j) {
    if (j <= 0) {
        list[0] = T{};
        return;
    }
    for (int k = j; k < Hi; ++k) list[k] = list[k + 1];
    list[Hi] = T{};
}

template <class T, int Hi>
int FirstFree(const RArray<T, 0, Hi>& list) {
    for (int k = 1; k <= Hi; ++k)
        if (list[k].Status == 0) return k;
    return 0;
}

}  // namespace

void RemoveDealEntry(RArray<TTransferNegotiation, 0, 10>& list, int j) { RemoveEntry(list, j); }
void RemoveDealEntry(RArray<TExchangeNegotiation, 0, 5>& list, int j) { RemoveEntry(list, j); }
int FirstFreeDeal(const RArray<TTransferNegotiation, 0, 10>& list) { return FirstFree(list); }
int FirstFreeDeal(const RArray<TExchangeNegotiation, 0, 5>& list) { return FirstFree(list); }

}  // namespace tlv
