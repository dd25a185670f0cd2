/*
 * Runs one quiz question after another against the quiz record held in DataManager. SetQuizData
 * draws a question and sets the page up for it; a click sends the answer, and the reply leads to
 * OnAnswered, which spends a play, adds the points and starts WaitTIme. That routine times the
 * score animation, books the reward and calls SetQuizData again. Beside this a tick counts down to
 * the next refill and changes the same record, so the count label is redrawn from the record and
 * not from a value the page keeps.
 */
#include "events/UIEventQuizQnA.h"

#include <algorithm>
#include <memory>
#include <random>
#include <utility>

#include "analytics/FirebaseLogManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "events/QuizRules.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableText.h"
#include "ui/BuyWealthAdData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIEventQuizQnA";
// The event type the top-up popup buys quiz plays under.
constexpr int kQuizGoods = 1;

using UIRefs::SetText;
DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}
float Delta() {
    return engine::Engine::Get().Time().deltaTime;
}
// Peeks at the top bar and does nothing when there is none. WaitTIme has to pair each block with a
// release, as nothing else here lifts it.
void TouchBlock(bool on) {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(on);
    }
}
// Gives 0 to count - 1, so count has to be at least 1: with 0 the distribution's upper bound would
// lie below its lower one. The generator is seeded once and kept for later draws.
int Uniform(int count) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}
// Reads the leading number, so "12a" gives 12. Text without a number, empty text and a value too
// large for int make stoi throw, and the caller gets 0 instead.
int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// Puts a default record in place when the player has none yet, so callers can hold the reference
// without a null check. Changes made through it are seen by everything that reads DataManager's
// record.
ServerEventQuizData& UIEventQuizQnA::Quiz() {
    std::optional<ServerEventQuizData>& quiz = DataManager::Instance().serverEventQuizData;
    if (!quiz) {
        quiz.emplace();
    }
    return *quiz;
}

// Points into the table itself, or is null when the record's season has no row; callers test for
// null before they read limits or times.
const TableManager::EventQuizSeason* UIEventQuizQnA::Season() const {
    const auto& seasons = TableManager::Instance().eventQuizSeasonDic;
    const auto found = seasons.find(Quiz().seasonId);
    return found != seasons.end() ? &found->second : nullptr;
}

// Table order matters here: kPlayedKey stores a position in this list, not a question id, so a
// different order would make the stored position stand for another question.
std::vector<TableManager::EventQuizQuestion> UIEventQuizQnA::SeasonQuestions() const {
    std::vector<TableManager::EventQuizQuestion> rows;
    for (const TableManager::EventQuizQuestion& row : TableManager::Instance().eventQuizQuestionList) {
        if (row.season_id == Quiz().seasonId) {
            rows.push_back(row);
        }
    }
    return rows;
}

void UIEventQuizQnA::OnAwake() {
    SetText(lbScoreDesc, Text("score_desc"));
    for (const engine::Ref<engine::Label>& label : lbSelect) {
        SetText(label, Text("itemselect_select"));
    }
}

void UIEventQuizQnA::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
        bar->SetWealthBox(3, eWealthType::free_sapphire);
    }
    // Comes before the title, which takes its season from the question drawn here and falls back
    // to the record's season when none could be drawn.
    SetQuizData();
    TImeTick();
    SetFreeCountData();
    const int shownSeason = currQuizData ? currQuizData->season_id : Quiz().seasonId;
    SetText(lbTitle, Text(TextFormat::Format("quiz_title_{0}", {shownSeason})));
    // The tick holds a weak reference, so a call that comes after the page is gone does nothing.
    engine::Ref<UIEventQuizQnA> weak(this);
    TimeManager::Instance().AddTickEvent(kTick, [weak] {
        if (UIEventQuizQnA* page = weak.Get()) {
            page->TImeTick();
        }
    });
}

void UIEventQuizQnA::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTick);
}

// Runs on the tick and also straight after an answer, so a countdown that has just started is
// visible without waiting for the next tick.
void UIEventQuizQnA::TImeTick() {
    SetRemainTime();
    const TableManager::EventQuizSeason* row = Season();
    SetText(lbSeasonTime, row != nullptr ? Utils::ConvertRemainTimeToString(row->GetEndDate()) : std::string());
}

