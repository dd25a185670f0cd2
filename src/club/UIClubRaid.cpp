/*
 * Runs the club raid page through three states, ready, contest and result. Ready shows the day's
 * referees and claims waiting rewards; starting a try opens the dress room, and the play answer
 * comes back through SetData, which starts CoContestFlow. That coroutine plays the answer in timed
 * steps and then posts the end; the club scores rise only in that request's callback. Leaving
 * during a contest freezes the engine-wide time scale behind a question, and holdsTimeScale_
 * together with selectPopup tracks when it has to be thawed. The ranking panel opens and closes
 * beside all this without changing the state.
 */
#include "club/UIClubRaid.h"

#include <algorithm>

#include "analytics/FirebaseLogManager.h"
#include "club/ClubRaidRules.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/state/social/UserProfileSetData.h"
#include "story/UIPopupStageCountCharge.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/RankingCellData.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Grouped;
using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "UIClubRaid";

DataManager& Data() {
    return DataManager::Instance();
}

ITopBar* Bar() {
    return UIManager::Instance().TopBar();
}

// Without a play record from the server this counts as no tries, so OnClickStart then goes to the
// recharge path.
int TriesLeft() {
    const auto& raid = Data().serverClubBossPlayData;
    return raid ? raid->boss_try_cnt : 0;
}

// Reads as 0 without a play record, which makes the playback look up sequence 0 + 1 = 1.
int Recharges() {
    const auto& raid = Data().serverClubBossPlayData;
    return raid ? raid->boss_try_recharge_cnt : 0;
}

void SetCaption(const engine::Ref<CustomButton>& button, const std::string& text) {
    if (button && button->m_Label) {
        button->m_Label->SetText(text);
    }
}

// Indexed by the numeric value of ePageAnim, so the order must follow the enum: Result is 2 and
// picks the third name.
constexpr const char* kAnimNames[] = {"Start", "Bonus", "Result", "Intro"};

}  // namespace

