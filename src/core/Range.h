#pragma once
// An inclusive integer range: First the lower, Second the upper bound.

#include "core/Pair.h"

class Range : public Pair<int, int> {
public:
    Range() = default;
    Range(int first, int second) : Pair<int, int>(first, second) {}

    // Both ends included.
    bool IsIncluded(int n) const { return First <= n && n <= Second; }
};
