#pragma once
// A picture widget showing either a texture by name (resolved through the asset layer when drawn)
// or a texture it holds (one made at run time, such as a capture or a downloaded picture), which it
// shares ownership of. The held texture, when set, is what shows; clearing it falls back to the
// named one.

#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/widgets/widget.h"

namespace engine {

class Texture : public Widget {
public:
    Texture() = default;

    const std::string& TextureName() const { return textureName_; }
    void SetTextureName(std::string name) { textureName_ = std::move(name); }
    const std::shared_ptr<const TextureAsset>& Image() const { return image_; }
    void SetImage(std::shared_ptr<const TextureAsset> image) { image_ = std::move(image); }

    // The part of the picture shown, in 0..1 picture coordinates (default: all of it).
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    bool HasContent() const { return image_ != nullptr || !textureName_.empty(); }
    // Sizes the widget to the held texture's pixels; false (and no change) without one.
    bool MakePixelPerfect();

private:
    std::string textureName_;
    std::shared_ptr<const TextureAsset> image_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
