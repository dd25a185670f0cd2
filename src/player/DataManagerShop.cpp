// The lucky shop and purchase history state of DataManager.


#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/ShopAnswers.h"
#include "player/answers/WholeNumber.h"
#include "tables/TableManager.h"

namespace {

// Keeps the shop side of the player's state: free and remaining picks, raffle tickets, purchases,
// package status and products that are unavailable for a time. Init and Set methods parse JSON and
// pass typed answers to Apply specializations, which rebuild their container from scratch instead
// of merging. Storing free picks also registers a tick event, through which FreePickTickEvent
// later grants a pick once its delay has run out.
constexpr const char* kTag = "DataManager";

// An empty string counts as blank too, since the search then finds no other character either.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

template <>
void DataManager::Apply(const RecvGachaShopInfo& answer) {
    Apply(answer.free_pick);
    // Without pick_left the earlier remaining picks stay, whereas free picks are replaced by each
    // answer.
    if (answer.pick_left) {
        Apply(*answer.pick_left);
    }
    // A count that WholeNumber can't turn into a number becomes 0 tickets.
    leftGoldTicketCount = WholeNumber(answer.raffle_cnt).value_or(0);
}

void DataManager::InitServerGachaShopData(const boost::json::value& loaddata) {
    // An answer that can't be read leaves the whole shop state as it was.
    if (const auto shop = answer::ReadMsg<RecvGachaShopInfo>(loaddata, "InitServerGachaShopData")) {
        Apply(*shop);
    }
}

template <>
void DataManager::Apply(const std::vector<RecvFreePickData>& picks) {
    freePickDataDic.clear();
    for (const RecvFreePickData& element : picks) {
        ServerGachaFreePickData pick;
        pick.currentPickCount = element.current_pick_cnt;
        pick.remainTime = element.time_remain;
        pick.freeProductID = element.free_product_id;
        pick.updateData = false;
        // Blank text never reaches the parser; such a pick gets a default DateTime as its last
        // pick time.
        pick.lastPickTime = IsBlank(element.last_pick_time)
                                ? DateTime()
                                : DateTime::ParseTolerant(element.last_pick_time);
        // If two elements share a product id, the later one wins.
        freePickDataDic.insert_or_assign(pick.freeProductID, pick);
    }
    AddLuckyShopTickEvent();
}

void DataManager::SetFreePickData(const boost::json::value& freePickArr) {
    // An unreadable list is applied as an empty one, so it clears the free picks.
    Apply(answer::Read<std::vector<RecvFreePickData>>(freePickArr, "SetFreePickData")
              .value_or(std::vector<RecvFreePickData>{}));
}

template <>
void DataManager::Apply(const std::vector<ServerGachaLeftPickData>& picks) {
    leftPickDataDic.clear();
    for (const ServerGachaLeftPickData& pick : picks) {
        // Picks are grouped by type, then season: two rows with type 1 and season 4 both end up in
        // the list at [1][4], in the order received.
        leftPickDataDic[pick.type][pick.season_id].push_back(pick);
    }
}

void DataManager::SetLeftPickData(const boost::json::value* loaddata) {
    // A null pointer keeps the old picks, while a list that is present but unreadable clears them.
    if (loaddata == nullptr) {
        return;
    }
    Apply(answer::Read<std::vector<ServerGachaLeftPickData>>(loaddata, "SetLeftPickData")
              .value_or(std::vector<ServerGachaLeftPickData>{}));
}

void DataManager::AddLuckyShopTickEvent() {
    // The handler captures nothing and fetches the DataManager instance on each tick.
    TimeManager::Instance().AddTickEvent("FreePickTick",
                                         [] { DataManager::Instance().FreePickTickEvent(); });
}

void DataManager::FreePickTickEvent() {
    if (freePickDataDic.empty()) {
        return;
    }
    const auto& rows = TableManager::Instance().luckyShopDic;
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (auto entry = freePickDataDic.begin(); entry != freePickDataDic.end(); ++entry) {
        const auto row = rows.find(entry->first);
        // Products without a shop row are passed over, as are those whose count isn't 0, so
        // ticking raises a count from 0 to 1 and no further until a new list arrives.
        if (row == rows.end() || entry->second.currentPickCount != 0) {
            continue;
        }
        // The end of the delay is inclusive: with a last pick at 10:00:00 and a delay of 3600
        // seconds, a tick at 10:59:59 does nothing and one at 11:00:00 grants the pick.
        if (now >= entry->second.lastPickTime.AddSeconds(row->second.free_pick_delay)) {
            entry.value().currentPickCount += 1;
            entry.value().updateData = true;
        }
    }
}

template <>
void DataManager::Apply(const RecvPurchaseHistory& answer) {
    serverPurchaseHistoryDic.clear();
    for (const ServerPurchaseCountData& element : answer.purchase_count) {
        // A repeated product id overwrites the earlier count; the counts are not summed.
        serverPurchaseHistoryDic.insert_or_assign(element.product_id, element.purchase_cnt);
    }
}

void DataManager::InitPurchaseHistory(const boost::json::value& loaddata) {
    if (const auto history =
            answer::ReadMsg<RecvPurchaseHistory>(loaddata, "InitPurchaseHistory")) {
        Apply(*history);
    }
}

template <>
void DataManager::Apply(const RecvUserSapphirePurchase& answer) {
    serverSapphirePurchaseHistoryDic.clear();
    for (const ServerSapphirePurchaseData& element : answer.user_sapphire_purchase) {
        // Just the product id is kept, so this records that something was bought, not how often.
        serverSapphirePurchaseHistoryDic.insert(element.pid);
    }
}

void DataManager::InitUserSapphirePurchase(const boost::json::value& loaddata) {
    if (const auto bought =
            answer::ReadMsg<RecvUserSapphirePurchase>(loaddata, "InitUserSapphirePurchase")) {
        Apply(*bought);
    }
}

template <>
void DataManager::Apply(const RecvUnavailableDurationProduct& answer) {
    serverUnavailableDurationProductDic.clear();
    for (const RecvDurationProductData& element : answer.unavailable_duration_product) {
        // Here the first row for a product wins and later ones are logged and dropped, unlike the
        // purchase counts, where the last one wins.
        if (serverUnavailableDurationProductDic.contains(element.product_id)) {
            engine::Log::Error(kTag,
                               "already has same key : " + std::to_string(element.product_id));
            continue;
        }
        ServerDurationProductStatus status;
        status.product_id = element.product_id;
        status.finished_date = DateTime::ParseTolerant(element.finished_date);
        serverUnavailableDurationProductDic.emplace(status.product_id, status);
    }
}

void DataManager::InitUnavailableDurationProductList(const boost::json::value& loaddata) {
    if (const auto products = answer::ReadMsg<RecvUnavailableDurationProduct>(
            loaddata, "InitUnavailableDurationProductList")) {
        Apply(*products);
    }
}

template <>
void DataManager::Apply(const std::vector<ServerPackageStatus>& packages) {
    serverPurchasePackageStatusDic.clear();
    for (const ServerPackageStatus& status : packages) {
        serverPurchasePackageStatusDic.insert_or_assign(status.package_id, status);
    }
}

void DataManager::InitPurchasePackageStatusByUserData(const boost::json::value* data) {
    // When no list can be read, an empty one is applied and the stored package statuses are
    // cleared.
    Apply(
        answer::Read<std::vector<ServerPackageStatus>>(data, "InitPurchasePackageStatusByUserData")
            .value_or(std::vector<ServerPackageStatus>{}));
}

template <>
void DataManager::Apply(const std::vector<ServerUserRaffleData>& raffles) {
    // Starting from false lets an empty or unreadable list switch the flag off. m_cMyInfo must
    // already exist when this runs.
    m_cMyInfo->raffle_to_regist = false;
    for (const ServerUserRaffleData& raffle : raffles) {
        // A raffle without regist_yn doesn't count as open. For the values Y, absent and N, the
        // third raffle sets the flag and ends the search.
        if (raffle.regist_yn && !Utils::ConvertYN(*raffle.regist_yn)) {
            m_cMyInfo->raffle_to_regist = true;
            return;
        }
    }
}

void DataManager::InitUserRaffle(const boost::json::value* receiveData) {
    Apply(answer::Read<std::vector<ServerUserRaffleData>>(receiveData, "InitUserRaffle")
              .value_or(std::vector<ServerUserRaffleData>{}));
}
