/*
 * Hands out shared wait objects by reference, each made on first request and kept until the
 * program ends, so repeated waits of one length build nothing new.
 */
#include "core/YieldReturnManager.h"

std::unordered_map<int, engine::WaitForSeconds>& YieldReturnManager::TimeYielders() {
    static std::unordered_map<int, engine::WaitForSeconds> m_pDicTimeYielder;
    return m_pDicTimeYielder;
}

const engine::WaitForSeconds& YieldReturnManager::waitForSeconds(float seconds) {
    const int key = static_cast<int>(seconds * 1000.0f);
    auto& yielders = TimeYielders();
    auto found = yielders.find(key);
    if (found == yielders.end()) {
        // Built from the key rather than from seconds, so the shared length does not depend on
        // which caller came first.
        found =
            yielders.emplace(key, engine::WaitForSeconds{static_cast<float>(key) * 0.001f}).first;
    }
    // Stays valid as the map grows: rehashing does not move its elements, and no entry is erased.
    return found->second;
}

const engine::NextFrame& YieldReturnManager::waitForEndOfFrame() {
    static const engine::NextFrame m_pEndOfFrameYielder;
    return m_pEndOfFrameYielder;
}

const engine::NextFrame& YieldReturnManager::waitForFixedUpdate() {
    static const engine::NextFrame m_pFixedUpdateYielder;
    return m_pFixedUpdateYielder;
}

size_t YieldReturnManager::CachedCount() {
    return TimeYielders().size();
}
