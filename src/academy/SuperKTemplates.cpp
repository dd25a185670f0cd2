/*
 * Builds in code the object trees of the SuperK page, its design and event popups and the wear
 * cell of the page's grid. Each builder begins a root, adds the controller component, creates the
 * child widgets while storing them in the controller's fields, binds the taps to its methods and
 * returns the finished root. The controller has to exist before its children, since both the
 * fields and the bindings need its pointer. SuperKRows hands the builders out as table rows, the
 * one way to reach them from outside.
 */
#include <string>

#include "academy/AcademyTemplates.h"
#include "academy/UISuperKDetail.h"
#include "engine/templates.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace AcademyTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Serves both as the key the cell is registered under and as the name the page's grid asks for;
// the two must stay equal or the grid won't find its cell.
constexpr const char* kWearCell = "UI/Components/SuperKWearSlot";
// Shared by the cell's widget and the page's grid, so the grid's spacing follows the cell's real
// size.
constexpr Vec2 kCell{200.0f, 190.0f};
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kCard{1.0f, 0.96f, 0.93f, 1.0f};
constexpr Color kGold{0.95f, 0.8f, 0.4f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kGrey{0.75f, 0.75f, 0.78f, 1.0f};

// Labels made here sit at depth 3. Covers that must lie over them need a higher number, as the 8
// and the 5 used further down.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(3);
    return label;
}

// The kit button must carry a Sprite on its own object, because the tint is applied to it without
// a check.
CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color,
                     const std::string& caption = {}) {
    // Without a caption the label name is empty too, and the caller adds its own label. The craft
    // button does this to keep its label in a popup field.
    CustomButton* button = kit::Button(name, parent, at, size, caption.empty() ? "" : "label");
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(color);
    if (!caption.empty()) {
        kit::Caption(button, "label")->SetText(caption);
    }
    return button;
}

// One wear of the set: icon, name and owned count, the not-owned cover; a tap opens its recipe.
GameObject* BuildWearCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("SuperKWearSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kCell);
    // With the pivot at the top left, the cell's content lies right of and below the origin. The
    // body is therefore centred at half the size, (100, -95), and its 190 by 180 leaves a margin
    // of 5 on each side.
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    GameObject* body = kit::Sprite("body", root, {kCell.x * 0.5f, -kCell.y * 0.5f}, {190.0f, 180.0f}, kCard)->Owner();
    CustomButton* tap = kit::Button("btnSlot", body, {}, {190.0f, 180.0f});
    // An alpha of 0.05 leaves the tap area all but invisible over the card, though it covers the
    // whole body.
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    kit::Bind(tap, slot, &CommonCompactWearSlot::OnClickSlot);
    // Icon, name and count hang under this one object, so they can be shown or hidden together.
    slot->objItemPart = kit::Object("objItemPart", body);
    slot->texIcon = kit::Texture("texIcon", slot->objItemPart.Get(), {0.0f, 20.0f}, {120.0f, 120.0f});
    slot->lbName = Ink("lbName", slot->objItemPart.Get(), {0.0f, -55.0f}, {180.0f, 24.0f}, 16);
    slot->lbCount = Ink("lbCount", slot->objItemPart.Get(), {60.0f, 70.0f}, {60.0f, 24.0f}, 18);
    slot->objNotOwned = kit::Sprite("objNotOwned", body, {}, {190.0f, 180.0f}, Color{0.3f, 0.3f, 0.35f, 0.35f})->Owner();
    // Depth 8 puts the translucent cover above the labels at depth 3, so it dims them as well.
    slot->objNotOwned->GetComponent<engine::Sprite>()->SetDepth(8);
    return kit::Finish(root);
}

// The slider sits on the track and drives the fill as its foreground. Both are 300 by 20, so a
// full bar covers the track exactly, and the horizontal fill type lets it be cut to a part of that
// width.
engine::Slider* Progress(GameObject* parent, Vec2 at) {
    engine::Sprite* track = kit::Sprite("sliderProgress", parent, at, {300.0f, 20.0f}, kGrey);
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {300.0f, 20.0f}, kRose);
    fill->SetDepth(1);
    fill->SetType(engine::Sprite::Type::Filled);
    fill->SetFillDirection(engine::Sprite::FillDirection::Horizontal);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

