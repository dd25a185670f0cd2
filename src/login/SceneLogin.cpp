// The login scene's start, the app-version and server-status checks, the notices, the toast, the
// input block and the full local-data delete.

#include "core/WebAddress.h"
#include "login/SceneLogin.h"

#include <filesystem>
#include <system_error>

#include "analytics/AnalyticsManager.h"
#include "core/CommonType.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/templates.h"
#include "login/UIPopupCardMinigame.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/LoadingManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "SceneLogin";

// The first two dot-separated numbers of a version text; missing parts read 0.
std::pair<int, int> MajorMinor(const std::string& version) {
    // With no dot, find gives npos and substr takes the whole text as the major number, so "2"
    // reads as 2 and 0.
    const size_t dot = version.find('.');
    const std::string major = version.substr(0, dot);
    std::string minor;
    if (dot != std::string::npos) {
        const size_t next = version.find('.', dot + 1);
        // For "1.12.3" the dots are at 1 and 4, so the minor part starts at 2 and is 4 - 1 - 1 = 2
        // characters long: "12".
        minor = version.substr(dot + 1, next == std::string::npos ? std::string::npos
                                                                  : next - dot - 1);
    }
    // Numbers are compared later, not texts, so 1.10 ranks above 1.9.
    return {Utils::IntConvert(major), Utils::IntConvert(minor)};
}

}  // namespace

std::string SceneLogin::DefaultKorLink() {
    return engine::BuildConfig::GetString("notice_link_kor", "https://community.example.com/kr");
}

std::string SceneLogin::DefaultGlobalLink() {
    return engine::BuildConfig::GetString("notice_link_global", "https://community.example.com");
}

std::string SceneLogin::StoreUrl() {
    return engine::BuildConfig::GetString("store_url", "https://store.example.com/runway");
}

std::string SceneLogin::AppVersion() {
    return CommonType::APP_VERSION();
}

// ---- start ----

void SceneLogin::Initialize() {
    // Each start goes back to LIVE, so a switch to GS made by an earlier version check does not
    // carry over.
    server = eServer::LIVE;
    NetworkManager::Instance().InitServer(server);
    m_eCurScene = eSceneType::Login;
    GameManager::Instance().SetCurScene(this);
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    sound.SetBgmVolume(1.0f);
    // Resources and player data are initialised again if their managers already exist, and are not
    // created here. Analytics below works the other way round: it is created when absent and
    // otherwise left alone.
    if (ResourceManager* resources = ResourceManager::IsExist()) {
        resources->Init();
    }
    if (DataManager* data = DataManager::IsExist()) {
        data->Init();
    }
    if (AnalyticsManager::IsExist() == nullptr) {
        AnalyticsManager::Instance().Init();
    }
    IContentsMove::Get().Init();
    if (UIPageBeginTitle* title = uiPageBeginTitle.Get()) {
        // The title page is shown and the progress panel hidden until OnClickStartLoginProcess
        // brings the panel up.
        title->Owner()->SetActive(true);
        title->AddServerType(server);
    }
    if (UILoginProcess* process = uiLoginProcess.Get()) {
        process->Owner()->SetActive(false);
    }
    StartRoutine(CoInitialize());
}

engine::Routine SceneLogin::CoInitialize() {
    // The loading manager and the title page start one frame later, after Initialize has finished
    // setting up the scene.
    co_await engine::NextFrame{};
    LoadingManager::Instance().Init();
    if (UIPageBeginTitle* title = uiPageBeginTitle.Get()) {
        title->OnStartedBeginTitle();
    }
}

void SceneLogin::Run(engine::Routine routine) {
    StartRoutine(std::move(routine));
}

void SceneLogin::SetProgressText(const std::string& key) {
    if (UILoginProcess* process = uiLoginProcess.Get()) {
        process->SetDesc(key.empty() ? std::string() : Text(key));
    }
}

// The two flags come right button first, while the captions and callbacks come left first; the
// callers below depend on that order.
void SceneLogin::ShowNotice(const std::string& titleKey, const std::string& textKey,
                            const std::string& leftKey, std::function<void()> left,
                            const std::string& rightKey, std::function<void()> right,
                            bool autoCloseRight, bool autoCloseLeft) {
    // Without the notice neither callback runs, so the step behind it does not go on; the log line
    // is the trace it leaves.
    UIPopupNotice* notice = uiPopupNotice.Get();
    if (notice == nullptr) {
        engine::Log::Error(kTag, "the login scene has no notice for " + textKey);
        return;
    }
    notice->SetNoticePopupInfo(Text(titleKey), Text(textKey), Text(leftKey), std::move(left),
                               Text(rightKey), std::move(right), autoCloseRight, autoCloseLeft);
}

void SceneLogin::OnClickStartLoginProcess() {
    if (UILoginProcess* process = uiLoginProcess.Get()) {
        process->Owner()->SetActive(true);
    }
    Run(ProcCheckAppVersion());
}

