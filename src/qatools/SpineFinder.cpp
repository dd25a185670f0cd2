/*
 * Takes stock of content in two separate runs that each end in text reports. The main run turns
 * registered template names into a folder tree, flattens the tree into path lists, starts one
 * routine per path, and waits for a shared counter to reach the list's size before it writes the
 * skeleton report. The image run walks a folder on disk, reads the header of each PNG file and
 * sorts the paths into two lists. Results gather in the component's public lists, which are only
 * appended to here.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/SpineFinder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/assets.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/renderer_component.h"
#include "engine/templates.h"

namespace qatools {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTag = "SpineFinder";
constexpr std::string_view kTemplateExtension = ".prefab";

// Every occurrence of `part` taken out of `text`.
std::string Without(std::string text, std::string_view part) {
    // The search resumes where the last cut was made, so "a.prefab.prefab" becomes "a.prefab" and
    // then "a". `part` must not be empty: an empty match erases nothing and the loop would not
    // end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

struct PngSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size in a PNG file's header; nothing when the file does not start as a PNG file does.
std::optional<PngSize> ReadPngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Twenty-four bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type,
    // 4 of width and 4 of height. A shorter or unopened file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return std::nullopt;
    }
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
        std::string_view(reinterpret_cast<const char*>(head.data()) + 12, 4) != "IHDR") {
        return std::nullopt;
    }
    // PNG stores numbers with the high byte first, so the bytes 0, 0, 1, 0 give 256 on any
    // machine.
    const auto word = [&head](size_t at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
               (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
    };
    return PngSize{word(16), word(20)};
}

bool PowerOfTwo(uint32_t n) {
    // A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 leaves 64. Zero would pass
    // the bit test, hence its own check.
    return n != 0 && (n & (n - 1)) == 0;
}

// The entries of `folder` of one kind, by name.
std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
    std::vector<fs::path> found;
    std::error_code ec;
    // A folder that cannot be opened yields an empty list here, not an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (folders ? entry.is_directory(ec) : entry.is_regular_file(ec)) {
            found.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting is what keeps the image reports in a stable
    // order.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

void SpineFinder::Start() {
    StartRoutine(CheckStart());
}

// ---- the template walk ----

SpineFinder::TemplateFolder SpineFinder::TemplateTree() const {
    TemplateFolder root;
    // The added slash keeps the match to whole segments: root "UI" takes "UI/Main" but not
    // "UIOld/Main".
    const std::string prefix = templateRoot.empty() ? std::string() : templateRoot + "/";
    for (const std::string& name : engine::Templates::Names()) {
        if (!name.starts_with(prefix)) {
            continue;
        }
        TemplateFolder* folder = &root;
        size_t from = prefix.size();
        // With root "UI", "UI/Shop/Main" starts at 3, finds the slash at 7, enters "Shop" and goes
        // on from 8. No slash is left, so the full name is filed there as "UI/Shop/Main.prefab".
        for (size_t slash = name.find('/', from); slash != std::string::npos;
             slash = name.find('/', from)) {
            folder = &folder->folders[name.substr(from, slash - from)];
            from = slash + 1;
        }
        folder->files.push_back(name + std::string(kTemplateExtension));
    }
    return root;
}

void SpineFinder::SetPrefabList() {
    FIndDirectory(TemplateTree());
}

void SpineFinder::FIndDirectory(const TemplateFolder& folder) {
    for (const auto& [name, below] : folder.folders) {
        FIndDirectory(below);
    }
    for (const std::string& path : folder.files) {
        if (!path.ends_with(kTemplateExtension)) {
            continue;
        }
        // Both lists grow together, so one index names the same template in each:
        // "UI/Shop/Main.prefab" here, "Main" in the other.
        uiPrefabPathList.push_back(path);
        const size_t slash = path.rfind('/');
        uiPrefabList.push_back(
            Without(slash == std::string::npos ? path : path.substr(slash + 1), kTemplateExtension));
    }
}

void SpineFinder::SetActive(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    object->SetActive(true);
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        SetActive(object->Child(i));
    }
}

// ---- the main run ----

engine::Routine SpineFinder::CheckStart() {
    SetPrefabList();
    progressIdx = 0;
    for (const std::string& path : uiPrefabPathList) {
        StartRoutine(CheckStart(path));
    }
    // Each routine must add exactly one to the counter on whichever path it leaves by, or this
    // wait does not end.
    while (progressIdx != static_cast<int>(uiPrefabPathList.size())) {
        co_await engine::NextFrame{};
    }
    std::vector<std::string> lines;
    for (const auto& [data, instance] : spinePrefabDic) {
        lines.push_back(data + "\t" + instance);
    }
    WriteList("UseSkeleton.txt", lines);
    engine::Log::Warning(kTag, "Done");
}

// The path is taken by value so that the routine owns its copy across the waits.
engine::Routine SpineFinder::CheckStart(std::string path) {
    // Random delays spread the instances over about two seconds instead of creating them all at
    // once.
    const float delay = std::uniform_real_distribution<float>(0.01f, 1.9f)(random);
    co_await engine::WaitForSeconds{delay};
    const std::string name = path.substr(0, path.size() - kTemplateExtension.size());
    engine::GameObject* instance = engine::Templates::Instantiate(name, Owner());
    if (instance == nullptr) {
        // A template gone since the walk still counts as checked, or the run would never end.
        engine::Log::Warning(kTag, "no template at " + path);
        ++progressIdx;
        co_return;
    }
    SetActive(instance);
    co_await engine::WaitForSeconds{0.5f};
    co_await engine::NextFrame{};
    std::vector<engine::MeshRenderer*> renderers = instance->GetComponents<engine::MeshRenderer>();
    instance->GetComponentsInChildren(renderers, true);
    for (const engine::MeshRenderer* renderer : renderers) {
        const std::string& data = renderer->SkeletonDataName();
        // The first instance to get here is the one recorded. As the delays are random, a skeleton
        // shared by several templates may be listed under a different one, and in a different
        // place, on the next run.
        if (!data.empty() && !spinePrefabDic.contains(data)) {
            spinePrefabDic.emplace(data, instance->Name());
        }
    }
    co_await engine::NextFrame{};
    engine::Destroy(instance);
    ++progressIdx;
}

// ---- the image check ----

fs::path SpineFinder::ImageFolder() const {
    return contentFolder.empty() ? engine::Assets::ContentRoot() : contentFolder;
}

void SpineFinder::SetPngList() {
    FindDirectoryPng(ImageFolder());
}

void SpineFinder::FindDirectoryPng(const fs::path& folder) {
    for (const fs::path& below : Entries(folder, true)) {
        FindDirectoryPng(below);
    }
    for (const fs::path& file : Entries(folder, false)) {
        if (file.extension() == ".png") {
            // Stored relative to ImageFolder() with forward slashes; CheckImage joins the same
            // folder back on, so the setting must not change in between.
            pngPathList.push_back(file.lexically_relative(ImageFolder()).generic_string());
        }
    }
}

void SpineFinder::CheckImage(const std::string& path) {
    const std::optional<PngSize> size = ReadPngSize(ImageFolder() / path);
    if (!size) {
        engine::Log::Warning(kTag, "not a PNG picture: " + path);
        pngSizeErrorList.push_back(path);
        return;
    }
    // The two tests are independent: 100x64 fails only the second, 2x2 only the first, and 64x30
    // both.
    if (size->width % 4 != 0 || size->height % 4 != 0) {
        pngSizeErrorList.push_back(path);
    }
    if (!PowerOfTwo(size->width) || !PowerOfTwo(size->height)) {
        notBinarySizeList.push_back(path);
    }
}

engine::Routine SpineFinder::CheckPng() {
    engine::Log::Info(kTag, "Start");
    SetPngList();
    co_await engine::NextFrame{};
    for (const std::string& path : pngPathList) {
        CheckImage(path);
    }
    WriteList("WrongSize.txt", pngSizeErrorList);
    WriteList("NotBynarySize.txt", notBinarySizeList);
    engine::Log::Info(kTag, "Done");
}

void SpineFinder::WriteList(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    const fs::path folder = reportFolder.empty() ? engine::DataFolder::Get() : reportFolder;
    std::string error;
    if (!engine::WriteFileAtomically(folder / name, text, &error)) {
        engine::Log::Error(kTag, name + " not written: " + error);
        // Stays set once raised; a later successful write does not lower it.
        failed = true;
    }
}

}  // namespace qatools

#endif
