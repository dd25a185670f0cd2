#pragma once
// Steps shared by the tests that drive the client against the stand-in server over loopback: the
// answers arrive on the server's own thread, so a test runs frames until what it waits for is
// there, with a real-time limit.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/AssetBundleTypes.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "net/NetworkManager.h"
#include "ui/UIFrameworkTemplates.h"
#include "ui/UIRootLayers.h"
#include "fresh_install.h"
#include "stand_in_config.h"

namespace loopback {

// Runs frames until `done`; false when `limit` of real time passes first.
inline bool RunFramesUntil(engine::Engine& engine, const std::function<bool()>& done,
                           std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// How many requests the server received whose target starts with `path`.
inline size_t CountReceived(const devserver::Server& server, const std::string& path) {
    size_t count = 0;
    for (const auto& request : server.Received()) {
        count += request.target.rfind(path, 0) == 0 ? 1 : 0;
    }
    return count;
}

inline bool AnyLineHas(const std::vector<std::string>& lines, std::string_view fragment) {
    for (const auto& line : lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A client on the manual clock with a data folder of its own, talking to a stand-in seeded from
// the sample accounts whose package host is `folder/host`; the log is kept in `lines`.
class StandInTest : public ::testing::Test {
protected:
    StandInTest() : engine(std::make_unique<engine::ManualClock>()) {}

    // `serverJson` replaces the seed's server.json (the download size list). Then the UI root
    // is up with the framework's templates and the resource manager knows no packages.
    void StartStandIn(const std::string& serverJson) {
        namespace fs = std::filesystem;
        ASSERT_NO_FATAL_FAILURE(fresh_install::Begin(folder, "data"));
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

        fs::copy(fs::path(RUNWAY_CONTENT_DIR) / "Server", folder / "seed");
        WriteFile(folder / "seed" / "server.json", serverJson);
        std::string error;
        ASSERT_TRUE(game.LoadSeed(folder / "seed", &error)) << error;
        game.Mount(server, "/table");
        server.ServeFolder("/table/assetbundle", folder / "host");
        ASSERT_TRUE(server.Start());
        PointClientAt(server);

        engine::Templates::Clear();
        UIFrameworkTemplates::Register();
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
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
        GameManager::Instance().SetSession(game.OpenSession("2024030100001"));
    }

    void TearDown() override {
        AssetBundleTypes::ResetToDeclared();
        server.Stop();
        fresh_install::End(folder);
    }

    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return RunFramesUntil(engine, done, limit);
    }
    size_t Received(const std::string& path) const { return CountReceived(server, path); }
    bool Logged(std::string_view fragment) const { return AnyLineHas(lines, fragment); }

    engine::Engine engine;
    devserver::Server server;
    devserver::GameApi game;
    std::filesystem::path folder;
    std::vector<std::string> lines;
};

}  // namespace loopback