// ---- app version ----

engine::Routine SceneLogin::ProcCheckAppVersion() {
    SetProgressText("txt_application_version_check");
    // The answer's callback and the routine share this record, so an answer that comes after the
    // routine has ended still writes into live memory.
    auto check = std::make_shared<AppVersionCheck>();
    check->korLink = DefaultKorLink();
    check->globalLink = DefaultGlobalLink();
    NetworkManager::Instance().RequestAppVersion([check](const ParameterArray& results) {
        const auto [appMajor, appMinor] = MajorMinor(AppVersion());
        const int major = UIParam::GetOr<int>(results, 0, 0);
        const int minor = UIParam::GetOr<int>(results, 1, 0);
        // The major number decides and the minor one counts on a tie. Host 2.1 against app 1.9
        // asks for an update, host 1.4 against app 1.5 selects GS, and equal versions set neither
        // flag.
        if (major != appMajor) {
            check->needToUpdateApp = major > appMajor;
            check->isGSServer = major < appMajor;
        } else if (minor != appMinor) {
            check->needToUpdateApp = minor > appMinor;
            check->isGSServer = minor < appMinor;
        }
        check->korLink = UIParam::Text(results, 2);
        check->globalLink = UIParam::Text(results, 3);
        // The wait looks at this flag alone, so it is set after the other fields are filled.
        check->receivedServerResp = true;
    });
    // A failed request shows the code-500 popup, whose confirm resets the game and ends this
    // scene with the routine.
    co_await engine::WaitUntil{[check = check.get()] { return check->receivedServerResp; }};
    SetProgressText("");
    // The network is pointed at GS before the server-status check starts, so that check already
    // asks the new server.
    if (check->isGSServer) {
        server = eServer::GS;
        NetworkManager::Instance().InitServer(server);
        engine::Log::SetEnabled(true);
    }
    // The login stops here until the app is replaced. Neither button closes the notice, so it is
    // still up when the player returns from the store or the browser.
    if (check->needToUpdateApp) {
        SetNoticeLink(check->korLink, check->globalLink);
        // The button callbacks are kept by the notice and may be called late, so they hold the
        // scene weakly and do nothing once it is gone.
        engine::Ref<SceneLogin> weak(this);
        ShowNotice(
            "common_noti", "common_reinstall_des", "txt_go_store",
            [weak] {
                if (SceneLogin* live = weak.Get()) live->MoveStore();
            },
            "txt_notice",
            [weak] {
                if (SceneLogin* live = weak.Get()) live->MoveToWebNoticePage();
            },
            false, false);
        co_return;
    }
    Run(ProcCheckServerStatus());
}

// ---- server status ----

engine::Routine SceneLogin::ProcCheckServerStatus() {
    SetProgressText("txt_server_state_check");
    // Each run has its own record, so a retry cannot be satisfied by the answer of the run before.
    auto check = std::make_shared<ServerStatusCheck>();
    NetworkManager& network = NetworkManager::Instance();
    network.RequestServerState([check](const ParameterArray& results) {
        check->serverStatus = UIParam::Text(results, 0);
        check->korLink = UIParam::Text(results, 1);
        check->globalLink = UIParam::Text(results, 2);
        check->receivedServerResp = true;
    });
    co_await engine::WaitUntil{[check = check.get()] { return check->receivedServerResp; }};
    const std::string& letter = check->serverStatus;
    // "G" opens the server to everyone. "R", "E" and "D" close it except to accounts the server
    // lets through, which takes a second request.
    if (letter == "G") {
        check->isMaintenance = false;
    } else if (letter == "R" || letter == "E" || letter == "D") {
        // With no stored user id there is no account to ask about, so the closed state applies
        // directly.
        if (network.strUserID.empty()) {
            check->isMaintenance = true;
        } else {
            // The optional tells "no answer yet" from "not allowed"; with a plain bool, a refusal
            // would leave the wait below running for good.
            auto allowed = std::make_shared<std::optional<bool>>();
            network.RequestAccountCheck([allowed](const ParameterArray& results) {
                *allowed = UIParam::GetOr<bool>(results, 0, false);
            });
            co_await engine::WaitUntil{[allowed = allowed.get()] { return allowed->has_value(); }};
            // The first star reaches the optional and the second its value: an answer of true
            // gives isMaintenance false, and the login goes on.
            check->isMaintenance = !**allowed;
        }
    } else {
        // A letter the client does not know would leave the player waiting without a word: it
        // is treated as maintenance, whose notice offers the retry.
        engine::Log::Warning(kTag, "unknown server status : " + letter);
        check->isMaintenance = true;
    }
    SetProgressText("");
    AfterStatusCheck(*check);
}

