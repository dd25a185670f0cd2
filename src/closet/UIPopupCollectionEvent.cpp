/*
 * Turns the seven parameters into fields once, in SetData, and lets the rest of the popup read
 * from them: the figure, the count and bar, the completion banner and both ways out. The reward
 * list is shared with the reward popup, so flags changed on its entries here are still changed
 * when that popup is opened again with the same list. The set's slot map decides both what the
 * figure wears and whether the set counts as complete. OnClose carries the sequence on from
 * nextIndex, while OnClickCollectionMove leaves it for the set's detail page.
 */
#include "closet/UIPopupCollectionEvent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIBaseInfo.h"

#include "tables/TableManager.h"
#include "ui/PopupClose.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

namespace {

using UIRefs::SetShown;

}  // namespace

// Sets only the texts that don't depend on the parameters. The completion object starts hidden,
// and SetData shows it once it knows whether the set is complete.
void UIPopupCollectionEvent::OnAwake() {
    UIPopup::OnAwake();
    SetShown(completeObj, false);
    if (collectionCompleteLabel) {
        collectionCompleteLabel->SetText(Text("txt_collection_complete"));
    }
    if (closeButtonLabel) {
        closeButtonLabel->SetText(Text("common_confirm"));
    }
}

// Relies on the lists that SetData fills. While they are still empty IsComplete is false, and no
// sound is played.
void UIPopupCollectionEvent::OnStart() {
    if (IsComplete()) {
        SoundManager::Instance().PlaySFX(eSoundID::sfx_set_get_01);
    }
}

// Compares sizes only, so completeWearList must hold each collected wear of this set once. With 5
// slots in the set, 5 collected wears give true and 4 give false. The test for an empty map keeps
// an unknown set, where 0 equals 0, from counting as complete.
bool UIPopupCollectionEvent::IsComplete() const {
    return !currentSetDic.empty() && completeWearList.size() == currentSetDic.size();
}

void UIPopupCollectionEvent::SetData(const ParameterArray& param) {
    rewardList = UIParam::GetOr<RewardInfoList>(param, 0, nullptr);
    titleKey = UIParam::Text(param, 1);
    confirmAction = UIParam::GetOr<UIAction>(param, 2, {});
    nextIndex = UIParam::GetOr<int>(param, 3, 0);
    setId = UIParam::GetOr<int>(param, 4, 0);
    completeWearList = UIParam::GetOr<std::vector<int>>(param, 5, {});
    wearId = UIParam::GetOr<int>(param, 6, 0);

    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    // An id missing from the table gives an empty map rather than an early return. The popup then
    // shows no banner, a total of 0, an empty bar and a figure in its default wear.
    currentSetDic = set != tables.wearSetDataDic.end() ? set->second.GetWearSetDic()
                                                       : tsl::ordered_map<eWearType, int>{};
    const bool complete = IsComplete();
    SetShown(completeShadow, complete);
    SetShown(completeBG, complete);
    if (collectionCompleteLabel) {
        collectionCompleteLabel->Owner()->SetActive(complete);
    }
    SetShown(completeObj, complete);
    if (collectionNameLabel) {
        collectionNameLabel->SetText(Text("set_name_" + std::to_string(setId)));
    }
    const size_t total = currentSetDic.size();
    if (collectionCountLabel) {
        collectionCountLabel->SetText(std::to_string(completeWearList.size()) + "/" + std::to_string(total));
    }
    if (collectionProgress) {
        // Both sizes are cast before dividing, since whole-number division would give 0 until the
        // set is full. For example, 3 of 8 gives 0.375. A total of 0 is caught first to avoid
        // dividing by zero.
        collectionProgress->SetValue(total > 0 ? static_cast<float>(completeWearList.size()) /
                                                     static_cast<float>(total)
                                               : 0.0f);
    }
    // Must come after currentSetDic and completeWearList are filled, as the figure is dressed from
    // both.
    DressCharacter();
    SetNewWearSlot();
    if (rewardList) {
        // The wears of this set still to come are shown here already.
        for (size_t i = static_cast<size_t>(std::max(nextIndex, 0)); i < rewardList->size(); ++i) {
            // A reference, not a copy: the flag has to change in the shared list itself.
            RewardInfo& entry = (*rewardList)[i];
            if (entry.rewardType == eRewardType::Wear &&
                std::find(completeWearList.begin(), completeWearList.end(), entry.Id) != completeWearList.end()) {
                // With the flag cleared, OnClickCollectionMove passes over this entry and does not
                // store it.
                entry.isNewCollectionWear = false;
            }
        }
    }
}

