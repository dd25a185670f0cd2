// The small per-feature records the login's user tables fill: the ambassador seasons and the
// day's celebrated posts, the training attributes, the theatre's shovel stock, and the designer
// favour the brand-zone test page reads.

#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";

bool Absent(const boost::json::value* token) {
    return token == nullptr || token->is_null();
}

// Every element of an array read as T, in order; nothing for another kind of token.
template <class T>
std::vector<T> ReadList(const boost::json::value* token) {
    std::vector<T> list;
    if (token != nullptr && token->is_array()) {
        ReadGameRecord(*token, list);
    }
    return list;
}

}  // namespace

void DataManager::InitAmbassadorSeasonRewardData(const boost::json::value* receiveData) {
    serverAmbassadorSaesonDataList = ReadList<AmbUserData>(receiveData);
}

void DataManager::InitAmbassdorCelebrationData(const boost::json::value* receiveData) {
    dailyCelebData = ReadList<AmbCelebData>(receiveData);
}

void DataManager::InitUserTrainingStatus(const boost::json::value* receiveData) {
    if (Absent(receiveData)) {
        return;
    }
    const boost::json::array* rows = receiveData->if_array();
    if (rows == nullptr || rows->size() != 1) {
        engine::Log::Error(kTag, "Check training status data, count is over 1");
        serverTrainingData = TrainingAttribute{};
        return;
    }
    TrainingAttribute attributes;
    ReadGameRecord(rows->front(), attributes);
    serverTrainingData = attributes;
}

void DataManager::InitUserTheatreShovel(const boost::json::value* receiveData) {
    if (Absent(receiveData)) {
        return;
    }
    const boost::json::array* rows = receiveData->if_array();
    if (rows == nullptr || rows->size() != 1) {
        engine::Log::Error(kTag, "Check theatre shovel data, count is over 1");
        serverTheatreData.shovel_data.reset();
        return;
    }
    ServerShovelData shovels;
    ReadGameRecord(rows->front(), shovels);
    serverTheatreData.shovel_data = shovels;
}

void DataManager::UpdateServerDesignerFavorData(const std::vector<ServerDesignerFavor>& favorList) {
    for (const ServerDesignerFavor& favor : favorList) {
        serverDesignerFavorDataDic.insert_or_assign(favor.designer_id, favor);
    }
    for (const auto& [designerId, row] : TableManager::Instance().designerFavorPointDic) {
        if (serverDesignerFavorDataDic.contains(row.designer_id)) {
            continue;
        }
        ServerDesignerFavor fresh;
        fresh.designer_id = row.designer_id;
        fresh.favor_lv = 0;
        fresh.favor_point = "0";
        fresh.today_click = "N";
        fresh.today_link = "N";
        serverDesignerFavorDataDic.emplace(row.designer_id, fresh);
    }
}
