// ResourceManager: the asset-package mechanism (versions, update list, downloads and loads).

#include <algorithm>
#include <any>
#include <filesystem>
#include <system_error>

#include "core/AssetBundleDownloadProgress.h"
#include "core/AssetBundleTypes.h"
#include "core/GameManager.h"
#include "core/ITableStepProgress.h"
#include "core/PlayerLink.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "core/ServerLink.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/web_request.h"

namespace {

constexpr const char* kTag = "ResourceManager";

// Cuts blanks from both ends and keeps those inside. For "  {a} \n", first is 2 and last is 4, so
// substr takes 3 characters and gives "{a}".
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    // Text that is empty or all blanks has no first character to keep. Returning here keeps npos
    // out of the length sum below.
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A network failure, or an answer that is not a success.
bool Failed(const engine::WebRequest& request) {
    // Only 200 to 299 pass, so a 304 counts as a failure even though the transfer itself
    // succeeded.
    return !request.Succeeded() || request.Status() < 200 || request.Status() >= 300;
}

// Call it only after Failed has returned true. A broken transfer gives its own error text;
// otherwise the status is the reason, as in "HTTP/1.1 404 Not Found", where the protocol part is
// fixed text.
std::string ErrorTextOf(const engine::WebRequest& request) {
    if (!request.Succeeded()) {
        return request.ErrorText();
    }
    return TextFormat::Format("HTTP/1.1 {0} {1}", {request.Status(), request.StatusText()});
}

// The download URL, the saved file and the later load all build their name here, so the three
// agree.
std::string PackageFileName(eAssetBundleType kind) {
    return AssetBundleTypes::LowerName(kind) + engine::AssetPackage::kPackageExtension;
}

// Where a package download reports its bytes: the login scene, or the chapter download page.
struct ProgressTarget {
    engine::Ref<SceneBase> sceneBase;  // the scene, held so a scene left meanwhile reads absent
    ITableStepProgress* scene = nullptr;
    engine::Ref<engine::Component> pageBase;  // likewise the page
    AssetBundleDownloadProgress* page = nullptr;

    ITableStepProgress* Scene() const { return sceneBase ? scene : nullptr; }
    AssetBundleDownloadProgress* Page() const { return pageBase ? page : nullptr; }
};

// Fills at most one of the two receivers, chosen by the live scene's type. With no scene, another
// scene type or a failed cast the target stays empty, and the download runs without showing
// progress.
ProgressTarget FindProgressTarget() {
    ProgressTarget target;
    SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene == nullptr) {
        return target;
    }
    if (scene->GetCurSceneType() == eSceneType::Login) {
        target.scene = dynamic_cast<ITableStepProgress*>(scene);
        // The guard is set only when the cast worked, so a non-null sceneBase implies a usable
        // scene pointer.
        target.sceneBase = target.scene != nullptr ? scene : nullptr;
    } else if (scene->GetCurSceneType() == eSceneType::MainLobby) {
        engine::Component* current = AssetBundleDownloadProgress::CurrentPage();
        if (auto* page = dynamic_cast<AssetBundleDownloadProgress*>(current)) {
            target.page = page;
            target.pageBase = current;
        }
    }
    return target;
}

}  // namespace

// Any system name other than exactly "iOS" gives "android", desktop systems included. The result
// is part of both the server URLs and the local folder, so a change here moves both.
std::string ResourceManager::GetPlatfromUrl() {
    return engine::Platform::Device().Info().osName == "iOS" ? "ios" : "android";
}

std::string ResourceManager::GetLocalAssetBundlePath() {
    return TextFormat::Format("{0}/AssetBundles/{1}/",
                              {engine::DataFolder::Get().string(), GetPlatfromUrl()});
}

void ResourceManager::LoadLocalAssetBundleVersion() {
    const std::string folder = GetLocalAssetBundlePath();
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error. A failure is logged and the method goes on to the read.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error(kTag, "can not create " + folder + " : " + error.message());
    }
    const std::string text = Utils::ReadStringFileWithDecript(folder + "/version.json");
    if (text.empty()) {
        // With no saved text an empty record is stored, so localVersions holds a value on every
        // way out of this method.
        localVersions.emplace();
        return;
    }
    std::optional<VersionDataWrapper> read = VersionDataWrapper::FromJson(text);
    // Text that does not parse is treated like a missing file: the record starts afresh.
    localVersions = read ? std::move(*read) : VersionDataWrapper();
    engine::Log::Debug(kTag, "Load Local assetbundle version " + text);
}

