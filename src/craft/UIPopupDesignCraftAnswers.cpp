// The craft popup's requests and what each answer changes on the client.

#include <string>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/TolerantConverters.h"
#include "craft/CraftRules.h"
#include "craft/UIDesign.h"
#include "craft/UIPopupDesignCraft.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/club/ClubRecords.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIPopupDesignCraft";
using State = eDesignPageState;

// The pointer leads into the table's own entry rather than to a copy, and an unknown id gives null
// without adding anything to the map, so callers test it before they read a price or an amount.
template <class Map>
const typename Map::mapped_type* Row(const Map& map, int id) {
    const auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

DataManager& Data() { return DataManager::Instance(); }
PlayerData& Me() { return *DataManager::Instance().m_cMyInfo; }
// Reads the cached state, so a gain worked out as the server's new total minus this count is right
// only while the made wear has not been refreshed yet.
int Wears(int id) { return Data().GetUserItemCount(eUserItemType::wear, id); }

// The raw JSON answers carry the made wear under "msg". If the root is not an object or has no
// such member, the record is returned as it was constructed.
ServerWearData MadeWear(const boost::json::value& envelope) {
    ServerWearData wear;
    if (const auto* root = envelope.if_object()) {
        if (const auto* msg = root->if_contains("msg")) {
            ReadGameRecord(*msg, wear);
        }
    }
    return wear;
}

UIDesign* DesignPage() { return UIManager::Instance().GetCurrentPageInstance<UIDesign>(); }

// Takes a positive total. UseSapphire expects the amount to spend, SetCoinAdded a signed change,
// hence the minus; any other currency leaves the cached state as it is.
void PayPrice(eWealthType type, int total) {
    if (type == eWealthType::total_sapphire) {
        Me().UseSapphire(total);
    } else if (type == eWealthType::coin) {
        Me().SetCoinAdded(-total);
    }
}

// Both new flags are read from the cached state at the moment of the call, so the reward has to be
// built before RefreshWearItem stores the wear.
RewardInfo WearReward(const ServerWearData& wear, int count) {
    RewardInfo reward;
    reward.rewardType = eRewardType::Wear;
    reward.Id = wear.wear_id;
    reward.sortId = wear.id;
    reward.Count = count;
    reward.isNew = !Data().IsHaveUserItem(eUserItemType::wear, wear.wear_id);
    reward.isNewCollectionWear = Data().CheckNewCollectionWear(wear.wear_id);
    return reward;
}

}  // namespace

void UIPopupDesignCraft::SendCraft() {
    NetworkManager& net = NetworkManager::Instance();
    engine::Ref<UIPopupDesignCraft> weak(this);
    // Turns a handler into a network callback, so the checks shared by the six answers stand in
    // one place. The callback holds a Ref instead of a raw this: if the popup is gone when the
    // answer comes, Get() gives null and no handler runs.
    auto answer = [weak](void (UIPopupDesignCraft::*handle)(const ParameterArray&)) {
        return [weak, handle](ParameterArray p) {
            UIPopupDesignCraft* live = weak.Get();
            if (live == nullptr) {
                return;
            }
            // An answer with no parameters or an empty first one counts as a failure. A filled one
            // can still hold another type than expected, which is why the handlers check
            // UIParam::Get for null as well.
            if (p.empty() || !p.front().has_value()) {
                live->OnCraftFailed();
                return;
            }
            (live->*handle)(p);
        };
    };
    switch (type) {
        case Type::Design:
            net.RequestMakeWearFromDesignPopup(makeId, count_, 0, 0, 0,
                                               answer(&UIPopupDesignCraft::OnDesignAnswer));
            break;
        case Type::Upcycle:
            net.RequestUpcycle(makeId, count_, answer(&UIPopupDesignCraft::OnUpcycleAnswer));
            break;
        case Type::SoulRealization:
            net.RequestMakeWearFromSoulPopup(makeId, count_,
                                             answer(&UIPopupDesignCraft::OnSoulAnswer));
            break;
        case Type::Reform:
            net.RequestClothReform(makeId, count_, answer(&UIPopupDesignCraft::OnReformAnswer));
            break;
        case Type::ClubCraft:
            net.RequestPostClubCraft(makeId, count_,
                                     answer(&UIPopupDesignCraft::OnClubCraftAnswer));
            break;
        case Type::SecretLabStudy:
            // The study is keyed by makeItemIndex, which holds its recipe id; the other five types
            // send makeId.
            net.RequestPostSecretLabMaterial(makeItemIndex, count_,
                                             answer(&UIPopupDesignCraft::OnSecretLabAnswer));
            break;
    }
}

