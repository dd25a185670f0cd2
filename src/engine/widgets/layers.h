#pragma once
// Named object layers, the project settings of this game: "Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5, "Myspace" 8, "CaptureUI" 9. More can be defined at run
// time. Layers pick which objects the UI root draws and touches (its culling mask) and which ones a
// capture camera renders.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;

    // -1 for an unknown name, as the original platform answers.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // Names (or renames) a layer; false for an index outside 0..31 or an empty name.
    static bool Define(int layer, std::string name);
    // Back to the project settings above, forgetting what Define added.
    static void Reset();

    static uint32_t Mask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
};

}  // namespace engine
