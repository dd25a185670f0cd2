/*
 * Stores pictures as plain files, one folder per album, and lists them by reading those folders
 * back, so no index is kept in memory. SavePng makes its checks first, then creates the album
 * folder, picks an unused name and writes the bytes atomically. Permission questions go to the
 * Platform's permission service on each call, so a replaced service takes effect at once.
 */
#include "engine/platform/photo_gallery.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <tuple>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Album and file name must each be a single path component, so separators and the dot names are
// refused. The view's length of 3 is explicit because the set ends in a NUL character, where a
// plain literal would stop.
bool IsSafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Tries the name itself, then numbers from 2 up: with shot.png and shot (2).png present the result
// is shot (3).png. Only the last extension is split off, so a.tar.gz becomes a.tar (2).gz. If the
// existence check errors, it returns false and the current candidate is used.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& fileName) {
    std::error_code ec;
    std::filesystem::path candidate = folder / fileName;
    const std::filesystem::path name(fileName);
    const std::string stem = name.stem().string();
    const std::string extension = name.extension().string();
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    }
    return candidate;
}

}  // namespace

std::filesystem::path LocalPhotoGallery::Root() {
    return DataFolder::Get() / "Gallery";
}

PermissionState LocalPhotoGallery::WritePermission() const {
    return Platform::Permissions().Check(Permission::GalleryWrite);
}

void LocalPhotoGallery::RequestWritePermission(ServiceCallback<PermissionState> done) {
    Platform::Permissions().Request(Permission::GalleryWrite, std::move(done));
}

bool LocalPhotoGallery::CanOpenSettings() const {
    return Platform::Permissions().CanOpenSettings();
}

void LocalPhotoGallery::OpenAppSettings() {
    Platform::Permissions().OpenAppSettings();
}

ServiceAnswer<std::filesystem::path> LocalPhotoGallery::SavePng(const std::string& album,
                                                                const std::string& fileName,
                                                                std::span<const std::uint8_t> png) {
    using Answer = ServiceAnswer<std::filesystem::path>;
    if (WritePermission() != PermissionState::Granted) {
        return Answer::Failed("no permission to write to the gallery");
    }
    if (!IsSafeName(album) || !IsSafeName(fileName)) {
        return Answer::Failed("bad album or file name");
    }
    // The size test must come first, since std::equal reads as many bytes from the span as the
    // signature has. The rest of the image is not examined.
    if (png.size() < kPngSignature.size() ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin())) {
        return Answer::Failed("not a PNG image");
    }
    // Tested after the real checks, so a bad name or a missing permission is reported as such in
    // any mode. Nothing is written to disk on this path.
    if (behaviour_.Mode() != ServiceBehaviour::Succeed) {
        return behaviour_.Answer(std::filesystem::path());
    }
    const std::filesystem::path folder = Root() / album;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // An album folder that already exists is not an error, so ec is tested and not the return
    // value.
    if (ec) {
        return Answer::Failed("cannot create album folder: " + ec.message());
    }
    const std::filesystem::path target = FreeName(folder, fileName);
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!WriteFileAtomically(target, bytes, &error)) {
        Log::Error("Gallery", "cannot save '" + target.string() + "': " + error);
        return Answer::Failed(error);
    }
    return Answer::Success(target);
}

std::vector<GalleryItem> LocalPhotoGallery::List(const std::string& album) const {
    std::vector<GalleryItem> items;
    const std::filesystem::path root = Root();
    std::error_code ec;
    std::vector<std::filesystem::path> albums;
    if (!album.empty()) {
        albums.push_back(root / album);
    } else {
        // A root that does not exist yet yields an end iterator here, so the list comes back
        // empty.
        for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
            if (entry.is_directory(ec)) {
                albums.push_back(entry.path());
            }
        }
    }
    for (const std::filesystem::path& folder : albums) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            // A staging file of a save in progress is not a picture yet.
            if (!entry.is_regular_file(ec) || entry.path().extension() == ".tmp") {
                continue;
            }
            items.push_back(GalleryItem{folder.filename().string(),
                                        entry.path().filename().string(), entry.path(),
                                        entry.file_size(ec)});
        }
    }
    // Directory order is unspecified, hence the sort. Names compare character by character, so
    // shot (2).png comes before shot.png: a space sorts before a dot.
    std::sort(items.begin(), items.end(), [](const GalleryItem& a, const GalleryItem& b) {
        return std::tie(a.album, a.name) < std::tie(b.album, b.name);
    });
    return items;
}

}  // namespace engine
