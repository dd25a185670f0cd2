/*
 * Shows one exchange offer with its reward and price, sends the trade to the server and books the
 * answer into the cached player data. SetData must run first: it resolves the row for the current
 * popupState into a reward and up to two prices, which SetReward and SetCost then draw.
 * OnClickExchange checks those same price fields against the cached stock before it sends the
 * request that belongs to the state. Each state has its own callback, which updates the cache,
 * builds the reward entries and hands them to the common reward popup. The page underneath is
 * redrawn only when that popup is confirmed.
 */
#include "shop/exchange/UIPopupExchangeShopPurchase.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "player/state/club/ClubRecords.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "player/state/craft/TheatreRecords.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableText.h"
#include "tables/eUserItemType.h"
#include "tables/eItemType.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIPopupExchangeShopPurchase";
// Used while the player holds enough of the price item; SetCost switches to plain red when the
// stock is short.
constexpr const char* kPriceColour = "555555";
// The item type whose picture is its large image in the reward view.
constexpr int kLargePictureItemType = 6;

using State = UIPopupExchangeShopPurchase::eState;

const TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

using UIRefs::SetShown;
using UIRefs::SetText;
std::string Grouped(int value) { return TextFormat::ToString(value, "N0"); }

// Accepts a null object and returns null for a missing key or a value that is not an object, so
// lookups can be chained without a check at each step.
const boost::json::object* Member(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = object != nullptr ? object->if_contains(key) : nullptr;
    return value != nullptr ? value->if_object() : nullptr;
}
// Reads a whole number that may arrive as a signed number, an unsigned number or a string of
// digits. A missing key, a fraction or any other type gives nullopt, which callers either turn
// into 0 or take as "not part of this answer".
std::optional<std::int64_t> Number(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_int64()) {
        return value->get_int64();
    }
    if (value->is_uint64()) {
        return static_cast<std::int64_t>(value->get_uint64());
    }
    // The string must be digits from start to end: "120" gives 120, while "12a", "-5", an empty
    // string and a number too big for 64 bits all fall through to nullopt.
    if (value->is_string()) {
        const std::string_view text = value->get_string();
        std::uint64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size()) {
            return static_cast<std::int64_t>(parsed);
        }
    }
    return std::nullopt;
}
// Ids are unsigned 64-bit. One above the signed range turns negative inside Number and this cast
// brings it back: 9223372036854775809 passes through as -9223372036854775807 and comes out
// unchanged. A missing id becomes 0.
std::uint64_t InstanceId(const boost::json::object& wear) {
    return static_cast<std::uint64_t>(Number(wear, "id").value_or(0));
}

// The common reward popup that ends a trade: its confirm redraws the page the trade was made on.
void ShowRewards(std::vector<RewardInfo> rewards) {
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), {},
        [] { UIManager::Instance().CurrentPageInstanceRefresh(); }, 0, {}, true);
}

// A price paid, taken off the cached stock; a price slot without an item takes nothing.
void TakeItems(int itemId, int count) {
    if (itemId != 0) {
        Data().ChangeNormalItemNum(itemId, -count);
    }
}

}  // namespace

const char* UIPopupExchangeShopPurchase::StateName(eState state) {
    switch (state) {
        case State::eventJourneyExchange: return "eventJourneyExchange";
        case State::clubExchange: return "clubExchange";
        case State::theatreSewing: return "theatreSewing";
    }
    return "unknown";
}

void UIPopupExchangeShopPurchase::OnAwake() {
    UIPopup::OnAwake();
    // The second price starts hidden because most of the work is done with one; SetCost shows it
    // again only for a row with a second price item.
    SetShown(cost2Obj, false);
    SetText(titleLabel, Text("content_name_eventchange"));
    SetText(purchaseButtonLabel, Text("txt_event_stage_shop_change"));
}

// Writes an error line made of the state, the exchange id, the reward id when there is one, and
// the reason, for example "clubExchange exchange_id : 12 reward_id : 340 the row holds no reward".
// It changes nothing on the popup.
void UIPopupExchangeShopPurchase::RefreshLog(const char* what, int rewardId) const {
    std::string line = std::string(StateName(popupState)) + " exchange_id : " +
                       std::to_string(exchangeId);
    if (rewardId != 0) {
        line += " reward_id : " + std::to_string(rewardId);
    }
    engine::Log::Error(kTag, line + " " + what);
}

