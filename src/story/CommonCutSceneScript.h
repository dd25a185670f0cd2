#pragma once
// The cut-scene player: the component on the root of every cut-scene template. It takes the cut
// scene's texts and effects, keeps the close actions, and closes when the animation sends its end
// event "coutEnd", when a caller or a button asks, or when a timed fade on it finishes: the
// actions run in order, then the cut scene is destroyed. Hiding the cut scene drops its actions,
// and destroying it from outside runs none.
//
// The skeletal animations are stand-ins: an engine animation player on the template whose clip
// sends "coutEnd" at its end, relayed to the bindings of a SkeletonEventRelay below the cut scene.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIBase.h"

// Relays the named events of the animation player on its object to the actions bound to them.
class SkeletonEventRelay : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::map<std::string, std::vector<std::function<void()>>> bindings;

    bool HasBindings() const { return !bindings.empty(); }
    void Bind(const std::string& event, std::function<void()> action) {
        bindings[event].push_back(std::move(action));
    }
    void OnAnimationEvent(std::string_view function) override;
};

class CommonCutSceneScript : public UIBase {
public:
    std::vector<engine::Ref<engine::Label>> textList;
    std::vector<engine::Ref<engine::GameObject>> effectPivotList;
    engine::Ref<engine::GameObject> objSkipBtn;
    std::optional<std::vector<std::function<void()>>> eventList;

    void SetText(const std::vector<std::string>& stringList);
    void SetEffect(const std::vector<engine::Template>& effectList);
    void SetSkipBtnVisible(bool b);
    void AddCloseCutSceneEvent(std::function<void()> action);
    void OnCloseCutScene();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroying() override;

    // The texts of a cut scene: every text of the language table whose key is the name followed
    // by "_" and more (a scene's texts are numbered after its name, so "..._1_1_2" does not take
    // the texts of "..._1_1_20"), in the table's order, each "/n" made a line break.
    static std::vector<std::string> GatherTexts(const std::string& cutSceneName);
    // The same over a given key order and text lookup, the form the story pages and tests share.
    template <class Keys, class Lookup>
    static std::vector<std::string> GatherTexts(const std::string& cutSceneName, const Keys& keys,
                                                Lookup lookup);
    // The effect templates of a story cut scene, in anchor order; none for names not listed.
    static std::vector<std::string> EffectNames(const std::string& cutSceneName);
    static std::vector<engine::Template> LoadEffects(const std::string& cutSceneName);

private:
    bool closing_ = false;
};

// Closes its cut scene after a black fade, then a white fade, each `toTime` seconds long.
class CutSceneChangeEffect : public engine::Component {
public:
    float toTime = 1.5f;
    float totalTime = 0.0f;
    bool isFadeIn = true;
    engine::Ref<CommonCutSceneScript> commonCutSceneScript;
    engine::Ref<engine::Texture> blackTexture;
    engine::Ref<engine::Texture> whiteTexture;
    engine::Color alphaZero{1.0f, 1.0f, 1.0f, 0.0f};

    void Start() override;
    void Update() override;
    // One fixed-rate step of `step` seconds.
    void FixedStep(float step);

private:
    float carry_ = 0.0f;
};

std::string ReplaceSlashN(std::string text);

// The language keys sorted once, so that a story's cut scenes find their texts by a binary search
// of the name's prefix rather than a walk of every key per scene. Found keys come back in the
// order the keys were given in (the table's order).
class CutSceneTextIndex {
public:
    CutSceneTextIndex() = default;
    template <class Keys>
    explicit CutSceneTextIndex(const Keys& keys) {
        int order = 0;
        for (const auto& key : keys) {
            sorted_.emplace_back(std::string(key), order++);
        }
        Sort();
    }
    // A key of the scene: the name, the separator, then anything.
    static bool Belongs(std::string_view key, std::string_view cutSceneName) {
        return !cutSceneName.empty() && key.size() > cutSceneName.size() &&
               key.starts_with(cutSceneName) && key[cutSceneName.size()] == '_';
    }
    // The scene's keys in the given order.
    std::vector<std::string> Find(const std::string& cutSceneName) const;
    size_t Size() const { return sorted_.size(); }

private:
    void Sort();
    std::vector<std::pair<std::string, int>> sorted_;
};

template <class Keys, class Lookup>
std::vector<std::string> CommonCutSceneScript::GatherTexts(const std::string& cutSceneName,
                                                           const Keys& keys, Lookup lookup) {
    std::vector<std::string> texts;
    if (cutSceneName.empty()) {
        return texts;
    }
    for (const auto& key : keys) {
        if (CutSceneTextIndex::Belongs(key, cutSceneName)) {
            texts.push_back(ReplaceSlashN(lookup(key)));
        }
    }
    return texts;
}
