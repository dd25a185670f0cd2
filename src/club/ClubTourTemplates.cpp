// The stamp tour's templates: the page with its three mission slots and the step display, the
// season ranking, the reward list with its rows, and last season's rank reward.

#include "club/ClubPageTemplates.h"
#include "club/ClubTemplateKit.h"
#include "club/UIClubRanking.h"
#include "club/UIClubStamptour.h"
#include "engine/particle_system.h"

namespace ClubPageTemplates {

using namespace ClubTemplateKit;

namespace {

// The cell template named by the grid inside a reward row; TourRows does not list it.
constexpr const char* kRewardCell = "UI/Components/UIFashionWeekRewardSlotItem";

// Builds one mission slot under the tour page and returns its component, which BuildTour keeps in
// the page's array. The component is added before the widgets because the give button binds its
// click to it.
ClubStampMissionSlot* MissionSlot(int index, GameObject* parent) {
    // Each slot stands 190 below the one before: index 0 at y 250, 1 at 60, 2 at -130. With a
    // height of 170 that leaves a gap of 20.
    const Vec2 at{0.0f, 250.0f - 190.0f * static_cast<float>(index)};
    GameObject* holder = kit::Sprite("missionSlot" + std::to_string(index), parent, at, {600.0f, 170.0f}, kPaper)->Owner();
    auto* slot = holder->AddComponent<ClubStampMissionSlot>();
    // The three difficulty marks share one place and size, so the slot is expected to show one at
    // a time; nothing here picks which.
    slot->objHard = Mark("objHard", holder, {-250.0f, 40.0f}, {70.0f, 40.0f}, kRose);
    slot->objNormal = Mark("objNormal", holder, {-250.0f, 40.0f}, {70.0f, 40.0f}, kGold);
    slot->objEasy = Mark("objEasy", holder, {-250.0f, 40.0f}, {70.0f, 40.0f}, kMint);
    slot->lbDifficulty = Ink("lbDifficulty", holder, {-250.0f, 40.0f}, {70.0f, 30.0f}, 16);
    // The caption lies exactly over the marks, so its depth is set by hand to order it against
    // them.
    slot->lbDifficulty->SetDepth(3);
    slot->lbDesc = Ink("lbDesc", holder, {-40.0f, 0.0f}, {340.0f, 90.0f}, 18);
    // The address of lbGive goes in so that the caption made with the button ends up in the slot,
    // which can then change its text.
    Button("btnGive", holder, {220.0f, 0.0f}, {130.0f, 64.0f}, kLilac, slot, &ClubStampMissionSlot::OnClickGive,
           &slot->lbGive);
    // The stamp effect stands at the give button's own position, (220, 0), so it plays over the
    // button. Move the two together.
    GameObject* fx = kit::Object("stampFx", holder, {220.0f, 0.0f}, {40.0f, 40.0f});
    Mark("stamp", fx, {}, {40.0f, 40.0f}, kGold)->GetComponent<engine::Sprite>()->SetDepth(4);
    // The particle system sits on the holder object and the stamp sprite is its child. Without
    // looping, one play runs once and ends instead of repeating.
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->looping = false;
    slot->stampFx = particles;
    return slot;
}

// Builds the tour page from top to bottom: title, time, step panel, mission slots and ranking
// button. Widgets the page updates later are stored in its fields; the rest are reachable just
// through the object tree.
GameObject* BuildTour(GameObject* parent) {
    GameObject* root = PageRoot("UIClubStamptour", parent);
    auto* page = root->AddComponent<UIClubStamptour>();
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    page->lbTime = Ink("lbTime", root, {0.0f, 500.0f}, {400.0f, 30.0f}, 20);
    // The panel is the parent of the step widgets, so their positions count from its centre. It
    // spans y 465 to 335, and the first mission slot begins at 250 + 85 = 335, so a taller panel
    // would overlap that slot.
    GameObject* step = kit::Sprite("objStep", root, {0.0f, 400.0f}, {600.0f, 130.0f}, kLilac)->Owner();
    page->lbStepCaption = Ink("lbStepCaption", step, {-200.0f, 35.0f}, {180.0f, 26.0f}, 16);
    page->lbStep = Ink("lbStep", step, {-200.0f, -10.0f}, {100.0f, 44.0f}, 36);
    page->sliderStep = Bar("sliderStep", step, {40.0f, 10.0f}, 300.0f);
    page->lbExp = Ink("lbExp", step, {40.0f, -25.0f}, {200.0f, 26.0f}, 18);
    page->texReward = kit::Texture("texReward", step, {240.0f, 5.0f}, {80.0f, 80.0f});
    page->lbRewardCount = Ink("lbRewardCount", step, {260.0f, -40.0f}, {80.0f, 24.0f}, 16);
    // The page's array sets how many slots are built, and the index also sets the height. A fourth
    // slot would stand at y -320 and reach down to -405, over the ranking button, whose upper edge
    // is at -360.
    for (size_t i = 0; i < page->missionSlotArr.size(); ++i) {
        page->missionSlotArr[i] = MissionSlot(static_cast<int>(i), root);
    }
    // This caption is a fixed text key set once, so the page gets no reference to the label.
    Says(Button("btnRank", root, {0.0f, -400.0f}, {260.0f, 80.0f}, kGold, page, &UIClubStamptour::OnClickRank),
         "common_game_ranking");
    return kit::Finish(root);
}

// Builds the row the reward list popup repeats. One template serves both tabs: it carries a rank
// part and a step part in the same place, and the row's component holds both.
GameObject* BuildRewardSlot(GameObject* parent) {
    const Vec2 size{540.0f, 130.0f};
    GameObject* body = nullptr;
    // CellRoot hands back the body through its last argument, so it has to run before anything is
    // parented to the body. The component goes on the root, the widgets on the body.
    GameObject* root = CellRoot("ClubStamptourRewardSlot", parent, size, body);
    Mark("bg", body, {}, {530.0f, 120.0f}, kPaper);
    auto* slot = root->AddComponent<ClubStamptourRewardSlot>();
    slot->objRank = kit::Object("objRank", body, {-210.0f, 0.0f}, {90.0f, 90.0f});
    // The colours follow the order of ClubTourRules::RankMark: first, second, third, ranks 4 to
    // 10, and above 10. The loop indexes this array by rankMarks' size, so a sixth mark needs a
    // sixth colour. Object names count from 1, so index 3 is "rank4".
    const Color marks[] = {kGold, kGrey, Color{0.8f, 0.55f, 0.35f, 1.0f}, kRose, kLilac};
    for (size_t i = 0; i < slot->rankMarks.size(); ++i) {
        slot->rankMarks[i] = Mark("rank" + std::to_string(i + 1), slot->objRank.Get(), {}, {60.0f, 60.0f}, marks[i]);
    }
    slot->lbRank = Ink("lbRank", slot->objRank.Get(), {}, {60.0f, 30.0f}, 20);
    slot->lbRank->SetDepth(3);
    // Stands at the same -210 as objRank, so a row has to hide one of the two.
    slot->objStep = kit::Object("objStep", body, {-210.0f, 0.0f}, {110.0f, 90.0f});
    slot->lbStep = Ink("lbStep", slot->objStep.Get(), {}, {110.0f, 30.0f}, 20);
    // Four columns of 100 fill the grid's width of 400 exactly; change the cell width, the column
    // count and the grid width together.
    slot->rewardGrid = kit::ReuseGrid(body, {60.0f, 0.0f}, {400.0f, 100.0f}, {100.0f, 100.0f}, kRewardCell, "rewardGrid");
    slot->rewardGrid->m_Column = 4;
    return kit::Finish(root);
}

// Builds the ranking popup: a scrolling list of ranks and, below it, the player's own row.
GameObject* BuildRankPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubStamptourRank", parent);
    auto* popup = root->AddComponent<UIPopupClubStamptourRank>();
    const Vec2 size{600.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 350.0f}, {540.0f, 30.0f}, 16);
    // The list spans y 320 to -280, and the own row begins at -330 + 45 = -285, so there are 5
    // units between them. At 95 a row, a little over six rows fit in view.
    popup->grid = kit::ReuseGrid(window, {0.0f, 20.0f}, {540.0f, 600.0f}, {540.0f, 95.0f},
                                 "UI/Components/ClubActivityTopRankSlot", "grid");
    GameObject* mine = Mark("myRankSlot", window, {0.0f, -330.0f}, {540.0f, 90.0f}, kLilac);
    // The own row uses the component named by the grid's cells but is built by hand outside the
    // grid, so it stays put while the list scrolls. A widget added to that component has to be
    // wired here too.
    auto* slot = mine->AddComponent<ClubActivityTopRankSlot>();
    slot->lbRank = Ink("lbRank", mine, {-230.0f, 0.0f}, {44.0f, 30.0f}, 20);
    slot->lbNickname = Ink("lbNickname", mine, {-40.0f, 0.0f}, {200.0f, 30.0f}, 20);
    slot->lbScore = Ink("lbScore", mine, {170.0f, 0.0f}, {160.0f, 30.0f}, 20);
    slot->nationalFlag = Flag("nationalFlag", mine, {-170.0f, 0.0f});
    popup->myRankSlot = slot;
    Button("btnRewardInfo", window, {0.0f, -400.0f}, {220.0f, 60.0f}, kGold, popup,
           &UIPopupClubStamptourRank::OnClickRewardInfo);
    return kit::Finish(root);
}

