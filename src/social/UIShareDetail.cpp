/*
 * Answers three kinds of capture request with one shared routine, which leaves the picture and the
 * share flag in this object for the finished action to pick up.
 */
#include "social/UIShareDetail.h"

#include "engine/render/renderer.h"

void UIShareDetail::CaptureDressroom(bool share, UIAction onFinished, Picture /*background*/) {
    Capture(share, onFinished);
}

void UIShareDetail::CaptureCollection(bool share, UIAction onFinished, int /*setId*/,
                                      bool /*completePose*/) {
    Capture(share, onFinished);
}

void UIShareDetail::CaptureDressroomDeco(bool share, UIAction onFinished, Picture /*background*/,
                                         const std::vector<ModelUIData>& /*decoList*/,
                                         int /*frameId*/) {
    Capture(share, onFinished);
}

void UIShareDetail::Capture(bool share, const UIAction& onFinished) {
    picture = engine::Renderer::Capture(*Owner());
    isShare = share;
    // The action is optional and must run last, so that it finds this capture's results.
    if (onFinished) {
        onFinished();
    }
}
