#pragma once
// A folder of its own under the system's temporary folder, removed with everything in it when
// the object goes. The name says what it holds: "runway-<what>-XXXXXX".

#include <filesystem>
#include <string_view>

namespace support {

class TempFolder {
public:
    explicit TempFolder(std::string_view what);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }  // NOLINT: reads as a path
    std::filesystem::path operator/(const std::filesystem::path& below) const {
        return path_ / below;
    }
    std::string string() const { return path_.string(); }
    const char* c_str() const { return path_.c_str(); }

private:
    std::filesystem::path path_;
};

}  // namespace support
