/*
 * Turns the page or popup now open into a guide or a styling advice, and opens the guide in the
 * web view. A click handler asks GetPageGuide or GetPopupGuide for an enum value and hands it to
 * ShowGuideWebView, which stops on None and passes the rest to OpenGuidePage. GetPageGuide and
 * GetJangAdvice switch over the same page entry and share the helpers that read a page's state, so
 * a change to DesignState, ChapterState or ShowsDiary affects both. Nothing is cached: the current
 * UIManager entry is read again on each call.
 */
#include "lobby/CorvenaGuideButton.h"

#include <optional>
#include <string>

#include "brandzone/UIBrandAmbassador.h"
#include "craft/UIDesign.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/UIShop.h"
#include "social/diary/UIDiaryMain.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"
#include "ui/WebViewController.h"

namespace {

constexpr const char* kTag = "CorvenaGuideButton";

using G = eGuideContents;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new design state here. The return after it still gives None for a value outside the listed ones,
// which a cast or a page parameter could carry.
G DesignGuide(eDesignPageState state) {
    switch (state) {
        case eDesignPageState::DesignCraft:
            return G::Design;
        case eDesignPageState::Reform:
            return G::Dye;
        case eDesignPageState::Upcycle:
            return G::Upcycle;
        case eDesignPageState::JangWorkshop:
            return G::JangCraft;
        case eDesignPageState::SoulRealization:
            return G::Soul;
        case eDesignPageState::ClubCraft:
            return G::Clubcraft;
        case eDesignPageState::SecretLab:
            return G::Secretlab;
    }
    return G::None;
}

// The design page's state: the live page's where it keeps one, else its entry's parameter.
eDesignPageState DesignState(const UIManager& ui, const ParameterArray& param) {
    // The live page is asked first because its state can have moved on since the page was opened.
    // With no live UIDesign, parameter 0 decides, and without a usable one the page counts as
    // DesignCraft, which gives the Design guide.
    if (const UIDesign* design = ui.GetCurrentPageInstance<UIDesign>()) {
        return design->nowPageState;
    }
    return UIParam::GetOr<eDesignPageState>(param, 0, eDesignPageState::DesignCraft);
}

// The live chapter page's state; none without a live chapter page.
std::optional<UIChapter::eChapterState> ChapterState() {
    // An empty optional keeps "no live chapter page" apart from every real state, so callers can't
    // mistake it for a first enumerator.
    const UIChapter* chapter = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    if (chapter == nullptr) {
        return std::nullopt;
    }
    return chapter->chapterState;
}

// Journey and EventJourney share one guide here, while ChapterAdvice has advice for Journey but
// none for EventJourney or ClubJourney.
G ChapterGuide() {
    const std::optional<UIChapter::eChapterState> state = ChapterState();
    if (!state) {
        return G::None;
    }
    switch (*state) {
        case UIChapter::eChapterState::Journey:
        case UIChapter::eChapterState::EventJourney:
            return G::Journey;
        case UIChapter::eChapterState::LabyrinthGarden:
            return G::JangJourney;
        case UIChapter::eChapterState::ClubJourney:
            return G::ClubJoruney;
    }
    return G::None;
}

// Whether the diary page shows a diary rather than the magazine.
bool ShowsDiary(const ParameterArray& param) {
    // Without a usable parameter 0, isPage comes from a default-made DiaryState, so that default
    // picks between diary and magazine.
    return UIParam::GetOr<UIDiaryMain::DiaryState>(param, 0, {}).isPage;
}

using A = eJangAdvice;

// The dress room's advice by the page it was opened from.
A DressRoomAdvice(const ParameterArray& param) {
    // Parameter 0 holds the page the player came from. If it is absent, End is used, which falls
    // to the default and gives no advice.
    switch (UIParam::GetOr<eUIPage>(param, 0, eUIPage::End)) {
        case eUIPage::UIMainLobby:
            return A::dressroomLobby;
        case eUIPage::UIEventJourney:
        case eUIPage::UIJourney:
        case eUIPage::UIClubMain:
        case eUIPage::UICreationTheaterMessenger:
            return A::dressroomStage;
        default:
            return A::none;
    }
}

// Kept apart from DesignGuide because the two don't match case for case: ClubCraft has a guide but
// deliberately maps to no advice here.
A DesignAdvice(eDesignPageState state) {
    switch (state) {
        case eDesignPageState::DesignCraft:
            return A::design;
        case eDesignPageState::Reform:
            return A::dye;
        case eDesignPageState::Upcycle:
            return A::upcycle;
        case eDesignPageState::JangWorkshop:
            return A::jangWorkshop;
        case eDesignPageState::SoulRealization:
            return A::soul;
        case eDesignPageState::ClubCraft:
            return A::none;
        case eDesignPageState::SecretLab:
            return A::secretLab;
    }
    return A::none;
}

A ChapterAdvice() {
    const std::optional<UIChapter::eChapterState> state = ChapterState();
    // Comparing an optional with a plain state is false when the optional is empty, so a missing
    // chapter page falls through both tests to none without a separate check.
    if (state == UIChapter::eChapterState::Journey) {
        return A::journey;
    }
    return state == UIChapter::eChapterState::LabyrinthGarden ? A::jangJourney : A::none;
}

// In the season's play the first advice waits until the player's room has been rated.
A AmbassadorAdvice() {
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto row = seasons.find(UIBrandAmbassador::GetSeasonId());
    // The end test has to come first, since row can't be dereferenced for a season missing from
    // the table. An unknown season and one that is not a play season get the same advice.
    if (row == seasons.end() || !row->second.IsPlaySeason()) {
        return A::brandAmbbassador2;
    }
    const std::optional<RecvAmbassadorGetData>& held = DataManager::Instance().ambassadorGetData;
    // In a play season, no held data or a null room_complexity gives brandAmbbassador2; any
    // non-null value, even zero, gives brandAmbbassador1.
    return held && !held->room_complexity.is_null() ? A::brandAmbbassador1 : A::brandAmbbassador2;
}

}  // namespace

