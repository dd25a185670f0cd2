#include "lobby/ContentsMoveManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/log.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/UIChat.h"
#include "social/UIPopupMailBox.h"
#include "tables/TableManager.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "ContentsMoveManager";

// The names of eContentsType in value order, for the log.
constexpr std::array<const char*, 59> kContentsNames = {
    "none", "CraftSoul", "Diary", "LuckyShop", "FashionWeek", "StyleArena", "SkillCard", "Club",
    "DesignCraft", "DesignReform", "DesignUpcycle", "JangsWorkshop", "Closet", "Collection",
    "Friends", "Journey", "Achievement", "DailyMission", "SecretLab", "JangsJourney", "BrandZone",
    "CreationTheatre", "Ambassador", "AmbassadorTopRank", "Shop", "BrandExhibition", "InAppShop",
    "Interior", "PropInventory", "Inventory", "MyspaceGuestbook", "Training", "MailBox",
    "Event_Notice", "Event_LuckyShop", "Event_JourneyExchange", "Event_Quiz", "Event_Marble",
    "Event_SuperKWeek", "Roulette", "SeasonPass", "Bingo", "WelcomeMission",
    "Event_AraneStadium", "Attendance", "Event_LuckyDay", "Event_Return",
    "Event_SequentialAttendance", "Event_Recharge", "DressRoom", "WishList", "Chat",
    "GuideMission", "MyspaceVisitRoom", "Magazine", "StyleArenaShop", "FashionWeekShop",
    "EventJourney", "VendingShop"};

std::string ContentsName(eContentsType contents) {
    const int value = static_cast<int>(contents);
    if (value >= 0 && value < static_cast<int>(kContentsNames.size())) {
        return kContentsNames[static_cast<size_t>(value)];
    }
    return std::to_string(value);
}

// The caller's parameters where given, else the menu's default.
ContentsMoveManager::MoveParam Or(const ContentsMoveManager::MoveParam& param,
                                  ParameterArray fallback) {
    return param ? param : ContentsMoveManager::MoveParam(std::move(fallback));
}

}  // namespace

void ContentsMoveManager::Init() {
    MonoSingleton::Init();
}

void ContentsMoveManager::OnDestroy() {
    lifetime_.Cancel();
    MonoSingleton::OnDestroy();
}

// ---- the two entry points ----

