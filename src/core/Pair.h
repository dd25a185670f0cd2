#pragma once
// Two values kept together: text-and-value pairs of analytics parameters, inclusive ranges.
// A copy (Clone) copies the two fields; what they point to (shared pointers, handles) is shared.

#include <utility>

template <class TFirst, class TSecond>
class Pair {
public:
    Pair() = default;
    Pair(TFirst first, TSecond second) : First(std::move(first)), Second(std::move(second)) {}

    Pair Clone() const { return *this; }
    bool operator==(const Pair&) const = default;

    TFirst First{};
    TSecond Second{};
};
