#pragma once
// The page viewer of the diary: one page of the list the hub was showing, a question-and-answer
// page through its layout's template or a style page as its photo card with background, placed
// characters, props, stickers and frame. Around it the author's level and name, the position in
// the list and the likes. Another player's page can be liked once and its author followed,
// unfollowed or visited; the player's own pages edited and deleted; any page shared and stepped
// through; a style page previewed full screen, its interface hidden, its together list and its
// looks opened.
//
// The hub's state object comes in the parameters and goes back to the hub through its stored
// parameters when the author's diary is visited.

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/social/DiaryHubData.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "social/diary/DiaryPageSlot.h"
#include "ui/UIPage.h"

class UIDecoCard;

class UIDiaryDetail : public UIPage {
public:
    using DiaryState = DiaryHubState;

    int pageIndex = 0;
    bool isMyPage = false;
    bool isEditting = false;
    DiaryPageDetailData diaryPageDetail;
    DiaryState currDiaryState;
    DiaryState beforeDiaryState;
    bool isDoingCapture = false;
    std::vector<DiaryPageDetailData> dataList;
    bool isPreview = false;

    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Label> pageIndexLabel;
    engine::Ref<engine::Label> editBtnLabel;
    engine::Ref<engine::Label> likeCountLabel;
    engine::Ref<engine::Label> followLabel;
    engine::Ref<engine::Label> unFollowLabel;
    engine::Ref<engine::Label> tag1Label;
    engine::Ref<engine::Label> tag2Label;
    engine::Ref<engine::Texture> magazineBgTexture;
    engine::Ref<engine::Texture> previewBgTexture;
    engine::Ref<engine::Texture> previewTexture;
    engine::Ref<engine::GameObject> likeBtnCollider;
    engine::Ref<engine::GameObject> followBtnObj;
    engine::Ref<engine::GameObject> unFollowBtnObj;
    engine::Ref<engine::GameObject> likedObj;
    engine::Ref<engine::GameObject> deleteBtnObj;
    engine::Ref<engine::GameObject> editBtnObj;
    engine::Ref<engine::GameObject> otherUserBtnObj;
    engine::Ref<engine::GameObject> themeBtnObj;
    std::vector<std::string> layoutList;
    std::vector<engine::Ref<engine::GameObject>> hideObjArr;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::GameObject> magazineCreatePos;
    engine::Ref<engine::GameObject> frameCreatePos;
    engine::Ref<engine::GameObject> topAnchorTr;
    engine::Ref<engine::GameObject> magazineBgTr;
    engine::Ref<engine::GameObject> prevBtnObj;
    engine::Ref<engine::GameObject> nextBtnObj;
    engine::Ref<engine::GameObject> magazineAttrObj;
    engine::Ref<engine::GameObject> previewObj;
    engine::Ref<UIDecoCard> decoCard;
    engine::Ref<engine::Camera> decoCamera;
    engine::Ref<DiaryPageSlot> pageSlot;

    void SetData(const ParameterArray& param) override;
    void Refresh() override;

    int GetPageId() const { return diaryPageDetail.pageID; }
    void SetPreview();
    void SetPreview(bool active);
    void ChangeCardTitle();
    void SetLikeBtn();
    void SetTagLabel(bool fromEdit);

    void OnClickLikeBtn();
    void OnClickFollowBtn();
    void OnClickUnFollowBtn();
    void OnClickOtherUser();
    void OnClickPageDeleteBtn();
    void OnClickEditButton();
    void OnClickSareButton();
    void OnClickPrevBtn();
    void OnClickNextBtn();
    void OnClickScreenChange();
    void OnClickMagazineUIHide();
    void OnClickThemeSelect();
    void OnClickTitleChangeButton();
    void ClickShareUser();
    void ClickDetail();

private:
    void SetAuthorButtons();
    void SetLabels();
    void SetMagazineData();
    void SetQuestionPage();
    void ChangePage(int index);
    void AfterLike();
    void AfterFollowSet(bool followed);
    void AfterDelete();
    void FinishStyleEdit();
    void MoveToLayer(bool decoUI);
};
