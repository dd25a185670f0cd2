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

#include <tsl/ordered_map.h>

#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "player/ServerJourneyData.h"
#include "story/ChapterPopupSlots.h"
#include "ui/UIPopup.h"

class AnimatorEventListener;
class UIReuseGrid;

class UIPopupChapterList : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle, lbGirl, lbGoddess;
    engine::Ref<engine::GameObject> objGirlInActive, objGoddessInActive, objGoddessILock;
    engine::Ref<UIReuseGrid> reuseGrid;  // of ChapterListFilmSlot strips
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
    std::vector<engine::Ref<engine::Label>> lbUnlockBtn;
    engine::Ref<engine::GameObject> objUnlockActive, objUnlockInActive, objUnlockFx;
    engine::Ref<AnimatorEventListener> unlockListener;
    engine::Ref<UIReuseGrid> reuseGrid;  // of ChapterUnlockConditionSlot rows
    int chapter_id = 0;
    int needCnt = 0;
    int completeCnt = 0;
    int chapterNum = 0;
    int difficulty = 0;
    std::vector<ChapterUnlockCondition> conditions;
    // Owned wears by country id and by brand id, counted when the popup opens.
    tsl::ordered_map<int, int> countryWearCollectDic;
    tsl::ordered_map<int, int> brandWearCollectDic;

    void SetData(const ParameterArray& param) override;
    void OnClickUnlock();
    void OnClickDisableButton();
    void OnAnimationEnd();

    // The chapter's conditions, counted against the owned wears and the chapter's crowns; the set
    // ids whose wears are all owned though the set is not complete are added to `toComplete`.
    static std::vector<ChapterUnlockCondition> BuildConditions(int chapterId,
                                                               std::vector<int>* toComplete,
                                                               tsl::ordered_map<int, int>* byCountry = nullptr,
                                                               tsl::ordered_map<int, int>* byBrand = nullptr);
    // The text key of the refusal: the normal twin first, the conditions next, the crowns last.
    static const char* RefusalKey(bool girlChapterClear, int completeCnt, int needCnt);

private:
    void SetButtons();
    void SetConditionList();
    void PlayUnlockEffect();
};

// A crown tier as an opener hands it to the reward popup.
struct ChapterRewardTier {
    int rewardId = 0;
    int totalCrown = 0;
    eChapterRewardState state = eChapterRewardState::Not_Available;
};

// Parameters: [chapter id] or [chapter id, std::vector<ChapterRewardTier>]. Without tiers the
// template's tiers stand, each open once the chapter's crowns reach it.
class UIPopupChapterReward : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel, descriptionLabel, currentCrownCountLabel,
        totalCrownCountLabel;
    std::vector<engine::Ref<ChapterRewardSlot>> chapterRewardSlotList;
    ServerUserChapterData serverUserChapterData;
    int chapterId = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void ShowOpenEffect() {}
    // Claims the tier's reward; the tier shows as taken once the claim is answered.
    void RequestReward(ChapterRewardSlot* tier = nullptr);

    // Applies a claim's msg to the player data and lists what was gained.
    static std::vector<RewardInfo> ApplyReward(const boost::json::value& msg);
};
