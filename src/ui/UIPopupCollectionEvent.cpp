/*
 * Shows the progress of one wear set in the middle of a reward sequence and decides how that
 * sequence goes on. SetData keeps the sequence's state (list, title, action and next index) next
 * to the set's own data. OnClose uses that state to resume the reward popup or finish with the
 * confirm action. OnClickCollectionMove leaves the sequence instead: it stores the remaining new
 * wears and opens the detail page, without calling OnClose or the confirm action itself.
 */
#include "ui/UIPopupCollectionEvent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "ui/UIBaseInfo.h"

#include "tables/TableManager.h"
#include "ui/PopupClose.h"
#include "ui/UIManager.h"
#include "ui/UITemplateKit.h"

void UIPopupCollectionEvent::SetData(const ParameterArray& param) {
    // This is a handle to the list and may be null, so both users of it test it first.
    rewardList = UIParam::GetOr<RewardInfoList>(param, 0, nullptr);
    titleKey = UIParam::Text(param, 1);
    confirmAction = UIParam::GetOr<UIAction>(param, 2, {});
    nextIndex = UIParam::GetOr<int>(param, 3, 0);
    setId = UIParam::GetOr<int>(param, 4, 0);
    completeWearList = UIParam::GetOr<std::vector<int>>(param, 5, {});
    wearId = UIParam::GetOr<int>(param, 6, 0);

    const TableManager& tables = TableManager::Instance();
    if (lbSetName) {
        lbSetName->SetText(tables.GetStringSetNameBySetId(setId));
    }
    if (lbProgress) {
        const auto set = tables.wearSetDataDic.find(setId);
        // A set id missing from the table gives a total of 0 instead of failing: three completed
        // wears show as "3 / 5" for a set of five and as "3 / 0" for an unknown set.
        const int total = set != tables.wearSetDataDic.end() ? set->second.total_wear_cnt : 0;
        lbProgress->SetText(std::to_string(completeWearList.size()) + " / " +
                            std::to_string(total));
    }
}

void UIPopupCollectionEvent::OnClose() {
    // Copies: the stack lets this popup go before the next one opens.
    const RewardInfoList rewards = rewardList;
    const std::string title = titleKey;
    const UIAction confirm = confirmAction;
    const int next = nextIndex;
    UIManager& ui = UIManager::Instance();
    ui.RemovePopup();
    // The index is that of the entry still to be shown. With three entries, 2 reopens the reward
    // popup for the last one, while 3 means none is left and the confirm action runs.
    if (rewards && next < static_cast<int>(rewards->size())) {
        ui.SetCommonRewardPopup(rewards, title, confirm, next, {}, true);
    } else if (confirm) {
        confirm();
    }
}

void UIPopupCollectionEvent::OnClickCollectionMove() {
    DataManager& data = DataManager::Instance();
    if (rewardList) {
        // Starts at the next entry, so with index 2 of five, entries 2, 3 and 4 are examined. The
        // clamp matters because a negative index cast to size_t would become huge and skip the
        // loop.
        for (size_t i = static_cast<size_t>(std::max(nextIndex, 0)); i < rewardList->size(); ++i) {
            RewardInfo& entry = (*rewardList)[i];
            if (entry.rewardType != eRewardType::Wear || !entry.isNewCollectionWear) {
                continue;
            }
            ServerWearData record;
            record.wear_id = entry.Id;
            record.id = entry.sortId;
            // The record carries the new total, not the increase: one owned plus two rewarded is
            // stored as 3.
            record.cnt = data.GetUserItemCount(eUserItemType::wear, entry.Id) + entry.Count;
            data.RefreshWearItem(record);
            // Clearing the flag in the list itself makes a second tap skip this entry; otherwise
            // its count would be added again.
            entry.isNewCollectionWear = false;
            const auto& wears = TableManager::Instance().wearDataDic;
            // Wears missing from the table or with set id 0 have no set to update.
            if (const auto wear = wears.find(entry.Id); wear != wears.end() && wear->second.set_id != 0) {
                data.SetCollectionCompleteWear(wear->second.set_id);
            }
        }
    }
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto shown = sets.find(setId);
    std::vector<int> brandSets;
    for (const auto& [id, set] : sets) {
        // The shown set is part of its own brand list. If its id is unknown the list stays empty,
        // and the page is still opened with that id.
        if (shown != sets.end() && set.brand_id == shown->second.brand_id) {
            brandSets.push_back(id);
        }
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(setId, brandSets), false);
}

engine::GameObject* UIPopupCollectionEvent::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIPopupCollectionEvent", parent);
    auto* popup = root->AddComponent<UIPopupCollectionEvent>();
    kit::Backdrop(root);
    engine::GameObject* window = kit::Object("UIPopupNormal", root, {}, {560.0f, 420.0f});
    kit::Sprite("sprWindow", window, {}, {560.0f, 420.0f})->SetDepth(-1);
    popup->lbSetName = kit::Label("lbSetName", window, {0.0f, 120.0f}, {500.0f, 50.0f}, 30);
    popup->lbProgress = kit::Label("lbProgress", window, {0.0f, 20.0f}, {400.0f, 50.0f}, 28);
    // FindCloseBtn searches for this object name, so renaming the button would remove it from the
    // opening guard.
    CustomButton* close =
        kit::Button("button_close", window, {240.0f, 170.0f}, {56.0f, 56.0f}, "lbClose");
    // Closing is left to this component; unlike the other two buttons, this one gets no Bind call.
    close->Owner()->AddComponent<PopupClose>();
    CustomButton* confirm =
        kit::Button("btnConfirm", window, {0.0f, -150.0f}, {220.0f, 70.0f}, "lbConfirm");
    kit::Caption(confirm, "lbConfirm")
        ->SetText(TableManager::Instance().GetString("common_confirm"));
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    CustomButton* move =
        kit::Button("btnCollectionMove", window, {0.0f, -70.0f}, {220.0f, 56.0f}, "lbMove");
    kit::Caption(move, "lbMove")->SetText(TableManager::Instance().GetString("collection_move"));
    kit::Bind(move, popup, &UIPopupCollectionEvent::OnClickCollectionMove);
    return kit::Finish(root);
}
