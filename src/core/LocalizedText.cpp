#include "core/LocalizedText.h"

namespace {

using Lookup = std::string (*)(const std::string& key);

// A function's own static, so a registration made while the libraries load finds it ready.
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
