/*
 * Converts a placed photo-card object between float layout values and wire integers. Both wire
 * constructors go through one template that divides by 1000; the way back multiplies and rounds,
 * so a value with more than three decimals comes back changed.
 */
#include "ui/ModelUIData.h"

#include <cmath>

namespace {

template <class Wire>
ModelUIData FromWire(const Wire& wire) {
    ModelUIData data;
    const float scale = static_cast<float>(wire.scale) / 1000.0f;
    // The mirror lives in x alone: a wire scale of -1500 gives x -1.5 and y 1.5.
    data.scale = {scale, std::fabs(scale), 1.0f};
    data.rotation = {0.0f, 0.0f, static_cast<float>(wire.spin) / 1000.0f};
    data.position = {static_cast<float>(wire.pos_x) / 1000.0f,
                     static_cast<float>(wire.pos_y) / 1000.0f, 0.0f};
    data.id = wire.deco_id;
    data.sortOrder = wire.order;
    data.decoType = wire.type;
    return data;
}

}  // namespace

ModelUIData::ModelUIData(const MagazineObjectData& wire) : ModelUIData(FromWire(wire)) {}

ModelUIData::ModelUIData(const AmbDecoData& wire) : ModelUIData(FromWire(wire)) {}

int ModelUIData::ToThousandths(float value) {
    return RoundHalfEven(value * 1000.0f);
}

int ModelUIData::RoundHalfEven(float value) {
    // Spelled out rather than left to lrint, whose answer follows the thread's rounding mode.
    const float below = std::floor(value);
    const float rest = value - below;
    float rounded = below;
    if (rest > 0.5f) {
        rounded = below + 1.0f;
    } else if (rest == 0.5f) {
        // Since below is a floor, negatives follow the same rule: -2.5 has below -3, which is odd,
        // so it goes up to -2, while 2.5 has below 2 and stays there.
        rounded = std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
    }
    return static_cast<int>(rounded);
}

MagazineObjectData ModelUIData::ToMagazineObjectData() const {
    MagazineObjectData wire;
    wire.type = decoType;
    wire.deco_id = id;
    wire.pos_x = ToThousandths(position.x);
    wire.pos_y = ToThousandths(position.y);
    wire.scale = ToThousandths(scale.x);
    wire.order = sortOrder;
    wire.spin = ToThousandths(rotation.z);
    return wire;
}
