/*
 * Pairs each cell widget with a small data class that reaches it through UpdateData. The widget
 * shares ownership of that object with its sender, so a field changed later shows only once the
 * widget reads it again. Background and set cells can also refresh their mark alone through
 * RefreshActive, without a full Init. The wear cell is the only one with a routine, which
 * OnPressed starts and OnRelease or a tap stops.
 */
#pragma once
// The dress room's own cells: category and sub-category tabs, backgrounds, collection sets, skin
// tones, saved looks and a plain wear cell. Each widget keeps data of its own class and fills
// itself from it (Init); other data leaves it without data and unchanged. Taps reach the live
// dress room page (UIManager's current page instance). Main thread only.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIReuseScrollViewCell.h"

class UIDressRoomBaseSlot;

class DressRoomBaseCellData : public ItemCellData {
public:
    bool isActive = false;
    bool fxOn = false;
    // Key into the category or the sub-category table; slotState says which, so the two must be
    // set together.
    int data_id = 0;
    int slotState = 0;  // UIDressRoomBaseSlot::SlotState
};

class DressRoomBgCellData : public ItemCellData {
public:
    int bg_item_id = 0;
    // Either action may be left empty; the widget tests it before calling.
    std::function<void()> dragStartAction;
    std::function<void()> dragEndAction;
};

class DressRoomSetCellData : public ItemCellData {
public:
    int set_id = 0;
    bool isSelected = false;
    std::function<void()> dragStartAction;
    std::function<void()> dragEndAction;
};

class DressRoomSkinCellData : public ItemCellData {
public:
    int skin_id = 0;
};

class DressRoomUserSetCellData : public ItemCellData {
public:
    // Zero-based position in DataManager's userSetDataList, not an id, so it points at another
    // look if the list is reordered.
    int user_set_index = 0;
};

class DressRoomItemCellData : public ItemCellData {
public:
    int wear_id = 0;
    bool new_mark = false;
};

class UIDressRoomBaseSlot : public UIReuseScrollViewCell {
public:
    // Plain int constants, so the data class above can hold the state before this class is
    // defined. Type is the default and has no table lookup and no tap action.
    struct SlotState {
        static constexpr int Type = 0;
        static constexpr int Category = 1;
        static constexpr int SubCategory = 2;
    };

    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Sprite> objectIcon;
    engine::Ref<engine::GameObject> fxPivot;
    engine::Ref<engine::GameObject> inactiveObj;
    std::shared_ptr<DressRoomBaseCellData> itemCellData;

    // Gives 0 when there is no data, the same value a cell with index 0 gives, so it cannot be
    // used to test for an empty cell.
    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    std::string GetDepthTxtName() const;
    std::string GetDepthImgName() const;
    void OnClickBaseSlot();
};

class UIDressRoomBgSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Texture> objectIcon;
    engine::Ref<engine::GameObject> activeIcon;
    std::shared_ptr<DressRoomBgCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickBaseSlot();
    void OnSlotDragStart();
    void OnSlotDragEnd();
    // The "in use" mark: shown exactly when this cell's background is `middleImage`.
    void RefreshActive(const std::string& middleImage);
};

// Separates the costly dressing in Init from the cheap selection mark in RefreshActive, so
// selecting a set does not rebuild its small character.
class UIDressRoomSetSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::GameObject> objActive;
    std::shared_ptr<DressRoomSetCellData> itemCellData;
    // The set the small character was last dressed for. It starts at -1 so that the first real set
    // id differs and triggers Init; clear it back to -1 to force a rebuild with the next data.
    int set_id = -1;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void RefreshActive();
    void OnClickBaseSlot();
    void OnSlotDragStart();
    void OnSlotDragEnd();

    // How often the small character was dressed (a set change), for tests and benchmarks.
    int BuildCount() const { return builds_; }

private:
    int builds_ = 0;
};

class UIDressRoomSkinSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Texture> objectIcon;
    engine::Ref<engine::GameObject> activeIcon;
    std::shared_ptr<DressRoomSkinCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickBaseSlot();
};

class UIDressRoomUserSetSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<UIMultiRoleCharacter> character;
    std::shared_ptr<DressRoomUserSetCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickBaseSlot();
};

// Shows one piece of wear and lets the player put it on, take it off or hold it for details. Its
// tap handler also reaches into sibling cells of the same class to clear their marks.
class UIDressRoomItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Texture> objectIcon;
    engine::Ref<engine::GameObject> newIcon;
    engine::Ref<engine::GameObject> grade;
    // Attribute badges. Init fills the first two and leaves them all alone if the list holds fewer
    // than two.
    std::vector<engine::Ref<engine::GameObject>> types;
    // More than a picture: OnClickBaseSlot reads its active state to decide between putting the
    // piece on and taking it off.
    engine::Ref<engine::GameObject> putOn;
    // Time held so far. OnRelease sets it back to zero; OnPressed does not, so the next press
    // counts on the release having run.
    float fAccumTimer = 0.0f;
    std::shared_ptr<DressRoomItemCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickBaseSlot();
    void OnPressed();
    void OnRelease();

private:
    engine::Routine TimerLoop();
    // Handle of the running press timer, kept so that a tap, a release or a new press can stop it.
    engine::RoutineHandle timer_;
};

// Dresses a small character in a saved look without touching the working look.
void DressSmallCharacter(UIMultiRoleCharacter& character, const tsl::ordered_map<eWearType, int>& look);
