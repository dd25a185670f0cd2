#pragma once
// The login scene: every step between the title page and the switch to the main lobby, one after
// another. The popups and panels of the scene show things and report back here; they never go
// on by themselves.
//
// The chain: title page -> app-version check -> server-status check -> country, terms, sign-in,
// session and nickname -> the initial player-data load -> the game-data check, download and load
// -> the lobby. Each step is started by the result of the one before; the retry buttons of the
// notices start a step again. A reset (GameManager::ResetGame) at any point ends the scene.
//
// Every notice of the scene goes through its own two-button notice (`uiPopupNotice`); every
// widget reference may be empty (a layout without that part), and each step then skips what it
// would show.
//
// Template: the scene "Login" (LoginScenes::Register) builds the layout of SceneLoginLayout.cpp.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "core/SceneBase.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/widget.h"
#include "net/PlatformManager.h"
#include "login/UILoginProcess.h"
#include "login/UIPageBeginTitle.h"
#include "login/UIPopupTerms.h"
#include "net/IServerErrorNotice.h"
#include "net/eServer.h"
#include "player/LocalSaveData.h"
#include "core/ITableStepProgress.h"
#include "ui/UIPopupNotice.h"

class UIPopupNicknameSetting;
class UIPopupSelectLogin;
class UIPopupGuestConfirm;
class UIPopupAssetBundleDownload;
class UIPopupNationSelectListLogin;
class UIPopupNationSelect;
class UIPopupCardMinigame;
class UIPopupSelectServer;
class UIPopupQaUserIdSetting;

class SceneLogin : public SceneBase, public IServerErrorNotice, public ITableStepProgress {
public:
    // ---- the scene's parts, in declaration order ----
    engine::Ref<engine::GameObject> trToast;
    engine::Ref<UILoginProcess> uiLoginProcess;
    engine::Ref<UIPopupNotice> uiPopupNotice;
    engine::Ref<UIPopupNicknameSetting> uiPopupNicknameSetting;
    engine::Ref<UIPopupTerms> uiPopupTerms;
    engine::Ref<UIPopupSelectLogin> uiPopupSelectLogin;
    engine::Ref<UIPageBeginTitle> uiPageBeginTitle;
    engine::Ref<UIPopupGuestConfirm> uiPopupGuestConfirm;
    engine::Ref<UIPopupAssetBundleDownload> uiPopupAssetBundleDownload;
    engine::Ref<UIPopupNationSelectListLogin> uiPopupNationSelectList;
    engine::Ref<UIPopupNationSelect> uiPopupNationSelect;
    engine::Ref<UIPopupCardMinigame> uiPopupCardMinigame;
    engine::Ref<engine::GameObject> uiPanelBlock;
    engine::Ref<engine::GameObject> screenCover;
    // ---- login-popups ----
#ifdef RUNWAY_QA_TOOLS
    // The server choice of test builds; no step of the login shows it.
    engine::Ref<UIPopupSelectServer> uiPopupSelectServer;
    // The QA user-id popup of test builds; no step of the login opens it.
    engine::Ref<UIPopupQaUserIdSetting> uiPopupQaUserIdSetting;
#endif
    // The server choice's flags; nothing reads them, the login always starts on LIVE.
    static inline bool qaBuildConnectGS = false;
    static inline bool qaBuildConnectLive = false;

    // The server in use: LIVE at start, GS once the installed app is newer than the host's file.
    eServer server = eServer::LIVE;
    bool IsCompleted() const { return _isCompleted; }
    // The community page the notices' "txt_notice" buttons open.
    std::string noticeLink;
    // The initial data-load queue and the inventory kinds to fetch in full.
    std::deque<std::function<void()>> userDataLoadQ;
    std::vector<LocalSaveData::eType> toUpdateData;
    // The sign-in chosen in this run.
    PlatformManager::EPlatform _platform = PlatformManager::EPlatform::Guest;
    std::string _platformUid;
    // Download progress: the table download size the check found, and the bytes received since
    // the download step began (tables and packages alike).
    std::uint64_t totalFileSize = 0;
    std::uint64_t currFileSize = 0;
    bool IsClearedMinigame = false;
    bool IsPlayedMinigame = false;
    // The server asked for the country again: it is posted before the next session request.
    bool IsChangeCountryCode = false;

    // A server error, in the scene's own notice: a blocked account's notice (25004) names the
    // player's id and its support button mails support; any other names the code and opens the
    // terms information on the request's message.
    bool ShowServerError(const ServerError& error, UIAction confirm) override;

    // ---- stored consents and flags ----
    // "AgreePush", "AgreeNightPush", "isAgreedTerms", "isFirstDownload" (ints, non-zero: true)
    // and "userCountryCode" (text, empty when unset).
    static bool isAgreePush();
    static void SetIsAgreePush(bool agreed);
    static bool isAgreeNightPush();
    static void SetIsAgreeNightPush(bool agreed);
    static bool isAgreedTerms();
    static void SetIsAgreedTerms(bool agreed);
    static bool isFirstDownload();
    static void SetIsFirstDownload(bool first);
    static std::string countryCode();
    static void SetCountryCode(const std::string& code);

