#include "core/AssetBundleDownloadProgress.h"

namespace {

using CurrentPageOf = engine::Component* (*)();

// A function's own static, ready whenever the start-up registers.
CurrentPageOf& Registered() {
    static CurrentPageOf currentPage = nullptr;
    return currentPage;
}

}  // namespace

engine::Component* AssetBundleDownloadProgress::CurrentPage() {
    const CurrentPageOf currentPage = Registered();
    return currentPage != nullptr ? currentPage() : nullptr;
}

void AssetBundleDownloadProgress::RegisterCurrentPage(engine::Component* (*currentPage)()) {
    Registered() = currentPage;
}
