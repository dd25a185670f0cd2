#pragma once
// The top bar's side menu: one button per row of "sidemenu.json" in table order, the buttons of
// events out of season left out, a red dot on each button whose check holds and one on the
// open-and-close button while any button has one. A button enters its content through its content
// entry, with the parameters its type passes to the hub.
//
// The list is built lazily (by the first refresh, SIdeMenuInit or OnClickSidemenuSlot, each only
// when it is empty; the open-and-close button runs OnClickSidemenuSlot before it toggles) and
// rebuilt only by CreateSideMenu, so a season that starts or ends while the list exists shows at
// the next rebuild. Every refresh and every build draws the dots once; a table whose rows are all
// hidden builds an empty list once per call and goes no further.
//
// Template: "UI/Components/UIHUDSideMenu" (BuildTemplate), its slot
// "UI/Components/UIHUDSidemenuSlot" (BuildSlotTemplate); the top bar builds it under its
// side-menu object and keeps it for the run. A page's own side-menu button is
// "UI/Components/UIHUDSideMenuButtton" (UIHUDSideMenuButtton::BuildTemplate).

#include <functional>
#include <optional>
#include <string>

#include "core/eSideMenuType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/UIComponentContentEntry.h"
#include "ui/UIBase.h"
#include "ui/UICommonGridCell.h"

class UICommonGrid;
class UICommonScrollView;
class UIHUDSideMenuButtton;

class UIHUDSideMenu : public UIBase {
public:
    // Other floors name the entries without the menu: the enum lives in its own header.
    using eSideMenuType = ::eSideMenuType;

    engine::Ref<engine::GameObject> menubtnNewmark;
    engine::Ref<engine::GameObject> openedRoot;
    engine::Ref<engine::GameObject> closedRoot;
    engine::Ref<UICommonGrid> sidemenuGrid;
    engine::Ref<UICommonScrollView> sidemenuScrollview;

    // Refreshes every dot (building the list when it is empty) and shows the opened look.
    void SIdeMenuInit();
    // Builds the list again from the table, then refreshes the dots. A build that shows a button
    // leaves the menu closed.
    void CreateSideMenu();
    // Builds the list when it is empty, recomputes every button's dot and shows the
    // open-and-close button's dot exactly when some button has one.
    void UpdateNewMarkAll();
    // One type's dot, shown on every button of that content; returned.
    bool UpdateNewMark(eSideMenuType menu);
    bool UpdateNewMark(UIHUDSideMenuButtton& sideMenuButtton);
    // The red-dot check of a type; types without a dot give false.
    bool CheckNewMark(eSideMenuType menu) const;
    // A sequential-attendance season in play with a reward record not taken ("N").
    bool CheckAnniversaryEventNewMark() const;
    // Whether a row of this type gets a button now, and what it hands to the hub.
    static bool IsShown(eSideMenuType menu);
    static std::optional<ParameterArray> EntryParam(eSideMenuType menu, int menutypeId);

    void OnClickSidemenuBtn();
    void OnClickSidemenuSlot();
    void SetSideMenuState(bool state);
    bool IsOpened() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static engine::GameObject* BuildSlotTemplate(engine::GameObject* parent);
    static constexpr const char* kTemplate = "UI/Components/UIHUDSideMenu";
    static constexpr const char* kSlotTemplate = "UI/Components/UIHUDSidemenuSlot";

    void OnAwake() override;

private:
    // Fills the grid from the table; draws no dot.
    void BuildList();
    // Redraws every cell's dot and the button's; builds nothing.
    void RefreshDots();

    bool closing_ = false;
};

// One button of the side menu.
class UIHUDSidemenuSlot : public UICommonGridCell {
public:
    engine::Ref<UIComponentContentEntry> contentEntry;
    engine::Ref<engine::GameObject> newmarkRoot;
    engine::Ref<engine::Sprite> iconSprite;
    engine::Ref<engine::Label> nameLabel;
    UIHUDSideMenu::eSideMenuType sidemenuType{};
    std::optional<ParameterArray> _entryParam;
    engine::Ref<engine::GameObject> bg_normal;
    engine::Ref<engine::GameObject> bg_touched;

    // Hides the dot, shows the name and icon, sets up the content entry, keeps the parameters and
    // names the cell's object after the icon (touch events publish that name). One touch enters
    // once, with the parameters.
    void Init(UIHUDSideMenu::eSideMenuType sidemenuType_, const std::string& name,
              const std::string& spriteName, std::function<void()> additionalClickAction,
              std::optional<ParameterArray> entryParam);
    void OnClickSlot();
    void UpdateNewmark(bool active);
    bool IsNewmarkShown() const;
};

// A single side-menu button that a page places by itself.
class UIHUDSideMenuButtton : public UIBase {
public:
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Sprite> imgSprite;
    engine::Ref<engine::GameObject> newMarkObj;
    std::function<void()> clickAction;
    UIHUDSideMenu::eSideMenuType menuType{};

    // [side-menu row id, click action or nothing, text key].
    void SetData(const ParameterArray& param) override;
    // Bound to the icon's button in the template.
    void OnClickIcon();
    void UpdateNewMark(bool isActive);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static constexpr const char* kTemplate = "UI/Components/UIHUDSideMenuButtton";
};
