/*
 * Blinks a sprite while active; each flip zeroes the timer, dropping any overshoot instead of
 * carrying it over.
 */
#include "ui/UICustomToggle.h"

#include "engine/engine.h"

void UICustomToggle::Update() {
    if (!m_bActive) {
        return;
    }
    m_fTime += engine::Engine::Get().Time().deltaTime;
    if (m_fTime >= m_fToggleTime) {
        m_bToggle = !m_bToggle;
        m_fTime = 0.0f;
    }
    if (m_Sprite) {
        m_Sprite->SetColor(m_bToggle ? m_OnColor : m_OffColor);
    }
}
