#pragma once
// One line of a stage's ranking in the stage info: the medal of the first three places (a plain
// place mark beyond them or without a place), the place, the nickname, the points with thousands
// separators and the country flag; friend lines also show the profile frame and, where the cell
// has a figure, the friend's look.
//
// A line keeps what it shows while it is handed the same nickname again, so a list refresh does
// not redress a friend's figure.

#include <memory>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/ServerJourneyData.h"
#include "ui/UIReuseScrollViewCell.h"

class NationalFlagTexture;
class UIMultiRoleCharacter;

// A ranking entry as a list item.
class StageInfoRankSlotCellData : public ItemCellData {
public:
    StageInfoRankSlotData entry;
};

class StageInfoRankSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbRank, lbNickName, lbScore;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<engine::GameObject> objFristRank, objSecondRank, objThirdRank, objNormalRank;
    engine::Ref<UIMultiRoleCharacter> profileCharacter;  // optional
    engine::Ref<engine::Texture> texProfileFrame;        // optional
    std::shared_ptr<StageInfoRankSlotCellData> slotData;

    int Index() const override { return slotData ? slotData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    void InitSlot();

    static constexpr const char* kTemplate = "UI/Components/StageInfoRankSlot";
    static constexpr float kWidth = 440.0f;
    static constexpr float kHeight = 56.0f;
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};
