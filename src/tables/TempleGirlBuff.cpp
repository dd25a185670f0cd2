#include "tables/TempleGirlBuff.h"

namespace {

using Lookup = float (*)(int buff);

// A function's own static, ready whenever the start-up registers.
Lookup& Registered() {
    static Lookup lookup = nullptr;
    return lookup;
}

}  // namespace

float TempleGirlBuff::Get(int buff) {
    if (const Lookup lookup = Registered()) {
        return lookup(buff);
    }
    return 1.0f;
}

void TempleGirlBuff::Register(Lookup lookup) {
    Registered() = lookup;
}
