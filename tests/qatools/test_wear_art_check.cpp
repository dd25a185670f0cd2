// The wear art checker over the sample content (clean) and over a small content folder with
// planted faults; its restore, which never overwrites a file; and its two small checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets.h"
#include "engine/templates.h"
#include "qatools/ContentTables.h"
#include "qatools/csImgAndPrefebNullCheck.h"
#include "runway/content_dir.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/WearTemplates.h"

namespace qatest {
namespace {

namespace fs = std::filesystem;
using qatools::csImgAndPrefebNullCheck;

// Binary mode keeps line ends as they were written, so the expected texts can be compared byte for
// byte. A file that cannot be opened reads as an empty string, just like an empty one.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WearArtCheck : public support::EngineTest {
protected:
    // Tests here point the static Assets at a content root. The reset runs after each test, even
    // one stopped by a failed ASSERT, so the next does not start from that root.
    void TearDown() override { engine::Assets::Reset(); }

    // Each call makes a new object and component that report into the test's own folder, so a
    // second checker in the same test writes to the same report paths as the first.
    csImgAndPrefebNullCheck* Checker() {
        auto* check = engine::GameObject::Create("art")->AddComponent<csImgAndPrefebNullCheck>();
        check->reportFolder = folder.Path();
        return check;
    }
    // The component is gone once its check is over, and that is the end this waits for. The Ref is
    // taken before the start so that even an early finish is noticed, and the raw pointer must not
    // be used afterwards. A failed ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void RunMainCheck(csImgAndPrefebNullCheck* check) {
        engine::Ref<csImgAndPrefebNullCheck> alive(check);
        check->StartIconPrefabCheck();
        ASSERT_TRUE(RunUntil([&] { return !alive; }));
    }
    // The UI row is always written, the wear row only on request. Country 20000 is the one whose
    // templates are registered under Wear_Kor/ in these tests.
    static void Row(int id, std::string prefab, std::string icon, bool inWearTable = true) {
        TableManager& t = TableManager::Instance();
        WearTables::WearUIData ui;
        ui.id = id;
        ui.wear_prefab = std::move(prefab);
        ui.wear_icon = std::move(icon);
        t.wearUIDataDic[id] = ui;
        if (inWearTable) {
            t.wearDataDic[id] = WearTables::WearData{.id = id, .country_id = 20000};
        }
    }
    // Only the registered name matters to the checks; the object that the factory makes is called
    // "wear" whatever the template.
    static void Template(const std::string& name) {
        engine::Templates::Register(name, [](engine::GameObject* parent) {
            return engine::GameObject::Create("wear", parent);
        });
    }
};

TEST_F(WearArtCheck, EverySampleWearHasItsTemplateAndIcon) {
    std::string error;
    ASSERT_TRUE(qatools::LoadContentTables(RUNWAY_CONTENT_DIR, folder.Path() / "data", &error))
        << error;
    // With no rows the check would have nothing to report, and the empty reports below would prove
    // nothing.
    ASSERT_FALSE(TableManager::Instance().wearUIDataDic.empty());
    engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
    // The templates have to be registered before the check starts, or every sample wear would
    // count as having none.
    for (const char* templates : {"Templates/wear_templates", "Templates/deco_templates",
                                  "Templates/brandzone_templates", "Templates/room_templates"}) {
        WearTemplates::Register(templates);
    }
    csImgAndPrefebNullCheck* check = Checker();
    check->iconFolder = fs::path(RUNWAY_CONTENT_DIR) / "Icon_Wear";
    ASSERT_NO_FATAL_FAILURE(RunMainCheck(check));
    EXPECT_EQ(FileText(folder.Path() / "nullIcon.txt"), "");
    EXPECT_EQ(FileText(folder.Path() / "nullPrefab.txt"), "");
    EXPECT_TRUE(LoggedLine("[csImgAndPrefebNullCheck] CheckComp"));
}

TEST_F(WearArtCheck, PlantedMissingTemplatesAndIconsAreReportedIdsFirst) {
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content / "Icon_Wear");
    fs::copy_file(fs::path(RUNWAY_CONTENT_DIR) / "Icon_Wear" / "icon_wear_501.png",
                  content / "Icon_Wear" / "ok_icon.png");
    engine::Assets::SetContentRoot(content);
    Template("Wear_Kor/ok_wear");
    Row(1, "ok_wear", "ok_icon");
    Row(2, "lost_wear", "lost_icon");
    Row(3, "ok_wear", "lost_icon_3");
    Row(4, "lost_wear_4", "lost_icon_4", false);  // not in the wear table: a log line only
    csImgAndPrefebNullCheck* check = Checker();
    ASSERT_NO_FATAL_FAILURE(RunMainCheck(check));
    // Row 2 lacks both icon and template, row 3 only its icon. So the ids 2 and 3 come first, then
    // the two icon names in the same order, while the template report holds row 2 alone.
    EXPECT_EQ(FileText(folder.Path() / "nullIcon.txt"), "2\n3\nlost_icon\nlost_icon_3\n");
    EXPECT_EQ(FileText(folder.Path() / "nullPrefab.txt"), "2\nlost_wear\n");
    EXPECT_TRUE(LoggedLine("[csImgAndPrefebNullCheck] WearId : 4"));
}

