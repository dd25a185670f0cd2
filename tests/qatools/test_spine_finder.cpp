// The animation data and image finder over a few registered templates and a folder of pictures:
// the walk's order, the skeleton data listed once each, the size lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/renderer_component.h"
#include "engine/templates.h"
#include "qatools/SpineFinder.h"
#include "support/engine_harness.h"

namespace qatest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::MeshRenderer;
using qatools::SpineFinder;

// A template whose root is named `root` and carries a renderer of `rootData` (none when empty),
// with one inactive child carrying `childData`.
void Register(const std::string& name, const std::string& root, const std::string& rootData,
              const std::string& childData) {
    engine::Templates::Register(name, [=](GameObject* parent) {
        GameObject* object = GameObject::Create(root, parent);
        if (!rootData.empty()) {
            object->AddComponent<MeshRenderer>(rootData);
        }
        GameObject* child = GameObject::Create("skeleton", object);
        child->SetActive(false);
        child->AddComponent<MeshRenderer>(childData);
        return object;
    });
}

// The first bytes of a PNG file of that size: all the image check reads.
std::string PngHead(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (uint32_t word : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class SpineFinderTest : public support::EngineTest {
protected:
    SpineFinder* Finder(const std::string& root) {
        auto* finder = GameObject::Create("finder")->AddComponent<SpineFinder>();
        finder->templateRoot = root;
        finder->reportFolder = folder.Path();
        finder->random.seed(7);
        return finder;
    }
    std::string Report(const std::string& name) { return ReadBytes(folder.Path() / name); }
};

TEST_F(SpineFinderTest, ListsEachSkeletonOnceWithTheTemplateItWasFirstMetIn) {
    Register("UI/A/PopupOne", "PopupOne", "skel_a", "skel_b");  // the root's is met twice
    Register("UI/B/PopupTwo", "PopupTwo", "", "skel_a");
    Register("UI/Z/Last", "Last", "", "");  // a renderer without data
    Register("UI/Mid", "Mid", "skel_c", "skel_c");
    Register("UI/odd.prefab", "Odd", "", "skel_d");
    Register("Wear/Other", "Other", "skel_e", "skel_e");  // outside the root
    SpineFinder* finder = Finder("UI");
    engine.RunFrames(1);
    // Subfolders first, each folder's own templates after them.
    EXPECT_EQ(finder->uiPrefabPathList,
              (std::vector<std::string>{"UI/A/PopupOne.prefab", "UI/B/PopupTwo.prefab",
                                        "UI/Z/Last.prefab", "UI/Mid.prefab",
                                        "UI/odd.prefab.prefab"}));
    EXPECT_EQ(finder->uiPrefabList,
              (std::vector<std::string>{"PopupOne", "PopupTwo", "Last", "Mid", "odd"}));

    // Every instance waits at least half a second; none is left behind.
    engine.AdvanceSeconds(0.4);
    EXPECT_FALSE(LoggedLine("[SpineFinder] Done"));
    engine.AdvanceSeconds(2.5);
    EXPECT_TRUE(LoggedLine("[SpineFinder] Done"));
    EXPECT_EQ(finder->progressIdx, 5);
    EXPECT_EQ(finder->Owner()->ChildCount(), 0u);

    ASSERT_EQ(finder->spinePrefabDic.size(), 4u);
    const std::string first = finder->spinePrefabDic.at("skel_a");
    EXPECT_TRUE(first == "PopupOne" || first == "PopupTwo") << first;
    EXPECT_EQ(finder->spinePrefabDic.at("skel_b"), "PopupOne");
    EXPECT_EQ(finder->spinePrefabDic.at("skel_c"), "Mid");
    EXPECT_EQ(finder->spinePrefabDic.at("skel_d"), "Odd");
    std::string expected;
    for (const auto& [data, instance] : finder->spinePrefabDic) {
        expected += data + "\t" + instance + "\n";
    }
    EXPECT_EQ(Report("UseSkeleton.txt"), expected);
}

TEST_F(SpineFinderTest, NoTemplatesWriteAnEmptyListAtOnceAndAVanishedOneStillEndsTheRun) {
    Finder("Nothing");
    engine.RunFrames(1);
    EXPECT_TRUE(LoggedLine("[SpineFinder] Done"));
    EXPECT_TRUE(fs::exists(folder.Path() / "UseSkeleton.txt"));
    EXPECT_EQ(Report("UseSkeleton.txt"), "");

    Register("Tmp/Gone", "Gone", "skel", "");
    SpineFinder* finder = Finder("Tmp");
    engine.RunFrames(1);
    engine::Templates::Unregister("Tmp/Gone");
    engine.AdvanceSeconds(3.0);
    EXPECT_TRUE(Logged("no template at Tmp/Gone.prefab"));
    EXPECT_EQ(finder->progressIdx, 1);
    EXPECT_EQ(CountLogged("[SpineFinder] Done"), 2u);
}

TEST_F(SpineFinderTest, SetActiveWakesTheWholeTree) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    GameObject* leaf = GameObject::Create("leaf", child);
    root->SetActive(false);
    child->SetActive(false);
    leaf->SetActive(false);
    SpineFinder::SetActive(root);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(SpineFinderTest, TheImageCheckSortsPicturesByTheTwoSizeRules) {
    const fs::path pictures = folder.Path() / "pictures";
    WriteBytes(pictures / "a" / "b" / "wide.png", PngHead(100, 60));  // fours, not twos
    WriteBytes(pictures / "a" / "square.png", PngHead(64, 128));      // both hold
    WriteBytes(pictures / "odd.png", PngHead(30, 32));                // neither
    WriteBytes(pictures / "broken.png", "not a picture");
    WriteBytes(pictures / "upper.PNG", PngHead(3, 3));  // not a ".png" file
    WriteBytes(pictures / "notes.txt", "x");
    SpineFinder* finder = Finder("Nothing");
    finder->contentFolder = pictures;
    finder->StartRoutine(finder->CheckPng());
    EXPECT_TRUE(LoggedLine("[SpineFinder] Start"));
    engine.RunFrames(2);
    EXPECT_EQ(finder->pngPathList,
              (std::vector<std::string>{"a/b/wide.png", "a/square.png", "broken.png", "odd.png"}));
    EXPECT_EQ(Report("WrongSize.txt"), "broken.png\nodd.png\n");
    EXPECT_EQ(Report("NotBynarySize.txt"), "a/b/wide.png\nodd.png\n");
    EXPECT_EQ(CountLogged("[SpineFinder] Done"), 2u);  // the main run's and the image check's
}

}  // namespace
}  // namespace qatest
