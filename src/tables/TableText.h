#pragma once
// The text lookup for code that shows a text and reads nothing else of the tables. It is
// TableManager::GetString behind a declaration of its own: TableManager.h brings in every table
// record and costs seconds to parse, which a file that only looks up texts should not pay.

#include <string>

namespace TableText {

// The text of `key` in the current language, as TableManager::GetString gives it.
std::string GetString(const std::string& key);

}  // namespace TableText
