// Asset packages: the version records, the update check with its size request, the downloads with
// their progress, and loading, against the stand-in server's content host over loopback. The game
// declares no package kinds, so the mechanism is driven here with kinds of the test's own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/AssetBundleDownloadProgress.h"
#include "core/AssetBundleTypes.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "core/Utils.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "engine/archive.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "login/SceneLogin.h"
#include "loopback_steps.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = eAssetBundleType;

constexpr Kind kChapter1 = static_cast<Kind>(1);
constexpr Kind kChapter2 = static_cast<Kind>(2);
constexpr Kind kChapter3 = static_cast<Kind>(3);

// One version record as JSON. The id and date can be varied apart from the version, which lets the
// tests show that they do not decide an update.
std::string Version(int major, int minor, int id = 1, const std::string& date = "2024-05-01") {
    return R"({"version_date": ")" + date + R"(", "major_version": )" + std::to_string(major) +
           R"(, "id": )" + std::to_string(id) + R"(, "minor_version": )" + std::to_string(minor) +
           "}";
}

// A lobby page that reports the download to the test, as the chapter download page does.
class DownloadPage : public UIPage, public AssetBundleDownloadProgress {
public:
    // Keeps every report, since how many arrive depends on how the download is split up. The test
    // reads only the last one.
    void ProcDownload(std::uint64_t downloaded, std::uint64_t total) override {
        reports.emplace_back(downloaded, total);
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
};

// Takes the place of the login scene's start with the bare registration, while DownloadedFileSize
// still comes from SceneLogin.
class LoginScene : public SceneLogin {
public:
    void Initialize() override {
        m_eCurScene = eSceneType::Login;
        GameManager::Instance().SetCurScene(this);
    }
};

// With this scene current, the download's progress is looked for on the lobby's page and not in
// the login scene.
class LobbyScene : public SceneBase {
public:
    void Initialize() override {
        m_eCurScene = eSceneType::MainLobby;
        GameManager::Instance().SetCurScene(this);
    }
};

// The kinds a test puts in place are taken back by the base class's TearDown, so they do not reach
// the next test.
class AssetPackageTest : public loopback::StandInTest {
protected:
    // StartStandIn comes first, as it starts the server and empties the resource manager, and the
    // session is opened against that server. Of the size rows, the one with d_type 2 names
    // chapter1 again with 99, so a check that took it would not arrive at 1500.
    void SetUp() override {
        // The stand-in's sample accounts, with a size list of the test's own.
        StartStandIn(R"({"file_size": [
                    {"id": 1, "d_type": 1, "f_type": "CHAPTER1", "size": 1500},
                    {"id": 2, "d_type": 2, "f_type": "chapter1", "size": 99},
                    {"id": 3, "d_type": 1, "f_type": "Chapter2", "size": 700},
                    {"id": 4, "d_type": 1, "f_type": "max", "size": 5}]})");
        // An ASSERT that fails inside StartStandIn leaves only that function, so SetUp has to stop
        // by itself before it uses a server that did not start.
        if (HasFatalFailure()) {
            return;
        }
        TableManager::Instance().languageDataDic.Set("common_noti", "Notice");
        OpenSession();
        resources = &ResourceManager::Instance();
    }

    // The game as it would be with chapter packages: MAX (0) and Chapter1 .. Chapter<count>.
    static void UseChapters(int count) {
        // MAX keeps the value 0 and the chapters count from 1, so a count of 3 makes four members.
        std::vector<AssetBundleTypes::Member> members{{Kind::MAX, "MAX"}};
        for (int n = 1; n <= count; ++n) {
            members.push_back({static_cast<Kind>(n), "Chapter" + std::to_string(n)});
        }
        AssetBundleTypes::Override(members);
    }

    // The server maps folder/host to /table/assetbundle, so a file written here as version.json is
    // fetched as /table/assetbundle/android/version.json. The last folder has to match
    // GetPlatfromUrl.
    fs::path Host() const { return folder / "host" / "android"; }
    fs::path Local() const { return fs::path(ResourceManager::GetLocalAssetBundlePath()); }

    void Publish(const std::string& versionJson) {
        WriteBytes(Host() / "version.json", versionJson);
    }
    // A package of one entry, published under its kind; returns its size in bytes.
    std::uintmax_t PublishPackage(const std::string& kind, const std::string& entryText) {
        // The kind is used in the lower case of the version record's field: "chapter1" gives
        // chapter1/chapter1.pack, holding Story/chapter1.txt.
        const fs::path file = Host() / kind / (kind + ".pack");
        fs::create_directories(file.parent_path());
        EXPECT_TRUE(engine::ZipWriter::Write(file, {{"Story/" + kind + ".txt", entryText}}, ""));
        return fs::file_size(file);
    }
    // The client's own record goes through the Utils pair that LocalVersionText reads it back
    // with, unlike the published one, which is plain JSON.
    void SaveLocal(const std::string& versionJson) {
        fs::create_directories(Local());
        ASSERT_TRUE(
            Utils::SaveStringFileWithEncript((Local() / "version.json").string(), versionJson));
    }
    std::string LocalVersionText() const {
        return Utils::ReadStringFileWithDecript((Local() / "version.json").string());
    }

    // Runs a routine of the resource manager to its end, with loopback answers arriving.
    bool Run(engine::Routine routine, std::chrono::milliseconds limit = 5s) {
        // False means the routine was still running at the limit. True says only that the routine
        // ended, not that a request it started has been answered.
        const engine::RoutineHandle handle = resources->StartRoutine(std::move(routine));
        return RunUntil([&handle] { return !handle.IsRunning(); }, limit);
    }

    ResourceManager* resources = nullptr;
};

