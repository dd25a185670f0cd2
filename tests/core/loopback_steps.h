#pragma once
// The harness of the tests that drive the client's package downloads against the stand-in server
// over loopback.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "lobby/GameTemplates.h"
#include "lobby/LobbyServices.h"
#include "runway/content_dir.h"
#include "core/AssetBundleTypes.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "net/NetworkManager.h"
#include "support/engine_harness.h"
#include "support/stand_in.h"
#include "ui/UIRootLayers.h"

namespace loopback {

// The engine harness with the stand-in seeded from the sample accounts, whose package host is
// `folder/host`, and the client's data folder at `folder/data`.
class StandInTest : public support::EngineTest {
protected:
    StandInTest() : support::EngineTest("data") {}

    // `serverJson` replaces the seed's server.json (the download size list). Then the UI root
    // is up with the framework's templates and the resource manager knows no packages.
    void StartStandIn(const std::string& serverJson) {
        namespace fs = std::filesystem;
        fs::copy(fs::path(RUNWAY_CONTENT_DIR) / "Server", folder / "seed");
        WriteBytes(folder / "seed" / "server.json", serverJson);
        standIn.server.ServeFolder("/table/assetbundle", folder / "host");
        ASSERT_NO_FATAL_FAILURE(standIn.Start(folder / "seed"));

        GameTemplates::Register();
        LobbyServices::Register();
        UIRootLayers::Create();

        ResourceManager& resources = ResourceManager::Instance();
        resources.localVersions.reset();
        resources.serverVersions.reset();
        resources.dicAssetBundle.clear();
        resources.downloadFileSize = 0;
        resources.downloadedFileSize = 0;
        resources.isCatchedError = false;
        resources.isCompletedLoad = false;
    }

    // Logs in as the seed's first account.
    void OpenSession() {
        NetworkManager::Instance().InitServer(eServer::LIVE);
        GameManager::Instance().SetSession(standIn.game.OpenSession("2024030100001"));
    }

    void TearDown() override { AssetBundleTypes::ResetToDeclared(); }

    bool RunUntil(const std::function<bool()>& done,
                  support::Patience patience = std::chrono::seconds(5)) {
        return support::RunUntil(engine, done, patience);
    }
    size_t Received(const std::string& path) const { return standIn.CountReceived(path); }

    support::StandIn standIn;
};

}  // namespace loopback
