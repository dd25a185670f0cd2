/*
 * Shows the rewards for first place with one brand in one season and passes the player on to the
 * dress room. SetData turns the matching reward row into grid cells, reducing the general reward
 * types to four kinds through GetAmbassadorRewardType. The grid's slots then draw a cell's icon
 * and name by that kind in UpdateData. OnClickJoin uses the brand id SetData stored, so SetData
 * has to run first.
 */
#include "brandzone/ambassador/UIPopupAmbassadorJoin.h"

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

}  // namespace

void AmbassadorRewardInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    // Cell data of another kind is ignored, and the slot keeps what it showed before.
    if (!bound) {
        return;
    }
    cell = bound;
    engine::GameObject* holder = createPos.Get();
    // A reused slot may still hold the title built for its previous cell. The child is detached
    // before it is destroyed because the loop ends on ChildCount, which has to fall with each
    // pass.
    while (holder != nullptr && holder->ChildCount() > 0) {
        engine::GameObject* child = holder->Child(holder->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    engine::Texture* texture = rewardTexture.Get();
    if (texture != nullptr) {
        // The Entitle case hides the texture, so it is switched on again here before a reused slot
        // shows an icon.
        texture->Owner()->SetActive(true);
    }
    ResourceManager& resources = ResourceManager::Instance();
    const std::string id = std::to_string(bound->rewardId);
    std::string name;
    switch (bound->rewardType) {
        case eAmbassadorRewardType::Wear:
            if (texture != nullptr) {
                texture->SetImage(resources.GetWearIcon(bound->rewardId));
            }
            name = Text("wear_name_" + id);
            break;
        case eAmbassadorRewardType::Item:
            if (texture != nullptr) {
                texture->SetImage(resources.GetItemIcon(bound->rewardId, eIconSize::icon));
            }
            name = Text("item_name_" + id);
            break;
        case eAmbassadorRewardType::Sapphire:
            if (texture != nullptr) {
                texture->SetImage(RewardInfo::GetRewardUIData(eRewardType::FreeSapphire, 0, eIconSize::icon).texture);
            }
            name = Text("common_sapphire");
            break;
        case eAmbassadorRewardType::Entitle:
            // A title has no icon texture: its own component is built under createPos instead, and
            // the texture is hidden so that the two don't overlap.
            if (texture != nullptr) {
                texture->Owner()->SetActive(false);
            }
            if (holder != nullptr) {
                if (engine::GameObject* title = engine::Templates::Instantiate("UI/Components/ChatAppellationSlotIcon", holder)) {
                    if (auto* slot = title->GetComponent<AppellactionSlotCmp>()) {
                        slot->Set(bound->rewardId);
                    }
                }
            }
            name = Text("entitle_name_" + id);
            break;
    }
    SetText(rewardName, name);
}

eAmbassadorRewardType UIPopupAmbassadorJoin::GetAmbassadorRewardType(eRewardType type) {
    switch (type) {
        case eRewardType::Wear: return eAmbassadorRewardType::Wear;
        case eRewardType::Item: return eAmbassadorRewardType::Item;
        case eRewardType::FreeSapphire:
        case eRewardType::InappSapphire: return eAmbassadorRewardType::Sapphire;
        // Types without a case of their own are shown as titles, so a new reward type with an icon
        // needs a case here.
        default: return eAmbassadorRewardType::Entitle;
    }
}

void UIPopupAmbassadorJoin::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    brandId = UIParam::GetOr(param, 0, 0);
    const int season = UIParam::GetOr(param, 1, 0);
    UIReuseGrid* grid = rewardReuseGrid.Get();
    if (grid != nullptr) {
        // Cells of an earlier SetData are dropped first, or the rewards would pile up.
        grid->ClearItem(false);
    }
    const auto add = [grid](int id, eAmbassadorRewardType type) {
        if (grid == nullptr) {
            return;
        }
        auto cell = std::make_shared<AmbassadorRewardInfoSlot::Cell>();
        cell->rewardId = id;
        cell->rewardType = type;
        grid->AddItem(cell, false);
    };
    for (const TableManager::AmbassadorReward& row : TableManager::Instance().ambassadorRewardList) {
        if (row.brand_id != brandId || row.ranking != 1 || row.season_id != season) {
            continue;
        }
        for (const RewardInfo& reward : RewardInfo::CreateRewardList(row.reward_id)) {
            add(reward.Id, GetAmbassadorRewardType(reward.rewardType));
        }
        // These columns hold single ids and follow the rewards of reward_id. Album, nametag and
        // badge ids count as items, so they take the item icon and item name. A 0 means no reward:
        // album 0 with entitle 12 adds one cell, named by "entitle_name_12".
        for (const auto& [id, type] : {std::pair{row.reward_album, eAmbassadorRewardType::Item},
                                       std::pair{row.reward_entitle, eAmbassadorRewardType::Entitle},
                                       std::pair{row.reward_nametag, eAmbassadorRewardType::Item},
                                       std::pair{row.reward_badge, eAmbassadorRewardType::Item}}) {
            if (id != 0) {
                add(id, type);
            }
        }
        // The first matching row is enough; further rows for the same brand, season and rank are
        // not added.
        break;
    }
    if (grid != nullptr) {
        grid->UpdateAllCellData(true);
    }
    SetText(titleLabel, Text("ambassador_participate"));
    SetText(rewardListLabel, Text("ambassador_reward_info"));
    SetText(rewardDescLabel, Text("ambassador_reward_info_2"));
    if (CommonButtonCtrl* button = confirmButton.Get()) {
        button->SetButton(0, [this](int id) { OnClickJoin(id); }, Text("ambassador_participate"));
        button->SetActive(true);
    }
}

void UIPopupAmbassadorJoin::OnClickJoin(int) {
    DiaryPageDetailData page;
    page.frameID = 0;
    page.type = 1;
    page.brand_id = brandId;
    // The page data is stored before the dress room is requested, so it is in place when that page
    // opens.
    DataManager::Instance().currentDiaryPageDetailData = page;
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                        Utils::ToParameter(eUIPage::UIBrandAmbassador, true, brandId, false));
}
