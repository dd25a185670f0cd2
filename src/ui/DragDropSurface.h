#pragma once
// A drop-target slot: it knows its own slot index, and a drop onto it reports (own slot, the
// dropped slot) to the callback given at Init.

#include <functional>

#include "engine/object.h"

class DragDropSurface : public engine::Component {
public:
    int m_nSlotIndex = 0;
    std::function<void(int, int)> m_OnDropEnd;

    void Init(int nIndex, std::function<void(int, int)> onDropEnd) {
        m_nSlotIndex = nIndex;
        m_OnDropEnd = std::move(onDropEnd);
    }
    void SetDropEnd(int nIndex) {
        if (m_OnDropEnd) {
            m_OnDropEnd(m_nSlotIndex, nIndex);
        }
    }
};