// The enumerator's spelling becomes part of a language-table key, so renaming one changes the text
// that is looked up: ClubJoruney yields "GUIDE_ClubJoruney". A value with no described enumerator
// falls back to its number, so 999 would yield "GUIDE_999".
std::string GuideContentsName(eGuideContents value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name != nullptr ? name : std::to_string(static_cast<int>(value));
}

void CorvenaGuideButton::Awake() {
    // The label reference may be unset; the button then works without its text.
    if (engine::Label* label = buttonLabel.Get()) {
        label->SetText(TableText::GetString("help_txt"));
    }
}

eGuideContents CorvenaGuideButton::GetPageGuide() {
    const UIManager& ui = UIManager::Instance();
    const UIManager::BaseInfoPtr entry = ui.GetCurrentUIBaseInfo();
    if (!entry) {
        return G::None;
    }
    // Pages whose guide depends on their state read it from the live page where it keeps one,
    // else from the parameters of their entry, which the pages keep as they are now.
    const ParameterArray& param = entry->pageParam;
    // The param reference points into entry, so entry must stay alive until the switch is done.
    // Pages not listed give None, which a click then reports as "GuideNotFound".
    switch (entry->pageEnum) {
        case eUIPage::UIDressRoom:
            return G::MainLobbyDressroom;
        case eUIPage::UICloset:
            return G::Closet;
        case eUIPage::UIShop:
            // A shop entry without a usable state parameter counts as normal and gets the CoinShop
            // guide; states other than normal and exhibition have none.
            switch (UIParam::GetOr<UIShop::eState>(param, 0, UIShop::eState::normal)) {
                case UIShop::eState::normal:
                    return G::CoinShop;
                case UIShop::eState::exhibition:
                    return G::BrandShop;
                default:
                    return G::None;
            }
        case eUIPage::UIFashionWeekReady:
            return G::Fashionweek;
        case eUIPage::UIFashionAcademyReady:
            return G::StyleArena;
        case eUIPage::UICollectionBrandSelect:
            return G::Collection;
        case eUIPage::UIDesign:
            return DesignGuide(DesignState(ui, param));
        case eUIPage::UIGachaShop:
            return G::LuckyShop;
        case eUIPage::UIGirlTempleTower:
            return G::TempleTower;
        case eUIPage::UIEventJourney:
        case eUIPage::UIJourney:
        case eUIPage::UIChapter:
            // The page enum alone is not enough for these three: the answer comes from the live
            // UIChapter, and without one it is None.
            return ChapterGuide();
        case eUIPage::UIEventBingo:
            return G::Bingo;
        case eUIPage::UIDiaryMain:
            return ShowsDiary(param) ? G::Diary : G::Magazine;
        case eUIPage::UIInAppShop:
            return G::InappShop;
        case eUIPage::UIFriend:
            return G::Friend;
        case eUIPage::UIAchievement:
            return G::Achievement;
        case eUIPage::UISeasonPass:
            return G::SeasonPass;
        case eUIPage::UIClubList:
        case eUIPage::UIClubMain:
            return G::Club;
        case eUIPage::UIDispatch:
            return G::Dispatch;
        case eUIPage::UIChat:
            return G::Chat;
        case eUIPage::UIBrandAmbassador:
            return G::Amb;
        case eUIPage::UITraining:
            return G::Training;
        case eUIPage::UIBrandAmbassadorTopRank:
            return G::Halloffame;
        case eUIPage::UIClubStamptour:
            return G::Stamptour;
        case eUIPage::UIClubRanking:
            return G::Clubranking;
        case eUIPage::UIClubRaid:
            return G::ClubRaid;
        case eUIPage::UICreationTheaterMain:
            return G::TheatreMain;
        case eUIPage::UICreationTheaterMessenger:
            return G::TheatreMessenger;
        default:
            return G::None;
    }
}