// Parameters are the exchange id, the state and an optional sub id. In the theatreSewing state the
// first is the id of the wear to be made, not a row id, and the sub id is the key of the sewing
// list that FindTheatreRow searches.
void UIPopupExchangeShopPurchase::SetData(const ParameterArray& param) {
    exchangeId = UIParam::GetOr<int>(param, 0, 0);
    popupState = UIParam::GetOr<State>(param, 1, State::eventJourneyExchange);
    if (param.size() > 2) {
        subId = UIParam::GetOr<int>(param, 2, 0);
    }
    const TableManager& tables = Tables();
    int rewardId = 0;
    switch (popupState) {
        case State::eventJourneyExchange: {
            const auto row = tables.eventJourneyExchangeDataDic.find(exchangeId);
            if (row != tables.eventJourneyExchangeDataDic.end()) {
                rewardId = row->second.reward_id;
                // An event row holds only the amount. The item to pay with belongs to the event
                // journey that owns the row's exchange group, so it is looked up there and stays 0
                // when no journey matches.
                const auto journey = tables.GetEventJourneyByExchangedId(row->second.exchange_group);
                cost1Id = journey ? journey->item_id : 0;
                cost1 = row->second.exchange_count;
            }
            break;
        }
        case State::clubExchange: {
            const auto row = tables.clubExchangeDataDic.find(exchangeId);
            if (row != tables.clubExchangeDataDic.end()) {
                rewardId = row->second.reward_id;
                cost1Id = row->second.ex_item_1_id;
                cost1 = row->second.ex_item_1_cnt;
                cost2Id = row->second.ex_item_2_id;
                cost2 = row->second.ex_item_2_cnt;
            }
            break;
        }
        case State::theatreSewing: {
            if (const auto row = FindTheatreRow()) {
                // A sewing row names the wear itself, so rewardId is a wear id here, while in the
                // other two states it is a key for RewardInfo::CreateRewardList.
                rewardId = row->result_wear_id;
                cost1Id = row->material_1_id;
                cost1 = row->material_1_cnt;
                cost2Id = row->material_2_id;
                cost2 = row->material_2_cnt;
            }
            break;
        }
        default:
            RefreshLog("has no reward data", 0);
            return;
    }
    // Catches both a row that was not found, since rewardId then keeps its starting 0, and a row
    // whose reward is 0. Nothing is drawn in either case.
    if (rewardId == 0) {
        RefreshLog("has no reward", 0);
        return;
    }
    // The sewing reward is built by hand as one piece of the wear. Passing its id to
    // CreateRewardList would look up a wear id as if it were a reward id.
    const std::vector<RewardInfo> rewards =
        popupState == State::theatreSewing
            ? std::vector<RewardInfo>{RewardInfo(eRewardType::Wear, 1, rewardId, false)}
            : RewardInfo::CreateRewardList(rewardId);
    if (rewards.size() != 1) {
        // A row is one reward; an empty list or a row of two has nothing this popup can show.
        RefreshLog(rewards.empty() ? "the row holds no reward" : "the row holds two rewards",
                   rewardId);
        return;
    }
    SetReward(rewards.front());
    SetCost();
}

