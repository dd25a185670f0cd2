/*
 * Declares the reusable list cells, each paired with a nested Cell class that carries one item's
 * data. The page fills Cells and gives them to a grid; the grid calls UpdateData on whichever slot
 * is free, and the slot keeps the shared Cell for its click handlers. The engine::Ref fields are
 * wired by the template builders, and some stay empty in some templates, so the code tests them
 * before use. Index reports the bound item's place, or 0 before a first bind.
 */
#pragma once
// The ambassador page's list cells: a feed post, a brand of the brand list, a ranking row, a
// pass level, an achievement and a badge. Each redraws only when bound to another item (or told to forget what it drew).
//
// Templates: "UI/Components/AmbassadorFeedSlot" (the large feed cell),
// "UI/Components/AmbassadorMyFeedSlot" (the player's own posts), "UI/Components/
// AmbassadorBrandInfoSlot", "UI/Components/AmbassadorRankSlot" and "UI/Components/
// AmbassadorPassSlot", "UI/Components/AmbassadorAchievementSlot" and "UI/Components/
// AmbassadorBadgeSlot" (brandzone/ambassador/AmbassadorTemplates.cpp).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "brandzone/ambassador/AmbassadorPost.h"
#include "brandzone/ambassador/AmbassadorPostRecords.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/state/social/UserProfileSetData.h"
#include "ui/AmbDecoData.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIReuseScrollViewCell.h"

// Serves both feed templates. isBigSize in the Cell has to match the template in use, since the
// small one has no logo, nickname or thumbnail.
class AmbassadorFeedSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        // Chooses the figure's scale and whether the owner and brand are drawn.
        bool isBigSize = false;
        // Set on a cell whose taps must not open the detail view.
        bool isProfile = false;
        // Shows the edit button; in a small cell it also hides the score.
        bool canEdit = false;
        AmbFeedUserData detailData;
        std::vector<AmbDecoData> decoDataList;
        AmbModelData modelData;
        AmbUserProfileData ambUserProfile;
        // Empty when the owner has no stored look; the thumbnail is then given no model.
        std::optional<UserProfileSetData> profileSetData;
        AmbassadorPost::WearDic wearDic;
    };

    engine::Ref<engine::Label> pointLabel;
    engine::Ref<engine::GameObject> pointObj;
    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Texture> bgTexture;
    engine::Ref<engine::Texture> frameTexture;
    engine::Ref<engine::Sprite> brandSprite;
    // The owner's profile thumbnail of a large cell (its IProfileThumbnail draws it).
    engine::Ref<engine::GameObject> userProfileCmp;
    engine::Ref<engine::GameObject> editBtn;
    engine::Ref<engine::GameObject> createPos;
    std::shared_ptr<Cell> cell;
    // The post whose picture is drawn now, or -1 for none.
    int id = -1;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // Call this when a post's picture may have changed under the same id; the next UpdateData then
    // draws it again in full.
    void SlotInit() { id = -1; }
    void OnClickSlot();
    void OnClickEditBtn();
};

// Labels that don't depend on the brand are filled in Awake, the others at each bind.
class AmbassadorBrandInfoSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int season = 0;
        int brand_id = 0;
        // Rate of participation from 1, low, to 3, high; read only while isPlaySeason is set.
        int degree = 1;
        bool isPromotion = false;
        // Also decides whether the join button shows.
        bool isPlaySeason = false;
    };

    engine::Ref<engine::Label> brandNameLabel;
    engine::Ref<engine::Label> participationLabel;
    engine::Ref<engine::Label> rateLabel;
    engine::Ref<engine::Label> joinBtnLabel;
    engine::Ref<engine::GameObject> joinObj;
    engine::Ref<engine::Label> promotionLabel;
    engine::Ref<engine::GameObject> promotionObj;
    engine::Ref<engine::Label> promotionBtnLabel;
    engine::Ref<engine::Sprite> brandSprite;
    std::shared_ptr<Cell> cell;

    void Awake() override;
    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();
    void OnClickPromotionInfo();
};

class AmbassadorRankSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        AmbRankData rankData;
        // Counted from 1; 0 means outside the ranking.
        int rank = 0;
    };

    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Label> rankLabel;
    engine::Ref<engine::Label> pointLabel;
    engine::Ref<engine::GameObject> firstObj;
    engine::Ref<engine::GameObject> secondObj;
    engine::Ref<engine::GameObject> thirdObj;
    // Hidden on the player's own row.
    engine::Ref<engine::GameObject> profileBtn;
    engine::Ref<engine::Label> profileLabel;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();
};

// Draws one level against the season data in DataManager, so a slot already on screen needs a new
// bind after that data changes.
class AmbassadorPassSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        // The id sent when claiming and matched against the stored reward records; 0 blocks the
        // claim.
        int tableId = 0;
        int freeRewardId = 0;
        int passRewardId = 0;
        // Votes added to the player's count on a claim; the pass count is added for premium
        // players only.
        int freeVoteRewardCnt = 0;
        int passVoteRewardCnt = 0;
        int reqExp = 0;
        int totalExp = 0;
        int level = 0;
        // Fill of the level's bar, given to the sprite as it is.
        float sliderVal = 0.0f;
        bool isClear = false;
        // Takes precedence over isClear when the button is chosen.
        bool receivedReward = false;
    };

    engine::Ref<engine::Sprite> progressBar;
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Label> expLabel;
    engine::Ref<engine::Label> reqLabel;
    engine::Ref<engine::GameObject> premiumLock;
    engine::Ref<engine::GameObject> freeReceivedObj;
    engine::Ref<engine::GameObject> passReceivedObj;
    // The filled bar of a level reached; the experience and the highlight of the next one; the
    // requirement of every level still ahead.
    engine::Ref<engine::GameObject> filledBarObj, expHolder, currentLevelObj, reqHolder;
    engine::Ref<engine::Texture> freeRewardIcon, passRewardIcon;
    engine::Ref<engine::Label> freeRewardCount, passRewardCount;
    // Three buttons in one place, of which UpdateData shows exactly one.
    engine::Ref<CommonButtonCtrl> rewardBtn;
    engine::Ref<CommonButtonCtrl> inactiveBtn;
    engine::Ref<CommonButtonCtrl> progressBtn;
    std::shared_ptr<Cell> cell;

    void Awake() override;
    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickReward();

private:
    static void ShowReward(int rewardId, engine::Texture* icon, engine::Label* count);
};

class AmbassadorAchievementSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        // Non-zero makes the reward a title, and reward_exp is then not shown.
        int reward_entitle = 0;
        int reward_exp = 0;
        bool canRecvReward = false;
        bool isClear = false;
        // Goes into the name and description texts, while id below is the one claimed and matched
        // against the player's records.
        int achieveId = 0;
        int id = 0;
        int reqCnt = 0;
        int currCnt = 0;
    };

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> progressLabel;
    engine::Ref<engine::Texture> rewardIcon;
    engine::Ref<engine::Label> rewardCountLabel;
    engine::Ref<CommonButtonCtrl> rewardBtn;
    std::shared_ptr<Cell> cell;

    void Awake() override;
    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickReward();
};

class AmbassadorBadgeSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int id = 0;
        int count = 0;
    };

    engine::Ref<engine::Texture> icon;
    // In order from the left; the first count of them are lit.
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};
