#pragma once
// The component on every loaded prop visual: the visual's pivot (its first child), the picture
// under it and the picture's touch outline. All three are found when the visual is created; any
// stays empty when the template has no such object.

#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "ui/PolygonCollider2D.h"

class UIPropCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> pivot;
    engine::Ref<engine::Texture> tex;
    engine::Ref<PolygonCollider2D> collider;

    void Awake() override;
    // Switches the outline and its object.
    void SetCollidable(bool set);
};
