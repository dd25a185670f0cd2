#pragma once
// The one road by which a menu or a page enters a content: menus by eContentsType
// (EnterContents), pages that jump by eMoveContents (MoveContents). Both end in a move handler,
// one per target, that passes the content's gate, asks the server for the content's data in a
// fixed order, stores each answer in DataManager and opens the content's page
// (UIManager::AddUIBaseInfo) or popup (UIManager::AddPopup) with its parameters.
//
// Contract:
// - A handler runs at once on the caller's stack; its requests are answered in later frames.
//   Nothing of a move is kept on the manager: each callback carries its own parameters, so two
//   moves in flight never share state, and neither is cancelled when the player goes elsewhere:
//   a late answer still opens its page, on top of whatever is current.
// - A refused move (a locked content, an event out of season) is a toast or a log line; the
//   player stays where they are. A request that fails shows the server client's error popup and
//   the move ends there, except where a handler says otherwise.
// - A page or popup whose template does not exist yet is logged by UIManager (the page entry is
//   still pushed); the hub then takes down its own loading indicators, so nothing waits on a page
//   that will never be built.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "core/AsyncTask.h"
#include "core/MonoSingleton.h"
#include "core/Utils.h"
#include "core/eContentsType.h"
#include "engine/routine.h"
#include "player/eLimitedContents.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "ui/IContentsMove.h"
#include "ui/eMoveContents.h"

class ContentsMoveManager : public MonoSingleton<ContentsMoveManager>, public IContentsMove {
public:
    // A move's parameters: positional like every page's, or none at all (a null array), which
    // several targets tell apart from an empty one.
    using MoveParam = IContentsMove::MoveParam;

    // The loading indicator of the own-room move, and the vending shop's, each up for at most
    // LOADING_TIMEOUT seconds.
    static constexpr const char* LOADING_TAG = "ContentsMoveLoading";
    static constexpr const char* VENDING_LOADING_TAG = "UIVendingShop_Init";
    static constexpr float LOADING_TIMEOUT = 10.0f;
    // The chapter the journey falls back to when the server says the asked one is not open.
    static constexpr int JOURNEY_FALLBACK_CHAPTER = 21100;
    static constexpr int CHAPTER_NOT_OPEN_CODE = 6001;

    void Init() override;

    // A menu entry: nothing when the content's bottom-menu row is locked; otherwise the content's
    // handler with the menu's default parameters where the caller gives none.
    void EnterContents(eContentsType contents, MoveParam param = std::nullopt) override;
    // A jump: the value's handler with `param` unchanged; a value without one logs
    // "CannotFound MoveContents function".
    void MoveContents(eMoveContents contents, MoveParam param = std::nullopt) override;
    // The unlock gate: a content still locked for the player toasts "contents_limit_txt_<id>";
    // one whose contents-limit row has a non-zero limit_condition asks the server first (never the
    // shops and bingo, 10000 to 10003); `callback` runs only when the gate passes.
    void ContentsJoinCheck(eLimitedContents type, std::function<void()> callback) override;
    // The page stack reset to one main-lobby entry, and the lobby page opened.
    void MoveMainLobby() override;

    // ---- guide-mission jump ----
    // How long, once no request is outstanding, the jump waits for its page to be live. A move
    // refused without a request (a locked content's toast) never brings the page, and a wait
    // without end would open a stale popup whenever the player later came to such a page.
    static constexpr double GUIDE_MISSION_WAIT_SECONDS = 5.0;
    // Called right after MoveContents by the mission lists and the theatre messenger: once no
    // request is outstanding, opens the goal's detail on the page the move entered. Design values
    // (DesignCraft, ClothReform, Upcycle, SoulRealization, JangWorkshop): on the live design page,
    // the category of wear `target`, then its crafting popup as a get-path request for `count`.
    // Journey: when the player's record of the chapter of stage `target` is there, the stage's
    // info popup on the live chapter page. Any other value ends once the network is idle.
    // The wait ends without opening anything when a page other than the one it waits for is
    // entered, or GUIDE_MISSION_WAIT_SECONDS of real time after the network went idle. The first
    // step runs at once, so a page opened by the move in the same call gets its popup in the same
    // frame. Each call runs its own wait.
    void GuideMissionWait(eMoveContents contents, int target, int count) override;

protected:
    void OnDestroy() override;

private:
    using Handler = void (ContentsMoveManager::*)(const MoveParam&);
    static Handler FindHandler(eMoveContents contents);
    using MenuEntry = std::function<void(ContentsMoveManager&, const MoveParam&)>;
    using MenuTable = tsl::ordered_map<eContentsType, MenuEntry>;
    static const MenuTable& MenuEntries();

