#pragma once
// The where-to-get routes: where a wear, an item or a personal-room prop can be obtained
// ("get_route.json", TableManager::getRouteDataDic), each route's button caption, and following a
// route: check that it is usable now, refuse with a toast when it is not, otherwise open its page
// (a route entry of the page stack), its popup, or hand over to the content hub, then focus the
// page on the wanted thing one frame later (GetRouteTargets.h). Also the route history of the page
// stack (cut at five route entries), the back and up captions of the top bar and the up action.
//
// Contract:
// - CheckAbleContents returns at once; a route that asks the server moves in a later frame, when
//   the answer arrives. A failed request shows the server client's error popup and the route ends
//   there, the stack unchanged. A refused route is a toast (or, for a missing table row, a log
//   line only); the player stays where they are and the get-path popup stays open.
// - The current route (routeDataId, type, typeValue) is written by every CheckAbleContents call
//   and type and typeValue by every GetRouteButtonText call; a route's server callbacks and its
//   follow-up read it when they run. While a request waits, the touch-blocking overlay keeps the
//   player from starting another route.
// - GetCurrentRouteData returns the manager's one list, emptied and refilled on every call.
// - WearRouteDic is built from the route table on first read and kept; Clear (the game reset,
//   after which the tables load again) forgets it, so it is never read from tables since replaced.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/MonoSingleton.h"
#include "core/Utils.h"
#include "engine/routine.h"
#include "player/eLimitedContents.h"
#include "tables/MenuTables.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/IGetRoutes.h"
#include "ui/eBatchDisassembleRoute.h"

class UIBaseInfo;

class GetRouteManager : public MonoSingleton<GetRouteManager>, public IGetRoutes {
public:
    using GetRouteData = MenuTables::GetRouteData;

    // The route entries at which the page stack's route history is cut.
    static constexpr int maxGetRouteCount = 5;

    void Clear() override;

    // ---- routes of a thing ----
    // The rows of the thing (kind and id) in table order: the manager's own list, refilled by the
    // next call.
    const std::vector<GetRouteData>& GetCurrentRouteData(eUserItemType userItemType, int itemId) override;
    // The caption of route `id`; empty for a route not in the table.
    std::string GetRouteButtonText(int id);
    // Follows route `id` for a thing of which the player still needs `needCount`.
    void CheckAbleContents(int id, int needCount) override;
    // Wear or prop id -> the bits of its route kinds.
    const tsl::ordered_map<int, eBatchDisassembleRoute>& WearRouteDic() override;
    // The wear has a route of the kinds the wish list recommends (stages, shops, making).
    bool IsRecommendSetWear(int wearId) override;

    // ---- the three refusals ----
    // The route's own message: "route_type_msg_type" + the route type (type 1: + "_" + value).
    void SetToastPopup();
    // "TXT_route_Event_End_Msg".
    void SetToastEventEnd();
    // "route_type_msg_type1_2".
    void SetToastPopup_EndedEvent();

    // The join check's answer for the vending (Gachashop) and fashion-week (Fashionweek) routes.
    void RequestContentsJoinCheckCallBack(eLimitedContents contents);
    // One frame after a route opened its page: the route type's focus on that page.
    engine::Routine CoSetGetPathUI(int needCount);

    // ---- route history and captions ----
    // Cuts the oldest stretch of route history when the stack holds five route entries or more.
    void CheckGetRouteUIBaseInfoList();
    // The up action: empties the page stack and opens a fresh main lobby (no parameters, not a
    // route entry, no popup reopening).
    void DeleteToPreGetRouteBaseInfo();
    // The caption of the back button: the name of the page below the top entry ("contentname_"
    // followed by its page name, the design page's state for a design page; "content_name_mission"
    // for the achievement page), or of the top page itself while its inner panel is shown; empty
    // while the stack holds fewer than two entries.
    std::string SetBackButtonPreInfo() const;
    // The caption of the up button: the main lobby's name.
    std::string GetUpButtonTargetPageName() const;

    // The route being followed.
    int RouteDataId() const { return routeDataId; }
    int Type() const { return type; }
    int TypeValue() const { return typeValue; }

private:
    // ---- following (GetRouteManagerRoutes.cpp) ----
    // One entry per route type: its check, its refusal and its move.
    using Follower = std::function<void(GetRouteManager&, const GetRouteData&, int)>;
    using FollowTable = tsl::ordered_map<int, Follower>;
    static const FollowTable& Followers();
    static void AddPageFollowers(FollowTable& rows);
    static void AddContentFollowers(FollowTable& rows);
    void FollowRoute(const GetRouteData& route, int needCount);
    void FollowStage(const GetRouteData& route, int needCount);
    void FollowEventJourneyChapter(const GetRouteData& route, int needCount);
    void FollowLabyrinthStage(const GetRouteData& route, int needCount);
    void FollowEventJourneyExchange(const GetRouteData& route, int needCount);
    void FollowLuckyShopEvent(const GetRouteData& route, int needCount);
    void FollowBingo(const GetRouteData& route, int needCount);
    void FollowAttendance(const GetRouteData& route, int needCount);
    void FollowDailyMission(const GetRouteData& route, int needCount);
    void FollowSeasonPass(const GetRouteData& route, int needCount);
    void FollowEventCharge(const GetRouteData& route, int needCount);
    void FollowEventQuiz(const GetRouteData& route, int needCount);
    void FollowEventDice(const GetRouteData& route, int needCount);
    void FollowItemSelect(const GetRouteData& route, int needCount);
    void FollowFashionWeekEvent(const GetRouteData& route, int needCount);
    void FollowClubCraft(const GetRouteData& route, int needCount);
    void FollowSecretLab(const GetRouteData& route, int needCount);
    void FollowWelcomeMission(const GetRouteData& route, int needCount);
    void FollowStyleArenaEvent(const GetRouteData& route, int needCount);
    // The content's join check, answered by RequestContentsJoinCheckCallBack.
    void JoinCheck(eLimitedContents content);
    // The content's unlock gate; a locked content shows its lock toast and the move is dropped.
    bool Unlocked(eLimitedContents content) const;
    void ChapterMove(int chapterId, int needCount);
    void LoadChapterThenMove(int chapterId, int needCount);
    // Opens page P through the page stack; `isGetRoute` marks it a route entry.
    void OpenRoutePage(eUIPage page, ParameterArray param, bool isGetRoute = true);
    // A route entry, then the history cut and the follow-up with `followUp`.
    void RoutePage(eUIPage page, ParameterArray param, int followUp);
    // The same behind the content's unlock gate.
    void GatedRoutePage(eLimitedContents content, eUIPage page, ParameterArray param,
                        int followUp);
    // The page stack reset to the lobby entry, a plain lobby page, then popup X.
    void LobbyAndPopup(eUIPopup popup, ParameterArray param, bool recorded);
    void StartFollowUp(int needCount);
    void Toast(const std::string& key) const;

    // ---- follow-ups ----
    void FocusExchangeShop();
    void FocusDesign(int needCount);

    const GetRouteData* FindRoute(int id) const;

    // The one list GetCurrentRouteData refills.
    std::vector<GetRouteData> routeDataList;
    // Built on first read.
    tsl::ordered_map<int, eBatchDisassembleRoute> wearRouteDic;
    bool wearRouteDicBuilt = false;
    int routeDataId = 0;
    int type = 0;
    int typeValue = 0;
    // The row of the route being followed, as it was when the route started: follow-ups and
    // callbacks read its kind and thing even when the table has moved on.
    GetRouteData currentRoute;
};
