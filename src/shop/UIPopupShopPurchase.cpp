/*
 * Shows one product with a count and a total, then carries its purchase through to the server's
 * answer. SetData picks one of four modes, and that mode's setter fills the widgets and stores the
 * record that the later steps read. ShopBuyItem takes the count from CountToSend and sends the
 * request, either directly or as the continuation of a balance check or sapphire confirmation.
 * Answers are applied to the shared DataManager, except that a currency-shop answer is handed to
 * the UIShop page. SetData has to come before ShopBuyItem, because the stored type and record
 * decide what is sent.
 */
#include "shop/UIPopupShopPurchase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "analytics/FirebaseLogManager.h"
#include "closet/UIClosetItemDetail.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/eClubCraftMaterialType.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/state/academy/DispatchRecords.h"
#include "player/state/club/ClubRecords.h"
#include "player/state/shop/VendingData.h"
#include "shop/UIShop.h"
#include "tables/TableText.h"
#include "tables/eItemType.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupShopPurchase";

using UIRefs::SetText;

// Without page info this gives the enum's zero value, so callers can compare or switch on the
// result with no null test of their own.
eUIPage CurrentPage() {
    const auto info = UIManager::Instance().GetCurrentUIBaseInfo();
    return info ? info->pageEnum : eUIPage{};
}

using Material = eClubCraftMaterialType;

// The pool a sapphire amount is paid from, whole; null when neither covers it.
bool FreePoolCovers(int amount) {
    // Looks at the free balance alone. The caller tests the in-app balance itself when this is
    // false.
    return DataManager::Instance().m_cMyInfo->free_sapphire >= amount;
}

// A bought vehicle or teammate. The server's new pools are the price taken, so they are applied
// first; one the player already holds is logged and left, the rest stored and shown.
template <class Reply, class Store>
void ApplyDispatchPurchase(const ParameterArray& results, eDispatchItem kind, int id, int price,
                           bool inapp, const char* what, Store store,
                           std::vector<RewardInfo> (*rewards)(int)) {
    // A missing or differently typed reply ends the whole step here: no balance, record, popup or
    // log entry is touched.
    const auto* reply = UIParam::Get<Reply>(results, 0);
    if (reply == nullptr) {
        return;
    }
    DataManager& data = DataManager::Instance();
    // These are absolute balances from the reply, in-app first and free second, so the price must
    // not be subtracted as well.
    data.m_cMyInfo->SetSapphire(reply->sapphire.inapp_sapphire, reply->sapphire.free_sapphire);
    // This test has to stay ahead of store, which adds the very record it looks for; afterwards
    // every purchase would look like a duplicate.
    if (data.HasDispatchItem(kind, id)) {
        engine::Log::Warning(kTag, std::string("already has ") + what + " : " + std::to_string(id));
        return;
    }
    store(data, *reply);
    UIManager& ui = UIManager::Instance();
    ui.SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards(id)));
    if (CurrentPage() == eUIPage::UIDispatch) {
        ui.CurrentPageInstanceRefresh();
    }
    // The paying pool arrives as a parameter because the balances were already overwritten above
    // and can no longer tell which one was charged.
    FirebaseLogManager::Instance().OnDispatchBuyItem(kind, id, inapp, price);
}

}  // namespace

// Sets the texts for the shop and dispatch modes. SetData later replaces the title for a ticket or
// a donation, and the button text for a donation, so this has to run first.
void UIPopupShopPurchase::OnAwake() {
    UIPopup::OnAwake();
    SetText(Title, Text("common_buying2"));
    SetText(BuyButtonTag, Text("common_buying"));
}

