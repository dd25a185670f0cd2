/*
 * Decides how a vending pick is paid, sends it and applies the server's answer. The payment choice
 * reads the machine's table row and the player's holdings in DataManager, and the button state is
 * built on that same choice. A successful pick runs in a fixed order: request, deduction of the
 * charge, top bar refresh, update of the vending and achievement data, cut scene, reward popup,
 * then the caller's callback. The steps after the answer work on copies, because the cut scene and
 * the popup may end after the request's callback has returned. An unknown machine or an unusable
 * answer reaches the caller as an empty result.
 */
#include "shop/vending/VendingLogic.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/DateTime.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/json_record.h"
#include "core/TutorialGate.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/layers.h"
#include "player/state/missions/MissionRecords.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/eUserItemType.h"
#include "story/CommonCutSceneScript.h"
#include "ui/ITopBar.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

// The first runner's step tutorial of the lucky shop.
constexpr int kLuckyShopTutorialStep = 4;

constexpr const char* kTag = "VendingLogic";
// Order matters to the payment choice: a later affordable slot overwrites an earlier one, so
// walking 3, 2, 1 leaves slot 1 as the winner.
constexpr std::array<int, 3> kSlotsDown{3, 2, 1};
constexpr std::array<int, 3> kSlotsUp{1, 2, 3};

// GetPayType casts raw table numbers without checking them, so this test keeps None, FreePick and
// values outside the enum out of the payment choice.
bool IsPaySlotType(eVendingPayType type) {
    return type == eVendingPayType::InappSapphire || type == eVendingPayType::FreeSapphire ||
           type == eVendingPayType::Coin || type == eVendingPayType::Ticket;
}

// When the machine's last free pick was, or none when it never had one.
std::optional<DateTime> LastFreePick(int vending_id) {
    const auto& picks = DataManager::Instance().serverVendingFreePick;
    const auto found = picks.find(vending_id);
    if (found == picks.end()) {
        return std::nullopt;
    }
    return DateTime::ParseTolerant(found->second.last_free_pick_time);
}

// A delay of 0 means the machine has no free pick. Otherwise the delay counts hours from the last
// free pick, and the comparison is strict: with a delay of 24 and a last pick on Monday at 10:00,
// the pick is not due on Tuesday at exactly 10:00 but is a moment later. A machine without a
// recorded free pick is due at once.
bool FreePickDueAt(const TableManager::Vending& vending, const DateTime& now) {
    if (vending.free_pick_delay == 0) {
        return false;
    }
    const std::optional<DateTime> last = LastFreePick(vending.id);
    return !last || last->AddHours(vending.free_pick_delay) < now;
}

