/*
 * Takes a sale from the store to the server and applies what the server grants. Purchase (the buy
 * button) and VerifyNext (the walk over unfinished sales) both end in Verify, whose answer goes
 * through ApplyVerified, finishes the store's transaction, picks the popup and ends in LogGain's
 * events. The two paths can overlap: _busy covers a buy from its tap to the server's answer,
 * _handingUnfinished covers the walk, and _verifying, keyed by transaction id, keeps both off the
 * same sale. The walk drives itself, since the callback of each Verify calls VerifyNext with the
 * sales still left.
 */
#include "shop/inapp/InAppPurchaseManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AdjustManager.h"
#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "engine/crypto.h"
#include "engine/dispatch.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/state/missions/ServerVipData.h"
#include "player/answers/MissionAnswers.h"
#include "shop/UIInAppShop.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "tables/eUIPage.h"

namespace {

constexpr const char* kTag = "InAppPurchase";

// The server's refusals of a receipt itself: no product of that id, a receipt the store did not
// sign, another product's, another account's, one used before, one over the limit. Asking again
// would get the same answer, so the store's transaction is finished with nothing granted.
constexpr int kFirstReceiptRefusal = 9201;
// Both ends count as refusals of the receipt. A code outside 9201 to 9206 leaves the transaction
// unfinished, so the sale can be handed in again.
constexpr int kLastReceiptRefusal = 9206;

// Posts the answer instead of calling it, so a caller turned away early in Purchase does not have
// its callback run before Purchase has returned. An empty callback posts nothing.
void Later(InAppPurchaseManager::Done done, bool granted) {
    if (done) {
        engine::Dispatcher::Post([done = std::move(done), granted] { done(granted); });
    }
}

void Toast(const char* key) {
    UIManager::Instance().SetToastPopup(TableManager::Instance().GetString(key));
}

// One currency's new total: taken, and its gain listed, only when it is a gain.
template <class Set>
void Gain(std::vector<RewardInfo>& list, eRewardType type, int id, int total, int held, Set set) {
    // With 100 held, a total of 150 lists a gain of 50 and stores 150; a total of 100, 80 or 0
    // lists nothing and leaves the 100 alone.
    if (total > held) {
        list.emplace_back(type, total - held, id, false);
        set(total);
    }
}

}  // namespace

// The same user id gives the same tag at each call. The tag travels with the purchase, so a change
// to this prefix would give an account another tag than the one its earlier receipts carry.
std::string InAppPurchaseManager::AccountTag(const std::string& userId) {
    return engine::Hash::Sha256Hex("runway account\n" + userId);
}

int InAppPurchaseManager::ProductMapIdOf(const std::string& storeProductId) {
    // Rows can have an empty store id (Purchase turns those away), so without this check an empty
    // id could match such a row and name a product that was never sold.
    if (storeProductId.empty()) {
        return 0;
    }
    for (const auto& [id, row] : TableManager::Instance().productMapDataDic) {
        if (row.google_product_id == storeProductId) {
            return id;
        }
    }
    return 0;
}

// Resets the once-per-sign-in mark, so that the next sign-in walks the unfinished sales again. A
// kept callback is dropped without being run.
void InAppPurchaseManager::Clear() {
    _busy = false;
    _verifiedUnfinished = false;
    _handingUnfinished = false;
    _verifying.clear();
    _unfinishedDone = nullptr;
}

