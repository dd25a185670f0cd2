// Following a where-to-get route: each route type's check and refusal, its move, and the
// follow-up that focuses the opened page one frame later.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "core/eRewardType.h"
#include "craft/UIDesign.h"
#include "craft/UIPopupDesignCraft.h"
#include "engine/log.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/GetRouteManager.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "missions/UIPopupWelcomeMission.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "shop/UIInAppShop.h"
#include "shop/UIPopupShopPurchase.h"
#include "shop/UIShop.h"
#include "tables/TableManager.h"
#include "ui/AchievementEventManager.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

// Carries a where-to-get route from its id to the focused page. CheckAbleContents copies the table
// row into currentRoute, and FollowRoute picks the handler for its type from a table built on
// first use. A handler refuses, or moves at once, after a join check, or in a server callback that
// comes once the answer has arrived. Where a page needs focusing, StartFollowUp launches a routine
// that wakes one frame later and reads the members again. The order is fixed: open the page, cut
// the history if the route type does so, then start the follow-up.
constexpr const char* kTag = "GetRouteManager";
constexpr int kWelcomeMissionDays = 8;

DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

TableManager& Tables() {
    return TableManager::Instance();
}

DataManager& Data() {
    return DataManager::Instance();
}

NetworkManager& Net() {
    return NetworkManager::Instance();
}

// A static object, so that Answer and Msg can return a reference even when there is nothing to
// refer to.
const boost::json::value& NullValue() {
    static const boost::json::value null;
    return null;
}

// The envelope a request hands back first, or null.
const boost::json::value& Answer(const ParameterArray& results) {
    // Slot 0 is read as a JSON value. When the slot gives no such value the caller gets JSON null,
    // so it can pass the result on without a pointer test.
    const auto* answer = UIParam::Get<boost::json::value>(results, 0);
    return answer != nullptr ? *answer : NullValue();
}

// Same fallback one level deeper: an envelope without its message part also reads as JSON null.
const boost::json::value& Msg(const ParameterArray& results) {
    const boost::json::value* msg = answer::Msg(Answer(results));
    return msg != nullptr ? *msg : NullValue();
}

const StoryTables::StageData* Stage(int stageId) {
    const auto& rows = Tables().stageDataDic;
    const auto found = rows.find(stageId);
    return found != rows.end() ? &found->second : nullptr;
}

// Null means the player's data holds no record of the chapter, which the stage handlers treat as a
// refusal.
const ServerUserChapterData* UserChapter(int chapterId) {
    const auto& chapters = Data().serverJourneyData.userChapterDataDic;
    const auto found = chapters.find(chapterId);
    return found != chapters.end() ? &found->second : nullptr;
}

// The wear's type (its category on the design page); 0 for a wear not in the table.
int WearType(int wearId) {
    const auto& wears = Tables().wearDataDic;
    const auto found = wears.find(wearId);
    return found != wears.end() ? found->second.type : 0;
}

// Without a current entry the main lobby is reported, so the caller gets a page value in either
// case.
eUIPage CurrentPage() {
    const UIManager::BaseInfoPtr current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current ? current->pageEnum : eUIPage::UIMainLobby;
}

// The live page as the target kind T; null (with a log line) when it is none.
template <class T>
T* LiveTarget(eUIPage expected) {
    // The page on top may have changed since the route opened it, so the entry must be of the
    // expected kind and its live page must implement T. A dynamic_cast of null gives null, so the
    // one test below covers an empty stack, another page and a missing interface.
    const UIManager::BaseInfoPtr current = UIManager::Instance().GetCurrentUIBaseInfo();
    UIPage* page = current && current->pageEnum == expected ? current->pageInstance.Get() : nullptr;
    T* target = dynamic_cast<T*>(page);
    if (target == nullptr) {
        engine::Log::Warning(kTag, "no live " + UIPageName(expected) + " to focus");
    }
    return target;
}

// Does nothing while there is no HUD or no side menu, so a server callback can call it whatever is
// on screen.
void RefreshSideMenuNewMarks() {
    UIHUD* hud = UIManager::Instance().PeekUserInformationUI();
    if (hud == nullptr || !hud->sideMenuObj) {
        return;
    }
    if (auto* menu = hud->sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
        menu->UpdateNewMarkAll();
    }
}

using RouteData = GetRouteManager::GetRouteData;
using RouteFollower = std::function<void(GetRouteManager&, const RouteData&, int)>;

// Gives a member function the signature of the table's lambdas. Only the member pointer is
// captured and the manager arrives as an argument, so the static table is tied to no instance.
RouteFollower Member(void (GetRouteManager::*follow)(const RouteData&, int)) {
    return [follow](GetRouteManager& routes, const RouteData& route, int need) {
        (routes.*follow)(route, need);
    };
}

// The pay type a mileage or potato-chip shop route names through its shop row.
int PayTypeOf(int shopId) {
    // For these route types type_value is a key of shopDataDic. A missing shop row gives pay type
    // 0, and the shop page is still opened with it.
    const auto& shops = Tables().shopDataDic;
    const auto found = shops.find(shopId);
    return found != shops.end() ? found->second.pay_type : 0;
}

}  // namespace

void GetRouteManager::CheckAbleContents(int id, int needCount) {
    const GetRouteData* row = FindRoute(id);
    // Set before the row is tested, so after an unknown id RouteDataId still returns the id that
    // was asked for.
    routeDataId = id;
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found route id : " + std::to_string(id));
        // The former route is wiped as well: a follow-up still waiting for its frame then finds
        // type 0 and focuses nothing.
        type = 0;
        typeValue = 0;
        currentRoute = GetRouteData{};
        return;
    }
    type = row->type;
    typeValue = row->type_value;
    // The handlers receive a reference to this member, and the next route overwrites it. Lambdas
    // that outlive the call therefore capture plain values such as route.set_id, never the route
    // reference; keep to that when adding one.
    currentRoute = *row;
    FollowRoute(currentRoute, needCount);
}

