/*
 * Lets an address through to the browser only after its scheme has been checked.
 */
#include "core/WebAddress.h"
#include "shop/ShopLinks.h"

#include <cctype>

#include "engine/log.h"
#include "engine/platform/platform.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must be given in lower case; the cast keeps bytes
        // above 127 valid for tolower.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (StartsWithNoCase(address, scheme)) {
            return address.size() > scheme.size();
        }
    }
    return false;
}

bool OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        // The address itself may carry anything; only its refusal is logged.
        engine::Log::Warning("ShopLinks", "an address that is no web page was not opened");
        return false;
    }
    return WebAddress::OpenInBrowser(address);
}