// Reports through _onFinished exactly once when the request ends, if a callback was given.
// serverVersions is replaced only by a record that parses; on a failure the previous one stays.
engine::Routine ResourceManager::DownloadAssetBundleVersion(BoolCallback _onFinished) {
    const std::string url = TextFormat::Format(
        "{0}/{1}/version.json", {ServerLink::Get().AssetUri(), GetPlatfromUrl()});
    engine::Log::Debug(kTag, TextFormat::Format("asset bundle version : {0}", {url}));

    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetHeader("Content-Type", "application/json");
    request->SetOwner(engine::Ref<ResourceManager>(this));
    request->Send();
    co_await engine::WaitFor(request);

    bool ok = true;
    if (Failed(*request)) {
        engine::Log::Error(kTag, ErrorTextOf(*request));
        ok = false;
    } else if (!request->Body().empty()) {
        const std::string text = Trim(request->Body());
        engine::Log::Debug(kTag, text);
        std::optional<VersionDataWrapper> read = VersionDataWrapper::FromJson(text);
        if (read) {
            serverVersions = std::move(*read);
        } else {
            // The callers wait for this callback: an answer that is no version record is a
            // failed fetch, not a silence.
            engine::Log::Error(kTag, "asset bundle version is no version record : " + url);
            ok = false;
        }
    }
    request.reset();
    if (_onFinished) {
        _onFinished(ok);
    }
}

// Compares the local record with the server's, then drops the chapters the player has not opened.
// With OpenedChapter 3 and ChapterNumMax 5, the loop removes chapters 4 and 5 and leaves the other
// kinds alone. When every chapter is open the loop does not run.
std::vector<eAssetBundleType> ResourceManager::BuildUpdateList() const {
    // A record not read yet counts as a new one: every kind at version 0.0.
    const VersionDataWrapper fresh;
    const VersionDataWrapper& local = localVersions ? *localVersions : fresh;
    std::vector<eAssetBundleType> list =
        local.CheckUpdateFile(serverVersions ? *serverVersions : fresh);
    const int last = AssetBundleTypes::ChapterNumMax();
    for (int n = PlayerLink::Get().OpenedChapter() + 1; n <= last; ++n) {
        const eAssetBundleType kind = GetChapterBundleType(n);
        if (static_cast<int>(kind) != 0) {
            std::erase(list, kind);
        }
    }
    return list;
}

// Prepares a download: resets both byte counters, reads the local record, fetches the server's,
// then adds up the sizes of what BuildUpdateList names. The order matters, because the list
// compares the two records. An empty list finishes with true and a total of 0.
engine::Routine ResourceManager::CheckAssetBundle(BoolCallback _onFinished) {
    downloadFileSize = 0;
    downloadedFileSize = 0;
    LoadLocalAssetBundleVersion();

    bool fetched = false;
    // The lambda may hold a reference to the local flag because this routine stays suspended, with
    // its frame alive, until the awaited one ends.
    co_await DownloadAssetBundleVersion([&fetched](bool ok) { fetched = ok; });
    if (!fetched) {
        if (_onFinished) {
            _onFinished(false);
        }
        co_return;
    }

    std::vector<eAssetBundleType> list = BuildUpdateList();
    if (list.empty()) {
        if (_onFinished) {
            _onFinished(true);
        }
        co_return;
    }
    // The size answer can arrive after this routine has ended, so the callback holds its own
    // copies of the list and _onFinished, and tests the reference before touching the manager.
    engine::Ref<ResourceManager> self(this);
    ServerLink::Get().RequestAssetBundleSize(
        [self, list, _onFinished](const ServerLink::AssetBundleSizes& sizes) {
            if (!self) {
                return;
            }
            for (eAssetBundleType kind : list) {
                // A kind without a size row adds nothing to the total but still stays in the
                // update list.
                if (const auto row = sizes.find(kind); row != sizes.end()) {
                    self->downloadFileSize += row->second.size;
                }
            }
            if (_onFinished) {
                _onFinished(true);
            }
        });
}

