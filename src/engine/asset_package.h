#pragma once
// Asset packages: bundles of content files downloaded after install (one per story chapter in
// the original), loaded from a local file and unloaded when no longer needed.
//
// Format: a package file is a zip archive without a password (engine/archive.h) whose entries are
// content names with their extensions, as under the content root ("Character/popup/a.png").
// Package files carry the extension kPackageExtension.
//
// Contract:
// - LoadFromFileAsync never completes inside the call: the returned request reads the archive's
//   listing in a later frame (during the frame's deferred calls) and is then done, with the
//   package or, for a missing or damaged file, none (and one log line). It never throws.
// - A loaded package answers which entries it holds and hands out their bytes (LoadAsset), and
//   remembers what it handed out: those are the objects loaded from it.
// - Unload(true) releases the package and its share of everything loaded from it; Unload(false)
//   releases only the archive and keeps what was loaded. Assets are shared, so a holder that kept
//   one keeps it either way. After either, the package lists nothing and loads nothing.
// Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ZipReader;

class AssetPackage {
public:
    static constexpr const char* kPackageExtension = ".pack";

    class LoadRequest {
    public:
        bool IsDone() const { return done_; }
        // The package once done; null for a file that did not open.
        const std::shared_ptr<AssetPackage>& Package() const { return package_; }

    private:
        friend class AssetPackage;
        bool done_ = false;
        std::shared_ptr<AssetPackage> package_;
    };

    static std::shared_ptr<LoadRequest> LoadFromFileAsync(std::filesystem::path path);

    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsLoaded() const { return reader_ != nullptr; }
    // Entry names in archive order; empty once unloaded.
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view name) const;
    // The entry's bytes; none for an unknown entry, an unloaded package or a damaged entry.
    std::shared_ptr<const std::string> LoadAsset(std::string_view name);
    // How many assets loaded from the package are still remembered by it.
    size_t LoadedAssetCount() const { return loaded_.size(); }

    void Unload(bool unloadAllLoadedObjects);

private:
    AssetPackage(std::filesystem::path path, std::unique_ptr<ZipReader> reader);

    std::filesystem::path path_;
    std::unique_ptr<ZipReader> reader_;
    std::vector<std::shared_ptr<const std::string>> loaded_;
};

}  // namespace engine
