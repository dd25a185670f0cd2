#pragma once
// The vending machine's rules: which of a machine's three pay slots (or the free pick) pays a
// pick, what its two pick buttons show, the pick request and what the client does with the
// server's answer, up to the reward popup. Stateless: callers make one where they need it.
//
// The server decides the rewards, the amount charged and the pity count; the client chooses the
// way of paying, shows the state and applies the answer. Whether the free pick is due is read on
// the device's UTC clock (engine::DeviceClock); the buttons' countdowns read the server clock.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/eWealthType.h"
#include "player/state/shop/VendingData.h"
#include "shop/gacha/GachaCtrl.h"
#include "tables/TableManager.h"

struct PlayerData;

// A chosen way of paying. `cost` is the total for the asked number of picks where the choice
// came from a pick question, or the price of one pick from GetVendingPayData.
struct VendingPayData {
    std::optional<eVendingPayType> payType;
    int costTypeIdx = 0;  // the pay slot, 1 to 3; 0 the free pick; -1 a fallback that found none
    int cost = 0;

    bool Is(eVendingPayType type) const { return payType == type; }
    bool operator==(const VendingPayData&) const = default;
};

class VendingLogic {
public:
    using Vending = TableManager::Vending;
    // The pick's result, or none when the pick failed.
    using PickDone = std::function<void(const std::optional<ServerVendingResult>& result)>;

    static constexpr const char* kPickLoading = "PICK_VENDING";
    static constexpr float kPickLoadingSeconds = 10.0f;

    eVendingPayType GetPayType(const Vending& vending, int idx) const;
    int GetCost(const Vending& vending, int idx) const;
    std::optional<VendingPayData> GetVendingPayData(const Vending& vending, int idx) const;
    eWealthType GetWealthType(eVendingPayType payType) const;
    bool HasEnoughCurrency(const PlayerData& playerData, eWealthType type, int cnt) const;
    bool HasEnoughItem(int item_id, int cnt) const;

    // How the next pick of pickCnt picks is paid (slot 3 down to 1, so the lowest affordable slot
    // wins; a due free pick of one beats them all), or none when the player can pay none.
    std::optional<VendingPayData> GetFinalVendingPickData(const Vending& vending,
                                                          int pickCnt) const;
    // A way of paying to show even when the player cannot afford it: the affordable one, else
    // the first currency slot; none (logged) for a machine whose slots offer only tickets.
    std::optional<VendingPayData> GetFinalVendingPickDataIncludeNotEnoughNow(
        const Vending& vending, int pickCnt, bool includeFreePick) const;
    GachaCtrl::ePurchaseButtonState GetPurchaseBtnState(int vending_id, int pickCnt) const;

    // Whether the machine's free single pick is due on the device's UTC clock.
    bool IsFreePickDue(const Vending& vending) const;
    // The same on the server clock, for the tab's new mark.
    static bool IsFreePickDueByServerClock(const Vending& vending);

    // Sends the pick and runs everything up to the reward popup. The caller has shown the
    // loading indicator kPickLoading and blocked its page. onRewardPopupClosed hears the result
    // when the reward popup's total view closes, or none, exactly once, whichever way the pick
    // fails: an error code, an answer that does not read, no answer at all.
    static void PickVending(int vending_id, int pickCnt, int costTypeIdx,
                            PickDone onRewardPopupClosed);
    // Plays the machine's cut scene (its rare one when a reward is the machine's pity reward)
    // and calls onFinished when it closes.
    static void PlayGachaAnimation(int vending_id, const std::vector<int>& rewardIdList,
                                   std::function<void()> onFinished);

    // The cut scene PlayGachaAnimation chooses; empty without a VendingUI row.
    static std::string CutSceneName(int vending_id, const std::vector<int>& rewardIdList);
    // Takes what the server charged from the pool it names, never below 0.
    static void DeductUsage(const ServerVendingResult& result);
    // Whether `rewardId` is one of the machine's pity rewards.
    static bool IsPityReward(int vending_id, int rewardId);

    static const Vending* FindVending(int vending_id);
    static const TableManager::VendingUI* FindVendingUI(int vending_id);
    static const TableManager::VendingReward* FindReward(int rewardId);
};
