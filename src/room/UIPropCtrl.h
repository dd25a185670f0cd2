#pragma once
// The view of one placed personal-room prop: a copy of the prop's template carrying this
// component. On creation it takes the copy's first child as `pivot` and the first texture widget
// under that child (the child included, inactive ones too) as `tex`; either stays empty when the
// template has no such object. The personal room drives it; the resource manager only adds it.

#include "engine/object.h"
#include "engine/widgets/texture.h"

class UIPropCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> pivot;
    engine::Ref<engine::Texture> tex;

    void Awake() override;
};
