#pragma once
// The stage hint: one tab replays the stage's story as a text list, the other shows the stage's
// recommended look on a character and as where-to-get cells, with the stage's two attributes and
// its hot tags. In the dress room a button narrows the wear list to the recommended wears the
// player owns; over the map pages it is hidden.
//
// Parameters: [UIPopupHint::eType, tab (0 the story, any other the wears), the stage's story rows
// (texts already looked up, line breaks written as a backslash and "n") or none, stage id].
// Recorded in the page's popup history; a cell tapped writes the open tab back into the recorded
// parameters, so the popup comes back on the same tab after the where-to-get popup.

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "tables/StoryTables.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class CommonAttribute;
class UIMultiRoleCharacter;
class UITagListSlot;
class AnimatorEventListener;

class UIPopupHint : public UIPopup {
public:
    enum class eType { normal = 0 };

    engine::Ref<engine::GameObject> storyObj, wearObj;
    engine::Ref<CommonAttribute> attribute_1, attribute_2;
    // The dialogue, one entry per listed line, and the label that shows them.
    engine::Ref<engine::Label> textList;
    std::vector<std::string> textListLines;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> storyHintButtonInactive, wearHintButtonInactive, wearHintLock,
        wearHintDetailActiveObj, wearHintDetailInActiveObj, wearSetNameObj, wearHintAutoObj;
    engine::Ref<engine::Animator> wearDetailAnim;
    engine::Ref<engine::Label> titleLabel, storyHintButtonLabel, wearHintButtonLabel, dialogLabel,
        styleLabel, descriptionLabel, warningLabel, autoSearchLabel, recommendTagLabel,
        promiseLabel, wearSetNameLabel, tagMatchDescLabel;
    std::vector<engine::Ref<UITagListSlot>> tagSlotArr;
    engine::Ref<engine::TweenAlpha> storyTweenAlpha, wearTweenAlpha;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<AnimatorEventListener> eventListener;

    std::vector<StoryTables::StoryData> storyDataList;
    int stageID = 0;
    std::vector<int> recommendWearList;
    int openHintTab = -1;
    bool isSetDetailShow = true;
    bool isUseWearHint = true;
    eType _type = eType::normal;

    // The animator's states standing in for its bool parameter "IsActive".
    static constexpr const char* kDetailShown = "IsActive";
    static constexpr const char* kDetailHidden = "IsInactive";
    // The tag rows the template has, which bound the tags shown.
    static constexpr int kTagSlotCount = 3;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void SetHint(int tab);
    void OnClickAutoDressBtn();
    void OnClickSetDetail();
    void OnClickSlot(int index);
    void OnAnimationEnd();

private:
    engine::Routine SetDialog();
    void SetHintUI(int tab);
    void SetStageHintItems();
    void SetWearSetNameUI();
    void SetHintWearSetUIState(bool isActive);
    void SearchWearNotFound();
    void SetAttributes();
    void SetTags();
};