// ---- terms ----

bool GetRouteManager::Unlocked(eLimitedContents content) const {
    // True means the move may go on. A limited content shows the toast named by its enum number,
    // so value 4 would give "contents_limit_txt_4".
    if (!Data().IsLimitedContent(content)) {
        return true;
    }
    Toast("contents_limit_txt_" + std::to_string(static_cast<int>(content)));
    return false;
}

void GetRouteManager::OpenRoutePage(eUIPage page, ParameterArray param, bool isGetRoute) {
    UIManager::BaseInfoPtr entry = UIManager::Instance().AddUIBaseInfo(
        UIBaseInfo::Make(page, isGetRoute), std::move(param), false);
    // A page that could not be built is only logged. The callers carry on, and LiveTarget later
    // finds no target and leaves the focus out.
    if (!entry || !entry->pageInstance) {
        engine::Log::Warning(kTag, "no page built for " + UIPageName(page));
    }
}

void GetRouteManager::LobbyAndPopup(eUIPopup popup, ParameterArray param, bool recorded) {
    // The hub's way to the lobby opens the fresh lobby entry itself, so the stack holds the lobby
    // once: a second, unbuilt lobby entry under it would make the back key rebuild the lobby.
    ContentsMoveManager::Instance().MoveMainLobby();
    // Comes after the move, so the popup opens over the fresh lobby rather than over the page the
    // player left. If it cannot be built, the player simply stays in the lobby.
    if (UIManager::Instance().AddPopup(popup, std::move(param), recorded) == nullptr) {
        engine::Log::Warning(kTag, "no popup built for " + UIPopupName(popup));
    }
}

void GetRouteManager::StartFollowUp(int needCount) {
    // Only the count travels with the routine. The route is read from the members when it wakes,
    // so they must still describe this route a frame later.
    StartRoutine(CoSetGetPathUI(needCount));
}

void GetRouteManager::ChapterMove(int chapterId, int needCount) {
    // The chapter page has to be on the stack before the cut, so that it counts as a route entry,
    // and before the follow-up, which looks for it on top.
    OpenRoutePage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
    CheckGetRouteUIBaseInfoList();
    StartFollowUp(needCount);
}

void GetRouteManager::LoadChapterThenMove(int chapterId, int needCount) {
    // For a chapter whose stage records are not held in full. The answer is stored before the page
    // opens, so the page is built with the records in place. The ids are captured by value because
    // the callback runs in a later frame.
    Net().RequestChapterData(chapterId, [this, chapterId, needCount](const ParameterArray& results) {
        Data().InitServerChapterData(Msg(results), false, 0);
        ChapterMove(chapterId, needCount);
    });
}

// ---- the route types ----

void GetRouteManager::RoutePage(eUIPage page, ParameterArray param, int followUp) {
    OpenRoutePage(page, std::move(param));
    // The cut takes the oldest stretch and never the top entry, so the page just opened is still
    // there for the follow-up.
    CheckGetRouteUIBaseInfoList();
    StartFollowUp(followUp);
}

void GetRouteManager::GatedRoutePage(eLimitedContents content, eUIPage page,
                                     ParameterArray param, int followUp) {
    // A locked content ends here after its toast: no stack entry, no cut and no follow-up.
    if (Unlocked(content)) {
        RoutePage(page, std::move(param), followUp);
    }
}

const GetRouteManager::FollowTable& GetRouteManager::Followers() {
    // Built once; 21, 34 and every number outside the route types lead nowhere.
    static const FollowTable table = [] {
        // insert does not replace an existing key. A route type listed twice, in one half or
        // across both, would keep its first handler.
        FollowTable rows;
        AddPageFollowers(rows);
        AddContentFollowers(rows);
        return rows;
    }();
    return table;
}

// The route types up to 17: the stages, the shops and the craft pages.
void GetRouteManager::AddPageFollowers(FollowTable& rows) {
    using G = GetRouteManager;
    using R = const GetRouteData&;
    using S = UIShop::eState;
    using D = eDesignPageState;
    using L = eLimitedContents;
    // Each row pairs a route type with its handler. The lambdas capture nothing and work on the
    // manager they are given, which is what allows a single static table.
    rows.insert({
        {1, [](G& routes, R, int) { routes.SetToastPopup(); }},
        {2, Member(&G::FollowStage)},
        {3, Member(&G::FollowEventJourneyChapter)},
        {4, Member(&G::FollowLabyrinthStage)},
        {5, [](G& routes, R, int need) {
             routes.RoutePage(eUIPage::UIShop, Utils::ToParameter(S::normal), need);
         }},
        {6, [](G& routes, R route, int need) {
             // The shop row named by type_value supplies the pay type, which goes to the page
             // together with the mileage state. The follow-up later hands the same type_value to
             // the shop page.
             const int payType = PayTypeOf(route.type_value);
             routes.GatedRoutePage(L::Gachashop, eUIPage::UIShop,
                                   Utils::ToParameter(S::mileage, payType), need);
         }},
        {7, [](G& routes, R, int need) {
             routes.GatedRoutePage(L::Fashionweek, eUIPage::UIShop,
                                   Utils::ToParameter(S::fashionWeek), need);
         }},
        {8, [](G& routes, R, int need) {
             routes.GatedRoutePage(L::FashionAcademy, eUIPage::UIShop,
                                   Utils::ToParameter(S::fashionAcademy), need);
         }},
        {9, [](G& routes, R route, int need) {
             const int payType = PayTypeOf(route.type_value);
             routes.GatedRoutePage(L::DesignJang, eUIPage::UIShop,
                                   Utils::ToParameter(S::potato, payType), need);
         }},
        {10, Member(&G::FollowEventJourneyExchange)},
        {11, [](G& routes, R, int) { routes.JoinCheck(L::Gachashop); }},
        {12, Member(&G::FollowLuckyShopEvent)},
        {13, [](G& routes, R, int need) {
             // Types 13 to 17 open the same page and differ in the lock they ask for and the state
             // they pass. Picking the wanted wear is left to FocusDesign a frame later.
             routes.GatedRoutePage(L::DesignCraft, eUIPage::UIDesign,
                                   Utils::ToParameter(D::DesignCraft), need);
         }},
        {14, [](G& routes, R, int need) {
             routes.GatedRoutePage(L::DesignReform, eUIPage::UIDesign,
                                   Utils::ToParameter(D::Reform), need);
         }},
        {15, [](G& routes, R, int need) {
             routes.GatedRoutePage(L::DesignUpcycle, eUIPage::UIDesign,
                                   Utils::ToParameter(D::Upcycle), need);
         }},
        // The workshop crafts one at a time: the needed count is not passed on.
        {16, [](G& routes, R, int) {
             routes.GatedRoutePage(L::DesignJang, eUIPage::UIDesign,
                                   Utils::ToParameter(D::JangWorkshop), 1);
         }},
        {17, [](G& routes, R, int need) {
             routes.GatedRoutePage(L::CraftSoul, eUIPage::UIDesign,
                                   Utils::ToParameter(D::SoulRealization), need);
         }},
    });
}

