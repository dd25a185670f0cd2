#pragma once
// One picture of a lucky shop's carousel (the lucky-shop page's and the vending page's banner):
// the product image it shows and what a tap on it does (nothing until an action is set).

#include <string>

#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "ui/UIParam.h"

class EventGachaShopImageSlot : public engine::Component {
public:
    engine::Ref<engine::Texture> imageTexture;
    std::string imageName;

    // Loads "Event_Gacha/<image name>" and sizes the picture to it.
    void Set(const std::string& name);
    // Shows the picture "Event_Gacha/<name>" at the slot's own size.
    void SetImage(const std::string& name);
    float Width() const;
    void SetOnClickAction(UIAction action) { _onClick = std::move(action); }
    void OnClickImg();

private:
    UIAction _onClick;
};
