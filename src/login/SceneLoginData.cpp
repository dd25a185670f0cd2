// The game-data check, download and load, the notice-image clean-up, the asset packages, the
// card mini-game offered meanwhile, and the switch to the lobby.

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "analytics/AnalyticsTool.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "login/SceneLogin.h"
#include "login/UIPopupCardMinigame.h"
#include "net/NetworkManager.h"
#include "tables/TableManager.h"
#include "ui/UIPopupAssetBundleDownload.h"

namespace {

// Takes the login from a size check to the lobby as a chain of coroutines: check, download, table
// load with image clean-up, package load. Each step starts the next with Run and then ends; a
// failure shows a retry notice or popup instead. The download adds its bytes to currFileSize, and
// each phase measures them from its own start. If the card game was offered, the finished load
// leaves the move to the lobby to a button; otherwise the move follows after a second.
constexpr const char* kTag = "SceneLogin";

void SetBarColor(UILoginProcess* process, const char* hex) {
    if (process != nullptr) {
        const engine::Color color = Utils::HexToColor(hex);
        process->SetProgressBarColor(color.r, color.g, color.b, color.a);
    }
}

}  // namespace

// The caller picks the step to repeat: table failures hand in ProcCheckData, a failed package load
// hands in ProcLoadAssetBundle.
void SceneLogin::ShowDataCheckFailed(std::function<void()> retry) {
    SetNoticeLink(DefaultKorLink(), DefaultGlobalLink());
    engine::Ref<SceneLogin> weak(this);
    ShowNotice(
        "common_noti", "txt_data_check_failed", "txt_connect_retry", std::move(retry),
        "txt_notice",
        [weak] {
            if (SceneLogin* live = weak.Get()) live->MoveToWebNoticePage();
        },
        false, true);
}

engine::Routine SceneLogin::ProcCheckData() {
    SetProgressText("txt_data_check");
    TableManager& tables = TableManager::Instance();
    co_await tables.CheckTable();
    SetProgressText("");
    // The buttons may be pressed after the scene is gone, so the callbacks hold a weak reference
    // and do nothing once it is empty.
    engine::Ref<SceneLogin> weak(this);
    if (tables.catchedError) {
        ShowDataCheckFailed([weak] {
            if (SceneLogin* live = weak.Get()) live->Run(live->ProcCheckData());
        });
        co_return;
    }
    totalFileSize = tables.downloadFileSize;
    if (totalFileSize == 0) {
        Run(ProcLoadData());
        co_return;
    }
    if (UIPopupAssetBundleDownload* popup = uiPopupAssetBundleDownload.Get()) {
        popup->Set(UIPopupAssetBundleDownload::EType::Confirm, totalFileSize, [weak] {
            if (SceneLogin* live = weak.Get()) live->Run(live->ProcDownloadData());
        });
    } else {
        // Without the popup there is nobody to ask, so the download starts at once.
        Run(ProcDownloadData());
    }
}

