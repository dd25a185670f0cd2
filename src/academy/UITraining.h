#pragma once
// The attribute training page (eUIPage 54): running trains the even attributes and pilates the
// odd ones, five slots each. A run's gains are drawn here, on the client; a run that lowers no
// value is reported with its values at once. One that lowers a value is reported without them
// ("N", the run paid for) and the player then stays (nothing more is sent, the stored values
// stand) or confirms ("Y" with the values): the server and this cache never disagree.
//
// Template: "UI/Page/UITraining" (GrowthTemplates).

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"

class TabButtonCmp;

// One attribute row: its name, value, difficulty and bar, and the run's animation.
class AttributeTrainingSlot : public engine::Component {
public:
    engine::Ref<engine::Sprite> sprTitle, sprBack, sprCurr, sprPlus, sprMinus;
    engine::Ref<engine::Label> lbTitle, lbPoint, lbPhase, lbDeltaPoint;
    engine::Ref<engine::GameObject> aniEfx;
    const TableManager::TrainingDifficulty* _difficultyData = nullptr;
    int _currPoint = 0;
    std::function<void()> _onFinishedAnimation;
    float _aniLength = 0.3f;

    void Init(std::function<void()> onFinishedAnimation);
    void Set(int attribute, int difficulty, const TableManager::TrainingDifficulty* difficultyData);
    void PlayAnimation(int targetPoint);
    float CalcSliderValue(int point) const;
    int CalcSliderWidth(int point) const;

private:
    engine::Routine ProcAnimation(int targetPoint);
};

class UITraining : public UIPage {
public:
    enum class eType { running = 0, pilates = 1 };
    enum class eStep { select = 0, confirm = 1 };
    enum class eCostType { coin = 0, sapphire = 1, item = 2 };
    enum class eDifficulty { veryEasy = 0, easy = 1, normal = 2, hard = 3, veryHard = 4 };

    eType _type = eType::running;
    eStep _step = eStep::select;
    const TableManager::TrainingDifficulty* _difficultyData = nullptr;
    eCostType _costType = eCostType::coin;
    int _costValue = 0;
    std::array<int, 5> _trainingResult{};
    int _aniCount = 0;
    bool _hasDescrease = false;

    engine::Ref<engine::Label> lbTitle, lbDesc;
    engine::Ref<TabButtonCmp> tabRunning, tabPilates;
    engine::Ref<engine::GameObject> objAnimRunning, objAnimPilates;
    std::array<engine::Ref<AttributeTrainingSlot>, 5> slots;
    engine::Ref<engine::GameObject> objLeftSelectBtn, objLeftCancleBtn;
    engine::Ref<engine::Label> lbLeftSelectBtn, lbLeftSelectValueBtn, lbLeftCancleBtn;
    engine::Ref<engine::Texture> texLeftSelectBtn, texRightSelectBtn;
    engine::Ref<engine::GameObject> objRightSelectBtn, objRightSelectItemBtn, objRightConfirmBtn;
    engine::Ref<engine::Label> lbRightSelectBtn, lbRightSelectValueBtn, lbRightSelectItemDesc,
        lbRightConfirmBtn;

    void SetData(const ParameterArray& param) override;
    void OnClickedTab(int value);
    void OnClickedLeftBtn();
    void OnClickedRightBtn();
    void OnRecvDoTraining(const ParameterArray& param);
    void OnFinishedAnimation();
    void OnRecvConfirmTraining(const ParameterArray& param);

    // Slot i of a kind: attribute 2i + 1 for pilates, 2i + 2 for running.
    static int GetAttribute(eType type, int idx);
    eDifficulty GetDifficulty(int point) const;
    const TableManager::TrainingCost* GetCost(eType type) const;
    int GetSumValue(eType type) const;
    bool IsMaxTrainingValue() const;
    // Draws the run into _trainingResult; false (nothing drawn) when a range has no gain to draw
    // or the status row is missing.
    bool CalcTrainingData();
    std::optional<int> GetRandomRange(int min, int max);
    std::vector<int> ConvertTotalAttributeValue() const;

    // The draws, seedable by tests.
    std::mt19937 random{std::random_device{}()};

private:
    void InitSlots();
    void RefreshTab();
    void RefreshBtns();
    void Send(bool withValues, bool confirming);
};