void UIClubRaid::OnAwake() {
    if (ITopBar* bar = Bar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    Say(titleLabel, Text("contentname_UIClubRaid"));
    Say(todayRefereeLabel, Text("club_star_audition_today_judge"));
    Say(resultJangLabel, Text("club_star_audition_jang_desc"));
    Say(myRankLabel, Text("common_user_ranking"));
    Say(totalScoreDescLabel, Text("club_star_audition_total_score_txt"));
    Show(rankObj, false);
    Show(rankCharObj, false);
    Show(resultObj, false);
    Show(bonusLabel, false);
    SetCaption(rewardInfoBtn, Text("common_rewardlist"));
    SetCaption(rankBtn, Text("common_user_ranking"));
}

// Takes a PageData, or an int state with an optional play record behind it. With neither, pageData
// keeps what it held, which on a fresh page is the ready state.
void UIClubRaid::SetData(const ParameterArray& param) {
    INewMarks::Get().ReleasedClubBossPlayCnt();
    if (const auto* given = UIParam::Get<PageData>(param, 0)) {
        pageData = *given;
    } else if (const auto* state = UIParam::Get<int>(param, 0)) {
        // The dress room hands the play answer back as the state and the record.
        pageData.state = static_cast<State>(*state);
        if (const auto* play = UIParam::Get<RecvClubBossPlay>(param, 1)) {
            pageData.clubRaidContestData = *play;
        }
    }
    // The start of the next server day: opened at 21:30 server time, the page counts down from two
    // and a half hours. It is worked out once here, and TimeTick only formats what remains.
    endTime = TimeManager::Instance().presentServerTime().Date().AddDays(1);
    SetCaption(exitBtn, Text("common_exit"));
    SetCaption(startBtn, Text("txt_intro_start_button"));
    TimeTick();
    UpdateChargeLabel();
    engine::Ref<UIClubRaid> self(this);
    // Registered under the owner's name, and OnDestroying removes it by that same name, so the
    // name must not change in between. The callback tests self before it touches the page.
    TimeManager::Instance().AddTickEvent(Owner()->Name(), [self] {
        if (self) {
            self->TimeTick();
        }
    });
    switch (pageData.state) {
        case State::contest:
            SoundManager::Instance().PlayBGM(eSoundID::bgm_match_bgm_01, true);
            SetContestState();
            break;
        case State::ready:
            SoundManager::Instance().PlayBGM(eSoundID::bgm_club_bgm_01, true);
            CheckReward();
            SetReadyState();
            break;
        case State::result:
            break;
    }
}

// The time scale belongs to the whole engine, so a page destroyed while its give-up question is
// open has to thaw it, or the game would stay frozen after it.
void UIClubRaid::OnDestroying() {
    UIPage::OnDestroying();
    ReleaseTimeScale();
    if (Owner() != nullptr) {
        TimeManager::Instance().RemoveTickEvent(Owner()->Name());
    }
}

void UIClubRaid::Update() {
    // The question closed without its answer (a reset, another page): the game runs on.
    if (holdsTimeScale_ && !selectPopup) {
        TimeReset();
    }
}

void UIClubRaid::TimeTick() {
    Say(timeLabel, Utils::ConvertRemainTimeToString(endTime));
}

// Fires the animator's trigger and then switches the objects itself, so the page still changes its
// parts when no animator is bound. The shows and hides build on the call before: Bonus puts up the
// comment cards' label, and Intro is what takes it and the result away again.
void UIClubRaid::Trigger(ePageAnim which) {
    if (anim) {
        anim->SetTrigger(kAnimNames[static_cast<int>(which)]);
    }
    switch (which) {
        case ePageAnim::Start:
            Show(refereeListObj, true);
            Show(bonusLabel, false);
            break;
        case ePageAnim::Bonus:
            // The comment cards take the stage the styled member stood on.
            Show(bonusLabel, true);
            Show(multiRoleCharacter, false);
            break;
        case ePageAnim::Result:
            Show(resultObj, true);
            break;
        case ePageAnim::Intro:
            Show(resultObj, false);
            Show(bonusLabel, false);
            Show(refereeListObj, true);
            break;
    }
}

// Static, so the tier reward popup can pick the same badge for yesterday's score without holding a
// page.
std::string UIClubRaid::GetPointTierIconName(int score) {
    return ClubRaidRules::PointTierIconName(TableManager::Instance().clubBossPointRewardDic, score);
}

// ---- ready ----

void UIClubRaid::SetReadyState() {
    if (ITopBar* bar = Bar()) {
        bar->SetBackButtonPreInfo();
    }
    Show(trainingScoreObj, false);
    Show(multiRoleCharacter, false);
    const int clubScore = Data().serverClubData.detail.club_boss_reward_exp;
    Say(scoreLabel, Grouped(clubScore));
    if (totalScoreRankTexture) {
        const std::string icon = GetPointTierIconName(clubScore);
        totalScoreRankTexture->SetImage(icon.empty() ? nullptr
                                                     : ResourceManager::Instance().GetOtherIconTexture(icon, true));
        // A score below every tier has no badge: an empty frame would read as a missing picture.
        totalScoreRankTexture->Owner()->SetActive(!icon.empty());
    }
    const auto& referees = Data().serverClubBossDic;
    // The preview's sequence is chosen from both the tries left and the recharges, while the
    // playback always uses recharges plus one. Both feed RefereesOf, so a change to the numbering
    // has to be made on both sides.
    const int sequence = ClubRaidRules::PreviewSequence(TriesLeft(), Recharges(), ClubRaidRules::MaxSequence(referees));
    const std::vector<ServerClubBossData> shown = ClubRaidRules::RefereesOf(referees, sequence);
    // Bounded by both lengths, so more referees than slots are cut off and fewer leave the later
    // slots untouched.
    for (size_t i = 0; i < shown.size() && i < clubRaidRefereeArr.size(); ++i) {
        if (clubRaidRefereeArr[i]) {
            clubRaidRefereeArr[i]->SetReferee(shown[i].id, shown[i].boss_id, shown[i].condition);
            clubRaidRefereeArr[i]->SetState(false);
        }
    }
    UpdateChargeLabel();
}

// Runs on entering the page, on returning to ready and through Refresh, so the count on the button
// follows a recharge made in the popup.
void UIClubRaid::UpdateChargeLabel() {
    if (chargeBtn) {
        SetCaption(chargeBtn, TextFormat::Format("{0} : {1}/{2}",
                                              {Text("stage_play_count"), TriesLeft(), ClubRaidRules::kTryMax}));
    }
}

// Recharging is offered only in the ready state and only once the tries are used up; with one
// still left the player gets a toast instead of the popup.
void UIClubRaid::OnClickCharge() {
    if (pageData.state != State::ready) {
        return;
    }
    if (TriesLeft() > 0) {
        UIManager::Instance().SetToastPopup(Text("txt_auto_clear_charge_error2"));
        return;
    }
    UIPopupStageCountCharge::PopupData data;
    data.popupState = UIPopupStageCountCharge::ePopupState::clubRaid;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupStageCountCharge, Utils::ToParameter(data));
}