void SceneLogin::AfterStatusCheck(const ServerStatusCheck& check) {
    // Maintenance comes before the split by user, so neither a new nor a returning player gets
    // further while it lasts.
    if (check.isMaintenance) {
        ShowMaintenance(check);
        return;
    }
    if (NetworkManager::Instance().IsNewUser()) {
        CheckCountryAndTerm();
    } else {
        CheckDataTransferAgree(true);
    }
}

// The retry runs the status check again, not the version check. The last two flags leave the
// notice open for the web page button and close it for the retry, whose next result may show it
// anew.
void SceneLogin::ShowMaintenance(const ServerStatusCheck& check) {
    SetNoticeLink(check.korLink, check.globalLink);
    engine::Ref<SceneLogin> weak(this);
    ShowNotice(
        "common_noti", "common_repair_des", "txt_connect_retry",
        [weak] {
            if (SceneLogin* live = weak.Get()) live->Run(live->ProcCheckServerStatus());
        },
        "txt_notice",
        [weak] {
            if (SceneLogin* live = weak.Get()) live->MoveToWebNoticePage();
        },
        false, true);
}

void SceneLogin::SetNoticeLink(const std::string& korLink, const std::string& gloabalLink) {
    // The Korean page is for the Korean language setting; each other language gets the global
    // page.
    noticeLink = GameManager::Instance().language == eLanguageType::KR ? korLink : gloabalLink;
}

void SceneLogin::MoveToWebNoticePage() {
    WebAddress::OpenInBrowser(noticeLink);
}

void SceneLogin::MoveStore() {
    engine::Platform::Store().OpenStorePage(StoreUrl());
}

// ---- block, toast, delete ----

void SceneLogin::SetActiveBlock(bool enable) {
    // The function is static, so it finds the login scene through the game manager. It asks
    // whether the manager exists first and returns quietly if there is none.
    GameManager* game = GameManager::IsExist();
    SceneBase* scene = game != nullptr ? game->GetCurScene() : nullptr;
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::Login) {
        return;
    }
    // The scene type alone does not give access to the block; the cast does, and it yields null if
    // the object is of another class.
    if (auto* login = dynamic_cast<SceneLogin*>(scene)) {
        if (engine::GameObject* block = login->uiPanelBlock.Get()) {
            block->SetActive(enable);
        }
    }
}

void SceneLogin::PlayToastMsg(const std::string& msg) {
    engine::GameObject* parent = trToast.Get();
    if (parent == nullptr) {
        return;
    }
    // The index runs forward over the live child list, so the loop relies on Destroy leaving the
    // children in place until later.
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Destroy(parent->Child(i));
    }
    engine::GameObject* toast = engine::Templates::Instantiate("UI/Popup/UIPopupToastMsg", parent);
    if (toast == nullptr) {
        return;
    }
    if (UIBase* base = toast->GetComponent<UIBase>()) {
        base->SetData(Utils::ToParameter(msg));
    }
}

void SceneLogin::DoDeleteAllData() {
    Run(DeleteAllData());
}

engine::Routine SceneLogin::DeleteAllData() {
    namespace fs = std::filesystem;
    // The block stays up for the whole delete. Failures inside the loop use continue rather than
    // return, so the line that lowers it is reached.
    if (engine::GameObject* block = uiPanelBlock.Get()) {
        block->SetActive(true);
    }
    struct Folder {
        const char* name;
        const char* failure;
    };
    const Folder folders[] = {
        {"Table/", "table directory delete failed : "},
        {"EventBanner/", "eventBanner directory delete failed : "},
        {"Json/", "json directory delete failed : "},
        {"AssetBundles/", "asset directory delete failed : "},
    };
    for (const Folder& folder : folders) {
        const fs::path path = Utils::PathForDocumentsFile(folder.name);
        std::error_code error;
        // The error-code forms do not throw. A folder that was not downloaded, or cannot be
        // examined, is skipped.
        if (!fs::exists(path, error)) {
            continue;
        }
        // One folder's failure is logged under its own text and does not keep the following
        // folders from being deleted.
        fs::remove_all(path, error);
        if (error) {
            engine::Log::Error(kTag, folder.failure + error.message());
            continue;
        }
        // A folder that some other holder keeps alive may linger: the wait is bounded, so the
        // block always goes away.
        int frames = 0;
        // At least one frame passes per deleted folder, even if it is gone at once; a folder that
        // lingers is given up after 120 frames.
        do {
            co_await engine::NextFrame{};
            ++frames;
        } while (fs::exists(path, error) && frames < kDeleteWaitFrames);
        if (fs::exists(path, error)) {
            engine::Log::Error(kTag, std::string(folder.failure) + "still there after " +
                                         std::to_string(kDeleteWaitFrames) + " frames");
        }
    }
    // The reference is read again because the block may have been destroyed during the frames
    // waited above.
    if (engine::GameObject* block = uiPanelBlock.Get()) {
        block->SetActive(false);
    }
}
