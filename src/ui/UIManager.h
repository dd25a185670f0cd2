#pragma once
// Navigation: the stack of page entries (UIBaseInfo), the one live page and the one live popup of
// the current entry, the top bar, the back and up keys, and the common small popups.
//
// Contract:
// - Exactly one page object and at most one stack popup object exist at a time. Opening a page
//   destroys the current page object (and its popup) but keeps its entry on the stack; closing a
//   page destroys it and rebuilds the previous entry from its saved parameters, with the last
//   popup of its history. Objects are destroyed at the end of the frame (engine/object.h), the new
//   ones are built at once.
// - Pages are built from the template of kind Page named after their id under "UI Root/Page",
//   popups from kind Popup under "UI Root/Popup"; the scene provides the layers ("UI Root" and
//   its children, see UIRootLayers.h), this class never creates them. A template that is not
//   registered builds nothing: the entry is still pushed and made current, with no live page,
//   and an error line says which template was missing, so going back still walks the stack.
// - The common small popups (notice, select, spend, count, input) live under "UI Root/Popup"
//   outside every popup history; the newest is held in the common-popup slot, a non-owning
//   handle that reads empty once its popup is destroyed. The back key closes it first.
// - The back key (engine::Key::Escape, this platform's back action) is read once per frame while
//   isEnableAndroidBackButton is true; the top bar's touch block switches it off while a page is
//   being built. One pressed while a game request is on its way acts once no request is left
//   and the key is enabled again; Clear forgets it.
// - Clear (game reset and scene switch) forgets the stack, the current entry and the slot; it
//   does not destroy live objects, which the scene switch that follows removes.
//
// Main thread only: touch handlers, per-frame polling and request callbacks.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/Utils.h"
#include "core/eUIType.h"
#include "core/eWealthType.h"
#include "engine/render/image.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "player/RewardInfo.h"
#include "player/eLimitedContents.h"
#include "tables/ShopTables.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIParam.h"
#include "ui/eEvtType.h"

class ITopBar;
class UIHUD;
class DateTime;
class UIShareDetail;
struct DiaryPageDetailData;
struct ModelUIData;
namespace engine {
class Camera;
class TextureAsset;
}  // namespace engine

class UIManager : public MonoSingleton<UIManager> {
public:
    // Out of line, so the members' containers are compiled once, not in every user.
    UIManager();
    ~UIManager() override;

    using BaseInfoPtr = std::shared_ptr<UIBaseInfo>;

    // ---- navigation state ----
    // The stack of entries, bottom first: back() is the top, normally the live page's entry.
    // Navigation code elsewhere (the content hub, tutorials, the route manager) reads and
    // rewrites it directly.
    std::vector<BaseInfoPtr> uiBaseInfoList;
    // The back-key switch.
    bool isEnableAndroidBackButton = true;
    // A back pressed while a request was on its way, still to act.
    bool backAfterRequest = false;
    // The common-popup slot.
    engine::Ref<UIPopup> commonSelectPopup;
    // The entry whose page is live, or none (before the first page, after Clear).
    BaseInfoPtr currentUIBaseInfo;

    void Clear() override;

    // The top bar: on first use it is built from the template "UIHUD" of kind Components under
    // "UI Root/HUD"; null when the layer or the template is missing.
    ITopBar* TopBar();
    // The top bar when it has been built; never builds it.
    ITopBar* PeekTopBar() const;
    // The same as the lobby's own class, for the lobby's own code that uses the bar's parts; the
    // contents drive the bar through TopBar(). Defined beside that class (lobby/UIHUD.cpp).
    UIHUD* UserInformationUI();
    UIHUD* PeekUserInformationUI() const;
    // Lifts the top bar's touch block, building the bar on first use; false when there is no
    // bar to lift it on.
    bool ReleaseTopBarTouchBlock();

    // Page entries (Enter) and popup openings (OpenPopup), with the id as text, for the in-game
    // event bus, which listens from its creation. Class-wide: a function's own static.
    using IngameEventSignal = engine::Signal<eEvtType, const std::vector<std::string>&>;
    static IngameEventSignal& IngameEvent();

