/*
 * Resizes a picture widget to its held image, one unit per pixel; a texture set only by name does
 * not count.
 */
#include "engine/widgets/texture.h"

namespace engine {

bool Texture::MakePixelPerfect() {
    if (image_ == nullptr || image_->Width() <= 0 || image_->Height() <= 0) {
        return false;
    }
    SetSize({static_cast<float>(image_->Width()), static_cast<float>(image_->Height())});
    return true;
}

}  // namespace engine
