// The services of UIManager that many features share: the wealth check and its shortage offers,
// the content join check, the main lobby's idle hide, the share captures, the mission notice,
// the draw cut-ins and the time-of-day band. (The maintenance banner is in
// UIManagerInspectionNotice.cpp.)

#include <boost/json/parse.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "core/TutorialGate.h"
#include "core/UtilsScreen.h"
#include "engine/device_clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/web_request.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "player/DataManager.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/Collider2D.h"
#include "ui/IDiaryCapture.h"
#include "ui/IMissionNoticeBanner.h"
#include "ui/IUIRequests.h"
#include "ui/ITopBar.h"
#include "ui/PageMoveSelectData.h"
#include "ui/UIManager.h"
#include "ui/UIShareDetail.h"

namespace {

// Decides whether the player can pay or enter, hides and wakes the interface, and starts captures,
// banners and cut-ins. A failed wealth check ends in ShowShortagePopup, which turns the currency
// into an offer. The idle hide is a loop: a timer calls ShowUI(false), a tap goes through Wakeup
// to ShowUI(true), and a new timer starts; its steps share _idleCts, wakeupListenerId_ and
// touchblock, and the old timer and listener must go before new ones are made. Captures meant for
// sharing are built in the callback of SendPostDailyMissionProcess, after the mission report.
constexpr const char* kTag = "UIManager";
constexpr const char* kUIRoot = "UI Root";
constexpr int kCatcherDepth = 10000;

// Sets the object and its whole subtree to one layer. The old layers are not recorded, so a caller
// that wants to go back must keep the value itself.
void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

// Layer 5 gives 1 << 5 = 32. An unknown name gives 0, which changes nothing when it is added to or
// cleared from a mask, and a negative index never reaches the shift.
uint32_t LayerBit(const char* name) {
    const int layer = engine::Layers::NameToLayer(name);
    return layer >= 0 ? (1u << static_cast<unsigned>(layer)) : 0u;
}

// The contents that are entered without asking the server, whatever their limit row says.
bool JoinsWithoutCheck(eLimitedContents content) {
    // Content that is not listed falls to the default and is asked for at the server, unless its
    // limit row has condition 0.
    switch (content) {
        case eLimitedContents::Shop:
        case eLimitedContents::Bingo:
        case eLimitedContents::JangDiary:
        case eLimitedContents::inappShop:
        case eLimitedContents::Diary:
        case eLimitedContents::Fashionweek:
        case eLimitedContents::FashionAcademy:
        case eLimitedContents::Collection:
        case eLimitedContents::Friends:
        case eLimitedContents::Journey:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- wealth ----

bool UIManager::CheckWealth(eWealthType type, int amount) {
    // A false result means the player has already been told, by a toast or a popup, so the caller
    // should just stop. The comparison is >=, so a balance equal to the amount passes.
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    bool enough = false;
    switch (type) {
        case eWealthType::inapp_sapphire:
            enough = account.inapp_sapphire >= amount;
            break;
        case eWealthType::free_sapphire:
            enough = account.free_sapphire >= amount;
            break;
        case eWealthType::total_sapphire:
            // One price is paid from one pool: 60 free and 60 paid do not make 100.
            enough = account.free_sapphire >= amount || account.inapp_sapphire >= amount;
            break;
        case eWealthType::coin:
            enough = account.coin >= amount;
            break;
        case eWealthType::princess_coin:
            enough = account.princess_coin >= amount;
            break;
        case eWealthType::heart:
            enough = account.heart >= amount;
            break;
        case eWealthType::upcycle_coin:
            enough = account.upcycle_coin >= amount;
            break;
        case eWealthType::honor_coin:
            enough = account.honor_coin >= amount;
            break;
        default:
            // A type without a case counts as not enough, and ends in the default branch of
            // ShowShortagePopup.
            break;
    }
    if (enough) {
        return true;
    }
    // Only the free pool gets a plain toast; a shortage of paid or total sapphires leads to the
    // charge offer.
    if (type == eWealthType::free_sapphire) {
        SetToastPopup(Text("toast_lack_free_sapphire"));
    } else {
        ShowShortagePopup(type);
    }
    return false;
}

// Shows the offer without looking at the balance. Here free_sapphire gets the popup too, not the
// toast that CheckWealth uses for it.
void UIManager::SetWealthAddPopup(eWealthType type) {
    ShowShortagePopup(type);
}

// The free pool is tried first, then the paid one, and the price is never split. For a price of
// 100: 120 free asks to spend free ones, 60 free with 150 paid asks to spend paid ones, and 60 of
// each goes to the shortage offer.
void UIManager::CheckSapphireUse(int price, UIAction passAction, UIAction cancelAction) {
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    if (info.free_sapphire >= price) {
        SetSapphireUsePopup(false, true, price, std::move(passAction), std::move(cancelAction));
    } else if (info.inapp_sapphire >= price) {
        SetSapphireUsePopup(true, true, price, std::move(passAction), std::move(cancelAction));
    } else {
        SetWealthAddPopup(eWealthType::inapp_sapphire);
        // The offer carries neither action. The cancel runs at once, while the offer is still
        // open, and passAction is dropped, so after charging the caller has to start the purchase
        // again.
        if (cancelAction) {
            cancelAction();
        }
    }
}

void UIManager::ShowShortagePopup(eWealthType type) {
    // The confirm runs on the top bar as it is when the player confirms, built on demand then.
    const auto hudAction = [this](void (ITopBar::*handler)()) -> UIAction {
        // The handler is a member pointer, so one lambda serves the sapphire, coin and heart
        // offers. Confirming does nothing if there is no top bar by then.
        return [this, handler] {
            if (ITopBar* hud = TopBar()) {
                (hud->*handler)();
            }
        };
    };
    switch (type) {
        case eWealthType::inapp_sapphire:
        case eWealthType::free_sapphire:
        case eWealthType::total_sapphire:
            SetCommonSelectPopup(Text("sapphire_lack"), Text("sapphire_lack_des"),
                                 hudAction(&ITopBar::OnClickAddSapphire));
            break;
        case eWealthType::coin:
            SetCommonSelectPopup(Text("toast_lack_coin"), Text("common_charge_des4"),
                                 hudAction(&ITopBar::OnClickAddCoin));
            break;
        case eWealthType::heart:
            SetCommonSelectPopup(Text("toast_haert_lack"), Text("common_charge_des1"),
                                 hudAction(&ITopBar::OnClickAddHeart));
            break;
        case eWealthType::princess_coin:
            // The number picks the page-move rows by their currency_type, so it has to agree with
            // the table.
            ShowPageMovePopup(1, "server_error_20005");
            break;
        case eWealthType::upcycle_coin:
            ShowPageMovePopup(3, "upcycle_coin_fail");
            break;
        case eWealthType::honor_coin:
            ShowPageMovePopup(2, "honor_coin_fail");
            break;
        default:
            // An empty title shows the popup's default one; both buttons only close it.
            SetCommonSelectPopup("", "", [] {});
            break;
    }
}

// Offers the places that the table links to the currency, in table order: with rows of types 3, 1
// and 3, a call with 3 lists the first and the last. Without a match the popup opens with an empty
// list.
void UIManager::ShowPageMovePopup(int currencyType, const char* textKey) {
    PageMoveSelectData data;
    data.popupState = PageMoveSelectData::ePopupState::currency;
    data.descStr = Text(textKey);
    for (const TableManager::PageMoveData& row : TableManager::Instance().pageMoveDataList) {
        if (row.currency_type == currencyType) {
            data.contentsList.push_back(static_cast<eLimitedContents>(row.contents_id));
        }
    }
    AddPopup(eUIPopup::UIPopupPageMoveSelect, Utils::ToParameter(std::move(data)), false);
}

// ---- content join check ----

void UIManager::CheckContentsJoinable(eLimitedContents content, ContentsCallback callback) {
    // There are three ways out: a toast without the callback, the callback before this method
    // returns, or the callback later from the server's answer. Callers must not count on either
    // timing.
    const int number = static_cast<int>(content);
    // The limit comes before the free list, so even content that joins without a check is refused
    // while it is limited.
    if (DataManager::Instance().IsLimitedContent(content)) {
        SetToastPopup(Text("contents_limit_txt_" + std::to_string(number)));
        return;
    }
    const auto& rows = TableManager::Instance().contentsLimitDataDic;
    const auto row = rows.find(number);
    // A missing row does not count as free; such content goes to the server unless
    // JoinsWithoutCheck lists it.
    const bool freeByRow = row != rows.end() && row->second.limit_condition == 0;
    if (JoinsWithoutCheck(content) || freeByRow) {
        if (callback) {
            callback(content);
        }
        return;
    }
    IUIRequests::Get().RequestContentsJoinCheck(
        number, [callback](const ParameterArray& results) {
            // The server client hands back the body that was sent: the content asked for.
            const std::string sent = UIParam::Text(results, 0);
            // With the error code, parse reports bad text instead of throwing, and the code below
            // then treats it like a body without an object.
            boost::system::error_code error;
            const boost::json::value body = boost::json::parse(sent, error);
            const boost::json::object* object = error ? nullptr : body.if_object();
            const boost::json::value* type =
                object != nullptr ? object->if_contains("contents_type") : nullptr;
            // Stays 0 when the body cannot be parsed or has no usable contents_type, and the
            // callback then gets content number 0. The field is read both as a string and as an
            // integer, so "7" and 7 are handled alike.
            int asked = 0;
            if (type != nullptr && type->is_string()) {
                asked = Utils::IntConvert(std::string(type->as_string()));
            } else if (type != nullptr && type->is_int64()) {
                asked = static_cast<int>(type->as_int64());
            }
            if (callback) {
                callback(static_cast<eLimitedContents>(asked));
            }
        });
}

// ---- idle hide ----

void UIManager::ActivateAutoIdle(bool set) {
    // While a tutorial is unfinished or playing, the call changes nothing, whether it asks to
    // switch on or off.
    const TutorialGate& tutorial = TutorialGate::Get();
    if (!tutorial.IsForceTutorialAllCompleted() || tutorial.IsTutorialPlaying()) {
        return;
    }
    // Switching on twice keeps the running timer, so repeated calls do not postpone the hide.
    // Switching off always goes on to the cleanup below.
    if (set && _autoIdleActivated) {
        return;
    }
    _autoIdleActivated = set;
    // Cleared before anything new is made: the fields hold one timer flag and one listener id, and
    // a second of either would leave the first out of reach.
    CancelIdleTimer();
    RemoveWakeupListener();
    if (set) {
        ResetAutoHide();
        AddWakeupListener();
    }
}

// The waiting routine holds the same flag, so the flag is set first and only then let go; a reset
// alone would leave the timer running. The routine still sleeps to its end, then sees the flag and
// returns.
void UIManager::CancelIdleTimer() {
    if (_idleCts) {
        *_idleCts = true;
        _idleCts.reset();
    }
}

void UIManager::AddWakeupListener() {
    // The input system keeps the callback, so the manager is looked up through the reference at
    // each press rather than through a captured this.
    engine::Ref<UIManager> self(this);
    // Overwrites the stored id without looking at it, so RemoveWakeupListener has to be called
    // first.
    wakeupListenerId_ = engine::Input::AddPressListener([self](engine::GameObject* object) {
        if (UIManager* ui = self.Get()) {
            ui->Wakeup(object, true);
        }
    });
}

void UIManager::RemoveWakeupListener() {
    // An id of 0 means that no listener is registered, which makes repeated calls harmless.
    if (wakeupListenerId_ != 0) {
        engine::Input::RemovePressListener(wakeupListenerId_);
        wakeupListenerId_ = 0;
    }
}

void UIManager::ResetAutoHide() {
    // Each timer gets its own flag, so cancelling an old one cannot stop a newer one. Call
    // CancelIdleTimer first, because the old flag is unreachable once it is replaced here.
    _idleCts = std::make_shared<bool>(false);
    engine::Log::Debug(kTag, "set auto hide!");
    StartRoutine(CoAutoHide(_idleCts));
}

// The flag is taken by value, so the routine keeps it alive after the manager has let go of it. It
// is checked right after the wait, before any member is touched.
engine::Routine UIManager::CoAutoHide(std::shared_ptr<bool> cancelled) {
    co_await engine::WaitForSeconds{IDLE_TERM};
    if (*cancelled) {
        co_return;
    }
    // The page is judged when the time is up, not when the timer starts. On any other page the
    // timer just ends, and the next press starts a new one through Wakeup.
    if (currentUIBaseInfo && currentUIBaseInfo->pageEnum == eUIPage::UIMainLobby) {
        ShowUI(false);
    }
}

// Both the press listener and a tap on the catcher arrive here. The timer is cancelled at once, so
// it cannot hide the interface in the frame before CoWakeup runs.
void UIManager::Wakeup(engine::GameObject* /*object*/, bool pressed) {
    if (!pressed) {
        return;
    }
    CancelIdleTimer();
    StartRoutine(CoWakeup());
}

engine::Routine UIManager::CoWakeup() {
    // ShowUI removes and adds the press listener; after this wait that happens outside the
    // listener's own call.
    co_await engine::NextFrame{};
    ShowUI(true);
    // Read after the wait, so if the idle hide was switched off in the meantime the interface is
    // shown and no new timer starts.
    if (_autoIdleActivated) {
        // A press in the frame between may have started one already.
        CancelIdleTimer();
        ResetAutoHide();
    }
}

// Hides by taking the UI layer out of the root's culling mask; the widgets stay active and keep
// their state. With UI on layer 5, a mask of 33 becomes 1 when hidden and 33 again when shown, and
// the other layers are untouched.
void UIManager::ShowUI(bool show) {
    engine::UIRoot* camera = engine::UIRoot::Find();
    if (camera == nullptr) {
        engine::Log::Error(kTag, "ShowUI without a UI root");
        return;
    }
    const uint32_t uiLayer = LayerBit("UI");
    if (show) {
        camera->SetCullingMask(camera->CullingMask() | uiLayer);
        if (engine::GameObject* catcher = touchblock.Get()) {
            catcher->SetActive(false);
        }
        // Every press ends up here, so the old listener is removed first; otherwise each press
        // would add another one.
        RemoveWakeupListener();
        AddWakeupListener();
        return;
    }
    camera->SetCullingMask(camera->CullingMask() & ~uiLayer);
    engine::GameObject* catcher = TouchCatcher();
    UIPage* page = currentUIBaseInfo ? currentUIBaseInfo->pageInstance.Get() : nullptr;
    // The catcher goes under the current page if there is one, and otherwise stays where it is.
    if (page != nullptr) {
        catcher->SetParent(page->Owner());
    }
    catcher->SetActive(true);
    // The UI bit has just been cleared, and the catcher must work while the interface is hidden,
    // so it leaves that layer together with its collider child. This comes after TouchCatcher,
    // which may only now have built them.
    SetLayerRecursively(*catcher, engine::Layers::NameToLayer("Myspace"));
    if (page != nullptr) {
        page->OnAutoHidden();
    }
    // From now on only a tap on the catcher wakes the interface.
    RemoveWakeupListener();
}

// Builds the catcher on first need and reuses it from then on, with the size the screen had at
// that time. If the reference is empty again, a new one is built.
engine::GameObject* UIManager::TouchCatcher() {
    if (engine::GameObject* existing = touchblock.Get()) {
        return existing;
    }
    engine::GameObject* catcher = engine::GameObject::Create("touchblock", Owner());
    catcher->AddComponent<engine::Panel>()->SetDepth(kCatcherDepth);
    engine::GameObject* area = engine::GameObject::Create("collider", catcher);
    const Vector3 screen = Utils::GetUIScreenSize();
    area->AddComponent<engine::Widget>()->SetSize({screen.x, screen.y});
    // The collider takes the widget's own rectangle, so it always fits it.
    area->AddComponent<Collider2D>();
    engine::Ref<UIManager> self(this);
    engine::TouchListener::Get(*area)->onClick = [self](const engine::TouchEvent&) {
        if (UIManager* ui = self.Get()) {
            // The tap takes the same way as a press, so the timer and the listener are handled in
            // one place.
            ui->Wakeup(nullptr, true);
        }
    };
    touchblock = catcher;
    return catcher;
}

void UIManager::SetUIVisible(bool visible) {
    // Only the top bar is affected, not the page or the popups. TopBar() is called before topBar
    // is read, because it builds the bar on demand.
    if (TopBar() == nullptr) {
        return;
    }
    engine::Component* hud = topBar.Get();
    engine::Panel* panel = engine::Panel::On(*hud->Owner());
    if (panel == nullptr) {
        panel = hud->Owner()->AddComponent<engine::Panel>();
    }
    panel->SetAlpha(visible ? 1.0f : 0.0f);
    // A bar the player cannot see must not swallow taps meant for the page under it.
    panel->SetTakesTouches(visible);
}

// ---- captures ----

void UIManager::SendPostDailyMissionProcess(int dailyMissionType, UIAction callback) {
    // Runs in a chain: post the report, reload the mission list, refresh the marks and banners,
    // then call back. The ids are taken before the post and carried along, since they say which
    // missions this report concerned. With nothing to report, the callback runs before this method
    // returns.
    const std::vector<int> reported =
        DataManager::Instance().IsNeedToSendDailyMissionProcess(dailyMissionType);
    if (reported.empty()) {
        if (callback) {
            callback();
        }
        return;
    }
    IUIRequests::Get().RequestPostDailyMissionProcess(
        dailyMissionType, [reported, callback](const ParameterArray&) {
            IUIRequests::Get().RequestDailyMissionList(
                [reported, callback](const ParameterArray& results) {
                    DataManager& data = DataManager::Instance();
                    // The pointer form of any_cast gives null for another type instead of
                    // throwing. The old mission data then stays in place and the steps below still
                    // run.
                    if (const auto* answer =
                            results.empty() ? nullptr
                                            : std::any_cast<boost::json::value>(&results[0])) {
                        data.InitDailyMissionData(*answer);
                    }
                    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
                        hud->UpdateSideMenuNewMarkAll();
                    }
                    // The hub's banners of the report's own answer go: the reload is what the
                    // player sees, and each reported mission it finds done gets one banner.
                    AchievementEventManager::Instance().MissionPopupForcedTermination();
                    for (const int id : reported) {
                        const auto& missions = data.serverDailyMissionData.missionDic;
                        const auto mission = missions.find(id);
                        // A banner needs the mission in the reloaded list with both flags set. If
                        // 4 and 9 were reported and only 9 has both, one banner is queued, for 9.
                        if (mission != missions.end() &&
                            Utils::ConvertYN(mission->second.cleared_yn) &&
                            Utils::ConvertYN(mission->second.reward_yn)) {
                            AchievementEventManager::Instance().AddNotiData(
                                DataManager::DailyMissionNotice(mission->second));
                        }
                    }
                    // Comes last, so whatever the callback builds already finds the reloaded
                    // missions and the queued banners.
                    if (callback) {
                        callback();
                    }
                });
        });
}

// Builds a new view under the UI root for each capture. It returns null on any failure, so callers
// test the result before they start the capture.
UIShareDetail* UIManager::CreateShareDetail() {
    engine::GameObject* root = engine::GameObject::Find(kUIRoot);
    if (root == nullptr) {
        engine::Log::Error(kTag, "no UI Root for UIShareDetail");
        return nullptr;
    }
    engine::GameObject* object = BuildFromTemplate(eUIType::UIPrefabs, "UIShareDetail", root);
    UIShareDetail* share = object != nullptr ? object->GetComponent<UIShareDetail>() : nullptr;
    if (object != nullptr && share == nullptr) {
        engine::Log::Error(kTag, "template has no UIShareDetail");
    }
    return share;
}

void UIManager::DoCaptureInDressroom(bool isShare, UIAction onFinished, Picture background) {
    // Everything is captured by value, because for a share this runs only after the server has
    // answered, when the caller's arguments are gone.
    auto build = [this, isShare, onFinished, background] {
        if (UIShareDetail* share = CreateShareDetail()) {
            share->CaptureDressroom(isShare, onFinished, background);
        }
    };
    // Only a share counts for the daily mission; any other capture is built at once, without a
    // request.
    if (isShare) {
        SendPostDailyMissionProcess(TableManager::DailyMissionData::ID_SHARE_CONTENT, build);
    } else {
        build();
    }
}

void UIManager::DoCaptureInCollection(bool isShare, UIAction onFinished, int setId,
                                      bool completePose) {
    auto build = [this, isShare, onFinished, setId, completePose] {
        if (UIShareDetail* share = CreateShareDetail()) {
            share->CaptureCollection(isShare, onFinished, setId, completePose);
        }
    };
    if (isShare) {
        SendPostDailyMissionProcess(TableManager::DailyMissionData::ID_SHARE_CONTENT, build);
    } else {
        build();
    }
}

void UIManager::DoCaptureDressroomDeco(UIAction onFinished, bool isShare, Picture background,
                                       std::vector<ModelUIData> decoList, int frameId) {
    // The decoration list is copied into the closure, so later changes by the caller do not reach
    // the picture.
    auto build = [this, isShare, onFinished, background, decoList, frameId] {
        if (UIShareDetail* share = CreateShareDetail()) {
            share->CaptureDressroomDeco(isShare, onFinished, background, decoList, frameId);
        }
    };
    if (isShare) {
        SendPostDailyMissionProcess(TableManager::DailyMissionData::ID_SHARE_CONTENT, build);
    } else {
        build();
    }
}

void UIManager::DoCaptureDiaryStyle(UIAction onFinished, Picture background,
                                    std::vector<ModelUIData> decoList, int frameId) {
    // There is no isShare here: this path always reports the mission and captures with sharing on.
    SendPostDailyMissionProcess(TableManager::DailyMissionData::ID_SHARE_CONTENT,
                                [this, onFinished, background, decoList, frameId] {
                                    if (UIShareDetail* share = CreateShareDetail()) {
                                        share->CaptureDressroomDeco(true, onFinished, background,
                                                                    decoList, frameId);
                                    }
                                });
}

void UIManager::DoCaptureDiaryStory(UIAction onFinished, const DiaryPageDetailData& page) {
    // The page arrives by reference but is copied into the closure, since the caller's object may
    // be gone when the report is answered.
    SendPostDailyMissionProcess(
        TableManager::DailyMissionData::ID_SHARE_CONTENT, [this, onFinished, page] {
            const auto& layouts = TableManager::Instance().diaryPageLayoutDic;
            const auto layout = layouts.find(page.frameID);
            if (layout == layouts.end()) {
                engine::Log::Error(kTag, "no diary page layout : " + std::to_string(page.frameID));
                return;
            }
            engine::GameObject* root = engine::GameObject::Find(kUIRoot);
            if (root == nullptr) {
                engine::Log::Error(kTag, "no UI Root for the diary capture");
                return;
            }
            // Each layout has its own share template, named after its image: a layout_image of
            // "page_a" asks for "page_a_share".
            engine::GameObject* object = BuildFromTemplate(
                eUIType::Components, layout->second.layout_image + "_share", root);
            auto* capture = object != nullptr ? object->GetComponent<IDiaryCapture>() : nullptr;
            if (capture == nullptr) {
                if (object != nullptr) {
                    engine::Log::Error(kTag, "template has no CaptureDiary");
                }
                return;
            }
            capture->CaptureStory(onFinished, page);
        });
}

void UIManager::DoCaptureMyspace(PictureAction onFinished, bool /*isShare*/,
                                 engine::GameObject* roomRoot, engine::Camera* captureCamera,
                                 const std::any& /*pageData*/, bool /*isFull*/) {
    // The capture works only from its own page; called from elsewhere it returns without calling
    // onFinished.
    if (!currentUIBaseInfo || currentUIBaseInfo->pageEnum != eUIPage::UICaptureMyspace) {
        return;
    }
    // The routine lasts over a frame, so the raw pointers are wrapped in references that can be
    // checked again after the wait.
    StartRoutine(CoCaptureMyspace(std::move(onFinished), engine::Ref<engine::GameObject>(roomRoot),
                                  engine::Ref<engine::Camera>(captureCamera)));
}

engine::Routine UIManager::CoCaptureMyspace(PictureAction onFinished,
                                            engine::Ref<engine::GameObject> root,
                                            engine::Ref<engine::Camera> camera) {
    engine::GameObject* panel = root ? root->FindChild("propPanel") : nullptr;
    if (panel == nullptr || !camera) {
        engine::Log::Error(kTag, "room capture without its room panel or camera");
        co_return;
    }
    engine::Ref<engine::GameObject> panelRef(panel);
    // These values are saved before the first change, because the same camera and panel go on
    // being used after the picture.
    const uint32_t mask = camera->CullingMask();
    const engine::Rect viewport = camera->Viewport();
    const engine::Color background = camera->BackgroundColor();
    const int panelLayer = panel->Layer();

    // The camera is narrowed to one layer and the panel is moved onto it below, so the picture
    // holds the room panel without the rest of the interface. Both steps must come before Render.
    camera->SetCullingMask(LayerBit("CaptureUI"));
    if (engine::GameObject* props = panel->FindChild("lprops")) {
        camera->Owner()->GetTransform().localPosition = props->GetTransform().localPosition;
    }
    SetLayerRecursively(*panel, engine::Layers::NameToLayer("CaptureUI"));

    // The target has a fixed size, so the picture's dimensions do not depend on the device's
    // screen. The viewport is opened to the full 0 to 1 range to fill it.
    auto target = std::make_shared<engine::RenderTexture>("MyspaceCapture", Utils::FINAL_SPACE_W,
                                                          Utils::FINAL_SPACE_H);
    camera->SetTargetTexture(target);
    camera->SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
    // The picture keeps no alpha: drawn over the background made opaque, as a 24-bit read-back
    // of the target would show it.
    camera->SetBackgroundColor({background.r, background.g, background.b, 1.0f});
    camera->Render();
    co_await engine::NextFrame{};

    // Read once and let go below: its pixels are taken, not copied.
    engine::Image picture = target->TakePixels();
    // Camera and panel are looked up again, each on its own, so if one was destroyed during the
    // wait the other is still restored.
    if (engine::Camera* cam = camera.Get()) {
        cam->SetTargetTexture(nullptr);
        cam->SetCullingMask(mask);
        cam->SetViewport(viewport);
        cam->SetBackgroundColor(background);
        // The position is not restored from a saved value like the others: the camera goes to its
        // parent's origin.
        cam->Owner()->GetTransform().localPosition = {};
    }
    target.reset();
    if (engine::GameObject* p = panelRef.Get()) {
        // The whole subtree gets the layer that the panel itself had.
        SetLayerRecursively(*p, panelLayer);
    }
    // Called after the restore, so the callback finds the camera and the room in their normal
    // state.
    if (onFinished) {
        onFinished(picture);
    }
}

// ---- mission notice and cut-ins ----

void UIManager::SetMissionNoticePopup() {
    engine::GameObject* layer = engine::GameObject::Find(kMissionNotiLayer);
    // One banner at a time: while the layer has a child, the queue waits for a later call.
    if (layer == nullptr || layer->ChildCount() > 0) {
        return;
    }
    auto& queue = AchievementEventManager::Instance().notifyQue;
    if (queue.empty()) {
        return;
    }
    engine::GameObject* object =
        BuildFromTemplate(eUIType::Popup, UIPopupName(eUIPopup::UIPopupMissionNotice), layer);
    auto* notice = object != nullptr ? object->GetComponent<IMissionNoticeBanner>() : nullptr;
    // Checked before the queue is touched, so a banner that could not be built loses no notice.
    if (notice == nullptr) {
        return;
    }
    // Moved out before the pop, which destroys the front element.
    MissionData next = std::move(queue.front());
    queue.pop_front();
    notice->SetData(Utils::ToParameter(std::move(next)));
}

void UIManager::CloseMissionNoticePopup() {
    engine::GameObject* layer = engine::GameObject::Find(kMissionNotiLayer);
    if (layer == nullptr || layer->ChildCount() == 0) {
        return;
    }
    // The banner is closed through its own method, not destroyed from here.
    if (auto* notice = layer->GetComponentInChildren<IMissionNoticeBanner>()) {
        notice->ClosePopup();
    }
}

void UIManager::BuildCutScene(const char* name, UIAction onFinished, bool showSkip) {
    engine::GameObject* layer = engine::GameObject::Find(kCutSceneLayer);
    if (layer == nullptr) {
        engine::Log::Error(kTag, std::string("no layer ") + kCutSceneLayer + " for " + name);
        return;
    }
    engine::GameObject* object = BuildFromTemplate(eUIType::Popup, name, layer);
    if (object == nullptr) {
        return;
    }
    if (auto* popup = object->GetComponent<UIPopup>()) {
        // The array is positional: the finish action first, then the skip flag.
        popup->SetData(Utils::ToParameter(std::move(onFinished), showSkip));
    }
}

void UIManager::SetGachaCutScene(UIAction onFinished, bool showSkip) {
    BuildCutScene("UIPopupCutIn_GachaAction", std::move(onFinished), showSkip);
}

void UIManager::SetEventGachaCutScene(UIAction onFinished, bool showSkip) {
    BuildCutScene("UIPopupEventluckyShop_GachaAction", std::move(onFinished), showSkip);
}

// ---- time of day ----

UIManager::eDayTime UIManager::GetDayTime() const {
    using namespace std::chrono;
    const auto local = engine::DeviceClock::NowLocal();
    // Rounding down to whole days gives local midnight, so the rest is the time since then and the
    // hour runs from 0 to 23.
    const auto sinceMidnight = local - floor<days>(local);
    const auto hour = duration_cast<hours>(sinceMidnight).count();
    // The lower bound belongs to the band and the upper one does not: 15:59 is day, 16:00 evening,
    // 22:00 night. Night runs over midnight, so it is what remains after both tests, and 05:59
    // still falls in it.
    if (hour >= 6 && hour < 16) {
        return eDayTime::day;
    }
    if (hour >= 16 && hour < 22) {
        return eDayTime::evening;
    }
    return eDayTime::night;
}
