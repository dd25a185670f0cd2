/*
 * Fills a cut scene with texts and effects, and closes it either on an animation event or on a
 * timer. SkeletonEventRelay turns the end event into OnCloseCutScene, and CutSceneChangeEffect
 * calls the same method after its two fades. Closing runs the registered actions in order and then
 * destroys the owning object, so code that may trigger it holds an engine::Ref to itself and
 * checks it before touching members again. Texts and effects are matched to labels and pivots by
 * index, so the order of the gathered lists matters.
 */
#include "story/CommonCutSceneScript.h"

#include <algorithm>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/widget.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "CommonCutSceneScript";
// Must equal the event name the animation sends, letter for letter, since the relay looks it up by
// exact key.
constexpr const char* kEndEvent = "coutEnd";
constexpr float kFixedStep = 0.02f;

}  // namespace

// Looks for a forward slash followed by n, not an escape sequence. The two characters shrink to
// one newline, so "a/nb" becomes three characters and the search resumes just behind the newline.
std::string ReplaceSlashN(std::string text) {
    for (size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1)) {
        text.replace(at, 2, 1, '\n');
    }
    return text;
}

void SkeletonEventRelay::OnAnimationEvent(std::string_view function) {
    const auto found = bindings.find(std::string(function));
    if (found == bindings.end()) {
        return;
    }
    // A bound action may destroy the cut scene, and the relay with it: run a copy.
    const std::vector<std::function<void()>> actions = found->second;
    for (const auto& action : actions) {
        if (action) {
            action();
        }
    }
}

void CommonCutSceneScript::SetText(const std::vector<std::string>& stringList) {
    if (stringList.empty() || textList.empty()) {
        return;
    }
    for (size_t i = 0; i < textList.size() && i < stringList.size(); ++i) {
        if (textList[i]) {
            textList[i]->SetText(stringList[i]);
        }
    }
}

void CommonCutSceneScript::SetEffect(const std::vector<engine::Template>& effectList) {
    if (effectList.empty() || effectPivotList.empty()) {
        return;
    }
    // An empty pivot still uses up its index: its effect is skipped, not moved to the next pivot.
    for (size_t i = 0; i < effectPivotList.size() && i < effectList.size(); ++i) {
        if (!effectPivotList[i]) {
            continue;
        }
        if (engine::GameObject* copy = effectList[i].Instantiate(effectPivotList[i].Get())) {
            copy->GetTransform().localPosition = {};
            copy->GetTransform().localScale = {1.0f, 1.0f};
        }
    }
}

void CommonCutSceneScript::SetSkipBtnVisible(bool b) {
    if (objSkipBtn) {
        objSkipBtn->SetActive(b);
    }
}

void CommonCutSceneScript::AddCloseCutSceneEvent(std::function<void()> action) {
    if (!eventList) {
        eventList.emplace();
    }
    eventList->push_back(std::move(action));
}

void CommonCutSceneScript::OnCloseCutScene() {
    // The end event and the timer can both ask for the close, and an action may ask again while it
    // runs; only the first call gets through.
    if (closing_) {
        return;
    }
    closing_ = true;
    engine::Log::Debug(kTag, "OnCloseCutScene");
    engine::Ref<CommonCutSceneScript> self(this);
    // The list is read afresh after each action: an action that hides the cut scene empties it.
    for (size_t i = 0; self && eventList && i < eventList->size(); ++i) {
        // Copied because an action that adds to or clears the list would otherwise destroy the
        // function being run. Actions added during the loop still run in this close.
        const std::function<void()> action = (*eventList)[i];
        if (action) {
            action();
        }
    }
    if (self) {
        engine::Destroy(Owner());
    }
}

void CommonCutSceneScript::OnEnable() {
    std::vector<SkeletonEventRelay*> relays;
    Owner()->GetComponentsInChildren(relays, true);
    engine::Ref<CommonCutSceneScript> self(this);
    for (SkeletonEventRelay* relay : relays) {
        // Keeps a second enable from binding the close twice. A relay that already has bindings of
        // its own is left as it is.
        if (!relay->HasBindings()) {
            relay->Bind(kEndEvent, [self] {
                if (self) {
                    self->OnCloseCutScene();
                }
            });
        }
    }
}

void CommonCutSceneScript::OnDisable() {
    // Hiding drops the pending actions, which also ends a close loop in progress.
    if (eventList) {
        eventList->clear();
    }
}

void CommonCutSceneScript::OnDestroying() { eventList.reset(); }

// The dictionary only supplies the keys and their order; the text itself comes from TableManager.
// An empty name gives no texts.
std::vector<std::string> CommonCutSceneScript::GatherTexts(const std::string& cutSceneName) {
    const auto& keys = FirebaseLogManager::Instance().korStringDic;
    std::vector<std::string> texts;
    if (cutSceneName.empty()) {
        return texts;
    }
    const TableManager& tables = TableManager::Instance();
    for (auto row = keys.begin(); row != keys.end(); ++row) {
        if (CutSceneTextIndex::Belongs(row->first, cutSceneName)) {
            texts.push_back(ReplaceSlashN(tables.GetString(row->first)));
        }
    }
    return texts;
}

