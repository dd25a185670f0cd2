#include "engine/platform/device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/ascii.h"
#include "engine/platform/stable_id.h"

namespace engine {
namespace {

std::string FirstLocaleFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string_view text(value);
            // LANGUAGE is a priority list: "ko_KR:en".
            return std::string(text.substr(0, text.find(':')));
        }
    }
    return {};
}

std::string MachineSeed() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) {
            return id;
        }
    }
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
        return host;
    }
    return "runway-device";
}

}  // namespace

LocalDeviceInfo::LocalDeviceInfo() {
    struct utsname names {};
    if (uname(&names) == 0) {
        info_.model = std::string("PC (") + names.machine + ")";
        info_.osName = names.sysname;
        info_.osVersion = names.release;
    } else {
        info_.model = "unknown";
        info_.osName = "Linux";
    }
    info_.language = LanguageFromLocale(FirstLocaleFromEnvironment());
    info_.uniqueId = StableHexId("device\n" + MachineSeed(), true);
}

std::string LocalDeviceInfo::LanguageFromLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t split = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, split);
    const std::string_view region =
        split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);
    if (language.size() < 2 || language.size() > 3 || language == "C" || language == "POSIX") {
        return "en";
    }
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return "en";
        }
    }
    std::string tag = Ascii::Lower(language);
    if (!region.empty()) {
        tag += '-' + Ascii::Upper(region);
    }
    return tag;
}

}  // namespace engine