// The route types from 18 on: the closet, the in-app shop and the events.
void GetRouteManager::AddContentFollowers(FollowTable& rows) {
    using G = GetRouteManager;
    using R = const GetRouteData&;
    using L = eLimitedContents;
    rows.insert({
        {18, [](G& routes, R, int) { routes.RoutePage(eUIPage::UICloset, {}, 1); }},
        // A route entry that never cuts the history and needs no focus.
        {19, [](G& routes, R route, int) {
             // Value 0 stands for the Event category; another value is cast as it is, so 3 opens
             // the category numbered 3.
             const auto category = route.type_value == 0
                                       ? UIInAppShop::eCategory::Event
                                       : static_cast<UIInAppShop::eCategory>(route.type_value);
             routes.OpenRoutePage(eUIPage::UIInAppShop, Utils::ToParameter(category));
         }},
        {20, [](G& routes, R, int) { routes.RoutePage(eUIPage::UIVip, {}, 1); }},
        {22, Member(&G::FollowBingo)},
        {23, Member(&G::FollowAttendance)},
        {24, [](G& routes, R route, int) {
             // The page takes the set id and a list holding just that id: value 7 gives 7 and {7}.
             // The history is cut, but there is no follow-up because the parameters already name
             // the set.
             routes.OpenRoutePage(
                 eUIPage::UICollectionSetDetail,
                 Utils::ToParameter(route.type_value, std::vector<int>{route.type_value}));
             routes.CheckGetRouteUIBaseInfoList();
         }},
        {25, Member(&G::FollowDailyMission)},
        {26, Member(&G::FollowSeasonPass)},
        {27, Member(&G::FollowEventCharge)},
        {28, Member(&G::FollowEventQuiz)},
        {29, Member(&G::FollowEventDice)},
        {30, Member(&G::FollowItemSelect)},
        {31, [](G& routes, R, int) { routes.JoinCheck(L::Fashionweek); }},
        {32, Member(&G::FollowFashionWeekEvent)},
        {33, [](G& routes, R route, int need) {
             // Tested before FollowClubCraft so that a player without a club gets the toast and no
             // request is sent.
             if (!Data().serverUserClubMember) {
                 routes.Toast("club_craft_get_route_error");
                 return;
             }
             routes.FollowClubCraft(route, need);
         }},
        {35, Member(&G::FollowSecretLab)},
        {36, Member(&G::FollowWelcomeMission)},
        {37, Member(&G::FollowStyleArenaEvent)},
        {38, [](G&, R route, int) {
             // The hub makes the whole move: value 0 leads to TheatreGarden, any other to Theatre.
             // No route entry is added here, so there is nothing to cut or to focus.
             ContentsMoveManager::Instance().MoveContents(route.type_value == 0
                                                              ? eMoveContents::TheatreGarden
                                                              : eMoveContents::Theatre);
         }},
    });
}

void GetRouteManager::FollowRoute(const GetRouteData& route, int needCount) {
    const FollowTable& table = Followers();
    // A type without a row falls through silently, with neither a toast nor a log line.
    const auto follower = table.find(route.type);
    if (follower != table.end()) {
        follower->second(*this, route, needCount);
    }
}

void GetRouteManager::JoinCheck(eLimitedContents content) {
    // The callback receives the content alone, not the route. That content is how
    // RequestContentsJoinCheckCallBack tells route type 11 from type 31.
    UIManager::Instance().CheckContentsJoinable(
        content, [this](eLimitedContents passed) { RequestContentsJoinCheckCallBack(passed); });
}

// ---- the route types that decide before they move ----

