#pragma once
// The diary hub's grid cells: a page thumbnail (a question-and-answer page's first answers or a
// style page's card, with the author's level, nickname, flag and likes) and a user row with its
// follow buttons.

#include <memory>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "social/DiaryPageDetailData.h"
#include "ui/IReuseCellData.h"
#include "ui/NationalFlagTexture.h"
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
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::Label> pageLayoutLabel;
    engine::Ref<engine::Label> pageAnswerLabel;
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
