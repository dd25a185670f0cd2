// The templates of the bottom menu: the menu with its five category buttons and panels, a list
// entry and a dial entry.

#include <string>

#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "lobby/UIHomeContentsMenu.h"
#include "ui/AnimatorEventListener.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;

// Sizes bottomMenuArr and both loops of BuildTemplate. CategoryButton subtracts 2 from the index
// to centre the row, which fits five buttons only, so the two numbers change together.
constexpr int kCategories = 5;
constexpr float kBarY = -590.0f;
constexpr float kButtonSpacing = 144.0f;
// Serves as both the length of a panel clip and the time of its end event, so the event stays on
// the clip's end when this changes.
constexpr float kPanelSeconds = 0.2f;

const engine::Color kEntryColor{1.0f, 0.97f, 0.95f, 1.0f};
const engine::Color kLockedColor{0.6f, 0.6f, 0.6f, 1.0f};
const engine::Color kRedDot{0.9f, 0.1f, 0.1f, 1.0f};
const engine::Color kRingColor{1.0f, 0.9f, 0.95f, 0.35f};

// An icon and a name side by side: the two children a look has.
engine::GameObject* Look(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                         engine::Color iconColor, bool vertical) {
    // The icon is created before the label because BuildListCellTemplate fetches them as Child(0)
    // and Child(1); a child added ahead of them would shift both and wire the wrong objects.
    engine::GameObject* look = kit::Object(name, parent, {}, size);
    const engine::Vec2 iconAt = vertical ? engine::Vec2{0.0f, 12.0f} : engine::Vec2{-50.0f, 0.0f};
    const engine::Vec2 labelAt = vertical ? engine::Vec2{0.0f, -32.0f} : engine::Vec2{20.0f, 0.0f};
    // Depths within a list entry: pressed highlight 1, icon and separator 2, name 3, red dot 4, so
    // the highlight tints the entry without covering its icon or name.
    kit::Icon("icon", look, iconAt, {44.0f, 44.0f}, {}, iconColor)->SetDepth(2);
    engine::Label* label = kit::Label("label", look, labelAt, {120.0f, 26.0f}, 20);
    label->SetDepth(3);
    label->SetOverflow(engine::Label::Overflow::ResizeFreely);
    return look;
}

}  // namespace

engine::GameObject* UIHomeContentsMenu::BuildListCellTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UIHomeContentsSubmenuCell", parent);
    root->GetTransform().size = {200.0f, 70.0f};
    root->AddComponent<engine::Sprite>()->SetColor(kEntryColor);
    // Init of the entry adds no handlers unless both roots, both icons, both labels and newMark
    // are assigned, so each of them is wired here.
    auto* cell = root->AddComponent<UIHomeContentsSubmenuCell>();
    engine::GameObject* active = Look("activeRoot", root, {200.0f, 70.0f},
                                      engine::Color{0.95f, 0.55f, 0.65f, 1.0f}, false);
    cell->activeRoot = active;
    cell->activeIcon = active->Child(0)->GetComponent<engine::Sprite>();
    cell->activeLabel = active->Child(1)->GetComponent<engine::Label>();
    engine::GameObject* locked = Look("inactiveRoot", root, {200.0f, 70.0f}, kLockedColor, false);
    cell->inactiveRoot = locked;
    cell->inactiveIcon = locked->Child(0)->GetComponent<engine::Sprite>();
    cell->inactiveLabel = locked->Child(1)->GetComponent<engine::Label>();
    // Both looks fill the same area, so one starts switched off; SetLimitedContent later swaps
    // them.
    locked->SetActive(false);
    engine::Sprite* touched = kit::Sprite("activeTouchedRoot", root, {}, {200.0f, 70.0f},
                                          engine::Color{1.0f, 0.85f, 0.6f, 0.6f});
    touched->SetDepth(1);
    cell->activeTouchedRoot = touched->Owner();
    touched->Owner()->SetActive(false);
    engine::Sprite* dot = kit::Sprite("newMark", root, {85.0f, 22.0f}, {14.0f, 14.0f}, kRedDot);
    dot->SetDepth(4);
    cell->newMark = dot->Owner();
    dot->Owner()->SetActive(false);
    engine::Sprite* line = kit::Sprite("horizontalLine", root, {0.0f, -34.0f}, {200.0f, 2.0f},
                                       engine::Color{0.8f, 0.75f, 0.75f, 1.0f});
    line->SetDepth(2);
    // Kept on the cell so that SetWidth can stretch the separator along with the entry; the 200
    // set here is only the template's width.
    cell->horizontalLine = line;
    return kit::Finish(root);
}

