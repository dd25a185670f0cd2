/*
 * Keeps the process-wide table of shaders by name and answers what a material's shader declares
 * and which values were set. The table is filled from the built-ins on first use, and lookups hand
 * out shared pointers, so a material keeps its shader even after that name is replaced or the
 * table reset. RunPass hands pixels and material to a pass, which reads its inputs back through
 * the material's getters.
 */
#include "engine/material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using Registry = std::map<std::string, std::shared_ptr<const Shader>, std::less<>>;

// The stored (premultiplied) colour is what the pixel shows over black; it becomes the straight
// colour of a pixel of the new alpha.
void ClearAlphaPass(const PixelArea& pixels, const Material& material) {
    // An "_Alpha" that was never set reads as 0, which turns the whole area into transparent
    // black.
    const float alpha = std::clamp(material.GetFloat("_Alpha"), 0.0f, 1.0f);
    const auto a = static_cast<uint32_t>(std::lround(alpha * 255.0f));
    // Adding 127 rounds to nearest: alpha 0.5 gives a = 128, and channel 200 becomes (25600 + 127)
    // / 255 = 100. No result exceeds a, so the word stays validly premultiplied.
    auto scale = [a](uint32_t channel) { return (channel * a + 127) / 255; };
    for (int row = pixels.y; row < pixels.y + pixels.height; ++row) {
        unsigned char* line = pixels.data + static_cast<ptrdiff_t>(row) * pixels.stride;
        for (int column = pixels.x; column < pixels.x + pixels.width; ++column) {
            uint32_t word = 0;
            std::memcpy(&word, line + column * 4, sizeof(word));
            word = (a << 24) | (scale((word >> 16) & 0xFFu) << 16) |
                   (scale((word >> 8) & 0xFFu) << 8) | scale(word & 0xFFu);
            std::memcpy(line + column * 4, &word, sizeof(word));
        }
    }
}

// The area-clipping particle shaders the game ships read the clip rectangle and the stencil
// comparison; the engine's particle shaders read only their texture and tint.
Registry BuiltIns() {
    Registry shaders;
    auto add = [&shaders](std::string name, std::vector<std::string> properties,
                          std::vector<ShaderPass> passes = {}) {
        // The name is copied here because the emplace below still needs it as the key.
        auto shader =
            std::make_shared<const Shader>(name, std::move(properties), std::move(passes));
        shaders.emplace(std::move(name), std::move(shader));
    };
    add(Shader::kParticlesAdditive, {"_MainTex", "_TintColor"});
    add(Shader::kParticlesAlphaBlended, {"_MainTex", "_TintColor"});
    add("ParticlesAdditiveAreaClip", {"_MainTex", "_TintColor", "_Area", "_StencilComp"});
    add("ParticlesAlphaBlendedAreaClip", {"_MainTex", "_TintColor", "_Area", "_StencilComp"});
    add("SkeletonAreaClip", {"_MainTex", "_Area", "_StencilComp"});
    add(Shader::kClearAlpha, {"_Alpha"}, {ClearAlphaPass});
    return shaders;
}

Registry& Shaders() {
    static Registry shaders = BuiltIns();
    return shaders;
}

}  // namespace

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

bool Shader::RunPass(size_t index, const PixelArea& pixels, const Material& material) const {
    // An empty std::function would throw when called, so an empty pass counts as missing.
    if (index >= passes_.size() || !passes_[index] || pixels.data == nullptr) {
        return false;
    }
    passes_[index](pixels, material);
    return true;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    const auto found = Shaders().find(name);
    return found != Shaders().end() ? found->second : nullptr;
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
    if (shader) {
        // Copies of the pointer to a replaced shader stay valid; only later lookups see the new
        // one.
        Shaders()[shader->Name()] = std::move(shader);
    }
}

void Shader::ResetRegistry() {
    Shaders() = BuiltIns();
}

bool Material::HasProperty(std::string_view property) const {
    return shader_ != nullptr && shader_->HasProperty(property);
}

// Looks only at the stored values, so a value set for a property the shader lacks is still
// returned.
float Material::GetFloat(const std::string& property) const {
    const auto found = floats_.find(property);
    return found != floats_.end() ? found->second : 0.0f;
}

Vec4 Material::GetVector(const std::string& property) const {
    const auto found = vectors_.find(property);
    return found != vectors_.end() ? found->second : Vec4{};
}

}  // namespace engine