// With no try left the click becomes a recharge request, which passes OnClickCharge's own check
// because the count is below 1. Otherwise the dress room opens with this page's id as its
// parameter, and the contest begins only when SetData receives the answer.
void UIClubRaid::OnClickStart() {
    if (TriesLeft() < 1) {
        OnClickCharge();
        return;
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), Utils::ToParameter(eUIPage::UIClubRaid),
                                        false);
}

// Passes no parameters, so the popup opens on its daily tab with the weekly level worked out from
// the club's score.
void UIClubRaid::OnClickRewardInfo() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubRaidRewardList, {});
}

// ---- rewards ----

void UIClubRaid::CheckReward() {
    // Nothing is claimed while this tutorial step is active. The flags stay as they are, so a
    // later call still finds the rewards.
    if (TutorialGate::Get().IsJangsAdvice()) {
        return;
    }
    auto& member = Data().serverUserClubMember;
    if (!member) {
        return;
    }
    // One reward per call, the daily one first. If both flags are "Y", the ranking reward waits
    // until the tier popup's confirm button calls CheckReward again; by then the daily flag is "N"
    // and the second branch is reached.
    if (member->daily_boss_reward_yn == "Y") {
        NetworkManager::Instance().RequestGetClubBossReward(1, [](const ParameterArray&) {
            // The member record is looked up again when the answer arrives, since it may have been
            // replaced or dropped since the request went out. Clearing the flag before the popup
            // opens keeps its confirm button from claiming the same reward twice.
            if (auto& held = Data().serverUserClubMember) {
                held->daily_boss_reward_yn = "N";
            }
            UIManager::Instance().AddPopup(eUIPopup::UIPopupClubRaidTierReward, {});
        });
    } else if (member->boss_ranking_reward_yn == "Y") {
        NetworkManager::Instance().RequestGetClubBossReward(2, [](const ParameterArray& answer) {
            if (auto& held = Data().serverUserClubMember) {
                held->boss_ranking_reward_yn = "N";
            }
            const auto* sent = UIParam::Get<boost::json::value>(answer, 0);
            // The season result popup reads the answer and its kind (2: the club raid).
            UIManager::Instance().AddPopup(eUIPopup::UIPopupSeasonResult,
                                           Utils::ToParameter(sent != nullptr ? *sent : boost::json::value(), 2));
        });
    }
}

// ---- the playback ----

void UIClubRaid::SetContestState() {
    Say(scoreLabel, "0");
    Trigger(ePageAnim::Start);
    Show(resultObj, false);
    Show(trainingScoreObj, false);
    // The handle is kept so that GiveUp can stop the playback halfway.
    contestRoutine_ = StartRoutine(CoContestFlow());
}

// Only one count may write scoreLabel at a time. A count still running is stopped first, or two
// routines would overwrite each other's figures every frame.
void UIClubRaid::StartScoreUp(int before, int affter, float animTime) {
    if (scoreRoutine_.IsRunning()) {
        StopRoutine(scoreRoutine_);
    }
    scoreRoutine_ = StartRoutine(CoScoreUp(before, affter, animTime));
}

engine::Routine UIClubRaid::CoScoreUp(int before, int affter, float animTime) {
    double elapsed = 0.0;
    while (true) {
        elapsed += engine::Engine::Get().Time().deltaTime;
        if (elapsed >= animTime) {
            break;
        }
        Say(scoreLabel, Grouped(ClubRaidRules::CountUp(before, affter, elapsed, animTime)));
        co_await engine::NextFrame{};
    }
    // The last write uses the exact target, so the label ends on it whatever the frame times were.
    // An animTime of 0 leaves the loop on its first pass and shows the target at once.
    Say(scoreLabel, Grouped(affter));
}

