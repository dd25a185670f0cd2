#pragma once
// A sprite that blinks between two colours: while active, it switches colour every
// `m_fToggleTime` seconds of scaled time, and writes the current colour every frame; stopped, it
// keeps the colour it had. A new blinker starts on the off colour.

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/sprite.h"

class UICustomToggle : public engine::Component {
public:
    engine::Ref<engine::Sprite> m_Sprite;
    float m_fToggleTime = 0.5f;
    engine::Color m_OnColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_OffColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool m_bActive = false;
    bool m_bToggle = false;
    float m_fTime = 0.0f;

    void SetAction(bool active) { m_bActive = active; }

    void Update() override;
};
