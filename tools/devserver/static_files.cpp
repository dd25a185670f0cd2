/*
 * Maps the encoded rest of a URL to a regular file below a served folder, and a file's extension
 * to a content type. The path is decoded once, rebuilt from its segments, and looked up on disk
 * only after each of them passed.
 */
#include "devserver/static_files.h"

#include "engine/web_request.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

#include "devserver/target.h"

namespace devserver {

std::optional<std::filesystem::path> ResolveInFolder(const std::filesystem::path& folder,
                                                     std::string_view relative) {
    // Decoding comes before splitting, so an encoded slash separates segments too: "a%2Fb.txt" is
    // "a", then "b.txt".
    const auto decoded = engine::UrlDecode(relative);
    if (!decoded || decoded->empty() || decoded->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // Checked segment by segment after decoding, so "%2e%2e" is caught as surely as "..".
    std::filesystem::path file = folder;
    std::string_view rest = *decoded;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Skipping empty segments also drops leading slashes: "/a//b.txt" becomes folder/a/b.txt,
        // and "/" leaves the folder itself, which the regular file check refuses.
        if (segment.empty()) {
            continue;
        }
        if (segment == "." || segment == "..") {
            return std::nullopt;
        }
        file /= std::string(segment);
    }
    // With an error_code a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

std::string ContentTypeFor(const std::filesystem::path& file) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes = {{
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".csv", "text/csv; charset=utf-8"},
        {".xml", "application/xml"},
        {".zip", "application/zip"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".webp", "image/webp"},
        {".ogg", "audio/ogg"},
        {".mp3", "audio/mpeg"},
    }};
    // Only the last extension counts, in lower case: "photo.JPG" gives ".jpg" and "image/jpeg",
    // while "a.tar.gz" gives ".gz", which is not listed.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, type] : kTypes) {
        if (extension == known) {
            return std::string(type);
        }
    }
    return "application/octet-stream";
}

}  // namespace devserver