// Plays a finished answer and computes no outcome of its own: it binds the referees, checks that
// the answer fits them, counts up the attribute steps, shows the bonuses, counts to the server's
// total and posts the end. GiveUp may stop it at any of its waits.
engine::Routine UIClubRaid::CoContestFlow() {
    Show(multiRoleCharacter, true);
    if (multiRoleCharacter) {
        multiRoleCharacter->Initialize(eCharacterDataType::NONE);
    }
    const RecvClubBossPlay& play = pageData.clubRaidContestData;
    // The recharge count picks the set of referees: with no recharge it is sequence 1, after two
    // recharges sequence 3.
    const std::vector<ServerClubBossData> referees = ClubRaidRules::RefereesOf(Data().serverClubBossDic, Recharges() + 1);
    const auto& lists = TableManager::Instance().clubBossAttributeDic;
    // Points at the table's own lists and not into attrListList, whose elements move when it
    // grows. A referee whose attribute type is unknown gets a null here and an empty list there.
    std::vector<const std::vector<TableManager::ClubBossAttribute>*> judged;
    for (size_t i = 0; i < referees.size(); ++i) {
        refereeList.push_back(referees[i].id);
        const auto list = lists.find(referees[i].attr_type_id);
        judged.push_back(list != lists.end() ? &list->second : nullptr);
        attrListList.push_back(list != lists.end() ? list->second : std::vector<TableManager::ClubBossAttribute>{});
        if (i < clubRaidRefereeArr.size() && clubRaidRefereeArr[i]) {
            clubRaidRefereeArr[i]->SetReferee(referees[i].id, referees[i].boss_id, referees[i].condition);
            clubRaidRefereeArr[i]->SetState(true);
        }
    }
    scoreList = play.boss_result;
    co_await engine::NextFrame{};
    // The loops below index scoreList, attrListList and boss_conditional_add without bounds
    // checks, so this test has to stay ahead of them.
    if (!ClubRaidRules::PlaybackReadable(scoreList, play.boss_conditional_add, judged)) {
        // A short answer is not played: the try stays spent, the page goes back to the day.
        engine::Log::Error(kTag, "the play answer does not fit the try's referees");
        UIManager::Instance().SetToastPopup(Text("club_star_audition_play_error"));
        GiveUp();
        co_return;
    }
    if (ITopBar* bar = Bar()) {
        bar->SetHelpBtnActive(false);
        bar->OverrideBackButtonLabel(eUIPage::UIClubRaid);
    }
    currTotalScore = 0;
    // Each step takes the same attribute position from every referee's own list. If the three give
    // 10, 20 and 30 points in the first step, stepSum is 60 and the label counts from 0 to 60; a
    // second step worth 45 then counts from 60 to 105.
    for (attrIndex = 0; attrIndex < ClubRaidRules::kRefereeCount; ++attrIndex) {
        SoundManager::Instance().PlaySFX(eSoundID::sfx_souljam_open_01);
        int stepSum = 0;
        for (size_t i = 0; i < static_cast<size_t>(ClubRaidRules::kRefereeCount); ++i) {
            const int attr = attrListList[i][static_cast<size_t>(attrIndex)].attr_id;
            const int points = ClubRaidRules::AttributePoints(scoreList[i], attr);
            if (clubRaidRefereeArr[i]) {
                clubRaidRefereeArr[i]->SetScore(points, attr);
            }
            stepSum += points;
        }
        // Started before currTotalScore is raised, because the count needs the old total as its
        // starting point. It lasts 1.5 of the step's 2.2 seconds, so the figure rests for about
        // 0.7 seconds before the next step.
        StartScoreUp(currTotalScore, currTotalScore + stepSum, kStepCountSeconds);
        currTotalScore += stepSum;
        co_await engine::WaitForSeconds{kStepSeconds};
    }
    // Holds the playback while the give-up question is open, so the bonus cards don't appear
    // behind it. TimeReset clears selectPopup and lets the routine go on.
    while (selectPopup) {
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{0.1f};
    Trigger(ePageAnim::Bonus);
    for (size_t i = 0; i < contestRefereeSlotArr.size(); ++i) {
        if (contestRefereeSlotArr[i]) {
            contestRefereeSlotArr[i]->SetReferee(refereeList[i], scoreList[i].user_total_point,
                                                 play.boss_conditional_add[i]);
        }
    }
    co_await engine::WaitForSeconds{kBonusSeconds};
    const int training = ClubRaidRules::TrainingBonus(scoreList);
    // The training line is hidden when the bonus is 0, though its text is still filled in.
    Show(trainingScoreObj, training > 0);
    Say(trainingScoreLabel, TextFormat::Format("{0} {1}", {Text("txt_training_bonus"), Grouped(training)}));
    for (size_t i = 0; i < contestRefereeSlotArr.size(); ++i) {
        if (contestRefereeSlotArr[i]) {
            contestRefereeSlotArr[i]->SetBonusScore(static_cast<int>(i));
        }
    }
    // The target is the server's total, not a sum made here, so whatever the steps did not show is
    // included in this last count. It runs 2.6 of the 4 seconds waited below.
    StartScoreUp(currTotalScore, play.all_total_point, kFinalCountSeconds);
    co_await engine::WaitForSeconds{kFinalSeconds};
    // The end must not be posted while the player is still deciding. A yes at this point stops the
    // routine before the request is sent.
    while (selectPopup) {
        co_await engine::NextFrame{};
    }
    engine::Ref<UIClubRaid> self(this);
    NetworkManager::Instance().RequestPostClubBossEnd([self](const ParameterArray&) {
        if (self) {
            self->OnContestEnd();
        }
    });
}

// Reached only from the answer to the end request. The same total goes onto both the club score
// and the weekly one: a try worth 500 turns 1200 and 4000 into 1700 and 4500. A try given up
// before the request adds nothing here.
void UIClubRaid::OnContestEnd() {
    const int total = pageData.clubRaidContestData.all_total_point;
    FirebaseLogManager::Instance().OnClubRaidFinish(0, total);
    ServerClubData& club = Data().serverClubData.detail;
    club.club_boss_reward_exp += total;
    club.club_weekly_boss_reward_exp += total;
    // From here on OnClose returns to the ready view instead of asking about giving up.
    pageData.state = State::result;
    Trigger(ePageAnim::Result);
}

// ---- leaving and giving up ----

void UIClubRaid::OnClose() {
    // What closing means depends on the state: a result goes back to ready on the same page, a
    // contest asks first, and only ready really closes. The selectPopup test keeps a second press
    // from stacking another question.
    switch (pageData.state) {
        case State::result:
            pageData.state = State::ready;
            Trigger(ePageAnim::Intro);
            if (ITopBar* bar = Bar()) {
                bar->SetHelpBtnActive(true);
            }
            SetReadyState();
            return;
        case State::contest:
            if (!selectPopup) {
                AskGiveUp(false);
            }
            return;
        case State::ready:
            UIPage::OnClose();
            return;
    }
}

// Follows the same rule as OnClose for a running contest, but passes true so that a yes leads home
// and not back to the ready view.
void UIClubRaid::OnMoveUp() {
    if (pageData.state != State::contest) {
        UIPage::OnMoveUp();
        return;
    }
    if (!selectPopup) {
        AskGiveUp(true);
    }
}

// The flag is set along with the freeze, before the popup exists, so the ways out through
// TimeReset, GiveUp or destruction know there is something to thaw.
void UIClubRaid::AskGiveUp(bool home) {
    engine::Ref<UIClubRaid> self(this);
    engine::Engine::Get().SetTimeScale(0.0f);
    holdsTimeScale_ = true;
    UIPopup* popup = UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"), Text("txt_stage_exit_popup4"),
        [self, home] {
            // With the page gone there is no flag left to consult, so the callback restores the
            // engine's scale directly.
            if (!self) {
                engine::Engine::Get().SetTimeScale(1.0f);
                return;
            }
            if (!home) {
                self->GiveUp();
                return;
            }
            // The base class is called by name because this page's own OnMoveUp would see the
            // contest state and ask the question again.
            self->selectPopup = {};
            self->ReleaseTimeScale();
            self->UIPage::OnMoveUp();
        },
        [self] {
            if (self) {
                self->TimeReset();
            } else {
                engine::Engine::Get().SetTimeScale(1.0f);
            }
        });
    // If the popup is not of this type the cast gives null, and the next Update then finds a held
    // time scale without a question and releases it.
    selectPopup = engine::Ref<UIPopupCommonSelect>(dynamic_cast<UIPopupCommonSelect*>(popup));
}