// Fills one of two panels: itemInfo for currencies and items, wearInfo for wears. Currency and
// item cases return from inside the switch, so only a wear gets past it; a type not handled here
// leaves both panels as they were.
void UIPopupExchangeShopPurchase::SetReward(const RewardInfo& reward) {
    const bool isWear = reward.rewardType == eRewardType::Wear;
    // Shared by all the non-wear cases. It captures the reward by reference, which is fine because
    // it is only called before SetReward returns.
    auto currency = [&](const char* picture, const std::string& name) {
        SetShown(itemInfo, true);
        SetShown(wearInfo, false);
        if (itemImage) {
            itemImage->SetImage(ResourceManager::Instance().GetOtherIconTexture(picture, true));
        }
        SetText(itemCountLabel, Grouped(reward.Count));
        SetText(itemNameLabel, name);
    };
    switch (reward.rewardType) {
        case eRewardType::FreeSapphire:
            currency("common_hud_sapphire_middle", Text("common_free_sapphire"));
            return;
        case eRewardType::Coin: currency("common_hud_coin_middle", Text("common_coin")); return;
        case eRewardType::Heart: currency("common_hud_heart_middle", Text("common_heart")); return;
        case eRewardType::PrincessCoin:
            currency("common_hud_princessCoin_middle", Text("common_princess_coin"));
            return;
        case eRewardType::InappSapphire:
            currency("common_hud_inapp_sapphire_middle", Text("common_inapp_sapphire"));
            return;
        case eRewardType::Item: {
            const TableManager& tables = Tables();
            const auto item = tables.itemDataDic.find(reward.Id);
            const auto ui = tables.itemUIDataDic.find(reward.Id);
            std::string picture;
            if (ui != tables.itemUIDataDic.end()) {
                const bool large =
                    item != tables.itemDataDic.end() && item->second.type == kLargePictureItemType;
                picture = large ? ui->second.large_image : ui->second.middle_image;
            }
            currency(picture.c_str(), Text("item_name_" + std::to_string(reward.Id)));
            return;
        }
        default: break;
    }
    if (!isWear) {
        return;
    }
    SetShown(itemInfo, false);
    SetShown(wearInfo, true);
    SetShown(haveObj, true);
    if (mannequin) {
        mannequin->SetSelectItem(reward.Id);
    }
    // A wear without a table row gets a rank of 0 on the star grid instead of stopping the
    // drawing.
    const auto wear = Tables().wearDataDic.find(reward.Id);
    if (starGrid) {
        starGrid->Set(wear != Tables().wearDataDic.end() ? wear->second.rank : 0);
    }
    SetText(haveCountLabel,
            TextFormat::Format(Text("txt_event_stage_item_count"),
                               {Data().GetUserItemCount(eUserItemType::wear, reward.Id)}));
    SetText(wearNameLabel, Text("wear_name_" + std::to_string(reward.Id)));
}