void GetRouteManager::FollowEventJourneyChapter(const GetRouteData& route, int) {
    const auto& journeys = Tables().eventJourneyDataDic;
    // The journey is found through the route's thing: its item_id must equal set_id. type_value
    // plays no part in this choice.
    const auto journey = std::find_if(journeys.begin(), journeys.end(), [&](const auto& row) {
        return row.second.item_id == route.set_id;
    });
    // The end iterator is tested first because the other two tests dereference it. The end time
    // must lie strictly after now, so a journey ending at this very moment is already refused.
    if (journey == journeys.end() || journey->second.id == 0 ||
        !(journey->second.GetEndTime() > Now())) {
        SetToastPopup();
        return;
    }
    Net().RequestGetEventJourneyChapter([this](const ParameterArray& results) {
        const boost::json::value& msg = Msg(results);
        // The chapter store takes the message part, the journey store the whole envelope. Both are
        // filled before ChapterMove opens the page.
        Data().InitServerChapterData(msg, false, 0);
        Data().InitServerEventJourney(Answer(results));
        // The chapter to open is the one the server names under user_chapter, not one from the
        // route row. The follow-up gets a count of 1.
        ChapterMove(answer::Int(answer::Key(answer::Key(msg, "user_chapter"), "chapter_id")), 1);
    });
}

void GetRouteManager::FollowLabyrinthStage(const GetRouteData& route, int needCount) {
    const StoryTables::StageData* stage = Stage(route.type_value);
    // Stage row, chapter record and stage record are looked up in turn, and a miss at any step
    // leaves record null for the single refusal below.
    const ServerUserChapterData* chapter =
        stage != nullptr ? UserChapter(stage->chapter_id) : nullptr;
    const ServerStageData* record = nullptr;
    if (chapter != nullptr) {
        const auto found = chapter->stageDataDic.find(route.type_value);
        record = found != chapter->stageDataDic.end() ? &found->second : nullptr;
    }
    // A non-null record implies that the stage row was found, which is why stage can be
    // dereferenced at the end without a test of its own.
    if (record == nullptr || record->is_open != "Y") {
        SetToastPopup();
        return;
    }
    ChapterMove(stage->chapter_id, needCount);
}

void GetRouteManager::FollowLuckyShopEvent(const GetRouteData& route, int) {
    const DateTime now = Now();
    const auto& seasons = Tables().shopEventDurationDataList;
    // Both ends are exclusive: the shop is refused at the exact start and at the exact end. When
    // several rows fit, the first one is used.
    const auto season = std::find_if(seasons.begin(), seasons.end(), [&](const auto& row) {
        return row.lucky_shop_id == route.type_value && row.start_datetime < now &&
               now < row.end_datetime;
    });
    if (season == seasons.end()) {
        Toast("server_error_20004");
        return;
    }
    // The shop id is copied into the callback, so the iterator into the table is not needed when
    // the answer arrives.
    Net().RequestGetinfoGachaShop([this, shop = season->lucky_shop_id](
                                      const ParameterArray& results) {
        Data().InitServerGachaShopData(Answer(results));
        // The stack is emptied before the page opens and the page is not a route entry, so there
        // is no route history to cut here.
        UIManager::Instance().ClearUIBaseInfo();
        OpenRoutePage(eUIPage::UIGachaShop, Utils::ToParameter(shop), false);
    });
}

void GetRouteManager::FollowBingo(const GetRouteData&, int) {
    Net().RequestBingoInfo([this](const ParameterArray& results) {
        // An answer without user_bingo_data hands JSON null to the store, and the page opens all
        // the same.
        const boost::json::value* bingo = answer::Key(Msg(results), "user_bingo_data");
        Data().InitBingoData(bingo != nullptr ? *bingo : NullValue());
        OpenRoutePage(eUIPage::UIEventBingo, {});
        CheckGetRouteUIBaseInfoList();
    });
}

void GetRouteManager::FollowDailyMission(const GetRouteData&, int) {
    Net().RequestDailyMissionList([](const ParameterArray& results) {
        // The lobby comes first, then the new data, then the side menu marks, which are refreshed
        // after the data so that they do not reflect the old missions. The running mission popup
        // is ended before the daily mission popup is added.
        ContentsMoveManager::Instance().MoveMainLobby();
        Data().InitDailyMissionData(Answer(results));
        RefreshSideMenuNewMarks();
        AchievementEventManager::Instance().MissionPopupForcedTermination();
        if (UIManager::Instance().AddPopup(eUIPopup::UIPopupDailyMission, {}, false) == nullptr) {
            engine::Log::Warning(kTag, "no popup built for UIPopupDailyMission");
        }
    });
}

void GetRouteManager::FollowEventCharge(const GetRouteData& route, int) {
    const auto& seasons = Tables().rechargeEventSeasonDataList;
    // The first row with the event's id decides; later rows for the same event are not looked at.
    const auto season = std::find_if(seasons.begin(), seasons.end(), [&](const auto& row) {
        return row.event_id == route.type_value;
    });
    // An event that no season row names is not refused: its popup decides.
    if (season != seasons.end() && !season->IsPlaySeason()) {
        SetToastEventEnd();
        return;
    }
    LobbyAndPopup(eUIPopup::UIPopupEventChargeInfo, Utils::ToParameter(route.type_value), true);
}

void GetRouteManager::FollowEventQuiz(const GetRouteData& route, int) {
    const auto& seasons = Tables().eventQuizSeasonDic;
    const auto season = seasons.find(route.type_value);
    // A season missing from the table is a data error and is only logged. A season that is over is
    // an ordinary refusal and gets the toast.
    if (season == seasons.end()) {
        engine::Log::Error(kTag, "can not found quiz season : " + std::to_string(route.type_value));
        return;
    }
    if (!season->second.IsPlaySeason()) {
        SetToastEventEnd();
        return;
    }
    Net().RequestGetEventQuiz([this](const ParameterArray& results) {
        Data().InitServerEventQuizData(Answer(results));
        // Opened as a route entry, but without a cut of its own: the entry counts the next time a
        // route calls CheckGetRouteUIBaseInfoList.
        OpenRoutePage(eUIPage::UIEventQuizMain, {});
    });
}