// Reports the craft, then takes the cost off the cached state. The amounts come from the result
// table row of the made wear and are multiplied by count_: a cloth_cnt of 5 for 3 pieces changes
// the cloth by -15.
void UIPopupDesignCraft::OnDesignAnswer(const ParameterArray& p) {
    const auto* envelope = UIParam::Get<boost::json::value>(p, 0);
    if (envelope == nullptr) {
        OnCraftFailed();
        return;
    }
    AnalyticsTool::CraftItem(static_cast<int>(State::DesignCraft), makeItemIndex, count_);
    Unlock();
    AchievementEventManager::Instance().MissionUpdate(*envelope);
    const ServerWearData wear = MadeWear(*envelope);
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft(static_cast<int>(State::DesignCraft),
                                                        wear.wear_id, count_);
    // The key is the wear id in the answer, not makeId. Without a row the deductions are skipped
    // and an error is logged, while the result popup further down still opens.
    const auto* row = Row(TableManager::Instance().wearCraftMaterialResultDic, wear.wear_id);
    if (row == nullptr) {
        engine::Log::Error(kTag, "Can't found made item id : " + std::to_string(wear.wear_id));
    } else {
        Data().ChangeNormalItemNum(row->cloth_type, -row->cloth_cnt * count_);
        for (const auto& [id, need] : {std::pair{row->material_wear_id_1, row->material_wear_cnt_1},
                                       std::pair{row->material_wear_id_2, row->material_wear_cnt_2},
                                       std::pair{row->material_wear_id_3, row->material_wear_cnt_3}}) {
            // The table has three fixed material slots, and one with id 0 or no needed amount is
            // skipped. UseWearItem takes the amount to remove as a positive number, unlike
            // ChangeNormalItemNum above, which takes a signed change.
            if (id != 0 && need > 0) {
                Data().UseWearItem(id, need * count_);
            }
        }
        PayPrice(row->GetWealthType(), currency0Value * count_);
    }
    if (UIDesign* page = DesignPage()) {
        page->OpenItemCraftResultPopup(wear);
    }
}

void UIPopupDesignCraft::OnUpcycleAnswer(const ParameterArray& p) {
    const auto* made = UIParam::Get<RecvProcessDesign>(p, 0);
    if (made == nullptr) {
        OnCraftFailed();
        return;
    }
    Unlock();
    // The answer's cnt is the new owned total: with 2 pieces in the cached state and a cnt of 5
    // the gain is 3.
    const int gain = made->cnt - Wears(made->wear_id);
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft(static_cast<int>(State::Upcycle),
                                                        made->wear_id, gain);
    AnalyticsTool::CraftItem(static_cast<int>(State::Upcycle), made->wear_id, gain);
    if (const auto* row = Row(TableManager::Instance().upcycleDataDic, made->wear_id)) {
        Data().ChangeWealth(row->GetWealthType(), -(row->cost * count_), false);
        Data().ChangeWealth(eWealthType::upcycle_coin, -(row->upcycle_coin_cnt * count_), false);
        Data().ChangeNormalItemNum(row->cloth_type, -(row->cloth_cnt * count_));
    } else {
        engine::Log::Error(kTag, "Can't found made item id : " + std::to_string(made->wear_id));
    }
    if (UIDesign* page = DesignPage()) {
        page->OpenItemCraftResultPopup(*made);
    }
}

void UIPopupDesignCraft::OnSoulAnswer(const ParameterArray& p) {
    const auto* envelope = UIParam::Get<boost::json::value>(p, 0);
    if (envelope == nullptr) {
        OnCraftFailed();
        return;
    }
    AchievementEventManager::Instance().MissionUpdate(*envelope);
    const ServerWearData wear = MadeWear(*envelope);
    const int gain = wear.cnt - Wears(wear.wear_id);
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft(static_cast<int>(State::SoulRealization),
                                                        wear.wear_id, gain);
    if (const auto* row = Row(TableManager::Instance().soulDic, wear.wear_id)) {
        // Only cost types 1 (sapphire) and 2 (coins) are paid; another value takes no currency,
        // though the cloth and brand items are still deducted.
        if (row->cost_type == 2) {
            Me().SetCoinAdded(-(row->cost * count_));
        } else if (row->cost_type == 1) {
            Me().UseSapphire(row->cost * count_);
        }
        Data().ChangeNormalItemNum(row->cloth_type, -(row->cloth_cnt * count_));
        Data().ChangeNormalItemNum(row->brand_item_id, -(row->brand_item_cnt * count_));
    }
    if (UIDesign* page = DesignPage()) {
        page->OpenItemCraftResultPopup(wear);
    }
    AnalyticsTool::CraftItem(static_cast<int>(State::SoulRealization), wear.wear_id, gain);
}