void InAppPurchaseManager::Purchase(int productMapId, Done done) {
    const auto& products = TableManager::Instance().productMapDataDic;
    const auto row = products.find(productMapId);
    if (row == products.end()) {
        engine::Log::Error(kTag, "can not found product id : " + std::to_string(productMapId));
        Later(std::move(done), false);
        return;
    }
    if (row->second.IsFree() || row->second.google_product_id.empty()) {
        engine::Log::Error(kTag, "not sold by the store : " + std::to_string(productMapId));
        Later(std::move(done), false);
        return;
    }
    // Logged before the busy check, so a tap turned away because another purchase is under way
    // still counts as a touch. Unknown, free and store-less products have already returned and are
    // not counted.
    AnalyticsTool::IapTouch(productMapId);
    if (_busy) {
        engine::Log::Warning(kTag, "a purchase is under way");
        Later(std::move(done), false);
        return;
    }
    // A sale of this product that the store holds unfinished was paid for and never granted:
    // the store would refuse to sell the product again, so the buy button hands that sale to the
    // server instead, and its grant shows as a bought one does.
    for (const engine::PurchaseReceipt& unfinished :
         engine::Platform::Purchases().UnfinishedTransactions()) {
        if (unfinished.productId != row->second.google_product_id) {
            continue;
        }
        // The walk may have sent this very transaction already. The tap is then answered with
        // false, and the walk's own Verify brings the grant.
        if (_verifying.contains(unfinished.transactionId)) {
            engine::Log::Warning(kTag, "the product's sale is being verified");
            Later(std::move(done), false);
            return;
        }
        // Verify clears this mark when its answer comes, because fromSheet is true, so it has to
        // be set here as it is for a fresh sale.
        _busy = true;
        Verify(unfinished, productMapId, true, std::move(done));
        return;
    }
    // Set before the store is asked, so that a store answering within the call finds the mark in
    // place and its clearing lasts. It is cleared on each way out: a store failure, a pending
    // payment, or the server's answer in Verify.
    _busy = true;
    const std::string& userId = DataManager::Instance().m_cMyInfo->user_id;
    engine::Platform::Purchases().Purchase(
        row->second.google_product_id, AccountTag(userId),
        [productMapId, done = std::move(done)](
            const engine::ServiceAnswer<engine::PurchaseReceipt>& answer) mutable {
            InAppPurchaseManager& self = InAppPurchaseManager::Instance();
            if (!answer.Succeeded()) {
                // Cleared before the callback runs, so the callback may start another purchase at
                // once.
                self._busy = false;
                engine::Log::Info(kTag, std::string("store ") + engine::ToString(answer.outcome) +
                                            ": " + answer.error);
                // Only a Failed outcome is told to the player; any other unsuccessful outcome goes
                // to the log alone.
                if (answer.outcome == engine::ServiceOutcome::Failed) {
                    Toast(kFailedText);
                }
                if (done) {
                    done(false);
                }
                return;
            }
            if (answer.value.state == engine::PurchaseState::Pending) {
                // Paid later, if at all: the store keeps it, and the next start verifies it.
                self._busy = false;
                Toast(kPendingText);
                if (done) {
                    done(false);
                }
                return;
            }
            // Paid, but nothing is granted yet: _busy stays set until the server has answered, so
            // no second sheet can open in between.
            self.Verify(answer.value, productMapId, true, std::move(done));
        });
}

void InAppPurchaseManager::Verify(const engine::PurchaseReceipt& receipt, int productMapId,
                                  bool fromSheet, Done done) {
    // Entered before the request goes out and removed first thing in the answer, whether it is a
    // grant or a refusal. While it is here, Purchase and VerifyNext both pass this transaction
    // over.
    _verifying.insert(receipt.transactionId);
    NetworkManager::Instance().RequestVerifyInappPurchase(
        productMapId, receipt.receipt, receipt.signature,
        [transaction = receipt.transactionId, productMapId, fromSheet,
         done = std::move(done)](const ParameterArray& result) {
            InAppPurchaseManager& self = InAppPurchaseManager::Instance();
            self._verifying.erase(transaction);
            // A sale from the walk never set _busy, so its answer must not clear it: a purchase
            // from the button may be under way at the same time.
            if (fromSheet) {
                self._busy = false;
            }
            const auto* verified = UIParam::Get<RecvInappPurchaseVerify>(result, 0);
            if (verified == nullptr) {
                // An answer with neither a verified record nor a code reads as 0, which lies
                // outside the refusal range, so the sale stays unfinished.
                const int code = UIParam::GetOr<int>(result, 0, 0);
                engine::Log::Error(kTag, "the server refused the receipt : " +
                                             std::to_string(code));
                if (code >= kFirstReceiptRefusal && code <= kLastReceiptRefusal) {
                    engine::Platform::Purchases().FinishTransaction(transaction);
                }
                if (done) {
                    done(false);
                }
                return;
            }
            // Read before ApplyVerified, which replaces the VIP record; afterwards the old level
            // is gone and no rise could be seen.
            const int vipLevelBefore = DataManager::Instance().serverVipData.level;
            auto rewards = std::make_shared<std::vector<RewardInfo>>(ApplyVerified(*verified));
            // Granted: the store may forget it now, never before.
            engine::Platform::Purchases().FinishTransaction(transaction);
            UIManager& ui = UIManager::Instance();
            // Only the shop shows the purchase records; another page is left as it is drawn.
            if (ui.GetCurrentPageInstance<UIInAppShop>() != nullptr) {
                ui.CurrentPageInstanceRefresh();
            }
            // A rise from 3 to 5 hands the popup 3 and 2. It goes ahead of the other two cases,
            // for a restored sale as well, so one grant shows either the level-up popup, the
            // reward popup or the restored toast. A sale from the button with no rewards and no
            // rise shows none of them.
            const int vipLevelNow = DataManager::Instance().serverVipData.level;
            if (vipLevelNow > vipLevelBefore) {
                // The level-up popup raises what the new level gives and shows the rewards after.
                ui.AddPopup(eUIPopup::UIPopupVipLevelUp,
                            Utils::ToParameter(vipLevelBefore, vipLevelNow - vipLevelBefore,
                                               RewardInfoList(rewards), false),
                            false);
            } else if (fromSheet && !rewards->empty()) {
                ui.SetCommonRewardPopup(rewards);
            } else if (!fromSheet) {
                Toast(kRestoredText);
            }
            LogGain(productMapId, *rewards, vipLevelBefore);
            if (done) {
                done(true);
            }
        });
}