TEST_F(WearArtCheck, TemplatesWithoutARowAndIconsWithoutAPicture) {
    const fs::path icons = folder.Path() / "icons";
    WriteBytes(icons / "ok_icon.png", "x");
    WriteBytes(icons / "other.jpg", "x");
    Template("Wear_Kor/ok_wear");
    Template("Wear_Kor/orphan_wear");
    Template("Wear_Kor/orphan_wear_UI");
    Template("Wear_Mem/not_a_wear_folder");
    Row(1, "ok_wear", "ok_icon");
    Row(2, "ok_wear", "other");
    Row(3, "gone", "other");
    csImgAndPrefebNullCheck* check = Checker();
    check->iconFolder = icons;
    check->IconMissMatch();
    // Rows 2 and 3 both name "other", which exists only as a .jpg. The name is written once for
    // each row, not once for each icon.
    EXPECT_EQ(FileText(folder.Path() / "IconMissMatch.txt"), "other\nother\n");
    engine::RoutineHandle run = check->StartRoutine(check->NotFoundWearData());
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
    // Of the four templates, ok_wear has a row, the _UI one and the one under Wear_Mem are passed
    // over, and orphan_wear remains. Row 3's missing template "gone" is no finding here, as this
    // check goes from templates to rows.
    EXPECT_EQ(FileText(folder.Path() / "DataMissMatch.txt"), "orphan_wear\n");
}

// The restore moves every file an entry names once, lists what it moved and what it could not
// find, and sends a file the texture folder already has to the fallback folder under a name no
// file there holds, even when every number is taken.
TEST_F(WearArtCheck, TheRestoreNeverOverwritesAFile) {
    const fs::path backup = folder.Path() / "backup";
    const fs::path textures = folder.Path() / "textures";
    const fs::path fallback = folder.Path() / "fallback";
    for (const char* name : {"coat_a.png", "coat_b.png", "coat_c.png", "hat.png"}) {
        WriteBytes(backup / name, std::string("backup ") + name);
    }
    WriteBytes(textures / "hat.png", "kept");
    // Takes the names 0hat.png to 99hat.png, so that a plain number in front of the name finds no
    // free place.
    for (int n = 0; n < 100; ++n) {
        WriteBytes(fallback / (std::to_string(n) + "hat.png"), "taken");
    }
    csImgAndPrefebNullCheck* check = Checker();
    check->backupFolder = backup;
    check->textureFolder = textures;
    check->fallbackFolder = fallback;
    // Entries are parts of file names: "coat_" fits three backup files yet is listed once, "hat"
    // meets a file already in the texture folder, and "scarf" fits none.
    check->noBackupFile = {"coat_", "hat", "scarf"};
    engine::RoutineHandle run = check->StartRoutine(check->NullCheck());
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
    EXPECT_FALSE(check->failed);
    EXPECT_EQ(FileText(folder.Path() / "MoveFile.txt"), "coat_\nhat\n");
    EXPECT_EQ(FileText(folder.Path() / "BackUpFileEmpty.txt"), "scarf\n");
    EXPECT_EQ(FileText(textures / "coat_b.png"), "backup coat_b.png");
    EXPECT_EQ(FileText(textures / "hat.png"), "kept");
    int taken = 0, moved = 0;
    // The files are told apart by content because the name given to the moved one is left open. A
    // hundred "taken" texts show that none was overwritten, and a single backup text shows that
    // the hat arrived once.
    for (const auto& entry : fs::directory_iterator(fallback)) {
        const std::string text = FileText(entry.path());
        taken += text == "taken";
        moved += text == "backup hat.png";
    }
    EXPECT_EQ(taken, 100);
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(LoggedLine("[csImgAndPrefebNullCheck] IsDone"));

    // A checker with no folders and no entries still has to finish, and both lists must read empty
    // although the run before left lines in them.
    csImgAndPrefebNullCheck* empty = Checker();
    engine::RoutineHandle none = empty->StartRoutine(empty->NullCheck());
    ASSERT_TRUE(RunUntil([&] { return !none.IsRunning(); }));
    EXPECT_EQ(FileText(folder.Path() / "MoveFile.txt"), "");
    EXPECT_EQ(FileText(folder.Path() / "BackUpFileEmpty.txt"), "");
}

}  // namespace
}  // namespace qatest