// Order and repeats count, because SetEffect gives entry i to pivot i: the three equal bubble
// names fill three pivots. An unlisted name gives an empty list.
std::vector<std::string> CommonCutSceneScript::EffectNames(const std::string& cutSceneName) {
    static const std::map<std::string, std::vector<std::string>> kEffects = {
        {"cutscene_labyrinth_1_1_2", {"Fx_cutScene_korea_1_6_1_02"}},
        {"cutscene_labyrinth_1_2_2", {"Fx_cutscene_labyrinth_1_2_2", "Fx_firwork1"}},
        {"cutscene_labyrinth_1_6_2", {"Fx_cutScene_labyrinth_1_4_1_02"}},
        {"cutscene_korea_1_5_1", {"Fx_cutScene_korea_1_6_1_02", "Fx_cutScene_korea_1_6_1_03"}},
        {"cutscene_china_1_5_1", {"Fx_cutScene_korea_1_6_1_02"}},
        {"cutscene_china_1_6_1", {"Fx_cutscene_china_1_6_1"}},
        {"cutscene_thailand_1_8_1", {"Fx_cutScene_korea_1_6_1_02"}},
        {"cutscene_thailand_1_16_1",
         {"Fx_cutscene_thailand_1_16_1", "Fx_thailand_1-16_bubble", "Fx_thailand_1-16_bubble",
          "Fx_thailand_1-16_bubble"}},
        {"cutscene_ukraine_1_3_1", {"Fx_cutScene_korea_1_6_1_02"}},
        {"cutscene_ukraine_1_15_1", {"Fx_cutscene_ukraine_1_15_1"}},
        {"cutscene_term_1_5_1", {"Fx_cutscene_term_1_5_1"}},
    };
    const auto found = kEffects.find(cutSceneName);
    return found != kEffects.end() ? found->second : std::vector<std::string>{};
}

std::vector<engine::Template> CommonCutSceneScript::LoadEffects(const std::string& cutSceneName) {
    std::vector<engine::Template> effects;
    for (const std::string& name : EffectNames(cutSceneName)) {
        effects.push_back(ResourceManager::Instance().LoadAssetFxObj({}, name));
    }
    return effects;
}

// ---- timed close ----

void CutSceneChangeEffect::Start() {
    isFadeIn = true;
    if (blackTexture) {
        blackTexture->SetColor(alphaZero);
    }
    if (whiteTexture) {
        whiteTexture->SetColor(alphaZero);
    }
}

// Cuts frame time into fixed steps and carries the rest over. A frame of 0.05 s runs two steps and
// keeps about 0.01 s for the next frame.
void CutSceneChangeEffect::Update() {
    carry_ += engine::Engine::Get().Time().deltaTime;
    while (carry_ >= kFixedStep) {
        carry_ -= kFixedStep;
        // The step may close the cut scene and destroy this object, so the loop stops before
        // reading carry_ again.
        engine::Ref<CutSceneChangeEffect> self(this);
        FixedStep(kFixedStep);
        if (!self || IsDestroying()) {
            return;
        }
    }
}

void CutSceneChangeEffect::FixedStep(float step) {
    totalTime += step;
    // A toTime of zero or less counts as a finished fade, which also avoids dividing by zero.
    const float t = toTime > 0.0f ? std::clamp(totalTime / toTime, 0.0f, 1.0f) : 1.0f;
    const engine::Color colour{alphaZero.r + (1.0f - alphaZero.r) * t,
                               alphaZero.g + (1.0f - alphaZero.g) * t,
                               alphaZero.b + (1.0f - alphaZero.b) * t,
                               alphaZero.a + (1.0f - alphaZero.a) * t};
    // Taken before the flag is cleared below, so the step that ends the black fade only switches
    // to the white one. The close comes when the white fade ends in turn, after roughly twice
    // toTime.
    const bool fadeIn = isFadeIn;
    if (fadeIn && blackTexture) {
        blackTexture->SetColor(colour);
    } else if (!fadeIn && whiteTexture) {
        whiteTexture->SetColor(colour);
    }
    if (totalTime > toTime) {
        totalTime = 0.0f;
        isFadeIn = false;
        if (!fadeIn && commonCutSceneScript) {
            commonCutSceneScript->OnCloseCutScene();
        }
    }
}

// Find searches by bisection, so this must run after the entries are added and before the first
// lookup.
void CutSceneTextIndex::Sort() { std::sort(sorted_.begin(), sorted_.end()); }

std::vector<std::string> CutSceneTextIndex::Find(const std::string& cutSceneName) const {
    std::vector<std::string> keys;
    if (cutSceneName.empty()) {
        return keys;
    }
    // The trailing underscore keeps a name ending in 1 from also matching one ending in 10.
    const std::string prefix = cutSceneName + "_";
    std::vector<std::pair<int, const std::string*>> found;
    // Keys sharing a prefix lie side by side once sorted, so the scan starts at the first
    // candidate and stops at the first mismatch.
    for (auto at = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(prefix, -1));
         at != sorted_.end() && at->first.starts_with(prefix); ++at) {
        found.emplace_back(at->second, &at->first);
    }
    // Returns the matches to the order of their stored numbers: keys "a_b" with 9 and "a_x" with 5
    // come out as "a_x", "a_b".
    std::sort(found.begin(), found.end());
    keys.reserve(found.size());
    for (const auto& [order, key] : found) {
        keys.push_back(*key);
    }
    return keys;
}
