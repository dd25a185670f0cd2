#pragma once
// The bottom menu's dial: entries on a circle that the player turns by dragging and picks by
// tapping. The dial's turn is its own z angle in degrees (RotationZ); the entries are placed on
// the circle from it and never turn themselves, so their icons stay upright.
//
// Angles: entry k sits at the whole-degree angle (start + k * step) mod 360, start being the turn
// plus ANGLE_OFFSET cut to whole degrees and step 360 / n in whole degrees; unturned, entry 0 is
// at the top and the others follow counter-clockwise. A tap picks by sector: each entry owns the
// sector of the exact width 360 / n centred on it, so with 7 entries they sit 51 degrees apart
// while the sectors are 51.43 degrees wide. A tap within RadiusNotDetect of the centre runs
// onClickCenter instead.

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_handler.h"
#include "engine/widgets/widget.h"
#include "lobby/UIHomeContentsEntry.h"

// A dial entry. Its template has a fixed shape, found by position: child 0 the normal look (its
// child 0 the icon sprite, child 1 the name), child 1 the locked look (the same inside), child 2
// the red dot.
class UICircularLayoutCell : public UIHomeContentsEntry {
public:
    engine::Ref<engine::Sprite> activeIcon;
    engine::Ref<engine::Label> activeLabel;
    engine::Ref<engine::Sprite> inactiveIcon;
    engine::Ref<engine::Label> inactiveLabel;
    engine::Ref<engine::GameObject> _activeRoot;
    engine::Ref<engine::GameObject> _inactiveRoot;
    engine::Ref<engine::GameObject> _newMark;

    void SetIconSpriteName(const std::string& name);
    void SetLabelText(const std::string& text);

    // Finds the parts by the template's shape; a missing one logs a composition error and leaves
    // the entry without handlers. Otherwise hides the red dot, shows the normal look and replaces
    // the entry's click (Enter, then the extra action) and press (sound) handlers.
    void Init(eContentsType contentsType, std::function<void()> additionalClickAction) override;
    void SetNewNotice(bool show) override;
    void SetLimitedContent(bool locked) override;
    bool IsLockedLookShown() const override;
    // The entry's click, as a tap on its sector runs it.
    void Click();

private:
    std::function<void()> clickAction_;
};

class UICircularLayout : public engine::Component {
public:
    // A release further than this from its press ended a turn, not a tap: neither the dial nor
    // an entry takes it as a click.
    static constexpr float kTapSlop = 20.0f;
    static bool IsTap(const engine::TouchEvent& touch);

    engine::Template cellPrefab;
    float RadiusCentorToChild = 170.0f;
    float RadiusNotDetect = 60.0f;
    // Told the index of a tapped entry before the entry's click; nothing sets it.
    std::function<void(int)> cellHandler;
    std::vector<engine::Ref<UICircularLayoutCell>> cellList;
    engine::Ref<engine::Widget> widget;
    float ANGLE_OFFSET = 90.0f;
    std::function<void()> onClickCenter;

    int Count() const { return static_cast<int>(cellList.size()); }
    // The dial's turn about z in degrees, kept within 0..360.
    float RotationZ() const { return rotationZ_; }
    void SetRotationZ(float degrees);

    // A new entry from cellPrefab under the dial, its Index the count before it.
    UICircularLayoutCell* AddItem();
    // Places every entry on the circle for the present turn.
    void UpdateAllCells();
    static engine::Vec2 GetItemPosition(float radius, int angle);
    // The entry whose sector holds the screen point; -1 without entries.
    int GetItemIndex(engine::Vec2 worldPoint) const;
    // Empties the list and destroys the entries.
    void Clear();
    // A tap on the dial at a screen point: the centre zone runs onClickCenter, elsewhere the
    // entry of the sector is clicked.
    void OnTap(engine::Vec2 screenPoint);
    // The dial's centre (its pivot) in screen units.
    engine::Vec2 Centre() const;

    void Awake() override;

private:
    float rotationZ_ = 0.0f;
};