// ---- with the kinds the game declares ----

TEST_F(AssetPackageTest, WithNoKindsTheCheckFindsNothingAndTheLoadCompletesAtOnce) {
    // UseChapters is not called in this test, so the wrapper has no kinds to hold.
    ResourceManager::VersionDataWrapper empty;
    EXPECT_TRUE(empty.versionDataDic.empty());
    EXPECT_EQ(empty.ToJson(), "{}");
    EXPECT_TRUE(empty.CheckUpdateFile(ResourceManager::VersionDataWrapper()).empty());

    Publish("{}");
    std::optional<bool> result;
    // A leftover amount, so that the 0 below proves the check resets it.
    resources->downloadFileSize = 77;
    ASSERT_TRUE(Run(resources->CheckAssetBundle([&result](bool ok) { result = ok; })));
    EXPECT_EQ(result, true);
    EXPECT_EQ(resources->downloadFileSize, 0u);
    EXPECT_EQ(Received("/table/assetbundle/android/version.json"), 1u);
    EXPECT_EQ(Received("/v1/file_size"), 0u);  // nothing to size

    ASSERT_TRUE(Run(resources->DownloadAssetBundle()));
    EXPECT_FALSE(resources->isCatchedError);
    EXPECT_EQ(Received("/table/assetbundle/android/max"), 0u);

    // Started directly, because Run would go on running frames and hide whether the load ended
    // within this call.
    const engine::RoutineHandle load = resources->StartRoutine(resources->LoadAssetbundle());
    EXPECT_FALSE(load.IsRunning());  // done within the call that started it
    EXPECT_TRUE(resources->isCompletedLoad);
    // A chapter without a kind falls back to MAX and leaves a log line.
    EXPECT_EQ(ResourceManager::GetChapterBundleType(3), Kind::MAX);
    EXPECT_TRUE(Logged("failed to parse chapter bundle type : 3"));
}

