#include "core/LocalizedText.h"

namespace {

using Lookup = std::string (*)(const std::string& key);

// A function's own static, ready whenever the start-up registers.
Lookup& Registered() {
    static Lookup lookup = nullptr;
    return lookup;
}

}  // namespace

std::string LocalizedText::Get(const std::string& key) {
    if (const Lookup lookup = Registered()) {
        return lookup(key);
    }
    return {};
}

void LocalizedText::Register(Lookup lookup) {
    Registered() = lookup;
}
