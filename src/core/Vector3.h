#pragma once
// A 3-vector of single-precision floats: the sizes and points of the screen-geometry helpers,
// whose third component is usually 0 in the 2D layout.

namespace engine {
struct Vec2;
}

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr bool operator==(const Vector3&) const = default;
};
