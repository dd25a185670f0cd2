/*
 * Runs the lobby's entry steps one at a time from a queue: new-day setup, tutorial, attendance,
 * notices, season results, offers. Init fills the queue; NextFlow takes the front step, asks
 * CheckCondition whether it applies, and hands it to a Flow method. That method moves on by
 * calling NextFlow itself, or opens a popup or content and leaves the queue waiting. Steps that
 * need the server pair their answer handler with MoveOnWhenDropped through a shared flag, so a
 * request that never answers does not stall the queue. Day flags in engine::Settings, reset by
 * DayInit, limit how often the steps show.
 */
#include "lobby/MainLobbyFlowManager.h"

#include <chrono>
#include <string>

#include <boost/json/parse.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/DateTime.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "lobby/UIMainLobby.h"
#include "lobby/UIPopupNoticeContents.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "missions/UIPopupWelcomeMission.h"
#include "player/answers/MissionAnswers.h"
#include "tables/CommonConstants.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "MainLobbyFlow";

using Flow = MainLobbyFlowManager::eMainLobbyFlow;

int GetInt(const char* key, int fallback) {
    return engine::Settings::GetInt(key, fallback);
}
void SetInt(const std::string& key, int value) {
    engine::Settings::SetInt(key, value);
}

// Id 12 gives "Notice12". DayInit writes these keys, NoticeDueToday and FlowNotice read them, so
// the three must build the name the same way.
std::string NoticeKey(int id) {
    return "Notice" + std::to_string(id);
}

// Server time, used for day keys and season bounds. The personal shop windows are measured with
// HoursSince instead, which reads the device's clock.
DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

// The welcome-mission period: eight days from its start, less a second.
bool WelcomeMissionRuns() {
    // Without welcome-mission info there is no period to test, and the mission counts as not
    // running.
    const auto& info = DataManager::Instance().welcomeMissionInfo;
    if (!info) {
        return false;
    }
    // A start on day 1 at 00:00 gives day 9 at 00:00, less a second: day 8 at 23:59:59. That last
    // second still counts, since the test below is "not later than end".
    const DateTime end = DateTime::ParseTolerant(info->start_date).AddDays(8).AddSeconds(-1);
    return !(Now() > end);
}

// The ambassador season in play, else the next one, else 0.
int AmbassadorSeasonId() {
    const DateTime now = Now();
    int next = 0;
    for (const auto& [id, season] : TableManager::Instance().ambassadorSeasonDic) {
        const DateTime start = season.GetStartDate();
        // Both ends are inclusive. A season in play wins at once, even when a future one was
        // already noted in next.
        if (start <= now && now <= season.GetEndDate()) {
            return id;
        }
        // Keeps the first future season met in the dictionary's iteration order, not the one with
        // the earliest start, and goes on looking in case a later row is in play.
        if (next == 0 && start > now) {
            next = id;
        }
    }
    return next;
}

bool AmbassadorSeasonInPlay(int id) {
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto season = seasons.find(id);
    // An unknown id, such as the 0 that AmbassadorSeasonId gives when it finds no season, counts
    // as not in play unless the table holds it.
    if (season == seasons.end()) {
        return false;
    }
    const DateTime now = Now();
    return season->second.GetStartDate() <= now && now <= season->second.GetEndDate();
}

bool NoticeDueToday() {
    for (const auto& notice : TableManager::Instance().noticeDataList) {
        // Looks at IsShow and the day's key but not at appear_yn, which FlowNotice also asks for.
        // A true here can therefore still end in an empty list there.
        if (notice.IsShow() && GetInt(NoticeKey(notice.id).c_str(), 0) == 1) {
            return true;
        }
    }
    return false;
}

bool WebNoticeAddressSet() {
    const auto& url = CommonConstants::main_popup_url;
    // An unset value, an empty text and the text "0" all mean that there is no web notice. The
    // test of url comes first because the others dereference it.
    return url && !url->empty() && *url != "0";
}

// Hours from `from` to the device's UTC clock now.
double HoursSince(std::chrono::system_clock::time_point from) {
    // Keeps fractions: 90 minutes give 1.5. A time ahead of the device's clock gives a negative
    // number, which is below any positive duration and so reads as still inside a window.
    return std::chrono::duration<double, std::ratio<3600>>(engine::DeviceClock::NowUtc() - from)
        .count();
}