// Runs after ApplyVerified, since the VIP experience and level it sends are read from the record
// as it stands after the grant. Restored sales are logged here too.
void InAppPurchaseManager::LogGain(int productMapId, const std::vector<RewardInfo>& rewards,
                                   int vipLevelBefore) {
    // The product's shop row names it and its category; a product no row shows goes without.
    std::string name;
    // Stays 0, with an empty name, when no shop row has this product. When several rows have it,
    // the first one found gives both values.
    int category = 0;
    for (const auto& [id, row] : TableManager::Instance().cashshopClientDataDic) {
        if (row.product_id == productMapId) {
            name = row.name_language_id;
            category = static_cast<int>(row.GetCategory());
            break;
        }
    }
    LogPurchase(productMapId, name);
    const ServerVipData& vip = DataManager::Instance().serverVipData;
    FirebaseLogManager::Instance().OnEventIAPGainReward(name, category, &rewards, vip.total_exp,
                                                        vipLevelBefore, vip.level, false);
    const auto& products = TableManager::Instance().productMapDataDic;
    if (const auto row = products.find(productMapId); row != products.end()) {
        // A pass is bought from its own page.
        const int type = row->second.product_type;
        // These two product types send one more event, naming the page they belong to; other types
        // end with the events above.
        if (type == static_cast<int>(TableManager::ProductMapData::eProductType::SeasonPass)) {
            FirebaseLogManager::Instance().OnEventIAPGetInfra(static_cast<int>(eUIPage::UISeasonPass));
        } else if (type == FirebaseLogManager::TPAmbassadorProductTypeValue) {
            FirebaseLogManager::Instance().OnEventIAPGetInfra(
                static_cast<int>(eUIPage::UIBrandAmbassador));
        }
    }
}

