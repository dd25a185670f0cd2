/*
 * Shows notice banners in one of two modes and carries out the link or route of a touched notice.
 * SetData fixes the mode, and CurrentNotice hides the difference from the rest: it yields either
 * the single notice or the queue entry at noticeIndex. In queue mode OnClose acts as the step to
 * the next banner, and only the last one really closes the popup and resumes the lobby flow.
 * TouchRoute is static and needs no open popup, so the notice list calls it directly for shortcut
 * notices.
 */
#include "lobby/UIPopupNoticeContents.h"

#include <filesystem>

#include "core/SoundManager.h"
#include "core/WebAddress.h"
#include "engine/ascii.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/settings_store.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/UIMainLobby.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "qatools/TestToolManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/WebViewController.h"

namespace {

constexpr const char* kTag = "UIPopupNoticeContents";

}  // namespace

void UIPopupNoticeContents::SetData(const ParameterArray& param) {
    noticeIndex = 0;
    noticePopupState =
        UIParam::GetOr<eNoticePopupState>(param, 0, eNoticePopupState::MainLobbyFlow);
    const bool fromList = noticePopupState == eNoticePopupState::NoticeList;
    // Only the member that belongs to the mode is filled. The other keeps its old content, so
    // readers go through CurrentNotice or check noticePopupState first.
    if (fromList) {
        noticeData = UIParam::GetOr<NoticeData>(param, 1, NoticeData{});
    } else {
        noticeList = UIParam::GetOr<std::vector<NoticeData>>(param, 1, {});
    }
    // The tick box and the touch area exclude each other: queued banners can be hidden for the
    // day, a banner from the list can be followed.
    if (checkBoxObj) {
        checkBoxObj->SetActive(!fromList);
    }
    if (bannerClickObj) {
        bannerClickObj->SetActive(fromList);
    }
    if (engine::Label* label = lbDailyOff.Get()) {
        label->SetText(TableText::GetString("txt_banner_todaylock"));
    }
    ShowNoticeBanner();
}

const UIPopupNoticeContents::NoticeData* UIPopupNoticeContents::CurrentNotice() const {
    if (noticePopupState == eNoticePopupState::NoticeList) {
        return &noticeData;
    }
    // Covers an empty queue as well as an index past the end. Callers must handle null.
    if (noticeIndex < 0 || static_cast<size_t>(noticeIndex) >= noticeList.size()) {
        return nullptr;
    }
    return &noticeList[static_cast<size_t>(noticeIndex)];
}

void UIPopupNoticeContents::SetCheck(bool checked) {
    isDoNotShowChecked = checked;
    if (checkIcon) {
        checkIcon->SetActive(checked);
    }
}

void UIPopupNoticeContents::ShowNoticeBanner() {
    // Each banner starts ticked, so clearing the box applies to the current notice only and does
    // not carry over to the next. In list mode the box is hidden and OnClose ignores its state.
    SetCheck(true);
    const NoticeData* notice = CurrentNotice();
    if (notice == nullptr || !bannerTextrue) {
        return;
    }
    bannerTextrue->SetImage(LoadBannerImage(notice->bigBannerPath()));
}

std::shared_ptr<const engine::TextureAsset> UIPopupNoticeContents::LoadBannerImage(
    const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    // The overload with an error code reports a failed lookup as false instead of throwing, so a
    // bad path ends at the blank texture.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        engine::Image picture = engine::Image::ReadPng(path);
        if (auto texture = picture.ToTexture(path)) {
            return texture;
        }
    }
    return engine::Image(2, 2).ToTexture(path);
}

void UIPopupNoticeContents::OnClickBannerImage() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (const NoticeData* notice = CurrentNotice()) {
        TouchRoute(*notice);
    }
}

void UIPopupNoticeContents::OnClickSeeCheck() {
    SetCheck(!isDoNotShowChecked);
}

void UIPopupNoticeContents::OnClose() {
    if (noticePopupState == eNoticePopupState::NoticeList) {
        UIPopup::OnClose();
        return;
    }
    // Must run before noticeIndex moves on, or the setting would be written for the following
    // notice.
    if (const NoticeData* notice = CurrentNotice(); notice != nullptr && isDoNotShowChecked) {
        engine::Settings::SetInt("Notice" + std::to_string(notice->id), 0);
        engine::Settings::SaveInBackground();
    }
    // With three notices the index goes 0, 1, 2, and the third close makes it 3, which ends the
    // queue. An empty queue ends at the first close, since 1 is not below 0.
    ++noticeIndex;
    if (static_cast<size_t>(noticeIndex) < noticeList.size()) {
        ShowNoticeBanner();
        return;
    }
    // The popup closes before the lobby flow advances, so the next step does not start while this
    // one is still open. If the current page is not the main lobby, nothing is advanced.
    UIPopup::OnClose();
    if (auto* lobby = UIManager::Instance().GetCurrentPageInstance<UIMainLobby>()) {
        lobby->MainLobbyFlowNext();
    }
}

