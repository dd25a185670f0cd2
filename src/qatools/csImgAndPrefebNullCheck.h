#pragma once
// The wear art checker: asks the resource layer for the template and the icon of every wear the
// wear UI table lists and reports those that do not load ("nullIcon.txt", "nullPrefab.txt"); can
// restore wear texture files from a backup folder for a list of name fragments; and carries three
// smaller checks: templates no table row names, icons without an image file, and a dated copy of
// the two lists. Every folder is a setting; nothing is written outside `reportFolder` but the
// restored files themselves (into `textureFolder`, or `fallbackFolder` when that move fails).

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/routine.h"
#include "tables/TableManager.h"

namespace qatools {

class csImgAndPrefebNullCheck : public engine::Component {
public:
    std::vector<std::string> nullPrefab;
    std::vector<int> nullPrefabID;
    std::vector<std::string> nullIcon;
    std::vector<int> nullIconID;
    // Name fragments of the texture files to restore; after a restore, those no file matched.
    std::vector<std::string> noBackupFile;
    std::vector<std::string> movePrefabFile;
    tsl::ordered_map<int, WearTables::WearUIData> dicWearUI;
    std::string FILE_NAME = "Test.txt";

    // Settings.
    std::filesystem::path reportFolder;
    std::filesystem::path backupFolder;
    std::filesystem::path textureFolder;
    std::filesystem::path fallbackFolder;
    // Where the icon pictures are, under the content root.
    std::filesystem::path iconFolder;
    // Set when a routine ended on a file it could not write, move or read.
    bool failed = false;

    void StartIconPrefabCheck();
    // One wear a frame; writes both reports, logs "CheckComp" and destroys its own object.
    engine::Routine WearPrefabAndIconNullCheck();
    // The restore.
    engine::Routine NullCheck();
    engine::Routine WearNameLoadAndIconPrefabNullCheck();
    engine::Routine NotFoundWearData();
    void IconMissMatch();

    // The wear templates' folders NotFoundWearData looks in, in its order.
    static const std::vector<std::string>& WearTemplateFolders();

private:
    bool WriteReport(const std::string& name, const std::vector<std::string>& lines);
    // Moves `file` into the fallback folder under a number-prefixed name no file holds yet.
    bool MoveToFallback(const std::filesystem::path& file);
};

}  // namespace qatools

#endif
