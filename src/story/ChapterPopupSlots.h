#pragma once
// The cells of the chapter map's popups: the chapter list's strips of four chapter entries, the
// unlock popup's condition rows and the reward popup's crown tiers.
//
// A strip cell is reused by the recycling list: a strip with fewer entries hides the entries it
// lacks, and a full strip shown on the same cell later shows all four again. Cells keep data of
// their own record type only and drop any other.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/UIBase.h"
#include "ui/UIReuseScrollViewCell.h"

class NationalFlagSprite;
class UIMultiRoleCharacter;

struct ChapterSlotUIData {
    int chapterID = 0;
    int currentCrown = 0;
    int maxCrown = 0;
    int chapterNum = 0;
    bool isNormalChapter = true;
    bool isOpen = false;
    bool isSelected = false;
};

// ---- chapter list ----

class ChapterListFilmSlotData : public ItemCellData {
public:
    std::vector<ChapterSlotUIData> uiDataList;  // up to four
};

class UIChapterStageSlot : public UIBase {
public:
    engine::Ref<engine::Label> slotNameLabel;
    engine::Ref<engine::Sprite> slotImage;
    engine::Ref<engine::Label> stageNumLabel;
    engine::Ref<engine::Label> gradeCrownCountLabel;
    engine::Ref<engine::GameObject> lockObject, inactiveObject, selectObject, newMark;
    ChapterSlotUIData uiData;

    void SetSlot(const ChapterSlotUIData& _uiData);
    // An open entry other than the one on the map moves the map there and closes the list.
    void OnClickSlot();
    static void MoveToChapter(const ChapterSlotUIData& entry);

    // The chapter picture of a country; empty for a country that keeps the template's picture.
    static std::string CountrySprite(int countryId);
};

class ChapterListFilmSlot : public UIReuseScrollViewCell {
public:
    static constexpr size_t kEntries = 4;
    std::array<engine::Ref<UIChapterStageSlot>, kEntries> stageSlotArr;
    std::shared_ptr<ChapterListFilmSlotData> slotData;

    int Index() const override { return slotData ? slotData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;

    static constexpr const char* kTemplate = "UI/Components/ChapterListFilmSlot";
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 150.0f;
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// ---- chapter unlock ----

class ChapterUnlockConditionSlotData : public ItemCellData {
public:
    int condition = 0;  // clear_type 1..5
    int requireItem = 0;
    int clearValue = 0;
    int collectCnt = 0;
};

class ChapterUnlockConditionSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbTitle, lbDesc, lbProgress, lbAllWearCollect, lbCountryWearCollect,
        lbBrandWearCollect, lbCrownCollect, lbDetailBtn;
    engine::Ref<engine::Sprite> countryIconSprite;  // not drawn: the flag shows the country
    engine::Ref<engine::Sprite> brandIconSprite;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::GameObject> objTotalWearCollect, objCountryWearCollect, objBrandWearCollect,
        objCrownCollect, objWearSetCollect;
    engine::Ref<engine::Sprite> slProgress;  // filled across by the progress
    engine::Ref<NationalFlagSprite> nationalFlagSprite;
    std::shared_ptr<ChapterUnlockConditionSlotData> slotData;

    int Index() const override { return slotData ? slotData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    void OnClickSetDetail();

    static constexpr const char* kTemplate = "UI/Components/ChapterUnlockConditionSlot";
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 130.0f;
    static constexpr float kBarWidth = 300.0f;
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void Fill();
};

// ---- chapter reward ----

enum class eChapterRewardState { Already_Get = 0, Available = 1, Not_Available = 2 };

class ChapterRewardItemSlot : public UIBase {
public:
    engine::Ref<engine::Texture> itemImage;
    engine::Ref<engine::Label> itemCountLabel;

    void Init(const std::string& imageName, int count);
};

class ChapterRewardSlot : public UIBase {
public:
    std::array<engine::Ref<ChapterRewardItemSlot>, 2> itemSlotList;  // an item, a currency
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::Label> rewardButtonLabel;
    engine::Ref<engine::GameObject> crownObj;
    engine::Ref<engine::Label> crownCountLabel;
    engine::Ref<engine::GameObject> completeObj;
    engine::Ref<engine::Label> completeLabel;
    engine::Ref<engine::Label> completeCrownCountLabel;
    int rewardId = 0;
    int totalCrown = 0;
    eChapterRewardState chapterRewardState = eChapterRewardState::Not_Available;

    void OnAwake() override;
    void Init();
    void OnClickRewardButton();
};
