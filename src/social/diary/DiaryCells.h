#pragma once
// The diary hub's grid cells: a page thumbnail (a question-and-answer page's first answers or a
// style page's card, with the author's level, nickname, flag and likes) and a user row with its
// follow buttons; and the likes-received reward row.

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "core/IReuseCellData.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIRewardListSlot.h"
#include "ui/UIReuseScrollViewCell.h"

class DiaryThumbnailCellData : public ItemCellData {
public:
    DiaryPageDetailData diaryPageDetailData;
};

class DiaryUserCellData : public ItemCellData {
public:
    DiaryUserSearchData userSearchData;
};

class DiaryThumbnailControllSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::GameObject> pageThumbnailObj;
    engine::Ref<engine::GameObject> styleThumbnailObj;
    // The small page templates, one per layout, named after the layout's picture with "_s".
    std::vector<std::string> pagePrefabList;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::Label> pageLevelLabel;
    engine::Ref<engine::Label> pageNickNameLabel;
    engine::Ref<engine::Label> pageLikeCountLabel;
    engine::Ref<NationalFlagTexture> pagenationalFlag;
    engine::Ref<engine::Texture> magazineBgTexture;
    engine::Ref<engine::GameObject> magazineCreaetePos;
    engine::Ref<engine::Label> styleTitleLabel;
    engine::Ref<engine::Label> styleLevelLabel;
    engine::Ref<engine::Label> styleNickNameLabel;
    engine::Ref<engine::Label> styleLikeCountLabel;
    engine::Ref<NationalFlagTexture> styleNationalFlag;

    std::shared_ptr<DiaryThumbnailCellData> cellData;
    DiaryPageDetailData slotData;
    int selectedLayoutIndex = 0;

    int Index() const override { return cellData ? cellData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void OnClickSlot();

private:
    void ShowStylePage();
    void ShowQuestionPage();
};

class DiaryUserSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<engine::GameObject> followBtnObj;
    engine::Ref<engine::GameObject> UnFollowBtnObj;
    engine::Ref<engine::Label> lbFollowBtn;
    engine::Ref<engine::Label> lbUnFollowBtn;
    bool isFollowingUser = false;
    DiaryUserSearchData userData;
    std::shared_ptr<DiaryUserCellData> cellData;

    int Index() const override { return cellData ? cellData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void OnClickFollowBtn();
    void OnClickUnFollowBtn();
    void OnClickSlot();

private:
    void SetButtons();
    void AfterFollowSet(bool followed);
};

// A row of the likes-received rewards in the common reward list: the step's reward, and its
// progress bar, claim button or done mark.
class DiaryLikeRewardSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> itemNameLabel;
    engine::Ref<engine::Label> itemCountLabel;
    engine::Ref<engine::Texture> itemTexture;
    engine::Ref<engine::Label> likeCountLabel;
    engine::Ref<engine::Slider> likeProgressSlider;
    engine::Ref<engine::GameObject> progressObj;
    engine::Ref<engine::GameObject> rewardObj;
    engine::Ref<engine::GameObject> completObj;
    engine::Ref<engine::Label> lbGetReward;
    engine::Ref<engine::Label> lbComplete;
    std::shared_ptr<DiaryLikeRewardItemCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void SetButtonState();
    void OnClickRewardBtn();

private:
    void ShowReward(int rewardId);
};
