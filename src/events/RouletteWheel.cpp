/*
 * Holds the wheel's arithmetic and keeps no state: callers pass in the angle, time or count and
 * get the new value back.
 */
#include "events/RouletteWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace RouletteWheel {

// Slots follow ascending ids, sorted in a copy: with {30, 10, 20}, id 20 is slot 1. An unknown id
// gives -1.
int SlotIndex(std::vector<int> seasonIds, int wonId) {
    std::sort(seasonIds.begin(), seasonIds.end());
    const auto found = std::find(seasonIds.begin(), seasonIds.end(), wonId);
    return found == seasonIds.end() ? -1 : static_cast<int>(found - seasonIds.begin());
}

// Cancels the slot's own offset in SlotPosition: slot 2 stands at +2 steps, the turn is -2 steps,
// so it rests at 0 degrees, the top.
float RestingAngle(int index) {
    return static_cast<float>(index) * -kSlotDegrees;
}

int SpinCost(int watchCount) {
    return watchCount == 0 ? 0 : kSpinSapphireCost;
}

bool CanSpin(int watchCount, int watchCountMax) {
    return watchCount < watchCountMax;
}

float IdleStep(float angle, float dt) {
    return angle + dt * kIdleSpeed;
}

float SpeedUpStep(float angle, float t, float dt) {
    return angle + (t + dt) * kSpeedUpRate;
}

float SpinStep(float angle, float dt) {
    return angle + dt * kSpinSpeed;
}

// f is a share of the angle still left, not of the whole way; once t + dt reaches
// kSpeedDownSeconds it is 1 and the angle lands on the target.
float SpeedDownStep(float angle, float t, float dt) {
    const float f = std::clamp((t + dt) / kSpeedDownSeconds, 0.0f, 1.0f);
    return angle + (kSpeedDownTarget - angle) * f;
}

engine::Vec2 SlotPosition(int slot, float turn, float radius) {
    // Clockwise on screen: a turn of -32.7 degrees brings slot 1 to the top.
    const float degrees = static_cast<float>(slot) * kSlotDegrees + turn;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

}  // namespace RouletteWheel
