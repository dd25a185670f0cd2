#pragma once
// Classifies the swipes of the first touch: when it ends, the swipe from where it began is
// compared with the eight reference directions (the diagonals not normalised) and the first whose
// dot product with the normalised swipe exceeds `m_fCheckDirection` names it. With 0.906 a swipe
// within about 25 degrees of an axis is that axis; any other falls on its quadrant's diagonal. A
// swipe shorter than `_fMinSwipeLen` pixels is None. The result is shared by every detector and
// kept until the next ended touch.

#include "engine/math.h"
#include "engine/object.h"

class SwipeDirection : public engine::Component {
public:
    enum class ESwipe {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
        UpRight = 5,
        UpLeft = 6,
        DownRight = 7,
        DownLeft = 8
    };

    struct CardinalDirections {
        static constexpr engine::Vec2 vUp{0.0f, 1.0f};
        static constexpr engine::Vec2 vDown{0.0f, -1.0f};
        static constexpr engine::Vec2 vRight{1.0f, 0.0f};
        static constexpr engine::Vec2 vLeft{-1.0f, 0.0f};
        static constexpr engine::Vec2 vUpRight{1.0f, 1.0f};
        static constexpr engine::Vec2 vUpLeft{-1.0f, 1.0f};
        static constexpr engine::Vec2 vDownRight{1.0f, -1.0f};
        static constexpr engine::Vec2 vDownLeft{-1.0f, -1.0f};
    };

    engine::Vec2 m_vStartPos;
    engine::Vec2 m_vEndPos;
    engine::Vec2 m_vSwipe;
    float m_fCheckDirection = 0.906f;
    float _fMinSwipeLen = 5.0f;

    static inline ESwipe m_eDirection = ESwipe::None;

    // The direction of a swipe vector, as an ended touch classifies it.
    ESwipe Classify(engine::Vec2 swipe) const;

    void Update() override;
};