// Resets the figure to its default wear first, then applies the set's skin, then the remaining
// slots. A slot whose id is 0 has no wear and keeps the default.
void UIPopupCollectionEvent::DressCharacter() {
    UIMultiRoleCharacter* figure = character.Get();
    if (figure == nullptr) {
        return;
    }
    figure->SetDefaultWear();
    if (const auto skin = currentSetDic.find(eWearType::skin); skin != currentSetDic.end() && skin->second != 0) {
        figure->SetSkinByPrefab(skin->second, true);
    }
    const auto& wears = TableManager::Instance().wearDataDic;
    for (const auto& [slotType, id] : currentSetDic) {
        const eWearType type = slotType;
        // The skin was applied above through its own call, so it must not go through
        // SetWearByPrefab as well.
        if (type == eWearType::skin || id == 0) {
            continue;
        }
        // Drawn as owned when a collected wear fills the same slot, grey otherwise.
        const bool collected = std::any_of(completeWearList.begin(), completeWearList.end(), [&](int wear) {
            // The match is by slot type, not by wear id. If the set lists wear 501 for a slot and
            // the collected wear 777 has the same type_id, 501 is still drawn as owned. A
            // collected id that is missing from the wear table matches nothing.
            const auto row = wears.find(wear);
            return row != wears.end() && static_cast<eWearType>(row->second.type_id) == type;
        });
        figure->SetWearByPrefab(id, false, collected);
    }
}

void UIPopupCollectionEvent::SetNewWearSlot() {
    CommonCompactWearSlot* slot = wearSlot.Get();
    if (slot == nullptr) {
        return;
    }
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->rewardType = eRewardType::Wear;
    cell->id = wearId;
    cell->newMark = false;
    // The number held at this moment according to DataManager, not the amount gained in this
    // reward.
    cell->count = DataManager::Instance().GetUserItemCount(eUserItemType::wear, wearId);
    cell->slotState = eCommonWearCompactSlotState::other;
    slot->UpdateData(cell);
    slot->Init();
}

// Hands the sequence on. The confirm action is passed to the reopened reward popup while entries
// remain, and is run here only when none do, so one close never does both.
void UIPopupCollectionEvent::OnClose() {
    // Copies: the stack lets this popup go before the next one opens.
    const RewardInfoList rewards = rewardList;
    const std::string title = titleKey;
    const UIAction confirm = confirmAction;
    const int next = nextIndex;
    UIManager& ui = UIManager::Instance();
    // From here on only the local copies may be used, because the members can be gone with the
    // popup.
    ui.RemovePopup();
    // With 3 rewards, a next index of 2 reopens the reward popup for the last one, and 3 falls
    // through to the confirm action. A null list also goes straight to the confirm action.
    if (rewards && next < static_cast<int>(rewards->size())) {
        ui.SetCommonRewardPopup(rewards, title, confirm, next, {}, true);
    } else if (confirm) {
        confirm();
    }
}

// Stores the pending wears, then opens the detail page. It doesn't call OnClose, so the reward
// popup is not reopened from here and confirmAction is not run.
void UIPopupCollectionEvent::OnClickCollectionMove() {
    DataManager& data = DataManager::Instance();
    if (rewardList) {
        // A negative index cast straight to size_t would become a huge number and skip the whole
        // list, so it is raised to 0 first.
        for (size_t i = static_cast<size_t>(std::max(nextIndex, 0)); i < rewardList->size(); ++i) {
            RewardInfo& entry = (*rewardList)[i];
            if (entry.rewardType != eRewardType::Wear || !entry.isNewCollectionWear) {
                continue;
            }
            ServerWearData record;
            record.wear_id = entry.Id;
            record.id = entry.sortId;
            // The record carries the new total, not the gain: 2 held and 1 gained gives 3. The
            // held count must therefore be read before RefreshWearItem stores the record.
            record.cnt = data.GetUserItemCount(eUserItemType::wear, entry.Id) + entry.Count;
            data.RefreshWearItem(record);
            // Clearing the flag makes the handler repeatable. A second press skips this entry
            // instead of adding its count again.
            entry.isNewCollectionWear = false;
            const auto& wears = TableManager::Instance().wearDataDic;
            // A set_id of 0 means the wear belongs to no set, so there is no collection to update.
            if (const auto wear = wears.find(entry.Id); wear != wears.end() && wear->second.set_id != 0) {
                data.SetCollectionCompleteWear(wear->second.set_id);
            }
        }
    }
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto shown = sets.find(setId);
    std::vector<int> brandSets;
    for (const auto& [id, set] : sets) {
        // The shown set is in the list too, since it shares its own brand. If setId is unknown the
        // list stays empty, but the page is opened all the same.
        if (shown != sets.end() && set.brand_id == shown->second.brand_id) {
            brandSets.push_back(id);
        }
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(setId, brandSets), false);
}