void UIPopupDesignCraft::OnReformAnswer(const ParameterArray& p) {
    const auto* envelope = UIParam::Get<boost::json::value>(p, 0);
    const auto* row = Row(TableManager::Instance().clothReformDataDic, makeItemIndex);
    // The row is found through makeItemIndex, not through the answer, and both are checked before
    // the first change, so a failure here leaves the cached amounts untouched.
    if (envelope == nullptr || row == nullptr) {
        OnCraftFailed();
        return;
    }
    ServerWearData wear = MadeWear(*envelope);
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft(static_cast<int>(State::Reform),
                                                        wear.wear_id, count_);
    const int total = currency0Value * count_;
    if (row->cost_type == 1) {
        Me().UseSapphire(total);
    } else {
        Me().SetCoinAdded(-total);
    }
    Data().ChangeNormalItemNum(row->cloth_type, -(row->cloth_cnt * count_));
    Data().ChangeNormalItemNum(row->item_id, -(row->item_cnt * count_));
    // Each piece consumes one source wear, so count_ is the whole amount and no per-piece count is
    // applied.
    Data().UseWearItem(row->wear_id, count_);
    // The request's own handler passes the answer to the mission hub once, after this callback.
    wear.cnt = Wears(wear.wear_id) + count_;
    const RewardInfo reward = WearReward(wear, count_);
    if (!reward.isNewCollectionWear) {
        Data().RefreshWearItem(wear);
    }
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(1, reward), {},
        [] {
            // The page is looked up when the popup calls back rather than captured now, because
            // another page may be current by then.
            if (UIDesign* page = DesignPage()) {
                page->ReformComplete();
            }
        },
        0, {}, true);
    AnalyticsTool::CraftItem(static_cast<int>(State::Reform), wear.wear_id, count_);
}

void UIPopupDesignCraft::OnClubCraftAnswer(const ParameterArray& p) {
    const auto* answer = UIParam::Get<RecvClubCraftPost>(p, 0);
    if (answer == nullptr) {
        OnCraftFailed();
        return;
    }
    const ServerWearData& made = answer->wear_result;
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft(static_cast<int>(State::ClubCraft),
                                                        made.wear_id, count_);
    if (const auto* mats = Row(TableManager::Instance().clubCraftMatDataListDic, makeId)) {
        for (const auto& mat : *mats) {
            const int amount = mat.material_cnt * count_;
            if (mat.material_type == 1) {
                if (Data().IsEnoughWealth(eWealthType::free_sapphire, amount)) {
                    Me().UseFreeSapphire(amount);
                } else {
                    Me().UseInappSapphire(amount);
                }
            } else if (mat.material_type == 6) {
                Data().UseWearItem(mat.material_value, amount);
            } else if (mat.material_type == 7) {
                Data().ChangeNormalItemNum(mat.material_value, -amount);
            } else if (mat.material_type >= 2 && mat.material_type <= 5) {
                // Types 2 to 5 are currencies, for which the conversion picks the wealth type;
                // wears (6) and items (7) carry their id in material_value. A type outside 1 to 7
                // is ignored.
                Data().ChangeWealth(mat.ConvertMatTypeToWealthType(), -amount, false);
            }
        }
    }
    // A made.cnt of 4 with 3 in the cached state shows a reward of 1. The refresh below stores the
    // new total, so the subtraction has to come first.
    const RewardInfo reward = WearReward(made, made.cnt - Wears(made.wear_id));
    if (!reward.isNewCollectionWear) {
        Data().RefreshWearItem(made);
    }
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(1, reward), {}, {}, 0, {}, true);
    if (UIDesign* page = DesignPage()) {
        page->RefreshCanMake();
    }
}

// The study's answer carries new totals for what was spent, so currencies and items are brought to
// those values rather than reduced by a table amount times count_.
void UIPopupDesignCraft::OnSecretLabAnswer(const ParameterArray& p) {
    const auto* answer = UIParam::Get<RecvPostSecretLabMaterial>(p, 0);
    if (answer == nullptr) {
        OnCraftFailed();
        return;
    }
    RecvReward reward;
    ReadGameRecord(answer->reward_info, reward);
    // This list goes to the analytics and is made before any cached value changes; the one that is
    // granted and shown is created anew after the totals and items are in place.
    const std::vector<RewardInfo> before = RewardInfo::CreateRewardList(&reward);
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft_SecretLabStudy(makeItemIndex, *answer,
                                                                       count_, before);
    PlayerData& me = Me();
    // -1 stands for a currency the answer leaves alone. 0 is a real total and is stored.
    if (answer->coin != -1) me.SetCoin(answer->coin);
    if (answer->honor_coin != -1) me.SetHonorCoin(answer->honor_coin);
    if (answer->princess_coin != -1) me.SetPrincessCoin(answer->princess_coin);
    if (answer->upcycle_coin != -1) me.SetUpcycleCoin(answer->upcycle_coin);
    if (answer->free_sapphire != -1) {
        // The new total is turned into a difference, because both calls take an amount: from a
        // cached 100, an answer of 80 spends 20 and one of 130 adds 30.
        if (answer->free_sapphire < me.free_sapphire) {
            me.UseFreeSapphire(me.free_sapphire - answer->free_sapphire);
        } else {
            me.SetFreeSapphireAdded(answer->free_sapphire - me.free_sapphire);
        }
    }
    std::vector<ServerItemData> items;
    ReadGameRecord(answer->items, items);
    for (const ServerItemData& item : items) {
        if (item.item_id != 0) {
            Data().RefreshItem(item);
        }
    }
    std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(&reward);
    Data().OnGainedReward(&rewards, false, false);
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), {}, {}, 0, {}, true);
    if (UIDesign* page = DesignPage()) {
        page->RefreshSecretLabStudyScrollSlots();
    }
}
