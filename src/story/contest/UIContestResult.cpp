// The contest page's verdict, the back story of a won journey stage, the result request and its
// callbacks, the ranking change and the reward display.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "analytics/FirebaseLogManager.h"
#include "player/state/club/ClubRecords.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/eSoundID.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/ServerClubData.h"
#include "story/ClubStageAnswer.h"
#include "story/StoryUI.h"
#include "story/contest/ContestRules.h"
#include "story/contest/UIContest.h"
#include "story/contest/UIPopupStageAutoPlay.h"
#include "tables/TableManager.h"
#include "tables/eUIPopup.h"
#include "ui/ITopBar.h"
#include "ui/PageMoveSelectData.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonSelect.h"

namespace {

constexpr const char* kTag = "[UIContest]";

using storyui::Number;
using storyui::SetText;
using storyui::Show;

ITopBar* Hud() { return UIManager::Instance().TopBar(); }
TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }
// Dereferences m_cMyInfo without a test, so the account must exist before any code here calls
// this.
PlayerData& Account() { return *DataManager::Instance().m_cMyInfo; }

std::string Whole(int value) { return Utils::CreateStringBuilderStrFormat("{0:n0}", {value}); }

// Gives null when the reply holds no json object or its "msg" is not an object, so callers need
// one test. The result points into the reply's own json and must not be kept once the reply is
// gone.
const boost::json::object* Msg(const ParameterArray& reply) {
    const auto* envelope = UIParam::Get<boost::json::value>(reply, 0);
    if (envelope == nullptr || !envelope->is_object()) {
        return nullptr;
    }
    const boost::json::value* msg = envelope->as_object().if_contains("msg");
    return msg != nullptr && msg->is_object() ? &msg->as_object() : nullptr;
}

const boost::json::object* Member(const boost::json::object& from, std::string_view key) {
    const boost::json::value* value = from.if_contains(key);
    return value != nullptr && value->is_object() ? &value->as_object() : nullptr;
}

// A missing field, or one that is not a string, yields the fallback. Callers pass the value they
// already hold, so a partial answer does not blank it.
std::string StringFieldOr(const boost::json::object& from, std::string_view key,
                          const std::string& fallback) {
    const boost::json::value* value = from.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : fallback;
}

// The slide's curve: slow, fast, slow.
float EaseInOutExpo(float t) {
    // The two end tests make the ends exact. The formula alone would give about 0.0005 at t = 0
    // and 0.9995 at t = 1, leaving the slide just short of its goal.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // At t = 0.25 this gives 2^-5 / 2, about 0.016; at 0.5 the second half takes over with exactly
    // 0.5; at 0.75 it gives about 0.984. Nearly all the movement falls in the middle.
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

// The stage fields of a stage-result record.
void TakeStage(const boost::json::object& from, ServerStageData& stage) {
    stage.best_clear_star = Number(from, "best_clear_star");
    stage.is_open = StringFieldOr(from, "is_open", stage.is_open);
    stage.played_yn = StringFieldOr(from, "played_yn", stage.played_yn);
    stage.play_cnt = Number(from, "play_cnt");
    stage.recharge_cnt = Number(from, "recharge_cnt");
    stage.bonus_soul_cnt = Number(from, "bonus_soul_cnt");
}

// Reschedules the heart-full notification for the hearts now held.
void RescheduleHeartPush() {
    GameManager& game = GameManager::Instance();
    const PlayerData& account = Account();
    // The wait is the time left for the heart now filling plus a full period for each heart after
    // it. With 3 of 5 hearts, 100 left and a period of 600, that is 100 + 600 * (5 - 3 - 1) = 700.
    // At or above the maximum there is nothing to wait for, so the notification is removed.
    if (account.heart < game.maxHeartCount) {
        PlatformManager::Instance().AddLocalPushHeart(static_cast<float>(
            account.heart_remain_time + game.heartRemainTime * (game.maxHeartCount - account.heart - 1)));
    } else {
        PlatformManager::Instance().RemoveLocalPushHeart();
    }
}

}  // namespace