void UIEventQuizQnA::SetRemainTime() {
    const TableManager::EventQuizSeason* row = Season();
    ServerEventQuizData& quiz = Quiz();
    // At or above the limit no refill is pending, and the stored nextRefillTime is left as it is;
    // OnAnswered sets a new one when a play is spent from a full count.
    if (row == nullptr || quiz.freeCnt >= row->max_cnt) {
        UIRefs::SetShown(objRefill, false);
        return;
    }
    // The rule works on a copy. Count and next time are written back together, and only when at
    // least one refill was due.
    QuizRules::Refill refill{quiz.freeCnt, row->max_cnt, row->recharge_time, quiz.nextRefillTime};
    const DateTime now = Now();
    if (refill.CatchUp(now) > 0) {
        quiz.freeCnt = refill.freeCnt;
        quiz.nextRefillTime = refill.next;
        SetFreeCountData();
    }
    // Asked again after the catch-up, because the refills just added may have filled the count and
    // ended the countdown.
    UIRefs::SetShown(objRefill, refill.Running());
    if (refill.Running()) {
        SetText(lbRefillTime, Utils::ConvertRemainTimeToString(std::max(refill.SecondsLeft(now), 0)));
    }
}

void UIEventQuizQnA::SetFreeCountData() {
    SetText(lbFreeCount, std::to_string(Quiz().freeCnt));
}

// ---- the question ----

void UIEventQuizQnA::SetQuizData() {
    // Remembers the total the label shows, which is where CoScoreUp starts counting after the next
    // answer.
    currLabelPoint = Quiz().collectPoint;
    SetText(lbScore, std::to_string(currLabelPoint));
    SetFreeCountData();
    // Both sets of slots are cleared, since the question before may have been of the other kind
    // and left its mark on either.
    for (const engine::Ref<QuizAnswerSlot>& slot : answerSlots) {
        if (slot) {
            slot->SlotActive(false);
        }
    }
    for (const engine::Ref<QuizAnswerSlot>& slot : selectSlots) {
        if (slot) {
            slot->SlotActive(false);
        }
    }
    const std::vector<TableManager::EventQuizQuestion> rows = SeasonQuestions();
    // -1 stands for no question shown yet, as 0 is a real position.
    const int stored = engine::Settings::GetInt(kPlayedKey, -1);
    if (rows.size() == 1 && stored == 0) {
        engine::Log::Warning(kTag, "the season has one question: it is shown again");
    }
    const int position = QuizRules::DrawPosition(static_cast<int>(rows.size()), stored, Uniform);
    // A negative position means there is nothing to draw. Clearing currQuizData makes PlayRequest
    // ignore clicks, and both answer areas are hidden.
    if (position < 0) {
        engine::Log::Error(kTag, "the season has no question : " + std::to_string(Quiz().seasonId));
        currQuizData.reset();
        SetText(lbQuestion, "");
        UIRefs::SetShown(objCharacterSelect, false);
        UIRefs::SetShown(objAnswers, false);
        return;
    }
    engine::Settings::SetInt(kPlayedKey, position);
    // Copied out of the local list, which is gone when this method returns, while the answer is
    // judged much later.
    currQuizData = rows[static_cast<size_t>(position)];
    const auto& clients = TableManager::Instance().eventQuizQuestionClientDic;
    const auto client = clients.find(currQuizData->question_id);
    if (client == clients.end()) {
        engine::Log::Error(kTag, "can not found question : " + std::to_string(currQuizData->question_id));
        return;
    }
    SetText(lbQuestion, Text(client->second.question_lang));
    SetQuizUI(client->second.question_type);
    FillQuestion(client->second);
}

// The select area and the answer area exclude each other, and AnsweredSlot later reads which one
// is active to find the clicked slot. Kind 3, for example, shows the answers with the mannequin
// and hides the character figure.
void UIEventQuizQnA::SetQuizUI(int questionType) {
    UIRefs::SetShown(objCharacterSelect, questionType == kCharacterSelect);
    UIRefs::SetShown(objAnswers, questionType != kCharacterSelect);
    UIRefs::SetShown(objCharacterQuestion, questionType == kCharacterAnswer);
    UIRefs::SetShown(objMannequinQuestion, questionType == kWearAnswer || questionType == kWearGradeAnswer);
}

