/*
 * Removes entries from the fixed-size deal lists and finds free ones, with one template serving
 * both list types through their own upper bound.
 */
#include "world/deals.h"

#include <type_traits>

namespace tlv {

namespace {

template <class List>
void RemoveEntry(List& list, int j) {
    using T = std::remove_cvref_t<decltype(list[0])>;
    constexpr int Hi = List::high;
    if (j <= 0) {
        list[0] = T{};
        return;
    }
    // Removing 3 of 10 copies 4..10 to 3..9; place 10 then still holds a duplicate, hence the
    // clearing below.
    for (int k = j; k < Hi; ++k) list[k] = list[k + 1];
    list[Hi] = T{};
}

template <class List>
int FirstFree(const List& list) {
    for (int k = 1; k <= List::high; ++k)
        if (list[k].Status == 0) return k;
    return 0;
}

}  // namespace

void RemoveDealEntry(TDealList& list, int j) { RemoveEntry(list, j); }
void RemoveDealEntry(TExchangeList& list, int j) { RemoveEntry(list, j); }
int FirstFreeDeal(const TDealList& list) { return FirstFree(list); }
int FirstFreeDeal(const TExchangeList& list) { return FirstFree(list); }

}  // namespace tlv
