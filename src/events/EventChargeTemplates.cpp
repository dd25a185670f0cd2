/*
 * Builds the event's popups, cells and carousel parts as object trees in code and hands their
 * widgets to the fields of the components that drive them. Each builder opens a root, adds the
 * component if it has one, creates the children and closes with kit::Finish. The popups refer to
 * their repeated parts by template name, so those names tie the builders together, and Rows is
 * where each name or popup id meets its builder. Ink and Coloured keep text, faces and icons in a
 * consistent depth order, which decides what covers what.
 */
#include "events/EventChargeTemplates.h"

#include <string>

#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "events/UIPopupEventCharge.h"
#include "ui/CustomButton.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace EventChargeTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kCard{1.0f, 0.96f, 0.97f, 1.0f};
const Color kSapphire{0.35f, 0.55f, 0.95f, 1.0f};
const Color kGrey{0.72f, 0.7f, 0.72f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};

// One carousel page is as wide as the carousel's window.
constexpr Vec2 kCarousel{300.0f, 420.0f};
// As wide as the area BuildLadderPopup gives its grid, so one step fills a row; the 740 units of
// height there show 3.7 steps at a time.
constexpr Vec2 kStepCell{600.0f, 200.0f};

// The default depth of 3 puts text above the faces Coloured makes at depth 2. Text lying over an
// icon, itself at 3, has to ask for 4.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum, int depth = 3) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    label->SetDepth(depth);
    return label;
}

// The caption names the label inside the button, by which kit::Caption finds it again, and is not
// the final wording: the arrows pass "caption" and then set "<" or ">". With an empty caption no
// label is looked up. The button's owner must carry a Sprite, as it is used without a check.
CustomButton* Coloured(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                       const std::string& caption = {}) {
    CustomButton* button = kit::Button(name, parent, at, size, caption);
    auto* sprite = button->Owner()->GetComponent<engine::Sprite>();
    sprite->SetColor(colour);
    sprite->SetDepth(2);
    if (!caption.empty()) {
        kit::Caption(button, caption)->SetDepth(3);
    }
    return button;
}

