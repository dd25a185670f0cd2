#pragma once
// What the brand mall's templates share: colours, a grid of cells in a clipped scroll view, a
// cell root, a texture-backed banner carousel, the sort dropdown, a drawn label and a figure.

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/AutoSlideBanner.h"
#include "ui/CommonDropdown.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UITemplateKit.h"

class UIMultiRoleCharacter;

namespace engine {
class Slider;
}

namespace BrandZoneTemplateParts {

inline constexpr engine::Color kPage{0.97f, 0.95f, 0.93f, 1.0f};
inline constexpr engine::Color kCell{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kAccent{0.55f, 0.38f, 0.62f, 1.0f};
inline constexpr engine::Color kMark{0.95f, 0.75f, 0.2f, 1.0f};
inline constexpr engine::Color kInk{0.2f, 0.18f, 0.22f, 1.0f};
inline constexpr engine::Color kCover{0.12f, 0.1f, 0.14f, 0.85f};
inline constexpr engine::Color kBar{0.85f, 0.82f, 0.86f, 1.0f};
inline constexpr engine::Color kFill{0.55f, 0.38f, 0.62f, 1.0f};
inline constexpr const char* kAtlas = "UI/Atlas/BrandZone";

struct GridLook {
    engine::Vec2 at;
    engine::Vec2 view;
    engine::Vec2 cell;
    int columns = 1;
    bool horizontal = false;
};

// A grid of `look.cell` cells made from `cellTemplate`, in a clipped scroll view named
// "ScrollView" centred at `look.at`; the grid object is named "grid".
UICommonGrid2* Grid(engine::GameObject* parent, const std::string& name, const GridLook& look,
                    const std::string& cellTemplate, UICommonScrollView** view);
// The root of a cell: a widget of `size` pivoted at its top-left corner.
engine::GameObject* CellRoot(const std::string& name, engine::GameObject* parent, engine::Vec2 size);
engine::Label* Ink(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                   int fontSize, engine::Color color = kInk);
// A sprite of the brand atlas (logos).
engine::Sprite* Logo(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size);
// The banner carousel: three pictures under a moving root and a touch area over them.
AutoSlideBanner* Banner(engine::GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size);
// The dropdown's item, under kDropdownItem.
inline constexpr const char* kDropdownItem = "UI/Components/BrandZoneDropdownItem";
engine::GameObject* BuildDropdownItem(engine::GameObject* parent);
// The dropdown: a head that opens the list and one item per name.
CommonDropdown* Dropdown(engine::GameObject* parent, const std::string& name, engine::Vec2 at);
UIMultiRoleCharacter* Figure(engine::GameObject* parent, engine::Vec2 at, float scale);
// A touch area of `size` that reports drags (and clicks) to its listener.
engine::TouchListener* TouchArea(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                 engine::Vec2 size);

// A flat mark drawn over a cell's pieces.
engine::GameObject* Mark(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                         engine::Color color);
engine::Slider* Bar(const std::string& name, engine::GameObject* parent, engine::Vec2 at, float width);
// A coloured button, with a caption of `text` when one is given.
CustomButton* Button(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                     const std::string& text = {});
// A caption label over a button made without one.
engine::Label* Caption(CustomButton* button);
// A page's root with its plain background.
engine::GameObject* PageRoot(const std::string& name, engine::GameObject* parent);

}  // namespace BrandZoneTemplateParts
