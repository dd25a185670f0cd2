#pragma once
// The hall of fame of the last finished ambassador season (eUIPage 55). Once a season the player
// first picks, among up to ten looks of its ranking shown in random order, the one that ranked
// first; the server pays for the answer and the detail page opens at the first rank. Otherwise,
// and on every later visit, the page lists every ranked look with its owner's profile
// character, brand and score.
//
// It reads the hall of fame the content hub stored in DataManager (ordered by points, entry i
// holding rank i + 1) and never reloads it.
//
// Template: "UI/Page/UIBrandAmbassadorTopRank" (brandzone/ambassador/AmbassadorHallTemplates.cpp).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "player/state/brandzone/AmbassadorRecords.h"
#include "brandzone/ambassador/AmbassadorPost.h"
#include "core/IReuseCellData.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/AmbDecoData.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;

class AmbassadorMinigameSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int num = 0;
        bool isSelect = false;
        std::vector<AmbDecoData> decoDataList;
        AmbassadorPost::WearDic wearDic;
        std::function<void(int)> clickAction;
        int bg = 0;
    };

    engine::Ref<engine::Label> numLabel;
    engine::Ref<engine::Texture> bgTexture;
    engine::Ref<engine::GameObject> checkObj;
    engine::Ref<engine::GameObject> createPos;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();

private:
    int shownIndex_ = -1;
};

class AmbassadorTopRankSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int rank = 0;
        int point = 0;
        int brandId = 0;
        std::string nickName;
        std::string user_id;
        AmbassadorPost::WearDic wearDic;
    };

    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Label> pointLabel;
    engine::Ref<engine::Sprite> brandSprite;
    engine::Ref<CommonButtonCtrl> detailBtn;
    engine::Ref<CommonButtonCtrl> profileBtn;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::GameObject> firstRnakObj;
    std::shared_ptr<Cell> cell;

    void Awake() override;
    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickDetail(int buttonId);
    void OnClickProfile(int buttonId);

private:
    int shownIndex_ = -1;
};

class UIBrandAmbassadorTopRank : public UIPage {
public:
    engine::Ref<engine::Label> titleLabel, minigameDescLabel, topRankDescLabel;
    engine::Ref<UIReuseGrid> minigameGrid;
    engine::Ref<UIReuseGrid> topRankGrid;
    engine::Ref<CommonButtonCtrl> minigameConfirmBtn;
    std::vector<engine::Ref<engine::GameObject>> miniGameObjArr;
    engine::Ref<engine::GameObject> topRankObj;
    engine::Ref<engine::ParticleSystem> correctFx, wrongFx;
    RecvAmbCelebData celebData;
    int firstRnakIndex = 0;
    int selectedMinigameSlot = -1;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void UiStateSet(bool isMinigame);
    void SetMinigame();
    void SetTopRank();
    // Up to `count` distinct positions below `range`, `firstRnakIndex` first unless it is -1,
    // then random ones, in the order they were added.
    static std::vector<int> GetRandomRangeIndex(int count, int range, int firstRnakIndex);
    void OnClickMinigameSlot(int idx);
    void OnClickMinigameConfirm(int buttonId);
    engine::Routine CoWait(std::vector<RewardInfo> rewardList, std::string correct);

private:
    std::vector<std::shared_ptr<AmbassadorMinigameSlot::Cell>> minigameCells_;
    bool sending_ = false;
};
