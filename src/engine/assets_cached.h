#pragma once
// Inside the engine: the asset cache read without loading (assets.h). What the cache holds under
// a name, else null; no file is looked at and nothing is logged, so the renderer's cameras can ask
// every frame whether a picture they show is the one they drew. Main thread only.

#include <memory>
#include <string_view>

#include "engine/assets.h"

namespace engine::assets_cached {

std::shared_ptr<const TextureAsset> Texture(std::string_view name);
std::shared_ptr<const AtlasAsset> Atlas(std::string_view name);
std::shared_ptr<const FontAsset> Font(std::string_view name);

// Whether the texture's pixels are decoded, so that its Surface() decodes nothing. Any thread may
// ask: it reads under the lock that decoding takes (a recorded screen decodes where it is drawn).
bool PixelsDecoded(const TextureAsset& texture);

}  // namespace engine::assets_cached
