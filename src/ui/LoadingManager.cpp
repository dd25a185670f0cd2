/*
 * Keeps at most one live indicator per key and ends it by Dismiss or by the first wait to run out.
 * Both Show calls meet in ShowFrom, which reuses or makes the indicator, numbers a new one and
 * starts a CoTimeout carrying that number. Dismiss clears the key from all three maps together.
 */
#include "ui/LoadingManager.h"

#include "core/ResourceManager.h"
#include "core/TextLoading.h"
#include "core/YieldReturnManager.h"
#include "ui/UIManager.h"

void LoadingManager::Awake() {
    MonoSingleton::Awake();
    Init();
}

void LoadingManager::Init() {
    MonoSingleton::Init();
    if (_initialized) {
        return;
    }
    _initialized = true;
    ResourceManager& resources = ResourceManager::Instance();
    commonLoadingPrefab = resources.CreateUIObject(eUIType::UIPrefabs, "CommonLoadingPrefab");
    textLoadingPrefab = resources.CreateUIObject(eUIType::UIPrefabs, "TextLoadingPrefab");
}

void LoadingManager::Show(const std::string& key, float timeout) {
    ShowFrom(commonLoadingPrefab, key, nullptr, timeout);
}

void LoadingManager::ShowTextLoading(const std::string& key, const std::string& text,
                                     float timeout) {
    ShowFrom(textLoadingPrefab, key, &text, timeout);
}

void LoadingManager::ShowFrom(const engine::Template& source, const std::string& key,
                              const std::string* text, float timeout) {
    if (!source) {
        return;
    }
    // A live indicator is reused as it is: it keeps its template and text even when the new call
    // asks for others.
    engine::GameObject* indicator = Indicator(key);
    if (indicator == nullptr) {
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kPopupLayer);
        if (layer == nullptr) {
            return;
        }
        indicator = source.Instantiate(layer);
        if (indicator == nullptr) {
            return;
        }
        _loadingDict[key] = indicator;
        _indicatorSerial[key] = ++_lastSerial;
        if (text != nullptr) {
            if (auto* textLoading = indicator->GetComponentInChildren<TextLoading>(true)) {
                textLoading->SetText(*text);
            }
        }
    }
    indicator->SetActive(true);
    // Show for 10 seconds and again 2 seconds later for 3, and the indicator ends 5 seconds after
    // the first call.
    _timeouts[key].push_back(StartRoutine(CoTimeout(key, _indicatorSerial[key], timeout)));
}

// The key is a copy because the routine outlives the call that started it.
engine::Routine LoadingManager::CoTimeout(std::string key, uint64_t serial, float timeout) {
    co_await YieldReturnManager::waitForSeconds(timeout);
    // The numbers differ when the scene took the indicator and the key was shown again: the old
    // wait carries 1, the new indicator 2, and the old wait does nothing.
    const auto shown = _indicatorSerial.find(key);
    if (shown != _indicatorSerial.end() && shown->second == serial) {
        Dismiss(key);
    }
}

void LoadingManager::Dismiss(const std::string& key) {
    auto found = _loadingDict.find(key);
    if (found == _loadingDict.end()) {
        return;
    }
    engine::Destroy(found->second);
    _loadingDict.erase(found);
    _indicatorSerial.erase(key);
    // The key's time-outs can end nothing now: stopped, rather than left waiting out their time
    // for every page that shows and dismisses its indicator in one open.
    if (auto waits = _timeouts.find(key); waits != _timeouts.end()) {
        // When CoTimeout is the caller, key is that routine's own parameter and its handle is
        // among those stopped, so key is not read once the stopping begins.
        const std::vector<engine::RoutineHandle> stopped = std::move(waits->second);
        _timeouts.erase(waits);
        for (const engine::RoutineHandle& wait : stopped) {
            StopRoutine(wait);
        }
    }
}

engine::GameObject* LoadingManager::Indicator(const std::string& key) const {
    auto found = _loadingDict.find(key);
    if (found == _loadingDict.end()) {
        return nullptr;
    }
    engine::GameObject* object = found->second.Get();
    // An object being destroyed can still resolve, so it is ruled out here and ShowFrom makes a
    // new one.
    return object != nullptr && !object->IsDestroying() ? object : nullptr;
}

size_t LoadingManager::IndicatorCount() const {
    size_t count = 0;
    // Counts live objects, not entries: a key whose indicator went with its scene stays in the
    // map.
    for (const auto& [key, object] : _loadingDict) {
        count += object && !object->IsDestroying() ? 1 : 0;
    }
    return count;
}
