#include "lobby/CorvenaGuideButton.h"

#include <string>

#include "craft/UIDesign.h"
#include "engine/log.h"
#include "login/WebViewController.h"
#include "net/NetworkManager.h"
#include "shop/UIShop.h"
#include "social/UIDiaryMain.h"
#include "story/UIChapter.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

namespace {

constexpr const char* kTag = "CorvenaGuideButton";

using G = eGuideContents;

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

G ChapterGuide() {
    const UIChapter* chapter = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    if (chapter == nullptr) {
        return G::None;
    }
    switch (chapter->chapterState) {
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

}  // namespace

std::string GuideContentsName(eGuideContents value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name != nullptr ? name : std::to_string(static_cast<int>(value));
}

void CorvenaGuideButton::Awake() {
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
    switch (entry->pageEnum) {
        case eUIPage::UIDressRoom:
            return G::MainLobbyDressroom;
        case eUIPage::UICloset:
            return G::Closet;
        case eUIPage::UIShop:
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
            if (const UIDesign* design = ui.GetCurrentPageInstance<UIDesign>()) {
                return DesignGuide(design->nowPageState);
            }
            return DesignGuide(
                UIParam::GetOr<eDesignPageState>(param, 0, eDesignPageState::DesignCraft));
        case eUIPage::UIGachaShop:
            return G::LuckyShop;
        case eUIPage::UIGirlTempleTower:
            return G::TempleTower;
        case eUIPage::UIEventJourney:
        case eUIPage::UIJourney:
        case eUIPage::UIChapter:
            return ChapterGuide();
        case eUIPage::UIEventBingo:
            return G::Bingo;
        case eUIPage::UIDiaryMain:
            return UIParam::GetOr<UIDiaryMain::DiaryState>(param, 0, {}).isPage ? G::Diary
                                                                                : G::Magazine;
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

eGuideContents CorvenaGuideButton::GetPopupGuide() {
    const UIManager::BaseInfoPtr entry = UIManager::Instance().GetCurrentUIBaseInfo();
    const UIPopup* popup = entry ? entry->popupInstance.Get() : nullptr;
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
    WebViewController::CreateWebViewOpenUrl(NetworkManager::Instance().apiUri_v1 + page);
    return true;
}

void CorvenaGuideButton::OnClickPageGuide() {
    ShowGuideWebView(GetPageGuide());
}

void CorvenaGuideButton::OnClickPopupGuide() {
    ShowGuideWebView(GetPopupGuide());
}
