#pragma once
// The share-picture builder: UIManager creates it from the template "UIShareDetail" (kind
// UIPrefabs) directly under "UI Root" and asks it for one picture. Each capture takes the picture
// of this object's tree (at one pixel per layout unit) into `picture`, remembers whether it is to
// be shared, and then runs the finished action.
//
// So far the picture is this object's tree as the template built it: laying out the outfit, the
// collection set or the decorated photo on the background, and handing the picture to the share
// sheet or the gallery, come with the social side's own work.

#include <memory>
#include <vector>

#include "dressroom/ModelUIData.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/render/image.h"
#include "ui/UIParam.h"

class UIShareDetail : public engine::Component {
public:
    using Picture = std::shared_ptr<const engine::TextureAsset>;

    void CaptureDressroom(bool isShare, UIAction onFinished, Picture background);
    void CaptureCollection(bool isShare, UIAction onFinished, int setId, bool completePose);
    void CaptureDressroomDeco(bool isShare, UIAction onFinished, Picture background,
                              const std::vector<ModelUIData>& decoList, int frameId);

    engine::Image picture;
    bool isShare = false;

private:
    void Capture(bool share, const UIAction& onFinished);
};
