#include "engine/render/render_texture.h"

#include <unordered_map>

#include "engine/assets.h"

namespace engine {
namespace {

// The live textures of the targets in existence. Main thread only, as targets are.
std::unordered_map<const TextureAsset*, const RenderTexture*>& Live() {
    static std::unordered_map<const TextureAsset*, const RenderTexture*> live;
    return live;
}

}  // namespace

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), image_(width, height) {
    if (!image_.Empty()) {
        texture_ = std::make_shared<const TextureAsset>(name_, image_.Surface());
        Live().emplace(texture_.get(), this);
    }
}

RenderTexture::~RenderTexture() {
    if (texture_ != nullptr) {
        Live().erase(texture_.get());
    }
}

uint64_t RenderTexture::RevisionOf(const TextureAsset& texture) {
    const auto it = Live().find(&texture);
    return it != Live().end() ? it->second->Revision() : 0;
}

bool RenderTexture::IsLive(const TextureAsset& texture) {
    return Live().contains(&texture);
}

void RenderTexture::Clear(Color color) {
    auto channel = [](float v) {
        return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
    };
    image_.Fill({channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
    NoteDrawnOver();
}

}  // namespace engine
