// The wish-list popup's template: the five slots across the top, the set view with its model,
// wear list and material list, the empty-slot view, and the craft event's mission area.

#include <string>
#include <vector>

#include "closet/ClosetTemplates.h"
#include "closet/UIPopupWishList.h"
#include "engine/templates.h"
#include "engine/widgets/slider.h"
#include "ui/ClosetTemplateParts.h"
#include "ui/CustomButton.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace ClosetTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ClosetTemplateParts;

// Cell size shared by the wear grid and the material grid; their column counts and widths are
// chosen against it.
constexpr Vec2 kWearCell{140.0f, 150.0f};
constexpr Color kSlotBg{0.95f, 0.9f, 0.93f, 1.0f};
constexpr Color kClosed{0.7f, 0.68f, 0.72f, 1.0f};

// Places a character figure from the shared prefab and returns its component. The scale is what
// differs between uses: 0.12 in the small slots, 0.4 in the set view.
UIMultiRoleCharacter* Model(GameObject* parent, Vec2 at, float scale) {
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    figure->GetTransform().localPosition = at;
    figure->GetTransform().localScale = {scale, scale};
    return figure->GetComponent<UIMultiRoleCharacter>();
}

// Slots are 126 apart and 118 wide, leaving gaps of 8. Index 0 sits at x -252, index 2 at 0 and
// index 4 at 252, so the row is centred for five slots; another number needs a new start value.
WishListSetSlot* Slot(GameObject* parent, int index) {
    const Vec2 size{118.0f, 150.0f};
    CustomButton* touch = kit::Button("setSlot" + std::to_string(index), parent,
                                      {-252.0f + 126.0f * static_cast<float>(index), 0.0f}, size);
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kSlotBg);
    GameObject* root = touch->Owner();
    // The component sits on the button's own object and takes the tap itself, so it has to be
    // added before the button is bound to it.
    auto* slot = root->AddComponent<WishListSetSlot>();
    kit::Bind(touch, slot, &WishListSetSlot::OnClickedSlot);
    // The model, progress label and both marks hang under objSlotInfo, the plus sign under
    // objNonSelected, so the filled and the empty look are separate subtrees of one button.
    slot->objSlotInfo = kit::Object("objSlotInfo", root);
    slot->uiModel = Model(slot->objSlotInfo.Get(), {0.0f, -8.0f}, 0.12f);
    slot->lbProgress = kit::Label("lbProgress", slot->objSlotInfo.Get(), {0.0f, -60.0f}, {100.0f, 24.0f}, 18);
    slot->lbProgress->SetDepth(6);
    slot->objNormal = Mark("objNormal", slot->objSlotInfo.Get(), {44.0f, 62.0f}, {14.0f, 14.0f}, kFill);
    // Shares its position with objNormal and is slightly larger, so the two overlap if both are
    // shown.
    slot->objComplete = Mark("objComplete", slot->objSlotInfo.Get(), {44.0f, 62.0f}, {18.0f, 18.0f},
                             Color{0.35f, 0.7f, 0.45f, 1.0f});
    slot->objNonSelected = kit::Object("objNonSelected", root);
    kit::Label("lbEmpty", slot->objNonSelected.Get(), {}, {100.0f, 40.0f}, 30)->SetText("+");
    // The closed cover is 112 by 144, which leaves 3 units of the slot's background visible on
    // each side.
    slot->objInactice = Mark("objInactice", root, {}, {size.x - 6.0f, size.y - 6.0f}, kClosed);
    slot->lbInactice = kit::Label("lbInactice", slot->objInactice.Get(), {0.0f, -40.0f}, {100.0f, 26.0f}, 18);
    slot->lbInactice->SetDepth(5);
    slot->objInactivePlus = kit::Object("objInactivePlus", slot->objInactice.Get());
    engine::Label* plus = kit::Label("lbPlus", slot->objInactivePlus.Get(), {0.0f, 10.0f}, {60.0f, 50.0f}, 40);
    plus->SetText("+");
    plus->SetDepth(5);
    // With a height of 150 the bar's centre lies at y -71, just inside the bottom edge.
    slot->objSelected = Mark("objSelected", root, {0.0f, -size.y * 0.5f + 4.0f}, {size.x - 10.0f, 6.0f}, kMark);
    return slot;
}

