// The reward rows of the club: the mascot's mood-level rewards with the ticket odds popup, the
// rank reward rows of the ranking's reward list and the activity's reward icon.

#include "club/ClubPageTemplates.h"
#include "club/ClubTemplateKit.h"
#include "club/UIClubRanking.h"
#include "club/UIClubRewardInfo.h"
#include "ui/AmbassadorRankRewardSlot.h"
#include "ui/UIRewardPopupTemplates.h"

namespace ClubPageTemplates {

using namespace ClubTemplateKit;

namespace {

// The template path of one reward icon, used as the cell of each IconRow grid.
constexpr const char* kRewardCell = "UI/Components/UIFashionWeekRewardSlotItem";

// A row of reward icons across `width`, four to a line.
UIReuseGrid* IconRow(GameObject* parent, Vec2 at, float width, const std::string& name) {
    // Cells are 100 by 100 and the grid is 100 high, so one line of icons fits in view.
    UIReuseGrid* grid = kit::ReuseGrid(parent, at, {width, 100.0f}, {100.0f, 100.0f}, kRewardCell, name);
    // The columns follow from the width: 400 gives 4, and 450 would also give 4, since the cast
    // drops the fraction. Both callers pass 400.
    grid->m_Column = static_cast<int>(width / 100.0f);
    return grid;
}

GameObject* BuildMoodRewardSlot(GameObject* parent) {
    const Vec2 size{600.0f, 210.0f};
    // CellRoot takes body by reference and sets it. The visible parts go under body, while the
    // slot component sits on the root.
    GameObject* body = nullptr;
    GameObject* root = CellRoot("UIClubRewardSlot", parent, size, body);
    Mark("bg", body, {}, {580.0f, 196.0f}, kPaper);
    auto* slot = root->AddComponent<UIClubRewardSlot>();
    slot->lbMood = Ink("lbMood", body, {-220.0f, 40.0f}, {140.0f, 26.0f}, 18);
    slot->lbLevel = Ink("lbLevel", body, {-220.0f, 0.0f}, {140.0f, 36.0f}, 28);
    slot->grid = IconRow(body, {60.0f, 10.0f}, 400.0f, "grid");
    // Has the same 400 by 100 size as the icon grid that it is attached to.
    kit::Object("Touch_Panel", slot->grid->Owner(), {}, {400.0f, 100.0f});
    // The button needs the slot as its click target and fills slot->lbMore through the pointer, so
    // the component has to be added before this call.
    CustomButton* more = Button("btnMore", body, {180.0f, -70.0f}, {200.0f, 44.0f}, kLilac, slot,
                                &UIClubRewardSlot::OnClickedMore, &slot->lbMore);
    // Refers to the whole button object, so the slot can switch the button and its caption
    // together.
    slot->objMore = more->Owner();
    return kit::Finish(root);
}

GameObject* BuildPercentageSlot(GameObject* parent) {
    const Vec2 size{540.0f, 110.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubRewardPercentageSlot", parent, size, body);
    Mark("bg", body, {}, {530.0f, 100.0f}, kPaper);
    auto* slot = root->AddComponent<ClubRewardPercentageSlot>();
    slot->rewardIconTexture = kit::Texture("rewardIconTexture", body, {-210.0f, 0.0f}, {90.0f, 90.0f});
    slot->nameLabel = Ink("nameLabel", body, {-40.0f, 15.0f}, {220.0f, 28.0f}, 20);
    slot->rewardCntLabel = Ink("rewardCntLabel", body, {-40.0f, -20.0f}, {220.0f, 24.0f}, 18);
    // Both rate marks have the same place and size, and probLabel shares their centre, so the slot
    // is meant to show one mark at a time behind the figure.
    slot->lowRateObj = Mark("lowRateObj", body, {180.0f, 0.0f}, {140.0f, 50.0f}, kRose);
    slot->normalRateObj = Mark("normalRateObj", body, {180.0f, 0.0f}, {140.0f, 50.0f}, kMint);
    slot->probLabel = Ink("probLabel", body, {180.0f, 0.0f}, {130.0f, 30.0f}, 22);
    return kit::Finish(root);
}

GameObject* BuildRewardInfoPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubRewardInfo", parent);
    auto* popup = root->AddComponent<UIPopupClubRewardInfo>();
    const Vec2 size{600.0f, 820.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 310.0f}, {540.0f, 36.0f}, 16);
    popup->lbRandom = Ink("lbRandom", window, {0.0f, 270.0f}, {540.0f, 28.0f}, 14, kRose);
    // The cell size equals the 540 by 110 of BuildPercentageSlot and has to change with it. At a
    // height of 580, five whole rows fit (550) and a sixth shows in part.
    popup->grid = kit::ReuseGrid(window, {0.0f, -60.0f}, {540.0f, 580.0f}, {540.0f, 110.0f},
                                 "UI/Components/ClubRewardPercentageSlot", "grid");
    return kit::Finish(root);
}

GameObject* BuildRankRewardSlot(GameObject* parent) {
    const Vec2 size{520.0f, 150.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("AmbassadorRankRewardSlot", parent, size, body);
    Mark("bg", body, {}, {510.0f, 140.0f}, kPaper);
    auto* slot = root->AddComponent<AmbassadorRankRewardSlot>();
    slot->lbCaption = Ink("lbCaption", body, {-170.0f, 45.0f}, {160.0f, 30.0f}, 20);
    slot->rewardGrid = IconRow(body, {50.0f, -15.0f}, 400.0f, "rewardGrid");
    // Another template's builder makes the title, so its position is set afterwards to fit this
    // row, and its component is then fetched for titleSlot.
    GameObject* title = UIRewardPopupTemplates::BuildAppellationSlot(body);
    title->GetTransform().localPosition = {-170.0f, -20.0f};
    slot->titleSlot = title->GetComponent<AppellactionSlotCmp>();
    return kit::Finish(root);
}

GameObject* BuildActivityScoreSlot(GameObject* parent) {
    const Vec2 size{100.0f, 100.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubActivityScoreSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubActivityScoreSlot>();
    slot->texIcon = kit::Texture("texIcon", body, {}, {80.0f, 80.0f});
    // The count lies partly over the 80 by 80 icon, so icon and number share one 100 by 100 cell.
    slot->lbCount = Ink("lbCount", body, {20.0f, -36.0f}, {60.0f, 22.0f}, 16);
    return kit::Finish(root);
}

}  // namespace

// Pairs each template path with its builder function; nothing is built here. The paths have to
// match those the grids ask for, such as ClubRewardPercentageSlot in BuildRewardInfoPopup, while
// the popup is registered by its eUIPopup value instead of a path.
std::vector<UITemplateRow> RewardRows() {
    return {
        {"UI/Components/UIClubRewardSlot", BuildMoodRewardSlot},
        {"UI/Components/ClubRewardPercentageSlot", BuildPercentageSlot},
        {"UI/Components/AmbassadorRankRewardSlot", BuildRankRewardSlot},
        {"UI/Components/ClubActivityScoreSlot", BuildActivityScoreSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupClubRewardInfo, BuildRewardInfoPopup),
    };
}

}  // namespace ClubPageTemplates