void UIContest::ShowAcademyVerdict() {
    for (const auto* hidden : {&objPlayerGem, &objNPCScoreBoard, &objNPCName, &objNPCGem}) {
        Show(*hidden, false);
    }
    SetText(lbFaUserName, Account().nickname);
    SetText(lbFaEnemyName, OpponentName());
    const auto& totals = serverAcademyContestData.user_total;
    // Entry 0 is the player's total and entry 1 the opponent's. A missing entry is replaced by a
    // default record, so the labels below can be filled without further tests.
    const ServerContestData mine = !totals.empty() ? totals[0] : ServerContestData{};
    const ServerContestData theirs = totals.size() > 1 ? totals[1] : ServerContestData{};
    SetText(lbFaUserScore, Whole(mine.user_final_total_score));
    SetText(lbFaEnemyScore, Whole(theirs.user_final_total_score));
    Show(objFaUserBonusScore, mine.user_total_b_score != 0);
    SetText(lbFaUserBonusScore, Whole(mine.user_total_b_score));
    Show(objFaEnemyBonusScore, theirs.user_total_b_score != 0);
    SetText(lbFaEnemyBonusScore, Whole(theirs.user_total_b_score));
    if (lbTrainingBonus) {
        lbTrainingBonus->Owner()->SetActive(mine.user_total_t_score != 0);
        SetText(lbTrainingBonus, Text("txt_training_bonus") + " " +
                                     Utils::CreateStringBuilderStrFormat("{0:N0}", {mine.user_total_t_score}));
    }
    const int percent = contestrules::CollectionPercent(Data().ServerWearDataDict.size(),
                                                        Tables().wearDataDic.size());
    SetText(lbFaUserWearCollectValue, std::to_string(percent) + "%");
    const ServerOpponentData opponent = serverAcademyData.GetOpponent();
    SetText(lbFaEnemyWearCollectValue, std::to_string(opponent.opponent_collect_percent) + "%");
    const auto rankText = [](int rank) { return rank == 0 ? std::string("-") : std::to_string(rank); };
    SetText(lbFaUserRankingValue, rankText(serverAcademyData.my_ranking));
    SetText(lbFaEnemyRankingValue, rankText(opponent.opponent_rank));
    const auto& best = serverAcademyData.playTagSetHighScoreDic;
    const auto held = best.find(serverAcademyData.tag_set_id);
    // A tie is no new best: with 900 held, 900 keeps it and 901 beats it. The end test must come
    // first, and held is read again below only when newBest is false, which implies that it points
    // at a real entry.
    const bool newBest = held == best.end() || held->second < mine.user_final_total_score;
    Show(objFaBestScore, newBest);
    SetText(lbFaUserBestScoreValue,
            Utils::CreateStringBuilderStrFormat(
                "{0:N0}", {newBest ? mine.user_final_total_score : held->second}));
    Show(objFaContestResult, true);
    // The mark lists are indexed by outcome: 0 for win, 1 for lose, 2 for draw. The opponent's
    // index mirrors the player's, and an index beyond the list is ignored.
    const auto mark = [](const std::vector<engine::Ref<engine::GameObject>>& list, size_t index) {
        if (index < list.size()) {
            Show(list[index], true);
        }
    };
    switch (contestResult) {
        case eResult::win: mark(objFaUserResult, 0); mark(objFaEnemyResult, 1); break;
        case eResult::lose: mark(objFaUserResult, 1); mark(objFaEnemyResult, 0); break;
        case eResult::draw: mark(objFaUserResult, 2); mark(objFaEnemyResult, 2); break;
    }
}

// Serves every type but the academy. A draw is treated as won here, as in the reward display
// later.
void UIContest::ShowJourneyVerdict() {
    Show(NPC, false);
    const int training = serverJourneyContestData.user_total_t_point;
    if (lbTrainingBonus) {
        lbTrainingBonus->Owner()->SetActive(training != 0);
        SetText(lbTrainingBonus,
                Text("txt_training_bonus") + " " + Utils::CreateStringBuilderStrFormat("{0:N0}", {training}));
    }
    const bool won = contestResult != eResult::lose;
    const engine::Ref<engine::GameObject>& effect = won ? WinEffect : LoseEffect;
    Show(effect, true);
    if (effect) {
        // The score label is looked up by the child name "Score" inside the chosen effect, so
        // renaming that child in the layout leaves the score unset without an error.
        if (engine::GameObject* score = effect->FindChild("Score")) {
            if (auto* label = score->GetComponent<engine::Label>()) {
                label->SetText(Whole(FinalScore()));
            }
        }
    }
    if (won) {
        AddWinEfx();
    } else {
        AddLoseEfx();
    }
    // A page opened in the reward phase skips the slide: the player's figure is put at the origin
    // and the flow goes on at once. Otherwise CoSlidePlayer makes the same call when the slide
    // ends.
    if (beginPhase == eBeginPhase::reward) {
        if (Player) {
            Player->GetTransform().localPosition = {};
        }
        OnFinishedShowContestResult();
    } else {
        StartRoutine(CoSlidePlayer());
    }
}

// Start of the result flow. A journey, club or theatre contest runs on by itself from
// ShowJourneyVerdict, while the academy's verdict stays up until OnClickedNextInFaContestResult
// moves on.
void UIContest::ShowContestResult() {
    Step("verdict");
    for (const auto* hidden : {&VSObj, &objPlayerScoreBoard, &objPlayerName}) {
        Show(*hidden, false);
    }
    if (type == eType::fashionAcademy) {
        ShowAcademyVerdict();
    } else {
        ShowJourneyVerdict();
    }
    // The sounds belong to the contest phase, so a page opened in the reward phase does not repeat
    // them. A draw has no sound.
    if (beginPhase == eBeginPhase::contest) {
        if (contestResult == eResult::lose) {
            SoundManager::Instance().PlaySFX(eSoundID::sfx_lose_01);
        } else if (contestResult == eResult::win) {
            SoundManager::Instance().PlaySFX(eSoundID::sfx_win_01, HasBackStory());
        }
    }
}

// Slides the player's figure to the origin in half a second. Each position is worked out from the
// starting point rather than from the last frame, so rounding does not add up.
engine::Routine UIContest::CoSlidePlayer() {
    const engine::Vec2 from = Player ? Player->GetTransform().localPosition : engine::Vec2{};
    constexpr float kSlide = 0.5f;
    float elapsed = 0.0f;
    while (elapsed < kSlide) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
        // k runs from 1 down to 0. Starting at x = 200, the figure is at 100 after 0.25 seconds
        // and at 0 at the end. The cap at 1 keeps a long last frame from passing the end of the
        // curve.
        const float k = 1.0f - EaseInOutExpo(std::min(elapsed / kSlide, 1.0f));
        // Tested again in every frame, because the figure may be gone after a suspension.
        if (Player) {
            Player->GetTransform().localPosition = {from.x * k, from.y * k};
        }
    }
    OnFinishedShowContestResult();
}

void UIContest::AddWinEfx() {
    // The child's name serves as the "already added" mark. The copy is given that exact name
    // below, and without it this lookup could miss the copy and add a second effect.
    if (WinEffect && WinEffect->FindChild("Fx_UIFashionAcademyWin") == nullptr) {
        const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "Fx_UIFashionAcademyWin");
        if (engine::GameObject* copy = fx.Instantiate(WinEffect.Get())) {
            copy->SetName("Fx_UIFashionAcademyWin");
        }
    }
}

