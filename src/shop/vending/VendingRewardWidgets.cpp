/*
 * Fills the cells and panels that show vending rewards: the results of a pick, the limited rewards
 * of a machine and the summary with its pick-again button. The owner of a grid adds one data
 * record per reward, and the grid hands that record to the cell's UpdateCell, which looks up
 * names, icons and ranks in the tables. An `initialized` flag on the record keeps the costly part
 * from being repeated for the same record. The summary asks VendingLogic how another pick could be
 * paid and sends the player's choice to UIVendingShop::BeginVendingPick.
 */
#include "shop/vending/VendingRewardWidgets.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "player/DataManager.h"
#include "shop/vending/UIVendingShop.h"
#include "shop/vending/VendingLogic.h"
#include "tables/TableText.h"
#include "tables/eUIPopup.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "VendingReward";
constexpr int kWearReward = 1;

using UIRefs::SetText;

using UIRefs::SetShown;

const TableManager::WearData* Wear(int wearId) {
    const auto& rows = TableManager::Instance().wearDataDic;
    const auto found = rows.find(wearId);
    return found != rows.end() ? &found->second : nullptr;
}

std::string WearIconName(int wearId) {
    const auto& rows = TableManager::Instance().wearUIDataDic;
    const auto found = rows.find(wearId);
    return found != rows.end() ? found->second.wear_icon : std::string();
}

// The wear's icon; a missing one is logged and leaves the icon as it was.
void SetWearIcon(const engine::Ref<engine::Texture>& icon, int wearId) {
    const std::string name = WearIconName(wearId);
    ResourceManager::TexturePtr texture = ResourceManager::Instance().GetWearIconTexture(name);
    if (!texture) {
        engine::Log::Error(kTag, "stricon : " + name);
        return;
    }
    if (icon) {
        icon->SetImage(std::move(texture));
    }
}

// At most one of the four marks is shown. Ranks below 5 hide them all, which includes the 0 that
// UpdateCell passes when the wear has no table row.
void SetGradeMarks(int rank, const engine::Ref<engine::GameObject>& star5,
                   const engine::Ref<engine::GameObject>& star6,
                   const engine::Ref<engine::GameObject>& star7,
                   const engine::Ref<engine::GameObject>& deco) {
    SetShown(star5, rank == 5);
    SetShown(star6, rank == 6);
    SetShown(star7, rank == 7);
    SetShown(deco, rank == 8);
}

// "{0:#,###}": the empty text for 0.
std::string Grouped(int count) {
    return TextFormat::Format("{0:#,###}", {count});
}

}  // namespace

