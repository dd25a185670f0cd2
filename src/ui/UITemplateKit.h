#pragma once
// Small builders for the UI templates of this game (engine/templates.h): objects, labels,
// sprites, buttons and backdrops named as the pages and popups look them up.
//
// A template root is made inactive under its parent and activated by Finish once every child and
// component is in place, so the components wake with their fields set and their children there
// (a popup's close-button guard looks for the button when it wakes).

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UIReuseGrid.h"

namespace engine {
class Grid;
class Panel;
}

class UICountController;

namespace UITemplateKit {

engine::GameObject* BeginRoot(const std::string& name, engine::GameObject* parent);
engine::GameObject* Finish(engine::GameObject* root);

engine::GameObject* Object(const std::string& name, engine::GameObject* parent,
                           engine::Vec2 position = {}, engine::Vec2 size = {});
engine::Label* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, int fontSize = 24);
engine::Sprite* Sprite(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = engine::Color{});
// The atlas of the interface's small icons: menu and category icons, grade stars.
inline constexpr const char* kCommonAtlas = "UI/Atlas/Common";
// A sprite cut from the common atlas, showing `spriteName` (or the name a page sets later); its
// colour tints the picture.
engine::Sprite* Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, const std::string& spriteName = {},
                     engine::Color color = engine::Color{});
engine::Texture* Texture(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         engine::Vec2 size);
// A sprite with a collider and a CustomButton; with a caption name, a label child of that name.
CustomButton* Button(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, const std::string& captionName = {});
// The atlas of the signs buttons show instead of a word: add, remove, help, search, arrows,
// share, swap, hint, screenshot, the side menu, a reward, cancel, a stage spot, a crown.
inline constexpr const char* kControlsAtlas = "UI/Atlas/Controls";
// The sign `spriteName` of the controls' atlas on a button made by Button, a square child
// "sign" as large as the button's shorter side allows, above its colour and its caption.
engine::Sprite* Sign(CustomButton* button, const std::string& spriteName);
// The lobby's, the tutorial guide's and the map's own pictures: the wish-list and chat signs, the
// pointer, the stage floor.
inline constexpr const char* kLobbyAtlas = "UI/Atlas/Lobby";
// A category tab's picture: the icon of wear type `type` (a type's number says nothing to a
// player). Nothing for a type the table does not hold.
void TypeIcon(CustomButton* tab, int type);
// The label child of a button made by Button.
engine::Label* Caption(CustomButton* button, const std::string& captionName);
// A dimmed widget over the whole screen that takes every touch, so nothing below a popup can be
// touched through it.
engine::Widget* Backdrop(engine::GameObject* parent, float alpha = 0.6f);

// The window of a popup: an object named "UIPopupNormal" (its open animation plays on it) with
// a background sprite, over a backdrop that takes every touch around it.
engine::GameObject* PopupWindow(engine::GameObject* root, engine::Vec2 size);
// The close button in the window's top-right corner; PopupClose wires it to the popup.
void CloseButton(engine::GameObject* window, engine::Vec2 windowSize);
// The title label across the top of the window.
engine::Label* PopupTitle(engine::GameObject* window, engine::Vec2 size);

// The pair of buttons across the foot of a popup window: confirm and cancel, or left and right.
// Each is a Button with a caption child, the two `spacing` apart centre to centre, around x = 0
// of the window, at height `y`, the left one made first. With `inGrid` they are laid out by a
// Grid on an object named "grid" (so a popup that hides one button can centre the other through
// the grid); without it they stand directly in the window. The caller binds the clicks.
struct RowButton {
    std::string name;
    std::string caption;
};
struct ButtonRowLayout {
    float y = 0.0f;
    float spacing = 220.0f;
    engine::Vec2 buttonSize{200.0f, 70.0f};
    bool inGrid = true;
};
struct ButtonRow {
    CustomButton* left = nullptr;
    CustomButton* right = nullptr;
    engine::Label* leftCaption = nullptr;
    engine::Label* rightCaption = nullptr;
    engine::Grid* grid = nullptr;  // null without `inGrid`
};
ButtonRow TwoButtonRow(engine::GameObject* window, const RowButton& left, const RowButton& right,
                       const ButtonRowLayout& layout);

// Sorts `panel`, nested in a template, with the nearest panel above it (the page or popup layer),
// just above that layer's own widgets: panels sort before widgets, so a nested panel left at
// order 0 would draw under the whole interface, window included, and nothing under it would
// take a touch.
void SortAboveEnclosingPanel(engine::Panel& panel);

// A one-column recycling grid of `cell` cells (made from the template at `cellTemplate`) in a
// clipped vertical scroll view of `size` centred at `at` under `parent`, its grid object named
// `gridName`. The scroll view's panel sorts as SortAboveEnclosingPanel places it.
UIReuseGrid* ReuseGrid(engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                       engine::Vec2 cell, const std::string& cellTemplate,
                       const std::string& gridName = "Grid");

// The count stepper of the count popups: minus and plus, MIN and MAX jumps and the count label,
// named as UICountController finds them, centred at height `y` of `window`.
UICountController* CountStepper(engine::GameObject* window, float y);

// Binds a button's click to a method of `target`, through a weak handle: a destroyed target
// makes the click do nothing.
template <class T>
void Bind(CustomButton* button, T* target, void (T::*method)()) {
    if (button == nullptr || target == nullptr) {
        return;
    }
    engine::Ref<T> weak(target);
    button->AddEvent(
        [weak, method](int) {
            if (T* live = weak.Get()) {
                (live->*method)();
            }
        },
        button->GetButtonIdx());
}

}  // namespace UITemplateKit
