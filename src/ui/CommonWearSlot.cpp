/*
 * Fills a recycled priced cell from its data and the tables. UpdateData stores the data and calls
 * Init, which settles the held marks with SetCount and then picks the drawing by slotState. The
 * wear's look goes through SetWearIconNameRank and a single cost through SinglePrice, while the
 * club exchange and theatre fillers write the dual price themselves. The same widgets serve one
 * data after another, so what one state shows another may have to switch off. The pointer handlers
 * pass the stored data's index to the callbacks held in that data.
 */
#include "ui/CommonWearSlot.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "CommonWearSlot";
using State = eCommonWearSlotState;
constexpr int kDesignPaper = 7;  // the item type of a design paper

using UIRefs::SetShown;

using UIRefs::SetText;

void Picture(const engine::Ref<engine::Texture>& texture,
             std::shared_ptr<const engine::TextureAsset> image) {
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(std::move(image));
    }
}

ResourceManager& Resources() { return ResourceManager::Instance(); }

// Returns a pointer into the table itself, without a copy, or null when the id has no entry. It
// also serves the tables whose entry is a list of rows, such as the club craft materials.
template <class Map>
const typename Map::mapped_type* Row(const Map& map, int id) {
    const auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

}  // namespace

void CommonWearSlot::Awake() {
    // The list holds addresses so that the loop works on the members themselves. The held mark is
    // not in it because SetCount sets that one in each of its branches.
    for (const auto* piece : {&objNew, &objCrown, &objHaveDesign, &objHaveWear, &objHeldCount,
                              &objNotOwned, &objDesignPaper, &objDesignMakeFx, &objSoulMakeFx,
                              &objInactive, &objDualPrice}) {
        SetShown(*piece, false);
    }
    for (const auto* badge : {&attribute1, &attribute2}) {
        if (CommonAttribute* live = badge->Get()) {
            live->Owner()->SetActive(false);
        }
    }
}

void CommonWearSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A failed cast clears data_, so the old drawing stays but Index answers 0 and the pointer
    // handlers find no callback.
    data_ = std::dynamic_pointer_cast<CommonWearCellData>(cellData);
    if (data_) {
        Init();
    }
}

void CommonWearSlot::SetStar(int rank) {
    if (StarGridCtrl* stars = starGrid.Get()) {
        stars->Set(rank);
    }
}

void CommonWearSlot::SetWearIconNameRank(int wearID) {
    const TableManager& tables = TableManager::Instance();
    const TableManager::WearData* wear = Row(tables.wearDataDic, wearID);
    // A wear without a row gets 0 stars, yet its picture and name are still requested by id; id
    // 1203 asks for the text "wear_name_1203".
    SetStar(wear != nullptr ? wear->rank : 0);
    Picture(texIcon, Resources().GetWearIcon(wearID));
    SetText(lbName, Text("wear_name_" + std::to_string(wearID)));
}

void CommonWearSlot::SetCount() {
    // Nothing held: 0 or a negative count hides all four marks, so the branches below deal only
    // with counts of 1 or more.
    if (data_->count < 1) {
        SetShown(objHaveDesign, false);
        SetShown(objHaveWear, false);
        SetShown(objHeld, false);
        SetShown(objHeldCount, false);
        return;
    }
    // Only the shop state looks at the product here. An exhibition cell reads the same table in
    // FillShop but takes the plain held mark.
    if (data_->slotState != State::shop) {
        SetShown(objHeld, true);
    } else {
        const TableManager& tables = TableManager::Instance();
        const TableManager::ShopData* product = Row(tables.shopDataDic, data_->dataID);
        if (product != nullptr && static_cast<int>(product->GetItemType()) == kDesignPaper) {
            SetShown(objHeld, false);
            SetShown(objHaveDesign, true);
            // Holding the paper and holding the wear it makes are separate facts: the first comes
            // from the cell's count, the second from the player's own count of the resulting wear.
            // A paper without a resulting wear shows only the first.
            const TableManager::WearData* made = tables.GetResultWearByCraft(product->product_id);
            SetShown(objHaveWear, made != nullptr && DataManager::Instance().GetUserItemCount(
                                                         eUserItemType::wear, made->id) > 0);
        } else {
            SetShown(objHeld, true);
        }
    }
    SetShown(objHeldCount, true);
    SetText(lbHeldCount, TextFormat::ToString(data_->count, "N0"));
}

