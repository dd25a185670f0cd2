// The club journey's popups: the chapter list with its chapter cells, and a stage's clear reward
// with its reward cells.

#include "club/ClubPageTemplates.h"
#include "club/ClubTemplateKit.h"
#include "club/UIClubChapterList.h"

namespace ClubPageTemplates {

using namespace ClubTemplateKit;

namespace {

// The slot component sits on root, while the visible parts hang on body, which CellRoot hands back
// through its last argument. body is null until that call has run, so CellRoot has to stay ahead
// of the widgets.
GameObject* BuildChapterSlot(GameObject* parent) {
    const Vec2 size{520.0f, 110.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ChapterListClubSlot", parent, size, body);
    auto* slot = root->AddComponent<ChapterListClubSlot>();
    CustomButton* face = kit::Button("btnSlot", body, {}, {510.0f, 100.0f});
    // The slot's frame is the button's own sprite, not a second one, so whatever the slot sets on
    // it changes the face the player taps.
    slot->sprite = face->Owner()->GetComponent<engine::Sprite>();
    // The chapter's frame comes from the common sheet.
    slot->sprite->SetAtlasName(kit::kCommonAtlas);
    kit::Bind(face, slot, &ChapterListClubSlot::OnClickSlot);
    slot->chapterNumLabel = Ink("chapterNumLabel", body, {-40.0f, 0.0f}, {360.0f, 40.0f}, 26);
    slot->selectObj = Mark("selectObj", body, {-230.0f, 0.0f}, {16.0f, 80.0f}, kRose);
    slot->lockObj = Mark("lockObj", body, {210.0f, 0.0f}, {44.0f, 44.0f}, kGrey);
    return kit::Finish(root);
}

GameObject* BuildChapterList(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubChapterList", parent);
    auto* popup = root->AddComponent<UIPopupClubChapterList>();
    const Vec2 size{580.0f, 820.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    // The grid names its cell by path, so the string has to match the one in ChapterRows(). A step
    // of 115 under cells 110 high leaves a gap of 5, and the view of 680 shows nearly six rows
    // (680 / 115 = 5.9).
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -30.0f}, {520.0f, 680.0f}, {520.0f, 115.0f},
                                      "UI/Components/ChapterListClubSlot", "reuseGrid");
    return kit::Finish(root);
}

GameObject* BuildRewardSlot(GameObject* parent) {
    const Vec2 size{130.0f, 170.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubStageCompleteRewardSlot", parent, size, body);
    Mark("bg", body, {}, {124.0f, 164.0f}, kPaper);
    auto* slot = root->AddComponent<ClubStageCompleteRewardSlot>();
    slot->itemTexture = kit::Texture("itemTexture", body, {0.0f, 25.0f}, {90.0f, 90.0f});
    slot->nameLabel = Ink("nameLabel", body, {0.0f, -42.0f}, {120.0f, 22.0f}, 13);
    slot->itemCntLabel = Ink("itemCntLabel", body, {0.0f, -64.0f}, {120.0f, 22.0f}, 15);
    return kit::Finish(root);
}

GameObject* BuildRewardInfo(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubCompleteRewardInfo", parent);
    auto* popup = root->AddComponent<UIPopupClubCompleteRewardInfo>();
    const Vec2 size{580.0f, 560.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descLabel = Ink("descLabel", window, {0.0f, 170.0f}, {520.0f, 50.0f}, 16);
    popup->rewardLabel = Ink("rewardLabel", window, {0.0f, 115.0f}, {520.0f, 30.0f}, 20);
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -60.0f}, {540.0f, 180.0f}, {135.0f, 175.0f},
                                      "UI/Components/ClubStageCompleteRewardSlot", "reuseGrid");
    // Four columns are what the view's width holds: 540 / 135 = 4. When either width changes, this
    // number has to be changed by hand as well. The view's height of 180 has room for one row of
    // 175.
    popup->reuseGrid->m_Column = 4;
    return kit::Finish(root);
}

}  // namespace

// The cells are listed under the paths that the grids above name, the popups under their eUIPopup
// value. Renaming a cell's path means changing it both here and in its grid.
std::vector<UITemplateRow> ChapterRows() {
    return {
        {"UI/Components/ChapterListClubSlot", BuildChapterSlot},
        {"UI/Components/ClubStageCompleteRewardSlot", BuildRewardSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupClubChapterList, BuildChapterList),
        UITemplateRow::Popup(eUIPopup::UIPopupClubCompleteRewardInfo, BuildRewardInfo),
    };
}

}  // namespace ClubPageTemplates
