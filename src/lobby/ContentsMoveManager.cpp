/*
 * Routes a requested content to its move handler and holds the steps that handlers share. Two
 * static tables do the routing: jumps map straight to a member handler, while menu entries map to
 * small closures that first settle which parameters the handler gets. A move without parameters
 * stays a null optional until an entry fills it, so "none" and "an empty array" remain different
 * requests. Handlers then meet the shared steps: ContentsJoinCheck decides whether their callback
 * runs, and OpenPage or OpenPopup shows the result and takes the loading indicators down when
 * nothing was built.
 */
#include "lobby/ContentsMoveManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/log.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/social/eChatType.h"
#include "social/eMailBoxState.h"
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

// The array is indexed by the enum's value, so a new content needs its name at the same position
// and a larger array size. Raising the size without adding the name would leave a null pointer,
// from which std::string cannot be built.
std::string ContentsName(eContentsType contents) {
    const int value = static_cast<int>(contents);
    // With 59 names, value 58 gives "VendingShop", while 59 or -1 falls through and is logged as
    // its number.
    if (value >= 0 && value < static_cast<int>(kContentsNames.size())) {
        return kContentsNames[static_cast<size_t>(value)];
    }
    return std::to_string(value);
}

}  // namespace

void ContentsMoveManager::Init() {
    MonoSingleton::Init();
}

// The token is cancelled before the base class tears down, so work that watches it sees the end
// while the manager is still whole.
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
    // A value missing from the table is an expected outcome, not a failure of the lookup: it comes
    // back as nullptr, and the caller must test for that before calling through the pointer.
    const auto found = table.find(contents);
    return found != table.end() ? found->second : nullptr;
}

void ContentsMoveManager::MoveContents(eMoveContents contents, MoveParam param) {
    const Handler handler = FindHandler(contents);
    // Calling through a null member pointer is undefined behaviour, so an unrouted value has to
    // stop here.
    if (handler == nullptr) {
        // The name array above belongs to eContentsType, a different enum, so this log gives the
        // bare number.
        engine::Log::Error(kTag, "CannotFound MoveContents function : " +
                                     std::to_string(static_cast<int>(contents)));
        return;
    }
    (this->*handler)(param);
}

namespace {

using MoveParam = ContentsMoveManager::MoveParam;

// The menu entries' moves, each made of a handler of the hub (a member pointer, so these need no
// access of their own).
// The handler with the caller's parameters.
template <class Handler>
auto Plain(Handler handler) {
    // A null parameter passes through unchanged, which leaves the handler free to treat "none
    // given" in its own way.
    return [handler](auto& hub, const MoveParam& param) { (hub.*handler)(param); };
}

// The same, with the menu's default where the caller gives none.
template <class Handler>
auto ByDefault(Handler handler, ParameterArray fallback) {
    // The fallback replaces a null parameter alone. An empty array from the caller counts as given
    // and is passed on. The fallback is captured once, when the table is built, so it suits
    // constant defaults; values that change during play belong in Fixed.
    return [handler, fallback](auto& hub, const MoveParam& param) {
        (hub.*handler)(param ? param : MoveParam(fallback));
    };
}

// The handler with parameters of its own, made when the entry runs, whatever the caller asked.
template <class Handler, class Make>
auto Fixed(Handler handler, Make make) {
    // Calling make() inside the closure matters: the table is built once, and a value computed
    // while building it would stay the same for the rest of the run.
    return [handler, make](auto& hub, const MoveParam&) { (hub.*handler)(MoveParam(make())); };
}

// The handler only with the caller's parameters; without them, the error line and nothing.
template <class Handler>
auto Required(Handler handler, const char* missing) {
    // The message is held as a plain pointer, so it must outlive the table, as a string literal
    // does.
    return [handler, missing](auto& hub, const MoveParam& param) {
        // This tests for presence alone: an empty array passes, and its contents are left to the
        // handler.
        if (!param) {
            engine::Log::Error(kTag, missing);
            return;
        }
        (hub.*handler)(param);
    };
}

// A popup of the hub's opener (a member pointer too), with the caller's parameters or none.
template <class Opener>
auto Popup(Opener open, eUIPopup popup, bool withParam) {
    // When parameters are wanted but none were given, the popup receives an empty array, because
    // the opener takes a ParameterArray and not an optional one. The last argument opens it as not
    // kept.
    return [open, popup, withParam](auto& hub, const MoveParam& param) {
        (hub.*open)(popup, withParam ? param.value_or(ParameterArray{}) : ParameterArray{}, false);
    };
}

// The hall of fame is ranked on the live server's players only.
template <class Entry>
auto OnLiveServerOnly(Entry entry) {
    // The server is read each time the entry runs, not when the table is built, so the wrapped
    // entry follows the current connection. On any other server the move ends with the log line.
    return [entry](auto& hub, const MoveParam& param) {
        if (NetworkManager::Instance().Server() == eServer::LIVE) {
            entry(hub, param);
        } else {
            engine::Log::Warning(kTag, "LIVE에서만 입장 가능!");
        }
    };
}

// Handed to Fixed as a function pointer, so the chapter is read from DataManager at each entry and
// follows the player's progress.
ParameterArray StoryChapter() {
    return Utils::ToParameter(DataManager::Instance().serverJourneyData.lastChapterData.chapter_id);
}

}  // namespace