void CommonWearSlot::SinglePrice(std::shared_ptr<const engine::TextureAsset> icon, int price,
                                 bool dark) {
    SetShown(objPrice, true);
    SetShown(objDualPrice, false);
    // A null icon means "leave the picture alone", which lets FillShop choose the icon itself
    // after this call.
    if (icon != nullptr) {
        Picture(texPriceIcon, std::move(icon));
    }
    SetText(lbPrice, TextFormat::ToString(price, "N0"));
    if (engine::Label* label = lbPrice.Get()) {
        label->SetColor(dark ? kAffordable : kUnaffordable);
    }
}

void CommonWearSlot::MakeEffect(bool design, bool on) {
    // The soul state passes false for design; the other callers pass true. Only the chosen effect
    // object is touched.
    SetShown(design ? objDesignMakeFx : objSoulMakeFx, on);
}

void CommonWearSlot::FillShop(bool exhibition) {
    const TableManager& tables = TableManager::Instance();
    const TableManager::ShopData* product = Row(tables.shopDataDic, data_->dataID);
    // Leaves before drawing anything, so the icon, name and price keep their previous content; the
    // held marks were already updated by SetCount.
    if (product == nullptr) {
        engine::Log::Error(kTag, "can not found shop id : " + std::to_string(data_->dataID));
        return;
    }
    SetShown(objDesignPaper, false);
    if (product->GetUserItemType() == eUserItemType::wear) {
        SetWearIconNameRank(product->product_id);
    } else if (static_cast<int>(product->GetItemType()) == kDesignPaper) {
        const TableManager::WearData* made = tables.GetResultWearByCraft(product->product_id);
        SetWearIconNameRank(made != nullptr ? made->id : 0);
        SetShown(objDesignPaper, true);
    } else {
        SetStar(0);
        SetText(lbName, tables.GetStringName(eUserItemType::item, product->product_id));
        Picture(texIcon, Resources().GetItemIcon(product->product_id, eIconSize::icon));
    }
    // The dark colour passed here is only provisional: the lines below set the label's colour
    // again from canMake.
    SinglePrice(nullptr, product->GetPrice(), true);
    if (engine::Label* label = lbPrice.Get()) {
        label->SetColor(data_->canMake ? kAffordable : kUnaffordable);
    }
    if (exhibition) {
        if (texPriceIcon) {
            texPriceIcon->Owner()->SetActive(false);
        }
        SetShown(objDollar, true);
    } else {
        // Both pieces are set in both branches, because a cell last used for an exhibition has its
        // price icon off and the dollar mark on.
        SetShown(objDollar, false);
        if (texPriceIcon) {
            texPriceIcon->Owner()->SetActive(true);
        }
        // For a product paid with an item, pay_type is used as that item's id; otherwise the icon
        // is that of the product's wealth type.
        Picture(texPriceIcon, product->IsPayBuyItem()
                                  ? Resources().GetItemIcon(product->pay_type, eIconSize::small)
                                  : Resources().GetWealthIcon(product->GetWealthType(),
                                                              eIconSize::small));
    }
    SetText(lbHaveDesign, Text("txt_alreadyhasdesign"));
    SetText(lbHaveWear, Text("txt_alreadyhaswear"));
}

void CommonWearSlot::FillReward(int rewardId, bool forExchange) {
    const TableManager& tables = TableManager::Instance();
    const TableManager::RewardData* reward = Row(tables.rewardDataDic, rewardId);
    // Club exchange takes this short path and always draws a wear. The event exchange goes on
    // below, where the cell's rewardType decides which id of the row is read.
    if (!forExchange) {
        SetWearIconNameRank(reward != nullptr ? reward->wear_id : 0);
        return;
    }
    int id = 0;
    if (data_->rewardType == eRewardType::Item && reward != nullptr) {
        id = reward->item_id;
        SetStar(0);
    } else if (data_->rewardType == eRewardType::Wear && reward != nullptr) {
        id = reward->wear_id;
        const TableManager::WearData* wear = Row(tables.wearDataDic, id);
        SetStar(wear != nullptr ? wear->rank : 0);
    } else {
        SetStar(0);
    }
    const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(data_->rewardType, id, eIconSize::icon);
    Picture(texIcon, ui.texture);
    SetText(lbName, ui.name);
}

