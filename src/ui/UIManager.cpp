/*
 * Keeps a stack of page entries and turns it into live objects, with one page and one stack popup
 * at a time. Opening, going back and falling back to the lobby all end in AddUIBaseInfo, which
 * tears down the current objects, builds the new page, pushes its entry and reopens a recorded
 * popup. Entries are shared pointers, so the same entry can be on the stack and current at once,
 * and its parameters and popup history outlive its objects. Update reads the back key, holds a
 * press while a request runs, then hands it to BackButtonAction or the login scene. Many calls
 * here run page and popup code that may navigate again, so the order in which state is set
 * matters.
 */
#include "ui/UIManager.h"

#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "core/ServerLink.h"
#include "core/TextFormat.h"
#include "core/TutorialGate.h"
#include "engine/input.h"
#include "engine/log.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

namespace {

constexpr const char* kTag = "UIManager";

// A function's own static, ready whenever the start-up registers.
bool (*&BackKeyFirst())() {
    static bool (*closeOpen)() = nullptr;
    return closeOpen;
}

// Takes the whole game object down, not just the component. A null component, such as an empty
// handle gives, is simply skipped.
void DestroyObjectOf(engine::Component* component) {
    if (component != nullptr && component->Owner() != nullptr) {
        engine::Destroy(component->Owner());
    }
}

}  // namespace

void UIManager::Awake() {
    MonoSingleton::Awake();
    uiBaseInfoList.clear();
    isEnableAndroidBackButton = true;
}

// Only the maintenance notice is destroyed here. The topBar handle is left alone: TopBar() builds
// a new bar once that handle reads empty.
void UIManager::Clear() {
    MonoSingleton::Clear();
    uiBaseInfoList.clear();
    currentUIBaseInfo.reset();
    commonSelectPopup.Reset();
    backAfterRequest = false;
    if (engine::GameObject* notice = uiGameInspectionNotice.Get()) {
        engine::Destroy(notice);
    }
    uiGameInspectionNotice.Reset();
}