void UIContest::AddLoseEfx() {
    if (LoseEffect && LoseEffect->FindChild("Fx_UIFashionAcademyLose") == nullptr) {
        const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "Fx_UIFashionAcademyLose");
        if (engine::GameObject* copy = fx.Instantiate(LoseEffect.Get())) {
            copy->SetName("Fx_UIFashionAcademyLose");
        }
    }
}

// Reached after the slide, or at once in the reward phase. The academy goes straight to its
// reward; the other types first leave the verdict up for a second.
void UIContest::OnFinishedShowContestResult() {
    engine::Log::Debug(kTag, "OnFinishedShowContestResult");
    if (ITopBar* hud = Hud()) {
        hud->SetHUDState(eHUDState::DISABLE);
    }
    if (type == eType::fashionAcademy) {
        ShowContestReward();
        return;
    }
    StartRoutine(CoWaitThenBackStory());
}

engine::Routine UIContest::CoWaitThenBackStory() {
    co_await engine::WaitForSeconds{1.0f};
    CheckBackStory();
}

void UIContest::OnClickedNextInFaContestResult() { ShowContestReward(); }

// Only the two journey types can have a back story. The table is keyed by something other than the
// stage, so this scans its rows.
bool UIContest::HasBackStory() const {
    if (type != eType::journey && type != eType::eventJourney) {
        return false;
    }
    const auto& rows = Tables().storyBackDataDic;
    return std::any_of(rows.begin(), rows.end(),
                       [this](const auto& row) { return row.second.stage_id == _stageId; });
}

void UIContest::CheckBackStory() {
    if (type == eType::fashionAcademy) {
        ShowContestReward();
        return;
    }
    // SetEndPhase shows JangTalkObj, so an active one means the contest has already ended.
    // Returning here keeps a late call from opening the story or sending the result a second time.
    if (JangTalkObj && JangTalkObj->ActiveSelf()) {
        engine::Log::Debug(kTag, "return");
        return;
    }
    // The phase test prevents a loop: the contest page that follows the story opens in the reward
    // phase and so passes on to the reward. A draw gets no story, unlike in the tests that treat
    // it as won.
    if (contestResult == eResult::win && beginPhase == eBeginPhase::contest && HasBackStory()) {
        Step("back story");
        isContestFinish = true;
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UIStory),
            Utils::ToParameter(type == eType::journey ? eUIPage::UIJourney : eUIPage::UIEventJourney,
                               serverStageData, true));
        return;
    }
    ShowContestReward();
}

void UIContest::ShowContestReward() {
    for (const auto* hidden : {&VSObj, &NPC, &WinEffect, &LoseEffect}) {
        Show(*hidden, false);
    }
    if (type != eType::fashionAcademy && Player) {
        Player->GetTransform().localPosition = {};
    }
    // A lost stage sends no request and goes straight to the display, which ends the contest. The
    // academy reports all three outcomes to the server.
    if (type != eType::fashionAcademy && contestResult == eResult::lose) {
        ShowRewardEffect();
        return;
    }
    SendResultRequest();
}

// Sends the request for the contest's type and leaves the rest to the matching callback. It relies
// on nothing but the page's current state, so OnResultRequestFailed can call it again for a retry.
void UIContest::SendResultRequest() {
    Step("result request");
    engine::Ref<UIContest> self(this);
    NetworkManager& network = NetworkManager::Instance();
    // A reply whose first parameter is no json value counts as a failed request. The club, theatre
    // and journey answers are tested with this; the academy's callback runs with any reply.
    const auto failed = [](const ParameterArray& reply) {
        return UIParam::Get<boost::json::value>(reply, 0) == nullptr;
    };
    switch (type) {
        case eType::fashionAcademy: {
            // The status is spelled out as 0 for win, 1 for lose and 2 for draw, so this request
            // does not depend on the numeric order of eResult.
            const int status = contestResult == eResult::win ? 0 : contestResult == eResult::lose ? 1 : 2;
            network.RequestFashionAcademyResult(serverAcademyData.GetOpponent().diff, status,
                                                [self](const ParameterArray& reply) {
                                                    if (self) {
                                                        self->RequestFashionAcademyResultCallBack(reply);
                                                    }
                                                });
            break;
        }
        case eType::clubJourney:
            network.RequestPostClubStageResult(
                [self, failed](const ParameterArray& reply) {
                    if (!self) {
                        return;
                    }
                    if (failed(reply)) {
                        self->OnResultRequestFailed();
                    } else {
                        self->RequestClubStageResultCallBack(reply);
                    }
                },
                _stageId);
            break;
        default:
            // Theatre and journey stages share one request and part only when the answer arrives.
            network.RequestStageResult(_stageId, [self, failed](const ParameterArray& reply) {
                if (!self) {
                    return;
                }
                if (failed(reply)) {
                    self->OnResultRequestFailed();
                } else if (self->type == eType::theatre) {
                    self->RequestTheatreResultCallback(reply);
                } else {
                    self->RequestStageResultCallBack(reply);
                }
            });
            break;
    }
}

void UIContest::OnResultRequestFailed() {
    // The contest is won on the server's side; without its result the page has nothing more to
    // show, so it offers the request again or its exit (to the chapter map, or the dress room of
    // a club stage) rather than standing still.
    Step("result failed");
    engine::Ref<UIContest> self(this);
    // The select popup runs its close action after a confirm too: the exit only when the player
    // did not ask again.
    auto retried = std::make_shared<bool>(false);
    UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"), Text("txt_stage_result_retry"),
        [self, retried] {
            *retried = true;
            if (self) {
                self->SendResultRequest();
            }
        },
        [self, retried] {
            if (self && !*retried) {
                self->isContestFinish = true;
                self->OnClickExitButton();
            }
        });
}

