#pragma once
// The main lobby page (eUIPage 0): the own room as its background, the bottom contents menu with
// one entry per content, the top bar in its character layout, a lock on every content not yet
// open, red dots, the capture button, and the entry queue it restarts at every build. It also
// keeps the unlock bookkeeping: which unlocks the player has been told about
// ("CONTENTSOPENNOTI<id>", 0 standing for the hard difficulty of the story journey), the unlock
// popup after a contest or a level-up, and the unlock animation of an entry.
//
// Build order: the content-entry map, then the room (a task); only when the room task has ended,
// successfully or not, the locks, the unlock notices, the entry queue, the red dots, the top bar
// and the idle hide. Leaving the page cancels the room task.
//
// Template: "UI/Page/UIMainLobby" (LobbyTemplates).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "core/AsyncTask.h"
#include "core/eContentsType.h"
#include "engine/object.h"
#include "lobby/MainLobbyFlowManager.h"
#include "lobby/UIHomeContentsMenu.h"
#include "player/eLimitedContents.h"
#include "player/state/room/MyspacePageData.h"
#include "room/UIMyspaceSpaceWidget.h"
#include "ui/IContentEntry.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIPage.h"

class UIMainLobby : public UIPage, public IMainLobbyPage {
public:
    engine::Ref<UIMyspaceSpaceWidget> space;
    std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace> _pageData =
        std::make_shared<UIMyspacePageData::InteriorData::OwnSpace>();
    engine::Ref<UIHomeContentsMenu> uiHomeContentsMenu;
    tsl::ordered_map<eContentsType, IContentEntry*> _contentsDic;
    eLimitedContents nowOpenContents = static_cast<eLimitedContents>(0);
    MainLobbyFlowManager mainLobbyFlow;

    static constexpr const char* KEY_MAINLOBBY_LOADING = "mainlobby_loading";

    void OnAwake() override;
    void OnStart() override;
    void OnDestroying() override;
    void Refresh() override;
    // The room view goes back on its layer.
    void OnAutoHidden() override;

    // ---- entry queue ----
    // Only when no tutorial plays and the forced tutorials are all complete.
    void MainLobbyFlowNext() override;
    void MainLobbyFlowNextOnTutorial() override;
    void RefreshMainlobbyFlow() override;

    // ---- what the tutorials open and point at (uiHomeContentsMenu's) ----
    // nowOpenContents, then ContentsOpen.
    void OpenContent(eLimitedContents content) override;
    bool HasBottomMenu() const override;
    engine::GameObject* BottomMenuButton(int mainCategory, int& uiIndex) const override;
    void ClickBottomMenu(int uiIndex) override;
    void CloseAllSubmenu() override;
    engine::GameObject* OpenSubmenuCell(int category, std::string& failure) const override;

    // ---- locks and unlocks ----
    void SetContentsLimit();
    // The lobby's content of a lock id, and whether it has a lobby entry.
    static std::pair<eContentsType, bool> ConvertContentFromLimitedContent(eLimitedContents type);
    void RepairContentsLimit(eLimitedContents type);
    void ContentsOpen();
    void OnOpenAnimationEnd();
    void ContentsOpenCallback(const ParameterArray& results);
    void SetContentsOpenNotiState();
    static void SetNeedToNotifyOpeningContent(int id);
    static void ClearNeedToNotifyOpeningContent(int id);
    static bool IsNotifiedOpeningContent(int id);
    // After a stage result or a level-up: announces the contents that have just opened in the
    // unlock popup, or runs `callback` at once when there is none.
    static void SetNotifyOpeningContent(bool isWin, int stageId, std::function<void()> callback);

    // ---- red dots ----
    void CheckMainLobbyNewMark();

    // ---- buttons ----
    void OnClickScreenshot();
    // The lobby chat's button: the chat socket opens, then the chat page.
    void OnClickChat();

    // The room task has ended and the rest of the build has run.
    bool IsBuilt() const { return built_; }

private:
    void BuildContentsDic();
    void LoadRoom();
    void FinishBuild();

    CancellationTokenSource roomCancel_;
    int roomBuild_ = 0;
    bool built_ = false;
};
