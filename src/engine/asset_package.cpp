/*
 * Opens a package archive in a posted call, then serves its entries by name until the archive is
 * let go. The request is shared by the caller and the posted call. A null reader_ is the sign of
 * an unloaded package, which the lookups check first. Assets handed out are also kept in loaded_,
 * which can outlast the archive.
 */
#include "engine/asset_package.h"

#include <system_error>

#include "engine/archive.h"
#include "engine/dispatch.h"
#include "engine/log.h"

namespace engine {

AssetPackage::AssetPackage(std::filesystem::path path, std::unique_ptr<ZipReader> reader)
    : path_(std::move(path)), reader_(std::move(reader)) {}

AssetPackage::~AssetPackage() = default;

std::shared_ptr<AssetPackage::LoadRequest> AssetPackage::LoadFromFileAsync(
    std::filesystem::path path) {
    auto request = std::make_shared<LoadRequest>();
    Dispatcher::Post([request, path = std::move(path)] {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            Log::Warning("Assets", "no asset package at " + path.string());
        } else if (auto reader = ZipReader::Open(path, "")) {
            // make_shared cannot reach the private constructor, so the package is built with new.
            request->package_ =
                std::shared_ptr<AssetPackage>(new AssetPackage(path, std::move(reader)));
        } else {
            Log::Warning("Assets", "damaged asset package " + path.string());
        }
        // Set on every branch, so a missing or damaged file also ends the wait, with package_ left
        // null.
        request->done_ = true;
    });
    return request;
}

std::vector<std::string> AssetPackage::AssetNames() const {
    std::vector<std::string> names;
    if (reader_) {
        for (const ZipEntryInfo& entry : reader_->Entries()) {
            names.push_back(entry.name);
        }
    }
    return names;
}

bool AssetPackage::Contains(std::string_view name) const {
    return reader_ && reader_->FindEntry(name).has_value();
}

std::shared_ptr<const std::string> AssetPackage::LoadAsset(std::string_view name) {
    if (!reader_) {
        return nullptr;
    }
    const std::optional<std::uint64_t> index = reader_->FindEntry(name);
    if (!index) {
        return nullptr;
    }
    std::optional<std::string> bytes = reader_->ReadEntry(*index);
    if (!bytes) {
        return nullptr;
    }
    auto asset = std::make_shared<const std::string>(std::move(*bytes));
    // No earlier copy is looked for: loading one name twice reads the entry twice and adds two
    // elements.
    loaded_.push_back(asset);
    return asset;
}

void AssetPackage::Unload(bool unloadAllLoadedObjects) {
    reader_.reset();
    if (unloadAllLoadedObjects) {
        loaded_.clear();
    }
}

}  // namespace engine