// Takes over a won journey stage's answer: rewards, newly opened stages, the chapter's and the
// stage's progress. The final CheckRankUp leads on to the reward display, so the data must be
// complete before it.
void UIContest::RequestStageResultCallBack(const ParameterArray& reply) {
    Step("result");
    isContestFinish = true;
    const TableManager::StageData* stage = Stage();
    const TableManager::ChapterData* chapter = StageChapter();
    const int chapterId = stage != nullptr ? stage->chapter_id : 0;
    engine::Settings::SetInt("PlayedStageId_" + std::to_string(chapterId), _stageId);
    if (type == eType::journey && chapter != nullptr && chapter->difficulty != 0) {
        Account().last_stage_difficulty = chapter->difficulty;
    }
    if (const auto* envelope = UIParam::Get<boost::json::value>(reply, 0)) {
        NetworkManager::MissionAnswered().Emit(boost::json::serialize(*envelope));
        // Must be read before the new star count is stored further down. Line by line it works out
        // as: 0 stars before and 2 after is a first clear, 3 before and 3 after is not, 0 before
        // and 0 after is not.
        isFirstClear = serverStageData.best_clear_star == 0;
        Data().InitServerJourneyRewardData(*envelope);
    }
    // The page keeps its own copy of the reward that the DataManager has just filled in; the
    // display methods read this copy.
    serverJourneyRewardData = Data().serverJourneyRewardData;
    FirebaseLogManager::Instance().OnJourneyFinish(
        _stageId, static_cast<int>(contestResult),
        UIParam::Get<boost::json::value>(reply, 0) != nullptr ? &serverJourneyRewardData : nullptr);
    Data().LimitContentsStageClear(_stageId);
    // Runs before the opened stages are read. It may add a chapter record, and the loop below
    // skips stages whose chapter has none.
    DifficultyOpenCheck();
    if (const boost::json::object* msg = Msg(reply)) {
        auto& chapters = Data().serverJourneyData.userChapterDataDic;
        if (const boost::json::value* opened = msg->if_contains("open_stage"); opened && opened->is_array()) {
            for (const boost::json::value& entry : opened->as_array()) {
                if (!entry.is_object()) {
                    continue;
                }
                const int openedId = Number(entry.as_object(), "stage_id");
                // An opened stage is taken only when the stage table knows it and the player holds
                // its chapter. The subscripts after these tests can then create a stage entry but
                // no stray chapter.
                const auto row = Tables().stageDataDic.find(openedId);
                if (row == Tables().stageDataDic.end()) {
                    continue;
                }
                if (!chapters.contains(row->second.chapter_id)) {
                    continue;
                }
                ServerStageData& openedStage = chapters[row->second.chapter_id].stageDataDic[openedId];
                openedStage.stage_id = openedId;
                TakeStage(entry.as_object(), openedStage);
            }
        }
        const bool held = chapters.contains(chapterId);
        if (const boost::json::object* current = Member(*msg, "current_chapter");
            current != nullptr && held) {
            ServerUserChapterData& data = chapters[chapterId];
            // The old flag has to be saved before cleared_yn is overwritten, as the change from
            // not cleared to "Y" is what counts.
            const bool wasCleared = data.cleared_yn == "Y";
            data.badges = Number(*current, "badges");
            data.chapter_id = Number(*current, "chapter_id");
            data.cleared_yn = StringFieldOr(*current, "cleared_yn", data.cleared_yn);
            // Only the win that clears the chapter counts: a replay of a cleared chapter's
            // stage leaves the flag as it was.
            if (!wasCleared && data.cleared_yn == "Y") {
                Data().isChapterLastStageClear = true;
            }
            data.current_stage_num = Number(*current, "current_stage_num");
            data.current_sub_stage_num = Number(*current, "current_sub_stage_num");
            data.is_open = StringFieldOr(*current, "is_open", data.is_open);
            data.last_stage_id = _stageId;
        }
        if (const boost::json::object* current = Member(*msg, "current_stage");
            current != nullptr && held) {
            ServerStageData& played = chapters[chapterId].stageDataDic[_stageId];
            played.stage_id = _stageId;
            TakeStage(*current, played);
            const int playCnt = played.play_cnt;
            // The page's own stage data is brought up to date as well: OnClickReplayButton checks
            // play_cnt in it, and the bonus soul line uses bonus_soul_cnt.
            serverStageData.best_clear_star = played.best_clear_star;
            serverStageData.play_cnt = playCnt;
            serverStageData.bonus_soul_cnt = played.bonus_soul_cnt;
        }
    }
    // Completes the test begun above, now that the new star count is in place.
    isFirstClear = isFirstClear && serverStageData.best_clear_star > 0;
    CheckRankUp();
    SetSkillUI();
}

