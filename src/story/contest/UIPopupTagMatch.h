#pragma once
// The tag match of a contest: the stage's tags one by one, each marked met or not, the worn wears
// that carry a met tag flying into the score, which rises by the points the server granted for
// the tag. Which wears match is worked out here for the show; the points are the server's.
//
// Parameters: [UIPopupTagMatch::Data]; the contest page is its only opener, and hears the end
// through its OnFinishedTagMatchingAni. The back key is off while it runs. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"
#include "ui/UITagListSlot.h"

class TagMatchWearSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        engine::Ref<engine::GameObject> targetTr;
        int wearId = 0;
        std::function<void()> endAction;  // on the last cell of a tag only
    };

    engine::Ref<engine::Texture> alphaTexture;
    engine::Ref<CommonCompactWearSlot> wearSlot;
    engine::Ref<engine::GameObject> fxObj;
    engine::Ref<engine::ParticleSystem> fx;
    std::shared_ptr<Cell> cell;
    float currTime = 0.0f;
    float animTime = 0.4f;
    float alphaTime = 0.1f;

    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void PlayFx();

private:
    engine::Routine CoSlotMove();
};

class UIPopupTagMatch : public UIPopup {
public:
    static constexpr float kOpeningWait = 3.2f;
    static constexpr float kSetUpWait = 0.2f;
    static constexpr float kCellInterval = 0.1f;
    static constexpr float kMatchedRest = 1.0f;
    static constexpr float kUnmatchedRest = 1.5f;

    struct Data {
        int stageId = 0;
        int defaultPoint = 0;
        int trainingScore = 0;
        bool isAcademy = false;
        std::vector<TableManager::TagData> tagList;
        tsl::ordered_map<int, std::vector<int>> matchTagWearList;
        tsl::ordered_map<int, int> tagAddPointDic;
    };

    engine::Ref<engine::Label> lbTitle, trainingScoreLabel, scoreLabel, lbTextSuccess;
    engine::Ref<engine::Animator> aniContent;
    std::vector<engine::Ref<UITagListSlot>> tagSlotArr;
    engine::Ref<UIReuseGrid> reuseGrid;
    Data resultData;
    bool waitEnd = false;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void EndWearMove();
    void OnFinished();
    void OnFinishedStartAni() {}

    // The running score shown, and the tag being shown (-1 before the first).
    int ShownTag() const { return shownTag_; }

private:
    engine::Routine CoAnimation();

    int shownTag_ = -1;
};