ContentsMoveManager::Handler ContentsMoveManager::FindHandler(eMoveContents contents) {
    using M = eMoveContents;
    using C = ContentsMoveManager;
    // Built once; TempleTower has no content to move to.
    static const tsl::ordered_map<eMoveContents, Handler> table = {
        {M::MainLobbyDressRoom, &C::MoveMainLobbyDressRoom},
        {M::InappShop, &C::MoveInappShop},
        {M::LuckyShop, &C::MoveLuckyShop},
        {M::StyleArena, &C::MoveStyleArena},
        {M::HonorCoinShop, &C::MoveHonorCoinShop},
        {M::SkillCard, &C::MoveSkillCard},
        {M::FashionWeek, &C::MoveFashionWeek},
        {M::PrincessCoinShop, &C::MovePrincessCoinShop},
        {M::ShopSelect, &C::MoveShopSelect},
        {M::Shop, &C::MoveShop},
        {M::ExhibitionShop, &C::MoveExhibitionShop},
        {M::PotatoChipShop, &C::MovePotatoChipShop},
        {M::Atelier, &C::MoveAtelier},
        {M::DesignCraft, &C::MoveDesignCraft},
        {M::ClothReform, &C::MoveClothReform},
        {M::Upcycle, &C::MoveUpcycle},
        {M::SoulRealization, &C::MoveSoulRealization},
        {M::JangWorkshop, &C::MoveJangWorkshop},
        {M::SecretLab, &C::MoveSecretLab},
        {M::StyleRecord, &C::MoveStyleRecord},
        {M::Diary, &C::MoveDiary},
        {M::Magazine, &C::MoveMagazine},
        {M::Club, &C::MoveClub},
        {M::Journey, &C::MoveJourney},
        {M::EventJourney, &C::MoveEventJourney},
        {M::EventExchange, &C::MoveEventExchange},
        {M::Closet, &C::MoveCloset},
        {M::Collection, &C::MoveCollection},
        {M::Friends, &C::MoveFriends},
        {M::Ambassador, &C::MoveAmbassador},
        {M::Chat, &C::MoveChat},
        {M::MailBox, &C::MoveMailBox},
        {M::Bingo, &C::MoveBingo},
        {M::Achievement, &C::MoveAchievement},
        {M::JangFriendDiary, &C::MoveJangFriendDiary},
        {M::EventQuiz, &C::MoveEventQuiz},
        {M::EventDice, &C::MoveEventDice},
        {M::DailyMission, &C::MoveDailyMission},
        {M::EventPage, &C::MoveEventPage},
        {M::EventLuckyShop, &C::MoveEventLuckyShop},
        {M::Roulette, &C::MoveRoulette},
        {M::FashionWeekEvent, &C::MoveFashionWeekEvent},
        {M::SeasonPass, &C::MoveSeasonPass},
        {M::EventRecharge, &C::MoveEventRecharge},
        {M::WishList, &C::MoveWishList},
        {M::EventCraft, &C::MoveEventCraft},
        {M::GuideMission, &C::MoveGuideMission},
        {M::VIP, &C::MoveVIP},
        {M::BeginningAttendance, &C::MoveBeginningAttendance},
        {M::Attendance, &C::MoveAttendance},
        {M::MileageShop, &C::MoveMileageShop},
        {M::Dispatch, &C::MoveDispatch},
        {M::AmbassadorTopRank, &C::MoveAmbassadorTopRank},
        {M::AmbassadorTopRankList, &C::MoveAmbassadorTopRankList},
        {M::AmbassadorTopRankDetail, &C::MoveAmbassadorTopRankDetail},
        {M::Training, &C::MoveTraining},
        {M::StyleArenaEvent, &C::MoveStyleArenaEvent},
        {M::Theatre, &C::MoveTheatre},
        {M::TheatreGarden, &C::MoveTheatreGarden},
        {M::MyspaceInterior, &C::MoveMyspaceInterior},
        {M::MyspaceInventory, &C::MoveMyspaceInventory},
        {M::MyspaceVisitRoom, &C::MoveMyspaceVisitRoom},
    };
    const auto found = table.find(contents);
    return found != table.end() ? found->second : nullptr;
}

void ContentsMoveManager::MoveContents(eMoveContents contents, MoveParam param) {
    const Handler handler = FindHandler(contents);
    if (handler == nullptr) {
        engine::Log::Error(kTag, "CannotFound MoveContents function : " +
                                     std::to_string(static_cast<int>(contents)));
        return;
    }
    (this->*handler)(param);
}