// Opens the second difficulty once. Row 1 of journeyOpenDataDic names the stage that does it, and
// the account flag has to be "N" still, so later wins of that stage change nothing.
void UIContest::DifficultyOpenCheck() {
    PlayerData& account = Account();
    const auto first = Tables().journeyOpenDataDic.find(1);
    if (account.journey_difficulty_open_yn != "N" || first == Tables().journeyOpenDataDic.end() ||
        first->second.stage_id != _stageId) {
        return;
    }
    account.journey_difficulty_open_yn = "Y";
    for (const auto& [id, chapter] : Tables().chapterDataDic) {
        // Looks for the first chapter of difficulty 2 among those of type 1. A missing record is
        // created at stage number 1, an existing one keeps its progress, and both are marked open.
        if (chapter.chapter_type == 1 && chapter.difficulty == 2 && chapter.chapter_num == 1) {
            auto& chapters = Data().serverJourneyData.userChapterDataDic;
            if (!chapters.contains(id)) {
                ServerUserChapterData record;
                record.chapter_id = id;
                record.current_stage_num = 1;
                chapters[id] = record;
            }
            chapters[id].is_open = "Y";
            break;
        }
    }
}

// Reached for a theatre stage that was not lost, since a loss sends no request. The conversation
// is moved on in the local data, without waiting for the server to send it again.
void UIContest::RequestTheatreResultCallback(const ParameterArray& reply) {
    Step("result");
    isContestFinish = true;
    const int designerId = _theatreChapter ? _theatreChapter->designer_id : 0;
    bool found = false;
    for (auto& conversation : Data().serverTheatreData.user_conv_data) {
        if (conversation.designer_id == designerId) {
            ++conversation.conv_prog_id;
            found = true;
            break;
        }
    }
    if (found) {
        // When the conversation moved on, the messenger page waiting on the stack gets an extra
        // true at the end of its parameters. Its earlier parameters keep their places.
        for (auto& entry : UIManager::Instance().uiBaseInfoList) {
            if (entry && entry->pageEnum == eUIPage::UICreationTheaterMessenger) {
                entry->pageParam.emplace_back(true);
                break;
            }
        }
    }
    if (const auto* envelope = UIParam::Get<boost::json::value>(reply, 0)) {
        NetworkManager::MissionAnswered().Emit(boost::json::serialize(*envelope));
        Data().InitServerJourneyRewardData(*envelope);
    }
    serverJourneyRewardData = Data().serverJourneyRewardData;
    ShowRewardEffect();
}

void UIContest::RequestClubStageResultCallBack(const ParameterArray& reply) {
    Step("result");
    // Starts from an empty reward, so stars or items of an earlier answer cannot show up when this
    // one has no message. The display then runs with 0 stars and no items.
    serverJourneyRewardData = ServerJourneyRewardData{};
    const boost::json::object* msg = Msg(reply);
    if (msg == nullptr) {
        ShowRewardEffect();
        return;
    }
    serverJourneyRewardData.clear_star = Number(*msg, "clear_star");
    if (msg->contains("item_reward")) {
        serverJourneyRewardData.rewardInfoList = clubstage::ItemRewards(*msg);
        Data().OnGainedReward(&serverJourneyRewardData.rewardInfoList, false, true);
    }
    if (const boost::json::object* current = Member(*msg, "current_club_stage")) {
        // The answer is read-only here, so a copy is made in order to replace its stage_point
        // before it is stored.
        boost::json::object record = *current;
        // Stays empty when this stage has no stored record, which ClubStageBest can tell apart
        // from a stored score of 0.
        std::optional<int> cached;
        if (const boost::json::object* held = clubstage::HeldStage(Number(record, "stage_id"))) {
            cached = Number(*held, "stage_point");
        }
        record["stage_point"] =
            contestrules::ClubStageBest(cached, Number(record, "stage_point"), FinalScore());
        clubstage::PutStage(record, true);
    }
    clubstage::StoreClubAndOpenings(*msg);
    ShowRewardEffect();
}

// The reply itself is not read: the settled contest is taken from the DataManager, so that has to
// be filled in before this callback runs.
void UIContest::RequestFashionAcademyResultCallBack(const ParameterArray& /*reply*/) {
    Step("result");
    serverAcademyContestData = Data().GetAcademyContestData();
    ServerAcademyData& season = Data().GetServerAcademyData();
    season.AddWinningCrown(static_cast<int>(contestResult));
    // The page holds its own academy copy beside the DataManager's season data, and the two are
    // kept equal by hand here and wherever points or tiers change.
    serverAcademyData.winning_crown = season.winning_crown;
    isContestFinish = true;
    ShowRewardEffect();
}

// Decides whether the ranking animation is shown before the reward. Whatever happens, the flow
// must reach RankFxEnd, as that is what starts the reward display.
void UIContest::CheckRankUp() {
    const int score = FinalScore();
    StageInfoRankSlotData& mine = serverStageData.myRankData;
    if (mine.score < score) {
        mine.score = score;
    }
    const std::string& nickname = Account().nickname;
    StageInfoRankSlotData* passed = nullptr;
    for (StageInfoRankSlotData& friendEntry : serverStageData.friendRankDataList) {
        // Picks the first friend in list order whose score is strictly lower, leaving out the
        // player's own entry. An equal score is not passed.
        if (friendEntry.nickName != nickname && friendEntry.score < score) {
            passed = &friendEntry;
            break;
        }
    }
    if (passed == nullptr || !rankChangeObj) {
        RankFxEnd();
        return;
    }
    StageInfoRankSlotData entry;
    entry.score = score;
    entry.isFirendSlot = true;
    if (!Data().userSetDataList.empty() && Data().userSetDataList.front()) {
        for (const auto& [slot, wearId] : Data().userSetDataList.front()->userSetDic) {
            entry.wearDic[slot] = wearId;
        }
    }
    entry.nickName = nickname;
    entry.profile_country_code = Account().profile_country_code;
    entry.using_entitle_id = Account().using_entitle_id;
    entry.using_album = Account().using_album;
    entry.using_name_tag = Account().using_name_tag;
    // The player takes the passed friend's rank before that one is raised: a friend at 4 becomes 5
    // and the player gets 4. passed points into the stage's list, so the change stays there after
    // the animation.
    entry.rank = passed->rank;
    ++passed->rank;
    Show(rankChangeObj, true);
    SetText(myRankSlot, std::to_string(entry.rank) + ". " + entry.nickName + "  " + Whole(entry.score));
    SetText(targetRankSlot, std::to_string(passed->rank) + ". " + passed->nickName + "  " + Whole(passed->score));
    if (ITopBar* hud = Hud()) {
        // Touch is blocked from here until RankFxEnd lifts it.
        hud->SetTouchBlock(true);
    }
    Step("rank change");
    // The ranking animation's end event calls RankFxEnd, through the relay on rankChangeObj.
    if (auto* animation = rankChangeObj->GetComponent<engine::Animator>()) {
        animation->Play("rank_change");
    } else {
        // Without an Animator no end event will come, so the end is called directly. Otherwise
        // touch would stay blocked and the reward would never appear.
        RankFxEnd();
    }
}

