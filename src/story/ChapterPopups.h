#pragma once
// The chapter map's three popups: the chapter list (strips of four chapters of one difficulty),
// the chapter unlock (the conditions a cleared chapter must meet before the next opens) and the
// chapter reward (crown tiers and the claim of a tier's reward).
//
// The claim's answer holds new totals for every currency and wear: each gain is the new total
// minus the cached one, the caches take the totals, owned wears are stored as wear records, and
// paid and free sapphires are listed as what they are.

#include <boost/json/value.hpp>

#include <vector>

#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "player/ServerJourneyData.h"
#include "ui/UIPopup.h"

struct ChapterSlotUIData {
    int chapterID = 0;
    int currentCrown = 0;
    int maxCrown = 0;
    int chapterNum = 0;
    bool isNormalChapter = true;
    bool isOpen = false;
    bool isSelected = false;
};

class UIPopupChapterList : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle, lbGirl, lbGoddess;
    engine::Ref<engine::GameObject> objGirlInActive, objGoddessInActive, objGoddessILock, reuseGrid;
    int chapterType = 0;
    int difficulty = 0;
    int nowChapterID = 0;
    // The strips shown, four entries each at most.
    std::vector<std::vector<ChapterSlotUIData>> strips;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickGirl();
    void OnClickGoddess();
    void OnClickSlot(const ChapterSlotUIData& entry);

    static std::vector<std::vector<ChapterSlotUIData>> BuildStrips(int chapterType, int difficulty,
                                                                   int selectedChapterId);

private:
    void SetList(bool isGirlDifficulty);
};

struct ChapterUnlockCondition {
    int condition = 0;  // clear_type 1..5
    int requireItem = 0;
    int clearValue = 0;
    int collectCnt = 0;
    bool met = false;
};

class UIPopupChapterUnlock : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle, lbChapter, lbCountryDifficulty;
    engine::Ref<engine::GameObject> objUnlockActive, objUnlockInActive, objUnlockFx;
    int chapter_id = 0;
    int needCnt = 0;
    int completeCnt = 0;
    int chapterNum = 0;
    int difficulty = 0;
    std::vector<ChapterUnlockCondition> conditions;

    void SetData(const ParameterArray& param) override;
    void OnClickUnlock();
    void OnClickDisableButton();
    void OnAnimationEnd();

    // The chapter's conditions, counted against the owned wears and the chapter's crowns; the set
    // ids whose wears are all owned though the set is not complete are added to `toComplete`.
    static std::vector<ChapterUnlockCondition> BuildConditions(int chapterId,
                                                               std::vector<int>* toComplete);
    // The text key of the refusal: the normal twin first, the conditions next, the crowns last.
    static const char* RefusalKey(bool girlChapterClear, int completeCnt, int needCnt);

private:
    void SetButtons();
};

class UIPopupChapterReward : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel, descriptionLabel, currentCrownCountLabel;
    ServerUserChapterData serverUserChapterData;
    int chapterId = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void RequestReward();

    // Applies a claim's msg to the player data and lists what was gained.
    static std::vector<RewardInfo> ApplyReward(const boost::json::value& msg);
};