// Unlike the list entry, no part is assigned to a field of the cell here, so the object names and
// the order of children are what is left to find them by; keep both when changing the look.
engine::GameObject* UIHomeContentsMenu::BuildDialCellTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UICircularLayoutCell", parent);
    root->GetTransform().size = {110.0f, 110.0f};
    root->AddComponent<engine::Sprite>()->SetColor(kEntryColor);
    root->AddComponent<UICircularLayoutCell>();
    Look("activeRoot", root, {110.0f, 110.0f}, engine::Color{0.95f, 0.55f, 0.65f, 1.0f}, true);
    Look("inactiveRoot", root, {110.0f, 110.0f}, kLockedColor, true)->SetActive(false);
    engine::Sprite* dot = kit::Sprite("newMark", root, {42.0f, 42.0f}, {14.0f, 14.0f}, kRedDot);
    dot->SetDepth(4);
    dot->Owner()->SetActive(false);
    return kit::Finish(root);
}

namespace {

// The open and close animations of a list panel, each reporting its end.
void PanelAnimations(engine::GameObject* panel) {
    auto* animator = panel->AddComponent<engine::Animator>();
    for (const char* state : {UIHomeContentsMenu::kPanelOpen, UIHomeContentsMenu::kPanelClose}) {
        animator->AddState(
            {state, kPanelSeconds, false, {{kPanelSeconds, "OnFinishedAnimationClip"}}});
    }
    panel->AddComponent<AnimatorEventListener>();
}

CommonMenuItem* CategoryButton(int index, engine::GameObject* parent) {
    // Index 2 is the middle: indices 0 to 4 give an x of -288, -144, 0, 144 and 288.
    const float x = (static_cast<float>(index) - 2.0f) * kButtonSpacing;
    // Object names count from 1, as mainCt does: index 0 becomes bottomMenu1, which goes with the
    // panel bottomMenuPanel1.
    engine::Sprite* base = kit::Sprite("bottomMenu" + std::to_string(index + 1), parent,
                                       {x, kBarY}, {130.0f, 90.0f},
                                       engine::Color{1.0f, 1.0f, 1.0f, 0.9f});
    engine::GameObject* object = base->Owner();
    auto* item = object->AddComponent<CommonMenuItem>();
    item->spriteUnselected = kit::Icon("spriteUnselected", object, {0.0f, 10.0f}, {50.0f, 50.0f},
                                       {}, engine::Color{0.7f, 0.6f, 0.65f, 1.0f});
    item->spriteSelected = kit::Icon("spriteSelected", object, {0.0f, 10.0f}, {56.0f, 56.0f}, {},
                                     engine::Color{0.95f, 0.45f, 0.6f, 1.0f});
    // The anchor the category's list stands on: the button's third child.
    kit::Object("anchor", object, {0.0f, 60.0f});
    // The labels have to come after the anchor: made earlier, they would push it from its place as
    // third child.
    item->labelUnselected = kit::Label("labelUnselected", object, {0.0f, -30.0f},
                                       {130.0f, 24.0f}, 18);
    item->labelSelected = kit::Label("labelSelected", object, {0.0f, -30.0f}, {130.0f, 24.0f},
                                     18);
    item->newmarkObj =
        kit::Sprite("newmarkObj", object, {50.0f, 30.0f}, {16.0f, 16.0f}, kRedDot)->Owner();
    // The list names its element type because sprite and label pointers differ, and a plain braced
    // list of both would give the compiler no single type to deduce.
    for (engine::Widget* part : std::initializer_list<engine::Widget*>{
             item->spriteUnselected.Get(), item->spriteSelected.Get(),
             item->labelUnselected.Get(), item->labelSelected.Get()}) {
        part->SetDepth(1);
    }
    item->newmarkObj->GetComponent<engine::Sprite>()->SetDepth(2);
    item->newmarkObj->SetActive(false);
    // The selected and unselected parts lie on the same spot, so the button is put into one state
    // here, once all its parts are assigned.
    item->Select(false);
    return item;
}

engine::GameObject* ListPanel(int index, engine::GameObject* parent) {
    // Sized past the screen: the list hides entries that lie outside its panel's rectangle.
    engine::GameObject* panel = kit::Object("bottomMenuPanel" + std::to_string(index + 1), parent,
                                            {}, {2000.0f, 2000.0f});
    panel->AddComponent<engine::Panel>()->SetDepth(20);
    PanelAnimations(panel);
    kit::Sprite("background", panel, {}, {200.0f, 10.0f}, engine::Color{0.3f, 0.25f, 0.3f, 0.9f});
    engine::GameObject* list = kit::Object("list", panel);
    // The grid sizes this widget to its entries; switched off, it is neither drawn nor does it
    // fade the entries, and only the background behind them shows.
    list->AddComponent<engine::Widget>()->SetEnabled(false);
    auto* grid = list->AddComponent<UICommonGrid>();
    grid->arrangement = eArrangement::Vertical;
    grid->cellPrefab = engine::Templates::Get(UIHomeContentsMenu::kListCellTemplate);
    return panel;
}

// Panel, layout and ring sit on or under the disc object, while the outer object returned here
// carries only the name and position. PanelAnimations is not run for it, so the dial's panel gets
// no open or close state here.
engine::GameObject* DialPanel(int index, engine::GameObject* parent) {
    engine::GameObject* panel =
        kit::Object("bottomMenuPanel" + std::to_string(index + 1), parent, {0.0f, -250.0f});
    engine::Sprite* disc = kit::Sprite("dial", panel, {}, {460.0f, 460.0f},
                                       engine::Color{0.35f, 0.3f, 0.4f, 0.85f});
    engine::GameObject* dialObject = disc->Owner();
    dialObject->AddComponent<engine::Panel>()->SetDepth(20);
    auto* dial = dialObject->AddComponent<UICircularLayout>();
    dial->cellPrefab = engine::Templates::Get(UIHomeContentsMenu::kDialCellTemplate);
    // The ring that spins behind the entries after the dial opens.
    kit::Sprite("animSprite_onRotateOn", dialObject, {}, {300.0f, 300.0f}, kRingColor);
    return panel;
}

}  // namespace

