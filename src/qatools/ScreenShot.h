#pragma once
// The collection set image capture: steps the collection set page through its sets and, for each,
// draws the screen over white and over black, recovers each pixel's transparency from the two
// pictures and saves "set_<id>.png" (RGBA) in the save folder. Started by a control bound to
// ClickScreenShot; the loop runs until its object goes.

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <vector>

#include "engine/object.h"
#include "engine/render/image.h"
#include "engine/routine.h"
#include "ui/UIBase.h"

class UICollectionSetDetail;

namespace engine {
class Camera;
}

namespace qatools {

class ScreenShot : public UIBase {
public:
    // The cameras drawing the page: both are captured through; made by the part when unset.
    engine::Camera* main_camera = nullptr;
    engine::Camera* uiCamera = nullptr;
    int resWidth = 0;
    int resHeight = 0;
    // Hidden for the capture, such as the page's own backgrounds.
    std::vector<engine::GameObject*> bgs;
    UICollectionSetDetail* collection = nullptr;
    engine::Image capturedImage;
    // Settings: where the pictures go (the data folder when empty).
    std::filesystem::path saveFolder;

    void Start() override;
    void ClickScreenShot();
    engine::Routine AutoCapture();

    // The picture with transparency from the same screen drawn over white and over black. A
    // pixel black over black and white over white is empty; a pixel of alpha 1/255 or less is
    // written (0, 0, 0, 0) and every channel is kept within 0..255.
    static engine::Image Compose(const engine::Image& white, const engine::Image& black);

private:
    void RecordScreenSize();
    engine::Image RenderOver(engine::Color background);
};

}  // namespace qatools

#endif
