/*
 * Builds the common pieces of code-made layouts: objects, widgets, buttons, popup windows and
 * scrolling lists. The larger builders are put together from the smaller ones, with Object giving
 * name, parent, position and size to nearly everything. Positions are local to the parent and
 * placed by centre, so half sizes keep turning up in the arithmetic. Caption finds a button's
 * label again by the name given to Button, so both calls must use the same name. A template wraps
 * its work in BeginRoot and Finish.
 */
#include "ui/UITemplateKit.h"

#include <algorithm>

#include "core/eSoundID.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "tables/TableManager.h"
#include "ui/Collider2D.h"
#include "ui/PopupClose.h"
#include "ui/UICountController.h"
#include "ui/UIReuseScrollView.h"

namespace UITemplateKit {

// The root stays inactive while children, components and references are added, so the half-built
// tree isn't live. Finish must be called on the same root, or the layout stays hidden.
engine::GameObject* BeginRoot(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetActive(false);
    return root;
}

engine::GameObject* Finish(engine::GameObject* root) {
    root->SetActive(true);
    return root;
}

engine::GameObject* Object(const std::string& name, engine::GameObject* parent,
                           engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform().localPosition = position;
    object->GetTransform().size = size;
    return object;
}

engine::Label* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, int fontSize) {
    engine::GameObject* object = Object(name, parent, position, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::Label::Alignment::Center);
    label->SetColor(engine::Color{0.15f, 0.15f, 0.15f, 1.0f});
    return label;
}

engine::Sprite* Sprite(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color) {
    engine::GameObject* object = Object(name, parent, position, size);
    auto* sprite = object->AddComponent<engine::Sprite>();
    sprite->SetColor(color);
    return sprite;
}

// The sprite name has to exist in kCommonAtlas; button signs come from kControlsAtlas through Sign
// instead.
engine::Sprite* Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, const std::string& spriteName, engine::Color color) {
    engine::Sprite* sprite = Sprite(name, parent, position, size, color);
    sprite->SetAtlasName(kCommonAtlas);
    sprite->SetSpriteName(spriteName);
    return sprite;
}

engine::Texture* Texture(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         engine::Vec2 size) {
    engine::GameObject* object = Object(name, parent, position, size);
    return object->AddComponent<engine::Texture>();
}

// Sprite, collider and button share one object, so the collider sits on what is drawn. The caption
// is a child with the button's full size and depth 1. With an empty caption name no label is made
// and m_Label isn't set here.
CustomButton* Button(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, const std::string& captionName) {
    engine::Sprite* sprite =
        Sprite(name, parent, position, size, engine::Color{0.95f, 0.55f, 0.65f, 1.0f});
    engine::GameObject* object = sprite->Owner();
    object->AddComponent<Collider2D>();
    auto* button = object->AddComponent<CustomButton>();
    button->m_Sprite = sprite;
    if (!captionName.empty()) {
        engine::Label* caption = Label(captionName, object, {}, size, 26);
        caption->SetDepth(1);
        button->m_Label = caption;
    }
    return button;
}

engine::Sprite* Sign(CustomButton* button, const std::string& spriteName) {
    const engine::Vec2 size = button->Owner()->GetTransform().size;
    // The shorter side decides, so the sign stays square and inside the button: a 70 × 70 button
    // gets 59.5, and so does one of 200 × 70. Depth 2 puts it above the caption's 1.
    const float side = std::min(size.x, size.y) * 0.85f;
    engine::Sprite* sign = Sprite("sign", button->Owner(), {}, {side, side});
    sign->SetAtlasName(kControlsAtlas);
    sign->SetSpriteName(spriteName);
    sign->SetDepth(2);
    return sign;
}

// A type without a table row leaves the tab without an icon.
void TypeIcon(CustomButton* tab, int type) {
    const auto& types = TableManager::Instance().typeDataDic;
    if (const auto row = types.find(type); row != types.end()) {
        Icon("icon", tab->Owner(), {}, {40.0f, 40.0f}, row->second.icon_image)->SetDepth(2);
    }
}

