#pragma once
// The phone's photo gallery: saving a picture into an album, listing what is there, and the
// write permission that guards it.
//
// Saving is synchronous and answers Success with the saved file's path, or Failed with the
// reason (no permission, bytes that are not a PNG, a bad name, a write error). A name already
// taken in the album gets " (2)", " (3)", ... before its extension, as a gallery does.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/permissions.h"
#include "engine/platform/service_answer.h"

namespace engine {

struct GalleryItem {
    std::string album;
    std::string name;
    std::filesystem::path path;
    std::uintmax_t size = 0;
};

class PhotoGallery {
public:
    virtual ~PhotoGallery() = default;
    virtual PermissionState WritePermission() const = 0;
    virtual void RequestWritePermission(ServiceCallback<PermissionState> done) = 0;
    virtual bool CanOpenSettings() const = 0;
    virtual void OpenAppSettings() = 0;
    virtual ServiceAnswer<std::filesystem::path> SavePng(const std::string& album,
                                                         const std::string& fileName,
                                                         std::span<const std::uint8_t> png) = 0;
    // Pictures of one album, or of every album when `album` is empty; by album, then name.
    virtual std::vector<GalleryItem> List(const std::string& album = {}) const = 0;
};

// The gallery is the folder "Gallery" under the data folder, one sub-folder per album. The write
// permission is the device's: Platform::Permissions() with Permission::GalleryWrite.
class LocalPhotoGallery final : public PhotoGallery {
public:
    PermissionState WritePermission() const override;
    void RequestWritePermission(ServiceCallback<PermissionState> done) override;
    bool CanOpenSettings() const override;
    void OpenAppSettings() override;
    ServiceAnswer<std::filesystem::path> SavePng(const std::string& album,
                                                 const std::string& fileName,
                                                 std::span<const std::uint8_t> png) override;
    std::vector<GalleryItem> List(const std::string& album = {}) const override;

    static std::filesystem::path Root();
    // Fail: a full or unwritable storage.
    LocalBehaviour& Behaviour() { return behaviour_; }

private:
    LocalBehaviour behaviour_{"gallery save"};
};

}  // namespace engine
