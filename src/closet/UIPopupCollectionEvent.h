#pragma once
// The collection event popup, shown between two entries of the common reward popup when a wear
// new to a collection has been reached. Seven positional parameters: 0 the reward list
// (RewardInfoList), 1 the title key, 2 the confirm action, 3 the next index (int), 4 the set id
// (int), 5 the set's collected wears (std::vector<int>), 6 the wear id (int).
//
// It shows the set's character (collected wears owned, the others grey), the set's name, count
// and progress bar, the new wear's cell, and, when the wear completed the set, the completion
// banner and its sound. Closing it (its close, confirm or the back key) closes it through the
// stack, then reopens the reward popup at the next index (no skip action, wear refresh on) while
// entries remain, else runs the confirm action.

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "player/RewardInfo.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupCollectionEvent : public UIPopup {
public:
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::Label> collectionNameLabel;
    engine::Ref<engine::Label> collectionCountLabel;
    engine::Ref<engine::Slider> collectionProgress;
    engine::Ref<engine::Label> collectionCompleteLabel;
    engine::Ref<engine::GameObject> completeShadow;
    engine::Ref<engine::GameObject> completeBG;
    engine::Ref<engine::GameObject> completeObj;
    engine::Ref<engine::Label> closeButtonLabel;
    engine::Ref<CommonCompactWearSlot> wearSlot;

    RewardInfoList rewardList;
    std::string titleKey;
    UIAction confirmAction;
    int nextIndex = 0;
    int setId = 0;
    std::vector<int> completeWearList;
    int wearId = 0;
    tsl::ordered_map<eWearType, int> currentSetDic;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickConfirm() override { OnClose(); }
    // Opens the set's detail page with every set of its brand. The reward sequence ends there, so
    // the wears still to come that are new to a collection are stored first: nothing of the
    // reward is lost to the cache.
    void OnClickCollectionMove();
    bool IsComplete() const;

    // The template "UI/Popup/UIPopupCollectionEvent".
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void DressCharacter();
    void SetNewWearSlot();
};