// Draws the prices from the fields SetData filled, so it has to come after them. The grid is
// repositioned last because showing cost2Obj changes what it has to lay out.
void UIPopupExchangeShopPurchase::SetCost() {
    auto draw = [](int itemId, int amount, const engine::Ref<engine::Texture>& icon,
                   const engine::Ref<engine::Label>& label) {
        if (icon) {
            icon->SetImage(ResourceManager::Instance().GetItemIcon(itemId, eIconSize::small));
            icon->MakePixelPerfect();
        }
        if (label) {
            label->SetText(Grouped(amount));
            // The colour follows the same Holds test that OnClickExchange uses, so a red price is
            // one the click will refuse. Holding exactly the amount is enough: 5 held for a price
            // of 5 is not red.
            label->SetColor(Holds(itemId, amount) ? Utils::HexToColor(kPriceColour)
                                                  : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        }
    };
    draw(cost1Id, cost1, cost1Icon, cost1CountLabel);
    if (cost2Id != 0) {
        SetShown(cost2Obj, true);
        draw(cost2Id, cost2, cost2Icon, cost2CountLabel);
    }
    if (costGroupGrid) {
        costGroupGrid->Reposition();
    }
}

bool UIPopupExchangeShopPurchase::Holds(int itemId, int count) {
    return Data().GetUserItemCount(eUserItemType::item, itemId) >= count;
}

// Searches the sewing list stored under subId for the row whose result wear is exchangeId and
// returns a copy. If two rows made the same wear, the first would win. An unknown subId or wear
// gives nullopt.
std::optional<TableManager::TheatreSewing> UIPopupExchangeShopPurchase::FindTheatreRow() const {
    const auto rows = Tables().theatreSewingDic.find(subId);
    if (rows == Tables().theatreSewingDic.end()) {
        return std::nullopt;
    }
    for (const TableManager::TheatreSewing& row : rows->second) {
        if (row.result_wear_id == exchangeId) {
            return row;
        }
    }
    return std::nullopt;
}

void UIPopupExchangeShopPurchase::OnClickExchange() {
    UIManager& ui = UIManager::Instance();
    NetworkManager& network = NetworkManager::Instance();
    // The callbacks run when the server answers, which may be after the popup is gone. Each
    // captures this reference and tests it before use; a raw this could be left dangling.
    engine::Ref<UIPopupExchangeShopPurchase> self(this);
    switch (popupState) {
        case State::eventJourneyExchange:
            if (!Holds(cost1Id, cost1)) {
                ui.SetToastPopup(Text("txt_item_error"));
                return;
            }
            network.RequestEventExchange(exchangeId, [self](const ParameterArray& result) {
                if (self) {
                    self->RequestEventExchangeCallBack(result);
                }
            });
            return;
        case State::clubExchange: {
            // A second item id of 0 means the row has a single price, so the second stock test is
            // left out.
            if (!Holds(cost1Id, cost1) || (cost2Id != 0 && !Holds(cost2Id, cost2))) {
                ui.SetToastPopup(Text("txt_item_error"));
                return;
            }
            const auto& member = Data().serverUserClubMember;
            network.RequestPostClubExchange(
                [self](const ParameterArray& result) {
                    if (self) {
                        self->ClubExchangeCallback(result);
                    }
                },
                member ? member->club_id : 0, exchangeId);
            return;
        }
        case State::theatreSewing: {
            if (!Holds(cost1Id, cost1) || !Holds(cost2Id, cost2)) {
                ui.SetToastPopup(Text("txt_item_error"));
                return;
            }
            const auto row = FindTheatreRow();
            if (!row) {
                return;
            }
            // The callback keeps its own copy of the row, so the materials it deducts are those of
            // the row that was requested, whatever the popup's fields hold by then. The server is
            // sent the row's id, not the wear id kept in exchangeId.
            const TableManager::TheatreSewing found = *row;
            network.RequestPostTheatreSewing(found.id, [self, found](const ParameterArray& result) {
                const auto* answer = UIParam::Get<RecvPostTheatreSewing>(result, 0);
                if (self && answer != nullptr) {
                    self->TheatreSewingCallback(found, *answer);
                }
            });
            return;
        }
    }
}

// Must run before the wear is written to the cache, because the gain and both "new" flags are
// worked out against what the player held until now. With 2 held and a newCount of 3 the entry
// shows 1; after the write it would show 0.
RewardInfo UIPopupExchangeShopPurchase::WearEntry(int wearId, std::uint64_t instanceId,
                                                  int newCount) {
    DataManager& data = Data();
    RewardInfo entry;
    entry.rewardType = eRewardType::Wear;
    entry.Id = wearId;
    entry.sortId = instanceId;
    entry.Count = newCount - data.GetUserItemCount(eUserItemType::wear, wearId);
    entry.isNewCollectionWear = data.CheckNewCollectionWear(wearId);
    entry.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
    return entry;
}

// Books an event exchange. Every kind of reward is optional in the answer and those present are
// gathered into one list. The wear and item counts are new totals, turned into gains by
// subtracting the cached stock.
void UIPopupExchangeShopPurchase::RequestEventExchangeCallBack(const ParameterArray& result) {
    const auto* answer = UIParam::Get<boost::json::value>(result, 0);
    if (answer == nullptr) {
        return;
    }
    const boost::json::object* msg = Member(answer->if_object(), "msg");
    DataManager& data = Data();
    PlayerData& me = *data.m_cMyInfo;
    std::vector<RewardInfo> rewards;
    if (const boost::json::object* wear = Member(msg, "wear_reward")) {
        ServerWearData record;
        record.id = InstanceId(*wear);
        record.wear_id = static_cast<int>(Number(*wear, "wear_id").value_or(0));
        record.cnt = static_cast<int>(Number(*wear, "cnt").value_or(0));
        record.user_id = me.user_id;
        const RewardInfo entry = WearEntry(record.wear_id, record.id, record.cnt);
        // A wear that completes a collection set is stored by the reward popup, which shows it.
        if (!entry.isNewCollectionWear) {
            data.RefreshWearItem(record);
        }
        rewards.push_back(entry);
    }
    if (const boost::json::object* item = Member(msg, "item_reward")) {
        const int id = static_cast<int>(Number(*item, "item_id").value_or(0));
        // With 10 held and a cnt of 15 the gain is 5, and that 5 is both shown and added to the
        // stock. The gain has to be taken before ChangeNormalItemNum moves the count it is
        // measured from.
        const int gained = static_cast<int>(Number(*item, "cnt").value_or(0)) -
                           data.GetUserItemCount(eUserItemType::item, id);
        rewards.emplace_back(eRewardType::Item, gained, id, false);
        data.ChangeNormalItemNum(id, gained);
    }
    if (msg != nullptr) {
        // The coin number is passed on as the amount gained, with no balance subtracted, unlike
        // the two sapphire numbers below.
        if (const auto coin = Number(*msg, "coin")) {
            rewards.emplace_back(eRewardType::Coin, static_cast<int>(*coin),
                                 static_cast<int>(*coin), false);
            me.SetCoinAdded(static_cast<int>(*coin));
        }
        // Both sapphire numbers are new balances, so each is compared with its own cached balance
        // and the differences are summed into one entry. If the free balance goes from 100 to 130
        // and the in-app one stays at 50, the popup shows 30. A sum of zero or less shows no
        // entry, though the balances are still updated.
        int sapphires = 0;
        if (const auto pool = Number(*msg, "free_sapphire")) {
            const int difference = static_cast<int>(*pool) - me.free_sapphire;
            me.SetFreeSapphireAdded(difference);
            sapphires += difference;
        }
        if (const auto pool = Number(*msg, "inapp_sapphire")) {
            const int difference = static_cast<int>(*pool) - me.inapp_sapphire;
            me.SetInAppSapphireAdded(difference);
            sapphires += difference;
        }
        if (sapphires > 0) {
            rewards.emplace_back(eRewardType::FreeSapphire, sapphires, sapphires, false);
        }
    }
    TakeItems(cost1Id, cost1);
    // The list is moved into the reward popup below, so the log needs a copy taken first.
    const std::vector<RewardInfo> logged = rewards;
    if (!rewards.empty()) {
        ShowRewards(std::move(rewards));
    }
    FirebaseLogManager::Instance().OnEventExchangeShop(cost1Id, cost1, logged);
    // Passes the whole answer on as text, so that listeners of this signal can read it for
    // themselves.
    NetworkManager::MissionAnswered().Emit(boost::json::serialize(*answer));
}

// Books a club exchange. No price is deducted here from the popup's fields: the answer's item_list
// carries the counts left after the trade, and the cache is brought to those.
void UIPopupExchangeShopPurchase::ClubExchangeCallback(const ParameterArray& result) {
    const auto* answer = UIParam::Get<boost::json::value>(result, 0);
    const boost::json::object* msg =
        answer != nullptr ? Member(answer->if_object(), "msg") : nullptr;
    const boost::json::object* wear = Member(msg, "wear_reward");
    if (wear == nullptr) {
        // The club's answer always names the wear; without it nothing of the trade is known.
        engine::Log::Error(kTag, "club exchange answer without wear_reward : " +
                                     std::to_string(exchangeId));
        return;
    }
    DataManager& data = Data();
    // msg needs no null check here, since a wear could only be found inside an existing msg.
    if (const boost::json::value* items = msg->if_contains("item_list");
        items != nullptr && items->is_array()) {
        for (const boost::json::value& element : items->get_array()) {
            if (const boost::json::object* item = element.if_object()) {
                const int id = static_cast<int>(Number(*item, "item_id").value_or(0));
                const int held = static_cast<int>(Number(*item, "cnt").value_or(0));
                // ChangeNormalItemNum takes a difference, so the count left is turned into one: 10
                // in the cache and 7 in the answer gives -3.
                data.ChangeNormalItemNum(id, held - data.GetUserItemCount(eUserItemType::item, id));
            }
        }
    }
    ServerWearData record;
    record.id = InstanceId(*wear);
    record.wear_id = static_cast<int>(Number(*wear, "wear_id").value_or(0));
    record.cnt = static_cast<int>(Number(*wear, "cnt").value_or(0));
    record.user_id = data.m_cMyInfo->user_id;
    const RewardInfo entry = WearEntry(record.wear_id, record.id, record.cnt);
    if (!entry.isNewCollectionWear) {
        data.RefreshWearItem(record);
    }
    ShowRewards({entry});
}

// Books a sewing. The answer is read only for the wear, so both materials are deducted using the
// amounts in the requested row.
void UIPopupExchangeShopPurchase::TheatreSewingCallback(const TableManager::TheatreSewing& row,
                                                        const RecvPostTheatreSewing& answer) {
    DataManager& data = Data();
    TakeItems(row.material_1_id, row.material_1_cnt);
    TakeItems(row.material_2_id, row.material_2_cnt);
    // WearEntry is called for its ids and "new" flags, which must be read before RefreshWearItem
    // below. The 0 is only a filler: the Count it leads to is replaced right after.
    RewardInfo entry = WearEntry(answer.reward_data.wear_id, answer.reward_data.id, 0);
    // A sewing makes one wear, whatever the player held before.
    entry.Count = 1;
    if (!entry.isNewCollectionWear) {
        data.RefreshWearItem(answer.reward_data);
    }
    ShowRewards({entry});
    FirebaseLogManager::Instance().OnEventTheaterSewingExchange(
        {{row.material_1_id, row.material_1_cnt}, {row.material_2_id, row.material_2_cnt}}, entry);
}