TEST_F(AssetPackageTest, PathsAndTheSizeListFollowTheKindsNames) {
    EXPECT_EQ(ResourceManager::GetPlatfromUrl(), "android");
    EXPECT_EQ(ResourceManager::GetLocalAssetBundlePath(),
              engine::DataFolder::Get().string() + "/AssetBundles/android/");
    // A copy of the current device with only the system's name changed. The URL part follows at
    // once, so it is worked out at the call.
    engine::DeviceInfo ios = engine::Platform::Device().Info();
    ios.osName = "iOS";
    engine::Platform::Locals().device.Set(ios);
    EXPECT_EQ(ResourceManager::GetPlatfromUrl(), "ios");

    UseChapters(3);
    EXPECT_EQ(ResourceManager::GetChapterBundleType(3), kChapter3);
    EXPECT_EQ(AssetBundleTypes::ChapterNumMax(), 3);
    // Ids and sizes may come as strings or numbers, and names match in any case, "CHAPTER1" and
    // "mAx" included. Of the four rows two entries remain: Chapter1, whose 1500 gives way to 1600,
    // and MAX.
    DataManager::Instance().InitAssetBundleSizeData(R"([
        {"id": "1", "d_type": 1, "f_type": "CHAPTER1", "size": "1500"},
        {"id": 2, "d_type": 2, "f_type": "chapter2", "size": 99},
        {"id": 3, "d_type": 1, "f_type": "chapter1", "size": 1600},
        {"id": 4, "d_type": 1, "f_type": "mAx", "size": 5}])");
    const auto& sizes = DataManager::Instance().serverAssetbundleSizeDataDic;
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes.at(kChapter1).size, 1600u);  // a later row of the kind replaces the earlier
    EXPECT_EQ(sizes.at(Kind::MAX).size, 5u);
    EXPECT_EQ(sizes.count(kChapter2), 0u);  // d_type 2 is no package
}

// ---- with one kind ----

TEST_F(AssetPackageTest, OnlyADifferentMajorOrMinorVersionNeedsAnUpdate) {
    UseChapters(1);
    // Both sides are bare records. The loop wraps them under "chapter1" before they are parsed.
    struct Case {
        std::string local;
        std::string published;
        bool update;
    };
    // The third case differs in id and date alone and needs nothing. In the fourth the empty local
    // record counts as version 0.0, so a published 0.0 is no news either.
    const Case cases[] = {
        {Version(1, 2), Version(1, 3), true},
        {Version(1, 2), Version(2, 2), true},
        {Version(1, 2, 1, "2024-05-01"), Version(1, 2, 9, "2025-01-01"), false},
        {"{}", Version(0, 0), false},
    };
    for (const Case& c : cases) {
        auto local =
            ResourceManager::VersionDataWrapper::FromJson(R"({"chapter1": )" + c.local + "}");
        auto published =
            ResourceManager::VersionDataWrapper::FromJson(R"({"chapter1": )" + c.published + "}");
        ASSERT_TRUE(local && published);
        EXPECT_EQ(local->CheckUpdateFile(*published).size(), c.update ? 1u : 0u)
            << c.local << " / " << c.published;
    }
}

