#pragma once
// Finding the file a URL names inside a served folder, and the type to announce for it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// `relative` is the URL path below the folder's prefix, still percent-encoded. Gives the regular
// file it names, or nothing when it is missing, a folder, badly encoded, or would step outside
// `folder` ("..", an absolute part, an embedded NUL).
std::optional<std::filesystem::path> ResolveInFolder(const std::filesystem::path& folder,
                                                     std::string_view relative);

// By extension; unknown ones are "application/octet-stream".
std::string ContentTypeFor(const std::filesystem::path& file);

}  // namespace devserver
