#pragma once
// Three developer tools for the wear templates and the wear image files of the content folders:
//   WearPrefabGroupByCountry  audits the per-country wear folders ("Wear_" + the country's name):
//                             every file must belong to a wear of that country (its name holds the
//                             wear's template name); reports files of another country or of none.
//   WearPrefabFixTest         rebuilds the object tree of the wear templates: each becomes an
//                             empty root named after it whose direct children are its layers.
//   WearEraser                lists one brand's template and icon files and can move the brand's
//                             templates, icons and set images into holding folders.
// Every folder is a setting; list files are written whole, replacing an older longer file; a move
// never replaces a file already at its destination (the file stays, with a log line).

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/routine.h"

namespace qatools {

class WearPrefabGroupByCountry : public engine::Component {
public:
    // Settings: the folder holding the country folders.
    std::filesystem::path assetFolder;

    tsl::ordered_map<std::string, int> prefabNameCountryDic;
    tsl::ordered_map<int, std::vector<std::string>> countryPrefabs;
    int finishedAudits = 0;

    void Start() override;
    engine::Routine WearGroupByCountry();
    engine::Routine WearAssetSort(int countryCode, std::vector<std::string> names);
    static std::string GetCountryDir(int countryCode);
};

class WearPrefabFixTest : public engine::Component {
public:
    // Settings: the template names to rebuild (every registered template of a wear folder when
    // empty).
    std::vector<std::string> templateNames;

    std::vector<std::string> objArray;
    std::vector<std::string> prefabList;
    std::vector<std::string> nonChildPrefabList;
    std::vector<std::string> haveChildPrefabList;
    std::vector<engine::GameObject*> rebuilt;
    bool done = false;

    void Start() override;
    engine::Routine CoPrefabSort();
    engine::Routine CoHaveChildPrefabFix();
    engine::Routine CoNonChildPrefabFix();
};

class WearEraser : public engine::Component {
public:
    std::string targetName = "brand";
    int targetBrandID = 3008;
    std::filesystem::path textureIconPath;
    std::filesystem::path textureWearPath;
    std::filesystem::path moveSetPath;
    std::filesystem::path moveWearIconPath;
    std::filesystem::path moveWearPrefabPath;
    std::filesystem::path moveTextPath;
    std::vector<int> targetWearIDList;
    std::vector<int> targetSetIDList;
    bool failed = false;

    void Start() override;
    bool WearDataLissPrefabList();
    bool WearDataLissIconList();
    bool WearPrefabUIDataMove();
    bool WearIconUIDataMove();
    bool SetUIDataMove();

private:
    bool WriteList(const std::string& name, const std::vector<std::string>& lines);
    bool Move(const std::filesystem::path& file, const std::filesystem::path& folder);
    bool MoveByWearTemplate(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace qatools

#endif