std::vector<AchievementServerData> CompletedAchievements(const ServerVendingResult& result) {
    std::vector<AchievementServerData> list;
    for (const boost::json::value& entry : result.complete_achievement_list) {
        AchievementServerData record;
        // An entry that does not read as a record is left out without stopping the others from
        // being applied.
        if (engine::ReadRecord(entry, record)) {
            list.push_back(record);
        }
    }
    return list;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rows

const TableManager::Vending* VendingLogic::FindVending(int vending_id) {
    const auto& rows = TableManager::Instance().vendingDic;
    const auto found = rows.find(vending_id);
    return found != rows.end() ? &found->second : nullptr;
}

const TableManager::VendingUI* VendingLogic::FindVendingUI(int vending_id) {
    const auto& rows = TableManager::Instance().vendingUIDic;
    const auto found = rows.find(vending_id);
    return found != rows.end() ? &found->second : nullptr;
}

const TableManager::VendingReward* VendingLogic::FindReward(int rewardId) {
    const auto& rows = TableManager::Instance().vendingRewardDic;
    const auto found = rows.find(rewardId);
    return found != rows.end() ? &found->second : nullptr;
}

// Both ids have to match on the same row, so a pity reward of another machine does not count. The
// table is scanned in full when nothing matches.
bool VendingLogic::IsPityReward(int vending_id, int rewardId) {
    for (const auto& [id, pity] : TableManager::Instance().vendingPityDic) {
        if (pity.vending_id == vending_id && pity.reward_id == rewardId) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Pay slots

eVendingPayType VendingLogic::GetPayType(const Vending& vending, int idx) const {
    // Slots count from 1, with 0 reserved for the free pick. The table number is cast unchecked,
    // so callers have to cope with values they do not know.
    switch (idx) {
        case 0: return eVendingPayType::FreePick;
        case 1: return static_cast<eVendingPayType>(vending.type1);
        case 2: return static_cast<eVendingPayType>(vending.type2);
        case 3: return static_cast<eVendingPayType>(vending.type3);
        default: return eVendingPayType::None;
    }
}

// The price of a single pick, which callers multiply by the number of picks. Index 0 and unknown
// indexes give 0.
int VendingLogic::GetCost(const Vending& vending, int idx) const {
    switch (idx) {
        case 1: return vending.type1_cnt;
        case 2: return vending.type2_cnt;
        case 3: return vending.type3_cnt;
        default: return 0;
    }
}

std::optional<VendingPayData> VendingLogic::GetVendingPayData(const Vending& vending,
                                                              int idx) const {
    if (idx == 0) {
        return VendingPayData{eVendingPayType::FreePick, 0, 0};
    }
    if (idx < 1 || idx > 3) {
        return std::nullopt;
    }
    return VendingPayData{GetPayType(vending, idx), idx, GetCost(vending, idx)};
}

// Tickets and the free pick map to none, which HasEnoughCurrency answers with false, so tickets
// have to be checked with HasEnoughItem.
eWealthType VendingLogic::GetWealthType(eVendingPayType payType) const {
    switch (payType) {
        case eVendingPayType::InappSapphire: return eWealthType::inapp_sapphire;
        case eVendingPayType::FreeSapphire: return eWealthType::free_sapphire;
        case eVendingPayType::Coin: return eWealthType::coin;
        default: return eWealthType::none;
    }
}

bool VendingLogic::HasEnoughCurrency(const PlayerData& playerData, eWealthType type,
                                     int cnt) const {
    // The two sapphire pools are compared separately and not added up: 100 in-app and 250 free
    // sapphires do not cover a price of 300 from either pool.
    switch (type) {
        case eWealthType::inapp_sapphire: return playerData.inapp_sapphire >= cnt;
        case eWealthType::free_sapphire: return playerData.free_sapphire >= cnt;
        case eWealthType::coin: return playerData.coin >= cnt;
        default: return false;
    }
}

bool VendingLogic::HasEnoughItem(int item_id, int cnt) const {
    return DataManager::Instance().GetUserItemCount(eUserItemType::item, item_id) >= cnt;
}

bool VendingLogic::IsFreePickDue(const Vending& vending) const {
    return FreePickDueAt(vending, DateTime::FromTimePoint(engine::DeviceClock::NowUtc()));
}

// Shares its rule with IsFreePickDue, so the two can differ only when the device and server clocks
// lie on opposite sides of the due moment.
bool VendingLogic::IsFreePickDueByServerClock(const Vending& vending) {
    return FreePickDueAt(vending, TimeManager::Instance().presentServerTime());
}

// ---------------------------------------------------------------------------------------------
// The three rules

std::optional<VendingPayData> VendingLogic::GetFinalVendingPickData(const Vending& vending,
                                                                    int pickCnt) const {
    // An empty payType is the sign for nothing affordable. costTypeIdx cannot serve for that, as
    // its default 0 is also the free pick's index.
    VendingPayData chosen;
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Worked case for 10 picks, with 1 ticket as the price in slot 1 and 30 coins in slot 2: a
    // player with 500 coins and 4 tickets gets coin, slot 2, total 300. With 12 tickets slot 1 is
    // affordable too and overwrites that with ticket, slot 1, total 10.
    for (int slot : kSlotsDown) {
        const eVendingPayType type = GetPayType(vending, slot);
        if (!IsPaySlotType(type)) {
            continue;
        }
        const int total = GetCost(vending, slot) * pickCnt;
        const bool affordable = type == eVendingPayType::Ticket
                                    ? HasEnoughItem(vending.ticket_item_id, total)
                                    : HasEnoughCurrency(me, GetWealthType(type), total);
        if (affordable) {
            chosen = {type, slot, total};
        }
    }
    // Tested after the slots so that it replaces whatever they chose.
    if (pickCnt == 1 && IsFreePickDue(vending)) {
        chosen = {eVendingPayType::FreePick, 0, 0};
    }
    if (!chosen.payType) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<VendingPayData> VendingLogic::GetFinalVendingPickDataIncludeNotEnoughNow(
    const Vending& vending, int pickCnt, bool includeFreePick) const {
    const std::optional<VendingPayData> affordable = GetFinalVendingPickData(vending, pickCnt);
    if (affordable && (includeFreePick || !affordable->Is(eVendingPayType::FreePick))) {
        return affordable;
    }
    // The index -1 tells "no slot found" apart from the free pick's 0.
    VendingPayData fallback{std::nullopt, -1, -1};
    for (int slot : kSlotsUp) {
        const eVendingPayType type = GetPayType(vending, slot);
        if (type == eVendingPayType::Ticket || type == eVendingPayType::None) {
            continue;
        }
        if (type == eVendingPayType::InappSapphire || type == eVendingPayType::FreeSapphire ||
            type == eVendingPayType::Coin) {
            fallback = {type, slot, GetCost(vending, slot) * pickCnt};
        }
        // Ends the search at the first slot that is not skipped, even when its type is unknown;
        // payType then leaves the loop empty.
        break;
    }
    if (includeFreePick && pickCnt == 1 && IsFreePickDue(vending)) {
        fallback = {eVendingPayType::FreePick, 0, 0};
    }
    if (!fallback.payType || fallback.costTypeIdx == -1) {
        engine::Log::Error(kTag, "no way of paying to show for vending id : " +
                                     std::to_string(vending.id));
        return std::nullopt;
    }
    return fallback;
}

GachaCtrl::ePurchaseButtonState VendingLogic::GetPurchaseBtnState(int vending_id,
                                                                  int pickCnt) const {
    using S = GachaCtrl::ePurchaseButtonState;
    const Vending* vending = FindVending(vending_id);
    if (vending == nullptr) {
        engine::Log::Error(kTag, "can not found vending id : " + std::to_string(vending_id));
        return S::None;
    }
    const std::optional<VendingPayData> shown =
        GetFinalVendingPickDataIncludeNotEnoughNow(*vending, pickCnt, true);
    // Says that this button can offer a free pick, due or not; isFree says whether it is due now.
    // A button for 10 picks therefore skips the three free pick states.
    const bool free = pickCnt == 1 && vending->free_pick_delay != 0;
    const bool hasTicket = vending->ticket_item_id != 0;
    const bool noSlots = vending->type1 == 0 && vending->type2 == 0 && vending->type3 == 0;
    const bool isFree = shown && shown->Is(eVendingPayType::FreePick);
    const bool isTicket = shown && shown->Is(eVendingPayType::Ticket);
    // The order of the tests sets the priority: a due free pick, then a ticket payment while
    // waiting, then plain waiting. Moving the plain test of `free` up would hide the other two
    // states.
    if (free && isFree) {
        return S::FreePick;
    }
    if (free && hasTicket && isTicket) {
        return S::FreePickWaitingAndTicketPick;
    }
    if (free) {
        return S::FreePickWaiting;
    }
    // isTicket needs enough tickets, because the fallback skips ticket slots: with 4 tickets for a
    // pick of 10 at 1 ticket each, and a coin slot beside it, the button ends at Normal.
    if (hasTicket && isTicket) {
        return S::TicketPick;
    }
    if (noSlots && hasTicket) {
        return S::TicketPickNormal;
    }
    return S::Normal;
}

// ---------------------------------------------------------------------------------------------
// The pick

void VendingLogic::DeductUsage(const ServerVendingResult& result) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    // A negative amount counts as 0, since taking it away would add to the holdings. The cases
    // below also cap the amount at what is held: a charge of 300 against 250 takes 250 and leaves
    // 0.
    const int usage = std::max(0, result.vending_currency_usage);
    switch (result.vending_pay_type) {
        case eVendingPayType::InappSapphire:
            me.UseInappSapphire(std::min(usage, me.inapp_sapphire));
            me.SetSapphire(me.inapp_sapphire, me.free_sapphire);
            break;
        case eVendingPayType::FreeSapphire:
            // The pool the server charged, not whichever pool covers the amount.
            me.UseFreeSapphire(std::min(usage, me.free_sapphire));
            me.SetSapphire(me.inapp_sapphire, me.free_sapphire);
            break;
        case eVendingPayType::Coin:
            data.ChangeWealth(eWealthType::coin, -std::min(usage, me.coin), false);
            break;
        case eVendingPayType::Ticket: {
            // The answer names the machine, and its table row says which item serves as the
            // ticket; without the row nothing is deducted.
            const Vending* machine = FindVending(result.vending_id);
            if (machine == nullptr) {
                engine::Log::Error(kTag, "can not found vending id : " +
                                             std::to_string(result.vending_id));
                break;
            }
            const int held = data.GetHaveItemCount(machine->ticket_item_id);
            data.ChangeNormalItemNum(machine->ticket_item_id, -std::min(usage, held));
            break;
        }
        default:
            break;
    }
}

void VendingLogic::PickVending(int vending_id, int pickCnt, int costTypeIdx,
                               PickDone onRewardPopupClosed) {
    // One ending per pick, whichever way it comes.
    auto done = std::make_shared<PickDone>(std::move(onRewardPopupClosed));
    auto fail = [done] {
        LoadingManager::Instance().Dismiss(kPickLoading);
        // The callback is moved out before it is called, so a second ending finds an empty
        // function and does nothing.
        if (PickDone callback = std::exchange(*done, {})) {
            callback(std::nullopt);
        }
    };
    const Vending* vending = FindVending(vending_id);
    if (vending == nullptr) {
        engine::Log::Error(kTag, "can not found vending id : " + std::to_string(vending_id));
        fail();
        return;
    }
    NetworkManager::Instance().RequestPickVendingMachine(
        vending->id, pickCnt, costTypeIdx,
        [vending_id, done, fail](const ParameterArray& results) {
            LoadingManager::Instance().Dismiss(kPickLoading);
            const ServerVendingResult* answer = UIParam::Get<ServerVendingResult>(results, 1);
            if (!UIParam::GetOr(results, 0, false) || answer == nullptr) {
                fail();
                return;
            }
            // Copied because `answer` points into `results`, while the cut scene and popup
            // callbacks below need the values later.
            const ServerVendingResult result = *answer;
            const Vending* machine = FindVending(result.vending_id);
            if (machine == nullptr) {
                engine::Log::Error(kTag, "can not found vending id : " +
                                             std::to_string(result.vending_id));
                fail();
                return;
            }
            // Has to come before UpdateHud, so that the top bar is refreshed from the reduced
            // amounts.
            DeductUsage(result);
            std::vector<TableManager::VendingReward> rows;
            rows.reserve(result.reward_list.size());
            for (int rewardId : result.reward_list) {
                // An unknown reward id is logged and dropped, so the popup may get fewer rows than
                // the answer has rewards. The cut scene choice still sees the full id list.
                if (const TableManager::VendingReward* row = FindReward(rewardId)) {
                    rows.push_back(*row);
                } else {
                    engine::Log::Error(kTag, "can not found vending reward id : " +
                                                 std::to_string(rewardId));
                }
            }
            DataManager& data = DataManager::Instance();
            if (ITopBar* hud = UIManager::Instance().TopBar()) {
                hud->UpdateHud();
            }
            data.UpdateServerVendingData(result);
            data.InitUserAchievementDataByVending(CompletedAchievements(result));
            const Vending row = *machine;
            PlayGachaAnimation(vending_id, result.reward_list, [row, result, rows, done] {
                // The step tutorial of the lucky shop guides the reward with its message box.
                if (TutorialGate::Get().FirstRunnerStep() == kLuckyShopTutorialStep) {
                    TutorialGate::Get().ActiveMessageBox();
                }
                UIManager::Instance().SetVendingRewardPopup(row, result.pick_cnt, rows,
                                                            [result, done] {
                                                                if (PickDone callback =
                                                                        std::exchange(*done, {})) {
                                                                    callback(result);
                                                                }
                                                            });
            });
        });
}

std::string VendingLogic::CutSceneName(int vending_id, const std::vector<int>& rewardIdList) {
    const TableManager::VendingUI* ui = FindVendingUI(vending_id);
    if (ui == nullptr) {
        return {};
    }
    // One pity reward among the picks is enough for the rare scene: with rewards 11, 12 and 13,
    // and 12 as the pity reward, the loop returns at 12.
    for (int rewardId : rewardIdList) {
        if (IsPityReward(vending_id, rewardId)) {
            return ui->cutscene_rare;
        }
    }
    return ui->cutscene;
}

void VendingLogic::PlayGachaAnimation(int vending_id, const std::vector<int>& rewardIdList,
                                      std::function<void()> onFinished) {
    SoundManager& sound = SoundManager::Instance();
    // Read before the gacha music starts; afterwards the current track would be the gacha one and
    // `finish` could not bring back the earlier one.
    const eSoundID before = sound.GetCurrentPlayBgm();
    sound.PlayBGM(eSoundID::bgm_gacha_direction_01, false);
    UIManager& ui = UIManager::Instance();
    // Stays off until `finish` runs, so both ways out of this method have to lead to it.
    ui.isEnableAndroidBackButton = false;
    auto finish = [before, onFinished = std::move(onFinished)] {
        // Music and back button are restored before onFinished, so the popup it opens starts with
        // both back in place.
        SoundManager::Instance().PlayBGM(before, true);
        UIManager::Instance().isEnableAndroidBackButton = true;
        if (onFinished) {
            onFinished();
        }
    };
    const std::string name = CutSceneName(vending_id, rewardIdList);
    engine::GameObject* layer = engine::GameObject::Find(UIManager::kCutSceneLayer);
    engine::GameObject* scene = nullptr;
    if (!name.empty() && layer != nullptr) {
        scene = ResourceManager::Instance().LoadAssetBundleCutScene(0, 0, name).Instantiate(layer);
    }
    auto* script = scene != nullptr ? scene->GetComponent<CommonCutSceneScript>() : nullptr;
    // One test covers an empty name, a missing layer and a scene without the script. In the last
    // case the scene is destroyed, as it has no script to report its closing and run `finish`.
    if (script == nullptr) {
        // Without its cut scene the pick still opens its rewards.
        engine::Log::Error(kTag, "can not found vending cut scene : " + name);
        if (scene != nullptr) {
            engine::Destroy(scene);
        }
        finish();
        return;
    }
    scene->SetLayer(engine::Layers::NameToLayer("UI"));
    scene->GetTransform().localPosition = {0.0f, 0.0f};
    scene->GetTransform().localScale = {1.0f, 1.0f};
    // Moved only here, because the failure path above still needs `finish`.
    script->AddCloseCutSceneEvent(std::move(finish));
}