// Stars are hidden first, so a widget drawn before with a higher rank keeps none of its extra
// ones. There are six objects, so ranks above 6 change the sprite instead of the number: rank 4
// shows four stars with "_1", rank 7 shows six with "_1_2", rank 8 six with "_1_3". Above 8 six
// stars show with the sprite they already had.
void SetVendingWearStar(const std::array<engine::Ref<engine::GameObject>, 6>& objGradeList, int num) {
    for (const auto& star : objGradeList) {
        SetShown(star, false);
    }
    if (num < 1) {
        return;
    }
    const char* suffix = num <= 6 ? "_1" : num == 7 ? "_1_2" : num == 8 ? "_1_3" : nullptr;
    const int shown = std::min(num, 6);
    for (int i = 0; i < shown; ++i) {
        const engine::Ref<engine::GameObject>& star = objGradeList[static_cast<size_t>(i)];
        if (!star) {
            continue;
        }
        star->SetActive(true);
        if (suffix != nullptr) {
            if (auto* sprite = star->GetComponent<engine::Sprite>()) {
                sprite->SetSpriteName(std::string("popup_icon_grade_star") + suffix);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// One reward of a pick

void VendingRewardItemSlot::MakeFx() {
    // Keeps the effect from piling up when a cell is filled again. For a pivot that starts with
    // one child, the first call makes it two and the next call returns here.
    if (!Fxpivot || Fxpivot->ChildCount() > 1) {
        return;
    }
    const engine::Template fx =
        ResourceManager::Instance().LoadAssetFxObj({}, "Fx_GetItem_common Variant02");
    fx.Instantiate(Fxpivot.Get());
}

void VendingRewardItemSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    UICommonGridCell2::UpdateCell(record);
    auto* data = dynamic_cast<Data*>(_data.get());
    if (data == nullptr) {
        engine::Log::Error(kTag, "cell data is null!");
        return;
    }
    const TableManager::VendingReward& row = data->reward;
    SetShown(objWear, row.wear_id != 0);
    SetShown(objPity, false);
    if (data->initialized) {
        return;
    }
    ResourceManager& resources = ResourceManager::Instance();
    const auto currency = [&](const char* icon, const char* name, int count) {
        if (texIcon) {
            texIcon->SetImage(resources.GetOtherIconTexture(icon, true));
        }
        SetText(lbName, Text(name));
        SetText(lbCount, Grouped(count));
    };
    // The first matching field decides what the cell shows, so a row is expected to carry one kind
    // of reward. A row with 5 hearts and 100 coins would show the hearts alone.
    if (row.heart >= 1) {
        currency("common_hud_heart_middle", "common_heart", row.heart);
    } else if (row.free_sapphire >= 1) {
        currency("common_hud_sapphire_middle", "common_free_sapphire", row.free_sapphire);
    } else if (row.coin >= 1) {
        currency("common_hud_coin_middle", "common_coin", row.coin);
    } else if (row.honor_coin >= 1) {
        currency("common_hud_honorCoin_middle", "common_honor_coin", row.honor_coin);
    } else if (row.upcycle_coin >= 1) {
        currency("common_hud_upcycleCoin_middle", "common_upcycle_coin", row.upcycle_coin);
    } else if (row.princess_coin >= 1) {
        currency("common_hud_princessCoin_middle", "common_princess_coin", row.princess_coin);
    } else if (row.wear_id != 0) {
        SetWearIcon(texIcon, row.wear_id);
        SetText(lbName, Text("wear_name_" + std::to_string(row.wear_id)));
        SetText(lbCount, Grouped(row.wear_cnt));
        const TableManager::WearData* wear = Wear(row.wear_id);
        const int rank = wear != nullptr ? wear->rank : 0;
        SetWearStar(rank);
        SetGradeMarks(rank, objStar5, objStar6, objStar7, objGradeDeco);
        SetShown(objNewMark, data->setNewMark);
        // Pity belongs to a machine and reward pair, so the check needs the machine id that
        // AddItemSlot stored in the record.
        SetShown(objPity, VendingLogic::IsPityReward(data->vending_id, row.id));
        SetShown(Fxpivot, true);
        MakeFx();
    } else if (row.item_id != 0) {
        const auto& ui = TableManager::Instance().itemUIDataDic;
        const auto found = ui.find(row.item_id);
        const std::string name = found != ui.end() ? found->second.icon_image : std::string();
        ResourceManager::TexturePtr icon = resources.GetOtherIconTexture(name, true);
        // A missing icon is logged and the empty texture is still handed to the image, unlike
        // SetWearIcon, which returns and leaves the icon untouched.
        if (!icon) {
            engine::Log::Error(kTag, "stricon  : " + name);
        }
        if (texIcon) {
            texIcon->SetImage(std::move(icon));
        }
        SetText(lbName, Text("item_name_" + std::to_string(row.item_id)));
        SetText(lbCount, Grouped(row.item_cnt));
    } else if (row.prop_id != 0) {
        if (texIcon) {
            texIcon->SetImage(resources.GetMyspacePropIcon(row.prop_id));
            texIcon->MakePixelPerfect();
        }
        SetText(lbName, Text("prop_name_" + std::to_string(row.prop_id)));
        SetText(lbCount, Grouped(row.prop_cnt));
    }
    // The wear branch sets the new mark itself; for other rewards it is hidden here, so a mark
    // from an earlier record does not stay on the cell.
    if (row.wear_id == 0) {
        SetShown(objNewMark, false);
    }
    data->initialized = true;
}

// ---------------------------------------------------------------------------------------------
// One limited reward of a machine

void VendingRewardInfoSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    UICommonGridCell2::UpdateCell(record);
    auto* data = dynamic_cast<Data*>(_data.get());
    if (data == nullptr) {
        engine::Log::Error(kTag, "cell data is null!");
        return;
    }
    // Done ahead of the `initialized` check, so a cell that gets an already drawn record is still
    // tied to that record's scroll view.
    if (dragView) {
        dragView->scrollView = data->scrollView;
    }
    if (data->initialized) {
        return;
    }
    const TableManager::VendingLimitedItem& item = data->limitedItem;
    // Type 1 is a wear and every other type is handled as a prop, here and in OnClickCell. A new
    // reward type would need its own branch in both places.
    SetShown(objWear, item.reward_type == kWearReward);
    DataManager& owned = DataManager::Instance();
    if (item.reward_type == kWearReward) {
        SetText(lbName, Text("wear_name_" + std::to_string(item.reward_id)));
        const TableManager::WearData* wear = Wear(item.reward_id);
        const int rank = wear != nullptr ? wear->rank : 0;
        SetWearStar(rank);
        SetShown(objGradeDeco, rank == 8);
        SetWearIcon(texIcon, item.reward_id);
        // Ownership is read when the record is first drawn. A wear gained later does not clear the
        // mark until a new record is made.
        SetShown(objUnowned, !owned.ServerWearDataDict.contains(item.reward_id));
    } else {
        SetText(lbName, Text("prop_name_" + std::to_string(item.reward_id)));
        if (texIcon) {
            texIcon->SetImage(ResourceManager::Instance().GetMyspacePropIcon(item.reward_id));
            texIcon->MakePixelPerfect();
        }
        bool held = false;
        // The inventory may be absent; `held` then stays false and the prop is shown as unowned.
        if (owned.serverMyspaceInventoryData) {
            for (const auto& prop : owned.serverMyspaceInventoryData->inventory_prop_list) {
                held = held || prop.prop_id == item.reward_id;
            }
        }
        SetShown(objUnowned, !held);
    }
    data->initialized = true;
}

void VendingRewardInfoSlot::OnClickCell() {
    auto* data = dynamic_cast<Data*>(_data.get());
    if (data == nullptr) {
        return;
    }
    const TableManager::Vending* machine = VendingLogic::FindVending(data->limitedItem.vending_id);
    if (machine == nullptr) {
        return;
    }
    // The vertical position of the list's panel, cut to a whole number (340.7 becomes 340), goes
    // to the list popup. It stays 0 when the slot has no grid or the grid has no panel.
    int offset = 0;
    if (data->parentGrid && data->parentGrid->panel) {
        offset = static_cast<int>(data->parentGrid->panel->Owner()->GetTransform().localPosition.y);
    }
    UIManager& ui = UIManager::Instance();
    // The list popup is requested before the item detail, and both requests depend on the machine
    // row found above; without it the click does nothing.
    ui.AddPopupDic(eUIPopup::UIPopupVendingRewardInfoList, Utils::ToParameter(*machine, offset));
    ui.AddPopup(eUIPopup::UIPopupCommonItemDetail,
                Utils::ToParameter(data->limitedItem.reward_id,
                                   data->limitedItem.reward_type == kWearReward ? eRewardType::Wear
                                                                                : eRewardType::Prop,
                                   1),
                false);
}

// ---------------------------------------------------------------------------------------------
// A group of limited rewards

void VendingRewardInfoGroup::UpdateCell(const UICommonGridCell2::Data& record) {
    UICommonGridCell2::UpdateCell(record);
    auto* data = dynamic_cast<Data*>(_data.get());
    if (data == nullptr || !grid) {
        engine::Log::Error(kTag, "cell data is null!");
        return;
    }
    const TableManager& tables = TableManager::Instance();
    // The inner grid is built once per record, while the title and the drag link below are
    // refreshed on every update.
    if (!data->initialized) {
        // The cell may still hold the slots of another group, so they are cleared before the new
        // ones are added.
        grid->ClearAbsolutely();
        // VendingRewardInfoSlot::OnClickCell reads its offset from this panel through parentGrid,
        // so it has to be set for the click to pass a position.
        grid->panel = data->panel;
        grid->onCellChanged = [](int, UICommonGridCell2* cell) {
            if (cell != nullptr && cell->data()) {
                cell->UpdateCell(*cell->data());
            }
        };
        const auto rows = tables.vendingLimitedItemDic.find(data->vending_id);
        if (rows != tables.vendingLimitedItemDic.end()) {
            for (const TableManager::VendingLimitedItem& item : rows->second) {
                // The table lists the limited items of the whole machine, so other groups are
                // skipped here: items in groups 1, 1 and 2 give two slots for group 1.
                if (item.group_id != data->group_id) {
                    continue;
                }
                auto slot = std::make_shared<VendingRewardInfoSlot::Data>();
                slot->scrollView = data->scrollView;
                slot->height = 202.0f;
                slot->width = 160.0f;
                slot->parentGrid = grid;
                slot->limitedItem = item;
                grid->AddItem(slot, false);
            }
        }
        // Has to follow the last AddItem and come before the height is read, as the record's size
        // is taken from the resized grid.
        grid->ResizeGrid();
        // The outer list learns the group's height from its content: a grid of 404 with a title of
        // 30 gives 404 + 30 + 50 = 484. Without a title label the middle part is 0.
        data->height = grid->widget()->Height() + (lbGroupTitle ? lbGroupTitle->Height() : 0.0f) + 50.0f;
        data->width = grid->widget()->Width();
        grid->UpdateAndApplyAllCells(false, false);
        data->initialized = true;
    }
    const auto group = tables.vendingProbGroupDic.find(data->group_id);
    SetText(lbGroupTitle, group != tables.vendingProbGroupDic.end() ? Text(group->second.name)
                                                                    : std::string());
    if (lbGroupTitle) {
        UICommonDragView* drag = lbGroupTitle->Owner()->GetComponent<UICommonDragView>();
        // Added when the title has none yet; later updates find the existing component and just
        // point it at the current scroll view.
        if (drag == nullptr) {
            drag = lbGroupTitle->Owner()->AddComponent<UICommonDragView>();
        }
        drag->scrollView = data->scrollView;
    }
    grid->UpdateAndApplyAllCells(false, false);
}

// ---------------------------------------------------------------------------------------------
// The summary of a pick

void UIVendingTotalRewardComp::Set(const TableManager::Vending& machine, int pickCount,
                                   const std::vector<TableManager::VendingReward>& rows,
                                   std::set<int>& newmarkRewardSet, UIAction confirm) {
    // Stored before the reward loop because AddItemSlot takes the machine id from it. With
    // `vending` still empty, the slots would get id 0 and the pity check would be made against the
    // wrong machine.
    vending = machine;
    pickCnt = pickCount;
    rewards = rows;
    confirmAction = std::move(confirm);
    SetText(lbPurchaseResult, Text("luckyshop_result_title"));
    if (grid) {
        grid->ClearAbsolutely();
        grid->onCellChanged = [](int, UICommonGridCell2* cell) {
            if (cell != nullptr && cell->data()) {
                cell->UpdateCell(*cell->data());
            }
        };
    }
    for (const TableManager::VendingReward& reward : rows) {
        // erase both asks and removes, so the caller's set changes. If reward 12 is in the set and
        // was drawn twice, the first slot gets the new mark and the second does not.
        const bool mark = newmarkRewardSet.erase(reward.id) > 0;
        AddItemSlot(reward, mark);
    }
    SetText(lbConfirmBtn, Text("common_confirm"));
    SetText(lbPickAgainBtn, Text("luckyshop_result_again"));

    const VendingLogic logic;
    // PickVending deducts the charge before it asks for the reward popup, so this choice already
    // reflects what the player has left. An empty result hides the button.
    const std::optional<VendingPayData> again = logic.GetFinalVendingPickData(machine, pickCnt);
    SetShown(objPickAgain, again.has_value());
    if (again) {
        // GetCost gives the price of one pick, so 10 picks at 30 show 300. A free pick has index 0
        // and cost 0, for which Grouped gives an empty text.
        SetText(lbPickAgainCost, Grouped(pickCnt * logic.GetCost(machine, again->costTypeIdx)));
        std::string icon;
        switch (*again->payType) {
            case eVendingPayType::FreeSapphire: icon = "common_hud_sapphire_icon"; break;
            case eVendingPayType::Coin: icon = "common_hud_coin_icon"; break;
            case eVendingPayType::InappSapphire: icon = "common_hud_inapp_sapphire_icon"; break;
            case eVendingPayType::Ticket: {
                const auto& ui = TableManager::Instance().itemUIDataDic;
                const auto found = ui.find(machine.ticket_item_id);
                icon = found != ui.end() ? found->second.icon_image : std::string();
                break;
            }
            // A free pick leaves `icon` empty, so the cost picture is not touched.
            default: break;
        }
        if (!icon.empty() && texPickAgainCost) {
            texPickAgainCost->SetImage(ResourceManager::Instance().GetOtherIconTexture(icon, true));
        }
    }
    const TableManager::Vending* current = VendingLogic::FindVending(machine.id);
    // The table's present row is preferred, and the copy passed in serves when the machine is no
    // longer found.
    const int mileage = current != nullptr ? current->mileage_id : machine.mileage_id;
    int gained = 0;
    for (const TableManager::VendingReward& reward : rows) {
        // Sums the mileage item over the rewards: two rows with 10 and 5 of it give 15. The test
        // against 0 is needed because rows without an item carry item_id 0 and would otherwise
        // match a machine without mileage.
        if (mileage != 0 && reward.item_id == mileage) {
            gained += reward.item_cnt;
        }
    }
    SetShown(objMiliege, gained > 0);
    if (gained > 0) {
        if (texMileage) {
            texMileage->SetImage(ResourceManager::Instance().GetItemIcon(mileage, eIconSize::middle));
        }
        SetText(lbOwnMiliegeLabel, Text("luckyshop_has_mileage"));
        SetText(lbOwnMiliege, std::to_string(DataManager::Instance().GetHaveItemCount(mileage)));
        SetText(lbGetMiliegeLabel, Text("luckyshop_gain_mileage"));
        SetText(lbGetMiliege, std::to_string(gained));
    }
}

void UIVendingTotalRewardComp::AddItemSlot(const TableManager::VendingReward& reward, bool setNew) {
    if (!grid) {
        return;
    }
    auto data = std::make_shared<VendingRewardItemSlot::Data>();
    data->reward = reward;
    data->setNewMark = setNew;
    data->vending_id = vending ? vending->id : 0;
    grid->AddItem(data, true, false);
}

void UIVendingTotalRewardComp::OnClickPickAgain() {
    if (!vending) {
        return;
    }
    // Machine and count are copied to locals first, because closing the popup may destroy this
    // component and its fields.
    const TableManager::Vending machine = *vending;
    const int count = pickCnt;
    // Closing the summary runs the after-pick handling of the pick it showed.
    UIManager::Instance().RemovePopup();
    // Asked again after the summary has closed, since the handling run by the closing may change
    // the holdings that Set based its offer on.
    const std::optional<VendingPayData> pay = VendingLogic().GetFinalVendingPickData(machine, count);
    // A free pick or a ticket starts at once. Sapphires, coins and the case where nothing is
    // affordable go on to the currency popup, where the player chooses.
    if (pay && (pay->Is(eVendingPayType::FreePick) || pay->Is(eVendingPayType::Ticket))) {
        UIVendingShop::BeginVendingPick(machine.id, count, *pay);
        return;
    }
    const int id = machine.id;
    // The callback captures the id and the count by value, as it runs after this method and
    // possibly this component are gone.
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupVendingCurrencySelect,
        Utils::ToParameter(id, count,
                           std::function<void(const VendingPayData&)>(
                               [id, count](const VendingPayData& chosen) {
                                   UIVendingShop::BeginVendingPick(id, count, chosen);
                               })),
        false);
}