void RewardButtons(GameObject* root, UISuperKDetail* page) {
    GameObject* reward = kit::Object("reward", root, {220.0f, -170.0f});
    // The claim and preview buttons share one spot and size, so the page should show only one of
    // them at a time. The page keeps their objects, not the buttons, because it is the objects
    // that get switched.
    CustomButton* claim = Button("objHoldReward", reward, {}, {200.0f, 70.0f}, kGold, "Claim");
    kit::Bind(claim, page, &UISuperKDetail::OnClickReward);
    page->objHoldReward = claim->Owner();
    // Stored before the label is made, since the label takes this field as its parent.
    page->objRewardNotice = kit::Sprite("objRewardNotice", reward, {0.0f, 60.0f}, {200.0f, 40.0f}, kGrey)->Owner();
    Ink("lbClaimed", page->objRewardNotice.Get(), {}, {190.0f, 30.0f}, 18)->SetText("Claimed");
    CustomButton* preview = Button("objDisableReward", reward, {}, {200.0f, 70.0f}, kCard, "Set reward");
    kit::Bind(preview, page, &UISuperKDetail::OnClickedRewardDiasbleBtn);
    page->objDisableReward = preview->Owner();
}

GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UISuperKDetail", parent);
    auto* page = root->AddComponent<UISuperKDetail>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.98f, 0.92f, 0.88f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 480.0f}, {500.0f, 50.0f}, 34);
    page->lbDuration = Ink("lbDuration", root, {0.0f, 430.0f}, {400.0f, 30.0f}, 20);
    GameObject* item = kit::Sprite("eventItem", root, {230.0f, 360.0f}, {200.0f, 50.0f}, kCard)->Owner();
    page->lbHoldCnt = Ink("lbHoldCnt", item, {}, {190.0f, 36.0f}, 24);
    GameObject* stage = kit::Object("character", root, {-150.0f, 150.0f});
    // The character is a copy of another template, so that one must be available when this page is
    // built. Its controller is read from the copy's top object, and the scale shrinks the figure
    // to 45 percent.
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", stage);
    copy->GetTransform().localScale = {0.45f, 0.45f};
    page->character = copy->GetComponent<UIMultiRoleCharacter>();
    page->lbSetName = Ink("lbSetName", root, {170.0f, 270.0f}, {320.0f, 36.0f}, 26);
    page->lbProgress = Ink("lbProgress", root, {170.0f, 210.0f}, {320.0f, 28.0f}, 18);
    page->lbProgressCnt = Ink("lbProgressCnt", root, {170.0f, 175.0f}, {320.0f, 28.0f}, 20);
    page->sliderProgress = Progress(root, {170.0f, 140.0f});
    CustomButton* left = Button("objLeftArrow", root, {-320.0f, 150.0f}, {60.0f, 90.0f}, kGold, "<");
    kit::Bind(left, page, &UISuperKDetail::OnClickLeft);
    page->objLeftArrow = left->Owner();
    CustomButton* right = Button("objRightArrow", root, {320.0f, 150.0f}, {60.0f, 90.0f}, kGold, ">");
    kit::Bind(right, page, &UISuperKDetail::OnClickRight);
    page->objRightArrow = right->Owner();
    CustomButton* shop = Button("btnPackage", root, {220.0f, 40.0f}, {200.0f, 64.0f}, kRose, "Packages");
    kit::Bind(shop, page, &UISuperKDetail::OnClickPackageShop);
    RewardButtons(root, page);
    // The grid's parent sets the place on the page, so the grid itself is built at the parent's
    // origin.
    GameObject* grid = kit::Object("wears", root, {0.0f, -360.0f});
    page->reuseGrid = kit::ReuseGrid(grid, {}, {640.0f, 200.0f}, kCell, kWearCell, "reuseGrid");
    // Three columns of 200 take 600 of the 640 wide view, and the 200 high view holds one row of
    // 190. A wider cell or a fourth column would no longer fit.
    page->reuseGrid->m_Column = 3;
    return kit::Finish(root);
}

