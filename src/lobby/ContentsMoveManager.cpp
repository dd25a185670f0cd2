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

const ContentsMoveManager::MenuTable& ContentsMoveManager::MenuEntries() {
    using T = eContentsType;
    using C = ContentsMoveManager;
    // A menu entry's move: its handler with the caller's parameters.
    auto plain = [](Handler handler) -> MenuEntry {
        return [handler](C& hub, const MoveParam& param) { (hub.*handler)(param); };
    };
    // The same, with the menu's default where the caller gives none.
    auto byDefault = [](Handler handler, ParameterArray fallback) -> MenuEntry {
        return [handler, fallback](C& hub, const MoveParam& param) {
            (hub.*handler)(param ? param : MoveParam(fallback));
        };
    };
    // Built once; none has no entry and is logged, like any number outside the menu.
    static const MenuTable table = {
        {T::CraftSoul, plain(&C::MoveSoulRealization)},
        {T::Diary, plain(&C::MoveDiary)},
        {T::LuckyShop, byDefault(&C::MoveLuckyShop, {})},
        {T::FashionWeek, plain(&C::MoveFashionWeek)},
        {T::StyleArena, plain(&C::MoveStyleArena)},
        {T::SkillCard, [](C&, const MoveParam&) {}},
        {T::Club, plain(&C::MoveClub)},
        {T::DesignCraft, plain(&C::MoveDesignCraft)},
        {T::DesignReform, plain(&C::MoveClothReform)},
        {T::DesignUpcycle, plain(&C::MoveUpcycle)},
        {T::JangsWorkshop, plain(&C::MoveJangWorkshop)},
        {T::Closet, plain(&C::MoveCloset)},
        {T::Collection, plain(&C::MoveCollection)},
        {T::Friends, plain(&C::MoveFriends)},
        // Always the chapter the player's story is at, whatever the caller asked.
        {T::Journey,
         [](C& hub, const MoveParam&) {
             hub.MoveJourney(Utils::ToParameter(
                 DataManager::Instance().serverJourneyData.lastChapterData.chapter_id));
         }},
        {T::Achievement, byDefault(&C::MoveAchievement, Utils::ToParameter(false))},
        {T::DailyMission, byDefault(&C::MoveDailyMission, Utils::ToParameter(false))},
        {T::SecretLab, plain(&C::MoveSecretLab)},
        {T::JangsJourney, plain(&C::MoveJangsJourney)},
        {T::BrandZone, byDefault(&C::MoveBrandZoneMain, ParameterArray{std::any()})},
        {T::CreationTheatre, plain(&C::MoveTheatre)},
        {T::Ambassador, plain(&C::MoveAmbassador)},
        // The hall of fame is ranked on the live server's players only.
        {T::AmbassadorTopRank,
         [](C& hub, const MoveParam&) {
             if (NetworkManager::Instance().Server() == eServer::LIVE) {
                 hub.MoveAmbassadorTopRank(Utils::ToParameter(0));
             } else {
                 engine::Log::Warning(kTag, "LIVE에서만 입장 가능!");
             }
         }},
        {T::Shop, plain(&C::MoveShop)},
        {T::BrandExhibition, plain(&C::MoveExhibitionShop)},
        {T::InAppShop, byDefault(&C::MoveInappShop, Utils::ToParameter(1))},
        {T::Interior, plain(&C::MoveMyspaceInterior)},
        {T::PropInventory, plain(&C::MoveMyspaceInventory)},
        {T::Inventory, plain(&C::MoveMainLobbyDressRoom)},
        {T::MyspaceGuestbook, [](C& hub, const MoveParam& param) { hub.EnterGuestbook(param); }},
        {T::Training, plain(&C::MoveTraining)},
        {T::MailBox,
         byDefault(&C::MoveMailBox, Utils::ToParameter(MailBoxState::SYSTEM, 0.0f, true))},
        {T::Event_Notice, plain(&C::MoveEventPage)},
        {T::Event_LuckyShop,
         [](C& hub, const MoveParam& param) { hub.EnterEventLuckyShop(param); }},
        {T::Event_JourneyExchange,
         [](C& hub, const MoveParam& param) { hub.EnterExchangeShop(param); }},
        {T::Event_Quiz, plain(&C::MoveEventQuiz)},
        {T::Event_Marble, plain(&C::MoveEventDice)},
        {T::Event_SuperKWeek, plain(&C::MoveFashionWeekEvent)},
        {T::Roulette, plain(&C::MoveRoulette)},
        {T::SeasonPass, plain(&C::MoveSeasonPass)},
        {T::Bingo, plain(&C::MoveBingo)},
        {T::WelcomeMission, plain(&C::MoveWelcomeMission)},
        {T::Event_AraneStadium, plain(&C::MoveStyleArenaEvent)},
        {T::Attendance, plain(&C::MoveAttendance)},
        {T::Event_LuckyDay,
         [](C& hub, const MoveParam& param) {
             hub.OpenPopup(eUIPopup::UIPopupEventLuckyday, param.value_or(ParameterArray{}),
                           false);
         }},
        // The caller's parameters are dropped: the popup takes none.
        {T::Event_Return,
         [](C& hub, const MoveParam&) {
             hub.OpenPopup(eUIPopup::UIPopupAttendanceReturn, {}, false);
         }},
        {T::Event_SequentialAttendance, plain(&C::MoveSequentialEvent)},
        {T::Event_Recharge, plain(&C::MoveEventRecharge)},
        {T::DressRoom, plain(&C::MoveDressroom)},
        {T::WishList, plain(&C::MoveWishList)},
        // Always the lobby channel 1, whatever the caller asked.
        {T::Chat,
         [](C& hub, const MoveParam&) {
             hub.MoveChat(Utils::ToParameter(UIChat::eType::lobby, 1));
         }},
        {T::GuideMission, plain(&C::MoveGuideMission)},
        {T::MyspaceVisitRoom,
         [](C& hub, const MoveParam& param) {
             if (!param) {
                 engine::Log::Error(kTag, "MyspaceVisitRoom page:: param is null! Must give "
                                          "param{ownerUserId, pageData}!");
                 return;
             }
             hub.MoveMyspaceVisitRoom(param);
         }},
        {T::Magazine, plain(&C::MoveMagazine)},
        {T::StyleArenaShop, plain(&C::MoveHonorCoinShop)},
        {T::FashionWeekShop, plain(&C::MovePrincessCoinShop)},
        {T::EventJourney, plain(&C::MoveEventJourney)},
        {T::VendingShop, plain(&C::MoveVendingShop)},
    };
    return table;
}