engine::GameObject* UIHomeContentsMenu::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UIHomeContentsMenu", parent);
    auto* menu = root->AddComponent<UIHomeContentsMenu>();
    engine::Widget* catcher = kit::Backdrop(root, 0.0f);
    catcher->Owner()->SetName("touchBlockEventListener");
    menu->touchBlockEventListener = catcher->Owner();
    // Sized once before the loops, because data and dial below are references into the vector and
    // growing it while they are in use could leave them dangling.
    menu->bottomMenuArr.resize(kCategories);
    for (int i = 0; i < kCategories; ++i) {
        UIHomeContentsMenu::BottomMenuData& data = menu->bottomMenuArr[static_cast<size_t>(i)];
        // Categories count from 1 while the array counts from 0. UIMainLobby matches mainCt in
        // BottomMenuButton, and takes 1 off a category to index this array when it sets red dots.
        data.mainCt = i + 1;
        data.bottomMenuPanel = i == menu->CIRCULAR_IDX ? DialPanel(i, root) : ListPanel(i, root);
    }
    // The buttons after the panels, so a press on a button is never taken by an open panel.
    for (int i = 0; i < kCategories; ++i) {
        menu->bottomMenuArr[static_cast<size_t>(i)].bottomMenu = CategoryButton(i, root);
    }
    // Taken after both loops: one ring hangs under the dial's panel and the other under its
    // button, so both have to exist by now.
    UIHomeContentsMenu::BottomMenuData& dial =
        menu->bottomMenuArr[static_cast<size_t>(menu->CIRCULAR_IDX)];
    // The path repeats the object names given in DialPanel; renaming either one there has to be
    // followed here.
    menu->animSprite_onRotateOn = dial.bottomMenuPanel->FindChild("dial/animSprite_onRotateOn");
    // The ring that spins once on the dial's button when the menu is built.
    menu->animSprite_onRotateOff = kit::Sprite("animSprite_onRotateOff", dial.bottomMenu->Owner(),
                                               {0.0f, 10.0f}, {76.0f, 76.0f}, kRingColor)
                                       ->Owner();
    return kit::Finish(root);
}
