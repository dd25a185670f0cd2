// The club's development progress as other members' deliveries leave it on the server, read
// into the player's state and drawn as the design hub's development rows. Input: the JSON text of
// a club-craft answer's development records ("dev_data") and delivered counts
// ("dev_prog_data"). Promises: the reader takes only what reads, and the row's progress is a
// finite mean of per-material fractions with one delivered count per material, whatever the
// counts (a material needing nothing included).

#include <cmath>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "craft/CraftRules.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/state/club/ClubRecords.h"
#include "support/targets.h"
#include "support/world.h"
#include "tables/TableManager.h"

namespace fuzz {

namespace {

constexpr int kDesign = 41;

void Tables() {
    TableManager& tables = TableManager::Instance();
    tables.clubCraftDevDataDic[kDesign] = {1, kDesign, 0, 0};
    // Three materials, one of them counted toward nothing.
    tables.clubCraftDevMatDataListDic[kDesign] = {
        {1, kDesign, 2, 0, 100, 5}, {2, kDesign, 6, 501, 1, 3}, {3, kDesign, 7, 1001, 2, 0}};
}

}  // namespace

void SetUpClubDevProgress() {
    SetUpWorld();
    DataManager::Instance().Init();
    Tables();
}

void OneClubDevProgress(Bytes input) {
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(Text(input), error);
    DataManager& data = DataManager::Instance();
    data.serverClubCraftDevDataDic.clear();
    data.serverClubCraftDevProgDataDic.clear();
    const boost::json::object* root = error ? nullptr : answer.if_object();
    if (root != nullptr) {
        std::vector<ServerClubCraftDevData> devs;
        if (const auto* list = root->if_contains("dev_data"); list && ReadGameRecord(*list, devs)) {
            for (const ServerClubCraftDevData& dev : devs) {
                data.serverClubCraftDevDataDic[dev.dev_id] = dev;
            }
        }
        std::vector<ServerClubCraftDevProgData> progress;
        if (const auto* list = root->if_contains("dev_prog_data");
            list && ReadGameRecord(*list, progress)) {
            for (const ServerClubCraftDevProgData& row : progress) {
                data.serverClubCraftDevProgDataDic[row.club_dev_id].push_back(row);
            }
        }
    }
    const auto cell =
        CraftRules::MakeClubDevCell(TableManager::Instance().clubCraftDevDataDic.at(kDesign));
    Require(cell != nullptr && cell->progrssCntList.size() == cell->clubCraftMatList.size(),
            "one delivered count per material");
    Require(std::isfinite(cell->sliderVal), "the progress is a finite number");
    const bool started = data.serverClubCraftDevDataDic.count(kDesign) > 0;
    bool allZero = true;
    for (const int given : cell->progrssCntList) {
        allZero = allZero && given == 0;
    }
    Require(started || allZero, "a development the club has not started shows nothing delivered");
}

}  // namespace fuzz
