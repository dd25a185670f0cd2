/*
 * Chapter 3 gives "Assets/AssetBundleResources/Chapter3/"; the link and the version are asked of
 * the build settings on each call.
 */
#include "core/CommonType.h"

#include "core/TextFormat.h"
#include "engine/build_config.h"

std::string CommonType::CAFE_URL() {
    return engine::BuildConfig::GetString("cafe_url", "");
}

std::string CommonType::APP_VERSION() {
    return engine::BuildConfig::GetString("app_version", "1.0.0");
}

std::string CommonType::GetAssetPathChapter(int chapterNo, int /*kind*/) {
    return TextFormat::Format("Assets/AssetBundleResources/Chapter{0}/", {chapterNo});
}
