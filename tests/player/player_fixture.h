#pragma once
// The player-data tests: the loopback fixture (the stand-in over the sample accounts, an engine on
// a manual clock, a fresh data folder) with the store and a few table rows at hand.

#include <string>

#include <boost/json.hpp>

#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace playertest {

using nettest::kMina;
using nettest::kNoCountry;
using nettest::kTester;
using nettest::Results;

class PlayerTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        Data().Init();
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }
    static TableManager& Tables() { return TableManager::Instance(); }

    // A whole "user" object as the stand-in holds it for the account.
    boost::json::object UserRecord(const std::string& userId) const {
        return *game.User(userId);
    }

    static void AddWear(int wearId, int setId = 0) {
        TableManager::WearData row;
        row.id = wearId;
        row.set_id = setId;
        Tables().wearDataDic[wearId] = row;
    }
    static void AddOwnedWear(int wearId, int cnt, const char* favorite = "N",
                             std::uint64_t instance = 0) {
        Data().ServerWearDataDict[wearId] = ServerWearData{wearId, cnt, "", instance, favorite};
    }
};

}  // namespace playertest
