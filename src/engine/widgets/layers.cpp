/*
 * Keeps a single process-wide table of 32 layer names, shared by the lookups, the masks and
 * Define, so a rename shows in every later lookup. The table is filled with the project's names on
 * first use, and Reset puts them back.
 */
#include "engine/widgets/layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount> ProjectLayers() {
    // Slots not assigned here, such as 3, stay empty strings, which is how an unnamed layer is
    // stored.
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Myspace";
    n[9] = "CaptureUI";
    return n;
}

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = ProjectLayers();
    return names;
}

}  // namespace

void Layers::Reset() {
    Names() = ProjectLayers();
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // An empty name would otherwise match the first unnamed slot. When two layers share a
        // name, the lower index wins.
        if (!name.empty() && names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) {
        return {};
    }
    return Names()[static_cast<size_t>(layer)];
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty()) {
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            // Unknown names add no bit: with the project names, "Default" and "UI" give 1 | 32 =
            // 33. The unsigned 1 keeps the shift valid for layer 31.
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return mask;
}

}  // namespace engine