engine::Routine SceneLogin::ProcDownloadData() {
    UILoginProcess* process = uiLoginProcess.Get();
    SetBarColor(process, "BFAF88");
    if (process != nullptr) {
        process->EnableProgressBar();
    }
    // A retry enters here again; without the reset it would start with the bytes of the failed
    // attempt.
    currFileSize = 0;
    engine::Ref<SceneLogin> weak(this);
    // A retry goes back to the check, so the size is read and confirmed again before the next
    // download.
    auto checkAgain = [weak] {
        if (SceneLogin* live = weak.Get()) live->Run(live->ProcCheckData());
    };
    TableManager& tables = TableManager::Instance();
    if (tables.downloadFileSize != 0) {
        BeginDownloadPhase(tables.downloadFileSize);
        co_await tables.DownloadTables();
        if (tables.catchedError) {
            ShowDataCheckFailed(checkAgain);
            co_return;
        }
    }
    ResourceManager& resources = ResourceManager::Instance();
    if (resources.downloadFileSize == 0) {
        Run(ProcLoadData());
        co_return;
    }
    // The game opens before ProcLoadData has loaded the tables, so its own table is loaded ahead
    // of them.
    co_await tables.LoadMinigameTable();
    StartMiniGame();
    // Fetched again because the object may have been destroyed while the coroutine was suspended;
    // the earlier pointer could then dangle.
    process = uiLoginProcess.Get();
    SetBarColor(process, "D1D1D1");
    if (process != nullptr) {
        process->EnableProgressBar();
    }
    BeginDownloadPhase(resources.downloadFileSize);
    co_await resources.DownloadAssetBundle();
    if (resources.isCatchedError) {
        // The game is hidden first, so that it does not stay open beside the failure popup.
        if (UIPopupCardMinigame* game = uiPopupCardMinigame.Get(); game && game->IsShown()) {
            game->Owner()->SetActive(false);
        }
        if (UIPopupAssetBundleDownload* popup = uiPopupAssetBundleDownload.Get()) {
            popup->Set(UIPopupAssetBundleDownload::EType::Fail, resources.downloadFileSize,
                       checkAgain);
        }
        co_return;
    }
    // RequestNewSession raises this flag. Lowering it here reports the step once for a new
    // account, not on later downloads.
    if (isFirstDownload()) {
        SetIsFirstDownload(false);
        AnalyticsTool::LoginFlow(4);
    }
    Run(ProcLoadData());
}

// Takes the bytes added since the last call, not a running total.
void SceneLogin::SetDownloadFileSize(std::uint64_t fileSize) {
    currFileSize += fileSize;
    UILoginProcess* process = uiLoginProcess.Get();
    if (process == nullptr) {
        return;
    }
    process->SetProgressBar(DownloadProgress());
    // The min keeps the unsigned subtraction from wrapping: with currFileSize 0 and
    // phaseStartBytes 300 it gives 0, not a huge number.
    const std::uint64_t done = currFileSize - std::min(phaseStartBytes, currFileSize);
    process->SetAssetBundleDownloadProgressMsg(std::min(done, phaseTotal), phaseTotal);
}

void SceneLogin::HideTableProgressBar() {
    if (UILoginProcess* process = uiLoginProcess.Get()) {
        process->DisableProgressBar();
    }
}

// Must run before the first bytes of a phase are counted. If 300 bytes are counted when a phase of
// 1000 begins, 250 more make currFileSize 550, done 250 and the bar 0.25.
void SceneLogin::BeginDownloadPhase(std::uint64_t total) {
    phaseStartBytes = currFileSize;
    phaseTotal = total;
}

float SceneLogin::DownloadProgress() const {
    // One total per phase: the packages' bytes are not measured against the tables' size.
    if (phaseTotal == 0) {
        return 0.0f;
    }
    const std::uint64_t done = currFileSize - std::min(phaseStartBytes, currFileSize);
    return std::clamp(static_cast<float>(done) / static_cast<float>(phaseTotal), 0.0f, 1.0f);
}

void SceneLogin::StartMiniGame() {
    UIPopupCardMinigame* game = uiPopupCardMinigame.Get();
    // Six distinct brands make a deal; with fewer there is no game to offer.
    if (game == nullptr || !UIPopupCardMinigame::HasEnoughBrands()) {
        if (game != nullptr) {
            engine::Log::Warning(kTag, "the card mini-game needs six brands: not offered");
        }
        return;
    }
    // A new deal must be won again before OnClickGameStart asks for the reward. IsPlayedMinigame
    // makes ProcLoadAssetBundle wait for the player.
    IsClearedMinigame = false;
    IsPlayedMinigame = true;
    game->OpenPopup();
}