// Stores the mode, resets the parts that only some modes show, and passes the remaining parameters
// to that mode's setter. A record of the wrong type is skipped, which leaves the matching optional
// as it was.
void UIPopupShopPurchase::SetData(const ParameterArray& param) {
    // Openers pass the kind as the enum or as its number.
    if (const eType* kind = UIParam::Get<eType>(param, 0)) {
        type = *kind;
    } else {
        // With no usable first parameter the kind becomes 0, which is the shop mode.
        type = static_cast<eType>(UIParam::GetOr<int>(param, 0, 0));
    }
    if (itemSelectDescLabel) {
        itemSelectDescLabel->Owner()->SetActive(type == eType::itemSelect);
    }
    // Hidden for every mode first; SetShop turns it on again for a design paper only.
    if (designPaperObj) {
        designPaperObj->SetActive(false);
    }
    switch (type) {
        case eType::shop:
            if (const auto* row = UIParam::Get<TableManager::ShopData>(param, 1)) {
                SetShop(*row, UIParam::GetOr<int>(param, 2, 1));
            }
            break;
        case eType::dispatch:
            // The record's own type tells a vehicle from a teammate. The kind is passed along here
            // because SetDispatch receives only the base record.
            if (const auto* vehicle = UIParam::Get<TableManager::DispatchVehicle>(param, 1)) {
                SetDispatch(*vehicle, eDispatchItem::vehicle);
            } else if (const auto* mate = UIParam::Get<TableManager::DispatchTeammate>(param, 1)) {
                SetDispatch(*mate, eDispatchItem::teammate);
            }
            break;
        case eType::itemSelect:
            SetItemSelect(UIParam::GetOr<int>(param, 1, 0), UIParam::GetOr<int>(param, 2, 1));
            break;
        case eType::clubCraftDev:
            if (const auto* material = UIParam::Get<TableManager::ClubCraftDevMatData>(param, 1)) {
                SetClubCraftDev(*material);
            }
            break;
    }
}

void UIPopupShopPurchase::SetPriceIcon(std::shared_ptr<const engine::TextureAsset> picture) {
    if (!wealthIcon) {
        return;
    }
    // The size is fixed after the picture is set, so currency and item icons of any dimensions
    // fill the same 64 by 64 square.
    wealthIcon->SetImage(std::move(picture));
    wealthIcon->SetSize({kPriceIconSize, kPriceIconSize});
}

void UIPopupShopPurchase::SetPicture(std::shared_ptr<const engine::TextureAsset> picture) {
    if (!ItemImg) {
        return;
    }
    // A null picture is logged but still assigned below, so the image of an earlier product is not
    // kept under a new name.
    if (picture == nullptr) {
        engine::Log::Warning(kTag, "can not found texture");
    }
    ItemImg->SetImage(std::move(picture));
}

void UIPopupShopPurchase::SetShop(const TableManager::ShopData& row, int start) {
    // Stored before the stepper is set up, because OnChangedCount reads the unit price from it.
    data = row;
    const bool design = row.GetUserItemType() == eUserItemType::item &&
                        row.GetItemType() == eItemType::design_paper;
    // The stepper callbacks capture this reference and test it on each call, so a reference that
    // has become null is skipped instead of used.
    engine::Ref<UIPopupShopPurchase> self(this);
    if (uiCount) {
        uiCount->Init(
            true,
            [self](int value) {
                if (self) {
                    self->OnChangedCount(value);
                }
            },
            start, 1, design ? 1 : kMaxShopCount);
        // A design paper has the range 1 to 1, so minimum and maximum buttons would do nothing.
        // Other rows range from 1 to 99 and keep them.
        uiCount->EnableMinMaxButtons(!design);
        // Only a design paper answers a step outside its range with a toast. Other rows get an
        // empty action, which also clears a handler set for an earlier design paper.
        uiCount->SetOutOfRangeCount(design ? UIAction([self] {
            if (self) {
                self->OnOutOfRangeCount();
            }
        })
                                           : UIAction());
    }
    ResourceManager& resources = ResourceManager::Instance();
    // For a row paid with an item, pay_type is an item id, the same one ShopBuyItem counts in the
    // inventory. Otherwise the price is in a wealth type.
    SetPriceIcon(row.IsPayBuyItem() ? resources.GetItemIcon(row.pay_type, eIconSize::icon)
                                    : resources.GetWealthIcon(row.GetWealthType(), eIconSize::icon));
    const TableManager& tables = TableManager::Instance();
    SetText(ItemName, tables.GetStringName(row.GetUserItemType(), row.product_id));
    if (row.GetUserItemType() == eUserItemType::wear) {
        SetPicture(resources.GetWearIcon(row.product_id));
    } else if (design) {
        if (designPaperObj) {
            designPaperObj->SetActive(true);
        }
        // A design paper is pictured by the wear it crafts, not by its own icon. When no wear is
        // found, a null picture goes to SetPicture, which logs it.
        const TableManager::WearData* made = tables.GetResultWearByCraft(row.product_id);
        SetPicture(made != nullptr ? resources.GetWearIcon(made->id) : nullptr);
    } else {
        SetPicture(resources.GetItemIcon(row.product_id, eIconSize::icon));
    }
}