const ContentsMoveManager::MenuTable& ContentsMoveManager::MenuEntries() {
    using T = eContentsType;
    using C = ContentsMoveManager;
    // Built once; none has no entry and is logged, like any number outside the menu.
    static const MenuTable table = {
        {T::CraftSoul, Plain(&C::MoveSoulRealization)},
        {T::Diary, Plain(&C::MoveDiary)},
        {T::LuckyShop, ByDefault(&C::MoveLuckyShop, {})},
        {T::FashionWeek, Plain(&C::MoveFashionWeek)},
        {T::StyleArena, Plain(&C::MoveStyleArena)},
        {T::SkillCard, [](C&, const MoveParam&) {}},
        {T::Club, Plain(&C::MoveClub)},
        {T::DesignCraft, Plain(&C::MoveDesignCraft)},
        {T::DesignReform, Plain(&C::MoveClothReform)},
        {T::DesignUpcycle, Plain(&C::MoveUpcycle)},
        {T::JangsWorkshop, Plain(&C::MoveJangWorkshop)},
        {T::Closet, Plain(&C::MoveCloset)},
        {T::Collection, Plain(&C::MoveCollection)},
        {T::Friends, Plain(&C::MoveFriends)},
        // Always the chapter the player's story is at, whatever the caller asked.
        {T::Journey, Fixed(&C::MoveJourney, &StoryChapter)},
        {T::Achievement, ByDefault(&C::MoveAchievement, Utils::ToParameter(false))},
        {T::DailyMission, ByDefault(&C::MoveDailyMission, Utils::ToParameter(false))},
        {T::SecretLab, Plain(&C::MoveSecretLab)},
        {T::JangsJourney, Plain(&C::MoveJangsJourney)},
        {T::BrandZone, ByDefault(&C::MoveBrandZoneMain, ParameterArray{std::any()})},
        {T::CreationTheatre, Plain(&C::MoveTheatre)},
        {T::Ambassador, Plain(&C::MoveAmbassador)},
        {T::AmbassadorTopRank,
         OnLiveServerOnly(Fixed(&C::MoveAmbassadorTopRank, [] { return Utils::ToParameter(0); }))},
        {T::Shop, Plain(&C::MoveShop)},
        {T::BrandExhibition, Plain(&C::MoveExhibitionShop)},
        {T::InAppShop, ByDefault(&C::MoveInappShop, Utils::ToParameter(1))},
        {T::Interior, Plain(&C::MoveMyspaceInterior)},
        {T::PropInventory, Plain(&C::MoveMyspaceInventory)},
        {T::Inventory, Plain(&C::MoveMainLobbyDressRoom)},
        {T::MyspaceGuestbook, Plain(&C::EnterGuestbook)},
        {T::Training, Plain(&C::MoveTraining)},
        {T::MailBox,
         ByDefault(&C::MoveMailBox, Utils::ToParameter(MailBoxState::SYSTEM, 0.0f, true))},
        {T::Event_Notice, Plain(&C::MoveEventPage)},
        {T::Event_LuckyShop, Plain(&C::EnterEventLuckyShop)},
        {T::Event_JourneyExchange, Plain(&C::EnterExchangeShop)},
        {T::Event_Quiz, Plain(&C::MoveEventQuiz)},
        {T::Event_Marble, Plain(&C::MoveEventDice)},
        {T::Event_SuperKWeek, Plain(&C::MoveFashionWeekEvent)},
        {T::Roulette, Plain(&C::MoveRoulette)},
        {T::SeasonPass, Plain(&C::MoveSeasonPass)},
        {T::Bingo, Plain(&C::MoveBingo)},
        {T::WelcomeMission, Plain(&C::MoveWelcomeMission)},
        {T::Event_AraneStadium, Plain(&C::MoveStyleArenaEvent)},
        {T::Attendance, Plain(&C::MoveAttendance)},
        {T::Event_LuckyDay, Popup(&C::OpenPopup, eUIPopup::UIPopupEventLuckyday, true)},
        // The caller's parameters are dropped: the popup takes none.
        {T::Event_Return, Popup(&C::OpenPopup, eUIPopup::UIPopupAttendanceReturn, false)},
        {T::Event_SequentialAttendance, Plain(&C::MoveSequentialEvent)},
        {T::Event_Recharge, Plain(&C::MoveEventRecharge)},
        {T::DressRoom, Plain(&C::MoveDressroom)},
        {T::WishList, Plain(&C::MoveWishList)},
        // Always the lobby channel 1, whatever the caller asked.
        {T::Chat, Fixed(&C::MoveChat, [] { return Utils::ToParameter(eChatType::lobby, 1); })},
        {T::GuideMission, Plain(&C::MoveGuideMission)},
        {T::MyspaceVisitRoom, Required(&C::MoveMyspaceVisitRoom,
                                       "MyspaceVisitRoom page:: param is null! Must give "
                                       "param{ownerUserId, pageData}!")},
        {T::Magazine, Plain(&C::MoveMagazine)},
        {T::StyleArenaShop, Plain(&C::MoveHonorCoinShop)},
        {T::FashionWeekShop, Plain(&C::MovePrincessCoinShop)},
        {T::EventJourney, Plain(&C::MoveEventJourney)},
        {T::VendingShop, Plain(&C::MoveVendingShop)},
    };
    // SkillCard has an entry that does nothing, so choosing it passes silently; removing that
    // entry would make it log "wrong data" instead.
    return table;
}

