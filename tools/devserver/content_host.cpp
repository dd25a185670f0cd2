/*
 * Publishes a folder of table files on a Server. MountTableContent visits the group folders in
 * path order, reads each group's version file, builds the versioned URL from it and lets
 * MountArchives register one zip per archive folder and note its URL. A version file that does not
 * read ends the work at that group, after earlier groups have already been handed to the server.
 */
#include "devserver/content_host.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "devserver/season_dates.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

// Writes to `error` without a null check, so the caller must pass a real string.
std::optional<boost::json::object> ReadJsonObject(const fs::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code parse_error;
    boost::json::value value = boost::json::parse(text, parse_error);
    // Valid JSON of another kind, such as an array, is refused here, which makes get_object below
    // valid.
    if (parse_error || !value.is_object()) {
        *error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    return std::move(value.get_object());
}

// A version field as text: numbers in decimal, strings as they stand.
std::optional<std::string> FieldText(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_string()) {
        return std::string(value->get_string());
    }
    // The parser stores whole numbers as int64 and uses uint64 only for those too large for it,
    // hence two checks. A fraction such as 1.5 matches neither and counts as missing; written as
    // the string "1.5" it is kept.
    if (value->is_int64()) {
        return std::to_string(value->get_int64());
    }
    if (value->is_uint64()) {
        return std::to_string(value->get_uint64());
    }
    return std::nullopt;
}

// Sorted because directory iteration has no fixed order; this keeps the order of mounting and of
// the listed URLs repeatable. A folder that cannot be opened gives an empty list.
std::vector<fs::path> SubFolders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_directory()) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// One matching file name at any depth is enough. An error ends the walk and answers false.
bool HoldsSeasons(const fs::path& folder) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (SeasonKindOf(it->path().filename().string())) {
            return true;
        }
    }
    return false;
}

// `url_base` must end in a slash, since the archive's folder name is appended directly.
void MountArchives(Server& server, const fs::path& folder, const std::string& url_base,
                   const std::string& password, TableContent& content) {
    for (const fs::path& archive : SubFolders(folder)) {
        const std::string url = url_base + archive.filename().string() + ".zip";
        if (!HoldsSeasons(archive)) {
            server.ServeZipArchive(url, archive, password);
        } else {
            // ClockNow runs once, as the lambda is made, so all files of this archive are redated
            // against the same moment however late the callback runs.
            server.ServeZipArchive(url, archive, password,
                                   [now = ClockNow()](const std::string& name, std::string text) {
                                       return RedateSeasonFile(name, std::move(text), now);
                                   });
        }
        content.archives.push_back(url);
    }
}

}  // namespace

std::optional<TableContent> MountTableContent(Server& server, const fs::path& tables_folder,
                                              const std::string& password,
                                              const std::string& url_prefix, std::string* error) {
    std::string ignored;
    // Gives the helpers a string to write to even when the caller passed no `error`.
    std::string& why = error != nullptr ? *error : ignored;
    std::error_code exists_error;
    if (!fs::is_directory(tables_folder, exists_error)) {
        why = "no tables folder at " + tables_folder.string();
        return std::nullopt;
    }
    TableContent content;
    for (const fs::path& group_folder : SubFolders(tables_folder)) {
        const std::string group = group_folder.filename().string();
        const std::string group_url = url_prefix + "/" + group + "/";
        const fs::path notice_version = group_folder / (group + "_version.json");
        const fs::path version = group_folder / "version.json";
        // Tested first, so a group with both files is treated as this kind, which has a level of
        // language folders between the group and its archives.
        if (fs::is_regular_file(notice_version, exists_error)) {
            const auto record = ReadJsonObject(notice_version, &why);
            const auto text = record ? FieldText(*record, "version") : std::nullopt;
            if (!text) {
                // Without a record, ReadJsonObject has already explained the failure; writing here
                // would replace that more exact message.
                if (record) {
                    why = notice_version.string() + " has no version";
                }
                return std::nullopt;
            }
            // With prefix "/table", group "notice", language "EN" and version 12, the base is
            // "/table/notice/EN/v.12/".
            for (const fs::path& language : SubFolders(group_folder)) {
                MountArchives(server, language,
                              group_url + language.filename().string() + "/v." + *text + "/",
                              password, content);
            }
        } else if (fs::is_regular_file(version, exists_error)) {
            const auto record = ReadJsonObject(version, &why);
            const auto major = record ? FieldText(*record, "major_version") : std::nullopt;
            const auto minor = record ? FieldText(*record, "minor_version") : std::nullopt;
            if (!major || !minor) {
                if (record) {
                    why = version.string() + " has no major and minor version";
                }
                return std::nullopt;
            }
            // Major 1 and minor 4 give "v1.4/", with no dot after the v, unlike the notice form.
            MountArchives(server, group_folder, group_url + "v" + *major + "." + *minor + "/",
                          password, content);
        }
    }
    // Serves the tree itself, version files included, below the same prefix as the archive URLs.
    server.ServeFolder(url_prefix + "/", tables_folder);
    return content;
}

}  // namespace devserver