// The two records differ in minor version, id and date, so the saved record shows which side each
// field came from: version and date from the published one, id 42 from the local one.
TEST_F(AssetPackageTest, CheckSizesTheUpdateAndTheDownloadBringsThePackageAndItsVersion) {
    UseChapters(1);
    SaveLocal(R"({"chapter1": )" + Version(1, 2, 42, "2024-01-01") + "}");
    Publish(R"({"chapter1": )" + Version(1, 3, 7, "2024-06-01") + "}");
    // The size of the pack file itself, not of the 20000 characters inside it. It is what the
    // downloaded byte counts are compared with.
    const std::uintmax_t bytes = PublishPackage("chapter1", std::string(20000, 'x'));

    std::optional<bool> checked;
    ASSERT_TRUE(Run(resources->CheckAssetBundle([&checked](bool ok) { checked = ok; })));
    // The callback waits for the size answer, which can arrive after the routine that asked for it
    // has ended.
    ASSERT_TRUE(RunUntil([&checked] { return checked.has_value(); }));
    EXPECT_EQ(*checked, true);
    EXPECT_EQ(Received("/v1/file_size"), 1u);
    EXPECT_EQ(resources->downloadFileSize, 1500u);  // the chapter's row; the d_type 2 row ignored

    // The scene has to be current before the download starts, and the frame after this line lets
    // it register itself.
    auto* scene = engine::GameObject::Create("Scene")->AddComponent<LoginScene>();
    engine.RunFrames(1);
    ASSERT_TRUE(Run(resources->DownloadAssetBundle()));
    EXPECT_FALSE(resources->isCatchedError);
    // The host keeps a folder for each kind, while the client stores the pack directly in its
    // platform folder.
    EXPECT_EQ(fs::file_size(Local() / "chapter1.pack"), bytes);
    // Counted from the bytes received, so it need not agree with the 1500 announced by the size
    // list.
    EXPECT_EQ(resources->downloadedFileSize, bytes);
    EXPECT_EQ(scene->DownloadedFileSize(), bytes);  // every byte reported to the login scene

    // The published version is the local one now; the local record keeps its own id.
    EXPECT_EQ(LocalVersionText(),
              R"({"chapter1":{"version_date":"2024-06-01","major_version":1,"id":42,)"
              R"("minor_version":3}})");
    EXPECT_EQ(resources->localVersions->GetVersionData(kChapter1).minor_version, 3);

    // Nothing more to fetch: no size request this time.
    ASSERT_TRUE(Run(resources->CheckAssetBundle([&checked](bool ok) { checked = ok; })));
    // The count is still the 1 of the first check, so the second check sent no request.
    EXPECT_EQ(Received("/v1/file_size"), 1u);
    EXPECT_EQ(resources->downloadFileSize, 0u);

    // And the package loads.
    ASSERT_TRUE(Run(resources->LoadAssetbundle()));
    EXPECT_TRUE(resources->isCompletedLoad);
    ASSERT_EQ(resources->dicAssetBundle.count(kChapter1), 1u);
    // Held on to here so that the older package can still be asked about after the second load
    // replaces it in the dictionary.
    const auto package = resources->dicAssetBundle.at(kChapter1);
    ASSERT_TRUE(package);
    EXPECT_EQ(*package->LoadAsset("Story/chapter1.txt"), std::string(20000, 'x'));

    int finished = 0;
    // This call, with a capital B, loads a single kind and takes a callback, while LoadAssetbundle
    // above goes through the kinds by itself. Loading a kind again is no failure: the callback
    // runs once and the new copy takes the old one's place.
    ASSERT_TRUE(Run(resources->LoadAssetBundle(kChapter1, [&finished] { ++finished; })));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Logged("already loaded asset"));
    EXPECT_FALSE(package->IsLoaded());  // the older copy was unloaded
    EXPECT_TRUE(resources->dicAssetBundle.at(kChapter1)->IsLoaded());
}

TEST_F(AssetPackageTest, TheChapterPageSeesTheProgressOfADownloadInTheLobby) {
    UseChapters(1);
    Publish(R"({"chapter1": )" + Version(1, 0) + "}");
    const std::uintmax_t bytes = PublishPackage("chapter1", std::string(5000, 'y'));
    // Registered under the path of the UIResourceDownload page, so that adding that page below
    // builds a DownloadPage.
    engine::Templates::Register("UI/Page/UIResourceDownload", [](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot("UIResourceDownload", parent);
        root->AddComponent<DownloadPage>();
        return UITemplateKit::Finish(root);
    });
    engine::GameObject::Create("Scene")->AddComponent<LobbyScene>();
    engine.RunFrames(1);
    ParameterArray none;
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIResourceDownload, false, none),
                                        none, false);
    engine.RunFrames(2);
    auto* page = UIManager::Instance().GetCurrentPageInstance<DownloadPage>();
    ASSERT_NE(page, nullptr);

    // The versions are loaded step by step in place of CheckAssetBundle, so no size request is
    // made and the total can be set by hand.
    resources->LoadLocalAssetBundleVersion();
    ASSERT_TRUE(Run(resources->DownloadAssetBundleVersion(nullptr)));
    // The real size of the pack. With the list's 1500 the last report would not read as bytes of
    // bytes.
    resources->downloadFileSize = bytes;
    ASSERT_TRUE(Run(resources->DownloadAssetBundle()));
    ASSERT_FALSE(page->reports.empty());
    const std::pair<std::uint64_t, std::uint64_t> done{bytes, bytes};
    EXPECT_EQ(page->reports.back(), done);
}

