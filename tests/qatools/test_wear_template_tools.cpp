// The wear template tools over small folders: the country audit's findings, the template
// rebuild, and the brand's lists (written whole) and moves (never over a file).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/templates.h"
#include "engine/widgets/texture.h"
#include "qatools/WearTemplateTools.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace qatest {
namespace {

namespace fs = std::filesystem;
using namespace qatools;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WearTemplateTools : public support::EngineTest {
protected:
    // With row false the wear exists in the UI table alone, which is how the audit's case of a
    // template without wear data is set up. Calling it again with the same id replaces the earlier
    // values.
    static void Wear(int id, int country, int brand, const std::string& prefab, bool row = true) {
        TableManager& t = TableManager::Instance();
        if (row) {
            t.wearDataDic[id] =
                WearTables::WearData{.id = id, .country_id = country, .brand_id = brand};
        }
        t.wearUIDataDic[id].id = id;
        t.wearUIDataDic[id].wear_prefab = prefab;
    }
};

TEST_F(WearTemplateTools, TheCountryAuditFindsFilesOfAnotherCountryOrOfNoWear) {
    Wear(1, 20000, 0, "coat_a");
    Wear(2, 30000, 0, "coat_a");  // the first wear naming a template decides its country
    Wear(3, 30000, 0, "hat_b");
    Wear(4, 20000, 0, "lost_c", false);
    const fs::path assets = folder.Path() / "assets";
    // The first two files belong to coat_a, whose country 20000 has the folder Wear_Kor, so
    // neither is reported. hat_b belongs to country 30000 and so to Wear_Tha, and lost_c has no
    // wear row at all.
    for (const char* name : {"coat_a_1.png", "coat_a.meta", "hat_b.png", "lost_c.png"}) {
        WriteBytes(assets / "Wear_Kor" / name, "x");
    }
    auto* audit = engine::GameObject::Create("audit")->AddComponent<WearPrefabGroupByCountry>();
    audit->assetFolder = assets;
    // The audits start by themselves once frames run, so the asset folder is set before the first
    // one. All nine have to finish, although Wear_Kor is the only country folder made here.
    ASSERT_TRUE(RunUntil([&] { return audit->finishedAudits == 9; }));
    // Wear 2 names coat_a under country 30000 as well, but wear 1 came first, so the template
    // stays out of the second list.
    EXPECT_EQ(audit->countryPrefabs.at(20000), std::vector<std::string>{"coat_a"});
    EXPECT_EQ(audit->countryPrefabs.at(30000), std::vector<std::string>{"hat_b"});
    EXPECT_TRUE(Logged("WrongCountry (Wear_Kor/hat_b.png belongs in Wear_Tha)"));
    EXPECT_TRUE(Logged("NoData : lost_c.png (Wear_Kor/lost_c.png belongs in temp_wear)"));
    EXPECT_FALSE(Logged("coat_a_1.png"));
    EXPECT_FALSE(Logged("coat_a.meta"));
    EXPECT_TRUE(LoggedLine("[WearTemplateTools] Tha is Start"));
    EXPECT_TRUE(LoggedLine("[WearTemplateTools] Tha is comp"));
    // A country without a folder name of its own gets "Wear_" followed by its number.
    EXPECT_EQ(WearPrefabGroupByCountry::GetCountryDir(12345), "Wear_12345");
}

TEST_F(WearTemplateTools, ATemplateBecomesAnEmptyRootOverItsLayers) {
    engine::Templates::Register("Wear_Kor/wear_a", [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("wear_a", parent);
        for (const char* layer : {"front", "back"}) {
            engine::GameObject::Create(layer, root)->AddComponent<engine::Texture>();
        }
        return root;
    });
    engine::Templates::Register("Wear_Kor/wear_b", [](engine::GameObject* parent) {
        return engine::GameObject::Create("wear_b", parent);
    });
    auto* fix = engine::GameObject::Create("fix")->AddComponent<WearPrefabFixTest>();
    // One template with layers, one without, and one outside the wear folders. The last is never
    // registered and must turn up in neither list.
    fix->templateNames = {"Wear_Kor/wear_a", "Wear_Kor/wear_b", "UI/page"};
    ASSERT_TRUE(RunUntil([&] { return fix->done; }));
    EXPECT_EQ(fix->haveChildPrefabList, std::vector<std::string>{"Wear_Kor/wear_a"});
    EXPECT_EQ(fix->nonChildPrefabList, std::vector<std::string>{"Wear_Kor/wear_b"});
    ASSERT_EQ(fix->rebuilt.size(), 1u);
    engine.RunFrames(1);
    engine::GameObject* root = fix->rebuilt.front();
    // The new root carries the full registered name, not the "wear_a" that the factory gave its
    // object. The layers keep their names and their order.
    EXPECT_EQ(root->Name(), "Wear_Kor/wear_a");
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(0)->Name(), "front");
    EXPECT_EQ(root->Child(1)->Name(), "back");
}

