/*
 * Steps through a reward list one entry at a time. SetData stores the parameters and shows the
 * start entry; ShowEntry picks the title, wear or other path by reward type, and that path fills
 * the texts, picture, mannequin and wear details. Confirm and close both reach ClosePopup, which
 * advances curIndex and then shows the next entry, hands the list to the collection event popup,
 * or closes and runs the confirm action. Since one popup object shows entry after entry, each path
 * has to undo what an earlier kind switched on or off.
 */
#include "ui/UIPopupCommonReward.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/eDispatchItem.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/RewardCurrencyRow.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIPopupCommonReward";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void DestroyChildren(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // Detached at once, so what is made next is the only child from this frame on.
    while (object->ChildCount() > 0) {
        engine::GameObject* child = object->Child(object->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
}

// The anchor is emptied before the load, so each call restarts the effect and an unknown name
// leaves the anchor empty, with an error in the log. Without an anchor nothing is loaded.
void MakeEffect(const engine::Ref<engine::GameObject>& anchor, const std::string& name) {
    if (!anchor) {
        return;
    }
    DestroyChildren(anchor.Get());
    engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, name);
    if (!fx) {
        engine::Log::Error(kTag, "effect not found : " + name);
        return;
    }
    fx.Instantiate(anchor.Get());
}

constexpr int kItemTypeLargeImage = 6;
constexpr int kItemTypeDesign = 7;

}  // namespace

void UIPopupCommonReward::SetData(const ParameterArray& param) {
    rewardList = UIParam::GetOr<RewardInfoList>(param, 0, nullptr);
    titleKey = UIParam::Text(param, 1);
    confirmAction = UIParam::GetOr<UIAction>(param, 2, {});
    curIndex = UIParam::GetOr<int>(param, 3, 0);
    skipAction = UIParam::GetOr<UIAction>(param, 4, {});
    isRefreshWear = UIParam::GetOr<bool>(param, 5, true);

    // The index must lie between 0 and size - 1: with three rewards, 3 already closes the popup.
    // Returning here means the code below can count on an entry to show.
    if (!rewardList || curIndex < 0 || curIndex >= static_cast<int>(rewardList->size())) {
        // Nothing to show: leave as if the last entry had been confirmed.
        engine::Log::Warning(kTag, "no reward at index " + std::to_string(curIndex) + " of " +
                                       std::to_string(rewardList ? rewardList->size() : 0));
        CloseThenRun(confirmAction);
        return;
    }

    if (btnConfirm) {
        btnConfirm->GetTransform().localPosition.x = 0.0f;
    }
    SetActive(btnPurchase, false);
    SetActive(btnSkip, static_cast<bool>(skipAction));

    ShowEntry(curIndex);

    // The title and the button text hold for the whole list, so they are set here and left alone
    // when ShowEntry runs for later entries.
    if (lbTitle) {
        lbTitle->SetText(Text(titleKey.empty() ? std::string("common_reward1") : titleKey));
    }
    if (lbConfirm) {
        lbConfirm->SetText(Text("common_confirm"));
    }
}

// The pointer goes into the shared list and holds only while that list is unchanged. After the
// last step curIndex equals the size and the result is null.
const RewardInfo* UIPopupCommonReward::CurrentEntry() const {
    if (!rewardList || curIndex < 0 || curIndex >= static_cast<int>(rewardList->size())) {
        return nullptr;
    }
    return &(*rewardList)[static_cast<size_t>(curIndex)];
}

void UIPopupCommonReward::ShowEffects() {
    MakeEffect(objEffectFront, "Fx_WearInfoPopup");
    MakeEffect(objEffectBack, "Fx_WearInfoPopup_Back");
}

void UIPopupCommonReward::SetTexts(const std::string& nameKey, const std::string& descKey) {
    if (lbName) {
        lbName->SetText(Text(nameKey));
    }
    if (lbDesc) {
        lbDesc->SetText(Text(descKey));
    }
}