void GetRouteManager::FollowEventDice(const GetRouteData& route, int) {
    const auto& seasons = Tables().eventDiceSeasonDic;
    const auto season = seasons.find(route.type_value);
    if (season == seasons.end()) {
        engine::Log::Error(kTag, "can not found dice season : " + std::to_string(route.type_value));
        return;
    }
    if (!season->second.IsPlaySeason()) {
        SetToastEventEnd();
        return;
    }
    // The handler does not read the answer; its arrival is just the signal to open the page.
    Net().RequestGetEventMarble(
        [this](const ParameterArray&) { OpenRoutePage(eUIPage::UIEventDicegame, {}); });
}

void GetRouteManager::FollowFashionWeekEvent(const GetRouteData& route, int) {
    const auto& seasons = Tables().fashionWeekEventSeasonList;
    // One running row with the season id is enough. A season that is not listed at all is refused
    // with the same toast as one that has ended.
    const bool running = std::any_of(seasons.begin(), seasons.end(), [&](const auto& row) {
        return row.season_id == route.type_value && row.IsPlaySeason();
    });
    if (!running) {
        SetToastEventEnd();
        return;
    }
    OpenRoutePage(eUIPage::UISuperKDetail, Utils::ToParameter(route.type_value));
    // The history is not cut here. The count is a placeholder value of 1, as the follow-up of type
    // 32 does not use it.
    StartFollowUp(1);
}

void GetRouteManager::FollowWelcomeMission(const GetRouteData&, int) {
    const auto& info = Data().welcomeMissionInfo;
    // Missing mission info and an unreadable start date both end as no value, which is refused
    // below like an expired event. With a start of 1 March 00:00:00 the last accepted moment is 8
    // March 23:59:59: eight days on is 9 March 00:00:00, less one second, and equality still
    // passes.
    const auto start = info ? DateTime::TryParse(info->start_date) : std::nullopt;
    // The welcome missions run eight days from their start, less a second.
    if (!start || Now() > start->AddDays(kWelcomeMissionDays).AddSeconds(-1)) {
        SetToastPopup_EndedEvent();
        return;
    }
    Net().RequestGetWelcomeMission([this](const ParameterArray&) {
        LobbyAndPopup(eUIPopup::UIPopupWelcomeMission,
                      Utils::ToParameter(UIPopupWelcomeMission::PopupData{}), true);
    });
}

void GetRouteManager::FollowStyleArenaEvent(const GetRouteData& route, int) {
    const auto& seasons = Tables().styleArenaEventSeasonList;
    // Takes the first row of the season. An unknown season and an ended one show the same toast,
    // but the unknown one is logged too.
    const auto season = std::find_if(seasons.begin(), seasons.end(),
                                     [&](const auto& row) { return row.season == route.type_value; });
    if (season == seasons.end()) {
        engine::Log::Error(kTag, "can not found season id : " + std::to_string(route.type_value));
        SetToastPopup_EndedEvent();
        return;
    }
    if (!season->IsPlaySeason()) {
        SetToastPopup_EndedEvent();
        return;
    }
    ContentsMoveManager::Instance().MoveContents(eMoveContents::StyleArenaEvent);
}

void GetRouteManager::RequestContentsJoinCheckCallBack(eLimitedContents contents) {
    if (contents == eLimitedContents::Gachashop) {
        const auto& machines = Tables().vendingDic;
        // The machine comes from typeValue as it stands when the check answers, since the callback
        // is given only the content. Whatever changes that member while the check is pending
        // changes the machine opened.
        const auto machine = machines.find(typeValue);
        const DateTime now = Now();
        // Both dates are exclusive, and a machine missing from the table gets the same refusal as
        // one outside its dates.
        if (machine == machines.end() || !(machine->second.StartDate() < now) ||
            !(now < machine->second.EndDate())) {
            SetToastPopup();
            return;
        }
        OpenRoutePage(eUIPage::UIVendingShop, {}, false);
        StartFollowUp(1);
        return;
    }
    if (contents == eLimitedContents::Fashionweek) {
        // In the Calculate state another request supplies the data and the page is opened as a
        // plain entry. In the other states the page is a route entry. Neither way starts a
        // follow-up.
        if (Data().GetFashionweekState().seasonState == eSeasonContentsState::Calculate) {
            Net().RequestFashionWeekResData([this](const ParameterArray& results) {
                Data().InitFashionWeekDummyData(Answer(results));
                OpenRoutePage(eUIPage::UIFashionWeekReady, {}, false);
            });
            return;
        }
        Net().RequestFashionWeek([this](const ParameterArray& results) {
            // This store takes the text of slot 0, not the JSON envelope that the other callbacks
            // pass on.
            Data().InitFashionWeekData(UIParam::Text(results, 0));
            OpenRoutePage(eUIPage::UIFashionWeekReady, {});
        });
    }
}

