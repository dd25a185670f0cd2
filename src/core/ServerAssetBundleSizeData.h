#pragma once
// The server's size of one asset package (GET /v1/file_size), kept by DataManager per kind.

#include <cstdint>
#include <string>

struct ServerAssetBundleSizeData {
    int id = 0;
    int d_type = 0;          // 1 for the packages the client keeps
    std::string f_type;      // the package's kind name
    std::uint64_t size = 0;  // bytes
};
