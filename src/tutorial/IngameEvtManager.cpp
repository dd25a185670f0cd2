/*
 * Gathers page and popup announcements and screen presses into one event stream and calls the
 * callbacks registered for each kind. Awake connects the interface's signal to FireEvt, and Init
 * adds the press listener that feeds OnTouchEvt, which fires its two events through the same path.
 * Subscriptions sit in one map by kind, and callbacks may change it while a firing is under way.
 */
#include "tutorial/IngameEvtManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/input.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

void IngameEvtManager::Awake() {
    MonoSingleton::Awake();
    UIManager::IngameEvent().Connect(
        *this,
        [this](eEvtType type, const std::vector<std::string>& param) { FireEvt(type, param); });
}

void IngameEvtManager::Init() {
    MonoSingleton::Init();
    // Zero means no listener is registered. Dropping the old one first keeps a repeated Init from
    // publishing each press twice.
    if (m_touchListener != 0) {
        engine::Input::RemovePressListener(m_touchListener);
    }
    m_touchListener = engine::Input::AddPressListener([](engine::GameObject* clicked) {
        // The bus is looked up at each press instead of being captured, so the listener holds no
        // pointer that could outlive it.
        if (IngameEvtManager* bus = IngameEvtManager::IsExist()) {
            bus->OnTouchEvt(clicked);
        }
    });
}

void IngameEvtManager::Clear() {
    MonoSingleton::Clear();
    if (m_touchListener != 0) {
        engine::Input::RemovePressListener(m_touchListener);
        m_touchListener = 0;
    }
}

void IngameEvtManager::OnTouchEvt(engine::GameObject* clicked) {
    // A press that hits no object publishes nothing, not even TouchAnywhere.
    if (clicked == nullptr) {
        return;
    }
    // Clicks made while a page is being built or a request is under way are not the player's.
    if (const ITopBar* hud = UIManager::Instance().PeekTopBar();
        hud != nullptr && hud->IsTouchBlocked()) {
        return;
    }
    FireEvt(eEvtType::TouchAnywhere, {});
    FireEvt(eEvtType::TouchObj, {clicked->Name()});
}

void IngameEvtManager::AddListener(eEvtType type, const std::string& key, EvtCallback callback) {
    EvtParam param{key, std::move(callback)};
    std::vector<EvtParam>& list = listener[type];
    auto same = std::find_if(list.begin(), list.end(),
                             [&key](const EvtParam& entry) { return entry.key == key; });
    // Replacing in place keeps the key unique within its kind and leaves the calling order
    // unchanged.
    if (same != list.end()) {
        *same = std::move(param);
    } else {
        list.push_back(std::move(param));
    }
}

void IngameEvtManager::RemoveListener(eEvtType type, const std::string& key) {
    auto found = listener.find(type);
    if (found == listener.end()) {
        return;
    }
    std::erase_if(found->second, [&key](const EvtParam& entry) { return entry.key == key; });
}

void IngameEvtManager::FireEvt(eEvtType type, const std::vector<std::string>& param) {
    std::vector<std::string> removeKeys;
    // Uses find because operator[] would create an empty list for a kind nobody listens to.
    if (listener.find(type) == listener.end()) {
        return;
    }
    std::vector<std::string> evtParam;
    evtParam.reserve(param.size() + 1);
    // The kind takes index 0, so the sender's first text, such as a touched object's name, is at
    // index 1.
    evtParam.push_back(std::to_string(static_cast<int>(type)));
    evtParam.insert(evtParam.end(), param.begin(), param.end());
    // The list is re-read at every step: a callback may add to it, or fire another event that
    // does. A callback copy keeps the function alive while it replaces its own entry.
    for (size_t i = 0; i < listener[type].size(); ++i) {
        const EvtParam entry = listener[type][i];
        if (entry.callback && entry.callback(evtParam)) {
            removeKeys.push_back(entry.key);
        }
    }
    std::vector<EvtParam>& list = listener[type];
    for (const std::string& key : removeKeys) {
        auto first = std::find_if(list.begin(), list.end(),
                                  [&key](const EvtParam& entry) { return entry.key == key; });
        // A nested firing of the same kind may already have removed this key.
        if (first != list.end()) {
            list.erase(first);
        }
    }
}