void GetRouteManager::FollowStage(const GetRouteData& route, int needCount) {
    const StoryTables::StageData* stage = Stage(route.type_value);
    const auto& chapters = Tables().chapterDataDic;
    // chapters.end() doubles as "no stage", so the test below catches a missing stage, chapter row
    // or player record with one toast.
    const auto chapterRow = stage != nullptr ? chapters.find(stage->chapter_id) : chapters.end();
    const ServerUserChapterData* user = stage != nullptr ? UserChapter(stage->chapter_id) : nullptr;
    if (stage == nullptr || chapterRow == chapters.end() || user == nullptr) {
        SetToastPopup();
        return;
    }
    const int chapterId = stage->chapter_id;

    if (stage->stage_type == StoryTables::StageData::kSubStageType) {
        // A sub stage first needs enough badges for the chapter; the further condition depends on
        // whether it is the chapter's first sub stage.
        bool open = user->badges >= chapterRow->second.sub_open_cnt;
        if (open && stage->stage_num == 1) {
            // The first sub stage hangs on a main stage. With parent 5 the player's
            // current_stage_num must be at least 6, meaning past the parent and not merely at it.
            // If no sub stage row is found, parent stays 0 and any positive stage number passes.
            int parent = 0;
            const auto& subStages = Tables().subStageDataDic();
            if (const auto list = subStages.find(chapterId); list != subStages.end()) {
                for (const auto& sub : list->second) {
                    if (sub.id == stage->id) {
                        parent = sub.parent_stage_num;
                        break;
                    }
                }
            }
            open = user->current_stage_num > parent;
        } else if (open) {
            // Later sub stages go by the player's own sub stage number: sub stage 3 opens once
            // current_sub_stage_num is 3.
            open = user->current_sub_stage_num >= stage->stage_num;
        }
        if (!open) {
            SetToastPopup();
            return;
        }
        // For a sub stage any held stage record is enough to open the chapter directly. The main
        // stage branch below asks for more.
        if (!user->stageDataDic.empty()) {
            ChapterMove(chapterId, needCount);
        } else {
            LoadChapterThenMove(chapterId, needCount);
        }
        return;
    }

    if (user->is_open == "N" || user->current_stage_num < stage->stage_num) {
        SetToastPopup();
        return;
    }
    // The records mix main and sub stages, so only the main ones are counted; sub records would
    // otherwise make an incomplete chapter look complete.
    int mainStages = 0;
    for (const auto& [stageId, record] : user->stageDataDic) {
        const StoryTables::StageData* row = Stage(stageId);
        if (row != nullptr && row->stage_type == StoryTables::StageData::kMainStageType) {
            ++mainStages;
        }
    }
    // At current stage 8, eight main records open the chapter directly, while seven mean that the
    // chapter is requested from the server first.
    if (mainStages >= user->current_stage_num) {
        ChapterMove(chapterId, needCount);
    } else {
        LoadChapterThenMove(chapterId, needCount);
    }
}

void GetRouteManager::FollowEventJourneyExchange(const GetRouteData& route, int) {
    const auto& journeys = Tables().eventJourneyDataDic;
    const auto journey = journeys.find(route.type_value);
    if (journey == journeys.end()) {
        engine::Log::Error(kTag, "can not found event journey id : " +
                                     std::to_string(route.type_value));
        SetToastPopup();
        return;
    }
    // Held by value because the whole list is moved into the page's parameters below. The group
    // test has to come before that move, as rows must not be read afterwards.
    std::vector<StoryTables::EventJourneyExchangeData> rows = Tables().GetCurrentExchangeShop();
    // No current rows at all means the event is over. Rows without the journey's own group get the
    // route's message and a log line instead.
    if (rows.empty()) {
        SetToastEventEnd();
        return;
    }
    const int group = journey->second.exchange_id;
    const bool hasGroup = std::any_of(rows.begin(), rows.end(),
                                      [group](const auto& row) { return row.exchange_group == group; });
    if (!hasGroup) {
        engine::Log::Error(kTag, "can not found event journey id : " +
                                     std::to_string(route.type_value));
        SetToastPopup();
        return;
    }
    // The page receives every current row, not only the journey's group.
    OpenRoutePage(eUIPage::UIExchangeShop, Utils::ToParameter(CurrentPage(), std::move(rows)));
    // The page parameter was built from CurrentPage before the new entry went on the stack, so it
    // names the page the player came from.
    CheckGetRouteUIBaseInfoList();
    StartFollowUp(1);
}

void GetRouteManager::FollowAttendance(const GetRouteData& route, int) {
    // The request goes out before the wear is checked, so a refusal comes only with the answer.
    // The wear id is copied because the route reference must not be kept.
    Net().RequestAttendance([this, wearId = route.set_id](const ParameterArray& results) {
        const auto& sets = Tables().attWearSetDataDic;
        // Only the set with key 1 is searched. The wear must sit in one of its slots; a missing
        // set counts as not offered.
        const auto set = sets.find(1);
        bool offered = false;
        if (set != sets.end()) {
            for (const auto& [slot, id] : ListWearSlots(set->second, kWearTypeOrder)) {
                if (id == wearId) {
                    offered = true;
                    break;
                }
            }
        }
        if (!offered) {
            SetToastPopup_EndedEvent();
            return;
        }
        // Reached only for an offered wear: a refused route leaves the stored attendance data and
        // the screen as they were.
        Data().InitServerAttendanceData(Answer(results));
        LobbyAndPopup(eUIPopup::UIPopupAttendance2, Utils::ToParameter(false), false);
    });
}

void GetRouteManager::FollowSeasonPass(const GetRouteData& route, int) {
    const auto& schedules = Tables().seasonPassScheduleDataDic;
    const auto schedule = schedules.find(route.type_value);
    if (schedule == schedules.end()) {
        engine::Log::Error(kTag, "can not found season pass schedule : " +
                                     std::to_string(route.type_value));
        return;
    }
    // The end is inclusive here: a pass whose end time equals now is still accepted.
    if (schedule->second.GetEndTime() < Now()) {
        SetToastEventEnd();
        return;
    }
    const MissionTables::SeasonPassSchedule* current = nullptr;
    // The route's schedule has only shown that its pass is not over. The page is opened with the
    // schedule current now, which need not be the same row.
    if (!Tables().GetCurrentSeasonPassSchedule(current) || current == nullptr) {
        Toast("txt_event_finish");
        return;
    }
    // Tested before the request, so a season without reward rows ends with a log line and opens no
    // page.
    if (!Tables().seasonPassRewardDataDic.contains(current->season_id)) {
        engine::Log::Error(kTag, "can not found season reward data : " +
                                     std::to_string(current->season_id));
        return;
    }
    // current points into the tables, so the row is copied into the callback. The page is not a
    // route entry, yet the cut still runs on the entries already in the stack.
    Net().RequestGetSeasonPass([this, row = *current](const ParameterArray&) {
        OpenRoutePage(eUIPage::UISeasonPass, Utils::ToParameter(row), false);
        CheckGetRouteUIBaseInfoList();
    });
}