std::chrono::system_clock::time_point AsUtc(const DateTime& time) {
    // Changes just the tick length to the system clock's own, so that HoursSince can take the
    // value; no time zone shift is applied here.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(time.ToTimePoint());
}

// The last season's reward waits: the current season is not in play, an hour has passed since
// the last one ended, and the player's record of the last season holds its reward.
bool AmbassadorRewardDue() {
    const int id = AmbassadorSeasonId();
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    // With no season in play or to come the id is 0, so this branch also handles the time after
    // the last season in the table.
    if (!seasons.contains(id)) {
        engine::Log::Error(kTag, "can not found season : " + std::to_string(id));
        return false;
    }
    // Season ids are taken to be consecutive: the season before 5 is looked up as 4, and a gap in
    // the ids means no reward is due.
    const auto before = seasons.find(id - 1);
    // If season 4 ended at 10:00, the answer stays false until 11:00, and at 11:00 exactly the
    // reward can be due.
    if (AmbassadorSeasonInPlay(id) || before == seasons.end() ||
        before->second.GetEndDate().AddHours(1) > Now()) {
        return false;
    }
    for (const AmbUserData& record : DataManager::Instance().serverAmbassadorSaesonDataList) {
        // With season 5 coming next, the record that matches is the one whose reward_season is 4
        // and whose reward is still marked "Y".
        if (record.season_reward_yn == "Y" && record.reward_season + 1 == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

// CheckCondition compares this key with the stored one using "less than", so the keys have to grow
// from day to day. The day is the server's, not the device's.
int MainLobbyFlowManager::TodayKey() {
    return NetworkManager::DayKey(Now());
}

void MainLobbyFlowManager::Init(UIMainLobby* page) {
    // Stores the page and refills the queue but starts nothing: the caller has to call NextFlow.
    // Clearing first means a second Init restarts the list instead of doubling it.
    mainLobby = page;
    flowDataQueue.clear();
    // Connects once, however often Init runs. After a UI reset the queue is empty, so a late
    // NextFlow finds nothing to open.
    if (!endOnReset.Connected()) {
        endOnReset = GameManager::Resetting(GameManager::eResetTurn::UI).Connect(
            [this] { flowDataQueue.clear(); });
    }
    // The order matters. TimeCheck comes first because DayInit sets the flags that the later
    // checks read; behind them, the flags would take effect only at the next Init.
    for (Flow flow : {Flow::TimeCheck, Flow::Tutorial, Flow::RealPrize, Flow::Attendance,
                      Flow::SequentialAttendance, Flow::Notice, Flow::NoticeWebView, Flow::Mission,
                      Flow::FashionweekRanking, Flow::FashionAcademyResult, Flow::AmbassadorResult,
                      Flow::ClubTourResult, Flow::ComebackUser, Flow::WelcomeMission,
                      Flow::PersonalShop_Newbie, Flow::PersonalShop_Common}) {
        flowDataQueue.push_back(FlowData{flow, 0.0f});
    }
}

// Conditions are tested when a step's turn comes, not at Init, so they see what earlier steps
// changed. The step is removed before it runs, because running it may call NextFlow again. Steps
// that don't apply are dropped until the next Init.
void MainLobbyFlowManager::NextFlow() {
    while (!flowDataQueue.empty()) {
        const FlowData data = flowDataQueue.front();
        flowDataQueue.pop_front();
        if (CheckCondition(data.mainLobbyFlow)) {
            DisplayFlowWithBuffer(data);
            return;
        }
    }
}

// Not a pure test: some cases write settings, and the personal shop cases rebuild the player's
// offers. Call it once per step, at the step's turn.
bool MainLobbyFlowManager::CheckCondition(eMainLobbyFlow flow) {
    DataManager& data = DataManager::Instance();
    switch (flow) {
        case Flow::TimeCheck:
            // A first run stores day 0, which is below today's key, so the new-day setup runs.
            if (!engine::Settings::HasKey(kLoginDay)) {
                SetInt(kLoginDay, 0);
            }
            return GetInt(kLoginDay, 0) < TodayKey();
        case Flow::Tutorial:
            return CheckTutorial();
        case Flow::RealPrize:
            return data.m_cMyInfo->raffle_to_regist;
        case Flow::Attendance:
            return GetInt("Attendance", 0) == 1;
        case Flow::SequentialAttendance:
            return GetInt("SequentialAttendance", 1) == 1;
        case Flow::Notice: {
            const bool holds = GetInt("ShowNotice", 0) == 1 && NoticeDueToday();
            // Clears the flag when nothing is due, so the notice step stays off until DayInit sets
            // the flag again.
            if (!holds) {
                SetInt("ShowNotice", 0);
            }
            return holds;
        }
        case Flow::NoticeWebView: {
            const bool holds = GetInt("ShowNoticeWebView", 0) == 1 && WebNoticeAddressSet() &&
                               GetInt("Notice_WebView", 0) == 1;
            if (!holds) {
                SetInt("ShowNoticeWebView", 0);
            }
            return holds;
        }
        case Flow::Mission:
            // One empty set out of the three is enough to load them all; when all three hold data
            // the step is skipped.
            return data.achievementServerDataDic.empty() ||
                   data.serverDailyMissionData.missionDic.empty() ||
                   data.serverTempleGirlDataDic.empty();
        case Flow::FashionweekRanking:
            // While the season is still in the Calculate state the result is held back, even if
            // the reward is already marked "Y".
            return data.GetFashionweekState().seasonState != eSeasonContentsState::Calculate &&
                   data.GetFashionWeekData().reward_yn == "Y";
        case Flow::FashionAcademyResult:
            return data.GetFashionAcademyState().seasonState != eSeasonContentsState::Calculate &&
                   data.serverAcademyData.can_reward;
        case Flow::AmbassadorResult:
            return AmbassadorRewardDue();
        case Flow::ClubTourResult:
            return data.clubTourSeasonRewardData.has_value();
        case Flow::ComebackUser: {
            const auto& comeback = data.serverComebackUserData.user_comeback;
            // Day 7 still passes and day 8 does not. A player without a comeback record is
            // skipped.
            return comeback && comeback->current_day_num <= 7 &&
                   GetInt("main_lobby_comeback_user", 0) == 1;
        }
        case Flow::WelcomeMission:
            if (GetInt("main_lobby_welcome_user", 1) != 1) {
                return false;
            }
            // The flag is spent before the period is checked, so one check uses up the day's turn
            // even when the period is over. An absent key counts as 1.
            SetInt("main_lobby_welcome_user", 0);
            return WelcomeMissionRuns();
        case Flow::PersonalShop_Newbie:
            // CheckPersonalShop stands first on purpose: it refreshes the list of live offers, and
            // that has to happen even when the popup was already opened today.
            return CheckPersonalShop(ePersonalShopType::Newbie) &&
                   GetInt("mainlobbyflow_personalshopnewbie_opened", 0) == 0;
        case Flow::PersonalShop_Common:
            return CheckPersonalShop(ePersonalShopType::Common) &&
                   GetInt("mainlobbyflow_personalshopcommon_opened", 0) == 0;
    }
    return false;
}

// The step that runs now owns the queue. It must call NextFlow on each path that opens nothing, or
// the remaining steps never get their turn.
void MainLobbyFlowManager::DisplayFlowWithBuffer(const FlowData& data) {
    switch (data.mainLobbyFlow) {
        case Flow::TimeCheck: DayInit(); break;
        case Flow::Tutorial: FlowTutorial(); break;
        case Flow::RealPrize: FlowRealPrize(); break;
        case Flow::Attendance: FlowAttendance(); break;
        case Flow::SequentialAttendance: FlowSequentialAttendance(); break;
        case Flow::Notice: FlowNotice(); break;
        case Flow::NoticeWebView: FlowNoticeWebView(); break;
        case Flow::Mission: FlowMissionDataLoad(); break;
        case Flow::FashionweekRanking: FlowFashionweekRanking(); break;
        case Flow::FashionAcademyResult: FlowFashionAcademyResult(); break;
        case Flow::AmbassadorResult: FlowAmbassadorReward(); break;
        case Flow::ClubTourResult: FlowClubTourRankReward(); break;
        case Flow::ComebackUser: FlowComebackUser(); break;
        case Flow::WelcomeMission: FlowWelcomeMission(); break;
        case Flow::PersonalShop_Newbie: FlowPersonalShop(ePersonalShopType::Newbie); break;
        case Flow::PersonalShop_Common: FlowPersonalShop(ePersonalShopType::Common); break;
    }
}

bool MainLobbyFlowManager::CheckTutorial() {
    return TutorialManager2::Instance().IsTutorialPlaying();
}

bool MainLobbyFlowManager::CheckPersonalShop(ePersonalShopType type) {
    DataManager& data = DataManager::Instance();
    const TableManager& tables = TableManager::Instance();
    if (type != ePersonalShopType::Newbie && type != ePersonalShopType::Common) {
        return false;
    }
    auto& live = data.myPersonalShopItems;
    // Drops this type's offers and rebuilds them below, so that expired ones vanish. Offers of the
    // other type stay as they are.
    std::erase_if(live, [type](const auto& offer) { return offer.GetShopType() == type; });
    auto held = [&live](int id) {
        return std::any_of(live.begin(), live.end(), [id](const auto& o) { return o.id == id; });
    };
    auto windowOpen = [&data](const ShopTables::PersonalShopClient& row) {
        if (row.GetShopType() == ePersonalShopType::Newbie) {
            // With a duration of 72, a player who joined 71.5 hours ago still has the offer; at 72
            // hours it is gone.
            return HoursSince(AsUtc(data.m_cMyInfo->join_time)) < row.duration;
        }
        // Each opening level has its own stored time: open_lv 10 reads "PS_LastLevelUpAt10". Text
        // that does not parse as a time leaves the window closed.
        const std::string key = "PS_LastLevelUpAt" + std::to_string(row.open_lv);
        const auto reached = DateTime::TryParse(engine::Settings::GetString(key, ""));
        return reached && HoursSince(AsUtc(*reached)) < row.duration;
    };
    for (const auto& [id, row] : tables.personalShopClientDIc) {
        // Tables are walked after the erase, so held guards against adding an id that is already
        // in the list.
        if (row.GetShopType() == type && windowOpen(row) && !held(row.id)) {
            live.push_back(row);
        }
    }
    bool any = false;
    bool notBought = false;
    for (const auto& offer : live) {
        if (offer.GetShopType() != type) {
            continue;
        }
        any = true;
        const auto cash = tables.cashshopClientDataDic.find(offer.cash_shop_id);
        // An offer whose cash_shop_id has no row in the cash shop table counts as not bought. With
        // two offers and one bought the result is true; with both bought it is false.
        const bool bought = cash != tables.cashshopClientDataDic.end() &&
                            data.serverPurchaseHistoryDic.contains(cash->second.product_id);
        notBought = notBought || !bought;
    }
    return any && notBought;
}

// ---- the steps ----

void MainLobbyFlowManager::DayInit() {
    engine::Log::Debug(kTag, "DayInit");
    // Storing today's key makes the TimeCheck condition false for the rest of the server's day.
    SetInt(kLoginDay, TodayKey());
    // Here 1 means "still to do today". The step, or its condition, sets the flag back to 0 when
    // its turn comes.
    for (const char* key : {"Attendance", "AttendanceMainAnimPlay", "SequentialAttendance",
                            "ShowNotice", "ShowNoticeWebView", "main_lobby_comeback_user",
                            "roulette_newmark", "main_lobby_welcome_user"}) {
        SetInt(key, 1);
    }
    // These two run the other way round: 0 means not opened yet today, and FlowPersonalShop writes
    // 1.
    SetInt("mainlobbyflow_personalshopcommon_opened", 0);
    SetInt("mainlobbyflow_personalshopnewbie_opened", 0);
    SetInt("club_boss_play_cnt", 1);
    SetInt("Notice_WebView", 1);
    for (const auto& notice : TableManager::Instance().noticeDataList) {
        SetInt(NoticeKey(notice.id), 1);
    }
    // The day's keys reach the disk together, once, in the next frame, and off it: the lobby's
    // build frame has enough to do.
    if (UIMainLobby* page = mainLobby.Get()) {
        // The lambda captures nothing: it is a temporary, and a coroutine that used its captures
        // after the first wait would read a destroyed object.
        page->StartRoutine([]() -> engine::Routine {
            co_await engine::NextFrame{};
            engine::Settings::SaveInBackground();
        }());
    } else {
        engine::Settings::SaveInBackground();
    }
    // Runs before the save above has happened, so the next checks rely on the values just set
    // being readable from memory.
    NextFlow();
}

void MainLobbyFlowManager::FlowTutorial() {
    UIMainLobby* page = mainLobby.Get();
    if (page == nullptr) {
        return;
    }
    const int playing = TutorialManager2::Instance().CurrentTutorialId();
    // The second half of each crafting tutorial, and the lab's, opens its content on the spot.
    struct Opening {
        int tutorial;
        eLimitedContents content;
    };
    static constexpr Opening kOpenings[] = {{9, eLimitedContents::DesignReform},
                                            {15, eLimitedContents::DesignCraft},
                                            {22, eLimitedContents::DesignJang},
                                            {24, eLimitedContents::CraftSoul},
                                            {34, eLimitedContents::SecretLab}};
    // These tutorials open their content whether or not they are marked completed, unlike those in
    // the second table. The queue stops here, since ContentsOpen takes over.
    for (const Opening& opening : kOpenings) {
        if (opening.tutorial == playing) {
            // ContentsOpen takes no argument; the content to open is passed through this field, so
            // it has to be set first.
            page->nowOpenContents = opening.content;
            page->ContentsOpen();
            return;
        }
    }
    static constexpr Opening kStageOpenings[] = {{17, eLimitedContents::Diary},
                                                 {4, eLimitedContents::Gachashop},
                                                 {13, eLimitedContents::Fashionweek},
                                                 {11, eLimitedContents::FashionAcademy},
                                                 {26, eLimitedContents::Club}};
    for (const auto& [id, row] : TableManager::Instance().contentsLimitDataDic) {
        if (row.limit_type != 2) {
            continue;
        }
        const auto content = static_cast<eLimitedContents>(row.contents_type);
        page->nowOpenContents = content;
        for (const Opening& opening : kStageOpenings) {
            // Needs a limit row of type 2 for the content, the matching tutorial playing, and that
            // tutorial not completed. For example, a Gachashop row opens while tutorial 4 plays.
            if (opening.content == content && opening.tutorial == playing &&
                !TutorialManager2::Instance().IsCompleted(opening.tutorial)) {
                engine::Log::Debug(kTag, "tutorial opens " + LimitedContentsName(content));
                page->ContentsOpen();
                return;
            }
        }
    }
    // A tutorial that matches neither table opens nothing here, so the queue goes on.
    NextFlow();
}

// No flag is cleared, so the step returns at each Init for as long as raffle_to_regist holds.
void MainLobbyFlowManager::FlowRealPrize() {
    OpenStepPopup(eUIPopup::UIPopupGachaAddressInput, {}, false);
}

void MainLobbyFlowManager::FlowAttendance() {
    // Cleared before the request goes out, so a failed request is not repeated at the next lobby
    // entry on the same day.
    SetInt("Attendance", 0);
    SetInt("AttendanceFxPlay", 1);
    UIMainLobby* page = mainLobby.Get();
    // The player may have left the lobby or be in a tutorial; the popup must not open over either.
    if (page == nullptr || UIManager::Instance().GetCurrentPageInstance<UIMainLobby>() != page ||
        TutorialManager2::Instance().IsTutorialPlaying()) {
        NextFlow();
        return;
    }
    // Shared by the answer handler and the waiting routine. Whichever outlives the other still has
    // a valid flag to read or write.
    auto answered = std::make_shared<bool>(false);
    NetworkManager::Instance().RequestAttendance(
        StepAnswer(answered, &MainLobbyFlowManager::AttendanceReceiveCallback));
    MoveOnWhenDropped(answered);
}

void MainLobbyFlowManager::AttendanceReceiveCallback(const ParameterArray& results) {
    // The popup opens even if the result holds no JSON value; the stored attendance data is then
    // left as it was.
    if (const auto* answer = UIParam::Get<boost::json::value>(results, 0)) {
        DataManager::Instance().InitServerAttendanceData(*answer);
    }
    FirebaseLogManager::Instance().OnLoginFlow_AttendanceCheck();
    OpenStepPopup(eUIPopup::UIPopupAttendance2, {true}, false);
}

void MainLobbyFlowManager::FlowSequentialAttendance() {
    SetInt("SequentialAttendance", 0);
    UIMainLobby* page = mainLobby.Get();
    const MissionTables::SequentialAttendanceSeason* season = nullptr;
    for (const auto& [id, row] : TableManager::Instance().sequentialAttSeasonDic) {
        if (row.IsPlaySeason()) {
            season = &row;
            break;
        }
    }
    if (page == nullptr || season == nullptr ||
        UIManager::Instance().GetCurrentPageInstance<UIMainLobby>() != page) {
        NextFlow();
        return;
    }
    // The answer arrives later, so the lambda takes the plain number and not the pointer into the
    // table.
    const int seasonId = season->season;
    auto answered = std::make_shared<bool>(false);
    engine::Ref<UIMainLobby> owner(page);
    NetworkManager::Instance().RequestGetEventPackage(
        2, [owner, answered, seasonId](const ParameterArray& results) {
            *answered = true;
            // The page may have closed while the request was under way. The flag is set before
            // this test, so the waiting routine ends either way.
            UIMainLobby* live = owner.Get();
            if (live == nullptr) {
                return;
            }
            if (const auto* record = UIParam::Get<RecvEventPackagePurchaseData>(results, 0)) {
                DataManager::Instance().eventPackagePurchaseData = record->purchase_data;
            }
            live->mainLobbyFlow.OpenStepPopup(eUIPopup::UIPopupSequentialAttendance, {seasonId},
                                              false);
        });
    MoveOnWhenDropped(answered);
}

void MainLobbyFlowManager::FlowNotice() {
    SetInt("ShowNotice", 0);
    std::vector<TableManager::NoticeData> due;
    for (const auto& notice : TableManager::Instance().noticeDataList) {
        // Rows are copied, so the popup owns its list and does not depend on the table staying
        // unchanged.
        if (notice.appear_yn == "Y" && notice.IsShow() &&
            GetInt(NoticeKey(notice.id).c_str(), 0) == 1) {
            due.push_back(notice);
        }
    }
    // The list can be empty although the condition passed, because appear_yn is tested only here.
    // During a tutorial the notices are dropped for the day, the flag being 0 already.
    if (due.empty() || TutorialManager2::Instance().IsTutorialPlaying()) {
        NextFlow();
        return;
    }
    OpenStepPopup(eUIPopup::UIPopupNoticeContents,
                  {eNoticePopupState::MainLobbyFlow, std::move(due)}, false);
}

void MainLobbyFlowManager::FlowNoticeWebView() {
    SetInt("ShowNoticeWebView", 0);
    // Repeats the condition's tests, which also makes sure that main_popup_url is set before it is
    // dereferenced below.
    if (GetInt("Notice_WebView", 0) == 1 && WebNoticeAddressSet()) {
        OpenStepPopup(eUIPopup::UIPopupWebView, {*CommonConstants::main_popup_url}, false);
        return;
    }
    NextFlow();
}

void MainLobbyFlowManager::FlowMissionDataLoad() {
    auto answered = std::make_shared<bool>(false);
    NetworkManager::Instance().RequestGetAllMissionData(
        StepAnswer(answered, &MainLobbyFlowManager::MissionUpdateCallBack));
    MoveOnWhenDropped(answered);
}

void MainLobbyFlowManager::MissionUpdateCallBack(const ParameterArray& results) {
    // An answer that cannot be read leaves the stored missions untouched, and the queue still
    // moves on.
    if (const auto missions = answer::ReadText<RecvAllMissionEnvelope>(UIParam::Text(results, 0),
                                                                       "MissionUpdateCallBack")) {
        DataManager::Instance().Apply(missions->msg);
    }
    // A failed part of the load has shown its notice before calling back: the next step waits
    // for its confirm.
    MoveOnWhenDropped(nullptr);
}

void MainLobbyFlowManager::FlowFashionweekRanking() {
    auto answered = std::make_shared<bool>(false);
    engine::Ref<UIMainLobby> owner(mainLobby);
    // Does StepAnswer's work by hand, because SeasonResultCallBack takes a second argument that a
    // StepAnswer handler cannot carry.
    NetworkManager::Instance().RequestFashionWeekRankingPercent(
        [owner, answered](const ParameterArray& results) {
            *answered = true;
            if (UIMainLobby* live = owner.Get()) {
                live->mainLobbyFlow.SeasonResultCallBack(results, 0);
            }
        });
    MoveOnWhenDropped(answered);
}

void MainLobbyFlowManager::FlowFashionAcademyResult() {
    auto answered = std::make_shared<bool>(false);
    engine::Ref<UIMainLobby> owner(mainLobby);
    NetworkManager::Instance().RequestGetInfoFashionAcademy(
        [owner, answered](const ParameterArray& results) {
            *answered = true;
            if (UIMainLobby* live = owner.Get()) {
                live->mainLobbyFlow.SeasonResultCallBack(results, 1);
            }
        });
    MoveOnWhenDropped(answered);
}

// The season-result popup takes the answer and which season it reports (fashion week 0, the
// academy 1).
void MainLobbyFlowManager::SeasonResultCallBack(const ParameterArray& results, int popupState) {
    boost::json::value answer;
    // Without a JSON value in the results, the popup receives a JSON null and still opens.
    if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
        answer = *envelope;
    }
    OpenStepPopup(eUIPopup::UIPopupSeasonResult, {std::move(answer), popupState}, false);
}

void MainLobbyFlowManager::FlowAmbassadorReward() {
    // The id is fixed at request time, so the answer is applied to the season that was asked about
    // even if another one starts meanwhile.
    const int id = AmbassadorSeasonId();
    auto answered = std::make_shared<bool>(false);
    engine::Ref<UIMainLobby> owner(mainLobby);
    NetworkManager::Instance().RequestGetAmbassadorReward(
        3, 0, [owner, answered, id](const ParameterArray& results) {
            *answered = true;
            UIMainLobby* live = owner.Get();
            if (live == nullptr) {
                return;
            }
            DataManager& data = DataManager::Instance();
            if (!AmbassadorSeasonInPlay(id)) {
                for (AmbUserData& record : data.serverAmbassadorSaesonDataList) {
                    // Marking the record "N" stops AmbassadorRewardDue from finding it again. For
                    // id 5 this is the record of season 4.
                    if (record.reward_season + 1 == id) {
                        record.season_reward_yn = "N";
                        break;
                    }
                }
            }
            // Steps down through msg to user_amb_data with lookups that return null instead of
            // throwing. A gap at any level leaves user null, and the step moves on without a
            // popup.
            const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
            const boost::json::object* root = envelope != nullptr ? envelope->if_object() : nullptr;
            const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
            const boost::json::object* parts = msg != nullptr ? msg->if_object() : nullptr;
            const boost::json::value* user = parts != nullptr ? parts->if_contains("user_amb_data")
                                                              : nullptr;
            if (user == nullptr) {
                live->mainLobbyFlow.NextFlow();
                return;
            }
            AmbUserData record;
            engine::ReadRecord(*user, record);
            live->mainLobbyFlow.OpenStepPopup(
                eUIPopup::UIPopupAmbassadorScore,
                {record.brand_ranking, id - 1, record.inv_brand_id}, false);
        });
    MoveOnWhenDropped(answered);
}

void MainLobbyFlowManager::FlowClubTourRankReward() {
    OpenStepPopup(eUIPopup::UIPopupClubStamptourResult, {}, false);
}

void MainLobbyFlowManager::FlowComebackUser() {
    SetInt("main_lobby_comeback_user", 0);
    OpenStepPopup(eUIPopup::UIPopupAttendanceReturn, {}, true);
}

void MainLobbyFlowManager::FlowWelcomeMission() {
    // The day's flag was already spent in CheckCondition, so nothing is cleared here. The answer's
    // content is not read; it just times the popup.
    auto answered = std::make_shared<bool>(false);
    engine::Ref<UIMainLobby> owner(mainLobby);
    NetworkManager::Instance().RequestGetWelcomeMission(
        [owner, answered](const ParameterArray&) {
            *answered = true;
            if (UIMainLobby* live = owner.Get()) {
                // Opened by the entry queue: its close moves the queue on.
                live->mainLobbyFlow.OpenStepPopup(
                    eUIPopup::UIPopupWelcomeMission,
                    Utils::ToParameter(UIPopupWelcomeMission::PopupData{-1, true}), true);
            }
        });
    MoveOnWhenDropped(answered);
}

void MainLobbyFlowManager::FlowPersonalShop(ePersonalShopType type) {
    OpenStepPopup(eUIPopup::UIPopupPersonalShop, {static_cast<int>(type)}, true);
    // Written whether or not the popup could open, so this type is not offered again until DayInit
    // sets the key back to 0.
    SetInt(type == ePersonalShopType::Newbie ? "mainlobbyflow_personalshopnewbie_opened"
                                             : "mainlobbyflow_personalshopcommon_opened",
           1);
}

// ---- helpers ----

void MainLobbyFlowManager::OpenStepPopup(eUIPopup popup, ParameterArray param, bool recorded) {
    // A popup that failed to open has no close to move the queue on, so that is done here. Callers
    // must not call NextFlow themselves afterwards, or a step would run too early.
    if (UIManager::Instance().AddPopup(popup, std::move(param), recorded) == nullptr) {
        engine::Log::Warning(kTag, UIPopupName(popup) + " cannot open; next step");
        NextFlow();
    }
}

std::function<void(const ParameterArray&)> MainLobbyFlowManager::StepAnswer(
    const std::shared_ptr<bool>& answered,
    void (MainLobbyFlowManager::*handler)(const ParameterArray&)) {
    // The handler runs on the flow manager reached through the live page, not on a captured this,
    // which would dangle if the page were gone when the answer came.
    engine::Ref<UIMainLobby> owner(mainLobby);
    return [owner, answered, handler](const ParameterArray& results) {
        *answered = true;
        if (UIMainLobby* live = owner.Get()) {
            (live->mainLobbyFlow.*handler)(results);
        }
    };
}

// Pass the step's flag to watch a request, or null when no request is left and just an open notice
// has to be waited for.
void MainLobbyFlowManager::MoveOnWhenDropped(std::shared_ptr<bool> answered) {
    UIMainLobby* page = mainLobby.Get();
    if (page == nullptr) {
        return;
    }
    // With no request to watch and no notice on screen, the next step starts at once, without a
    // routine.
    if (answered == nullptr && !UIManager::Instance().commonSelectPopup) {
        NextFlow();
        return;
    }
    // Page and flag go in as parameters, which are copied into the coroutine and live as long as
    // it does. The raw flag pointer below stays valid for that reason.
    page->StartRoutine([](engine::Ref<UIMainLobby> owner,
                          std::shared_ptr<bool> answered) -> engine::Routine {
        // The next step's popup would open over the notice and hide its confirm from the player.
        co_await engine::WaitUntil{[flag = answered.get()] {
            if (flag != nullptr && *flag) {
                return true;
            }
            // Without an answer, the wait ends when no request at all is pending and the notice is
            // closed. A request of another part of the game therefore also holds it back.
            const bool requestDone =
                flag == nullptr || !NetworkManager::Instance().HasPendingRequest();
            return requestDone && !UIManager::Instance().commonSelectPopup;
        }};
        UIMainLobby* live = owner.Get();
        // If the answer came, its handler already drives the queue, and a second NextFlow would
        // start another step on top of it. If the page is gone, there is no queue left to move.
        if (live == nullptr || (answered != nullptr && *answered)) {
            co_return;
        }
        if (answered != nullptr) {
            engine::Log::Warning(kTag, "a step's request failed; next step");
        }
        live->mainLobbyFlow.NextFlow();
    }(engine::Ref<UIMainLobby>(page), std::move(answered)));
}