// A dispatch item is sold singly, so no stepper callback runs in this mode and the count and price
// labels are written here directly.
void UIPopupShopPurchase::SetDispatch(const TableManager::DispatchItem& item, eDispatchItem kind) {
    dispatchData = item;
    dispatchKind = kind;
    if (uiCount) {
        // CountToSend answers 1 for this mode before it looks at the stepper, so hiding it does
        // not block the purchase.
        uiCount->Owner()->SetActive(false);
    }
    ResourceManager& resources = ResourceManager::Instance();
    // The free sapphire icon stands for either pool; which one pays is worked out only in
    // DispatchItemBuy.
    SetPriceIcon(resources.GetWealthIcon(eWealthType::free_sapphire, eIconSize::icon));
    SetPicture(resources.GetDispatchItemIcon(kind, item.id, eIconSize::icon));
    SetText(ItemName, TableManager::Instance().GetStringDispatchItemName(kind, item.id));
    SetText(BuyCount, "1");
    SetText(Price, TextFormat::ToString(item.price, "N0"));
}

void UIPopupShopPurchase::SetItemSelect(int tableId, int start) {
    // Kept even if the lookup below fails. UseItemSelectTicket repeats the lookup with this id and
    // sends nothing when the row is absent.
    itemSelectTableId = tableId;
    SetText(Title, Text("count_select_title"));
    SetText(itemSelectDescLabel, Text("change_count_select_desc"));
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.itemSelectTicketDataDic.find(tableId);
    if (row == tables.itemSelectTicketDataDic.end()) {
        engine::Log::Error(kTag, "can not found select ticket id : " + std::to_string(tableId));
        return;
    }
    const TableManager::ItemSelectTicketData& ticket = row->second;
    ResourceManager& resources = ResourceManager::Instance();
    // Type 1 means select_obj_id is a wear; any other value is treated as an item.
    const bool wear = ticket.ticket_type == 1;
    std::string name = tables.GetStringName(wear ? eUserItemType::wear : eUserItemType::item,
                                            ticket.select_obj_id);
    // A count of 5 is shown as the name followed by x5, while a count of 0 leaves the bare name.
    if (ticket.select_obj_cnt > 0) {
        name = TextFormat::Format("{0} x{1}", {name, ticket.select_obj_cnt});
    }
    SetText(ItemName, name);
    SetPicture(wear ? resources.GetWearIcon(ticket.select_obj_id)
                    : resources.GetItemIcon(ticket.select_obj_id, eIconSize::icon));
    SetPriceIcon(resources.GetItemIcon(ticket.ticket_id, eIconSize::icon));
    if (uiCount) {
        engine::Ref<UIPopupShopPurchase> self(this);
        // The upper limit is the number of tickets held, as each selection uses one. With no
        // tickets the limit is 0 and CountToSend refuses to send.
        uiCount->Init(
            true,
            [self](int value) {
                if (self) {
                    self->OnChangedItemSelectCount(value);
                }
            },
            start, 1, DataManager::Instance().GetHaveItemCount(ticket.ticket_id));
        uiCount->EnableMinMaxButtons(false);
    }
}

