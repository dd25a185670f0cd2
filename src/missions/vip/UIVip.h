#pragma once
// The VIP page (eUIPage UIVip): the player's own level and experience, and, one level at a time
// (levels 1 to the last row of the VIP table, row 0 being what every player has), that level's
// advantages over row 0 and the rewards for reaching it, with a preview of the reward's wear or
// collection. Its charge button leads to the in-app shop's sapphire tab.
//
// Table gaps: a level without its VIP row, or a reward row the reward table lacks, is logged and
// drawn without that part, never read through.
//
// Template: "UI/Page/UIVip", advantage cell "UI/Components/VipAdvantageSlot" (VipTemplates).

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class MannequinBox;
class UIMultiRoleCharacter;
struct ServerVipData;

// One finished line of the advantage list.
class VipAdvantageItemCellData : public ItemCellData {
public:
    std::string text;
};

class VipAdvantageSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbText;

    int Index() const override { return index_; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

private:
    int index_ = 0;
};

class UIVip : public UIPage, public IGetRouteVipTarget {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;
    engine::Ref<engine::Texture> texVipIcon;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbNeedExp;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Label> lbCharge;
    engine::Ref<engine::GameObject> objCurrentLevel;
    engine::Ref<engine::Label> lbCurrentLevel;
    engine::Ref<engine::GameObject> objOtherLevel;
    engine::Ref<engine::Label> lbOtherLevel;
    engine::Ref<engine::Label> lbAdvantageDesc;
    engine::Ref<UIReuseGrid> reuseAdvantageGrid;
    engine::Ref<engine::Label> lbRewardCaption;
    engine::Ref<engine::GameObject> hasGlassParentObj;
    engine::Ref<engine::GameObject> hasWearParentObj;
    engine::Ref<engine::GameObject> normalGridObj;
    engine::Ref<engine::GameObject> halfGridObj;
    engine::Ref<UIReuseGrid> reuseRewardGrid;
    engine::Ref<UIReuseGrid> glassLessReuseRewardGrid;
    engine::Ref<UIMultiRoleCharacter> collectionRewardCharacter;
    engine::Ref<MannequinBox> mannequin;

    // The level shown.
    int currentSelectVipLevel = 1;

    void OnAwake() override;
    // No parameter: the player's level (level 1 for a player at 0); one int: that level.
    void SetData(const ParameterArray& param) override;
    // Shows another level, with its arrows.
    void SetVIPUI(int vipLevel) override;
    // 0 one level down, 1 one level up.
    void OnClickArrow(int direction);
    void OnClickChargeButton();
    void SetRewardCollectionUI(int setId);
    void SetRewardWearUI(int wearId);

    // The highest level the page shows: the VIP table's row count less one.
    static int LastLevel();
    // The advantage lines of a level over row 0, in the page's order; empty for a missing row.
    static std::vector<std::string> AdvantageLines(int level);
    // The player's progress bar value: current over target, 0 under one point or without a
    // target.
    static float Progress(const ServerVipData& vip);
    // "current/target" with thousands separators.
    static std::string ProgressText(const ServerVipData& vip);

private:
    void SetPlayerInfo();
    void SetArrows();
    void SetVIPLevelInfo();
    void SetAdvantageList();
    void SetRewardGird();
};