ITopBar* UIManager::TopBar() {
    if (ITopBar* bar = PeekTopBar()) {
        return bar;
    }
    engine::GameObject* layer = engine::GameObject::Find(kHudLayer);
    if (layer == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = BuildFromTemplate(eUIType::Components, "UIHUD", layer);
    if (object == nullptr) {
        return nullptr;
    }
    ITopBar* bar = object->GetComponent<ITopBar>();
    // ITopBar is an interface and the handle tracks engine components, so the bar is cast across
    // to Component here and back again in PeekTopBar.
    topBar = dynamic_cast<engine::Component*>(bar);
    return bar;
}

ITopBar* UIManager::PeekTopBar() const {
    return dynamic_cast<ITopBar*>(topBar.Get());
}

UIManager::IngameEventSignal& UIManager::IngameEvent() {
    static IngameEventSignal ingameEvent{"ingameEvent"};
    return ingameEvent;
}

bool UIManager::ReleaseTopBarTouchBlock() {
    ITopBar* hud = TopBar();
    if (hud == nullptr) {
        return false;
    }
    hud->SetTouchBlock(false);
    return true;
}

engine::GameObject* UIManager::BuildFromTemplate(eUIType kind, const std::string& name,
                                                 engine::GameObject* parent) {
    engine::Template found = ResourceManager::Instance().CreateUIObject(kind, name);
    if (!found) {
        engine::Log::Error(kTag, "template not found : " + name);
        return nullptr;
    }
    engine::GameObject* object = found.Instantiate(parent);
    if (object == nullptr) {
        engine::Log::Error(kTag, "template built nothing : " + name);
        return nullptr;
    }
    object->SetName(name);
    return object;
}

// ---- pages ----

void UIManager::DestroyCurrentObjects() {
    if (!currentUIBaseInfo) {
        return;
    }
    DestroyObjectOf(currentUIBaseInfo->pageInstance.Get());
    // Destruction waits for the end of the frame, so the handles are emptied by hand; otherwise
    // code later in this frame would still find the old page. The entry's parameters and popup
    // history are not touched, which is what lets it be rebuilt.
    currentUIBaseInfo->pageInstance.Reset();
    DestroyObjectOf(currentUIBaseInfo->popupInstance.Get());
    currentUIBaseInfo->popupInstance.Reset();
    currentUIBaseInfo.reset();
}

void UIManager::RefreshHelpButton() {
    if (ITopBar* hud = TopBar()) {
        hud->SetHelpBtn();
    }
}

// A null entry changes nothing and returns the current one. The entry is taken by value, so it
// stays alive while DestroyCurrentObjects drops the current pointer, even when both are the same
// entry.
UIManager::BaseInfoPtr UIManager::AddUIBaseInfo(BaseInfoPtr info, ParameterArray param,
                                                bool isPopup) {
    if (!info) {
        engine::Log::Error(kTag, "AddUIBaseInfo without an entry");
        return currentUIBaseInfo;
    }
    if (_autoIdleActivated) {
        Wakeup(nullptr, true);
    }
    ITopBar* hud = TopBar();
    if (hud != nullptr) {
        hud->SetTouchBlock(true);
    }

    DestroyCurrentObjects();

    const std::string name = UIPageName(info->pageEnum);
    engine::GameObject* layer = engine::GameObject::Find(kPageLayer);
    engine::GameObject* object = nullptr;
    if (layer == nullptr) {
        engine::Log::Error(kTag, std::string("no layer ") + kPageLayer + " for " + name);
    } else {
        object = BuildFromTemplate(eUIType::Page, name, layer);
    }
    info->pageInstance = object != nullptr ? object->GetComponent<UIPage>() : nullptr;
    if (object != nullptr && !info->pageInstance) {
        engine::Log::Error(kTag, "template has no page : " + name);
    }
    info->pageParam = param;

    // The entry becomes current and goes on the stack before SetData runs, so page code called
    // from there that opens a popup or reads the current entry gets this page and not the one
    // before it.
    currentUIBaseInfo = info;
    uiBaseInfoList.push_back(info);

    if (UIPage* page = info->pageInstance.Get()) {
        page->SetData(param);
    }

    if (isPopup && !info->popupDic.empty()) {
        // Last means the final position in popupDic's own iteration order. The record already
        // exists, so AddPopup is told not to add it again; it still erases the record if the popup
        // cannot be built.
        const auto last = std::prev(info->popupDic.end());
        const eUIPopup popup = last->first;
        const ParameterArray popupParam = last->second;
        AddPopup(popup, popupParam, false);
    }

    // The bar is asked for again because page and popup code has run since the first lookup, and
    // the bar may only now be buildable.
    hud = TopBar();
    if (hud != nullptr) {
        // A page that could not be built still stands on the stack, and the back key leaves it:
        // the bar shows its back button, so a finger can leave too.
        if (!info->pageInstance && info->pageEnum != eUIPage::UIMainLobby) {
            hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
        }
        // Two entries mean there is a page underneath to go back to. With the lobby alone the size
        // is 1 and both calls are skipped.
        if (uiBaseInfoList.size() >= 2) {
            hud->SetBackButtonPreInfo();
            hud->SetUpButtonPreInfo();
        }
        hud->SetHelpBtn();
        hud->SetTouchBlock(false);
    }

    // Sent for rebuilt pages too, so going back from B to A reports an Enter for A. The entry
    // returned below is the current one, which differs from this one if code called above has
    // navigated on.
    IngameEvent().Emit(eEvtType::Enter, Utils::ToIngameEvtParameter(
                                            std::to_string(static_cast<int>(info->pageEnum))));
    return currentUIBaseInfo;
}

// With the stack [lobby, A, B], B is destroyed and popped, A is taken off as well, and
// AddUIBaseInfo pushes A back, giving [lobby, A]. Leaving A in place before that call would put it
// on the stack twice.
void UIManager::RemoveUIBaseInfo() {
    if (uiBaseInfoList.size() > 1) {
        DestroyCurrentObjects();
        uiBaseInfoList.pop_back();
        if (!uiBaseInfoList.empty()) {
            BaseInfoPtr previous = uiBaseInfoList.back();
            uiBaseInfoList.pop_back();
            currentUIBaseInfo = previous;
            AddUIBaseInfo(previous, previous->pageParam, !previous->popupDic.empty());
        }
        return;
    }
    // Reached with one entry or none. A lone page other than the lobby is replaced by a new lobby
    // entry; with the lobby current, or nothing current, the call does nothing.
    if (currentUIBaseInfo && currentUIBaseInfo->pageEnum != eUIPage::UIMainLobby) {
        if (!uiBaseInfoList.empty()) {
            uiBaseInfoList.pop_back();
        }
        AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    }
}

// Changes the stack only: the live page and currentUIBaseInfo stay as they are, so the caller
// decides what is shown next.
UIManager::BaseInfoPtr UIManager::PopUIBaseInfo() {
    if (uiBaseInfoList.empty()) {
        engine::Log::Error(kTag, "uibaseInfoList is empty");
        return nullptr;
    }
    BaseInfoPtr top = uiBaseInfoList.back();
    uiBaseInfoList.pop_back();
    return top;
}

// On a mismatch the stack is left as it was.
UIManager::BaseInfoPtr UIManager::PopUIBaseInfo(eUIPage page) {
    if (uiBaseInfoList.empty()) {
        engine::Log::Error(kTag, "uibaseInfoList is empty");
        return nullptr;
    }
    const eUIPage top = uiBaseInfoList.back()->pageEnum;
    if (top != page) {
        engine::Log::Error(kTag, TextFormat::Format("not matched page data : {0}, curr : {1}",
                                                    {UIPageName(page), UIPageName(top)}));
        return nullptr;
    }
    return PopUIBaseInfo();
}

// The current entry is no longer on the stack afterwards, though its page is still live. Opening X
// next gives [lobby, X], so closing X leads to the lobby and not to the page that was live here.
void UIManager::ClearUIBaseInfo() {
    uiBaseInfoList.clear();
    uiBaseInfoList.push_back(UIBaseInfo::Make(eUIPage::UIMainLobby));
}

void UIManager::SetCurrentBasePageParam(ParameterArray param) {
    if (!currentUIBaseInfo) {
        engine::Log::Error(kTag, "current ui base info is null");
        return;
    }
    // The original popped the top entry and pushed the current one, which lost an unbuilt entry
    // that navigation had pushed above the current page. The entry is shared with the stack, so
    // changing it is enough; it is pushed only when the stack no longer holds it at all.
    currentUIBaseInfo->pageParam = std::move(param);
    // Compares pointers, not page ids, since two entries may be for the same page.
    for (const BaseInfoPtr& entry : uiBaseInfoList) {
        if (entry == currentUIBaseInfo) {
            return;
        }
    }
    uiBaseInfoList.push_back(currentUIBaseInfo);
}

void UIManager::CurrentPageInstanceRefresh() {
    if (currentUIBaseInfo) {
        if (UIPage* page = currentUIBaseInfo->pageInstance.Get()) {
            page->Refresh();
        }
    }
}

void UIManager::DebugBaseList() const {
    for (auto it = uiBaseInfoList.rbegin(); it != uiBaseInfoList.rend(); ++it) {
        engine::Log::Warning(kTag, UIPageName((*it)->pageEnum));
    }
}

// ---- stack popups ----

UIPopup* UIManager::AddPopup(eUIPopup popup, ParameterArray param, bool _addDic) {
    if (!currentUIBaseInfo) {
        engine::Log::Error(kTag, "AddPopup without a page : " + UIPopupName(popup));
        return nullptr;
    }
    // A local owner keeps the entry valid if SetData below navigates away and replaces
    // currentUIBaseInfo.
    BaseInfoPtr info = currentUIBaseInfo;
    if (UIPopup* live = info->popupInstance.Get()) {
        DestroyObjectOf(live);
    }
    info->popupInstance.Reset();

    const std::string name = UIPopupName(popup);
    engine::GameObject* layer = engine::GameObject::Find(kPopupLayer);
    engine::GameObject* object = nullptr;
    if (layer == nullptr) {
        engine::Log::Error(kTag, std::string("no layer ") + kPopupLayer + " for " + name);
    } else {
        object = BuildFromTemplate(eUIType::Popup, name, layer);
    }
    UIPopup* created = object != nullptr ? object->GetComponent<UIPopup>() : nullptr;
    if (object != nullptr && created == nullptr) {
        engine::Log::Error(kTag, "template has no popup : " + name);
    }
    // Set before SetData, so popup code that asks for the live popup finds this one.
    info->popupInstance = created;
    if (created == nullptr) {
        // A popup that cannot open leaves nothing in the history, or every later close would
        // try to open it again.
        info->popupDic.erase(popup);
        RefreshHelpButton();
        return nullptr;
    }
    created->SetData(param);
    // Recorded only after SetData has used the parameters, because the move empties them.
    if (_addDic) {
        info->popupDic[popup] = std::move(param);
    }
    RefreshHelpButton();
    return created;
}

// With A and B recorded in that order and B live, closing B erases its record and reopens A. If an
// unrecorded C had replaced A, erasing C changes nothing and A comes back in the same way.
void UIManager::RemovePopup() {
    if (!currentUIBaseInfo) {
        return;
    }
    BaseInfoPtr info = currentUIBaseInfo;
    // End stands for no live popup: nothing is erased then, and the last record is opened as it
    // is.
    eUIPopup closed = eUIPopup::End;
    if (UIPopup* live = info->popupInstance.Get()) {
        closed = live->popupEnum();
        DestroyObjectOf(live);
    }
    info->popupInstance.Reset();
    RefreshHelpButton();

    if (info->popupDic.empty()) {
        return;
    }
    if (closed != eUIPopup::End) {
        info->popupDic.erase(closed);
    }
    if (!info->popupDic.empty()) {
        const auto last = std::prev(info->popupDic.end());
        const eUIPopup popup = last->first;
        const ParameterArray popupParam = last->second;
        AddPopup(popup, popupParam, false);
    }
}

void UIManager::AddPopupDic(eUIPopup popup, ParameterArray param) {
    if (!currentUIBaseInfo) {
        engine::Log::Error(kTag, "current ui base info is null");
        return;
    }
    currentUIBaseInfo->popupDic[popup] = std::move(param);
}

// The pointer leads into the entry's own history and is not a copy, so use it before that record
// is erased or the history cleared.
const ParameterArray* UIManager::GetPopupParamInHistory(eUIPopup popup) const {
    if (!currentUIBaseInfo) {
        return nullptr;
    }
    const auto found = currentUIBaseInfo->popupDic.find(popup);
    return found != currentUIBaseInfo->popupDic.end() ? &found->second : nullptr;
}

void UIManager::ClearCurrentBaseInfoPopupDictionary(bool isDestroy) {
    if (!currentUIBaseInfo) {
        return;
    }
    // The history goes first, so a RemovePopup reached from OnClose finds no record to reopen.
    currentUIBaseInfo->popupDic.clear();
    if (isDestroy) {
        if (UIPopup* live = currentUIBaseInfo->popupInstance.Get()) {
            live->OnClose();
        }
    }
}

// ---- keys ----

void UIManager::Update() {
    const bool pressed = engine::Input::GetKeyUp(engine::Key::Escape);
    // A back pressed while a request is on its way is the player's all the same: it waits for
    // the answer, and for the page the answer builds, rather than being lost.
    const ServerLink* network = ServerLink::Existing();
    const bool requestInFlight =
        network != nullptr && (network->HasPendingRequest() || network->IsTouchBlocked());
    if (pressed && requestInFlight) {
        // Only a key the top bar's block of a page being built has switched off: one a page
        // switched off on purpose stays off.
        const ITopBar* bar = PeekTopBar();
        // Once set, the flag survives further presses during the same request. Several presses
        // therefore count as one back.
        backAfterRequest = backAfterRequest || isEnableAndroidBackButton ||
                           (bar != nullptr && bar->IsTouchBlocked());
        return;
    }
    // A press made with no request running while the key is switched off is dropped, but a back
    // already held stays held until the key is on again.
    if (requestInFlight || !isEnableAndroidBackButton) {
        return;
    }
    if (!pressed && !std::exchange(backAfterRequest, false)) {
        return;
    }
    // A fresh press skips the exchange above, so a held back would survive and act again next
    // frame. Clearing it here merges the two into one action.
    backAfterRequest = false;
    if (IsLoginSceneCurrent()) {
        BackButtonActionForLoginScene();
    } else {
        BackButtonAction();
    }
}

bool UIManager::IsLoginSceneCurrent() const {
    GameManager* game = GameManager::IsExist();
    if (game == nullptr) {
        return false;
    }
    SceneBase* scene = game->GetCurScene();
    return scene != nullptr && scene->GetCurSceneType() == eSceneType::Login;
}

void UIManager::UpButtonAction() {
    if (TutorialGate::Get().IsTutorialPlaying()) {
        SetToastPopup(Text("txt_tutorial_error_1"));
        return;
    }
    if (currentUIBaseInfo) {
        if (UIPage* page = currentUIBaseInfo->pageInstance.Get()) {
            page->OnMoveUp();
        }
    }
}

void UIManager::SetBackKeyFirst(bool (*closeOpen)()) {
    BackKeyFirst() = closeOpen;
}

// The order of the checks decides what one press closes: the registered view, then the common
// popup, the stack popup and the page. A step that handles the press returns, so one press never
// closes two layers.
void UIManager::BackButtonAction() {
    if (const auto closeOpen = BackKeyFirst(); closeOpen != nullptr && closeOpen()) {
        return;
    }
    // Update has already held back presses during a request, but this method is public and can be
    // reached without going through Update.
    if (const ServerLink* network = ServerLink::Existing(); network && network->IsTouchBlocked()) {
        return;
    }
    const TutorialGate& tutorial = TutorialGate::Get();
    if (tutorial.IsTutorialPlaying() || tutorial.IsJangsAdvice()) {
        SetToastPopup(Text("txt_tutorial_error_1"));
        return;
    }
    if (!currentUIBaseInfo) {
        return;
    }
    if (UIPopup* common = commonSelectPopup.Get()) {
        common->OnClose();
        commonSelectPopup.Reset();
        return;
    }
    if (UIPopup* popup = currentUIBaseInfo->popupInstance.Get()) {
        popup->OnClose();
        return;
    }
    UIPage* page = currentUIBaseInfo->pageInstance.Get();
    if (currentUIBaseInfo->pageEnum != eUIPage::UIMainLobby) {
        if (page != nullptr) {
            page->OnClose();
        } else {
            // An entry whose page could not be built shows nothing and has no close of its own:
            // going back is the player's only way out of it.
            RemoveUIBaseInfo();
        }
        return;
    }
    // Only the lobby with no popup open gets here. The question takes the common-popup slot, so
    // another back press closes it instead of asking twice.
    SetCommonSelectPopup(Text("common_gameover"), Text("txt_exit_popup"),
                         [] { GameManager::Instance().ApplicationQuit(); });
}

void UIManager::BackButtonActionForLoginScene() {
    GameManager* game = GameManager::IsExist();
    if (game == nullptr) {
        return;
    }
    if (SceneBase* scene = game->GetCurScene()) {
        scene->OnCalledBackButtonAction();
    }
}