// Works in donation units of material_cnt pieces each. The result is the smaller of what the
// development still lacks and what the player's holdings can pay, and never below 0.
int UIPopupShopPurchase::ClubCraftDevMaxCount(const TableManager::ClubCraftDevMatData& material) {
    // Guards the division at the end; a unit of zero pieces allows no donation.
    if (material.material_cnt == 0) {
        return 0;
    }
    DataManager& store = DataManager::Instance();
    const PlayerData& me = *store.m_cMyInfo;
    // What the development still needs of this material.
    int given = 0;
    // The lookup takes two steps: dev_id finds the development record, and that record's own id
    // finds its progress list. If either is absent, nothing counts as given yet.
    const auto dev = store.serverClubCraftDevDataDic.find(material.dev_id);
    if (dev != store.serverClubCraftDevDataDic.end()) {
        const auto progress = store.serverClubCraftDevProgDataDic.find(dev->second.id);
        if (progress != store.serverClubCraftDevProgDataDic.end()) {
            for (const ServerClubCraftDevProgData& entry : progress->second) {
                // Type and value must both match, since two entries can share the item or wear
                // type and differ only in which one they ask for.
                if (entry.material_type == material.material_type &&
                    entry.material_value == material.material_value) {
                    given = entry.material_check_count;
                    break;
                }
            }
        }
    }
    const int needed = material.material_check_count - given;
    int held = 0;
    switch (static_cast<Material>(material.material_type)) {
        // The pools are not added together, as a payment comes whole from one. With 50 free, 300
        // in-app and a unit of 100, held is 300 and pays for 3 units; with 60 and 70 it is 0.
        case Material::sapphire:
            held = me.free_sapphire >= material.material_cnt     ? me.free_sapphire
                   : me.inapp_sapphire >= material.material_cnt ? me.inapp_sapphire
                                                                : 0;
            break;
        case Material::honorCoin: held = me.honor_coin; break;
        case Material::princessCoin: held = me.princess_coin; break;
        case Material::upcycleCoin: held = me.upcycle_coin; break;
        case Material::coin: held = me.coin; break;
        // One copy of a wear is always kept back.
        case Material::wear: held = store.GetHaveWearCount(material.material_value) - 1; break;
        case Material::item: held = store.GetHaveItemCount(material.material_value); break;
    }
    // For example, a target of 10 with 4 given needs 6 units; holding 450 at 100 a unit pays for
    // 4, so the result is 4. The floor of 0 covers a development given more than its target, and
    // the -1 held when the player has no copy of a wear.
    return std::max(0, std::min(needed, held / material.material_cnt));
}

void UIPopupShopPurchase::SetClubCraftDev(const TableManager::ClubCraftDevMatData& material) {
    clubMatData = material;
    SetText(BuyButtonTag, Text("club_craft_design_dev_give_confirm"));
    SetText(Title, Text("club_craft_design_dev_give"));
    eRewardType reward =
        Utils::ConvertClubCraftMatTypeToRewardType(static_cast<Material>(material.material_type));
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The same choice of pool as in ClubCraftDevMaxCount: the in-app reward is shown only when the
    // free pool cannot pay one unit and the in-app pool can.
    if (static_cast<Material>(material.material_type) == Material::sapphire &&
        me.free_sapphire < material.material_cnt && me.inapp_sapphire >= material.material_cnt) {
        reward = eRewardType::InappSapphire;
    }
    const RewardInfo::UIData shown =
        RewardInfo::GetRewardUIData(reward, material.material_value, eIconSize::icon);
    SetText(ItemName, TextFormat::Format("{0} x{1}", {shown.name, material.material_cnt}));
    SetPicture(shown.texture);
    // The donated material is also what is paid, so product and price share one picture.
    SetPriceIcon(shown.texture);
    if (uiCount) {
        engine::Ref<UIPopupShopPurchase> self(this);
        // When nothing more can be given, the maximum is 0. The popup still opens with a count of
        // 1, but CountToSend then yields none.
        uiCount->Init(
            true,
            [self](int value) {
                if (self) {
                    self->OnChangedClubCraftDevCount(value);
                }
            },
            1, 1, ClubCraftDevMaxCount(material));
        uiCount->EnableMinMaxButtons(false);
    }
}

void UIPopupShopPurchase::OnChangedCount(int value) {
    SetText(BuyCount, TextFormat::ToString(value, "N0"));
    if (data) {
        // The total is the row's price times the count, so a price of 250 at count 3 shows 750.
        SetText(Price, TextFormat::ToString(data->GetPrice() * value, "N0"));
    }
}

// Price and count are the same number here, because one ticket is spent per selection.
void UIPopupShopPurchase::OnChangedItemSelectCount(int value) {
    SetText(BuyCount, TextFormat::ToString(value, "N0"));
    SetText(Price, TextFormat::ToString(value, "N0"));
}

void UIPopupShopPurchase::OnChangedClubCraftDevCount(int value) {
    SetText(BuyCount, TextFormat::ToString(value, "N0"));
    if (clubMatData) {
        // The price is in pieces, not units: 3 units of 20 pieces show 60.
        SetText(Price, TextFormat::ToString(value * clubMatData->material_cnt, "N0"));
    }
}

void UIPopupShopPurchase::OnOutOfRangeCount() {
    UIManager::Instance().SetToastPopup(Text("txt_craft_item_check"));
}

void UIPopupShopPurchase::OnClickClose() {
    engine::Log::Info(kTag, "ClickClose");
    UIManager::Instance().RemovePopup();
}

