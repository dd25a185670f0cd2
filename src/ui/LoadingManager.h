#pragma once
// Keyed loading indicators with a time-out.
//
// Show puts a spinner (template "UI/UIPrefabs/CommonLoadingPrefab") under "UI Root/Popup" for a
// key, one indicator per key; ShowTextLoading does the same with the text template
// ("UI/UIPrefabs/TextLoadingPrefab"), a new indicator taking the text. Every call starts its own
// wait of the time-out in game time, after which the key is dismissed, so the earliest wait of a
// key ends its indicator. Dismiss destroys the key's indicator and forgets the key. Indicators go
// with their scene; a key whose indicator went with it gets a new one.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/routine.h"
#include "engine/templates.h"

class LoadingManager : public MonoSingleton<LoadingManager> {
public:
    // Loads the two templates once.
    void Init() override;

    void Show(const std::string& key, float timeout);
    void ShowTextLoading(const std::string& key, const std::string& text, float timeout);
    void Dismiss(const std::string& key);

    // The live indicator of the key, or null.
    engine::GameObject* Indicator(const std::string& key) const;
    size_t IndicatorCount() const;

protected:
    void Awake() override;

private:
    void ShowFrom(const engine::Template& source, const std::string& key, const std::string* text,
                  float timeout);
    engine::Routine CoTimeout(std::string key, uint64_t serial, float timeout);

    bool _initialized = false;
    engine::Template commonLoadingPrefab;
    engine::Template textLoadingPrefab;
    std::map<std::string, engine::Ref<engine::GameObject>> _loadingDict;
    // Which showing of its key each live indicator is: a time-out ends only the indicator it was
    // started for, so one dismissed and shown again keeps its own full time.
    std::map<std::string, uint64_t> _indicatorSerial;
    uint64_t _lastSerial = 0;
    // The time-outs running for each shown key.
    std::map<std::string, std::vector<engine::RoutineHandle>> _timeouts;
};
