// The lucky shop and purchase history state of DataManager.

#include <charconv>

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

const boost::json::array* MsgArray(const boost::json::value& loaddata, std::string_view key) {
    return answer::Array(answer::Key(answer::Msg(loaddata), key));
}

}  // namespace

void DataManager::InitServerGachaShopData(const boost::json::value& loaddata) {
    const boost::json::value* msg = answer::Msg(loaddata);
    static const boost::json::value kNone;
    const boost::json::value* freePick = answer::Key(msg, "free_pick");
    SetFreePickData(freePick != nullptr ? *freePick : kNone);
    SetLeftPickData(answer::Key(msg, "pick_left"));
    leftGoldTicketCount = 0;
    if (const boost::json::value* raffle = answer::Key(msg, "raffle_cnt")) {
        const std::optional<std::string> text = JsonScalarText(*raffle);
        int count = 0;
        if (text && !text->empty() &&
            std::from_chars(text->data(), text->data() + text->size(), count).ptr ==
                text->data() + text->size()) {
            leftGoldTicketCount = count;
        }
    }
}

void DataManager::SetFreePickData(const boost::json::value& freePickArr) {
    freePickDataDic.clear();
    if (const boost::json::array* picks = freePickArr.if_array()) {
        for (const boost::json::value& element : *picks) {
            ServerGachaFreePickData pick;
            pick.currentPickCount = answer::Int(element, "current_pick_cnt");
            pick.remainTime = answer::Int(element, "time_remain");
            pick.freeProductID = answer::Int(element, "free_product_id");
            pick.updateData = false;
            const std::string last = answer::Text(element, "last_pick_time");
            pick.lastPickTime = IsBlank(last) ? DateTime() : DateTime::ParseTolerant(last);
            freePickDataDic.insert_or_assign(pick.freeProductID, pick);
        }
    }
    AddLuckyShopTickEvent();
}

void DataManager::SetLeftPickData(const boost::json::value* loaddata) {
    if (loaddata == nullptr) {
        return;
    }
    leftPickDataDic.clear();
    const boost::json::array* picks = loaddata->if_array();
    if (picks == nullptr) {
        return;
    }
    for (const boost::json::value& element : *picks) {
        ServerGachaLeftPickData pick;
        ReadGameRecord(element, pick);
        leftPickDataDic[pick.type][pick.season_id].push_back(pick);
    }
}

void DataManager::AddLuckyShopTickEvent() {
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
        if (row == rows.end() || entry->second.currentPickCount != 0) {
            continue;
        }
        if (now >= entry->second.lastPickTime.AddSeconds(row->second.free_pick_delay)) {
            entry.value().currentPickCount += 1;
            entry.value().updateData = true;
        }
    }
}

void DataManager::InitPurchaseHistory(const boost::json::value& loaddata) {
    serverPurchaseHistoryDic.clear();
    if (const boost::json::array* counts = MsgArray(loaddata, "purchase_count")) {
        for (const boost::json::value& element : *counts) {
            serverPurchaseHistoryDic.insert_or_assign(answer::Int(element, "product_id"),
                                                      answer::Int(element, "purchase_cnt"));
        }
    }
}

void DataManager::InitUserSapphirePurchase(const boost::json::value& loaddata) {
    serverSapphirePurchaseHistoryDic.clear();
    if (const boost::json::array* bought = MsgArray(loaddata, "user_sapphire_purchase")) {
        for (const boost::json::value& element : *bought) {
            serverSapphirePurchaseHistoryDic.insert(answer::Int(element, "pid"));
        }
    }
}

void DataManager::InitUnavailableDurationProductList(const boost::json::value& loaddata) {
    serverUnavailableDurationProductDic.clear();
    const boost::json::array* products = MsgArray(loaddata, "unavailable_duration_product");
    if (products == nullptr) {
        return;
    }
    for (const boost::json::value& element : *products) {
        ServerDurationProductStatus status;
        status.product_id = answer::Int(element, "product_id");
        status.finished_date = DateTime::ParseTolerant(answer::Text(element, "finished_date"));
        if (serverUnavailableDurationProductDic.contains(status.product_id)) {
            engine::Log::Error(kTag,
                               "already has same key : " + std::to_string(status.product_id));
            continue;
        }
        serverUnavailableDurationProductDic.emplace(status.product_id, status);
    }
}

void DataManager::InitPurchasePackageStatusByUserData(const boost::json::value* data) {
    serverPurchasePackageStatusDic.clear();
    const boost::json::array* packages = answer::Array(data);
    if (packages == nullptr) {
        return;
    }
    for (const boost::json::value& element : *packages) {
        ServerPackageStatus status;
        ReadGameRecord(element, status);
        serverPurchasePackageStatusDic.insert_or_assign(status.package_id, status);
    }
}

void DataManager::InitUserRaffle(const boost::json::value* receiveData) {
    m_cMyInfo->raffle_to_regist = false;
    const boost::json::array* raffles = answer::Array(receiveData);
    if (raffles == nullptr) {
        return;
    }
    for (const boost::json::value& element : *raffles) {
        const boost::json::value* regist = answer::Key(element, "regist_yn");
        if (regist != nullptr && !Utils::ConvertYN(JsonScalarText(*regist))) {
            m_cMyInfo->raffle_to_regist = true;
            return;
        }
    }
}