// Returns to the ready view from any point of the playback. The routines are stopped first, since
// a count still running would write over the club score that SetReadyState puts into the same
// label.
void UIClubRaid::GiveUp() {
    if (scoreRoutine_.IsRunning()) {
        StopRoutine(scoreRoutine_);
    }
    if (contestRoutine_.IsRunning()) {
        StopRoutine(contestRoutine_);
    }
    selectPopup = {};
    pageData.state = State::ready;
    // Walks the animator through the remaining stages in order, so that it ends where a finished
    // try would. After the three calls the referee list is shown, while the bonus label, the
    // result and the styled member are hidden.
    Trigger(ePageAnim::Bonus);
    Trigger(ePageAnim::Result);
    Trigger(ePageAnim::Intro);
    ReleaseTimeScale();
    engine::Engine::Get().SetTimeScale(1.0f);
    SetReadyState();
}

void UIClubRaid::TimeReset() {
    selectPopup = {};
    ReleaseTimeScale();
}

// Does nothing unless this page holds the freeze, so it can be called from several exits without
// resetting a time scale somebody else has set.
void UIClubRaid::ReleaseTimeScale() {
    if (holdsTimeScale_) {
        holdsTimeScale_ = false;
        engine::Engine::Get().SetTimeScale(1.0f);
    }
}