// The test runs on a lower-case copy, so the scheme may be in any case. A bare scheme with nothing
// after it is refused, and so is a link with a space, tab or line break anywhere in it.
bool UIPopupNoticeContents::IsWebLink(const std::string& link) {
    const std::string lower = engine::Ascii::Lower(link);
    for (std::string_view scheme : {"http://", "https://"}) {
        if (lower.starts_with(scheme) && lower.size() > scheme.size() &&
            lower.find_first_of(" \t\r\n") == std::string::npos) {
            return true;
        }
    }
    return false;
}

void UIPopupNoticeContents::TouchRoute(const NoticeData& notice) {
    using Move = eMoveContents;
    using Route = NoticeData::eTouchRoute;
    // A link takes precedence over the route. Even a refused link ends here, so the route is
    // followed only when the link is empty.
    if (!notice.link.empty()) {
        if (engine::Ascii::Lower(notice.link) == "corvena_coupon") {
            WebAddress::OpenInBrowser(NetworkManager::Instance().GetCouponPageUrl());
        } else if (IsWebLink(notice.link)) {
            WebAddress::OpenInBrowser(notice.link);
        } else {
            engine::Log::Warning(kTag, "notice " + std::to_string(notice.id) +
                                           ": link is no web address; ignored");
        }
        return;
    }
    // Static, so the value of the last routed notice remains after the popup is gone. Notices with
    // a link leave it unchanged.
    touchRouteValue = notice.touchRouteValue();
    ContentsMoveManager& hub = ContentsMoveManager::Instance();
    const ParameterArray value{touchRouteValue};
    // The two enums do not always use the same name: Diary leads to StyleRecord,
    // FashionAcademyEvent to StyleArenaEvent and TestPage to BeginningAttendance. Only the lucky
    // shop, VIP and in-app shop moves receive the route value. A route without a case does
    // nothing.
    switch (notice.touchRoute()) {
        case Route::EventJourney: hub.MoveContents(Move::EventJourney, {}); break;
        case Route::EventLuckyShop: hub.MoveContents(Move::LuckyShop, value); break;
        case Route::VIP: hub.MoveContents(Move::VIP, value); break;
        case Route::InAppShop: hub.MoveContents(Move::InappShop, value); break;
        case Route::Diary: hub.MoveContents(Move::StyleRecord, {}); break;
        case Route::LuckyColor:
            // The page is added from the reply callback, not at the touch. The welcome mission
            // below works the same way.
            NetworkManager::Instance().RequestLuckyColor([](const ParameterArray&) {
                UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UILuckyColor), {},
                                                    false);
            });
            break;
        case Route::Bingo: hub.MoveContents(Move::Bingo, {}); break;
        case Route::TempleTower: hub.MoveContents(Move::TempleTower, {}); break;
        case Route::SeasonPass: hub.MoveContents(Move::SeasonPass, {}); break;
        case Route::WelcomeMission:
            NetworkManager::Instance().RequestGetWelcomeMission([](const ParameterArray&) {
                // Opened by a notice, not by the entry queue.
                UIManager::Instance().AddPopup(eUIPopup::UIPopupWelcomeMission, {false}, true);
            });
            break;
        case Route::EventRecharge: hub.MoveContents(Move::EventRecharge, {}); break;
        case Route::EventCraft: hub.MoveContents(Move::EventCraft, {}); break;
        case Route::Attendance: hub.MoveContents(Move::Attendance, {}); break;
        case Route::EventQuiz:
            if (TestToolManager::testBool) {
                UIManager::Instance().SetToastPopup(TableText::GetString("event_exchange_expired"));
                break;
            }
            hub.MoveContents(Move::EventQuiz, {});
            break;
        case Route::EventDice: hub.MoveContents(Move::EventDice, {}); break;
        case Route::Journey:
            // Journey gets the id of the last chapter in the server data, not the notice's route
            // value.
            hub.MoveContents(Move::Journey,
                             ParameterArray{
                                 DataManager::Instance().serverJourneyData.lastChapterData.chapter_id});
            break;
        case Route::Exchange: hub.MoveContents(Move::EventExchange, {}); break;
        case Route::Guide: {
            const std::string page = TableText::GetString("GUIDE_MAIN");
            if (page.empty()) {
                engine::Log::Error(kTag, "help page url is empty");
            } else {
                WebViewController::CreateWebViewOpenUrl(NetworkManager::Instance().apiUri_v1 + page);
            }
            break;
        }
        case Route::Roulette: hub.MoveContents(Move::Roulette, {}); break;
        case Route::FashionWeekEvent: hub.MoveContents(Move::FashionWeekEvent, {}); break;
        case Route::FashionAcademyEvent: hub.MoveContents(Move::StyleArenaEvent, {}); break;
        case Route::SecretLab: hub.MoveContents(Move::SecretLab, {}); break;
        case Route::Theatre: hub.MoveContents(Move::Theatre, {}); break;
        case Route::TestPage: hub.MoveContents(Move::BeginningAttendance, {}); break;
        default: break;
    }
}
