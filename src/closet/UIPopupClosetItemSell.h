#pragma once
// The sell popup (popup 43), in two modes chosen by its second parameter: true sells copies of an
// owned item for coins (POST /v1/sell); false disassembles spare copies of an owned wear into a
// material and coins (POST /v1/dispose), always leaving one. The detail page applies the replies.
// Parameters: [0] item or wear id (int), [1] item mode (bool).

#include <vector>

#include "engine/routine.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UICountController.h"
#include "ui/UIPopup.h"

// The material-use icons of a wear: design craft, reform (dye) and workshop.
class DecomposeIconComponents : public engine::Component {
public:
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> objDesign;
    engine::Ref<engine::GameObject> objDye;
    engine::Ref<engine::GameObject> objWorkshop;

    void Set(int wearId);
};

class UIPopupClosetItemSell : public UIPopup {
public:
    int idxNum = 0;
    bool isItem = true;
    int haveCnt = 0;
    int rewardCoinCnt = 0;
    int rweardClothCnt = 0;

    engine::Ref<engine::Label> TitleLabel;
    engine::Ref<engine::Label> NameLabel;
    engine::Ref<engine::Label> BrandLabel;
    engine::Ref<engine::Label> haveCntLbl;
    engine::Ref<engine::Label> rewardCntLbl;
    engine::Ref<engine::Label> rewardCoinCntLable;
    engine::Ref<engine::Label> upcycleDescLabel;
    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::Label> DescriptionLabel;
    engine::Ref<engine::Label> DescriptionWarningLabel;
    engine::Ref<engine::Label> DecompositionCountLabel;
    engine::Ref<engine::Label> possessiontext;
    engine::Ref<engine::Label> lbUpcycleCount;
    engine::Ref<engine::Label> lbGetReward;
    engine::Ref<engine::GameObject> upcycleRewardObj;
    engine::Ref<engine::GameObject> clothRewardObj;
    engine::Ref<engine::GameObject> WearInfo;
    std::vector<engine::Ref<engine::Sprite>> Type;  // two attribute badges, each with a label
    engine::Ref<NationalFlagSprite> nationalFlag;
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::Texture> ItemTexture;
    engine::Ref<engine::Texture> rewardIcon;
    engine::Ref<engine::Texture> texUpcycle;
    engine::Ref<engine::Grid> rewardGrid;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<DecomposeIconComponents> decomposeIcons;
    engine::Ref<UICountController> uiCount;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    void OnChangedCount(int value);
    void OnClickConfirmBtn();
    void RequestClosetItemSellCallBack(const ParameterArray& param);
    void EndDisassembleAnimation();
    void RequestDisposeCallBack(const ParameterArray& param);

private:
    void SetItemMode();
    void SetWearMode();
    void SetBadge(size_t index, int attribute);
    engine::Routine CoWaitTime();
    int Count() const;
};
