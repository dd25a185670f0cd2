#pragma once
// Vectors and rotations of 3D scenes (the scene camera and its transforms, scene_camera.h).
//
// Axes: X right, Y up, Z forward (away from the viewer). A rotation of +90 degrees about Y turns
// forward into right, one of +90 degrees about X turns forward into down: a camera pitched by 90
// degrees looks at the ground.

#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3 Cross(Vec3 o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    float Length() const { return std::sqrt(Dot(*this)); }
};

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// A unit quaternion.
struct Quat {
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static Quat Identity() { return {}; }
    // A turn of `degrees` about `axis` (any non-zero length); the identity for a zero axis.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        const float length = axis.Length();
        if (length == 0.0f) {
            return {};
        }
        const float half = degrees * 3.14159265358979f / 360.0f;
        const float s = std::sin(half) / length;
        return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
    }
    // This turn after `o`'s.
    Quat operator*(const Quat& o) const {
        return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
    }
    Quat Inverse() const { return {w, -x, -y, -z}; }
    Vec3 Rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = u.Cross(v) * 2.0f;
        return v + t * w + u.Cross(t);
    }
};

}  // namespace engine
