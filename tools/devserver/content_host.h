#pragma once
// The content host's table groups: the published version files and the password-protected
// archives the client downloads, built from a folder of table files.
//
// Layout of the tables folder (the sample one is content/Tables):
//   <group>/version.json            the published version of a group ("major_version",
//                                   "minor_version")
//   <group>/<archive>/              the files of the group's archive "<archive>.zip"
//   notice/notice_version.json      the published version of the notices ("version")
//   notice/<LANG>/<archive>/        the files of one language's notice archive
// What it answers, below `url_prefix`:
//   /<group>/version.json, /notice/notice_version.json and every other file, as they stand
//   /<group>/v<major>.<minor>/<archive>.zip
//   /notice/<LANG>/v.<version>/<archive>.zip
// The archives hold the plain file names of their folder and are built when the server starts
// (at once if it runs), encrypted with `password`. The versions are read when mounting: mount
// again after changing a version file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server.h"

namespace devserver {

struct TableContent {
    // The URL paths of the archives mounted, in the order found.
    std::vector<std::string> archives;
};

// Mounts the tables folder on `server`. Nothing (and `error`) when the folder is missing or a
// group's version file does not read; a group folder without a version file is skipped.
std::optional<TableContent> MountTableContent(Server& server,
                                              const std::filesystem::path& tables_folder,
                                              const std::string& password,
                                              const std::string& url_prefix = "/table",
                                              std::string* error = nullptr);

}  // namespace devserver