// Gives null when the template can't be instantiated. Callers put the result in an engine::Ref
// without using it, so anything that reads the figure later has to check it.
UIMultiRoleCharacter* Character(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

// ---- the information popup ----

GameObject* BuildInfoSlot(GameObject* parent) {
    // The figure's origin sits 175 below the page's middle, which is 35 above the lower edge of a
    // window 420 high.
    GameObject* root = kit::BeginRoot("EventChargeInfoSlot", parent);
    auto* slot = root->AddComponent<EventChargeInfoSlot>();
    slot->character = engine::Ref<UIMultiRoleCharacter>(Character(root, {0.0f, -175.0f}, 0.6f));
    return kit::Finish(root);
}

// Both dots share one place and size, and "on" is one depth higher, so it covers "off" whenever it
// is active.
GameObject* BuildIndicator(GameObject* parent) {
    GameObject* root = kit::BeginRoot("EventChargeIndicator", parent);
    kit::Sprite("off", root, {}, {16.0f, 16.0f}, kGrey)->SetDepth(4);
    kit::Sprite("on", root, {}, {16.0f, 16.0f}, kRose)->SetDepth(5);
    return kit::Finish(root);
}

// Pages hang under their own clipping panel, while the frame, arrows, name and dots belong to the
// window and aren't cut. The frame is 20 units larger than the clip region each way, leaving a
// border of 10 all round.
void BuildCarousel(GameObject* window, UIPopupEventChargeInfo* popup) {
    GameObject* frame = kit::Sprite("carouselBg", window, {0.0f, 20.0f}, {kCarousel.x + 20.0f, kCarousel.y + 20.0f}, kCard)->Owner();
    frame->GetComponent<engine::Sprite>()->SetDepth(1);
    GameObject* clip = kit::Object("carousel", window, {0.0f, 20.0f});
    auto* panel = clip->AddComponent<engine::Panel>();
    // Without clipping, the neighbours of the centred page would show over the arrows, as pages
    // are as wide as the window itself.
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({}, kCarousel);
    // A nested panel is ordered as a whole against the one around it, so it has to be raised or
    // the popup's own face could cover the pages.
    kit::SortAboveEnclosingPanel(*panel);
    popup->carouselPanel = panel;
    popup->centerHolder = kit::Object("centerHolder", clip);
    // Both templates are fetched by name while the popup is being built, so their rows must be
    // registered by then.
    popup->setPrefab = engine::Templates::Get(EventChargeInfoSlot::kTemplate);
    popup->indicatorPrefab = engine::Templates::Get(UIPopupEventChargeInfo::kIndicatorTemplate);
    // An arrow 70 wide centred at 220 spans 185 to 255, while the frame ends at 160, so it stays
    // 25 units clear of the carousel. The right arrow mirrors this one.
    CustomButton* left = Coloured("btnLeft", window, {-220.0f, 20.0f}, {70.0f, 110.0f}, kRose, "caption");
    kit::Caption(left, "caption")->SetText("<");
    kit::Bind(left, popup, &UIPopupEventChargeInfo::OnClickLeft);
    popup->arrowLeft = left->Owner();
    CustomButton* right = Coloured("btnRight", window, {220.0f, 20.0f}, {70.0f, 110.0f}, kRose, "caption");
    kit::Caption(right, "caption")->SetText(">");
    kit::Bind(right, popup, &UIPopupEventChargeInfo::OnClickRight);
    popup->arrowRight = right->Owner();
    popup->lbSetName = Ink("lbSetName", window, {0.0f, -215.0f}, {500.0f, 32.0f}, 22);
    GameObject* dots = kit::Object("indicatorGrid", window, {-60.0f, -250.0f});
    auto* grid = dots->AddComponent<engine::Grid>();
    // Dots are 16 wide in cells of 24, which leaves 8 units between neighbours.
    grid->SetCellSize(24.0f, 24.0f);
    popup->indicatorGrid = dots;
}

GameObject* BuildInfoPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupEventChargeInfo", parent);
    // The component is added before the window's contents because the builder stores widgets in it
    // and binds the buttons to its methods.
    auto* popup = root->AddComponent<UIPopupEventChargeInfo>();
    const Vec2 size{620.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDate = Ink("lbDate", window, {0.0f, 350.0f}, {540.0f, 30.0f}, 20, kRose);
    popup->lbSapphireTitle = Ink("lbSapphireTitle", window, {-90.0f, 300.0f}, {300.0f, 34.0f}, 22);
    popup->lbSapphire = Ink("lbSapphire", window, {150.0f, 300.0f}, {200.0f, 34.0f}, 26, kSapphire);
    popup->lbCanReward = Ink("lbCanReward", window, {0.0f, 258.0f}, {540.0f, 30.0f}, 20);
    BuildCarousel(window, popup);
    popup->lbInfo = Ink("lbInfo", window, {0.0f, -300.0f}, {540.0f, 60.0f}, 18);
    // Carries a plus sign in place of text, hence the empty caption.
    CustomButton* sapphire = Coloured("btnSapphire", window, {-140.0f, -380.0f}, {220.0f, 70.0f}, kSapphire, {});
    kit::Sign(sapphire, "icon_plus");
    kit::Bind(sapphire, popup, &UIPopupEventChargeInfo::OnClickSapphire);
    CustomButton* confirm = Coloured("btnConfirm", window, {140.0f, -380.0f}, {220.0f, 70.0f}, kGold, "lbConfirm");
    // Kept in the popup so that the confirm button's wording can be changed after building.
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    kit::Bind(confirm, popup, &UIPopupEventChargeInfo::OnClickConfirm);
    return kit::Finish(root);
}

// ---- the ladder ----

void BuildRewardViews(GameObject* card, EventChargeSlot* cell) {
    // The two single-reward views and the set view share one area of the card. The pair is centred
    // at 90 and 200, spanning 42 to 248; the set view is centred between them at 145, spanning 45
    // to 245. Showing both kinds at once would make them overlap.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        CustomButton* view = Coloured("rewardSlot" + n, card, {90.0f + 110.0f * static_cast<float>(i), -10.0f},
                                      {96.0f, 96.0f}, kCard);
        // The handlers take no index, so each view is bound to its own method; a third view would
        // need another handler and a longer set of arrays.
        kit::Bind(view, cell, i == 0 ? &EventChargeSlot::OnClickRewardSlot1 : &EventChargeSlot::OnClickRewardSlot2);
        cell->rewardViews[i] = view->Owner();
        cell->rewardIcons[i] = kit::Texture("texIcon", view->Owner(), {0.0f, 8.0f}, {72.0f, 72.0f});
        cell->rewardIcons[i]->SetDepth(3);
        cell->rewardCounts[i] = Ink("lbCount", view->Owner(), {0.0f, -38.0f}, {96.0f, 22.0f}, 16, kPlum, 4);
    }
    CustomButton* set = Coloured("setSlot", card, {145.0f, -10.0f}, {200.0f, 150.0f}, kCard);
    // The figure's parts stand at depth 0: the view's face goes under them.
    set->Owner()->GetComponent<engine::Sprite>()->SetDepth(0);
    kit::Bind(set, cell, &EventChargeSlot::OnClickSetSlot);
    cell->setView = set->Owner();
    cell->setCharacter = engine::Ref<UIMultiRoleCharacter>(Character(set->Owner(), {-55.0f, -60.0f}, 0.25f));
    cell->lbSetName = Ink("lbSetName", set->Owner(), {30.0f, 0.0f}, {130.0f, 60.0f}, 16);
}