void CommonWearSlot::FillReform() {
    const bool canMake = data_->canMake;
    // For this state dataID is the wear's own id, so no row is looked up, and the cost comes from
    // the data.
    SetWearIconNameRank(data_->dataID);
    std::shared_ptr<const engine::TextureAsset> icon;
    // Type 2 is paid in coins and type 1 in sapphires. Another type leaves the icon null, and
    // SinglePrice then keeps the picture already there.
    if (data_->cost1Type == 2) {
        icon = Resources().GetOtherIconTexture("common_hud_coin_small", true);
    } else if (data_->cost1Type == 1) {
        icon = Resources().GetOtherIconTexture("common_hud_sapphire_small", true);
    }
    SinglePrice(icon, data_->cost1, canMake);
    MakeEffect(true, canMake);
}

void CommonWearSlot::FillClubExchange() {
    const TableManager& tables = TableManager::Instance();
    // The row supplies only the reward; both costs come from the cell's data, so they are written
    // even when the row is missing.
    if (const auto* row = Row(tables.clubExchangeDataDic, data_->dataID)) {
        FillReward(row->reward_id, false);
    }
    SetShown(objPrice, false);
    SetShown(objDualPrice, true);
    Picture(texPriceIcon1, Resources().GetItemIcon(data_->cost1Type, eIconSize::small));
    SetText(lbPrice1, TextFormat::ToString(data_->cost1, "N0"));
    // A cost2Type of 0 means there is no second cost, so its half is hidden and its icon and text
    // are not written.
    SetShown(objSecondPrice, data_->cost2Type != 0);
    if (data_->cost2Type != 0) {
        Picture(texPriceIcon2, Resources().GetItemIcon(data_->cost2Type, eIconSize::small));
        SetText(lbPrice2, TextFormat::ToString(data_->cost2, "N0"));
    }
    SetShown(objInactive, !data_->canBuy);
    SetText(lbInactive, data_->clubInactiveDesc);
}

void CommonWearSlot::FillClubCraft() {
    const TableManager& tables = TableManager::Instance();
    const bool canMake = data_->canMake;
    if (const auto* craft = Row(tables.clubCraftDataDic, data_->dataID)) {
        SetWearIconNameRank(craft->reward_wear_id);
    }
    if (const auto* mats = Row(tables.clubCraftMatDataListDic, data_->dataID)) {
        for (const auto& mat : *mats) {
            // The cell has room for one price, so the first material of a type other than 6 and 7
            // is taken and the loop stops. With types 6, 7, 2, 3 in that order, the third material
            // is shown.
            if (mat.material_type != 6 && mat.material_type != 7) {
                SinglePrice(Resources().GetWealthIcon(mat.ConvertMatTypeToWealthType(),
                                                      eIconSize::small),
                            mat.material_cnt, canMake);
                break;
            }
        }
    }
    MakeEffect(true, canMake);
}

void CommonWearSlot::FillTheatreSewing() {
    const TableManager& tables = TableManager::Instance();
    const bool canMake = data_->canMake;
    SetWearIconNameRank(data_->id);
    SetShown(objPrice, false);
    SetShown(objDualPrice, true);
    SetShown(objSecondPrice, true);
    // Two keys are needed: dataID finds the list of rows, and id finds the row in it that makes
    // this wear. With dataID 3 and id 501, the costs come from the row of list 3 whose
    // result_wear_id is 501.
    if (const auto* rows = Row(tables.theatreSewingDic, data_->dataID)) {
        for (const auto& row : *rows) {
            if (row.result_wear_id != data_->id) {
                continue;
            }
            Picture(texPriceIcon1, Resources().GetItemIcon(row.material_1_id, eIconSize::small));
            Picture(texPriceIcon2, Resources().GetItemIcon(row.material_2_id, eIconSize::small));
            SetText(lbPrice1, TextFormat::ToString(row.material_1_cnt, "N0"));
            SetText(lbPrice2, TextFormat::ToString(row.material_2_cnt, "N0"));
            break;
        }
    }
    SetShown(objInactive, !data_->canBuy);
    SetText(lbInactive, Text("theatre_sewing_des"));
    MakeEffect(true, canMake);
}