void UIPopupCommonReward::SetPicture(std::shared_ptr<const engine::TextureAsset> texture) {
    if (!texItem) {
        return;
    }
    texItem->SetImage(std::move(texture));
    texItem->MakePixelPerfect();
}

// Clears what a wear shown earlier may have left behind and brings the item box back; SetWearInfo
// reverses this.
void UIPopupCommonReward::HideWearInfo() {
    SetActive(objItemBox, true);
    if (lbBrand) {
        lbBrand->SetText("");
    }
    if (flag) {
        flag->Set(0);
    }
    if (sprAttribute1) {
        sprAttribute1->Owner()->SetActive(false);
    }
    if (sprAttribute2) {
        sprAttribute2->Owner()->SetActive(false);
    }
}

void UIPopupCommonReward::SetWearInfo(const WearTables::WearData& wear) {
    SetActive(objItemBox, false);
    if (lbBrand) {
        lbBrand->SetText(Text("brand_name_" + std::to_string(wear.brand_id)));
    }
    if (flag) {
        flag->Set(wear.country_id);
    }
    const std::vector<engine::Color>& colors = DataManager::Instance().eTypeColor;
    const auto badge = [&colors](const engine::Ref<engine::Sprite>& sprite,
                                 const engine::Ref<engine::Label>& label, int attribute) {
        // HideWearInfo may have switched the badge off for an earlier entry, so its object goes on
        // again. Attributes count from 1: 2 takes colors[1], and a value outside the table keeps
        // the last colour.
        if (sprite) {
            sprite->Owner()->SetActive(true);
            if (attribute >= 1 && attribute <= static_cast<int>(colors.size())) {
                sprite->SetColor(colors[static_cast<size_t>(attribute - 1)]);
            }
        }
        if (label) {
            label->SetText(Text(Utils::GetAttributeName(attribute)));
        }
    };
    badge(sprAttribute1, lbAttribute1, wear.attribute_1);
    badge(sprAttribute2, lbAttribute2, wear.attribute_2);
    if (lbSetName) {
        const bool hasSet = wear.set_id != 0;
        lbSetName->Owner()->SetActive(hasSet);
        lbSetName->SetText(hasSet ? Text("set_name_" + std::to_string(wear.set_id)) : "");
    }
    if (starGrid) {
        starGrid->Set(wear.rank);
    }
}

void UIPopupCommonReward::ShowEntry(int index) {
    if (!rewardList || index < 0 || index >= static_cast<int>(rewardList->size())) {
        return;
    }
    // A writable reference into the list, because ShowOtherEntry may zero the count that is read
    // at the end.
    RewardInfo& entry = (*rewardList)[static_cast<size_t>(index)];

    ShowEffects();
    SetActive(objWearInfo, entry.rewardType == eRewardType::Wear);
    // On for each entry to begin with; ShowOtherEntry switches it off again, and a design item
    // switches it back on.
    if (mannequin) {
        mannequin->Owner()->SetActive(true);
    }
    PlayOpenAnimation();
    SoundManager::Instance().PlaySFX(eSoundID::sfx_reward_get);

    // Takes back what a title entry did: it disabled the texture and placed a slot under it.
    if (texItem) {
        texItem->SetEnabled(true);
        DestroyChildren(texItem->Owner());
    }

    // An entry whose row is missing shows no count.
    switch (entry.rewardType) {
        case eRewardType::Entitle:
            ShowTitleEntry(entry);
            break;
        case eRewardType::Wear:
            if (!ShowWearEntry(entry)) {
                return;
            }
            break;
        default:
            if (!ShowOtherEntry(entry)) {
                return;
            }
            break;
    }

    if (lbCount) {
        // Read after the branch above, so a prop that arrived with 3 has been set to 0 and its
        // label is hidden, while a wear with 1 shows its count.
        const bool shown = entry.Count >= 1;
        lbCount->Owner()->SetActive(shown);
        if (shown) {
            lbCount->SetText(TextFormat::ToString(entry.Count, "N0"));
        }
    }
}