// Builds the reward list popup, whose two tabs share one grid; the popup swaps the grid's rows
// instead of switching between two lists.
GameObject* BuildRewardListPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubStamptourRewardList", parent);
    auto* popup = root->AddComponent<UIPopupClubStamptourRewardList>();
    const Vec2 size{600.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    CustomButton* rank = Button("btnRankTab", window, {-120.0f, 340.0f}, {220.0f, 60.0f}, kGrey, popup,
                                &UIPopupClubStamptourRewardList::OnClickRankTab, &popup->lbRankTab);
    // The strip marks the chosen tab. Being a child of the tab button it moves with it, and at y
    // -32 it straddles the button's lower edge at -30. Both strips are named "on", which is
    // unambiguous because their parents differ.
    popup->objRankTabOn = Mark("on", rank->Owner(), {0.0f, -32.0f}, {220.0f, 6.0f}, kRose);
    CustomButton* step = Button("btnStepTab", window, {120.0f, 340.0f}, {220.0f, 60.0f}, kGrey, popup,
                                &UIPopupClubStamptourRewardList::OnClickStepTab, &popup->lbStepTab);
    popup->objStepTabOn = Mark("on", step->Owner(), {0.0f, -32.0f}, {220.0f, 6.0f}, kRose);
    // This path must match the first entry of TourRows, or the grid cannot find BuildRewardSlot's
    // template. The cell height of 135 leaves 5 units between rows 130 high.
    popup->grid = kit::ReuseGrid(window, {0.0f, -40.0f}, {540.0f, 680.0f}, {540.0f, 135.0f},
                                 "UI/Components/ClubStamptourRewardSlot", "grid");
    return kit::Finish(root);
}

