#pragma once
// The in-game event bus: page opens, popup opens and the moments tutorials wait for.
//
// Listeners register a callback under a text key for one event kind. A callback receives the
// event's parameter list (the kind's number in decimal, then the sender's texts) and returns true
// to be removed after the firing. Firing is synchronous and may nest; the walk re-reads the list
// at every step, so a listener added to the same kind during a firing is called in that firing,
// and removals happen only after the walk. The listener map lives for the whole run: neither Init
// nor Clear empties it; Init switches the click publishing on, Clear off. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "ui/eEvtType.h"

class IngameEvtManager : public MonoSingleton<IngameEvtManager> {
public:
    using EvtCallback = std::function<bool(const std::vector<std::string>&)>;

    struct EvtParam {
        std::string key;
        EvtCallback callback;
    };

    void Init() override;
    void Clear() override;

    // Replaces the subscription of the same key and kind in its place, or appends a new one.
    void AddListener(eEvtType type, const std::string& key, EvtCallback callback);
    // Removes every subscription with that key from that kind's list.
    void RemoveListener(eEvtType type, const std::string& key);
    void FireEvt(eEvtType type, const std::vector<std::string>& param);
    // The click publisher: TouchAnywhere, then TouchObj with the object's name; nothing while the
    // top bar's touch block is up. The toolkit's notification comes at the press that lands on
    // the object, which is where this interface's clicks begin.
    void OnTouchEvt(engine::GameObject* clicked);

    // A kind's list is created by its first AddListener and never removed; it may be empty.
    std::map<eEvtType, std::vector<EvtParam>> listener;

private:
    int m_touchListener = 0;

protected:
    // Connects the pages' and popups' announcements: a bus created later has no listener that
    // missed them.
    void Awake() override;
};