void UIPopupCommonReward::ShowTitleEntry(const RewardInfo& entry) {
    const std::string id = std::to_string(entry.Id);
    SetActive(objItemBox, true);
    if (texItem) {
        // Disables the texture only, not its object, since the slot made next hangs under that
        // object and must stay visible.
        texItem->SetEnabled(false);
        engine::Template slot =
            ResourceManager::Instance().CreateUIObject(eUIType::Components, "ChatAppellationSlot");
        if (engine::GameObject* copy = slot ? slot.Instantiate(texItem->Owner()) : nullptr) {
            if (auto* title = copy->GetComponent<AppellactionSlotCmp>()) {
                title->Set(entry.Id);
            }
            copy->GetTransform().localScale = {1.5f, 1.5f};
        }
    }
    SetTexts("entitle_name_" + id, "entitle_desc_" + id);
}

bool UIPopupCommonReward::ShowWearEntry(const RewardInfo& entry) {
    const TableManager& tables = TableManager::Instance();
    const std::string id = std::to_string(entry.Id);
    const auto wear = tables.wearDataDic.find(entry.Id);
    if (wear == tables.wearDataDic.end()) {
        engine::Log::Error(kTag, "can not found wear id : " + id);
        return false;
    }
    SetWearInfo(wear->second);
    if (mannequin) {
        mannequin->SetSelectItem(entry.Id);
    }
    SetTexts("wear_name_" + id, "wear_des_" + id);
    SetActive(objNew, entry.isNew);
    return true;
}

// A currency, an item or one of the other kinds, shown by its picture; kinds that have no count
// of their own have it cleared.
bool UIPopupCommonReward::ShowOtherEntry(RewardInfo& entry) {
    const TableManager& tables = TableManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    const std::string id = std::to_string(entry.Id);
    SetActive(objNew, false);
    if (mannequin) {
        mannequin->Owner()->SetActive(false);
    }
    // Has to come before the branches: a design item calls SetWearInfo, which turns the badges on
    // and the item box off again.
    HideWearInfo();
    std::shared_ptr<const engine::TextureAsset> picture;
    if (const RewardCurrencyRow* currency = RewardCurrencyRow::Find(entry.rewardType)) {
        picture = resources.GetOtherIconTexture(std::string(currency->icon), true);
        SetTexts(std::string(currency->nameKey), std::string(currency->descKey));
    } else if (entry.rewardType == eRewardType::Item) {
        if (!ShowItemEntry(entry, picture)) {
            return false;
        }
    } else if (entry.rewardType == eRewardType::DispatchVehicle ||
               entry.rewardType == eRewardType::DispatchTeammate) {
        const eDispatchItem kind = entry.rewardType == eRewardType::DispatchVehicle
                                       ? eDispatchItem::vehicle
                                       : eDispatchItem::teammate;
        picture = resources.GetDispatchItemIcon(kind, entry.Id, eIconSize::middle);
        if (lbName) {
            lbName->SetText(tables.GetStringDispatchItemName(kind, entry.Id));
        }
        if (lbDesc) {
            lbDesc->SetText(tables.GetStringDispatchItemDesc(kind, entry.Id));
        }
        // Written to the shared list, not to a copy, so whoever else holds the list sees 0 as
        // well.
        entry.Count = 0;
    } else if (entry.rewardType == eRewardType::ChatEmoticon) {
        picture = resources.GetChatEmoticon(entry.Id);
        SetTexts("chat_emoticon_common_name", "chat_emoticon_common_des");
        entry.Count = 0;
    } else if (entry.rewardType == eRewardType::Prop) {
        picture = resources.GetMyspacePropIcon(entry.Id);
        if (lbName) {
            lbName->SetText(TextFormat::Format(Text("prop_name_{0}"), {id}));
        }
        if (lbDesc) {
            lbDesc->SetText(TextFormat::Format(Text("prop_des_{0}"), {id}));
        }
        entry.Count = 0;
    }
    SetPicture(std::move(picture));
    return true;
}