void InAppPurchaseManager::LogPurchase(int productMapId, const std::string& name) {
    const auto& products = TableManager::Instance().productMapDataDic;
    const auto row = products.find(productMapId);
    if (row == products.end()) {
        return;
    }
    // The price as the store sells it; the local store lists at once, a store that answers later
    // leaves the price out.
    std::optional<engine::StoreProduct> listed;
    engine::Platform::Purchases().QueryProducts(
        {row->second.google_product_id},
        [&listed](const engine::ServiceAnswer<std::vector<engine::StoreProduct>>& answer) {
            if (answer.Succeeded() && !answer.value.empty()) {
                listed = answer.value.front();
            }
        });
    // Runs the posted callbacks now, so that an answer the store sends through the dispatcher is
    // in `listed` before the price is read below.
    engine::Dispatcher::Drain();
    // The store counts in millionths of the currency unit: 4990000 becomes 4.99. Without a listing
    // the events still go out, with a price of 0 and no currency.
    const double price = listed ? static_cast<double>(listed->priceMicros) / 1e6 : 0.0;
    const std::string currency = listed ? listed->currency : std::string();
    FirebaseLogManager::TPPurchaseInfo info;
    info.name_language_id = name;
    // One purchase is one unit, so the unit price and the total price are the same number, here
    // and in the attribution below.
    info.purchase_quantity = 1;
    info.purchase_unit_price = static_cast<float>(price);
    info.purchase_total_price = static_cast<float>(price);
    info.currencyCode = currency;
    FirebaseLogManager::Instance().OnEventIAPPurchase(info, row->second.product_type);
    AdjustManager::AJPurchaseInfo attribution;
    attribution.name_language_id = name;
    attribution.purchase_quantity = 1;
    attribution.purchase_unit_price = price;
    attribution.purchase_total_price = price;
    attribution.currencyCode = currency;
    AdjustManager::Instance().AJ_TrackPurchaseEvent(attribution);
    AnalyticsTool::IapBuy(productMapId);
}

void InAppPurchaseManager::VerifyUnfinished(Done finished) {
    if (_verifiedUnfinished) {
        return;
    }
    // Both marks are set before the walk starts, because VerifyNext may reach its end within this
    // call, for example when no sale is unfinished, and clears _handingUnfinished there.
    _verifiedUnfinished = true;
    _handingUnfinished = true;
    _unfinishedDone = std::move(finished);
    VerifyNext(engine::Platform::Purchases().UnfinishedTransactions(), false);
}

void InAppPurchaseManager::RetryUnfinished() {
    // If the sign-in's first walk has not run yet, this call becomes it and uses up the
    // once-per-sign-in mark.
    if (!_verifiedUnfinished) {
        VerifyUnfinished();
        return;
    }
    if (_handingUnfinished) {
        return;
    }
    _handingUnfinished = true;
    // Any callback of the first walk was taken out when that walk ended, so a retry ends without
    // reporting to anyone.
    VerifyNext(engine::Platform::Purchases().UnfinishedTransactions(), false);
}

// Handles one sale per call, taken from the back of the list. Sales that cannot be sent are
// skipped in the loop; the first that can is sent, and the call returns. The rest of the list
// travels in the callback, so the next request starts only after this one is answered. With sales
// A, B and C, C goes first, then B, then A.
void InAppPurchaseManager::VerifyNext(std::vector<engine::PurchaseReceipt> left, bool anyGranted) {
    while (!left.empty()) {
        engine::PurchaseReceipt receipt = std::move(left.back());
        left.pop_back();
        if (_verifying.contains(receipt.transactionId)) {
            // Handed in by its buy button a moment ago.
            continue;
        }
        const int productMapId = ProductMapIdOf(receipt.productId);
        if (productMapId == 0) {
            // A product this build does not know: kept for a build that does.
            engine::Log::Error(kTag, "can not found store product : " + receipt.productId);
            continue;
        }
        Verify(receipt, productMapId, false,
               [left = std::move(left), anyGranted](bool granted) mutable {
                   // A refusal does not stop the walk, and one grant is enough: with answers
                   // false, true, false the walk ends with anyGranted true.
                   InAppPurchaseManager::Instance().VerifyNext(std::move(left),
                                                               anyGranted || granted);
               });
        return;
    }
    // The mark is cleared and the callback taken out of its field before it runs, so the callback
    // may call RetryUnfinished, and it runs once only.
    _handingUnfinished = false;
    if (Done finished = std::exchange(_unfinishedDone, nullptr)) {
        finished(anyGranted);
    }
}

// The rewards come first because their gains are measured against what the player holds at that
// moment. The records that follow (purchase counts, package status, sapphire purchases,
// unavailable durations, VIP) add nothing to the returned list.
std::vector<RewardInfo> InAppPurchaseManager::ApplyVerified(const RecvInappPurchaseVerify& answer) {
    DataManager& data = DataManager::Instance();
    std::vector<RewardInfo> rewards = ApplyInappReward(answer.reward_result);
    data.Apply(RecvPurchaseHistory{answer.purchase_count});
    data.Apply(answer.user_package_status);
    data.Apply(RecvUserSapphirePurchase{answer.user_sapphire_purchase});
    data.Apply(RecvUnavailableDurationProduct{answer.unavailable_duration_product});
    data.Apply(RecvUserVipLevel{answer.user_vip_level});
    return rewards;
}