// Every request takes its count from here, not from the label. In a range of 1 to 3, a stepper at
// 5 gives 3 and one at 0 gives 1.
std::optional<int> UIPopupShopPurchase::CountToSend() const {
    if (type == eType::dispatch) {
        return 1;
    }
    if (!uiCount) {
        return std::nullopt;
    }
    // The stepper shows its opener's count unclamped; only a count in range is bought.
    const int count = std::clamp(uiCount->count, uiCount->Min(), std::max(uiCount->Min(), uiCount->Max()));
    // With a maximum of 0, the upper bound above is raised to the minimum, since std::clamp
    // requires bounds in order. That turns the count into 1, so the maximum has to be tested
    // separately to refuse the purchase.
    if (count < 1 || uiCount->Max() < 1) {
        return std::nullopt;
    }
    return count;
}

// Checks whether the price can be paid and sends the request for the current mode. A sapphire
// price passes its request to CheckSapphireUse as a continuation instead of sending it at once.
void UIPopupShopPurchase::ShopBuyItem() {
    const std::optional<int> sent = CountToSend();
    if (!sent) {
        engine::Log::Warning(kTag, "no count to buy");
        return;
    }
    const int count = *sent;
    UIManager& ui = UIManager::Instance();
    DataManager& store = DataManager::Instance();
    engine::Ref<UIPopupShopPurchase> self(this);
    switch (type) {
        case eType::shop: {
            if (!data) {
                return;
            }
            // A copy, because send may run later from the sapphire confirmation and must still
            // hold the row and count the total was worked out from.
            const TableManager::ShopData row = *data;
            const int total = row.GetPrice() * count;
            auto send = [self, row, count] {
                NetworkManager::Instance().RequestShopBuyitem(
                    row.id, count, row.exhibit_type, [self](const ParameterArray& results) {
                        if (self) {
                            self->RequestShopBuyitemCallBack(results);
                        }
                    });
            };
            if (row.IsPayBuyItem()) {
                // An item price is checked against the inventory, as CheckWealth below deals only
                // with wealth types. A shortage shows a message and sends nothing.
                if (store.GetHaveItemCount(row.pay_type) < total) {
                    ui.SetCommonSelectPopup(Text("txt_good_error"), Text("toast_lack_money"), {});
                    return;
                }
                send();
                return;
            }
            if (row.GetWealthType() == eWealthType::total_sapphire) {
                UIManager::Instance().CheckSapphireUse(total, send);
                return;
            }
            // Currencies other than sapphires need no confirmation, so the request goes out as
            // soon as the balance check passes.
            if (ui.CheckWealth(row.GetWealthType(), total)) {
                send();
            }
            return;
        }
        case eType::dispatch:
            if (dispatchData) {
                // The price is passed without a multiplier because the count in this mode is fixed
                // at 1.
                UIManager::Instance().CheckSapphireUse(dispatchData->price, [self] {
                    if (self) {
                        self->DispatchItemBuy();
                    }
                });
            }
            return;
        case eType::itemSelect:
            UseItemSelectTicket();
            return;
        case eType::clubCraftDev:
            if (!clubMatData) {
                return;
            }
            if (static_cast<Material>(clubMatData->material_type) == Material::sapphire) {
                // The confirmation needs the total in sapphires, so 4 units of 50 ask for 200.
                // ClubCraftDevItemGive takes the count from the stepper again when it runs.
                UIManager::Instance().CheckSapphireUse(clubMatData->material_cnt * count, [self] {
                    if (self) {
                        self->ClubCraftDevItemGive();
                    }
                });
                return;
            }
            ClubCraftDevItemGive();
            return;
    }
}

// Expects two numbers and then the JSON reply. The reply goes to the mission listeners as text and
// then to the shop page; the popup changes no balance or inventory itself.
void UIPopupShopPurchase::RequestShopBuyitemCallBack(const ParameterArray& param) {
    const boost::json::value* reply = UIParam::Get<boost::json::value>(param, 2);
    if (reply == nullptr) {
        return;
    }
    NetworkManager::MissionAnswered().Emit(boost::json::serialize(*reply));
    // Null when another page is current, in which case only the mission listeners receive the
    // reply.
    if (UIShop* shop = UIManager::Instance().GetCurrentPageInstance<UIShop>()) {
        shop->CompleteShopBuyItem(UIParam::GetOr<int>(param, 0, 0), UIParam::GetOr<int>(param, 1, 0),
                                  *reply);
    }
}

