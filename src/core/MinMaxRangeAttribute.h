#pragma once
// The limits of a min–max float field as the original editor showed it. It changes nothing at
// run time; templates keep it beside the fields it describes.

class MinMaxRangeAttribute {
public:
    MinMaxRangeAttribute(float min, float max) : minLimit(min), maxLimit(max) {}

    float minLimit;
    float maxLimit;
};