void ContentsMoveManager::EnterContents(eContentsType contents, MoveParam param) {
    TableManager& tables = TableManager::Instance();
    const auto menu = tables.bottomMenuDic_Contents.find(static_cast<int>(contents));
    if (menu != tables.bottomMenuDic_Contents.end() && menu->second.menu_lock) {
        return;
    }
    using T = eContentsType;
    switch (contents) {
    case T::CraftSoul: MoveSoulRealization(param); return;
    case T::Diary: MoveDiary(param); return;
    case T::LuckyShop: MoveLuckyShop(Or(param, {})); return;
    case T::FashionWeek: MoveFashionWeek(param); return;
    case T::StyleArena: MoveStyleArena(param); return;
    case T::SkillCard: return;
    case T::Club: MoveClub(param); return;
    case T::DesignCraft: MoveDesignCraft(param); return;
    case T::DesignReform: MoveClothReform(param); return;
    case T::DesignUpcycle: MoveUpcycle(param); return;
    case T::JangsWorkshop: MoveJangWorkshop(param); return;
    case T::Closet: MoveCloset(param); return;
    case T::Collection: MoveCollection(param); return;
    case T::Friends: MoveFriends(param); return;
    case T::Journey:
        // Always the chapter the player's story is at, whatever the caller asked.
        MoveJourney(Utils::ToParameter(
            DataManager::Instance().serverJourneyData.lastChapterData.chapter_id));
        return;
    case T::Achievement: MoveAchievement(Or(param, Utils::ToParameter(false))); return;
    case T::DailyMission: MoveDailyMission(Or(param, Utils::ToParameter(false))); return;
    case T::SecretLab: MoveSecretLab(param); return;
    case T::JangsJourney: MoveJangsJourney(param); return;
    case T::BrandZone: MoveBrandZoneMain(Or(param, ParameterArray{std::any()})); return;
    case T::CreationTheatre: MoveTheatre(param); return;
    case T::Ambassador: MoveAmbassador(param); return;
    case T::AmbassadorTopRank:
        // The hall of fame is ranked on the live server's players only.
        if (NetworkManager::Instance().Server() == eServer::LIVE) {
            MoveAmbassadorTopRank(Utils::ToParameter(0));
        } else {
            engine::Log::Warning(kTag, "LIVE에서만 입장 가능!");
        }
        return;
    case T::Shop: MoveShop(param); return;
    case T::BrandExhibition: MoveExhibitionShop(param); return;
    case T::InAppShop: MoveInappShop(Or(param, Utils::ToParameter(1))); return;
    case T::Interior: MoveMyspaceInterior(param); return;
    case T::PropInventory: MoveMyspaceInventory(param); return;
    case T::Inventory: MoveMainLobbyDressRoom(param); return;
    case T::MyspaceGuestbook:
        if (param) {
            MoveMyspaceGuestbook(param);
            return;
        }
        NetworkManager::Instance().RequestMyspaceGuestbook(
            DataManager::Instance().m_cMyInfo->user_id, [this](const ParameterArray& results) {
                if (UIParam::GetOr<bool>(results, 0, false) && results.size() > 1) {
                    MoveMyspaceGuestbook(ParameterArray{results[1]});
                }
            });
        return;
    case T::Training: MoveTraining(param); return;
    case T::MailBox:
        MoveMailBox(Or(param, Utils::ToParameter(MailBoxState::SYSTEM, 0.0f, true)));
        return;
    case T::Event_Notice: MoveEventPage(param); return;
    case T::Event_LuckyShop: {
        for (const auto& row : tables.shopEventDurationDataList) {
            if (row.IsPlaySeason()) {
                MoveEventLuckyShop(Or(param, Utils::ToParameter(row.lucky_shop_id)));
                return;
            }
        }
        Toast("server_error_20004");
        return;
    }
    case T::Event_JourneyExchange: {
        auto rows = tables.GetCurrentExchangeShop();
        if (rows.empty()) {
            engine::Log::Error(kTag, "can not found exchangeshop data");
            Toast("route_type_msg_type1");
            return;
        }
        OpenPage(eUIPage::UIExchangeShop,
                 param ? *param : Utils::ToParameter(eUIPage::UIEventJourney, std::move(rows)));
        return;
    }
    case T::Event_Quiz: MoveEventQuiz(param); return;
    case T::Event_Marble: MoveEventDice(param); return;
    case T::Event_SuperKWeek: MoveFashionWeekEvent(param); return;
    case T::Roulette: MoveRoulette(param); return;
    case T::SeasonPass: MoveSeasonPass(param); return;
    case T::Bingo: MoveBingo(param); return;
    case T::WelcomeMission: MoveWelcomeMission(param); return;
    case T::Event_AraneStadium: MoveStyleArenaEvent(param); return;
    case T::Attendance: MoveAttendance(param); return;
    case T::Event_LuckyDay: OpenPopup(eUIPopup::UIPopupEventLuckyday, param.value_or(ParameterArray{}), false); return;
    case T::Event_Return: OpenPopup(eUIPopup::UIPopupAttendanceReturn, {}, false); return;
    case T::Event_SequentialAttendance: MoveSequentialEvent(param); return;
    case T::Event_Recharge: MoveEventRecharge(param); return;
    case T::DressRoom: MoveDressroom(param); return;
    case T::WishList: MoveWishList(param); return;
    case T::Chat: MoveChat(Utils::ToParameter(UIChat::eType::lobby, 1)); return;
    case T::GuideMission: MoveGuideMission(param); return;
    case T::MyspaceVisitRoom:
        if (!param) {
            engine::Log::Error(kTag, "MyspaceVisitRoom page:: param is null! Must give "
                                     "param{ownerUserId, pageData}!");
            return;
        }
        MoveMyspaceVisitRoom(param);
        return;
    case T::Magazine: MoveMagazine(param); return;
    case T::StyleArenaShop: MoveHonorCoinShop(param); return;
    case T::FashionWeekShop: MovePrincessCoinShop(param); return;
    case T::EventJourney: MoveEventJourney(param); return;
    case T::VendingShop: MoveVendingShop(param); return;
    case T::none:
        break;
    }
    engine::Log::Error(kTag, "wrong data : " + ContentsName(contents));
}