GameObject* BuildStepCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("EventChargeSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kStepCell);
    // The pivot is the top left corner, so the cell extends right and down from its origin. The
    // card's centre is therefore at (300, -100), and everything placed on the card counts from
    // that middle.
    widget->SetPivot({0.0f, 1.0f});
    auto* cell = root->AddComponent<EventChargeSlot>();
    GameObject* card = kit::Sprite("bg", root, {kStepCell.x / 2, -kStepCell.y / 2}, {kStepCell.x - 10.0f, kStepCell.y - 10.0f}, kCard)->Owner();
    cell->lbTitle = Ink("lbTitle", card, {-170.0f, 55.0f}, {240.0f, 32.0f}, 22);
    cell->lbDesc = Ink("lbDesc", card, {-170.0f, 15.0f}, {240.0f, 50.0f}, 18);
    BuildRewardViews(card, cell);
    // These arrays follow the numbers of eRewardState: short of the goal, claimable, claimed. All
    // three buttons stand in the same spot, so reordering either array would show the wrong button
    // for a state.
    const Color colours[3] = {kGrey, kGold, kGrey};
    const char* names[3] = {"btnShort", "btnReward", "btnComplete"};
    for (int i = 0; i < 3; ++i) {
        CustomButton* button = Coloured(names[i], card, {-170.0f, -50.0f}, {200.0f, 60.0f}, colours[i], "caption");
        cell->stateButtons[i] = button->Owner();
        cell->stateLabels[i] = kit::Caption(button, "caption");
        cell->stateLabels[i]->SetDepth(3);
        // Only the claimable button gets a handler; the other two merely show the state.
        if (i == 1) {
            kit::Bind(button, cell, &EventChargeSlot::OnClickReward);
        }
    }
    return kit::Finish(root);
}

GameObject* BuildLadderPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupEventCharge", parent);
    auto* popup = root->AddComponent<UIPopupEventCharge>();
    const Vec2 size{660.0f, 1000.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDateTitle = Ink("lbDateTitle", window, {-120.0f, 400.0f}, {220.0f, 30.0f}, 20);
    popup->lbDate = Ink("lbDate", window, {120.0f, 400.0f}, {260.0f, 30.0f}, 20, kRose);
    popup->lbSapphireTitle = Ink("lbSapphireTitle", window, {-90.0f, 355.0f}, {300.0f, 34.0f}, 22);
    popup->lbSapphire = Ink("lbSapphire", window, {150.0f, 355.0f}, {200.0f, 34.0f}, 26, kSapphire);
    popup->lbNotice = Ink("lbNotice", window, {0.0f, -445.0f}, {600.0f, 50.0f}, 16);
    // Centred at -45 and 740 high, the list spans 325 down to -415. That fits between the sapphire
    // line, which ends at 338, and the notice, which begins at -420.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -45.0f}, {600.0f, 740.0f}, kStepCell,
                                      EventChargeSlot::kTemplate, "reuseGrid");
    return kit::Finish(root);
}

}  // namespace

// Cells and carousel parts are registered under the names their classes hold, popups under their
// eUIPopup id. A part missing here would leave its popup without the template it asks for.
std::vector<UITemplateRow> Rows() {
    return {
        {EventChargeInfoSlot::kTemplate, BuildInfoSlot},
        {UIPopupEventChargeInfo::kIndicatorTemplate, BuildIndicator},
        {EventChargeSlot::kTemplate, BuildStepCell},
        UITemplateRow::Popup(eUIPopup::UIPopupEventChargeInfo, BuildInfoPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupEventCharge, BuildLadderPopup),
    };
}

}  // namespace EventChargeTemplates
