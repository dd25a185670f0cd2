#pragma once
// The roulette's pure rules: which of the eleven slots a won reward row stands on, the wheel's
// resting angle for it, what a spin costs, and one frame of each of the wheel's motions.
//
// A season's rows fill the slots in ascending id order, so a won row's slot is its position in
// that order. Seasons whose ids do not start one above a multiple of 11 (ids 12 to 22, say) land
// where the player sees them; the slot is never derived from the id's value.

#include <vector>

#include "engine/math.h"

namespace RouletteWheel {

inline constexpr int kSlots = 11;
inline constexpr float kSlotDegrees = 32.7f;
inline constexpr int kSpinSapphireCost = 10;
inline constexpr float kIdleSpeed = -30.0f;      // degrees a second
inline constexpr float kSpeedUpRate = -30.0f;    // degrees a second, times the seconds elapsed
inline constexpr float kSpinSpeed = -1500.0f;    // degrees a second
inline constexpr float kSpeedUpSeconds = 1.0f;
inline constexpr float kSpinSeconds = 1.0f;
inline constexpr float kSpeedDownSeconds = 1.5f;
inline constexpr float kSpeedDownTarget = -360.0f;
inline constexpr float kResultSeconds = 2.0f;

// The slot of `wonId` among the season's ids (any order; the wheel sorts them): its position in
// ascending order, -1 when the season has no such row.
int SlotIndex(std::vector<int> seasonIds, int wonId);
// The wheel's angle that brings slot `index` under the pointer.
float RestingAngle(int index);
// A spin's price in sapphires: the first spin of a counting period is free.
int SpinCost(int watchCount);
bool CanSpin(int watchCount, int watchCountMax);

// One frame of each motion: the angle after a frame of `dt` seconds that starts `t` seconds into
// the motion. A motion ends at the first frame that starts at or after its length.
float IdleStep(float angle, float dt);
float SpeedUpStep(float angle, float t, float dt);
float SpinStep(float angle, float dt);
float SpeedDownStep(float angle, float t, float dt);

// Where slot `slot` stands on a wheel of `radius` turned by `turn` degrees, from its centre: slot
// 0 of an unturned wheel at the top, the others following clockwise.
engine::Vec2 SlotPosition(int slot, float turn, float radius);

}  // namespace RouletteWheel