    // The community pages used before the app-version file names its own, and by the data-check
    // notice; build settings "notice_link_kor" and "notice_link_global".
    static std::string DefaultKorLink();
    static std::string DefaultGlobalLink();
    // The app's store page; build setting "store_url".
    static std::string StoreUrl();
    // The app's own version text; build setting "app_version".
    static std::string AppVersion();

    // ---- start and checks ----
    void Initialize() override;
    engine::Routine CoInitialize() override;
    // The title page's start button: shows the progress and starts the app-version check.
    void OnClickStartLoginProcess();
    engine::Routine ProcCheckAppVersion();
    engine::Routine ProcCheckServerStatus();
    void SetNoticeLink(const std::string& korLink, const std::string& gloabalLink);
    void MoveToWebNoticePage();
    void MoveStore();
    // The back key in this scene: closes an open web view; ignored while the network block is
    // up; closes the terms text viewer when shown; asks the card mini-game to close when shown;
    // ignored while the scene notice is shown; otherwise asks whether to quit.
    void OnCalledBackButtonAction() override;
    // Shows or hides the input block of the live login scene; nothing in another scene.
    static void SetActiveBlock(bool enable);
    // A toast under trToast, replacing every earlier one.
    void PlayToastMsg(const std::string& msg);
    // The data-recovery confirmation: deletes the downloaded folders (DeleteAllData).
    void DoDeleteAllData();
    engine::Routine DeleteAllData();
    // How many frames the delete waits for one folder to disappear before it logs and goes on.
    static constexpr int kDeleteWaitFrames = 120;

    // The progress line; empty clears it.
    void SetProgressText(const std::string& key);

    // ---- sign-in, consent and session ----
    void CheckCountryAndTerm();
    void OnLoginedWithPlaform(PlatformManager::EPlatform platform, const std::string& platformUid);
    void RequestNewSession();
    void CheckDataTransferAgree(bool openTerms);
    void ShowDataTransferNotice(bool openTerms);
    void ShowAccountDeleteNotice(bool openTerms);
    void ProcAccountDelete();
    void ProcAutoLogin();
    void RequestSession();
    void ReloginWithApple(std::function<void()> onFail);
    void SetLoginPlatform();
    void ProcCheckNickname();
    void OnFinishedCheckNickName();

    // ---- initial player-data load ----
    void RequestUserData();
    void ProcessUserDataLoadQ();
    // The local inventory check, a step of the load: it reads the three caches (wears, items,
    // skill cards) of the signed-in account, queues a checksum request for each non-empty one
    // (a match takes the cache as the inventory) and marks an empty one for download, then
    // queues RequestNeedToUpdateChecksum (one user-table request for the marked kinds, in
    // marking order) and goes on with the queue. Its steps run after those already queued. A
    // request that fails shows the error popup and the queue stops there.
    void BeginCheckLocalUserData();

    // ---- data check, download and game start ----
    engine::Routine ProcCheckData();
    engine::Routine ProcDownloadData();
    // Bytes received since the last report, from the table and the package downloads.
    void SetDownloadFileSize(std::uint64_t fileSize) override;
    // Hides the login process's progress bar when it is built.
    void HideTableProgressBar() override;
    std::uint64_t DownloadedFileSize() const { return currFileSize; }
    // The bar's share: the bytes of the current phase against that phase's total, within 0..1
    // (0 while the total is unknown).
    float DownloadProgress() const;
    // A download phase begins (the tables, then the packages): its bytes count from here against
    // its own total.
    void BeginDownloadPhase(std::uint64_t total);
    void StartMiniGame();
    engine::Routine ProcLoadData();
    engine::Routine ProcLoadAssetBundle();
    void OnClickGameStart();

    // Starts one of this scene's steps as a routine of the scene.
    void Run(engine::Routine routine);

private:
    // The app-version and server-status answers of one run of each check.
    struct AppVersionCheck {
        bool receivedServerResp = false;
        std::string korLink;
        std::string globalLink;
        bool isGSServer = false;
        bool needToUpdateApp = false;
    };
    struct ServerStatusCheck {
        bool receivedServerResp = false;
        std::string serverStatus;
        std::string korLink;
        std::string globalLink;
        bool isMaintenance = false;
    };

    void ShowNotice(const std::string& titleKey, const std::string& textKey,
                    const std::string& leftKey, std::function<void()> left,
                    const std::string& rightKey, std::function<void()> right, bool autoCloseRight,
                    bool autoCloseLeft);
    // The failed-data notice; its retry runs `retry`.
    void ShowDataCheckFailed(std::function<void()> retry);
    void ShowMaintenance(const ServerStatusCheck& check);
    void AfterStatusCheck(const ServerStatusCheck& check);
    void EnterMainLobby();
    void RequestPostDownloadReward(int index_id);

    // The initial data-load steps.
    void EnqueueUserDataSteps();
    void RequestNeedToUpdateChecksum();
    void OnUserTable(const boost::json::value& answer);

    std::uint64_t phaseStartBytes = 0;
    std::uint64_t phaseTotal = 0;

    bool _isCompleted = false;
};