// The same four answer columns mean different things by kind: wear set ids for a character select,
// numbers for a grade question, text keys for the other two.
void UIEventQuizQnA::FillQuestion(const TableManager::EventQuizQuestionClient& client) {
    const std::array<const std::string*, 4> answers{&client.answer_1, &client.answer_2, &client.answer_3,
                                                    &client.answer_4};
    if (client.question_type == kCharacterSelect) {
        const auto& sets = TableManager::Instance().eventQuizWearSetDic;
        // A character select uses the first two answers. A set id without a row leaves that figure
        // in default wear and hides its nick.
        for (size_t side = 0; side < 2; ++side) {
            const int setId = Number(*answers[side]);
            DressFromSet(selectModels[side].Get(), setId);
            const auto set = sets.find(setId);
            const std::string nick = set != sets.end() ? set->second.nick : std::string();
            UIRefs::SetShown(objNick[side], !nick.empty());
            SetText(lbNick[side], nick.empty() ? std::string() : Text(nick));
        }
        return;
    }
    // question_ref is a wear set id for a character question; for the remaining kinds it goes to
    // the mannequin as the item to show.
    if (client.question_type == kCharacterAnswer) {
        DressFromSet(questionModel.Get(), client.question_ref);
    } else if (mannequin) {
        mannequin->SetSelectItem(client.question_ref);
    }
    const bool rank = client.question_type == kWearGradeAnswer;
    for (size_t i = 0; i < answerSlots.size(); ++i) {
        QuizAnswerSlot* slot = answerSlots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        slot->SetUI(rank);
        if (rank) {
            slot->SetAnswerData(Number(*answers[i]));
        } else {
            slot->SetAnswerData(Text(*answers[i]));
        }
    }
}

void UIEventQuizQnA::DressFromSet(UIMultiRoleCharacter* model, int setId) {
    if (model == nullptr) {
        return;
    }
    // The default wear goes on first, so pieces from the question before do not stay on the
    // figure. It is also what remains when the set is unknown.
    model->SetDefaultWear();
    const auto& sets = TableManager::Instance().eventQuizWearSetDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        engine::Log::Error(kTag, "can not found wear set : " + std::to_string(setId));
        return;
    }
    for (const auto& [type, wear] : set->second.quizWearSet) {
        // A 0 means the set names no piece of this type, and the default one stays.
        if (wear == 0) {
            continue;
        }
        if (type == eWearType::skin) {
            model->SetSkinByPrefab(wear, false);
        } else {
            // Drawn as owned and never written back to the player's outfit.
            model->SetWearByPrefab(wear, false, true);
        }
    }
}

void UIEventQuizQnA::OnNextQuiz() {
    SetQuizData();
}

// ---- an answer ----

void UIEventQuizQnA::OnClickAnswer(int num) {
    // With no play left the click opens the top-up popup and sends nothing; the question stays, so
    // it can be answered afterwards.
    if (Quiz().freeCnt < 1) {
        OnClickedWealthAdd();
        return;
    }
    PlayRequest(num);
}

void UIEventQuizQnA::PlayRequest(int num) {
    if (!currQuizData) {
        return;
    }
    // The page may be closed before the reply arrives, hence the weak reference. The reply's own
    // content is not read; num travels along so that OnAnswered can judge it by the table.
    engine::Ref<UIEventQuizQnA> weak(this);
    NetworkManager::Instance().RequestPostEventQuiz(currQuizData->question_id, num,
                                                    [weak, num](const ParameterArray&) {
                                                        if (UIEventQuizQnA* page = weak.Get()) {
                                                            page->OnAnswered(num);
                                                        }
                                                    });
}

// Turns the 1-based answer number into a slot. In a character select num 2 gives selectSlots[1]
// and num 3 gives null, as there are two slots; in the other kinds num 3 gives answerSlots[2]. The
// num < 1 test keeps a wrapped index from being used.
QuizAnswerSlot* UIEventQuizQnA::AnsweredSlot(int num) const {
    const bool select = objCharacterSelect && objCharacterSelect->ActiveSelf();
    const size_t index = static_cast<size_t>(num - 1);
    if (num < 1 || (select && index >= selectSlots.size()) || index >= answerSlots.size()) {
        return nullptr;
    }
    return select ? selectSlots[index].Get() : answerSlots[index].Get();
}

