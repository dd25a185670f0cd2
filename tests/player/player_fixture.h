#pragma once
// The player-data tests: the loopback fixture (the stand-in over the sample accounts, an engine on
// a manual clock, a fresh data folder) with the store and a few table rows at hand.

#include <functional>
#include <string>

#include <boost/json.hpp>

#include "engine/object.h"
#include "login/SceneLogin.h"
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

    // Runs the login scene's local inventory check and waits for its end. The scene's object
    // stays inactive, so the rest of the login never starts; a step queued behind the check's
    // own steps marks the end. `queuedBefore` stands for the login's steps that were queued
    // before the check began: it runs as a step of the queue, then the queue goes on.
    bool RunLocalUserDataCheck(std::function<void()> queuedBefore = {}) {
        engine::GameObject* holder = engine::GameObject::Create("SceneLogin");
        holder->SetActive(false);
        auto* scene = holder->AddComponent<SceneLogin>();
        if (queuedBefore) {
            scene->userDataLoadQ.emplace_back([scene, queuedBefore] {
                queuedBefore();
                scene->ProcessUserDataLoadQ();
            });
        }
        bool done = false;
        scene->BeginCheckLocalUserData();
        scene->userDataLoadQ.emplace_back([&done] { done = true; });
        const bool ended = RunUntil([&done] { return done; });
        engine::Destroy(holder);
        return ended;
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