// ---- the gate ----

void ContentsMoveManager::ContentsJoinCheck(eLimitedContents type, std::function<void()> callback) {
    const int id = static_cast<int>(type);
    if (DataManager::Instance().IsLimitedContent(type)) {
        Toast("contents_limit_txt_" + std::to_string(id));
        return;
    }
    // The shops and bingo are never asked about, whatever their row says.
    const bool serverless = id >= static_cast<int>(eLimitedContents::Shop) &&
                            id <= static_cast<int>(eLimitedContents::inappShop);
    const auto& rows = TableManager::Instance().contentsLimitDataDic;
    const auto row = rows.find(id);
    if (!serverless && row != rows.end() && row->second.limit_condition != 0) {
        // Only the success matters: the answer hands back the body that was sent.
        NetworkManager::Instance().RequestContentsJoinCheck(
            id, [callback](const ParameterArray&) {
                if (callback) {
                    callback();
                }
            });
        return;
    }
    if (callback) {
        callback();
    }
}

void ContentsMoveManager::MoveMainLobby() {
    UIManager& ui = UIManager::Instance();
    // The fresh lobby entry the reset leaves is the one opened, so the stack holds it once.
    ui.ClearUIBaseInfo();
    UIManager::BaseInfoPtr lobby = ui.PopUIBaseInfo();
    ui.AddUIBaseInfo(lobby ? lobby : UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

// ---- opening ----

void ContentsMoveManager::OpenPage(eUIPage page, ParameterArray param) {
    UIManager::BaseInfoPtr entry =
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(page), std::move(param), false);
    if (!entry || !entry->pageInstance) {
        engine::Log::Warning(kTag, "no page built for " + UIPageName(page));
        DismissLoading();
    }
}

void ContentsMoveManager::OpenPopup(eUIPopup popup, ParameterArray param, bool kept) {
    if (UIManager::Instance().AddPopup(popup, std::move(param), kept) == nullptr) {
        engine::Log::Warning(kTag, "no popup built for " + UIPopupName(popup));
        DismissLoading();
    }
}

void ContentsMoveManager::DismissLoading() {
    LoadingManager& loading = LoadingManager::Instance();
    loading.Dismiss(LOADING_TAG);
    loading.Dismiss(VENDING_LOADING_TAG);
}

void ContentsMoveManager::Toast(const std::string& key) {
    UIManager::Instance().SetToastPopup(TableManager::Instance().GetString(key));
}

void ContentsMoveManager::RefreshSideMenuNewMarks() {
    UIHUD* hud = UIManager::Instance().PeekUserInformationUI();
    if (hud == nullptr || !hud->sideMenuObj) {
        return;
    }
    if (auto* menu = hud->sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
        menu->UpdateNewMarkAll();
    }
}