void UIEventQuizQnA::OnAnswered(int num) {
    const TableManager::EventQuizSeason* row = Season();
    ServerEventQuizData& quiz = Quiz();
    if (row == nullptr || !currQuizData) {
        engine::Log::Error(kTag, "can not found event quiz season : " + std::to_string(quiz.seasonId));
        return;
    }
    // Must run before the count drops. Leaving a full count starts the refill clock, while below
    // the limit the running countdown is kept. With max_cnt 5, going from 5 to 4 sets the clock,
    // and going from 4 to 3 leaves it alone.
    if (quiz.freeCnt >= row->max_cnt) {
        quiz.nextRefillTime = Now().AddSeconds(row->recharge_time);
    }
    FirebaseLogManager::Instance().OnEventEventQuizUseCount(1);
    quiz.freeCnt -= 1;
    TImeTick();
    SetFreeCountData();
    const bool right = currQuizData->result_answer == num;
    SoundManager& sound = SoundManager::Instance();
    engine::ParticleSystem* effect = right ? fxCorrect.Get() : fxWrong.Get();
    if (effect != nullptr) {
        // The effect's object is switched on before Play, in case it is inactive at this point.
        effect->Owner()->SetActive(true);
        effect->Play();
    }
    sound.PlaySFX(right ? eSoundID::sfx_char_wear_choice : eSoundID::sfx_popup_close);
    const int rewardId = right ? currQuizData->answer_reward_id : currQuizData->mistake_reward_id;
    const int score = right ? row->answer_point : row->mistake_point;
    if (QuizAnswerSlot* slot = AnsweredSlot(num)) {
        slot->SlotActive(true);
        slot->ShowScore(score);
    }
    // The goal points of this season go into PointsAfter along with the old total and the score.
    std::vector<int> goals;
    for (const TableManager::EventQuizGoalReward& goal : TableManager::Instance().eventQuizGoalRewardList) {
        if (goal.season_id == quiz.seasonId) {
            goals.push_back(goal.goal_point);
        }
    }
    // The record takes the new total at once, while the label still shows currLabelPoint;
    // CoScoreUp later closes that gap on screen.
    quiz.collectPoint = QuizRules::PointsAfter(quiz.collectPoint, score, goals);
    FirebaseLogManager::Instance().OnEventEventQuizAnswer(quiz.collectPoint, RewardInfo::CreateRewardList(rewardId));
    StartRoutine(WaitTIme(rewardId));
    SetFreeCountData();
    UpdateLocalPush();
}

// Touch is blocked for 0.8 s and then 0.7 s, 1.5 s in all, so no second answer is sent while the
// first is being shown. The score count (0.1 s wait plus 0.2 s) and the scaling (0.3 s plus 0.2 s)
// both fit in the second wait, before SetQuizData resets the label.
engine::Routine UIEventQuizQnA::WaitTIme(int rewardId) {
    TouchBlock(true);
    co_await engine::WaitForSeconds{kResultWait};
    StartRoutine(CoScaleUp());
    StartRoutine(CoScoreUp());
    co_await engine::WaitForSeconds{kScoreWait};
    TouchBlock(false);
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    DataManager::Instance().OnGainedReward(&rewards, false, false);
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), {}, {}, 0,
                                               {}, true);
    // No wait stands between the popup and this call, so the next question is drawn without
    // waiting for the popup to be closed.
    SetQuizData();
}

// Time is advanced before the scale is drawn, so the last pass draws at or beyond scaleUpTime.
// CoScaleDown starts after the loop because both use currScaleTime.
engine::Routine UIEventQuizQnA::CoScaleUp() {
    currScaleTime = 0.0f;
    while (currScaleTime < scaleUpTime) {
        currScaleTime += Delta();
        const float scale = QuizRules::ScaleUp(currScaleTime);
        if (lbScore) {
            lbScore->Owner()->GetTransform().localScale = {scale, scale};
        }
        co_await engine::NextFrame{};
    }
    StartRoutine(CoScaleDown());
}

