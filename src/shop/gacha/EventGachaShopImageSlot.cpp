/*
 * Loads a carousel picture by name, reports its width and runs the tap action, doing nothing where
 * the texture or the action is unset.
 */
#include "shop/gacha/EventGachaShopImageSlot.h"

#include "core/ResourceManager.h"
#include "engine/widgets/widget.h"

void EventGachaShopImageSlot::Set(const std::string& name) {
    SetImage(name);
    if (engine::Texture* texture = imageTexture.Get()) {
        // Has to follow SetImage, since the size comes from the picture just loaded.
        texture->MakePixelPerfect();
    }
}

void EventGachaShopImageSlot::SetImage(const std::string& name) {
    imageName = name;
    if (engine::Texture* texture = imageTexture.Get()) {
        texture->SetImage(ResourceManager::Instance().GetEventLuckyShopModelImg(name));
    }
}

float EventGachaShopImageSlot::Width() const {
    const engine::Widget* widget = imageTexture ? static_cast<const engine::Widget*>(imageTexture.Get()) : nullptr;
    return widget != nullptr ? widget->Width() : 0.0f;
}

void EventGachaShopImageSlot::OnClickImg() {
    if (_onClick) {
        _onClick();
    }
}