void GetRouteManager::FollowItemSelect(const GetRouteData& route, int needCount) {
    int ticketId = 0;
    int rowId = 0;
    int perTicket = 0;
    // The first ticket row that offers the wanted thing supplies the ticket, the row id for the
    // popup and the yield per ticket. Without a match all three stay 0.
    for (const auto& [id, row] : Tables().itemSelectTicketDataDic) {
        if (row.select_obj_id == route.set_id) {
            ticketId = row.ticket_id;
            rowId = row.id;
            perTicket = row.select_obj_cnt;
            break;
        }
    }
    const int owned = Data().GetUserItemCount(eUserItemType::item, ticketId);
    if (owned == 0) {
        SetToastPopup();
        return;
    }
    int count = 0;
    // A needed count of 0 skips the division and its check on the yield, and the popup opens with
    // a count of 0.
    if (needCount != 0) {
        // A ticket row that yields nothing would ask for an infinite number of tickets.
        if (perTicket <= 0) {
            engine::Log::Error(kTag, "item select ticket " + std::to_string(rowId) +
                                         " yields no item (select_obj_cnt " +
                                         std::to_string(perTicket) + ")");
            SetToastPopup();
            return;
        }
        // Rounds up so that the tickets cover the need: 7 wanted at 3 per ticket is 2.33, so 3
        // tickets. The float casts matter, since integer division would give 2 before the
        // rounding. With only 2 owned, the std::min below lowers the count to 2.
        count = static_cast<int>(
            std::ceil(static_cast<float>(needCount) / static_cast<float>(perTicket)));
    }
    if (UIManager::Instance().AddPopup(
            eUIPopup::UIPopupShopPurchase,
            Utils::ToParameter(UIPopupShopPurchase::eType::itemSelect, rowId,
                               std::min(owned, count)),
            false) == nullptr) {
        engine::Log::Warning(kTag, "no popup built for UIPopupShopPurchase");
    }
}

void GetRouteManager::FollowClubCraft(const GetRouteData& route, int needCount) {
    // Stays 0 when no design rewards the wear. The page is opened in that case too, and the design
    // is treated as undeveloped unless a record carries that id.
    int designId = 0;
    for (const auto& [id, row] : Tables().clubCraftDataDic) {
        if (row.reward_wear_id == route.set_id) {
            designId = row.id;
            break;
        }
    }
    Net().RequestGetClubCraft([this, designId, wearId = route.set_id,
                               needCount](const ParameterArray& results) {
        // Slot 0 is expected to hold a parsed RecvClubCraftGetData rather than JSON. Without it
        // the stored club craft data stays as it was and the page still opens.
        if (const auto* craft = UIParam::Get<RecvClubCraftGetData>(results, 0)) {
            Data().InitServerClubCraftData(*craft);
        }
        OpenRoutePage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::ClubCraft));
        CheckGetRouteUIBaseInfoList();
        // No frame wait: the page is focused as soon as it is built.
        auto* design = LiveTarget<IGetRouteDesignTarget>(eUIPage::UIDesign);
        if (design == nullptr) {
            return;
        }
        // Stays false both for a design without a record and for one whose complete_yn is not "Y".
        bool developed = false;
        for (const auto& [id, record] : Data().serverClubCraftDevDataDic) {
            if (record.dev_id == designId) {
                developed = record.complete_yn == "Y";
                break;
            }
        }
        // State and category are set before the last step, which acts on one design within them. A
        // developed design opens the wear's popup with the needed count; an undeveloped one is
        // only focused in the development state.
        design->SetDevState(!developed);
        design->onClickCategory(WearType(wearId));
        if (developed) {
            design->OpenIteminfoPopup(wearId, true, needCount);
        } else {
            design->ClubCraftDesignFocus(designId);
        }
    });
}

void GetRouteManager::FollowSecretLab(const GetRouteData& route, int needCount) {
    UIDesign::eSecretLabTab tab = UIDesign::eSecretLabTab::potion;
    // Value 0 names no recipe: the potion tab opens without any check, and the follow-up adds no
    // popup.
    if (route.type_value != 0) {
        const auto& recipes = Tables().secretLabRecipeList;
        const auto recipe = recipes.find(route.type_value);
        if (recipe == recipes.end()) {
            engine::Log::Error(kTag, "can not found recipe id : " + std::to_string(route.type_value));
            SetToastPopup();
            return;
        }
        if (recipe->second.GetShowType() == CraftTables::SecretLabRecipe::eShowType::period) {
            const DateTime now = Now();
            // Both dates are inclusive, so the recipe is usable at its exact start and end.
            // Recipes of another show type skip the date test.
            if (!(recipe->second.GetStartDate() <= now) || !(now <= recipe->second.GetEndDate())) {
                SetToastPopup();
                return;
            }
        }
        tab = UIDesign::eSecretLabTab::study;
    }
    OpenRoutePage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::SecretLab, 0, tab), false);
    // The page is a plain entry and the history is left alone. For a recipe the follow-up puts its
    // craft popup over the page with the needed count.
    StartFollowUp(needCount);
}

// ---- follow-ups ----

