#pragma once
// The common reward popup: one reward at a time, a wear with its details and a mannequin,
// stepping through a list. Opened through UIManager::SetCommonRewardPopup (never recorded in the
// popup history) with six positional parameters, the ones given overriding the defaults:
//   0 the rewards (RewardInfoList), 1 the title key (text; empty: "common_reward1"),
//   2 the confirm action (UIAction), 3 the start index (int, 0), 4 the skip action (UIAction;
//   the skip button shows only with one), 5 the refresh-wear flag (bool, true).
//
// Confirm, the close button and the back key step to the next entry; after the last one the
// popup closes through the stack and then runs the confirm action, once. A wear new to a
// collection (isNewCollectionWear, in the wear table) hands over to the collection event popup
// on its way out: the wear is stored in the inventory first when the refresh-wear flag is set,
// and that popup comes back here at the next entry or runs the confirm action at the end. Skip
// closes through the stack and runs only the skip action.
//
// An empty list, or a start index outside it, shows nothing: the popup closes at once and the
// confirm action runs, as if the last entry had been confirmed.
//
// Showing an entry zeroes the count of a dispatch item, emoticon or prop in the caller's list.

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/WearTables.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupCommonReward : public UIPopup {
public:
    // ---- template parts ----
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> btnConfirm;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::GameObject> btnPurchase;  // the template's purchase button, kept hidden
    engine::Ref<engine::GameObject> btnSkip;
    engine::Ref<engine::GameObject> objEffectFront;
    engine::Ref<engine::GameObject> objEffectBack;
    engine::Ref<engine::GameObject> objWearInfo;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::GameObject> objNew;
    engine::Ref<engine::GameObject> objItemBox;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbBrand;
    engine::Ref<NationalFlagSprite> flag;
    engine::Ref<engine::Sprite> sprAttribute1;
    engine::Ref<engine::Label> lbAttribute1;
    engine::Ref<engine::Sprite> sprAttribute2;
    engine::Ref<engine::Label> lbAttribute2;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<engine::Label> lbCount;  // optional

    // ---- state ----
    RewardInfoList rewardList;
    std::string titleKey;
    UIAction confirmAction;
    UIAction skipAction;
    int curIndex = 0;
    bool isRefreshWear = true;

    void SetData(const ParameterArray& param) override;
    void OnClose() override { ClosePopup(); }
    void OnClickConfirm() override { ClosePopup(); }
    // Steps to the next entry, hands over to the collection event popup, or closes.
    void ClosePopup();
    void OnClickSkip();

    // The entry on show, or null.
    const RewardInfo* CurrentEntry() const;

private:
    void ShowEntry(int index);
    void ShowTitleEntry(const RewardInfo& entry);
    bool ShowWearEntry(const RewardInfo& entry);
    bool ShowOtherEntry(RewardInfo& entry);
    bool ShowItemEntry(const RewardInfo& entry,
                       std::shared_ptr<const engine::TextureAsset>& picture);
    void ShowEffects();
    // Fills the wear-information group from a wear row.
    void SetWearInfo(const WearTables::WearData& wear);
    void HideWearInfo();
    void SetPicture(std::shared_ptr<const engine::TextureAsset> texture);
    void SetTexts(const std::string& nameKey, const std::string& descKey);
    // Closes through the stack, then runs `action` when set.
    void CloseThenRun(UIAction action);
};