// The set view: the model at the left, the set's name, buttons and wears at the right.
void AddSetView(GameObject* window, UIPopupWishList* popup) {
    popup->objSetFrame = kit::Object("objSetFrame", window, {0.0f, 0.0f});
    GameObject* setFrame = popup->objSetFrame.Get();
    popup->uiModel = Model(setFrame, {-200.0f, 40.0f}, 0.4f);
    popup->objSetName = kit::Object("objSetName", setFrame, {120.0f, 300.0f});
    popup->lbSetName = kit::Label("lbSetName", popup->objSetName.Get(), {}, {380.0f, 36.0f}, 24);
    // Builds one button of the row above the wear list and returns its object, because the popup's
    // fields hold objects rather than buttons. Centres 130 apart with a width of 120 leave gaps of
    // 10.
    const auto button = [&](const char* name, Vec2 at, void (UIPopupWishList::*click)(), const char* sign) {
        CustomButton* b = kit::Button(name, setFrame, at, {120.0f, 48.0f}, "label");
        kit::Sign(b, sign);
        kit::Bind(b, popup, click);
        return b->Owner();
    };
    popup->objRemoveSetBtn = button("objRemoveSetBtn", {0.0f, 250.0f}, &UIPopupWishList::OnClickedSetRemove, "icon_remove");
    popup->objChangeSetBtn = button("objChangeSetBtn", {130.0f, 250.0f}, &UIPopupWishList::OnClickedSetChange, "icon_swap");
    popup->objGoToCollection = button("objGoToCollection", {260.0f, 250.0f}, &UIPopupWishList::OnClickedGoToCollection, "icon_arrow_right");
    // Hangs on the collection button, which therefore has to be built first, and moves with it.
    // Its centre at (54, 20) lets the 14-unit mark reach just past the button's top right corner,
    // which is at (60, 24).
    popup->uiNewNotice = Mark("uiNewNotice", popup->objGoToCollection.Get(), {54.0f, 20.0f}, {14.0f, 14.0f},
                              Color{0.95f, 0.2f, 0.3f, 1.0f});
    popup->trReuseWearParent = kit::Object("trReuseWearParent", setFrame, {130.0f, 40.0f});
    UIReuseGrid* wears = kit::ReuseGrid(popup->trReuseWearParent.Get(), {}, {420.0f, 320.0f}, kWearCell,
                                        "UI/Components/ClosetWearSlot", "reuseWears");
    // Three cells of 140 fill the grid's width of 420 exactly; a wider cell or a fourth column
    // would not fit.
    wears->m_Column = 3;
    popup->reuseWears = wears;

    GameObject* materials = kit::Object("materialArea", setFrame, {0.0f, -330.0f});
    // The enough and the lack frame share one parent and origin, so each needs its own visibility:
    // a message alone in the first, a heading with a grid in the second.
    popup->objEnoughMaterialFrame = kit::Object("objEnoughMaterialFrame", materials);
    popup->lbEnoughMaterial = kit::Label("lbEnoughMaterial", popup->objEnoughMaterialFrame.Get(), {}, {600.0f, 34.0f}, 22);
    popup->objLackMaterialFrame = kit::Object("objLackMaterialFrame", materials);
    popup->lbLackMaterial = kit::Label("lbLackMaterial", popup->objLackMaterialFrame.Get(), {0.0f, 110.0f}, {600.0f, 30.0f}, 20);
    UIReuseGrid* needs = kit::ReuseGrid(popup->objLackMaterialFrame.Get(), {0.0f, 0.0f}, {600.0f, 170.0f}, kWearCell,
                                        "UI/Components/ClosetWearSlot", "reuseMaterial");
    // Four cells of 140 take 560 of the 600 width, and the height of 170 holds one row of 150.
    needs->m_Column = 4;
    popup->reuseMaterial = needs;
}