// A design shows the wear it makes on the mannequin instead of a picture.
bool UIPopupCommonReward::ShowItemEntry(const RewardInfo& entry,
                                        std::shared_ptr<const engine::TextureAsset>& picture) {
    const TableManager& tables = TableManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    const std::string id = std::to_string(entry.Id);
    // Both tables must know the item. The display row is only tested for presence; the type comes
    // from the item row.
    const auto ui = tables.itemUIDataDic.find(entry.Id);
    if (ui == tables.itemUIDataDic.end()) {
        engine::Log::Error(kTag, "itemUIData Not Exist : " + id);
        return false;
    }
    const auto item = tables.itemDataDic.find(entry.Id);
    if (item == tables.itemDataDic.end()) {
        engine::Log::Error(kTag, "can not found item id : " + id);
        return false;
    }
    // Type 6 takes the small icon, type 7 is a design and leaves picture null, and the rest take
    // the middle size.
    if (item->second.type == kItemTypeLargeImage) {
        picture = resources.GetItemIcon(entry.Id, eIconSize::small);
    } else if (item->second.type == kItemTypeDesign) {
        // Without a resulting wear the information group stays hidden, but the mannequin is still
        // given the design.
        if (const WearTables::WearData* made = tables.GetResultWearByCraft(entry.Id)) {
            SetActive(objWearInfo, true);
            SetWearInfo(*made);
        }
        if (mannequin) {
            mannequin->Owner()->SetActive(true);
            mannequin->SetSelectItemWithDesign(entry.Id);
        }
    } else {
        picture = resources.GetItemIcon(entry.Id, eIconSize::middle);
    }
    SetTexts("item_name_" + id, "item_des_" + id);
    return true;
}

void UIPopupCommonReward::ClosePopup() {
    // The index moves on before anything else, so the value given to the collection popup is
    // already the next entry. In a list of three, confirming entry 0 shows 1; confirming 2 makes
    // curIndex 3, equal to count, and the popup closes.
    const int shown = curIndex;
    ++curIndex;
    const int count = rewardList ? static_cast<int>(rewardList->size()) : 0;
    const TableManager& tables = TableManager::Instance();

    if (shown >= 0 && shown < count) {
        const RewardInfo entry = (*rewardList)[static_cast<size_t>(shown)];
        const auto wear = tables.wearDataDic.find(entry.Id);
        // The flag alone is not enough, since the set id is read from the wear row.
        if (entry.isNewCollectionWear && wear != tables.wearDataDic.end()) {
            DataManager& data = DataManager::Instance();
            // Stored before the set is checked below, so the inventory has been given this wear by
            // then. The record keeps two ids apart: sortId goes to id, the wear's own id to
            // wear_id.
            if (isRefreshWear) {
                ServerWearData record;
                record.id = entry.sortId;
                record.wear_id = entry.Id;
                record.cnt = entry.Count;
                data.RefreshWearItem(record);
            }
            const int setId = wear->second.set_id;
            std::vector<int> completed = data.SetCollectionCompleteWear(setId);
            // Replaces this popup without its close; that popup brings the list back here.
            UIManager::Instance().AddPopup(
                eUIPopup::UIPopupCollectionEvent,
                Utils::ToParameter(rewardList, titleKey, confirmAction, curIndex, setId,
                                   std::move(completed), entry.Id),
                false);
            // This path must end here: going on would show the next entry or run the confirm
            // action, which are now the other popup's job.
            return;
        }
    }
    if (curIndex < count) {
        ShowEntry(curIndex);
        return;
    }
    CloseThenRun(confirmAction);
}

// Leaves the remaining entries unshown and bypasses the collection step, with curIndex unchanged.
void UIPopupCommonReward::OnClickSkip() {
    CloseThenRun(skipAction);
}

// The action is taken by value, so the call does not depend on the member it came from once the
// popup has been removed.
void UIPopupCommonReward::CloseThenRun(UIAction action) {
    // The popup object stays until the end of the frame, but the action may open the next
    // popup, so it runs after the stack has let this one go.
    UIManager::Instance().RemovePopup();
    if (action) {
        action();
    }
}
