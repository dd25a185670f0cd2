#pragma once
// Materials of the drawables outside the widget toolkit (particles and skeletal meshes,
// renderer_component.h), kept as state like those renderers: nothing is drawn with them. What
// the game sets and reads is which shader a material uses and the values of its properties,
// which is what the original's clipping components change at run time.
//
// Shaders are found by name in a process-wide registry that starts with the engine's built-in
// shaders (the two particle shaders, and the area-clipping variants the game ships, listed
// below); tests and content may register more. A shader declares the properties it reads, and a
// material "has" exactly the properties of its shader, as in the original. Values set on a
// property the shader lacks are kept but change nothing. Main thread only.
//
// Passes. A shader may carry passes: programs the software renderer runs over a pixel area when a
// camera draws a full-view quad with it (Camera::DrawFullScreenQuad). The shaders of particles and
// meshes have none, since those draw no pixels. The built-in "Hidden/ClearAlpha" has one pass that
// sets every pixel's alpha to its "_Alpha" (clamped to 0..1) and keeps the colour the picture shows
// over black, as a pass writing only the alpha channel does: a capture drawn over a transparent
// background comes out opaque with an "_Alpha" of 1.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

class Material;

// The pixels a pass works on: Cairo's ARGB32 layout (one native-endian 32-bit word per pixel,
// alpha in the top byte, premultiplied colour), rows from the top, `stride` bytes apart; the area
// is the rectangle at (x, y) of that size. Borrowed for the call only.
struct PixelArea {
    unsigned char* data = nullptr;
    int stride = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using ShaderPass = std::function<void(const PixelArea& pixels, const Material& material)>;

class Shader {
public:
    Shader(std::string name, std::vector<std::string> properties,
           std::vector<ShaderPass> passes = {})
        : name_(std::move(name)), properties_(std::move(properties)), passes_(std::move(passes)) {}

    const std::string& Name() const { return name_; }
    bool HasProperty(std::string_view property) const;

    size_t PassCount() const { return passes_.size(); }
    // Runs that pass over the pixels with the material's values; false when there is no such pass.
    bool RunPass(size_t index, const PixelArea& pixels, const Material& material) const;

    // The built-in particle shaders.
    static constexpr const char* kParticlesAdditive = "Particles/Additive";
    static constexpr const char* kParticlesAlphaBlended = "Particles/Alpha Blended";
    // The full-view pass that sets the picture's alpha (see Passes above).
    static constexpr const char* kClearAlpha = "Hidden/ClearAlpha";

    // Null when no shader has that name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Adds or replaces a shader of that name.
    static void Register(std::shared_ptr<const Shader> shader);
    // Back to the built-in shaders only.
    static void ResetRegistry();

private:
    std::string name_;
    std::vector<std::string> properties_;
    std::vector<ShaderPass> passes_;
};

using Vec4 = std::array<float, 4>;

class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    // Swaps the shader; the values set so far stay.
    void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }
    bool HasProperty(std::string_view property) const;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    void SetVector(const std::string& property, Vec4 value) { vectors_[property] = value; }
    // 0 and a zero vector for a property never set.
    float GetFloat(const std::string& property) const;
    Vec4 GetVector(const std::string& property) const;

private:
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> vectors_;
};

// The materials of the renderer on the same object (its mesh or particle renderer), in slot
// order. Kept as a component beside the renderer, since the renderers here hold only their draw
// order; the materials are shared with nobody, so changing one changes this renderer only.
class RendererMaterials : public Component {
public:
    RendererMaterials() = default;
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace engine