void ContentsMoveManager::EnterContents(eContentsType contents, MoveParam param) {
    TableManager& tables = TableManager::Instance();
    // The table is keyed by the enum's number. A content with no bottom-menu row counts as
    // unlocked, since the lock is read from a row that was found.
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
    // The null or given parameter goes in as it came; any default is applied inside the entry.
    entry->second(*this, param);
}

// Parameters mean the caller already has a guestbook to show, so the request is skipped.
void ContentsMoveManager::EnterGuestbook(const MoveParam& param) {
    if (param) {
        MoveMyspaceGuestbook(param);
        return;
    }
    // The player's own id is read here, so m_cMyInfo must already be filled when the menu entry is
    // used without parameters.
    NetworkManager::Instance().RequestMyspaceGuestbook(
        DataManager::Instance().m_cMyInfo->user_id, [this](const ParameterArray& results) {
            // Position 0 of the answer is the success flag and position 1 the guestbook. The size
            // is checked before results[1] is read, and a missing flag counts as failure. The
            // guestbook is then wrapped in an array of its own, so it moves from position 1 to
            // position 0 for the page.
            if (UIParam::GetOr<bool>(results, 0, false) && results.size() > 1) {
                MoveMyspaceGuestbook(ParameterArray{results[1]});
            }
        });
}

void ContentsMoveManager::EnterEventLuckyShop(const MoveParam& param) {
    for (const auto& row : TableManager::Instance().shopEventDurationDataList) {
        // List order settles overlapping seasons: if the second and third rows are both running,
        // the second one's lucky_shop_id is used. A running row is needed even when the caller
        // brings parameters, which then replace that id.
        if (row.IsPlaySeason()) {
            MoveEventLuckyShop(param ? param : MoveParam(Utils::ToParameter(row.lucky_shop_id)));
            return;
        }
    }
    // Reached when the list is empty or none of its rows is in season.
    Toast("server_error_20004");
}

void ContentsMoveManager::EnterExchangeShop(const MoveParam& param) {
    auto rows = TableManager::Instance().GetCurrentExchangeShop();
    // The running shops are looked up before the caller's parameters are considered, so given
    // parameters cannot open the page while nothing runs.
    if (rows.empty()) {
        engine::Log::Error(kTag, "can not found exchangeshop data");
        Toast("route_type_msg_type1");
        return;
    }
    // The conditional evaluates one branch, so the rows are moved out only when the caller gave no
    // parameters. The default order is fixed: the event journey page first, then the rows.
    OpenPage(eUIPage::UIExchangeShop,
             param ? *param : Utils::ToParameter(eUIPage::UIEventJourney, std::move(rows)));
}