// The answer carries new totals for currencies, items and wears, so each gain is the total less
// what is held, and the held count has to be read before the new one is stored. Room props are the
// exception: their count is the amount added.
std::vector<RewardInfo> InAppPurchaseManager::ApplyInappReward(const RecvInappReward& reward) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    std::vector<RewardInfo> list;
    Gain(list, eRewardType::Coin, 4, reward.coin, me.coin, [&me](int v) { me.SetCoin(v); });
    Gain(list, eRewardType::PrincessCoin, 5, reward.princess_coin, me.princess_coin,
         [&me](int v) { me.SetPrincessCoin(v); });
    Gain(list, eRewardType::HonorCoin, 8, reward.honor_coin, me.honor_coin,
         [&me](int v) { me.SetHonorCoin(v); });
    Gain(list, eRewardType::UpcycleCoin, 7, reward.upcycle_coin, me.upcycle_coin,
         [&me](int v) { me.SetUpcycleCoin(v); });
    Gain(list, eRewardType::Heart, 6, reward.heart, me.heart, [&me](int v) { me.SetHeart(v); });
    // The pools: first the answer's own records, then the shared sapphire record.
    for (const RewardSapphire* pools : {&reward.inapp_sapphire, &reward.reward_result}) {
        // The held amount is read again for each record, so a total that stands in both is listed
        // once: with 100 held and 160 in each, the first lists 60 and the second finds no gain.
        // SetSapphire takes both pools together, so the free pool is passed back as it stands.
        Gain(list, eRewardType::InappSapphire, 1, pools->inapp_sapphire, me.inapp_sapphire,
             [&me](int v) { me.SetSapphire(v, me.free_sapphire); });
        // Raised on the same rule as the currencies, but with no entry in the reward list.
        if (pools->season_collect_sapphire > me.season_collect_sapphire) {
            me.season_collect_sapphire = pools->season_collect_sapphire;
        }
    }
    for (const RewardSapphire* pools : {&reward.free_sapphire, &reward.reward_result}) {
        Gain(list, eRewardType::FreeSapphire, 1, pools->free_sapphire, me.free_sapphire,
             [&me](int v) { me.SetSapphire(me.inapp_sapphire, v); });
    }
    for (const RewardItemData& item : reward.item_list) {
        const int held = data.GetHaveItemCount(item.item_id);
        if (item.cnt > held) {
            list.emplace_back(eRewardType::Item, item.cnt - held, item.item_id, false);
        }
        // Stored whether or not it is a gain, unlike a currency: an item listed with a lower count
        // lowers what the player holds and just gets no reward entry.
        ServerItemData record;
        record.item_id = item.item_id;
        record.cnt = item.cnt;
        record.user_id = me.user_id;
        data.RefreshItem(record);
    }
    for (const std::vector<ServerWearData>* wears : {&reward.wear_list, &reward.package_list}) {
        for (const ServerWearData& wear : *wears) {
            const int held = data.GetHaveWearCount(wear.wear_id);
            if (wear.cnt > held) {
                RewardInfo entry(eRewardType::Wear, wear.cnt - held, wear.wear_id, false);
                entry.sortId = wear.id;
                // Both flags ask what the player owned before this grant, so they are taken before
                // RefreshWearItem records the wear.
                entry.isNew = !data.IsHaveUserItem(eUserItemType::wear, wear.wear_id);
                entry.isNewCollectionWear = data.CheckNewCollectionWear(wear.wear_id);
                list.push_back(entry);
            }
            data.RefreshWearItem(wear);
        }
    }
    for (const RewardPropData& prop : reward.user_myspace_inven) {
        // A prop's count is listed whole and added to the room's stock; a count of 0 or less is
        // skipped.
        if (prop.count > 0) {
            list.emplace_back(eRewardType::Prop, prop.count, prop.prop_id, false);
            data.OnPropAdded(prop.prop_id, prop.count);
        }
    }
    return list;
}