void ContentsMoveManager::EnterContents(eContentsType contents, MoveParam param) {
    TableManager& tables = TableManager::Instance();
    const auto menu = tables.bottomMenuDic_Contents.find(static_cast<int>(contents));
    if (menu != tables.bottomMenuDic_Contents.end() && menu->second.menu_lock) {
        return;
    }
    const MenuTable& entries = MenuEntries();
    const auto entry = entries.find(contents);
    if (entry == entries.end()) {
        engine::Log::Error(kTag, "wrong data : " + ContentsName(contents));
        return;
    }
    entry->second(*this, param);
}

void ContentsMoveManager::EnterGuestbook(const MoveParam& param) {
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
}

void ContentsMoveManager::EnterEventLuckyShop(const MoveParam& param) {
    for (const auto& row : TableManager::Instance().shopEventDurationDataList) {
        if (row.IsPlaySeason()) {
            MoveEventLuckyShop(param ? param : MoveParam(Utils::ToParameter(row.lucky_shop_id)));
            return;
        }
    }
    Toast("server_error_20004");
}

void ContentsMoveManager::EnterExchangeShop(const MoveParam& param) {
    auto rows = TableManager::Instance().GetCurrentExchangeShop();
    if (rows.empty()) {
        engine::Log::Error(kTag, "can not found exchangeshop data");
        Toast("route_type_msg_type1");
        return;
    }
    OpenPage(eUIPage::UIExchangeShop,
             param ? *param : Utils::ToParameter(eUIPage::UIEventJourney, std::move(rows)));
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
