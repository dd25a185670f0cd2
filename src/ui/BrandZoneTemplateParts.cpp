/*
 * Assembles widget trees in code from UITemplateKit pieces and wires the components on them to
 * each other. Scrolling or overlapping parts get a panel of their own, sorted against the
 * enclosing one. Within a panel, depth sets the layering: touch areas at 1, logos at 3, text at 4
 * and marks at 5, with local overrides where a piece must lie higher. Drawn pieces mostly use the
 * invisible hit mode, which leaves touches to the collider objects. The builders return the
 * component or object that the caller goes on to fill.
 */
#include "ui/BrandZoneTemplateParts.h"

#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/touch_listener.h"
#include "ui/Collider2D.h"
#include "ui/UIMultiRoleCharacter.h"

namespace BrandZoneTemplateParts {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

UICommonGrid2* Grid(GameObject* parent, const std::string& name, const GridLook& look,
                    const std::string& cellTemplate, UICommonScrollView** view) {
    GameObject* holder = kit::Object(name, parent, look.at, look.view);
    GameObject* scroll = kit::Object("ScrollView", holder, {}, look.view);
    auto* clip = scroll->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, look.view);
    // The scroll view is a panel inside the page's panel, so its order has to be set against that
    // one.
    kit::SortAboveEnclosingPanel(*clip);
    auto* scrolling = scroll->AddComponent<UICommonScrollView>();
    scrolling->SetMovement(look.horizontal ? UICommonScrollView::Movement::Horizontal
                                           : UICommonScrollView::Movement::Vertical);
    // The scroll view is handed out only on request; a null `view` is fine.
    if (view != nullptr) {
        *view = scrolling;
    }
    // The grid's origin is the top-left corner of the view: a 700 by 900 view puts it at (-350,
    // 450). This matches the top-left pivot that CellRoot gives its cells.
    GameObject* object = kit::Object("grid", scroll, {-look.view.x * 0.5f, look.view.y * 0.5f});
    auto* grid = object->AddComponent<UICommonGrid2>();
    grid->panel = clip;
    grid->cellPrefab = engine::Templates::Get(cellTemplate);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->cellWidth = look.cell.x;
    grid->cellHeight = look.cell.y;
    grid->maxColumn = look.columns;
    // A horizontal look ignores the column count when the arrangement is chosen. Otherwise two or
    // more columns give a cell layout and a single column gives a vertical list.
    grid->arrangement = look.horizontal ? eArrangement::Horizontal
                                        : (look.columns > 1 ? eArrangement::Cell : eArrangement::Vertical);
    return grid;
}

GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    // The root is returned without kit::Finish, unlike the one from BuildDropdownItem, so the
    // caller can still add its pieces.
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    widget->SetHitMode(engine::HitMode::Invisible);
    return root;
}

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int fontSize,
                   engine::Color color) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    // Sets the look shared by text on cells. Callers that stack text on something higher raise the
    // depth afterwards, as Caption and Dropdown do.
    label->SetColor(color);
    label->SetDepth(4);
    label->SetHitMode(engine::HitMode::Invisible);
    return label;
}

engine::Sprite* Logo(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    engine::Sprite* logo = kit::Sprite(name, parent, at, size);
    logo->SetAtlasName(kAtlas);
    logo->SetDepth(3);
    logo->SetHitMode(engine::HitMode::Invisible);
    return logo;
}

engine::TouchListener* TouchArea(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* object = kit::Object(name, parent, at, size);
    auto* widget = object->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetDepth(1);
    // Only takes touches: nothing of it is drawn.
    widget->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    object->AddComponent<Collider2D>();
    return engine::TouchListener::Get(*object);
}

AutoSlideBanner* Banner(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* view = kit::Object(name, parent, at, size);
    auto* clip = view->AddComponent<engine::Panel>();
    // Clipping hides the neighbouring pictures, which stand a screen width to either side once the
    // slide starts.
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, size);
    kit::SortAboveEnclosingPanel(*clip);
    auto* banner = view->AddComponent<AutoSlideBanner>();
    // StartSlide sizes all three pictures from this value, so it has to match the clipped area.
    banner->bannerSize = size;
    GameObject* strip = kit::Object("trBannerRoot", view);
    banner->trBannerRoot = strip;
    // The three pictures start on the same spot; StartSlide spreads them out.
    banner->texLeftBanner = kit::Texture("texLeftBanner", strip, {}, size);
    banner->texCurBanner = kit::Texture("texCurBanner", strip, {}, size);
    banner->texRightBanner = kit::Texture("texRightBanner", strip, {}, size);
    engine::TouchListener* area = TouchArea("bannerTouchArea", view, {}, size);
    // Raised from the usual depth of 1 so that the area lies over the pictures and receives the
    // touches.
    area->Owner()->GetComponent<engine::Widget>()->SetDepth(5);
    // The handler holds a reference that it checks on each tap, not a bare pointer, so a tap after
    // the banner is gone does nothing.
    engine::Ref<AutoSlideBanner> weak(banner);
    area->onClick = [weak](const engine::TouchEvent&) {
        if (AutoSlideBanner* live = weak.Get()) {
            live->OnClickBanner();
        }
    };
    // StartSlide later adds the drag handlers to this same listener and leaves the click handler
    // above untouched.
    banner->bannerTouchAreaListener = area;
    // No arrows are built here, so only swipes and the timer move this carousel.
    banner->isSlideByBtn = false;
    return banner;
}