    // ---- pages ----
    // Opens the entry's page with the parameters; `isPopup` reopens the last popup of the
    // entry's history. Returns the current entry.
    BaseInfoPtr AddUIBaseInfo(BaseInfoPtr info, ParameterArray param, bool isPopup = false);
    // Closes the current page and rebuilds the previous one; the main lobby as the only entry
    // cannot be closed, any other lone page gives way to a fresh main lobby.
    void RemoveUIBaseInfo();
    // Pops and returns the top entry; none (and an error line) when the stack is empty.
    BaseInfoPtr PopUIBaseInfo();
    // Pops only when the top entry is of that page; otherwise none and an error line.
    BaseInfoPtr PopUIBaseInfo(eUIPage page);
    // Empties the stack and pushes a fresh, unbuilt main-lobby entry; the live page stays.
    void ClearUIBaseInfo();
    // Replaces the current entry's parameters, so that going back rebuilds the page as it is now.
    // The entry is updated where it stands on the stack: an unbuilt entry that navigation pushed
    // above it stays where it is.
    void SetCurrentBasePageParam(ParameterArray param);
    BaseInfoPtr GetCurrentUIBaseInfo() const { return currentUIBaseInfo; }
    // Calls Refresh on the live page.
    void CurrentPageInstanceRefresh();
    // Writes the page id of every entry, top first, to the warning log.
    void DebugBaseList() const;

    // The live page or popup of the current entry when it is a T; null otherwise.
    template <class T>
    T* GetCurrentPageInstance() const {
        if (!currentUIBaseInfo) {
            return nullptr;
        }
        return dynamic_cast<T*>(currentUIBaseInfo->pageInstance.Get());
    }
    template <class T>
    T* GetCurrentPopupInstance() const {
        if (!currentUIBaseInfo) {
            return nullptr;
        }
        return dynamic_cast<T*>(currentUIBaseInfo->popupInstance.Get());
    }

    // ---- stack popups ----
    // Opens a popup over the current page, replacing a live one without running its close;
    // `_addDic` records it in the page's history so that it comes back when the page is rebuilt.
    // Null without a current entry (popups before the first page are the common ones).
    UIPopup* AddPopup(eUIPopup popup, ParameterArray param, bool _addDic = false);
    // Closes the live popup and reopens the last popup left in the history.
    void RemovePopup();
    // Records or replaces a history entry of the current page without opening anything.
    void AddPopupDic(eUIPopup popup, ParameterArray param);
    // The recorded parameters of the popup in the current page's history, or null.
    const ParameterArray* GetPopupParamInHistory(eUIPopup popup) const;
    // Empties the current page's history; with `isDestroy`, then closes the live popup.
    void ClearCurrentBaseInfoPopupDictionary(bool isDestroy);

    // ---- keys ----
    // The top bar's up (home) button.
    void UpButtonAction();
    // The back key outside the login scene.
    void BackButtonAction();
    // The back key in the login scene: handed to the live scene.
    void BackButtonActionForLoginScene();
    // A free-standing view (the web view) that the back key closes before anything else:
    // `closeOpen` closes it and answers true when one was open. One at a time; registered as the
    // program loads.
    static void SetBackKeyFirst(bool (*closeOpen)());

    // ---- common small popups (texts are looked up by the callers' keys where said) ----
    // Shows a toast under "UI Root/TOAST", replacing any toast there.
    void SetToastPopup(const std::string& text);
    // Null when "UI Root/Popup" does not exist.
    UIPopup* SetCommonNoticePopup(const std::string& title, const std::string& text,
                                  const std::string& buttonText, UIAction confirm);
    // Before any page exists the notice is shown instead, its one button running the confirm
    // action and then the cancel action.
    UIPopup* SetCommonSelectPopup(const std::string& title, const std::string& text,
                                  UIAction confirm, UIAction cancel = {});
    UIPopup* SetCommonSpendPopup(const std::string& title, const std::string& text,
                                 eWealthType type, int price, UIAction confirm,
                                 UIAction cancel = {});
    // The spend popup for a sapphire price, paid (`isInappSapphire`) or free; `cancel` runs when
    // the player declines.
    UIPopup* SetSapphireUsePopup(bool isInappSapphire, bool totalSapphire, int cost,
                                 UIAction passAction, UIAction cancel = {});
    UIPopup* SetCommonCountPopup(const std::string& title, const std::string& text, int ownedCount,
                                 UIIntAction confirm);
    UIPopup* SetCommonInputPoup(const std::string& title, const std::string& text,
                                UITextAction confirm, int maxLength, int minLength);
    // A stack popup, opened through AddPopup with the record flag.
    UIPopup* SetCommonConfirmPopup(const std::string& title, const std::string& text,
                                   UIAction confirm, UIAction cancel = {}, bool addDic = false);

