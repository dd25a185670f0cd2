#pragma once
// One collection set at a time (page 13): the character in the set, its name and progress, its
// wears with their owned counts, the claim of a waiting reward, the switch between the set's own
// look and its complete look, and for a complete set a full-screen view to save or share. The
// arrows step through the opener's list. Parameters: [0] set id (int), [1] the list
// (std::vector<int>).

#include <vector>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "tables/TableManager.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UICollectionSetDetail : public UIPage, public IGetRouteSavedStatePage {
public:
    int setId = 0;
    TableManager::WearSetData selectSet;
    std::vector<int> listInfoSetID;
    int selectedIdx = 0;
    eSetPoseState poseState = eSetPoseState::Default;
    bool isShowPoseButton = false;
    tsl::ordered_map<eWearType, int> specialPoseWearDic;
    int rewardID = 0;
    bool isDoingCapture = false;
    // The full-screen view's four tweens, made on its first use and kept for the page's life.
    std::vector<engine::Ref<engine::Tween>> _tweenList;

    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::Label> infoNameLabel;
    engine::Ref<engine::Label> infoCompleteCountLabel;
    engine::Ref<engine::Slider> infoCompleteBar;
    engine::Ref<engine::Label> completenessLabel;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> objRewardBtn;
    engine::Ref<engine::GameObject> infoRewardIcon;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::Label> poseStateButtonLabel;
    engine::Ref<engine::GameObject> specialPoseObj;
    engine::Ref<engine::GameObject> defaultPoseObj;
    engine::Ref<engine::GameObject> arrowL;
    engine::Ref<engine::GameObject> arrowR;
    engine::Ref<engine::GameObject> objShareBtn;
    engine::Ref<engine::GameObject> objEnableShareBtn;
    engine::Ref<engine::GameObject> objDisableShareBtn;
    engine::Ref<engine::GameObject> objShareUI;
    engine::Ref<engine::Label> lbSNSShare;
    engine::Ref<engine::Label> lbCapture;
    engine::Ref<engine::GameObject> objCollectionCharacter;
    engine::Ref<engine::GameObject> objCollectionArrow;
    engine::Ref<engine::GameObject> objCollectionWearList;
    engine::Ref<engine::GameObject> objCollectionInfo;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void Refresh() override;

    void SaveState() override;
    void OnPreBtn();
    void OnNextBtn();
    void OnClickChangePoseState();
    void OnClickSlot(int index);
    void ShowFullScreen();
    void UnShowFullScreen();
    void OnClickedSavePicture();
    void OnClickedSNSShare();
    void SaveScreenShot(bool isShare);
    void OnClickRewadBtn();
    void OnClickedRewardDiasbleBtn();

    // The wears the grid lists: the set's, with the complete look's in their types' places and
    // without the types those lock, never a skin.
    tsl::ordered_map<eWearType, int> GridWears() const;

private:
    void SetPoseButtonState();
    void ShowSet(int id);
    void SetWearGrid();
    void MoveTo(int index);
    void FillSpecialPose();
};

// The set-wear cell of old layouts; the page's grid uses the shared wear cell.
class UIInfoCollectionItemSlot : public UIReuseScrollViewCell {
public:
    int wearID = 0;
    bool isHave = false;
    int Index() const override { return 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& /*cellData*/) override {}
    void Init() {}
    void SetRankStar() {}
    void OnClickItemSlot() {}
};
