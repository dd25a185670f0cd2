#pragma once
// A list entry of the bottom menu: icon and name in a normal and a locked look, a red dot, a
// pressed highlight and the separator under it. Its width follows its name (SizeByLabel); the
// menu then gives every entry of a list the widest width.

#include <functional>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/UIHomeContentsEntry.h"

class UIHomeContentsSubmenuCell : public UIHomeContentsEntry {
public:
    // Room around the name: icon, paddings and the arrow; and the widest an entry may be.
    static constexpr float kLabelMargin = 32.0f + 44.0f + 30.0f + 36.0f;
    static constexpr float kMaxWidth = 400.0f;

    engine::Ref<engine::Sprite> activeIcon;
    engine::Ref<engine::Label> activeLabel;
    engine::Ref<engine::Sprite> inactiveIcon;
    engine::Ref<engine::Label> inactiveLabel;
    engine::Ref<engine::Widget> horizontalLine;
    engine::Ref<engine::GameObject> activeRoot;
    engine::Ref<engine::GameObject> inactiveRoot;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::GameObject> activeTouchedRoot;

    // Both icons, or both names, at once.
    void SetIconSpriteName(const std::string& name);
    void SetLabelText(const std::string& text);

    // Needs every part of the look; a missing one logs a composition error and leaves the entry
    // without handlers. Otherwise hides the red dot, shows the normal look and adds the click
    // (Enter, then the extra action) and the press (highlight and sound) to the entry's existing
    // handlers, then sizes the entry.
    void Init(eContentsType contentsType, std::function<void()> additionalClickAction) override;
    void SetNewNotice(bool show) override;
    void SetLimitedContent(bool locked) override;
    bool IsLockedLookShown() const override;

    // The press look and sound, and its release; the menu's drag-to-select runs them too.
    void OnPressEntry(bool pressed);
    bool IsHighlighted() const;
    // The smaller of the name's width plus its margin and the cap, in whole units.
    float PreferredWidth() const;
    // Sets the entry's and its separator's width.
    void SetWidth(float width);
};
