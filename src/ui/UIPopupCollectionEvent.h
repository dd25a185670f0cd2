#pragma once
// The collection event popup, shown between two entries of the common reward popup when a wear
// new to a collection has been reached. Seven positional parameters: 0 the reward list
// (RewardInfoList), 1 the title key, 2 the confirm action, 3 the next index (int), 4 the set id
// (int), 5 the set's completed wears (std::vector<int>), 6 the wear id (int).
//
// Closing it (its close, confirm or the back key) closes it through the stack, then reopens the
// reward popup at the next index (no skip action, wear refresh on) while entries remain, else
// runs the confirm action.
//
// So far what the reward popup needs of it: the set's name and how many of its wears are owned;
// the collection pictures come with the closet.

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupCollectionEvent : public UIPopup {
public:
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::Label> lbProgress;

    RewardInfoList rewardList;
    std::string titleKey;
    UIAction confirmAction;
    int nextIndex = 0;
    int setId = 0;
    std::vector<int> completeWearList;
    int wearId = 0;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickConfirm() override { OnClose(); }
    // Opens the set's detail page with every set of its brand. The reward sequence ends there, so
    // the wears still to come that are new to a collection are stored first: nothing of the
    // reward is lost to the cache.
    void OnClickCollectionMove();

    // The template "UI/Popup/UIPopupCollectionEvent".
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};