// Builds the popup for last season's rank reward. It makes no CloseButton call, unlike the other
// two popups, so btnReward is the one button built here.
GameObject* BuildResultPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubStamptourResult", parent);
    auto* popup = root->AddComponent<UIPopupClubStamptourResult>();
    const Vec2 size{580.0f, 700.0f};
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 230.0f}, {520.0f, 50.0f}, 18);
    // The same three colours as the first three marks of a reward row. The array is indexed by
    // rankMarks' size, so that size must not exceed three.
    const Color marks[] = {kGold, kGrey, Color{0.8f, 0.55f, 0.35f, 1.0f}};
    for (size_t i = 0; i < popup->rankMarks.size(); ++i) {
        popup->rankMarks[i] = Mark("rank" + std::to_string(i + 1), window, {0.0f, 120.0f}, {110.0f, 110.0f}, marks[i]);
    }
    for (size_t i = 0; i < popup->rewardPlaces.size(); ++i) {
        // Taken by reference, so the widgets land in the popup's own array; a copy would be lost
        // at the end of each pass.
        auto& place = popup->rewardPlaces[i];
        // Places are 130 apart and 120 wide: index 0 stands at x -195, 1 at -65, 2 at 65 and 3 at
        // 195, so a row of four is centred.
        place.root = Mark("reward" + std::to_string(i + 1), window,
                          {-195.0f + 130.0f * static_cast<float>(i), -60.0f}, {120.0f, 150.0f}, kPaper);
        // The icon, name and count are children of the place, so hiding the place's root hides an
        // unused reward whole.
        place.texIcon = kit::Texture("texIcon", place.root.Get(), {0.0f, 20.0f}, {90.0f, 90.0f});
        place.lbName = Ink("lbName", place.root.Get(), {0.0f, -45.0f}, {115.0f, 22.0f}, 14);
        place.lbCount = Ink("lbCount", place.root.Get(), {0.0f, -65.0f}, {115.0f, 22.0f}, 14);
    }
    Button("btnReward", window, {0.0f, -270.0f}, {240.0f, 70.0f}, kGold, popup,
           &UIPopupClubStamptourResult::OnClickReward, &popup->lbButton);
    return kit::Finish(root);
}

}  // namespace

// Pairs each template with its builder and builds nothing itself. The reward row is keyed by its
// path, the page and the popups by their enum values.
std::vector<UITemplateRow> TourRows() {
    return {
        {"UI/Components/ClubStamptourRewardSlot", BuildRewardSlot},
        UITemplateRow::Page(eUIPage::UIClubStamptour, BuildTour),
        UITemplateRow::Popup(eUIPopup::UIPopupClubStamptourRank, BuildRankPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubStamptourRewardList, BuildRewardListPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubStamptourResult, BuildResultPopup),
    };
}

}  // namespace ClubPageTemplates