    // ---- reward popups (UIManagerRewardPopup.cpp) ----
    // Opens the common reward popup (UIPopupCommonReward.h) with these six parameters, not
    // recorded in the popup history.
    UIPopup* SetCommonRewardPopup(RewardInfoList rewards, const std::string& titleKey = {},
                                  UIAction confirm = {}, int startIndex = 0, UIAction skip = {},
                                  bool isRefreshWear = true);
    // Opens the vending reward popup, not recorded, with its eight parameters: false, the row,
    // the pick count, one UIPopupVendingReward::VendingRewardInfo per reward row in row order,
    // two empty sets of reward infos, an empty set of ids and the confirm action, run at most
    // once (UIPopupVendingReward::MakeParam).
    UIPopup* SetVendingRewardPopup(const ShopTables::Vending& vending, int pickCount,
                                   const std::vector<ShopTables::VendingReward>& rewardRows,
                                   UIAction confirm);
    // Reports a daily-mission step, then runs the callback. The player's daily missions are not
    // kept on the client yet, so there is never one to report and the callback runs at once.
    void SendPostDailyMissionProcess(int dailyMissionType, UIAction callback);

    // Empties the common-popup slot when it holds `popup` (the common popups call it on close).
    void ReleaseCommonPopup(const UIPopup* popup);

    // ---- services (UIManagerServices.cpp) ----
    // Whether the account holds at least `amount` of the currency. When it does not, the shortage
    // offer is shown and the answer is false: free sapphires a toast only; in-app sapphires, and
    // total sapphires when neither pool alone covers the amount (the pools are never added),
    // coins and hearts a select popup whose confirm is the top bar's top-up; the three special
    // coins the page-move popup of the contents that earn them. Any other type is never enough
    // and shows an empty select popup.
    bool CheckWealth(eWealthType type, int amount);
    // The shortage offer of a currency without a test; free sapphires get the sapphire popup too.
    void SetWealthAddPopup(eWealthType type);
    // Asks the player to confirm a sapphire spend from the pool that covers it whole (free first),
    // or offers the sapphire shop when neither does. Spends nothing: `passAction` sends the
    // feature's request, whose answer writes the new totals.
    // `cancelAction` runs when the player declines the spend or is offered the shop instead.
    void CheckSapphireUse(int price, UIAction passAction, UIAction cancelAction = {});

    using ContentsCallback = std::function<void(eLimitedContents)>;
    // Calls back with the content when it may be entered: a locked content shows the toast
    // "contents_limit_txt_<number>" and never calls back; the shops and bingo, a content whose
    // limit row has limit_condition 0, and the diary, fashion week, academy, collection, friends
    // and journey call back at once; any other content asks the server (POST /v1/contents) and
    // calls back, in a later frame, with the content the answer hands back; a refusal shows the
    // server client's popups and never calls back.
    void CheckContentsJoinable(eLimitedContents content, ContentsCallback callback);

    // The main lobby's idle hide. ActivateAutoIdle arms or disarms it, only while the forced
    // tutorials are complete and none plays, and never arms twice. Armed, every press (the
    // engine's press notification) restarts a 60-second timer of game time; when it runs out
    // with the main lobby current, the interface layer "UI" is hidden from the UI root and a
    // full-screen catcher on the "Myspace" layer waits under the page for the tap that shows it
    // again. Opening a page while armed wakes it as a press does.
    void ActivateAutoIdle(bool set);
    // Starts a new idle timer; callers cancel the pending one first.
    void ResetAutoHide();
    // A press (pressed true) cancels the timer and, one frame later, shows the interface and
    // starts a new timer while armed. A release does nothing.
    void Wakeup(engine::GameObject* object, bool pressed);
    // Shows or hides the interface layer on the UI root (the screen's camera); nothing, with an
    // error line, without a UI root.
    void ShowUI(bool show);
    // The top bar's panel fully opaque or fully transparent; transparent, it takes no taps.
    void SetUIVisible(bool visible);
    bool IsAutoIdleActivated() const { return _autoIdleActivated; }

