#pragma once
// A developer inventory of the content's animation data and images. The main run, when the
// object carrying the finder starts, makes an instance of every registered template under
// `templateRoot`, collects the skeleton renderers in it (inactive ones included) and writes which
// skeleton data each first appeared in ("UseSkeleton.txt"). The image check, started by hand,
// lists the PNG files under the content folder whose sides are not multiples of four
// ("WrongSize.txt": block-compressed textures need them) or not powers of two
// ("NotBynarySize.txt").
//
// Templates are registered names, not files: the walk treats every name as a file
// "<name>.prefab" in the folders its "/"-separated segments make, walked subfolders first, in
// name order. Images are the files under `contentFolder`, named by their path below it.

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/routine.h"

namespace qatools {

class SpineFinder : public engine::Component {
public:
    // A folder of the template walk: its subfolders by name and its template files in order.
    struct TemplateFolder {
        std::map<std::string, TemplateFolder> folders;
        std::vector<std::string> files;  // asset paths, "<name>.prefab"
    };

    std::vector<std::string> uiPrefabList;
    std::vector<std::string> uiPrefabPathList;
    tsl::ordered_map<std::string, std::string> spinePrefabDic;
    int progressIdx = 0;
    std::vector<std::string> pngPathList;
    std::vector<std::string> pngSizeErrorList;
    std::vector<std::string> notBinarySizeList;

    // Settings. The templates whose names start with this folder ("UI"; empty: all).
    std::string templateRoot;
    // The images' folder (empty: the content root).
    std::filesystem::path contentFolder;
    // Where the three lists go (empty: the data folder).
    std::filesystem::path reportFolder;
    std::mt19937 random{std::random_device{}()};
    // Set when a list could not be written.
    bool failed = false;

    void Start() override;
    engine::Routine CheckStart();
    // The check of one template, by its asset path.
    engine::Routine CheckStart(std::string path);
    void SetPrefabList();
    void FIndDirectory(const TemplateFolder& folder);
    void SetPngList();
    void FindDirectoryPng(const std::filesystem::path& folder);
    // Activates `object` and all its descendants.
    static void SetActive(engine::GameObject* object);
    engine::Routine CheckPng();

    // The registered templates as folders.
    TemplateFolder TemplateTree() const;

private:
    void CheckImage(const std::string& path);
    void WriteList(const std::string& name, const std::vector<std::string>& lines);
    std::filesystem::path ImageFolder() const;
};

}  // namespace qatools

#endif
