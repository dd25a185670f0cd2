#pragma once
// How the collection counts a set's wears: owned for display (a record with a count above 0),
// collected for completion (any record, whatever its count), and the page shares of the brand
// and set headers.

#include <string>

namespace CollectionRules {

// The set's wears with an id of 1 or more that the player holds at least one of.
int OwnedForDisplay(int setId);
// The set's wears with an id of 1 or more.
int WearCount(int setId);
// Whether every wear of the set has a record, whatever its count.
bool IsCollected(int setId);
// "{0}/{1}" of the two counts in grouped digits, the whole percent ("0%" for no total), and the
// bar's share (0 for no total).
std::string CountText(int part, int total);
std::string PercentText(int part, int total);
float Share(int part, int total);

}  // namespace CollectionRules
