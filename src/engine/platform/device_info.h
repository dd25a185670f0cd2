#pragma once
// What the game knows of the device: model, operating system, language and a unique id.

#include <string>
#include <string_view>

namespace engine {

struct DeviceInfo {
    std::string model;
    std::string osName;
    std::string osVersion;
    int apiLevel = 0;  // the phone platform's SDK number; 0 when not such a device
    // The system language as a tag: ISO 639-1 language in lower case, then "-" and the region in
    // upper case when known ("ko-KR", "zh-TW", "en").
    std::string language;
    std::string uniqueId;  // stable across runs on one machine
};

class DeviceInfoService {
public:
    virtual ~DeviceInfoService() = default;
    virtual DeviceInfo Info() const = 0;
};

// Describes the machine it runs on: the kernel's name, release and hardware, the locale of the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order; "en" for none or "C"), an id
// hashed from the machine id (so the raw id never leaves the machine), and API level 0. Set
// replaces all of it.
class LocalDeviceInfo final : public DeviceInfoService {
public:
    LocalDeviceInfo();
    DeviceInfo Info() const override { return info_; }
    void Set(DeviceInfo info) { info_ = std::move(info); }

    // "ko_KR.UTF-8" -> "ko-KR", "ja" -> "ja", "C" or "" -> "en".
    static std::string LanguageFromLocale(std::string_view locale);

private:
    DeviceInfo info_;
};

}  // namespace engine
