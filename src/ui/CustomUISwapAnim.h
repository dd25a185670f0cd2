#pragma once
// A cross-fade from a "before" picture to an "after" one over `durationTime` seconds of scaled
// time: the before alpha falls from 1 to 0 while the after alpha rises to 1; at the end both read
// 1 and the before picture is hidden. Two pairs fade together: the textures (required) and an
// optional pair of any widgets; a pair with a member missing is left alone.

#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

class CustomUISwapAnim : public engine::Component {
public:
    engine::Ref<engine::Texture> beforeTexture;
    engine::Ref<engine::Texture> afterTexture;
    engine::Ref<engine::Widget> beforeWidget;
    engine::Ref<engine::Widget> afterWidget;
    float durationTime = 0.5f;
    float currTime = 0.0f;
    bool isPlay = false;

    void StartAnim();

    void Update() override;
};