// Returns null for a missing button, a missing child or a child without a label. Callers that use
// the result directly depend on having just made the button with that caption name.
engine::Label* Caption(CustomButton* button, const std::string& captionName) {
    if (button == nullptr || button->Owner() == nullptr) {
        return nullptr;
    }
    engine::GameObject* child = button->Owner()->FindChild(captionName);
    return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

engine::Widget* Backdrop(engine::GameObject* parent, float alpha) {
    // Larger than any screen the layout is shown on, so it covers the letterbox area too.
    engine::GameObject* object = Object("objBackdrop", parent, {}, {4000.0f, 4000.0f});
    auto* widget = object->AddComponent<engine::Widget>();
    widget->SetColor(engine::Color{0.0f, 0.0f, 0.0f, alpha});
    widget->SetHitMode(engine::HitMode::Consume);
    widget->SetDepth(-10);
    return widget;
}

// The backdrop hangs on the root and not on the window, so it keeps its full size while the window
// grows from 0.9 to 1. Content belongs under the returned window, where it scales along; the
// window sprite's depth of -1 leaves 0 and up for it.
engine::GameObject* PopupWindow(engine::GameObject* root, engine::Vec2 size) {
    constexpr engine::Color kWindowColor{1.0f, 0.97f, 0.96f, 1.0f};
    Backdrop(root);
    engine::GameObject* window = Object("UIPopupNormal", root, {}, size);
    auto* scale = window->AddComponent<engine::TweenScale>();
    scale->from = {0.9f, 0.9f};
    scale->to = {1.0f, 1.0f};
    scale->SetDuration(0.15f);
    scale->SetCurve(engine::Curve::EaseOut());
    Sprite("sprWindow", window, {}, size, kWindowColor)->SetDepth(-1);
    return window;
}

// The centre lies 40 units in from the window's edges on both axes. A 600 × 800 window puts it at
// (260, 360), and the 56-unit button then leaves 12 units to each of the two edges.
void CloseButton(engine::GameObject* window, engine::Vec2 windowSize) {
    CustomButton* close =
        Button("button_close", window, {windowSize.x * 0.5f - 40.0f, windowSize.y * 0.5f - 40.0f},
               {56.0f, 56.0f}, "lbClose");
    Caption(close, "lbClose")->SetText("X");
    close->eBtnSoundID = eSoundID::sfx_popup_close;
    close->Owner()->AddComponent<PopupClose>();
}

engine::Label* PopupTitle(engine::GameObject* window, engine::Vec2 size) {
    return Label("lbTitle", window, {0.0f, size.y * 0.5f - 50.0f}, {size.x - 120.0f, 50.0f}, 30);
}

// The spacing runs from centre to centre, so it must exceed the button width for a gap to remain.
// With spacing 200 and y -300 the buttons stand at (-100, -300) and (100, -300). In a grid both
// start at its origin, and the cell width of 200 takes over the distance.
ButtonRow TwoButtonRow(engine::GameObject* window, const RowButton& left, const RowButton& right,
                       const ButtonRowLayout& layout) {
    ButtonRow row;
    const float half = layout.spacing * 0.5f;
    engine::GameObject* parent = window;
    engine::Vec2 leftAt{-half, layout.y};
    engine::Vec2 rightAt{half, layout.y};
    if (layout.inGrid) {
        // The grid places its cells from its own origin rightwards, so it starts at the left
        // button's centre; the cell keeps a margin around the buttons.
        parent = Object("grid", window, leftAt);
        row.grid = parent->AddComponent<engine::Grid>();
        row.grid->SetCellSize(layout.spacing, layout.buttonSize.y + 10.0f);
        leftAt = rightAt = {};
    }
    row.left = Button(left.name, parent, leftAt, layout.buttonSize, left.caption);
    row.right = Button(right.name, parent, rightAt, layout.buttonSize, right.caption);
    row.leftCaption = Caption(row.left, left.caption);
    row.rightCaption = Caption(row.right, right.caption);
    return row;
}

// Climbs from the panel's parent to the nearest object with a panel and takes its sorting order,
// with a depth one higher: an enclosing 200 and 20 give 200 and 21. The panel must already be in
// its tree; with no panel above it, it keeps its own values.
void SortAboveEnclosingPanel(engine::Panel& panel) {
    for (engine::GameObject* above = panel.Owner()->Parent(); above != nullptr;
         above = above->Parent()) {
        if (const engine::Panel* layer = above->GetComponent<engine::Panel>()) {
            panel.SetSortingOrder(layer->SortingOrder());
            panel.SetDepth(layer->Depth() + 1);
            return;
        }
    }
}

UIReuseGrid* ReuseGrid(engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                       engine::Vec2 cell, const std::string& cellTemplate,
                       const std::string& gridName) {
    // The scroll view stands on its parent's origin and its window is moved to `at`: the list
    // reads the view's position as how far it has scrolled, and a full refresh puts the view
    // back on that origin.
    engine::GameObject* scroll = Object("ScrollView", parent);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion(at, size);
    SortAboveEnclosingPanel(*panel);
    auto* view = scroll->AddComponent<UIReuseScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    // The list starts at a corner of the window, while `at` is its centre. With `at` (0, -50) and
    // a size of 600 × 800 the grid's origin is (-300, 350).
    engine::GameObject* object =
        Object(gridName, scroll, {at.x - size.x * 0.5f, at.y + size.y * 0.5f});
    auto* grid = object->AddComponent<UIReuseGrid>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewPrefab = engine::Templates::Get(cellTemplate);
    // Cell sizes are whole numbers in the grid, so a fraction is cut off: 120.7 becomes 120.
    grid->m_cellWidth = static_cast<int>(cell.x);
    grid->m_cellHeight = static_cast<int>(cell.y);
    grid->m_Column = 1;
    return grid;
}

// Lays the parts out evenly around the stepper's centre: the amount field reaches 100 units each
// way, then come the step buttons at 150 and the MIN and MAX buttons at 240, with gaps of 15
// between them. The step buttons show a sign and their captions get no text here. The controller
// is added last and receives the buttons' objects, not the button components.
UICountController* CountStepper(engine::GameObject* window, float y) {
    using engine::GameObject;
    GameObject* stepper = Object("countController", window, {0.0f, y});
    CustomButton* minus =
        Button("btnMinus", stepper, {-150.0f, 0.0f}, {70.0f, 70.0f}, "lbMinus");
    Sign(minus, "icon_remove");
    CustomButton* plus = Button("btnPlus", stepper, {150.0f, 0.0f}, {70.0f, 70.0f}, "lbPlus");
    Sign(plus, "icon_plus");
    CustomButton* min = Button("btnMin", stepper, {-240.0f, 0.0f}, {80.0f, 70.0f}, "lbMin");
    Caption(min, "lbMin")->SetText("MIN");
    CustomButton* max = Button("btnMax", stepper, {240.0f, 0.0f}, {80.0f, 70.0f}, "lbMax");
    Caption(max, "lbMax")->SetText("MAX");
    engine::Sprite* amount = Sprite("objAmount", stepper, {}, {200.0f, 60.0f});
    engine::Label* count = Label("lbCount", stepper, {}, {190.0f, 56.0f}, 28);
    count->SetDepth(1);
    auto* controller = stepper->AddComponent<UICountController>();
    controller->objMinusBtn = minus->Owner();
    controller->objPlusBtn = plus->Owner();
    controller->objMinBtn = min->Owner();
    controller->objMaxBtn = max->Owner();
    controller->objAmount = amount->Owner();
    controller->lbCount = count;
    return controller;
}

}  // namespace UITemplateKit