// Also called when no animation was shown, so it must not assume that the ranking panel is open or
// touch is blocked.
void UIContest::RankFxEnd() {
    if (ITopBar* hud = Hud()) {
        hud->SetTouchBlock(false);
    }
    Show(rankChangeObj, false);
    ShowRewardEffect();
}

void UIContest::SetSkillUI() {
    const int value = UIPopupStageAutoPlay::StageCoinMultiplyValue();
    Show(objBonusCoin, value != 0);
    if (value != 0) {
        SetText(lbBonusCoin, Utils::CreateStringBuilderStrFormat(Text("friend_skill_increase"), {value}));
    }
}

// Where all result callbacks and the lost stages meet. It starts a routine and returns at once, so
// code after a call to it runs before the display has finished.
void UIContest::ShowRewardEffect() {
    Step("reward display");
    StartRoutine(CoShowRewardEffect());
}

void UIContest::SetBonusScoreLine(int bonus) {
    SetText(ScoreLabel, Whole(FinalScore()));
    Show(objBonusScore, bonus != 0);
    if (bonus != 0) {
        SetText(lbBonusScore, Whole(bonus));
    }
}

// Lights the first clearStar stars and dims the rest: with 2 of 3, indexes 0 and 1 are white and
// index 2 is grey. The index is cast to int so that the comparison is signed.
void UIContest::SetClearStars(int clearStar) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        const bool lit = static_cast<int>(i) < clearStar;
        if (Stars[i]) {
            if (auto* widget = Stars[i]->GetComponent<engine::Widget>()) {
                widget->SetColor(lit ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                     : engine::Color{0.3f, 0.3f, 0.3f, 1.0f});
            }
        }
    }
}

void UIContest::SetJangForStars(int clearStar) {
    // One key serves for both the picture and the words, for example stage_jang_2star, so every
    // possible star count needs a texture and a text under the same name.
    const std::string key = "stage_jang_" + std::to_string(clearStar) + "star";
    if (texJang) {
        texJang->SetImage(ResourceManager::Instance().GetStoryTexture(key, true, true));
    }
    SetText(JangTalk, Text(key));
}

void UIContest::SetJangFail() {
    if (texJang) {
        texJang->SetImage(ResourceManager::Instance().GetStoryTexture("stage_jang_fail", true, true));
    }
    SetText(JangTalk, Text("stage_jang_fail"));
}

void UIContest::ShowPageMoveForLoss(int clearType) {
    PageMoveSelectData data;
    // Clear type 2 has its own popup state. Any other value, including the 0 that callers pass for
    // a missing table row, gets the ordinary one.
    data.popupState = clearType == 2 ? PageMoveSelectData::ePopupState::tagstageLose
                                     : PageMoveSelectData::ePopupState::stageLose;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPageMoveSelect, Utils::ToParameter(data));
}

// Copies the answer's level and experience into the account. The comparison and beforeLevel must
// come before SetLevel, which replaces the old level that SetEndPhase still needs for its popup.
void UIContest::ApplyLevelChange(const ServerJourneyRewardData& reward) {
    PlayerData& account = Account();
    isLevelUp = account.level != reward.level;
    if (isLevelUp) {
        beforeLevel = account.level;
    }
    account.SetLevel(reward.level);
    account.total_exp = reward.total_exp;
    account.current_exp = reward.current_exp;
    account.target_exp = reward.target_exp;
    if (!isLevelUp) {
        return;
    }
    // Only the new level's hearts are credited, even across several levels at once: the client
    // keeps the count the game has always shown, which the next server total corrects.
    const auto level = Tables().levelDataDic.find(reward.level);
    // Two lookups lead from the new level to its reward row. If either is missing, row becomes the
    // end iterator and no hearts are added. Going from level 10 to 12 credits the hearts of level
    // 12 alone.
    const auto row = level != Tables().levelDataDic.end()
                         ? Tables().rewardDataDic.find(level->second.reward_id)
                         : Tables().rewardDataDic.end();
    if (row != Tables().rewardDataDic.end() && row->second.heart != 0) {
        account.SetHeart(account.heart + row->second.heart);
    }
    DataManager::Instance().MaxHeartCountUpdate();
    // Comes last because it reads both the hearts held and the maximum, which the steps above may
    // have changed.
    RescheduleHeartPush();
}

// The touch stays blocked while the reward is shown, and the exit notice the player opened
// meanwhile closes with it.
engine::Routine UIContest::CoHoldForReward() {
    if (ITopBar* hud = Hud()) {
        hud->SetTouchBlock(true);
    }
    co_await engine::WaitForSecondsRealtime{kRewardWaitSeconds};
    // The top bar is fetched anew after the wait, as the pointer from before the suspension may no
    // longer hold.
    if (ITopBar* hud = Hud()) {
        hud->SetTouchBlock(false);
    }
    if (exitNotiPopup) {
        // Sets normal speed again before the notice is closed, so the rest of the display does not
        // run under a changed time scale.
        engine::Engine::Get().SetTimeScale(1.0f);
        exitNotiPopup->OnClose();
        exitNotiPopup = {};
    }
}