    // ---- menu entries that decide before they move ----
    // Without parameters the player's own guestbook is asked for first.
    void EnterGuestbook(const MoveParam& param);
    // The first lucky-shop event in season, or the toast that none is.
    void EnterEventLuckyShop(const MoveParam& param);
    // The exchange shop of the running event journeys, or the toast that none runs.
    void EnterExchangeShop(const MoveParam& param);

    // ---- opening ----
    void OpenPage(eUIPage page, ParameterArray param);
    void OpenPopup(eUIPopup popup, ParameterArray param, bool kept);
    void DismissLoading();
    void Toast(const std::string& key);
    void RefreshSideMenuNewMarks();

    // ---- handlers reached by eMoveContents ----
    void MoveMainLobbyDressRoom(const MoveParam& param);
    void MoveInappShop(const MoveParam& param);
    void MoveLuckyShop(const MoveParam& param);
    void MoveStyleArena(const MoveParam& param);
    void MoveHonorCoinShop(const MoveParam& param);
    void MoveSkillCard(const MoveParam& param);
    void MoveFashionWeek(const MoveParam& param);
    void MovePrincessCoinShop(const MoveParam& param);
    void MoveShopSelect(const MoveParam& param);
    void MoveShop(const MoveParam& param);
    void MoveExhibitionShop(const MoveParam& param);
    void MovePotatoChipShop(const MoveParam& param);
    void MoveAtelier(const MoveParam& param);
    void MoveDesignCraft(const MoveParam& param);
    void MoveClothReform(const MoveParam& param);
    void MoveUpcycle(const MoveParam& param);
    void MoveSoulRealization(const MoveParam& param);
    void MoveJangWorkshop(const MoveParam& param);
    void MoveSecretLab(const MoveParam& param);
    void MoveStyleRecord(const MoveParam& param);
    void MoveDiary(const MoveParam& param);
    void MoveMagazine(const MoveParam& param);
    void MoveClub(const MoveParam& param);
    void MoveJourney(const MoveParam& param);
    void MoveEventJourney(const MoveParam& param);
    void MoveEventExchange(const MoveParam& param);
    void MoveCloset(const MoveParam& param);
    void MoveCollection(const MoveParam& param);
    void MoveFriends(const MoveParam& param);
    void MoveAmbassador(const MoveParam& param);
    void MoveChat(const MoveParam& param);
    void MoveMailBox(const MoveParam& param);
    void MoveBingo(const MoveParam& param);
    void MoveAchievement(const MoveParam& param);
    void MoveJangFriendDiary(const MoveParam& param);
    void MoveEventQuiz(const MoveParam& param);
    void MoveEventDice(const MoveParam& param);
    void MoveDailyMission(const MoveParam& param);
    void MoveEventPage(const MoveParam& param);
    void MoveEventLuckyShop(const MoveParam& param);
    void MoveRoulette(const MoveParam& param);
    void MoveFashionWeekEvent(const MoveParam& param);
    void MoveSeasonPass(const MoveParam& param);
    void MoveEventRecharge(const MoveParam& param);
    void MoveWishList(const MoveParam& param);
    void MoveEventCraft(const MoveParam& param);
    void MoveGuideMission(const MoveParam& param);
    void MoveVIP(const MoveParam& param);
    void MoveBeginningAttendance(const MoveParam& param);
    void MoveAttendance(const MoveParam& param);
    void MoveMileageShop(const MoveParam& param);
    void MoveDispatch(const MoveParam& param);
    void MoveAmbassadorTopRank(const MoveParam& param);
    void MoveAmbassadorTopRankList(const MoveParam& param);
    void MoveAmbassadorTopRankDetail(const MoveParam& param);
    void MoveTraining(const MoveParam& param);
    void MoveStyleArenaEvent(const MoveParam& param);
    void MoveTheatre(const MoveParam& param);
    void MoveTheatreGarden(const MoveParam& param);
    void MoveMyspaceInterior(const MoveParam& param);
    void MoveMyspaceInventory(const MoveParam& param);
    void MoveMyspaceVisitRoom(const MoveParam& param);

    // ---- handlers reached only from EnterContents ----
    void MoveDressroom(const MoveParam& param);
    void MoveJangsJourney(const MoveParam& param);
    void MoveVendingShop(const MoveParam& param);
    void MoveBrandZoneMain(const MoveParam& param);
    void MoveMyspaceGuestbook(const MoveParam& param);
    void MoveWelcomeMission(const MoveParam& param);
    void MoveSequentialEvent(const MoveParam& param);

    // ---- shared steps ----
    // The diary (true) or the magazine (false): its pages asked for, stored, and the diary page
    // opened on that side.
    void GetDiaryData(bool isDiary);

    // ---- guide-mission jump ----
    engine::Routine CoGuideMissionWait(eMoveContents contents, int target, int count);

    // Cancelled when the manager goes, so the own-room load applies nothing afterwards.
    CancellationTokenSource lifetime_;
};