engine::Routine UIEventQuizQnA::CoScaleDown() {
    currScaleTime = 0.0f;
    while (currScaleTime < scaleDownTime) {
        currScaleTime += Delta();
        const float scale = QuizRules::ScaleDown(currScaleTime);
        if (lbScore) {
            lbScore->Owner()->GetTransform().localScale = {scale, scale};
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine UIEventQuizQnA::CoScoreUp() {
    co_await engine::WaitForSeconds{0.1f};
    currScoreTime = 0.0f;
    // Read once, so the count runs towards a fixed end even if the record changes meanwhile.
    const int target = Quiz().collectPoint;
    while (currScoreTime < scoreTime) {
        currScoreTime += Delta();
        SetText(lbScore, std::to_string(QuizRules::ScoreAt(currScoreTime, currLabelPoint, target)));
        co_await engine::NextFrame{};
    }
    // Moved only after the loop: every frame interpolates from the old total, and changing it
    // earlier would shift the start.
    currLabelPoint = target;
}

// ---- the counts ----

void UIEventQuizQnA::UpdateLocalPush() {
    const TableManager::EventQuizSeason* row = Season();
    const ServerEventQuizData& quiz = Quiz();
    if (row == nullptr) {
        engine::Log::Debug(kTag, "can not found event quiz season : " + std::to_string(quiz.seasonId));
        return;
    }
    PlatformManager& platform = PlatformManager::Instance();
    // A full count, or one above the limit, has nothing to announce, so a push planned earlier is
    // taken back.
    if (row->max_cnt - quiz.freeCnt < 1) {
        platform.RemoveLocalPushEventQuiz();
        return;
    }
    const DateTime now = Now();
    QuizRules::Refill refill{quiz.freeCnt, row->max_cnt, row->recharge_time, quiz.nextRefillTime};
    const int seconds =
        QuizRules::SecondsUntilFull(quiz.freeCnt, row->max_cnt, refill.SecondsLeft(now), row->recharge_time);
    engine::Log::Debug(kTag, TextFormat::Format("event quiz full charge remain : {0}", {seconds}));
    // The full moment itself is compared: a countdown years long does not fit the seconds' int.
    const DateTime full = quiz.nextRefillTime.AddSeconds(
        static_cast<double>(std::max(row->max_cnt - quiz.freeCnt - 1, 0)) * row->recharge_time);
    // With max_cnt 5, freeCnt 2 and recharge_time 600, the count is full 1200 s after
    // nextRefillTime, since two of the three missing plays follow the next one. A push is planned
    // only if that moment comes before the season ends.
    if (full < row->GetEndDate()) {
        platform.AddLocalPushEventQuiz(static_cast<float>(seconds));
    } else {
        platform.RemoveLocalPushEventQuiz();
    }
}

// Looks through the player's ad records for the first whose table row rewards quiz plays. adId 0
// means none was found, and then the popup is not opened, as it needs both the ad and the season's
// prices.
void UIEventQuizQnA::OnClickedWealthAdd() {
    int adId = 0;
    const auto& rows = TableManager::Instance().adRewardDic;
    for (const auto& [id, watched] : DataManager::Instance().serverAdRewardData) {
        const auto row = rows.find(id);
        if (row == rows.end()) {
            engine::Log::Debug(kTag, "can not found ad id : " + std::to_string(id));
            continue;
        }
        if (row->second.GetRewardType() == eAdReward::eventQuiz) {
            adId = id;
            break;
        }
    }
    const TableManager::EventQuizSeason* season = Season();
    if (adId == 0 || season == nullptr) {
        engine::Log::Debug(kTag, "can not found ad id");
        return;
    }
    engine::Ref<UIEventQuizQnA> weak(this);
    BuyWealthAdData data;
    data.type = kQuizGoods;
    data.cost = season->cost;
    data.costInapp = season->inapp_cost;
    data.adId = adId;
    // Adds no plays itself; it redraws from the record, whereas the ad callback below raises the
    // count by one.
    data.onConfirmed = [weak](int /*buyCount*/) {
        if (UIEventQuizQnA* page = weak.Get()) {
            page->OnCountsChanged();
        }
    };
    data.onShowAd = [weak] {
        if (UIEventQuizQnA* page = weak.Get()) {
            // No limit is applied, so the count can rise above max_cnt; SetRemainTime then hides
            // the countdown until plays are spent.
            Quiz().freeCnt += 1;
            page->OnCountsChanged();
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd, Utils::ToParameter(std::move(data)), false);
}

// The push comes last because SetRemainTime may still add refills and move the next refill time,
// and the push is computed from both.
void UIEventQuizQnA::OnCountsChanged() {
    SetFreeCountData();
    SetRemainTime();
    UpdateLocalPush();
}
