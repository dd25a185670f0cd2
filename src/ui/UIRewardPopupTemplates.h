#pragma once
// The builders of the reward and item-detail popups and their cells; the folder's rows
// (ui/UIFrameworkRows.cpp) list each under its resource path:
//   UI/Popup/UIPopupCommonReward, UIPopupCommonItemDetail, UIPopupCommonRewardList,
//     UIPopupCompactRewardList
//   UI/Components/UIRewardListRankSlot (the reward list's cell; its club
//     row is the club's UIClubRewardSlot), CommonCompactWearSlot (the compact list's cell), ChatAppellationSlot
//   Fx/Fx_WearInfoPopup, Fx_WearInfoPopup_Back (the reward popup's effects)
// A list takes its cell's template when it is built, so the cells need only be registered by then.

namespace engine {
class GameObject;
}

namespace UIRewardPopupTemplates {

engine::GameObject* BuildReward(engine::GameObject* parent);
engine::GameObject* BuildItemDetail(engine::GameObject* parent);
engine::GameObject* BuildRankCell(engine::GameObject* parent);
engine::GameObject* BuildCompactCell(engine::GameObject* parent);
engine::GameObject* BuildRewardList(engine::GameObject* parent);
engine::GameObject* BuildCompactList(engine::GameObject* parent);
engine::GameObject* BuildAppellationSlot(engine::GameObject* parent);
engine::GameObject* BuildWearInfoEffect(engine::GameObject* parent);
engine::GameObject* BuildWearInfoBackEffect(engine::GameObject* parent);

}  // namespace UIRewardPopupTemplates