engine::Routine GetRouteManager::CoSetGetPathUI(int needCount) {
    // The page was added in the frame that started this routine; focusing waits for the next one.
    co_await engine::NextFrame{};
    // Read after the wait, so it is the route current at wake-up. The copy keeps the rest of the
    // routine on one row even if a page call below starts another route.
    const GetRouteData route = currentRoute;
    switch (route.type) {
        case 2:
        case 3:
        case 4:
            if (auto* chapter = LiveTarget<IGetRouteChapterTarget>(eUIPage::UIChapter)) {
                // Only a wear (set_kind 2) is announced as needed, and before the stage popup
                // opens, so the page already knows it by then.
                if (route.set_kind == 2) {
                    chapter->SetNeedWearData(route.set_id, needCount);
                }
                chapter->ShowInfoPopup(route.type_value);
            }
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            if (auto* shop = LiveTarget<IGetRouteShopTarget>(eUIPage::UIShop)) {
                shop->InitByGetRouteManager(route.type_value, needCount);
            }
            break;
        case 10:
            FocusExchangeShop();
            break;
        case 11: {
            const UIManager::BaseInfoPtr current = UIManager::Instance().GetCurrentUIBaseInfo();
            // Found by its interface alone, whatever kind of page is on top. Another page is
            // passed over without the log line that LiveTarget would write.
            auto* vending = current ? dynamic_cast<IGetRouteVendingShopTarget*>(
                                          current->pageInstance.Get())
                                    : nullptr;
            if (vending != nullptr) {
                vending->OnSelectTabById(route.type_value);
            }
            break;
        }
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            FocusDesign(needCount);
            break;
        case 18:
            if (auto* closet = LiveTarget<IGetRouteClosetTarget>(eUIPage::UICloset)) {
                closet->OnClickBatchDisassembleBtn();
            }
            break;
        case 20:
            if (auto* vip = LiveTarget<IGetRouteVipTarget>(eUIPage::UIVip)) {
                vip->SetVIPUI(route.type_value);
            }
            break;
        case 32:
            // The route must still be in the table at this point, although the focus itself uses
            // the copied row.
            if (FindRoute(routeDataId) != nullptr) {
                if (auto* detail = LiveTarget<IGetRouteSuperKDetailTarget>(eUIPage::UISuperKDetail)) {
                    detail->GetRouteClick(route.set_id);
                }
            }
            break;
        case 35:
            // The && order matters: with value 0 AddPopup is not called, and the warning is
            // written only when a popup was asked for and not built.
            if (route.type_value != 0 &&
                UIManager::Instance().AddPopup(
                    eUIPopup::UIPopupDesignCraft,
                    Utils::ToParameter(UIPopupDesignCraft::Type::SecretLabStudy, route.type_value,
                                       needCount),
                    true) == nullptr) {
                engine::Log::Warning(kTag, "no popup built for UIPopupDesignCraft");
            }
            break;
        default:
            break;
    }
}

void GetRouteManager::FocusDesign(int needCount) {
    // Things other than wears have no category to pick, so the design page stays as it opened.
    if (currentRoute.set_kind != 2) {
        return;
    }
    if (auto* design = LiveTarget<IGetRouteDesignTarget>(eUIPage::UIDesign)) {
        // The category is chosen first, so that the item popup opens over the list the wear
        // belongs to. A wear missing from the table selects category 0.
        design->onClickCategory(WearType(currentRoute.set_id));
        design->OpenIteminfoPopup(currentRoute.set_id, true, needCount);
    }
}

void GetRouteManager::FocusExchangeShop() {
    // Uses the last list made by GetCurrentRouteData, not currentRoute. If that list has been
    // refilled for another thing since, the route is not found and the page stays unfocused.
    const auto listed = std::find_if(routeDataList.begin(), routeDataList.end(),
                                     [this](const auto& row) { return row.id == routeDataId; });
    if (listed == routeDataList.end()) {
        engine::Log::Warning(kTag, "route " + std::to_string(routeDataId) +
                                       " is not in the last route list");
        return;
    }
    // A reference into the shared list: nothing in the loop below may call GetCurrentRouteData
    // while it is in use.
    const GetRouteData& route = *listed;
    const TableManager& tables = Tables();
    const auto journey = tables.eventJourneyDataDic.find(route.type_value);
    if (journey == tables.eventJourneyDataDic.end()) {
        return;
    }
    const bool isWear = route.set_kind == 2;
    for (const auto& [id, row] : tables.eventJourneyExchangeDataDic) {
        // The path runs from the journey's exchange_id to the exchange rows of that group, then
        // through reward_id to the reward. The reward must give the wanted thing, compared by
        // wear_id or item_id according to the route's kind.
        if (row.exchange_group != journey->second.exchange_id) {
            continue;
        }
        const auto reward = tables.rewardDataDic.find(row.reward_id);
        if (reward == tables.rewardDataDic.end()) {
            continue;
        }
        const int given = isWear ? reward->second.wear_id : reward->second.item_id;
        if (given != route.set_id) {
            continue;
        }
        // Looked up only once a row matches, so a thing that is not on offer does not cause a
        // warning about the page.
        auto* shop = LiveTarget<IGetRouteExchangeShopTarget>(eUIPage::UIExchangeShop);
        if (shop == nullptr) {
            return;
        }
        const eRewardType kind = isWear ? eRewardType::Wear : eRewardType::Item;
        const int owned = Data().GetUserItemCount(
            isWear ? eUserItemType::wear : eUserItemType::item, route.set_id);
        // The category is set before SetInitUI, and the purchase popup comes last, over the page
        // already set up. The first matching row ends the search, so one popup opens even if
        // several rows give the same thing.
        shop->SetCurrentCategory(row.exchange_category);
        shop->SetInitUI();
        shop->OnClickCharacter();
        shop->OpenPurchasePopup(row.id, route.set_id, static_cast<int>(kind), owned);
        return;
    }
}
