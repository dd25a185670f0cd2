#pragma once
// Fits the camera on its object to the 9:16 reference when it is created: a wider screen gets bars
// left and right (the viewport narrows to 1/x of the width, centred), a taller one bars above and
// below (the viewport's height becomes x, centred), where x is the screen's aspect over 9:16. The
// other side of the viewport is left as it was. Computed in single precision.

#include "engine/object.h"

class CameraResolution : public engine::Component {
public:
    static constexpr float kReferenceAspect = 0.5625f;

    void Awake() override;
};
