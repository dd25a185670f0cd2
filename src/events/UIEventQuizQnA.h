#pragma once
// The quiz's question page (eUIPage 46). A question of one of four kinds is drawn from the
// season's list (never the one just shown, when there are two or more); an answer spends a play
// count, is judged against the table, reported to the server, and adds its points and reward; the
// next question follows once the reward popup has shown. With no count left an answer opens the
// common top-up popup instead. The figures dress from the question's look without writing the
// player's working look.
//
// Template: "UI/Page/UIEventQuizQnA" (events/QuizTemplates.h).

#include <array>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "events/QuizSlots.h"
#include "player/state/events/EventRecords.h"
#include "tables/TableManager.h"
#include "ui/MannequinBox.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"

class UIEventQuizQnA : public UIPage {
public:
    static constexpr const char* kTick = "event_quiz_qna";
    static constexpr const char* kPlayedKey = "played_quiz_index";
    // The question kinds.
    static constexpr int kCharacterSelect = 1;
    static constexpr int kCharacterAnswer = 2;
    static constexpr int kWearAnswer = 3;
    static constexpr int kWearGradeAnswer = 4;
    // The result routine's two waits; the touch block holds over both.
    static constexpr float kResultWait = 0.8f;
    static constexpr float kScoreWait = 0.7f;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSeasonTime;
    engine::Ref<engine::Label> lbScoreDesc;
    engine::Ref<engine::Label> lbScore;
    engine::Ref<engine::Label> lbFreeCount;
    engine::Ref<engine::GameObject> objRefill;  // the refill label's parent
    engine::Ref<engine::Label> lbRefillTime;
    engine::Ref<engine::Label> lbQuestion;
    engine::Ref<engine::GameObject> objCharacterSelect;
    std::array<engine::Ref<UIMultiRoleCharacter>, 2> selectModels;
    std::array<engine::Ref<engine::GameObject>, 2> objNick;
    std::array<engine::Ref<engine::Label>, 2> lbNick;
    std::array<engine::Ref<QuizAnswerSlot>, 2> selectSlots;
    std::array<engine::Ref<engine::Label>, 2> lbSelect;
    engine::Ref<engine::GameObject> objAnswers;
    std::array<engine::Ref<QuizAnswerSlot>, 4> answerSlots;
    engine::Ref<engine::GameObject> objCharacterQuestion;
    engine::Ref<UIMultiRoleCharacter> questionModel;
    engine::Ref<engine::GameObject> objMannequinQuestion;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::ParticleSystem> fxCorrect;
    engine::Ref<engine::ParticleSystem> fxWrong;

    std::optional<TableManager::EventQuizQuestion> currQuizData;
    int currLabelPoint = 0;
    float currScaleTime = 0.0f;
    float scaleUpTime = 0.3f;
    float scaleDownTime = 0.2f;
    float currScoreTime = 0.0f;
    float scoreTime = 0.2f;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;

    void SetQuizData();
    void SetQuizUI(int questionType);
    void TImeTick();
    void SetRemainTime();
    void SetFreeCountData();
    // `num`: the answer's 1-based position (1-2 for a character select, 1-4 otherwise).
    void OnClickAnswer(int num);
    void OnNextQuiz();
    void OnClickedWealthAdd();
    void PlayRequest(int num);
    void UpdateLocalPush();
    engine::Routine WaitTIme(int rewardId);
    engine::Routine CoScaleUp();
    engine::Routine CoScaleDown();
    engine::Routine CoScoreUp();

    // The question rows of the season in table order.
    std::vector<TableManager::EventQuizQuestion> SeasonQuestions() const;

private:
    static ServerEventQuizData& Quiz();
    const TableManager::EventQuizSeason* Season() const;
    void OnAnswered(int num);
    void DressFromSet(UIMultiRoleCharacter* model, int setId);
    void FillQuestion(const TableManager::EventQuizQuestionClient& client);
    QuizAnswerSlot* AnsweredSlot(int num) const;
    void OnCountsChanged();
};