void UIContest::ShowRewardsOrEnd(const std::vector<RewardInfo>& rewards) {
    // With nothing to show there is no popup whose closing could lead on, so the end phase is
    // entered directly.
    if (rewards.empty()) {
        SetEndPhase();
        return;
    }
    engine::Ref<UIContest> self(this);
    // The popup gets its own copy of the list. The academy's list is local to a routine that ends
    // right after this call, long before the player closes the popup.
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), "", [self] {
        if (self) {
            self->SetEndPhase();
        }
    });
}

// The academy's points, coins and honour coins are shown and credited; the rewards to pop up
// are returned.
std::vector<RewardInfo> UIContest::SettleAcademyContest() {
    Show(objFaContestResult, false);
    Show(objFaExitButton, false);
    Show(JangTalkObj, false);
    Show(objFaScoreResult, true);
    PlayerData& account = Account();
    const int newPoints = serverAcademyContestData.result_point;
    // The server sends totals, so the gain is the difference from what the account holds: 1500
    // against 1200 is a gain of 300. Both gains must be worked out before the balances are changed
    // below.
    const int coinGain = serverAcademyContestData.coin - account.coin;
    const int honorGain = serverAcademyContestData.honor_coin - account.honor_coin;
    ServerAcademyData& season = Data().GetServerAcademyData();
    const int previous = season.my_point;
    // SetEndPhase reads this flag later to choose TierUpProcess. It needs the old points, so it
    // stands before my_point is overwritten.
    isLevelUp = contestrules::IsTierUp(previous, newPoints);
    SetText(lbPointTotal, Utils::CreateStringBuilderStrFormat("{0:N0}", {newPoints}));
    SetText(lbPointVariation, Utils::CreateStringBuilderStrFormat("{0:N0}", {newPoints - previous}));
    SetText(lbGainCoin, Utils::CreateStringBuilderStrFormat("{0:N0}", {coinGain}));
    SetText(lbGainPrincessCoin, Utils::CreateStringBuilderStrFormat("{0:N0}", {honorGain}));
    account.SetHonorCoin(account.honor_coin + honorGain);
    account.SetCoin(account.coin + coinGain);
    season.my_point = newPoints;
    serverAcademyData.my_point = newPoints;
    std::vector<RewardInfo> rewards;
    // Only real gains are listed. The coins were credited above, so these entries serve the popup
    // and the log.
    if (coinGain > 0) {
        rewards.emplace_back(eRewardType::Coin, coinGain, 0, false);
    }
    if (honorGain > 0) {
        rewards.emplace_back(eRewardType::HonorCoin, honorGain, 0, false);
    }
    std::vector<RewardInfo> events = RewardInfo::CreateRewardList2(&serverAcademyContestData.event_reward);
    if (!events.empty()) {
        // The event rewards, unlike the coins, have not been credited yet; that happens here,
        // before they join the list to be shown.
        Data().OnGainedReward(&events, false, true);
        rewards.insert(rewards.end(), events.begin(), events.end());
    }
    FirebaseLogManager::Instance().OnStyleArenaFinish(static_cast<int>(contestResult), newPoints, &rewards);
    return rewards;
}

namespace {

// The result's effect under its win or lose mark, once (the mark's own caption is no effect).
void AddResultEffect(const engine::Ref<engine::GameObject>& mark, const char* name) {
    engine::GameObject* holder = mark.Get();
    if (holder == nullptr || holder->FindChild(name) != nullptr) {
        return;
    }
    const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, name);
    if (engine::GameObject* copy = fx.Instantiate(holder)) {
        copy->SetName(name);
    }
}

}  // namespace

// False when the club stage was lost, which ends the contest at once.
bool UIContest::ShowClubJourneyOutcome(bool won) {
    // Set here for win and loss alike, because the club's result callback does not set it.
    isContestFinish = true;
    Show(clubStageProgressPointObj, true);
    Show(objFaResult, false);
    Show(WinObj, true);
    Show(ExpBarObj, false);
    SetBonusScoreLine(serverJourneyContestData.user_total_b_point);
    const int divider = Tables().clubData.stage_score_divider;
    // The score is turned into club points by whole-number division, so with a divider of 100 a
    // score of 12550 gives 125. A divider that is not positive gives 0 and avoids dividing by
    // zero.
    SetText(clubStageProgressPointLabel,
            Utils::CreateStringBuilderStrFormat("{0:N0}", {divider > 0 ? FinalScore() / divider : 0}));
    const auto clubStage = Tables().clubStageDataDic.find(_stageId);
    const int clearType = clubStage != Tables().clubStageDataDic.end() ? clubStage->second.clear_type : 0;
    if (!won) {
        Show(ResultLose, true);
        AddResultEffect(ResultLose, "Fx_UIFashionAcademyLose");
        Show(WinObj, false);
        ShowPageMoveForLoss(clearType);
        SetJangFail();
        FirebaseLogManager::Instance().OnClubJourneyFinish(_stageId, static_cast<int>(contestResult), nullptr,
                                                           serverJourneyContestData.user_final_total_point);
        // The loss enters the end phase itself, and the false returned next stops the calling
        // routine, so SetEndPhase is not run a second time.
        SetEndPhase();
        return false;
    }
    Show(ResultWin, true);
    AddResultEffect(ResultWin, "Fx_UIFashionAcademyWin");
    SetClearStars(serverJourneyRewardData.clear_star);
    return true;
}