// Downloads one package to its local file, reporting bytes each frame, and on success saves the
// new version record. _onFinished gets false for a failed transfer.
engine::Routine ResourceManager::DownloadAssetBundle(eAssetBundleType key,
                                                     BoolCallback _onFinished) {
    // Looked up once, before the transfer starts: a page opened midway gets no reports from this
    // package.
    const ProgressTarget target = FindProgressTarget();
    const std::string kind = AssetBundleTypes::LowerName(key);
    const std::string url = ServerLink::Get().AssetUri() + "/" + GetPlatfromUrl() + "/" +
                            kind + "/" + PackageFileName(key);
    const std::string file = GetLocalAssetBundlePath() + "/" + PackageFileName(key);

    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetDownloadFile(file);
    request->SetOwner(engine::Ref<ResourceManager>(this));
    request->Send();

    std::uint64_t reported = 0;
    auto report = [this, &reported, &request, &target] {
        const std::uint64_t received = request->DownloadedBytes();
        // The sizes are unsigned, so a count that drops must not be subtracted. Going from 100 to
        // 250 adds 150; falling back to 40 adds 0, and counting resumes from 40.
        const std::uint64_t d = received > reported ? received - reported : 0;
        reported = received;
        downloadedFileSize += d;
        if (ITableStepProgress* scene = target.Scene()) {
            scene->SetDownloadFileSize(d);
        }
        if (AssetBundleDownloadProgress* page = target.Page()) {
            // The scene receives only the new bytes, while the page receives the running sum over
            // all packages since CheckAssetBundle reset it, along with the total.
            page->ProcDownload(downloadedFileSize, downloadFileSize);
        }
    };
    while (!request->IsDone()) {
        report();
        co_await engine::NextFrame{};
    }

    if (Failed(*request)) {
        engine::Log::Debug(kTag, ErrorTextOf(*request));
        request.reset();
        if (_onFinished) {
            _onFinished(false);
        }
        co_return;
    }
    // Bytes that arrived after the loop's last report would otherwise be missing from the
    // counters.
    report();
    if (!localVersions) {
        localVersions.emplace();
    }
    // Reached only after a successful transfer. The record is written after each package, so those
    // already finished stay recorded if a later one fails.
    localVersions->SetVersionData(key, serverVersions ? *serverVersions : VersionDataWrapper());
    const std::string json = localVersions->ToJson();
    if (json.empty()) {
        engine::Log::Error(kTag, "Can not save asset bundle version info : ");
    } else {
        Utils::SaveStringFileWithEncript(GetLocalAssetBundlePath() + "/version.json", json);
        engine::Log::Debug(kTag, "Save Local asset bundle version " + json);
    }
    request.reset();
    if (_onFinished) {
        _onFinished(true);
    }
}

// Fetches the listed packages one after another and stops at the first failure. If the second of
// three fails, the third is never requested and isCatchedError stays true for whoever reads it
// afterwards.
engine::Routine ResourceManager::DownloadAssetBundle() {
    if (!localVersions) {
        localVersions.emplace();
    }
    const std::vector<eAssetBundleType> list = BuildUpdateList();
    isCatchedError = false;
    for (eAssetBundleType kind : list) {
        if (isCatchedError) {
            break;
        }
        co_await DownloadAssetBundle(kind, [this](bool ok) { isCatchedError = !ok; });
    }
}

// Loads one package from disk into dicAssetBundle. A file that is not there ends the routine
// without calling onFinished, so the callback means loaded, not merely ended.
engine::Routine ResourceManager::LoadAssetBundle(eAssetBundleType type,
                                                 std::function<void()> onFinished) {
    const std::string file = GetLocalAssetBundlePath() + "/" + PackageFileName(type);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        engine::Log::Debug(kTag, TextFormat::Format("not downloaded asset bundle : {0}", {file}));
        co_return;
    }
    std::shared_ptr<engine::AssetPackage::LoadRequest> load =
        engine::AssetPackage::LoadFromFileAsync(file);
    co_await engine::WaitFor(load);

    // Checked after the wait, because another load of the same type may have stored its package
    // while this one was suspended. The older package is unloaded before its entry is replaced.
    if (const auto held = dicAssetBundle.find(type); held != dicAssetBundle.end()) {
        engine::Log::Error(kTag, "already loaded asset");
        if (held->second) {
            held->second->Unload(true);
        }
        dicAssetBundle.erase(held);
    }
    dicAssetBundle[type] = load->Package();
    if (onFinished) {
        onFinished();
    }
}

// Reloads everything: packages held now are unloaded first, then each kind with a non-zero value
// is loaded in turn.
engine::Routine ResourceManager::LoadAssetbundle() {
    for (auto& [kind, package] : dicAssetBundle) {
        // An entry may be null, since LoadAssetBundle stores the load's result without testing it.
        if (package) {
            package->Unload(true);
        }
    }
    dicAssetBundle.clear();
    // Copied: a load may not change the list it is walking.
    const std::vector<AssetBundleTypes::Member> kinds = AssetBundleTypes::Members();
    for (const AssetBundleTypes::Member& kind : kinds) {
        if (static_cast<int>(kind.value) != 0) {
            co_await LoadAssetBundle(kind.value, nullptr);
        }
    }
    // Means that every kind has been tried; those without a local file were passed over.
    isCompletedLoad = true;
}

// Finds the kind by its name, so chapter 7 needs a member called "Chapter7". A number without one
// is logged and gives MAX, which callers must not take for a real chapter.
eAssetBundleType ResourceManager::GetChapterBundleType(int chapterNum) {
    const std::string name = TextFormat::Format("Chapter{0}", {chapterNum});
    if (const std::optional<eAssetBundleType> kind = AssetBundleTypes::Parse(name, false)) {
        return *kind;
    }
    engine::Log::Error(kTag, "failed to parse chapter bundle type : " + std::to_string(chapterNum));
    return eAssetBundleType::MAX;
}
