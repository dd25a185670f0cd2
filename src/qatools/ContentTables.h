#pragma once
// The developer checkers read the game-data tables of a content folder as the game would after a
// download: every registered table file of the folder is written, encrypted, under Table/ of a
// scratch data folder, and the loading pass is run to its end on the current engine.

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <string>

namespace qatools {

// Loads the tables of `content` (a folder laid out like the project's content/, with Tables/)
// through `work`, which becomes the data folder and is the only folder written. False, with
// `error`, when the folder has no tables or the pass did not end.
bool LoadContentTables(const std::filesystem::path& content, const std::filesystem::path& work,
                       std::string* error);

}  // namespace qatools

#endif