// Builds the object tree in code and fills the popup's references as it goes. Names and references
// are set side by side, so a widget added here also needs its field assigned, or the methods above
// will treat it as absent.
engine::GameObject* UIPopupCollectionEvent::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{600.0f, 900.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupCollectionEvent", parent);
    auto* popup = root->AddComponent<UIPopupCollectionEvent>();
    kit::Backdrop(root);
    engine::GameObject* window = kit::Object("UIPopupNormal", root, {}, size);
    kit::Sprite("sprWindow", window, {}, size)->SetDepth(-1);
    popup->completeShadow = kit::Sprite("completeShadow", window, {0.0f, 380.0f}, {560.0f, 80.0f},
                                        engine::Color{0.2f, 0.1f, 0.2f, 0.4f})->Owner();
    popup->completeBG = kit::Sprite("completeBG", window, {0.0f, 380.0f}, {540.0f, 64.0f},
                                    engine::Color{0.98f, 0.8f, 0.35f, 1.0f})->Owner();
    popup->completeObj = kit::Object("completeObj", window, {0.0f, 380.0f});
    popup->collectionCompleteLabel = kit::Label("collectionCompleteLabel", window, {0.0f, 380.0f}, {500.0f, 50.0f}, 30);
    popup->collectionNameLabel = kit::Label("collectionNameLabel", window, {0.0f, 310.0f}, {500.0f, 50.0f}, 28);
    engine::GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", window);
    // If the component template can't be created, the reference stays empty and DressCharacter
    // returns early. The wear cell below is handled the same way by SetNewWearSlot.
    if (figure != nullptr) {
        figure->GetTransform().localPosition = {-120.0f, 20.0f};
        figure->GetTransform().localScale = {0.45f, 0.45f};
        popup->character = figure->GetComponent<UIMultiRoleCharacter>();
    }
    engine::GameObject* cell = engine::Templates::Instantiate("UI/Components/CommonCompactWearSlot", window);
    if (cell != nullptr) {
        cell->GetTransform().localPosition = {170.0f, 60.0f};
        popup->wearSlot = cell->GetComponent<CommonCompactWearSlot>();
    }
    popup->collectionCountLabel = kit::Label("collectionCountLabel", window, {0.0f, -230.0f}, {400.0f, 40.0f}, 26);
    engine::Sprite* track = kit::Sprite("collectionProgress", window, {0.0f, -275.0f}, {440.0f, 24.0f},
                                        engine::Color{0.2f, 0.2f, 0.25f, 0.6f});
    // A child of the track with the same size, so a full bar covers the track exactly. The higher
    // depth set below draws it on top.
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {440.0f, 24.0f},
                                       engine::Color{0.92f, 0.35f, 0.52f, 1.0f});
    fill->SetDepth(1);
    popup->collectionProgress = track->Owner()->AddComponent<engine::Slider>();
    popup->collectionProgress->SetForeground(fill);
    CustomButton* close = kit::Button("button_close", window, {260.0f, 410.0f}, {56.0f, 56.0f}, "lbClose");
    close->Owner()->AddComponent<PopupClose>();
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -390.0f}, {220.0f, 70.0f}, "closeButtonLabel");
    popup->closeButtonLabel = kit::Caption(confirm, "closeButtonLabel");
    // The cast matches the base-class method pointer. The call is virtual, so it still reaches
    // this class's override and ends in OnClose.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    CustomButton* move = kit::Button("btnCollectionMove", window, {0.0f, -320.0f}, {220.0f, 56.0f}, "lbMove");
    // This caption is set once while building, unlike the confirm caption, which OnAwake sets.
    kit::Caption(move, "lbMove")->SetText(TableManager::Instance().GetString("collection_move"));
    kit::Bind(move, popup, &UIPopupCollectionEvent::OnClickCollectionMove);
    return kit::Finish(root);
}