// Mirrors GetPageGuide over fewer pages. A page added there gets no advice until it is listed here
// too, because the default returns none.
eJangAdvice CorvenaGuideButton::GetJangAdvice() {
    const UIManager& ui = UIManager::Instance();
    const UIManager::BaseInfoPtr entry = ui.GetCurrentUIBaseInfo();
    if (!entry) {
        return A::none;
    }
    const ParameterArray& param = entry->pageParam;
    switch (entry->pageEnum) {
        case eUIPage::UIDressRoom:
            return DressRoomAdvice(param);
        case eUIPage::UICloset:
            return A::closet;
        case eUIPage::UIFashionWeekReady:
            return A::fashionWeek;
        case eUIPage::UIFashionAcademyReady:
            return A::styleArena;
        case eUIPage::UICollectionBrandSelect:
            return A::collection;
        case eUIPage::UIDesign:
            return DesignAdvice(DesignState(ui, param));
        case eUIPage::UIEventJourney:
        case eUIPage::UIJourney:
        case eUIPage::UIChapter:
            return ChapterAdvice();
        case eUIPage::UIDiaryMain:
            return ShowsDiary(param) ? A::diary : A::magazine;
        case eUIPage::UIClubList:
        case eUIPage::UIClubMain:
            return A::club;
        case eUIPage::UIDispatch:
            return A::dispatch;
        case eUIPage::UIBrandAmbassador:
            return AmbassadorAdvice();
        case eUIPage::UICreationTheaterMain:
        case eUIPage::UICreationTheaterMessenger:
            return A::theatre;
        default:
            return A::none;
    }
}

eGuideContents CorvenaGuideButton::GetPopupGuide() {
    const UIManager::BaseInfoPtr entry = UIManager::Instance().GetCurrentUIBaseInfo();
    const UIPopup* popup = entry ? entry->popupInstance.Get() : nullptr;
    // End stands for a missing entry, a popup that is no longer live and a popup without a known
    // id alike, so one test covers them. A known popup that has no guide skips the log line and
    // reaches the default below.
    const eUIPopup id = popup != nullptr ? popup->popupEnum() : eUIPopup::End;
    if (id == eUIPopup::End) {
        engine::Log::Debug(kTag, "CannotFound");
        return G::None;
    }
    switch (id) {
        case eUIPopup::UIPopupDailyMission:
            return G::PeriodMission;
        case eUIPopup::UIPopupMailBox:
            return G::MailBox;
        case eUIPopup::UIPopupNoticeList:
            return G::NoticeList;
        case eUIPopup::UIPopupStageInfo:
            return G::StageResult;
        case eUIPopup::UIPopupWishlist:
            return G::Wishlist;
        default:
            return G::None;
    }
}

void CorvenaGuideButton::ShowGuideWebView(eGuideContents contents) {
    // After a popup lookup that logged "CannotFound", this adds "GuideNotFound", so one click can
    // leave two lines. OpenGuidePage's result is dropped, as it logs its own failure.
    if (contents == G::None) {
        engine::Log::Error(kTag, "GuideNotFound");
        return;
    }
    OpenGuidePage(contents);
}

bool CorvenaGuideButton::OpenGuidePage(eGuideContents contents) {
    const std::string name = GuideContentsName(contents);
    const std::string page = TableText::GetString("GUIDE_" + name);
    if (page.empty()) {
        engine::Log::Error(kTag, "help page url is empty : " + name);
        return false;
    }
    // The two parts are joined without a separator, so any slash between them must come from the
    // base address or the table text. For Chat the text of "GUIDE_Chat" is what gets appended. The
    // true returned next means the web view was asked for, not that the page loaded.
    WebViewController::CreateWebViewOpenUrl(NetworkManager::Instance().apiUri_v1 + page);
    return true;
}

void CorvenaGuideButton::OnClickPageGuide() {
    ShowGuideWebView(GetPageGuide());
}

void CorvenaGuideButton::OnClickPopupGuide() {
    ShowGuideWebView(GetPopupGuide());
}
