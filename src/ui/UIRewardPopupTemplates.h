#pragma once
// The templates of the reward and item-detail popups, registered with the engine's template
// registry under their resource paths:
//   UI/Popup/UIPopupCommonReward, UIPopupCommonItemDetail, UIPopupCommonRewardList,
//     UIPopupCompactRewardList, UIPopupCollectionEvent
//   UI/Components/UIRewardListRankSlot, UIRewardListDiarySlot, UIRewardListClubSlot (the reward
//     list's cells), CommonCompactWearSlot (the compact list's cell), ChatAppellationSlot
//   Fx/Fx_WearInfoPopup, Fx_WearInfoPopup_Back (the reward popup's effects)
// UIFrameworkTemplates::Register registers them with the framework's own.

class UIRewardPopupTemplates {
public:
    static void Register();
};