void UIPopupShopPurchase::DispatchItemBuy() {
    if (!dispatchData) {
        return;
    }
    // The callbacks below capture this copy and the pool flag, not the popup, so the purchase is
    // still applied if the popup has closed before the answer arrives.
    const TableManager::DispatchItem item = *dispatchData;
    const bool teammate = dispatchKind == eDispatchItem::teammate;
    // Which pool pays, as the spend confirmation chose it: the in-app one when the free one falls
    // short.
    const bool inapp = DataManager::Instance().m_cMyInfo->free_sapphire < item.price;
    NetworkManager& net = NetworkManager::Instance();
    if (teammate) {
        net.RequestGetDispatchTeammate(
            [item, inapp](const ParameterArray& results) {
                ApplyDispatchPurchase<RecvGetDispatchTeammate>(
                    results, eDispatchItem::teammate, item.id, item.price, inapp, "teammate",
                    [](DataManager& store, const RecvGetDispatchTeammate& reply) {
                        // Keyed by teammate_id, the table's id for the teammate, not by an id of
                        // the stored record. The vehicle branch follows the same rule.
                        store.serverDispatchTeamMateDic.insert_or_assign(
                            reply.teammate.teammate_id, reply.teammate);
                    },
                    &RewardInfo::CreateRewardListByDispatchTeammate);
            },
            item.id);
        return;
    }
    net.RequestGetDispatchVehicle(
        [item, inapp](const ParameterArray& results) {
            ApplyDispatchPurchase<RecvGetDispatchVehicle>(
                results, eDispatchItem::vehicle, item.id, item.price, inapp, "vehicle",
                [](DataManager& store, const RecvGetDispatchVehicle& reply) {
                    store.serverDispatchVehicleDic.insert_or_assign(reply.vehicle.vehicle_id,
                                                                    reply.vehicle);
                },
                &RewardInfo::CreateRewardListByDispatchVehicle);
        },
        item.id);
}

void UIPopupShopPurchase::UseItemSelectTicket() {
    const std::optional<int> count = CountToSend();
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.itemSelectTicketDataDic.find(itemSelectTableId);
    if (!count || row == tables.itemSelectTicketDataDic.end()) {
        return;
    }
    // Copied so that the callback still knows the ticket and the count sent, whatever the popup
    // shows by then.
    const TableManager::ItemSelectTicketData ticket = row->second;
    const int used = *count;
    engine::Ref<UIPopupShopPurchase> self(this);
    NetworkManager::Instance().RequestItemSelect(
        [self, ticket, used](const ParameterArray& results) {
            ParameterArray forward = results;
            // The order matters: ItemSelectCallBack reads the reply at index 0, the ticket id at 1
            // and the number used at 2.
            forward.emplace_back(ticket.ticket_id);
            forward.emplace_back(used);
            if (self) {
                self->ItemSelectCallBack(forward);
            }
        },
        ticket.ticket_id, ticket.select_obj_id, used);
}

// Turns the reply into a single reward, takes the used tickets off, updates the pages and shows
// the reward popup.
void UIPopupShopPurchase::ItemSelectCallBack(const ParameterArray& param) {
    const auto* result = UIParam::Get<RecvItemSelectReward>(param, 0);
    if (result == nullptr) {
        return;
    }
    const int ticketId = UIParam::GetOr<int>(param, 1, 0);
    const int used = UIParam::GetOr<int>(param, 2, 0);
    DataManager& store = DataManager::Instance();
    std::vector<RewardInfo> rewards;
    // A nonzero item_id marks an item reward; zero means the reward is the wear in wear_id.
    if (result->item_id != 0) {
        // The reply's cnt is treated as the new total, so the gain is its difference from the
        // local count: 5 in the reply against 3 held shows 2. This must be worked out before
        // OnGainedReward receives the list.
        RewardInfo reward(eRewardType::Item, result->cnt - store.GetHaveItemCount(result->item_id),
                          result->item_id, false);
        reward.isNew = store.IsHaveUserItem(eUserItemType::item, result->item_id);
        rewards.push_back(reward);
    } else {
        RewardInfo reward(eRewardType::Wear, result->cnt - store.GetHaveWearCount(result->wear_id),
                          result->wear_id, false);
        reward.isNew = store.IsHaveUserItem(eUserItemType::wear, result->wear_id);
        reward.sortId = result->id;
        reward.isNewCollectionWear = store.CheckNewCollectionWear(result->wear_id);
        rewards.push_back(reward);
    }
    // The tickets are taken off before the detail page updates, so the page can read the reduced
    // number.
    store.ChangeNormalItemNum(ticketId, -used);
    UIManager& ui = UIManager::Instance();
    if (UIClosetItemDetail* detail = ui.GetCurrentPageInstance<UIClosetItemDetail>()) {
        detail->ItemSelectResultUpdate();
    }
    // Receives the list by pointer and so has to run before the next statement moves the list into
    // the popup.
    store.OnGainedReward(&rewards, true, false);
    ui.SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), {}, [] {
        UIManager& live = UIManager::Instance();
        // The page is looked up again when this callback runs, because it may differ from the one
        // that was current when the answer came.
        switch (CurrentPage()) {
            case eUIPage::UIClosetItemDetail:
                if (UIClosetItemDetail* detail = live.GetCurrentPageInstance<UIClosetItemDetail>()) {
                    detail->ItemSelectResultComplete();
                }
                break;
            case eUIPage::UICreationTheaterMessenger:
            case eUIPage::UIDesign:
                live.CurrentPageInstanceRefresh();
                break;
            default:
                break;
        }
    });
}

