#pragma once
// One brand button of the chapter download page: the brand's logo, and an overlay over the
// buttons that are not selected. Its click selects the brand on the current page.

#include "engine/object.h"
#include "engine/widgets/sprite.h"

class DownloadResourceBtn : public engine::Component {
public:
    engine::Ref<engine::GameObject> objDeactive;  // shown while not selected
    engine::Ref<engine::Sprite> sprIcon;          // the brand logo

    int BrandId() const { return _brandId; }

    // Keeps the id. A brand of the brand table shows its logo and hides the overlay; an unknown
    // one writes "can not found brand id : " + id to the error log and changes nothing else.
    void Set(int brandId);
    // The overlay shows exactly when `active` is false.
    void SetSelectState(bool active);
    // Selects this button's brand on the current page, when that page is the download page.
    void OnClickedSlot();

private:
    int _brandId = 0;
};
