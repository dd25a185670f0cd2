/*
 * Update records where the first touch begins and, when it ends, passes the difference to Classify
 * and stores the answer in the shared direction. Other phases change nothing, so the previous
 * result stays readable during a swipe.
 */
#include "ui/SwipeDirection.h"

#include <utility>

#include "engine/input.h"

SwipeDirection::ESwipe SwipeDirection::Classify(engine::Vec2 swipe) const {
    const float length = swipe.Length();
    // With a positive minimum this also keeps a zero length away from the division below.
    if (length < _fMinSwipeLen) {
        return ESwipe::None;
    }
    const engine::Vec2 unit = swipe * (1.0f / length);
    using D = CardinalDirections;
    // Axes must come before diagonals: the unit swipe (0.95, 0.31) scores 0.95 against right but
    // 1.26 against up-right, so diagonals first would take it.
    const std::pair<engine::Vec2, ESwipe> order[] = {{D::vUp, ESwipe::Up},
                                                     {D::vDown, ESwipe::Down},
                                                     {D::vLeft, ESwipe::Left},
                                                     {D::vRight, ESwipe::Right},
                                                     {D::vUpLeft, ESwipe::UpLeft},
                                                     {D::vUpRight, ESwipe::UpRight},
                                                     {D::vDownLeft, ESwipe::DownLeft},
                                                     {D::vDownRight, ESwipe::DownRight}};
    for (const auto& [reference, direction] : order) {
        if (unit.x * reference.x + unit.y * reference.y > m_fCheckDirection) {
            return direction;
        }
    }
    // Reached when no reference passes, which needs a threshold above the default; the previous
    // direction then stands.
    return m_eDirection;
}

void SwipeDirection::Update() {
    if (engine::Input::TouchCount() == 0) {
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        m_vStartPos = touch.position;
    } else if (touch.phase == engine::TouchPhase::Ended) {
        m_vEndPos = touch.position;
        m_vSwipe = m_vEndPos - m_vStartPos;
        m_eDirection = Classify(m_vSwipe);
    }
}