void UIPopupShopPurchase::ClubCraftDevItemGive() {
    const std::optional<int> count = CountToSend();
    if (!count || !clubMatData) {
        return;
    }
    // The answer handler needs the type, value and unit of the material that was sent, so it works
    // on this copy and uses the popup only to close it.
    const TableManager::ClubCraftDevMatData material = *clubMatData;
    engine::Ref<UIPopupShopPurchase> self(this);
    NetworkManager::Instance().RequestPostClubCraftDev(
        material.dev_id, material.material_type, *count, material.material_value,
        [self, material, count](const ParameterArray& results) {
            const auto* reply = UIParam::Get<RecvClubCraftDevPost>(results, 0);
            if (reply == nullptr) {
                return;
            }
            DataManager& store = DataManager::Instance();
            const ServerClubCraftDevData dev =
                answer::Read<ServerClubCraftDevData>(reply->dev_data, "dev_data").value_or(ServerClubCraftDevData{});
            // Logged against the balances before the gift is taken from them.
            FirebaseLogManager::Instance().OnClubWorkshop_Development(*count, *reply, material);
            // A completed development is dropped from the liked set.
            if (dev.complete_yn == "Y") {
                store.serverClubCraftLikeDataSet.erase(dev.dev_id);
            }
            // The record is stored under dev_id and its progress under the record's own id, the
            // two keys ClubCraftDevMaxCount follows. Changing one without the other would make the
            // remaining need wrong.
            store.serverClubCraftDevDataDic.insert_or_assign(dev.dev_id, dev);
            store.serverClubCraftDevProgDataDic.insert_or_assign(
                dev.id, answer::Read<std::vector<ServerClubCraftDevProgData>>(reply->dev_prog_data,
                                                                     "dev_prog_data")
                            .value_or(std::vector<ServerClubCraftDevProgData>{}));
            // The amount charged comes from the reply, not from count times material_cnt, so the
            // local holdings follow what the server took.
            const int taken = reply->consume_cnt;
            PlayerData& me = *store.m_cMyInfo;
            switch (static_cast<Material>(material.material_type)) {
                case Material::sapphire:
                    // The free pool pays if it covers the whole amount, otherwise the in-app pool
                    // does; the amount is never split between them.
                    if (FreePoolCovers(taken)) {
                        me.UseFreeSapphire(taken);
                    } else if (me.inapp_sapphire >= taken) {
                        me.UseInappSapphire(taken);
                    }
                    me.SetSapphire(me.inapp_sapphire, me.free_sapphire);
                    break;
                case Material::wear:
                    store.UseWearItem(material.material_value, taken);
                    break;
                case Material::item:
                    store.ChangeNormalItemNum(material.material_value, -taken);
                    break;
                case Material::honorCoin:
                case Material::princessCoin:
                case Material::upcycleCoin:
                case Material::coin:
                    // ChangeWealth takes a signed change, hence the minus sign. The four coin
                    // types share this path once the material type is converted to a wealth type.
                    store.ChangeWealth(material.ConvertMatTypeToWealthType(), -taken, false);
                    break;
            }
            // Comes after the records and holdings are updated, so the page redraws from the new
            // values. It runs whether or not the popup still exists.
            UIManager::Instance().CurrentPageInstanceRefresh();
            if (self) {
                self->OnClose();
            }
        });
}
