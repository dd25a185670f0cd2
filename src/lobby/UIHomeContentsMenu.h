#pragma once
// The lobby's bottom menu: a bar of category buttons, each opening its panel above the bar. The
// panels list their entries (UIHomeContentsSubmenuCell), except the category CIRCULAR_IDX + 1,
// whose panel is the dial (UICircularLayout). Categories, entries, icons and names come from the
// table "bottom_menu.json" (TableManager::bottomMenuDic); a row with `menu_lock` is never built.
//
// A category opens on the press of its button, and the press may slide onto an entry of its list
// and release there to enter it (drag-to-select). A press on an open category, on another one,
// a tap on the full-screen catcher or on the dial's centre, or CloseAllSubmenu closes it.
//
// The dial turns under the finger: each drag event turns it by the angle the pointer swept about
// its centre, one dial sound per 45-degree step crossed; it does not snap on release. Opening it
// plays a short sequence that brings it back unturned, entry 0 at the top.
//
// Two decorative rings spin a full turn backwards in two seconds: the one of the closed dial once
// when the menu is built, the one of the open dial after each opening (held at its start while
// the opening plays); closing stops it where it is.
//
// The lobby page calls Init once, then reaches every entry through bottomMenuArr (submenuList)
// to drive red dots, locks and unlock animations (IContentEntry). Main thread only.

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "lobby/CommonMenuItem.h"
#include "ui/IContentEntry.h"
#include "lobby/UICircularLayout.h"
#include "lobby/UIHomeContentsSubmenuCell.h"
#include "tables/TableManager.h"
#include "ui/UICommonGrid.h"

class UIHomeContentsMenu : public engine::Component {
public:
    struct SubmenuItem {
        TableManager::BottomMenu submenuItemData;
        engine::Ref<engine::Component> cell;

        ICommonGridCell* submenuItemCell() const;
        IContentEntry* Entry() const;
    };

    struct BottomMenuData {
        int mainCt = 0;
        engine::Ref<CommonMenuItem> bottomMenu;
        engine::Ref<engine::GameObject> bottomMenuPanel;
        std::vector<SubmenuItem> submenuList;

        int UiIndex() const { return mainCt - 1; }
    };

    static constexpr const char* kPanelOpen = "MainLobby_SubmenuPanel_Open";
    static constexpr const char* kPanelClose = "MainLobby_SubmenuPanel_Close";

    int CIRCULAR_IDX = 4;
    std::vector<BottomMenuData> bottomMenuArr;
    engine::Ref<engine::GameObject> touchBlockEventListener;
    engine::Vec2 dragStartPoint;
    engine::Vec2 dragEndPoint;
    int prevCircularLayoutRotationQuater = 0;
    bool _pressedOnMainCt = false;
    // The two rings and the turns that spin them (the open dial's turn is kept and restarted).
    engine::Ref<engine::GameObject> animSprite_onRotateOff;
    engine::Ref<engine::GameObject> animSprite_onRotateOn;
    engine::Ref<engine::TweenRotation> anim_onRotateOff2;
    engine::Ref<engine::TweenRotation> anim_onRotateOn2;

    // Builds every category from the table; the parameters are ignored. A failure is logged with
    // "[Myspace]" and leaves the menu as far as it was built.
    void Init(const ParameterArray& param = {});
    // Toggles category `index` (from 0) and closes every other one.
    void OnClickMenuItem(int index);
    void SetBottomMenuOpened(bool open, BottomMenuData& data);
    // Closes and deselects every category, without a sound.
    void CloseAllSubmenu();

    // The dial's drags, at screen points.
    void OnDialDragStart(engine::Vec2 point);
    void OnDialDrag(engine::Vec2 point);
    void OnDialDragEnd(engine::Vec2 point);

    // The dial of the dial category's panel, or null.
    UICircularLayout* Dial() const;
    bool IsCatcherShown() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The menu's template and its two entry templates.
    static constexpr const char* kTemplate = "UI/Components/UIHomeContentsMenu";
    static constexpr const char* kListCellTemplate = "UI/Components/UIHomeContentsSubmenuCell";
    static constexpr const char* kDialCellTemplate = "UI/Components/UICircularLayoutCell";
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static engine::GameObject* BuildListCellTemplate(engine::GameObject* parent);
    static engine::GameObject* BuildDialCellTemplate(engine::GameObject* parent);

private:
    void BuildCategory(int key, const tsl::ordered_map<int, TableManager::BottomMenu>& rows);
    void BuildDial(BottomMenuData& data,
                   const tsl::ordered_map<int, TableManager::BottomMenu>& rows);
    void BuildList(BottomMenuData& data, UICommonGrid& list,
                   const tsl::ordered_map<int, TableManager::BottomMenu>& rows);
    void PlaceList(BottomMenuData& data, engine::GameObject* panel, float widest);
    void BindCategoryButton(BottomMenuData& data);
    void ShowCatcher(bool shown);
    void CloseEverything();
    void SetListPanelOpened(bool open, BottomMenuData& data);
    void SetDialOpened(bool open, BottomMenuData& data);
    engine::Routine CoDialSequence(bool open, engine::Ref<engine::GameObject> panel);
    // The closed dial's spin, from where its ring stands; a running one is stopped first.
    void RestartOffSpin();
    // The open dial's spin, from the beginning of its kept turn.
    void RestartOnSpin();
    void StopOnSpin();
    // Turns the dial by the angle swept from dragStartPoint to `point` about its centre.
    void TurnDial(engine::Vec2 point);
    // Drag-to-select: the list entry of the open category under a screen point, or null.
    UIHomeContentsSubmenuCell* EntryAt(engine::Vec2 point) const;
    void OnCategoryDrag(engine::Vec2 point);
    void OnCategoryRelease(engine::Vec2 point);

    engine::RoutineHandle bounceRotate;
    engine::Ref<UIHomeContentsSubmenuCell> hoveredEntry_;
};
