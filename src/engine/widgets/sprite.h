#pragma once
// A picture cut from an atlas, by atlas name and sprite name (resolved by the asset layer when
// drawn). A filled sprite shows only `fillAmount` (0..1) of itself, revealed in the fill
// direction (from the left, the bottom, or clockwise from the top for the radial fills; inverted
// from the other end); the game's gauges and cooldowns use it.

#include <string>

#include "engine/widgets/widget.h"

namespace engine {

class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite() = default;

    const std::string& AtlasName() const { return atlasName_; }
    void SetAtlasName(std::string name) { atlasName_ = std::move(name); }
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
    bool InvertFill() const { return invertFill_; }
    void SetInvertFill(bool invert) { invertFill_ = invert; }

    // The part of the widget's local rectangle a horizontal or vertical fill leaves showing (the
    // whole rectangle for the other types and for radial fills, which a renderer masks itself).
    Rect FilledLocalRect() const;

private:
    std::string atlasName_;
    std::string spriteName_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    bool invertFill_ = false;
};

}  // namespace engine