TEST_F(WearTemplateTools, TheBrandsListsAreWrittenWholeAndItsFilesMovedOnce) {
    const fs::path wears = folder.Path() / "wear", icons = folder.Path() / "icon";
    // Only brand_prefab_1 should be listed: the ui and UI variants and the .meta file are left out
    // although they carry the brand's name, and the last file does not carry it.
    for (const char* name : {"brand_prefab_1", "brand_prefab_ui", "brand_prefab_UI",
                             "brand_prefab.meta", "other_prefab_2"}) {
        WriteBytes(wears / name, "x");
    }
    for (const char* name : {"brand_icon_1.png", "brand_icon_1.png.meta", "set_a.png",
                             "set_a_big.png", "coat_z_icon.png"}) {
        WriteBytes(icons / name, "x");
    }
    const fs::path text = folder.Path() / "moved";
    // The old text is longer than the new list, so writing over it without truncating would leave
    // its tail behind and fail the comparison.
    WriteBytes(text / "WearDataLissPrefabList.txt", "an older list, longer than the new one\n");
    auto* eraser = engine::GameObject::Create("eraser")->AddComponent<WearEraser>();
    eraser->targetName = "brand";
    eraser->textureWearPath = wears;
    eraser->textureIconPath = icons;
    eraser->moveTextPath = text;
    eraser->moveSetPath = folder.Path() / "sets";
    eraser->moveWearIconPath = folder.Path() / "wearicons";
    // The lists are written within this one frame, so the name and all the paths must be set on
    // the component before it.
    engine.RunFrames(1);
    EXPECT_EQ(FileText(text / "WearDataLissPrefabList.txt"), "brand_prefab_1\n");
    EXPECT_EQ(FileText(text / "WearDataLissIconList.txt"), "brand_icon_1.png\n");

    TableManager& t = TableManager::Instance();
    Wear(7, 20000, 3008, "coat_z");
    // Both sets name the same two pictures. Once they are moved for one set, the other finds them
    // gone from the icon folder, and the move must still count as a success.
    for (const int set : {41, 42}) {
        t.wearSetDataDic[set].id = set;
        t.wearSetDataDic[set].brand_id = 3008;
        t.wearSetUIDataDic[set].set_icon = "set_a";
        t.wearSetUIDataDic[set].set_collection = "set_a_big";
    }
    ASSERT_TRUE(eraser->SetUIDataMove());
    EXPECT_TRUE(fs::exists(folder.Path() / "sets" / "set_a.png"));
    EXPECT_TRUE(fs::exists(folder.Path() / "sets" / "set_a_big.png"));
    // A file of the same name already waits at the target, so the move has to return false, leave
    // that file's content alone and keep the source where it was.
    WriteBytes(folder.Path() / "wearicons" / "coat_z_icon.png", "already there");
    EXPECT_FALSE(eraser->WearIconUIDataMove());
    EXPECT_EQ(FileText(folder.Path() / "wearicons" / "coat_z_icon.png"), "already there");
    EXPECT_TRUE(fs::exists(icons / "coat_z_icon.png"));
    // Wear 7 is picked by its brand id 3008, which the test never sets on the eraser. It is listed
    // even though its icon could not be moved.
    EXPECT_EQ(eraser->targetWearIDList, std::vector<int>{7});
}

}  // namespace
}  // namespace qatest
