#pragma once
// What a package download tells the page that shows it: the chapter download page
// (UIResourceDownload) implements this beside its page base, and ResourceManager reports to the
// lobby's current page when it does. Called on the main thread once per frame of a download, and
// once more when the package is complete.

#include <cstdint>

#include "engine/object.h"

class AssetBundleDownloadProgress {
public:
    virtual ~AssetBundleDownloadProgress() = default;
    // Bytes received so far by this run of downloads, and the bytes it has to fetch.
    virtual void ProcDownload(std::uint64_t downloadedFileSize, std::uint64_t downloadFileSize) = 0;

    // The page the page stack shows now (null without one); the page stack registers it as the
    // program loads.
    static engine::Component* CurrentPage();
    static void RegisterCurrentPage(engine::Component* (*currentPage)());
};