// False when the theatre stage was lost, which ends the contest at once.
bool UIContest::ShowTheatreOutcome(bool won) {
    FirebaseLogManager& analytics = FirebaseLogManager::Instance();
    // The log entry needs the theatre data remembered under this type, and nothing is logged when
    // there is none.
    if (analytics.IsContainsTentuDictionary<FirebaseLogManager::TPTheaterData>()) {
        if (const auto stage = analytics.GetTentuDictionary<FirebaseLogManager::TPTheaterData>(true)) {
            analytics.OnEventTheaterStageEnd(
                Tables().GetStringTheatreDesignerName(stage->theaterId, stage->designerId), won,
                stage->chatId, stage->chatId + 1);
        }
    }
    Show(objFaResult, false);
    Show(WinObj, true);
    Show(ExpBarObj, false);
    for (const auto& star : Stars) {
        Show(star, false);
    }
    SetBonusScoreLine(serverJourneyContestData.user_total_b_point);
    const TableManager::StageData* stage = Stage();
    if (!won) {
        Show(ResultLose, true);
        AddResultEffect(ResultLose, "Fx_UIFashionAcademyLose");
        // Needed only on a loss: for a win, RequestTheatreResultCallback has already set it.
        isContestFinish = true;
        Show(WinObj, false);
        ShowPageMoveForLoss(stage != nullptr ? stage->clear_type : 0);
        SetJangFail();
        SetEndPhase();
        return false;
    }
    Show(ResultWin, true);
    AddResultEffect(ResultWin, "Fx_UIFashionAcademyWin");
    return true;
}

// False when the stage was lost, which ends the contest at once; a win shows and credits the
// coins and experience.
bool UIContest::ShowJourneyOutcome(bool won) {
    Show(objFaResult, false);
    Show(WinObj, true);
    Show(ExpBarObj, true);
    SetBonusScoreLine(serverJourneyContestData.user_total_b_point);
    if (!won) {
        const TableManager::StageData* stage = Stage();
        // The page-move popup is added before the end panel is built, and the loss goes on to
        // SetEndPhase without waiting for the player's choice.
        ShowPageMoveForLoss(stage != nullptr ? stage->clear_type : 0);
        Show(ResultLose, true);
        isContestFinish = true;
        Show(WinObj, false);
        SetJangFail();
        SetEndPhase();
        return false;
    }
    Show(ResultWin, true);
    const ServerJourneyRewardData& reward = serverJourneyRewardData;
    if (ExpBar) {
        ExpBar->SetExp(reward.current_exp, reward.total_exp, reward.get_exp, reward.level, LvLabel);
    }
    // This shows the amount gained, while the account below is set to the server's new total, so
    // the two need not be added up here.
    SetText(GetCoinLabel, Utils::CreateStringBuilderStrFormat("{0:N0}", {reward.get_coin}));
    SetClearStars(reward.clear_star);
    SetText(GetExpLabel, "+" + Utils::CreateStringBuilderStrFormat("{0:N0}", {reward.get_exp}));
    // The experience still missing for the next level: with a target of 1000 and 350 reached, the
    // label shows 650.
    SetText(NeedExpLabel, Text("common_next_lavel_1") +
                              Utils::CreateStringBuilderStrFormat(Text("common_next_lavel_2"),
                                                                  {Whole(reward.target_exp - reward.current_exp)}));
    Account().SetCoin(reward.user_coin);
    // Also sets isLevelUp, which SetEndPhase reads once the rewards have been closed.
    ApplyLevelChange(reward);
    return true;
}

// Every type follows the same order: show the outcome, hold for a while, set the advisor's words,
// then pop up the rewards or end. A lost stage leaves after the first step, because its outcome
// method has already ended the contest.
engine::Routine UIContest::CoShowRewardEffect() {
    const bool won = contestResult != eResult::lose;
    switch (type) {
        case eType::fashionAcademy: {
            // The list lives in the routine's own frame, so it survives the wait below.
            const std::vector<RewardInfo> rewards = SettleAcademyContest();
            co_await CoHoldForReward();
            ShowRewardsOrEnd(rewards);
            co_return;
        }
        case eType::clubJourney:
            if (!ShowClubJourneyOutcome(won)) {
                co_return;
            }
            co_await CoHoldForReward();
            // The advisor's picture and words are set before ShowRewardsOrEnd, since with no
            // rewards that call brings up the end panel at once.
            SetJangForStars(serverJourneyRewardData.clear_star);
            ShowRewardsOrEnd(serverJourneyRewardData.rewardInfoList);
            // Logged once the rewards are on screen, so the event follows what the player was shown.
            FirebaseLogManager::Instance().OnClubJourneyFinish(_stageId, static_cast<int>(contestResult),
                                                               &serverJourneyRewardData.rewardInfoList,
                                                               serverJourneyContestData.user_final_total_point);
            co_return;
        case eType::theatre:
            if (!ShowTheatreOutcome(won)) {
                co_return;
            }
            co_await CoHoldForReward();
            SetJangForStars(serverJourneyRewardData.clear_star);
            ShowRewardsOrEnd(serverJourneyRewardData.rewardInfoList);
            co_return;
        // The two journey types leave the switch here and are handled below it.
        default: break;
    }
    if (!ShowJourneyOutcome(won)) {
        co_return;
    }
    co_await CoHoldForReward();
    SetJangForStars(serverJourneyRewardData.clear_star);
    ShowRewardsOrEnd(serverJourneyRewardData.rewardInfoList);
}