// ---- the gate ----

void ContentsMoveManager::ContentsJoinCheck(eLimitedContents type, std::function<void()> callback) {
    // The same number serves as toast key suffix, table key and request argument, so the enum's
    // values must match the string and limit tables.
    const int id = static_cast<int>(type);
    // The local lock is tested first, so a locked content costs no request and its callback is
    // dropped.
    if (DataManager::Instance().IsLimitedContent(type)) {
        Toast("contents_limit_txt_" + std::to_string(id));
        return;
    }
    // The shops and bingo are never asked about, whatever their row says.
    const bool serverless = id >= static_cast<int>(eLimitedContents::Shop) &&
                            id <= static_cast<int>(eLimitedContents::inappShop);
    const auto& rows = TableManager::Instance().contentsLimitDataDic;
    const auto row = rows.find(id);
    // The server is asked only if all three tests hold. A missing row or a zero limit_condition
    // passes at once, and so does id 10002 with a limit_condition of 1, because it lies within
    // 10000 to 10003.
    if (!serverless && row != rows.end() && row->second.limit_condition != 0) {
        // Only the success matters: the answer hands back the body that was sent.
        NetworkManager::Instance().RequestContentsJoinCheck(
            id, [callback](const ParameterArray&) {
                // Calling an empty std::function throws, so a caller may pass none and use the
                // gate for its toast alone.
                if (callback) {
                    callback();
                }
            });
        // Without this return the callback would run at once, before the server has answered, and
        // again with the answer.
        return;
    }
    // On this path the callback runs before ContentsJoinCheck returns, while on the server path it
    // runs in a later frame. Callers must work with either order.
    if (callback) {
        callback();
    }
}

void ContentsMoveManager::MoveMainLobby() {
    UIManager& ui = UIManager::Instance();
    // The fresh lobby entry the reset leaves is the one opened, so the stack holds it once.
    ui.ClearUIBaseInfo();
    // The pop may yield nothing; a new lobby entry is then made below, so the lobby opens in both
    // cases.
    UIManager::BaseInfoPtr lobby = ui.PopUIBaseInfo();
    ui.AddUIBaseInfo(lobby ? lobby : UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

// ---- opening ----

void ContentsMoveManager::OpenPage(eUIPage page, ParameterArray param) {
    UIManager::BaseInfoPtr entry =
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(page), std::move(param), false);
    // Two outcomes count as not built: no entry at all, and an entry without a page instance. The
    // second is tested after the first because it reads through the entry pointer.
    if (!entry || !entry->pageInstance) {
        engine::Log::Warning(kTag, "no page built for " + UIPageName(page));
        DismissLoading();
    }
}

void ContentsMoveManager::OpenPopup(eUIPopup popup, ParameterArray param, bool kept) {
    // The parameters are moved into the call, so the failure branch can name the popup but no
    // longer has them.
    if (UIManager::Instance().AddPopup(popup, std::move(param), kept) == nullptr) {
        engine::Log::Warning(kTag, "no popup built for " + UIPopupName(popup));
        DismissLoading();
    }
}

// The openers are shared by many moves and are not told which indicator is up, so both tags are
// dismissed. Otherwise one could stay over the screen until its 10 second timeout.
void ContentsMoveManager::DismissLoading() {
    LoadingManager& loading = LoadingManager::Instance();
    loading.Dismiss(LOADING_TAG);
    loading.Dismiss(VENDING_LOADING_TAG);
}

// Takes a key of the string table, not finished text; callers build keys such as
// "contents_limit_txt_" plus an id.
void ContentsMoveManager::Toast(const std::string& key) {
    UIManager::Instance().SetToastPopup(TableManager::Instance().GetString(key));
}

void ContentsMoveManager::RefreshSideMenuNewMarks() {
    UIHUD* hud = UIManager::Instance().PeekUserInformationUI();
    // The pointer is tested before its side menu is read. With either absent there are no marks to
    // refresh, so callers need not check first.
    if (hud == nullptr || !hud->sideMenuObj) {
        return;
    }
    // The menu is looked up anew on each call and no pointer is stored, so none can go stale when
    // the HUD is replaced.
    if (auto* menu = hud->sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
        menu->UpdateNewMarkAll();
    }
}