// The craft event's mission area, across the foot.
void AddMissionArea(GameObject* window, UIPopupWishList* popup) {
    // The material grid above ends at y -415 and the mission title starts at about -424, taking
    // sizes as centred on their positions. Moving either by more than a few units makes them
    // overlap.
    popup->objMissionFrame = kit::Object("objMissionFrame", window, {0.0f, -500.0f});
    GameObject* mission = popup->objMissionFrame.Get();
    popup->lbMissionTitle = kit::Label("lbMissionTitle", mission, {-80.0f, 60.0f}, {440.0f, 32.0f}, 22);
    popup->lbTimer = kit::Label("lbTimer", mission, {220.0f, 60.0f}, {180.0f, 28.0f}, 18);
    popup->lbMissionDesc = kit::Label("lbMissionDesc", mission, {-80.0f, 25.0f}, {440.0f, 28.0f}, 16);
    engine::Slider* bar = kit::Object("slMissionProgress", mission, {-80.0f, -15.0f}, {400.0f, 20.0f})->AddComponent<engine::Slider>();
    // The background has the slider's own size, so the two have to be changed together.
    kit::Sprite("bg", bar->Owner(), {}, {400.0f, 20.0f}, kBar);
    popup->slMissionProgress = bar;
    popup->lbMissionProgress = kit::Label("lbMissionProgress", mission, {-80.0f, -45.0f}, {200.0f, 26.0f}, 18);
    popup->sprRewardIcon = kit::Sprite("sprRewardIcon", mission, {200.0f, 0.0f}, {60.0f, 60.0f}, Color{1.0f, 0.85f, 0.4f, 1.0f});
    // The tap area matches the reward icon's position and size, so moving the icon means moving
    // this too.
    CustomButton* reward = kit::Button("btnShowReward", mission, {200.0f, 0.0f}, {60.0f, 60.0f});
    kit::Bind(reward, popup, &UIPopupWishList::OnClickedShowMissionReward);
    // The three mission buttons are all built at the same place, one for each stage of the
    // mission, so they cover one another unless just one is shown. The caption is written through
    // the reference into the popup's own field.
    const auto missionButton = [&](const char* name, engine::Ref<engine::Label>& caption) {
        CustomButton* b = kit::Button(name, mission, {270.0f, -40.0f}, {120.0f, 50.0f}, "label");
        caption = kit::Caption(b, "label");
        return b;
    };
    popup->objMissionProgressBtn = missionButton("objMissionProgressBtn", popup->lbMissionProgressBtn)->Owner();
    CustomButton* receive = missionButton("objMissionReceiveBtn", popup->lbMissionReceiveBtn);
    // Of the three, only the receive button is given a click handler here.
    kit::Bind(receive, popup, &UIPopupWishList::OnClickedReceiveMissionReward);
    popup->objMissionReceiveBtn = receive->Owner();
    popup->objMissionFinishBtn = missionButton("objMissionFinishBtn", popup->lbMissionFinishBtn)->Owner();
}

// The popup component is added before the parts, because the helpers store what they build in its
// fields and bind buttons to its methods. The root's name is spelled with a small l, like the
// popup id but unlike the class.
GameObject* BuildWishList(GameObject* parent) {
    const Vec2 size{680.0f, 1200.0f};
    GameObject* root = kit::BeginRoot("UIPopupWishlist", parent);
    auto* popup = root->AddComponent<UIPopupWishList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);

    popup->objWishListTop = kit::Object("objWishListTop", window, {0.0f, 430.0f});
    for (int i = 0; i < UIPopupWishList::SLOT_MAX; ++i) {
        // Appended in index order, so a slot's place in setSlots matches its number and its
        // position on screen.
        popup->setSlots.emplace_back(Slot(popup->objWishListTop.Get(), i));
    }
    // Same origin as objWishListTop: the two are alternative headers for the same strip.
    popup->objEventCraftTop = kit::Object("objEventCraftTop", window, {0.0f, 430.0f});
    popup->objHelpBtn = kit::Object("objHelpBtn", window, {-290.0f, 540.0f});

    AddSetView(window, popup);

    // The empty slot.
    popup->objNoneFrame = kit::Object("objNoneFrame", window, {0.0f, 0.0f});
    // This frame shares the window's origin with objSetFrame, so the two views would lie on top of
    // each other. Its two buttons, 260 wide at x -150 and 150, leave a gap of 40 in the middle.
    GameObject* none = popup->objNoneFrame.Get();
    popup->lbNoneMsg = kit::Label("lbNoneMsg", none, {0.0f, 100.0f}, {560.0f, 60.0f}, 24);
    CustomButton* select = kit::Button("btnSelectSet", none, {-150.0f, -40.0f}, {260.0f, 72.0f}, "lbSelectSetBtn");
    popup->lbSelectSetBtn = kit::Caption(select, "lbSelectSetBtn");
    kit::Bind(select, popup, &UIPopupWishList::OnClickedSelectSet);
    CustomButton* recommend = kit::Button("btnRecommendSet", none, {150.0f, -40.0f}, {260.0f, 72.0f}, "lbRecommendSetBtn");
    popup->lbRecommendSetBtn = kit::Caption(recommend, "lbRecommendSetBtn");
    kit::Bind(recommend, popup, &UIPopupWishList::OnClickedRecommendSet);

    AddMissionArea(window, popup);
    return kit::Finish(root);
}

}  // namespace

// Appends to the caller's list and leaves earlier rows in place. BuildWishList is local to this
// file, so this row is how the rest of the program reaches it.
void AddWishListRows(std::vector<UITemplateRow>& rows) {
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupWishlist, BuildWishList));
}

}  // namespace ClosetTemplates
