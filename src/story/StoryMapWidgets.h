#pragma once
// The widgets the chapter map and the story are assembled from: a stage's spot on the map, the
// anchor groups of a chapter background, the root of a chapter's map template with its shared
// country background and the chapter arrows, a country entry of the country select page, and a
// standing character whose face changes with the emotion of a line.

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "story/StoryTypes.h"
#include "tables/StoryTables.h"
#include "ui/UIBase.h"

class UIStageSpot : public UIBase {
public:
    engine::Ref<engine::Label> stageIdLabel;
    std::vector<engine::Ref<engine::GameObject>> stars;  // one per crown, in order
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::GameObject> icon;  // its third child is the cleared badge
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::Sprite> floorImage;
    engine::Ref<engine::GameObject> unActiveobj;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> star6Notice;
    int stageID = 0;
    int clearCrown = 0;
    bool isOpen = false;

    void SetStageData(int _stageID, int _clearCrown, bool _isOpen);
    void SetSubStageData(int _stageID, int _clearCrown, bool _isOpen, bool _isShow);
    void OnClickSpot();
    // The mark of a stage whose reward tickets hold a rank-6 wear.
    void SetStart6WearUI();

    // The text a closed spot explains itself with.
    static std::string ClosedSpotText(int stageId);

private:
    void SetOpenLook();
    void SetLabel(const char* format);
    engine::GameObject* ClearedBadge() const;
};

class UIChapterBG : public UIBase {
public:
    engine::Ref<engine::GameObject> Spots;
    engine::Ref<engine::GameObject> Lines;
    engine::Ref<engine::GameObject> subSpots;
    engine::Ref<engine::GameObject> subLines;
};

// The next and previous chapter arrows.
class StageMove : public engine::Component {
public:
    engine::Ref<engine::GameObject> nextStageBtnObj;
    engine::Ref<engine::GameObject> prevStageBtnObj;
    engine::Ref<engine::GameObject> nextStageActiveObj;
    engine::Ref<engine::GameObject> nextStageNewMark;
    std::function<void()> nextBtnFnc;
    std::function<void()> prevBtnFnc;

    void SetButtonAction(std::function<void()> _nextBtnFnc, std::function<void()> _prevBtnFnc);
    void OnClickNextChapter();
    void OnClickPrevChapter();
};

class UICountryBGs : public UIBase {
public:
    const std::string COMMON_KOREA = "JourneyMap_Korea_Common";
    const std::string COMMON_CHINA = "JourneyMap_China_Common";
    const std::string COMMON_THAI = "JourneyMap_Thailand_Common";
    std::vector<engine::Ref<::UIChapterBG>> UIChapterBG;
    engine::Ref<StageMove> _stageMove;

    void LoadCommonBackground(int countryId, int chapterNo);
    void AddEffect(int eCountry, engine::GameObject* target);
    void CrateStageMoveObject(const StoryTables::ChapterData& chapterData,
                              std::function<void()> onClickedNext,
                              std::function<void()> onClickedPrev);
};

class UIChapterCountrySlot : public UIBase {
public:
    engine::Ref<engine::Label> nationNameLabel;
    engine::Ref<engine::GameObject> active;
    engine::Ref<engine::GameObject> inactive;
    engine::Ref<engine::GameObject> lockObject;
    int countryId = 0;
    int chapterId = 0;

    void SetInfo(int _countryId, int _chapterId);
    void SetSlotState(eCountrySlotState slotState);
    void OnClickSlot();
};

class UICharaterStanding : public UIBase {
public:
    engine::Ref<engine::GameObject> Emotions;

    void OnAwake() override;
    void SetEmotion(int index);
    void SetGray();

private:
    void FindEmotions();
};