engine::Routine SceneLogin::ProcLoadData() {
    SetProgressText("txt_data_check");
    TableManager& tables = TableManager::Instance();
    co_await tables.LoadTables();
    engine::Ref<SceneLogin> weak(this);
    if (!tables.isCompletedLoad) {
        ShowDataCheckFailed([weak] {
            if (SceneLogin* live = weak.Get()) live->Run(live->ProcCheckData());
        });
        co_return;
    }
    SetProgressText("txt_notice_check");
    namespace fs = std::filesystem;
    const fs::path folder = Utils::PathForDocumentsFile("EventBanner");
    std::error_code error;
    // With the error code passed in, a missing folder gives false instead of an exception, and the
    // clean-up is skipped.
    if (fs::is_directory(folder, error)) {
        // Kept by name: the same file written with another separator or through another path
        // text must not count as unused.
        std::set<std::string> kept;
        for (const TableManager::NoticeData& notice : tables.noticeDataList) {
            for (const std::string& link : {notice.big_image_link, notice.small_image_link}) {
                if (std::string name = TableManager::NoticeData::BannerFileName(link);
                    !name.empty()) {
                    kept.insert(std::move(name));
                }
            }
        }
        // The paths are gathered before anything is deleted, because removing entries during a
        // directory walk leaves it unspecified whether the iterator still reports them.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_regular_file(error)) {
                files.push_back(entry.path());
            }
        }
        for (const fs::path& file : files) {
            if (!kept.contains(file.filename().string())) {
                fs::remove(file, error);
                // A successful remove clears the code, so this test concerns the current file
                // alone. A file that cannot be deleted is logged and the loop goes on.
                if (error) {
                    engine::Log::Warning(kTag, "cannot delete the notice image " +
                                                   file.filename().string() + ": " +
                                                   error.message());
                }
            }
            // At most one file is handled per frame, so a full folder does not stall the screen.
            co_await engine::NextFrame{};
        }
    }
    Run(ProcLoadAssetBundle());
}

engine::Routine SceneLogin::ProcLoadAssetBundle() {
    SetProgressText("txt_data_loading");
    ResourceManager& resources = ResourceManager::Instance();
    co_await resources.LoadAssetbundle();
    SetProgressText("");
    // The tables are already loaded here, so the retry repeats the package load alone.
    if (!resources.isCompletedLoad) {
        engine::Ref<SceneLogin> weak(this);
        ShowDataCheckFailed([weak] {
            if (SceneLogin* live = weak.Get()) live->Run(live->ProcLoadAssetBundle());
        });
        co_return;
    }
    _isCompleted = true;
    if (UILoginProcess* process = uiLoginProcess.Get()) {
        process->DisableBtnMinigame();
        process->DisableProgressBar();
        process->SetDesc("");
    }
    // Without a game nothing holds the player, so the lobby opens by itself. With one, the button
    // lets the player finish first.
    if (!IsPlayedMinigame) {
        SetProgressText("txt_game_start");
        co_await engine::WaitForSeconds{1.0f};
        EnterMainLobby();
        co_return;
    }
    if (UILoginProcess* process = uiLoginProcess.Get()) {
        process->EnableGoToLobbyBtn();
    }
    if (UIPopupCardMinigame* game = uiPopupCardMinigame.Get(); game && game->IsShown()) {
        game->OnFinishedAssetDownload();
    }
}

void SceneLogin::OnClickGameStart() {
    if (!IsClearedMinigame) {
        EnterMainLobby();
        return;
    }
    const TableManager& tables = TableManager::Instance();
    // The first row with download_type 0 decides. If its id is 0 the search stops without trying
    // later rows, and the player enters the lobby with an error logged and no reward.
    for (const auto& [id, row] : tables.downloadRewardDataDic) {
        if (row.download_type != 0) {
            continue;
        }
        if (row.id != 0) {
            RequestPostDownloadReward(row.id);
            return;
        }
        break;
    }
    engine::Log::Error(kTag, "can not found error");
    EnterMainLobby();
}

void SceneLogin::RequestPostDownloadReward(int index_id) {
    engine::Ref<SceneLogin> weak(this);
    NetworkManager::Instance().RequestPostDownloadReward(
        [weak](const ParameterArray&) {
            // The lobby waits for the answer, so the scene is not left while the reward request is
            // under way.
            if (SceneLogin* live = weak.Get()) live->EnterMainLobby();
        },
        index_id);
}

void SceneLogin::EnterMainLobby() {
    if (engine::GameObject* cover = screenCover.Get()) {
        cover->SetActive(true);
    }
    SetNextScene(eSceneType::MainLobby);
}
