#pragma once
// A UI font: the component a font template carries, holding the dynamic font (a system font
// family, engine/assets.h) that labels set in this UI font print with. The resource manager keeps
// one copy of each of the game's font templates under its own object, for the whole run.

#include <memory>
#include <utility>

#include "engine/assets.h"
#include "engine/object.h"

class UIFont : public engine::Component {
public:
    const std::shared_ptr<const engine::FontAsset>& DynamicFont() const { return dynamicFont_; }
    void SetDynamicFont(std::shared_ptr<const engine::FontAsset> font) {
        dynamicFont_ = std::move(font);
    }

private:
    std::shared_ptr<const engine::FontAsset> dynamicFont_;
};
