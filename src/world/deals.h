#pragma once
// The clubs' deal lists (purchases, sale list, exchanges) keep their used
// entries without holes: a new deal takes the first free entry, a removed
// entry's successors move down one place and the last entry becomes empty.
#include "world/records.h"

namespace tlv {

// Clears entry j; for j >= 1 the later entries move down one place and the
// last entry (10, or 5 for exchanges) is emptied. Entry 0 (the hand-over
// entry) is only cleared. Every field goes, WaitUsed too.
void RemoveDealEntry(TDealList& list, int j);
void RemoveDealEntry(TExchangeList& list, int j);

// The first entry 1..10 (1..5) whose Status is 0, or 0 when the list is full.
int FirstFreeDeal(const TDealList& list);
int FirstFreeDeal(const TExchangeList& list);

}  // namespace tlv
