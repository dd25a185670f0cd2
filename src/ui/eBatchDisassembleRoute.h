#pragma once
// The route kinds of a wear or a prop, as bits; the batch disassembly filters by them.

enum class eBatchDisassembleRoute : int {
    none = 0,
    girlstage = 1,
    goddessstage = 2,
    shop = 4,
    fashionweekshop = 8,
    design = 16,
    reform = 32,
    upcycle = 64,
    soul = 128,
    workshop = 256,
    fashionweekevent = 512,
};
constexpr eBatchDisassembleRoute operator|(eBatchDisassembleRoute a, eBatchDisassembleRoute b) {
    return static_cast<eBatchDisassembleRoute>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr eBatchDisassembleRoute operator&(eBatchDisassembleRoute a, eBatchDisassembleRoute b) {
    return static_cast<eBatchDisassembleRoute>(static_cast<int>(a) & static_cast<int>(b));
}
