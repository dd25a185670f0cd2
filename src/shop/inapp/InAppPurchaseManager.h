#pragma once
// What stands behind InAppPurchaseFlow: one purchase at a time from the store's sheet to the game
// server's verification, and, once a player has signed in, the store's unfinished transactions
// (purchases paid while the game was away, a pending payment completed, an answer lost) handed
// to the server again.
//
// Only the server's answer changes the player's state: the purchase records, the VIP record and
// the new totals of what was granted (ApplyVerified). The store's transaction is finished after
// that answer, or after the server refused the receipt for good; a transaction whose answer
// never came, or was an error of the server's, stays unfinished and is handed to the server again
// when the player opens the in-app shop or taps the product's buy button (the store would refuse
// to sell it again while its sale is unfinished), or at the next sign-in. The server grants a
// receipt once and refuses it after that, so handing a sale in twice never grants it twice.
//
// Main thread only. Cleared with the game's reset.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/platform/in_app_purchase.h"
#include "net/InAppRecords.h"
#include "player/RewardInfo.h"

class InAppPurchaseManager : public MonoSingleton<InAppPurchaseManager> {
public:
    using Done = std::function<void(bool granted)>;

    // Text keys of the outcomes the player is told about.
    static constexpr const char* kPendingText = "txt_iap_pending";
    static constexpr const char* kFailedText = "txt_iap_failed";
    static constexpr const char* kRestoredText = "txt_iap_restored";

    void Purchase(int productMapId, Done done);
    // Hands every unfinished store transaction to the server, one after another, once per
    // sign-in (a second call before the next reset does nothing); `finished` runs after the
    // last, with whether any was granted.
    void VerifyUnfinished(Done finished = {});
    // The same within a sign-in, whenever nothing is being handed in already: the sales still
    // unfinished, those not under way, one after another. The in-app shop calls it as it opens.
    void RetryUnfinished();
    bool IsBusy() const { return _busy; }

    // The tag a receipt carries for the account it was bought for.
    static std::string AccountTag(const std::string& userId);
    // The product-map row a store product id names (its first row in table order), 0 for none.
    static int ProductMapIdOf(const std::string& storeProductId);

    // The server's answer applied to the player's state; the reward list of what it granted.
    static std::vector<RewardInfo> ApplyVerified(const RecvInappPurchaseVerify& answer);
    // What a product grants, applied as new totals; the gains in the order coin, princess coin,
    // honor coin, upcycle coin, heart, in-app and free sapphires, items, wears, package wears,
    // room props. A currency's total is taken only when it is a gain: an answer that leaves a
    // key out (read as 0) never empties what the player holds.
    static std::vector<RewardInfo> ApplyInappReward(const RecvInappReward& reward);

    void Clear() override;

private:
    void Verify(const engine::PurchaseReceipt& receipt, int productMapId, bool fromSheet,
                Done done);
    void VerifyNext(std::vector<engine::PurchaseReceipt> left, bool anyGranted);
    // The analytics of a granted purchase: its rewards and the VIP record after it.
    // The purchase's own events: its price in the store's currency, the attribution's purchase
    // events and the real-money purchase's short event.
    static void LogPurchase(int productMapId, const std::string& name);
    static void LogGain(int productMapId, const std::vector<RewardInfo>& rewards,
                        int vipLevelBefore);

    bool _busy = false;
    bool _verifiedUnfinished = false;
    bool _handingUnfinished = false;
    // The store transactions whose verify is on its way: never sent twice at once.
    std::set<std::string> _verifying;
    Done _unfinishedDone;
};