    // Share captures. A shared capture first reports the share daily mission
    // (SendPostDailyMissionProcess with ID_SHARE_CONTENT) and builds the picture when that is
    // done; the two diary captures always share. The picture builders are created directly under
    // "UI Root": the template "UIShareDetail" (kind UIPrefabs), or for a diary story the
    // component template "<layout_image>_share" of the page's layout (frameID). A missing root,
    // template or layout logs an error and ends the capture without its finished action.
    using Picture = std::shared_ptr<const engine::TextureAsset>;
    void DoCaptureInDressroom(bool isShare, UIAction onFinished, Picture background);
    void DoCaptureInCollection(bool isShare, UIAction onFinished, int setId, bool completePose);
    void DoCaptureDiaryStyle(UIAction onFinished, Picture background,
                             std::vector<ModelUIData> decoList, int frameId);
    void DoCaptureDiaryStory(UIAction onFinished, const DiaryPageDetailData& page);
    void DoCaptureDressroomDeco(UIAction onFinished, bool isShare, Picture background,
                                std::vector<ModelUIData> decoList, int frameId);
    // The room capture, over a few frames: only while the current page is UICaptureMyspace. The
    // room root's "propPanel" alone, moved to the "CaptureUI" layer, is rendered by the capture
    // camera (aimed at the panel's "lprops") into a 2880 × 1600 target; at the end of the frame
    // the picture is read back opaque, camera and layers are restored (the camera at local
    // position zero) and the finished action gets the picture. From another page, or without
    // the root, the panel or the camera, it ends without calling back. The share flag, the page
    // data and the full flag change nothing.
    using PictureAction = std::function<void(const engine::Image&)>;
    void DoCaptureMyspace(PictureAction onFinished, bool isShare, engine::GameObject* roomRoot,
                          engine::Camera* captureCamera, const std::any& pageData, bool isFull);

    // The maintenance banner: made from the template "UIGameInspectionNotice" (kind Components)
    // under "UI Root/SystemMsg" on first use and kept, then given the maintenance's time and kind.
    // Nothing happens without that layer. Clear destroys it.
    void InitInspectionNotice(const DateTime& time, const std::string& type);

    // The mission completion banner under "UI Root/MissionNoti": built from the popup template
    // "UIPopupMissionNotice" with the next notice of AchievementEventManager's queue when the
    // layer is empty (nothing while one is shown, or with the queue empty); closed through its
    // ClosePopup.
    void SetMissionNoticePopup();
    void CloseMissionNoticePopup();

    // The draw cut-ins under "UI Root/CutScene", popup templates "UIPopupCutIn_GachaAction" and
    // "UIPopupEventluckyShop_GachaAction", given [finished action, show-skip flag].
    void SetGachaCutScene(UIAction onFinished, bool showSkip);
    void SetEventGachaCutScene(UIAction onFinished, bool showSkip);

    // The band of the device's local time: [06:00, 16:00) day, [16:00, 22:00) evening, else night.
    enum class eDayTime { day = 0, evening = 1, night = 2 };
    eDayTime GetDayTime() const;

    static constexpr float IDLE_TERM = 60.0f;

    // Layer paths under the scene's UI root.
    static constexpr const char* kPageLayer = "UI Root/Page";
    static constexpr const char* kPopupLayer = "UI Root/Popup";
    static constexpr const char* kToastLayer = "UI Root/TOAST";
    static constexpr const char* kHudLayer = "UI Root/HUD";
    static constexpr const char* kCutSceneLayer = "UI Root/CutScene";
    static constexpr const char* kMissionNotiLayer = "UI Root/MissionNoti";

protected:
    void Awake() override;
    void Update() override;

private:
    // A new copy of the template under `parent`, named after the template; null (with an error
    // line) when the template is missing.
    engine::GameObject* BuildFromTemplate(eUIType kind, const std::string& name,
                                          engine::GameObject* parent);
    // Builds a common popup under "UI Root/Popup", hands it its parameters and puts it in the
    // slot. Null when the layer or the template is missing.
    UIPopup* OpenCommonPopup(eUIPopup popup, const ParameterArray& param);
    void DestroyCurrentObjects();
    void RefreshHelpButton();
    bool IsLoginSceneCurrent() const;

    // ---- services ----
    void ShowPageMovePopup(int currencyType, const char* textKey);
    void ShowShortagePopup(eWealthType type);
    void CancelIdleTimer();
    void AddWakeupListener();
    void RemoveWakeupListener();
    engine::GameObject* TouchCatcher();
    engine::Routine CoAutoHide(std::shared_ptr<bool> cancelled);
    engine::Routine CoWakeup();
    engine::Routine CoCaptureMyspace(PictureAction onFinished, engine::Ref<engine::GameObject> root,
                                     engine::Ref<engine::Camera> camera);
    UIShareDetail* CreateShareDetail();
    void BuildCutScene(const char* name, UIAction onFinished, bool showSkip);

    // The component of the bar that implements ITopBar.
    engine::Ref<engine::Component> topBar;
    // The banner's object, whose component implements IMaintenanceBanner.
    engine::Ref<engine::GameObject> uiGameInspectionNotice;

    // Idle hide: the armed flag, the cancellation flag of the pending timer (none when there is
    // no timer), the press-notification listener (0 when not listening), the touch catcher.
    bool _autoIdleActivated = false;
    std::shared_ptr<bool> _idleCts;
    int wakeupListenerId_ = 0;
    engine::Ref<engine::GameObject> touchblock;
};
