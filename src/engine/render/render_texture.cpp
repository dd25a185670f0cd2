#include "engine/render/render_texture.h"

#include "engine/assets.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), image_(width, height) {
    if (!image_.Empty()) {
        texture_ = std::make_shared<const TextureAsset>(name_, image_.Surface());
    }
}

void RenderTexture::Clear(Color color) {
    auto channel = [](float v) {
        return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
    };
    image_.Fill({channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
}

}  // namespace engine