// ---- the ranking ----

void UIClubRaid::OnClickRank() {
    // The button is a toggle: an open panel closes at once, and a closed one opens only after the
    // member list has arrived.
    if (rankOpen) {
        rankOpen = false;
        if (ITopBar* bar = Bar()) {
            bar->SetHelpBtnSortOrder(0);
        }
        Show(rankObj, false);
        Show(rankCharObj, false);
        return;
    }
    const auto& member = Data().serverUserClubMember;
    engine::Ref<UIClubRaid> self(this);
    NetworkManager::Instance().RequestGetClubMember(member ? member->club_id : 0, [self](const ParameterArray& answer) {
        const auto* members = UIParam::Get<RecvClubMemberData>(answer, 0);
        if (self && members != nullptr) {
            self->ShowRanking(*members);
        }
    });
}

void UIClubRaid::ShowRanking(const RecvClubMemberData& members) {
    // Puts the help button one step below the ranking panel so that the panel covers it; closing
    // the panel sets the order back to 0.
    if (ITopBar* bar = Bar(); bar && rankPanel) {
        bar->SetHelpBtnSortOrder(rankPanel->SortingOrder() - 1);
    }
    rankOpen = true;
    Show(rankObj, true);
    Show(rankCharObj, true);
    Show(rankCharacter, false);
    // Profiles are looked up by user id, and the map holds pointers into members, so it must not
    // outlive this call. A member without a profile still gets a row, only with no clothes to
    // show.
    tsl::ordered_map<std::string, const UserProfileSetData*> profiles;
    for (const UserProfileSetData& profile : members.member_profile_set) {
        profiles.emplace(profile.user_id, &profile);
    }
    if (!rankGrid) {
        return;
    }
    rankGrid->ClearItem(false);
    for (const auto& [row, rank] : ClubRaidRules::RaidRanking(members.club_member_data)) {
        auto cell = std::make_shared<RankingCellData>();
        cell->user_id = row.user_id;
        cell->ranking = rank;
        cell->nickname = row.nickname;
        cell->profile_country_code = row.profile_country_code;
        cell->index = rank - 1;
        cell->collected_vote = row.club_boss_point;
        if (const auto profile = profiles.find(row.user_id); profile != profiles.end()) {
            cell->wearDic = profile->second->GetUserWearDic();
        }
        // The player's own slot gets a separate copy of the cell, so it and the grid's row don't
        // share one object.
        if (row.user_id == Data().m_cMyInfo->user_id && myRankSlot) {
            myRankSlot->UpdateData(std::make_shared<RankingCellData>(*cell));
        }
        rankGrid->AddItem(cell, false);
    }
    // The rows are added without refreshing the grid each time, and this one call draws them all.
    // The first row is then selected so the panel opens with a character.
    rankGrid->UpdateAllCellData(true);
    OnClickRankSlot(0);
}

void UIClubRaid::OnClickRankSlot(int index) {
    StartRoutine(CoCharMove(index));
}

// Slides the character away, waits out the 0.3 seconds, changes the clothes while it is off its
// place and slides it back. Without a row for the index the clothes stay, but the return slide
// still runs.
engine::Routine UIClubRaid::CoCharMove(int index) {
    if (uIMove) {
        uIMove->StartMove();
    }
    co_await engine::WaitForSeconds{kRankSlideSeconds};
    Show(rankCharacter, true);
    const auto row = rankGrid ? rankGrid->GetCellData<RankingCellData>(index) : nullptr;
    if (rankCharacter && row) {
        // Reset first, because wearDic lists only what this member wears; a slot it lacks would
        // otherwise keep the clothes of the member shown before.
        rankCharacter->SetDefaultWear();
        for (const auto& [slot, wear] : row->wearDic) {
            if (slot == eWearType::skin) {
                rankCharacter->SetSkinByPrefab(wear, false);
            } else {
                rankCharacter->SetWearByPrefab(wear, false, true);
            }
        }
    }
    if (uIMove) {
        uIMove->StartReverseMove();
    }
}
