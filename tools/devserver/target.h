#pragma once
// Splitting a request target into its path and decoded query, the way the handlers see it.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct ParsedTarget {
    std::string path;                          // everything before '?', left encoded
    std::map<std::string, std::string> query;  // decoded keys and values; the last repeat wins
};

// A pair whose key or value fails to decode, or whose key is empty, is dropped; a key with no
// '=' gets an empty value.
ParsedTarget ParseTarget(std::string_view target);

}  // namespace devserver