TEST_F(AssetPackageTest, FailuresLeaveTheVersionsAloneAndEndWithTheirOutcome) {
    UseChapters(1);
    // No published version file: the check calls back false.
    std::optional<bool> checked;
    ASSERT_TRUE(Run(resources->CheckAssetBundle([&checked](bool ok) { checked = ok; })));
    // The callback has already run when the routine ends, for without a version file there is no
    // size request to wait for.
    EXPECT_EQ(checked, false);
    EXPECT_TRUE(Logged("404"));

    // A version file that is no version record is a failed fetch too, not a silent one.
    Publish("not json");
    // Cleared so that the false of the first check cannot pass for this one's.
    checked.reset();
    ASSERT_TRUE(Run(resources->CheckAssetBundle([&checked](bool ok) { checked = ok; })));
    EXPECT_EQ(checked, false);

    // A published version without its package: the download fails and nothing is saved.
    Publish(R"({"chapter1": )" + Version(2, 0) + "}");
    // A null callback is accepted here, so the next line watches the announced size to learn that
    // the answer is in.
    ASSERT_TRUE(Run(resources->CheckAssetBundle(nullptr)));
    ASSERT_TRUE(RunUntil([this] { return resources->downloadFileSize == 1500u; }));
    ASSERT_TRUE(Run(resources->DownloadAssetBundle()));
    EXPECT_TRUE(resources->isCatchedError);
    EXPECT_FALSE(fs::exists(Local() / "chapter1.pack"));
    EXPECT_FALSE(fs::exists(Local() / "version.json"));
    // A kind never fetched reads as version 0, so the failed download of 2.0 has left no trace in
    // memory either.
    EXPECT_EQ(resources->localVersions->GetVersionData(kChapter1).major_version, 0);

    // A package never downloaded is not loaded, and its callback does not run.
    int finished = 0;
    ASSERT_TRUE(Run(resources->LoadAssetBundle(kChapter1, [&finished] { ++finished; })));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Logged("not downloaded asset bundle : "));
}

TEST_F(AssetPackageTest, ARefusedSizeRequestShowsTheErrorAndNeverCallsBack) {
    UseChapters(1);
    Publish(R"({"chapter1": )" + Version(1, 1) + "}");
    // Only the size request is refused. The version file is still fetched, so the check gets as
    // far as asking for the size.
    standIn.game.FailNext("GET", "/v1/file_size", 500);
    std::optional<bool> checked;
    ASSERT_TRUE(Run(resources->CheckAssetBundle([&checked](bool ok) { checked = ok; })));
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    // Gives a late callback two more frames to run before the test states that none came.
    engine.RunFrames(2);
    EXPECT_FALSE(checked.has_value());
    EXPECT_TRUE(Logged("CommonErrorPopup : 500"));
}

TEST_F(AssetPackageTest, ChaptersAfterTheOpenedOneAreLeftOutOfTheUpdate) {
    UseChapters(3);
    resources->LoadLocalAssetBundleVersion();
    // Set directly, with nothing published. The local versions are all 0.0, so each of the three
    // chapters would need an update by its version alone.
    resources->serverVersions = ResourceManager::VersionDataWrapper::FromJson(
        R"({"chapter1": )" + Version(1, 0) + R"(, "chapter2": )" + Version(1, 0) +
        R"(, "chapter3": )" + Version(1, 0) + "}");
    // The expected list rests on this: with chapter 1 opened, chapters 2 and 3 are dropped.
    ASSERT_EQ(DataManager::Instance().GetOpenedChapter(), 1);
    EXPECT_EQ(resources->BuildUpdateList(), std::vector<Kind>{kChapter1});

    // A record field for a kind that has none is reported, not invented.
    AssetBundleTypes::Override(
        {{Kind::MAX, "MAX"}, {kChapter1, "Chapter1"}, {kChapter2, "Chapter2"}},
        std::vector<std::string>{"chapter1"});
    ResourceManager::VersionDataWrapper partial;
    // The second list passed to Override names the record's fields and holds chapter1 alone.
    // Chapter2 is therefore a kind without an entry, and asking for its version throws instead of
    // giving 0.0.
    EXPECT_EQ(partial.versionDataDic.size(), 1u);
    EXPECT_TRUE(Logged("can not found filed info : Chapter2"));
    EXPECT_THROW(partial.GetVersionData(kChapter2), std::out_of_range);
}

}  // namespace
