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
//   being built.
// - Clear (game reset and scene switch) forgets the stack, the current entry and the slot; it
//   does not destroy live objects, which the scene switch that follows removes.
//
// Main thread only: touch handlers, per-frame polling and request callbacks.

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/Utils.h"
#include "player/RewardInfo.h"
#include "player/eWealthType.h"
#include "tables/ShopTables.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIParam.h"
#include "ui/eUIPage.h"
#include "ui/eUIPopup.h"
#include "ui/eUIType.h"

class UIHUD;
class UIGameInspectionNotice;
class DateTime;

class UIManager : public MonoSingleton<UIManager> {
public:
    using BaseInfoPtr = std::shared_ptr<UIBaseInfo>;

    // ---- navigation state ----
    // The stack of entries, bottom first: back() is the top, normally the live page's entry.
    // Navigation code elsewhere (the content hub, tutorials, the route manager) reads and
    // rewrites it directly.
    std::vector<BaseInfoPtr> uiBaseInfoList;
    // The back-key switch.
    bool isEnableAndroidBackButton = true;
    // The common-popup slot.
    engine::Ref<UIPopup> commonSelectPopup;
    // The entry whose page is live, or none (before the first page, after Clear).
    BaseInfoPtr currentUIBaseInfo;

    void Clear() override;

    // The top bar: on first use it is built from the template "UIHUD" of kind Components under
    // "UI Root/HUD"; null when the layer or the template is missing.
    UIHUD* UserInformationUI();
    // The top bar when it has been built; never builds it.
    UIHUD* PeekUserInformationUI() const;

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
    // The back key in the login scene: handed to the login scene when it is the current one.
    void BackButtonActionForLoginScene();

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
    // The spend popup for a sapphire price, paid (`isInappSapphire`) or free.
    UIPopup* SetSapphireUsePopup(bool isInappSapphire, bool totalSapphire, int cost,
                                 UIAction passAction);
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
    // the pick count, one UIPopupVendingReward::VendingRewardInfo per reward row in row order
    // (a std::vector), two empty vectors of reward infos, an empty std::set<int> and the confirm
    // action.
    UIPopup* SetVendingRewardPopup(const ShopTables::Vending& vending, int pickCount,
                                   const std::vector<ShopTables::VendingReward>& rewardRows,
                                   UIAction confirm);
    // Reports a daily-mission step, then runs the callback. The player's daily missions are not
    // kept on the client yet, so there is never one to report and the callback runs at once.
    void SendPostDailyMissionProcess(int dailyMissionType, UIAction callback);

    // Empties the common-popup slot when it holds `popup` (the common popups call it on close).
    void ReleaseCommonPopup(const UIPopup* popup);

    // ---- services ----
    // The maintenance banner: made from the template "UIGameInspectionNotice" (kind Components)
    // under "UI Root/SystemMsg" on first use and kept, then given the maintenance's time and kind.
    // Nothing happens without that layer.
    void InitInspectionNotice(const DateTime& time, const std::string& type);

    // Layer paths under the scene's UI root.
    static constexpr const char* kPageLayer = "UI Root/Page";
    static constexpr const char* kPopupLayer = "UI Root/Popup";
    static constexpr const char* kToastLayer = "UI Root/TOAST";
    static constexpr const char* kHudLayer = "UI Root/HUD";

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

    engine::Ref<UIHUD> userInformationUI;
    engine::Ref<UIGameInspectionNotice> uiGameInspectionNotice;
};
