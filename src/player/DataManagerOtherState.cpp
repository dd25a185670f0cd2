// The small per-feature records the login's user tables fill: the ambassador seasons and the
// day's celebrated posts, the training attributes, the theatre's shovel stock, and the designer
// favour the brand-zone test page reads.

#include <boost/json/value.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/OtherStateAnswers.h"
#include "tables/TableManager.h"

namespace {

// Turns login lists into DataManager state in two steps: an Init method parses the JSON, then the
// matching Apply specialization stores the typed rows. Ambassador seasons and celebration posts
// are stored whole, while training and shovel data count only as exactly one row. Designer favour
// arrives already parsed and is merged with the designers of the table.
constexpr const char* kTag = "DataManager";

// A list the login may leave out: absent, it changes nothing; of the wrong kind, it counts as
// empty.
template <class Row>
std::optional<std::vector<Row>> ReadRows(const boost::json::value* token, std::string_view what) {
    // Nullopt and an empty vector differ for the training and shovel methods: the first skips
    // Apply, the second runs it and resets the stored record.
    if (answer::Absent(token)) {
        return std::nullopt;
    }
    return answer::Read<std::vector<Row>>(token, what).value_or(std::vector<Row>{});
}

}  // namespace

template <>
void DataManager::Apply(const std::vector<AmbUserData>& seasons) {
    serverAmbassadorSaesonDataList = seasons;
}

void DataManager::InitAmbassadorSeasonRewardData(const boost::json::value* receiveData) {
    // value_or folds the absent case into an empty list, so a login without it clears the stored
    // seasons.
    Apply(ReadRows<AmbUserData>(receiveData, "InitAmbassadorSeasonRewardData")
              .value_or(std::vector<AmbUserData>{}));
}

template <>
void DataManager::Apply(const std::vector<AmbCelebData>& posts) {
    dailyCelebData = posts;
}

void DataManager::InitAmbassdorCelebrationData(const boost::json::value* receiveData) {
    Apply(ReadRows<AmbCelebData>(receiveData, "InitAmbassdorCelebrationData")
              .value_or(std::vector<AmbCelebData>{}));
}

template <>
void DataManager::Apply(const std::vector<TrainingAttribute>& rows) {
    // Zero rows land here as well as two or more; either way a default record replaces the old
    // one.
    if (rows.size() != 1) {
        engine::Log::Error(kTag, "Check training status data, count is over 1");
        serverTrainingData = TrainingAttribute{};
        return;
    }
    serverTrainingData = rows.front();
}

void DataManager::InitUserTrainingStatus(const boost::json::value* receiveData) {
    if (const auto rows = ReadRows<TrainingAttribute>(receiveData, "InitUserTrainingStatus")) {
        Apply(*rows);
    }
}

template <>
void DataManager::Apply(const std::vector<ServerShovelData>& rows) {
    if (rows.size() != 1) {
        engine::Log::Error(kTag, "Check theatre shovel data, count is over 1");
        // Empties the shovel part alone; the rest of serverTheatreData stays.
        serverTheatreData.shovel_data.reset();
        return;
    }
    serverTheatreData.shovel_data = rows.front();
}

void DataManager::InitUserTheatreShovel(const boost::json::value* receiveData) {
    if (const auto rows = ReadRows<ServerShovelData>(receiveData, "InitUserTheatreShovel")) {
        Apply(*rows);
    }
}

void DataManager::UpdateServerDesignerFavorData(const std::vector<ServerDesignerFavor>& favorList) {
    for (const ServerDesignerFavor& favor : favorList) {
        // Nothing is cleared first, so designers missing from favorList keep their earlier entry.
        serverDesignerFavorDataDic.insert_or_assign(favor.designer_id, favor);
    }
    for (const auto& [designerId, row] : TableManager::Instance().designerFavorPointDic) {
        // With designer 3 in favorList and 3 and 5 in the table, 3 keeps the server's values and
        // 5, unless already stored, starts at level 0.
        if (serverDesignerFavorDataDic.contains(row.designer_id)) {
            continue;
        }
        ServerDesignerFavor fresh;
        fresh.designer_id = row.designer_id;
        fresh.favor_lv = 0;
        fresh.favor_point = "0";
        fresh.today_click = 'N';
        fresh.today_link = 'N';
        serverDesignerFavorDataDic.emplace(row.designer_id, fresh);
    }
}