UIDesignCraftPopupItem* MaterialRow(GameObject* strip, int i) {
    // The step of 130 puts tiles 0 to 3 at x -200, -70, 60 and 190. Each is 120 wide, which leaves
    // gaps of 10.
    GameObject* row = kit::Sprite("material" + std::to_string(i), strip, {-200.0f + 130.0f * static_cast<float>(i), 0.0f},
                                  {120.0f, 140.0f}, kCard)->Owner();
    auto* item = row->AddComponent<UIDesignCraftPopupItem>();
    item->ItemSprite = kit::Texture("ItemSprite", row, {0.0f, 20.0f}, {80.0f, 80.0f});
    item->MaterialName = Ink("MaterialName", row, {0.0f, -38.0f}, {116.0f, 22.0f}, 14);
    item->MaterialStatus = Ink("MaterialStatus", row, {0.0f, -58.0f}, {116.0f, 22.0f}, 16);
    item->designIconObj = kit::Object("designIconObj", row);
    item->HaveItemIcon = kit::Sprite("HaveItemIcon", row, {-40.0f, 55.0f}, {18.0f, 18.0f}, kGrey)->Owner();
    return item;
}

GameObject* BuildDesign(GameObject* parent) {
    // The window, close button and title all take this size, so they stay in line when it changes.
    const Vec2 size{660.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupSuperKDesign", parent);
    auto* popup = root->AddComponent<UIPopupSuperKDesign>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->craftInfo = UIDesignCraftInfo::Build(window, "craftInfo", {0.0f, 170.0f}, {280.0f, 280.0f}, true);
    GameObject* strip = kit::Object("materialCtrl", window, {0.0f, -60.0f});
    auto* ctrl = strip->AddComponent<CraftMaterialCtrl>();
    // Fills slots 0 to 3 of the controller's materials; the row's number also goes into its object
    // name. Another count needs a new step in MaterialRow and room in that array.
    for (int i = 0; i < 4; ++i) {
        ctrl->materials[static_cast<size_t>(i)] = MaterialRow(strip, i);
    }
    popup->materialCtrl = ctrl;
    GameObject* price = kit::Object("price", window, {-170.0f, -300.0f});
    popup->lbPrice = Ink("lbPrice", price, {30.0f, 0.0f}, {140.0f, 32.0f}, 24);
    popup->objFriendBonus = kit::Object("objFriendBonus", window, {-170.0f, -350.0f});
    // Made without a caption, because the popup holds the label below and can change its text.
    CustomButton* craft = Button("btnCraft", window, {140.0f, -310.0f}, {280.0f, 80.0f}, kRose);
    popup->lbCraftBtn = Ink("lbCraftBtn", craft->Owner(), {}, {260.0f, 40.0f}, 26);
    kit::Bind(craft, popup, &UIPopupSuperKDesign::OnClickCraft);
    popup->canMakeFx = kit::Object("canMakeFx", craft->Owner());
    popup->objMakeBtnDisable = kit::Sprite("objMakeBtnDisable", craft->Owner(), {}, {280.0f, 80.0f},
                                           Color{0.8f, 0.78f, 0.8f, 0.8f})->Owner();
    // The cover has the button's own 280 by 80 and depth 5, so it greys the label at depth 3 along
    // with the button. As a child of the button it moves with it.
    popup->objMakeBtnDisable->GetComponent<engine::Sprite>()->SetDepth(5);
    return kit::Finish(root);
}

GameObject* BuildEvent(GameObject* parent) {
    const Vec2 size{640.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupSuperKEvent", parent);
    auto* popup = root->AddComponent<UIPopupSuperKEvent>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbTitle->SetText("Packages");
    // Cells are as wide as the view, 600, so there is one column. At 200 high each, the 720 high
    // view shows three whole rows and part of a fourth.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -30.0f}, {600.0f, 720.0f}, {600.0f, 200.0f},
                                      "UI/Components/EventPackageSlot", "reuseGrid");
    return kit::Finish(root);
}

}  // namespace

// The rows hold function pointers, so calling this builds nothing yet. The cell is keyed by its
// path, the page and popups by their enum values.
std::vector<UITemplateRow> SuperKRows() {
    return {
        {kWearCell, BuildWearCell},
        UITemplateRow::Page(eUIPage::UISuperKDetail, BuildPage),
        UITemplateRow::Popup(eUIPopup::UIPopupSuperKDesign, BuildDesign),
        UITemplateRow::Popup(eUIPopup::UIPopupSuperKEvent, BuildEvent),
    };
}

}  // namespace AcademyTemplates