GameObject* BuildDropdownItem(GameObject* parent) {
    GameObject* root = kit::BeginRoot("BrandZoneDropdownItem", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({220.0f, 50.0f});
    widget->SetDepth(6);
    // The background is 4 units smaller than the item each way, which leaves a thin gap between
    // items stacked at a 50-unit pitch.
    engine::Sprite* back = kit::Sprite("bg", root, {}, {216.0f, 46.0f}, kCell);
    back->SetDepth(6);
    back->SetHitMode(engine::HitMode::Invisible);
    auto* item = root->AddComponent<CommonDropdownItem>();
    item->label = Ink("label", root, {}, {200.0f, 40.0f}, 20);
    item->label->SetDepth(7);
    item->label->SetHitMode(engine::HitMode::Invisible);
    root->AddComponent<Collider2D>();
    engine::TouchListener::Get(*root);
    return kit::Finish(root);
}

CommonDropdown* Dropdown(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* root = kit::Object(name, parent, at, {220.0f, 50.0f});
    // Its open list lies over the page's lists, whose panels sort above the page itself.
    auto* panel = root->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*panel);
    // Adds ten to the order the panel holds at this point, for example 101 becomes 111.
    panel->SetSortingOrder(panel->SortingOrder() + 10);
    auto* dropdown = root->AddComponent<CommonDropdown>();
    engine::TouchListener* head = TouchArea("btnHead", root, {}, {220.0f, 50.0f});
    // The look and the current name are children of the touch area, so the head moves as one
    // piece.
    engine::Sprite* look = kit::Sprite("look", head->Owner(), {}, {220.0f, 50.0f}, kAccent);
    look->SetDepth(5);
    look->SetHitMode(engine::HitMode::Invisible);
    dropdown->dropdownBgListener = head;
    dropdown->lbCurSelected = Ink("lbCurSelected", head->Owner(), {}, {200.0f, 40.0f}, 20, kCell);
    dropdown->lbCurSelected->SetDepth(6);
    dropdown->objNormal = kit::Object("objNormal", root);
    GameObject* opened = kit::Object("objOpened", root);
    dropdown->objOpened = opened;
    // The open list's backdrop, which the dropdown sizes to its items; it takes no touch.
    engine::Sprite* back = kit::Sprite("bg", opened, {0.0f, -25.0f}, {220.0f, 50.0f}, kBar);
    back->SetDepth(4);
    back->SetHitMode(engine::HitMode::Invisible);
    dropdown->bg = back;
    // Items begin one item height below the head, and the cell size below equals the size that
    // BuildDropdownItem gives an item.
    GameObject* items = kit::Object("items", opened, {0.0f, -50.0f});
    auto* grid = items->AddComponent<engine::Grid>();
    grid->SetCellSize(220.0f, 50.0f);
    grid->SetArrangement(engine::Grid::Arrangement::Vertical);
    dropdown->grid = grid;
    dropdown->trDropdownItemParent = items;
    dropdown->itemTemplate = engine::Templates::Get(kDropdownItem);
    return dropdown;
}

UIMultiRoleCharacter* Figure(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    // A template that cannot be instantiated gives null, so callers must check the result before
    // using the figure.
    if (copy == nullptr) {
        return nullptr;
    }
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, engine::Color color) {
    engine::Sprite* sprite = UITemplateKit::Sprite(name, parent, at, size, color);
    sprite->SetDepth(5);
    sprite->SetHitMode(engine::HitMode::Invisible);
    return sprite->Owner();
}

engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, float width) {
    engine::Sprite* track = UITemplateKit::Sprite(name, parent, at, {width, 14.0f}, kBar);
    track->SetDepth(1);
    // The fill starts as wide as the track and becomes the slider's foreground; its higher depth
    // keeps it visible over the track.
    engine::Sprite* fill = UITemplateKit::Sprite("sprFill", track->Owner(), {}, {width, 14.0f}, kFill);
    fill->SetDepth(2);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const std::string& text) {
    // An empty label name is passed when there is no text, and the caption is looked up below only
    // when one was requested.
    CustomButton* button = UITemplateKit::Button(name, parent, at, size, text.empty() ? std::string() : "label");
    // Relies on the kit placing a sprite on the button's own object; the result is not checked.
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kAccent);
    if (!text.empty()) {
        engine::Label* caption = UITemplateKit::Caption(button, "label");
        caption->SetText(text);
        caption->SetColor(kCell);
    }
    return button;
}

engine::Label* Caption(CustomButton* button) {
    // Meant for a button built with empty text, since one with text already has a label. The
    // caption takes the button's full size, so that widget must be sized first.
    engine::Label* label = Ink("label", button->Owner(), {}, button->Owner()->GetComponent<engine::Widget>()->Size(),
                               22, kCell);
    label->SetDepth(6);
    return label;
}

GameObject* PageRoot(const std::string& name, GameObject* parent) {
    GameObject* root = UITemplateKit::BeginRoot(name, parent);
    // The root comes back unfinished, as in CellRoot, with only the 720 by 1280 background in it.
    UITemplateKit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPage);
    return root;
}

}  // namespace BrandZoneTemplateParts
