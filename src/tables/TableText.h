#pragma once
// The text lookup for code that shows a text and reads nothing else of the tables. It is
// TableManager::GetString behind a declaration of its own: TableManager.h brings in every table
// record and costs seconds to parse, which a file that only looks up texts should not pay.
//
// Text(key) is the one short form the pages fill their labels with: a file keeps no copy of its
// own, which a unity batch would find defined twice and so give that file a batch to itself.

#include <string>

namespace TableText {

// The text of `key` in the current language, as TableManager::GetString gives it.
std::string GetString(const std::string& key);

}  // namespace TableText

// The text of `key` in the current language: TableText::GetString, by its short name.
inline std::string Text(const std::string& key) { return TableText::GetString(key); }