// Needs data_ to be set, which UpdateData ensures before calling. The switch names each state of
// the enum and has no default, so a state added there would get its held marks but no drawing
// until it has a case here.
void CommonWearSlot::Init() {
    SetCount();
    const TableManager& tables = TableManager::Instance();
    const bool canMake = data_->canMake;
    switch (data_->slotState) {
        case State::shop:
        case State::exhibition:
            FillShop(data_->slotState == State::exhibition);
            break;
        case State::design:
            if (const auto* row = Row(tables.wearCraftMaterialDic, data_->dataID)) {
                SetWearIconNameRank(row->design_wear_id);
                SinglePrice(Resources().GetWealthIcon(row->GetWealthType(), eIconSize::small),
                            row->GetPrice(), canMake);
            }
            MakeEffect(true, canMake);
            break;
        case State::soul:
            if (const auto* row = Row(tables.soulDic, data_->dataID)) {
                SetWearIconNameRank(row->design_wear_id);
                // Here only type 1 is sapphires and any other value falls to coins, unlike
                // FillReform, which tests for both types.
                SinglePrice(Resources().GetOtherIconTexture(row->cost_type == 1
                                                                ? "common_hud_sapphire_small"
                                                                : "common_hud_coin_small",
                                                            true),
                            row->cost, canMake);
            }
            MakeEffect(false, canMake);
            break;
        case State::eventExchange:
            if (const auto* row = Row(tables.eventJourneyExchangeDataDic, data_->dataID)) {
                FillReward(row->reward_id, true);
            }
            // The price is always dark in this state, as true is passed instead of canMake, and
            // the cost is an item: cost1Type is its id.
            SinglePrice(Resources().GetItemIcon(data_->cost1Type, eIconSize::small), data_->cost1,
                        true);
            break;
        case State::reform:
            FillReform();
            break;
        case State::upcycle:
            if (const auto* row = Row(tables.upcycleDataDic, data_->dataID)) {
                SetWearIconNameRank(row->design_wear_id);
                SinglePrice(Resources().GetWealthIcon(row->GetWealthType(), eIconSize::small),
                            row->cost, canMake);
            }
            MakeEffect(true, canMake);
            break;
        case State::jangWorkshop:
            if (const auto* row = Row(tables.jangWorkshopDataDic, data_->dataID)) {
                SetWearIconNameRank(row->design_wear_id);
                SinglePrice(Resources().GetWealthIcon(row->GetWealthType(), eIconSize::small),
                            row->cost, canMake);
            }
            MakeEffect(true, canMake);
            break;
        case State::clubExchange:
            FillClubExchange();
            break;
        case State::clubCraft:
            FillClubCraft();
            break;
        case State::theatreSewing:
            FillTheatreSewing();
            break;
    }
}

void CommonWearSlot::OnClickSlot() {
    if (data_ && data_->slotClickAction) {
        data_->slotClickAction(data_->Index());
        return;
    }
    // A tap without a callback is logged as an error, while the press, release and drag handlers
    // below treat a missing callback as normal and stay silent.
    engine::Log::Error(kTag, "slotClickAction is wrong");
}

void CommonWearSlot::OnPressSlot() {
    if (data_ && data_->slotPressAction) {
        data_->slotPressAction(data_->Index());
    }
}

void CommonWearSlot::OnReleaseSlot() {
    if (data_ && data_->slotReleaseAction) {
        data_->slotReleaseAction(data_->Index());
    }
}

void CommonWearSlot::OnDragStartSlot() {
    if (data_ && data_->slotDragStartAction) {
        data_->slotDragStartAction(data_->Index());
    }
}

void CommonWearSlot::OnDragEndSlot() {
    if (data_ && data_->slotDragEndAction) {
        data_->slotDragEndAction(data_->Index());
    }
}
