// The resource manager: folder and naming rules, the caches keyed by kind and name, the texture
// getters' refusals and misses, wear and prop templates, fonts and the asset-package step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "content_fixture.h"
#include "core/ResourceManager.h"
#include "engine/assets.h"
#include "engine/templates.h"
#include "engine/widgets/texture.h"
#include "room/UIPropCtrl.h"
#include "tables/TableManager.h"

namespace {

using engine::AssetKind;
using engine::Assets;
using engine::GameObject;

// A template whose root is named `rootName`, so a test can tell which template it got.
void RegisterNamed(const std::string& path, const std::string& rootName) {
    // The lambda holds its own copy of rootName, so the registered factory stays usable after this
    // function and the caller's string are gone.
    engine::Templates::Register(
        path, [rootName](GameObject* parent) { return GameObject::Create(rootName, parent); });
}

// Learns a template's root name by building a copy without a parent and destroying it again, so
// the check leaves no object in the scene. An empty result means Instantiate gave null, so
// comparing with a non-empty name also checks that the template exists.
std::string RootNameOf(const engine::Template& found) {
    GameObject* copy = found.Instantiate(nullptr);
    if (copy == nullptr) {
        return {};
    }
    // Copied out before Destroy, because the object must not be read afterwards.
    std::string name = copy->Name();
    engine::Destroy(copy);
    return name;
}

// Here rm is the process-wide instance and not an object of the test, so whatever a test loads
// stays in the manager's caches. Within a test, Clear() is what empties them.
class ResourceManagerTest : public coretest::ContentTest {
protected:
    ResourceManager& rm = ResourceManager::Instance();

    // Where a texture of `name` (below the content root, without ".png") was read from.
    std::string Expected(const std::string& name) const {
        // The extension is appended to the text and not set through the path, so a name with a dot
        // of its own keeps it: "Image/Brand/look.v2" becomes "look.v2.png" and not "look.png".
        return (Assets::ContentRoot() / (name + ".png")).string();
    }
};

TEST_F(ResourceManagerTest, InitLogsAndThePackageStepCompletesInItsFirstStep) {
    // The test body has not called the manager yet, so the Init line must come from setting it up.
    EXPECT_TRUE(Logged("[ResourceManager] ResourceManager Init"));
    EXPECT_FALSE(rm.isCompletedLoad);

    // No frame is run between this call and the checks, so a handle that is no longer running
    // means that the routine reached its end inside StartRoutine.
    const engine::RoutineHandle step = rm.StartRoutine(rm.LoadAssetbundle());

    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(rm.isCompletedLoad);
    EXPECT_EQ(rm.downloadFileSize, 0u);
    EXPECT_FALSE(rm.isCatchedError);
}

// ---- UI templates ----

TEST_F(ResourceManagerTest, UiTemplatesOfTheSameNameInTwoKindsAreTwoCacheEntries) {
    // Both templates share the last path part and differ only in the folder of their kind. A cache
    // keyed by name alone would return "popup" for the second request.
    RegisterNamed("UI/Popup/UIShared", "popup");
    RegisterNamed("UI/Components/UIShared", "component");

    const engine::Template popup = rm.CreateUIObject(eUIType::Popup, "UIShared");
    const engine::Template component = rm.CreateUIObject(eUIType::Components, "UIShared");

    EXPECT_EQ(RootNameOf(popup), "popup");
    EXPECT_EQ(RootNameOf(component), "component");
    // Asked again after the component was cached, to show that the second entry did not replace
    // the first.
    EXPECT_EQ(RootNameOf(rm.CreateUIObject(eUIType::Popup, "UIShared")), "popup");
}

TEST_F(ResourceManagerTest, UiTemplateIsCachedUntilClearWhileTheUncachedLoaderAsksEachTime) {
    RegisterNamed("UI/Page/UILobby", "lobby");
    // This call fills the cache. Once the path is unregistered, the engine can no longer supply
    // the template, so a later hit can only come from the manager.
    ASSERT_TRUE(rm.CreateUIObject(eUIType::Page, "UILobby"));
    engine::Templates::Unregister("UI/Page/UILobby");

    EXPECT_EQ(RootNameOf(rm.CreateUIObject(eUIType::Page, "UILobby")), "lobby");
    // This loader goes past the cache and so finds nothing, although CreateUIObject still answers
    // for the same kind and name.
    EXPECT_FALSE(rm.LoadAssetBundleUIObject(eUIType::Page, "UILobby"));

    // Clearing drops the cached template, so the next request reaches the engine and fails. The
    // logged line carries the bare name, without the kind's folder.
    rm.Clear();
    EXPECT_FALSE(rm.CreateUIObject(eUIType::Page, "UILobby"));
    EXPECT_TRUE(Logged("Resoure Load Error. Path:UILobby"));
}

TEST_F(ResourceManagerTest, UiTemplateWithAnEmptyNameOrMissingIsEmptyWithItsLine) {
    // An empty name has an error text of its own, different from the one for a template that is
    // not found.
    EXPECT_FALSE(rm.CreateUIObject(eUIType::Popup, ""));
    EXPECT_TRUE(Logged("UI Object create Error. Name:"));

    EXPECT_FALSE(rm.CreateUIObject(eUIType::UIPrefabs, "UIShareDetail"));
    EXPECT_TRUE(Logged("Resoure Load Error. Path:UIShareDetail"));

    // Registering the template after the failed request makes the same request succeed, so a UI
    // template miss must not be stored in the cache.
    RegisterNamed("UI/UIPrefabs/UIShareDetail", "share");
    EXPECT_EQ(RootNameOf(rm.CreateUIObject(eUIType::UIPrefabs, "UIShareDetail")), "share");
}

// ---- Textures ----

TEST_F(ResourceManagerTest, AnImageAndAnIconOfTheSameNameEachLoadTheirOwnFile) {
    // The two files differ in size, so the widths 4 and 2 tell which one each getter read.
    WriteTexture("Image/shared", 4, 4);
    WriteTexture("Icon_Other/shared", 2, 2);

    const auto image = rm.GetImageTexture("shared");
    const auto icon = rm.GetOtherIconTexture("shared", true);

    ASSERT_TRUE(image && icon);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(icon->Width(), 2);
    // Compares the handles and not the pixels: the second request must return the very object that
    // the first one loaded.
    EXPECT_EQ(rm.GetImageTexture("shared"), image);
    EXPECT_EQ(rm.GetOtherIconTexture("shared", true), icon);
}

TEST_F(ResourceManagerTest, CachedTextureIsLoadedOnceUntilClear) {
    WriteTexture("BG/bg_lobby");
    const auto first = rm.GetBGTexture("bg_lobby", true);
    ASSERT_TRUE(first);
    // There are two caches, the manager's and the one in Assets. Emptying only the second makes
    // IsCached a probe: it turns true again only if the manager goes back to Assets for this
    // texture.
    Assets::ClearCache();

    EXPECT_EQ(rm.GetBGTexture("bg_lobby", true), first);
    EXPECT_FALSE(Assets::IsCached(AssetKind::Texture, "BG/bg_lobby"));  // not read again

    // With false the getter skips the manager's entry and loads through Assets, which fills the
    // asset cache again and gives a different object from the first.
    const auto uncached = rm.GetBGTexture("bg_lobby", false);
    EXPECT_TRUE(Assets::IsCached(AssetKind::Texture, "BG/bg_lobby"));
    EXPECT_NE(uncached, first);

    // Both caches are emptied. Without the second call, the entry left by the uncached load would
    // make the last IsCached check pass even if nothing had been read again.
    rm.Clear();
    Assets::ClearCache();
    const auto afterClear = rm.GetBGTexture("bg_lobby", true);
    EXPECT_NE(afterClear, first);
    EXPECT_TRUE(Assets::IsCached(AssetKind::Texture, "BG/bg_lobby"));
}

TEST_F(ResourceManagerTest, RefusedNamesAndMissesLogTheirTextAndAreNotCached) {
    // The background getter refuses "0" as well as the empty name. Both refusals write the same
    // text, hence the count of two.
    EXPECT_FALSE(rm.GetBGTexture("0", true));
    EXPECT_FALSE(rm.GetOtherIconTexture("", true));
    EXPECT_EQ(CountLogged("Texture Name is null"), 2u);

    // The story and icon getters refuse only the empty name: "0" is a name like any other.
    WriteTexture("Character/standing/0");
    WriteTexture("Icon_Other/0");
    EXPECT_TRUE(rm.GetStoryTexture("0", false, true));
    EXPECT_TRUE(rm.GetOtherIconTexture("0", true));

    // One getter call whose file does not exist yet, the text it must log, and the file that makes
    // the same call succeed afterwards.
    struct Miss {
        std::function<ResourceManager::TexturePtr()> get;
        std::string line;
        std::string file;
    };
    // The wording of a miss depends on the getter. The brand row also shows that the log keeps the
    // name as given, "bag.png", while the file is looked up without the extension.
    const std::vector<Miss> misses = {
        {[&] { return rm.GetBGTexture("nope", true); },
         "Resoure Load Error. Type:Texture Name:nope", "BG/nope"},
        {[&] { return rm.GetStoryTexture("nope", true, true); },
         "Resoure Load Error. Type:Texture Name:nope", "Character/popup/nope"},
        {[&] { return rm.GetOtherIconTexture("gone", true); }, "OtherIcon gone Is Empty",
         "Icon_Other/gone"},
        {[&] { return rm.GetImageTexture("gone"); }, "Image gone Is Empty", "Image/gone"},
        {[&] { return rm.GetEtcImageTexture("gone"); }, "Image/Etc gone Is Empty",
         "Image/Etc/gone"},
        {[&] { return rm.GetBrandExhibitionProductImg("bag.png"); }, "Image/Brand/bag.png Is Empty",
         "Image/Brand/bag"},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.line);
        // The first two rows expect the same text, so the second would pass on the first one's
        // line if the log were not emptied here.
        lines.clear();
        EXPECT_FALSE(miss.get());
        EXPECT_TRUE(Logged(miss.line));
        WriteTexture(miss.file);
        EXPECT_TRUE(miss.get()) << "a miss must not be remembered";
    }
}

TEST_F(ResourceManagerTest, MissingWearIconIsLoggedOnceAndRememberedAsMissing) {
    EXPECT_FALSE(rm.GetWearIconTexture("wear_icon_1"));
    EXPECT_EQ(CountLogged("can not found icon wear : wear_icon_1"), 1u);

    // The file exists now, yet the getter still gives empty and the count stays at one: the
    // missing icon itself is cached. This is the reverse of the getters in the test above, which
    // try again after a miss.
    WriteTexture("Icon_Wear/wear_icon_1");
    EXPECT_FALSE(rm.GetWearIconTexture("wear_icon_1"));
    EXPECT_EQ(CountLogged("can not found icon wear"), 1u);

    // Clearing also forgets remembered misses, so the file written above is found at last.
    rm.Clear();
    EXPECT_TRUE(rm.GetWearIconTexture("wear_icon_1"));
}

TEST_F(ResourceManagerTest, GettersBuildTheirNamesAndFolders) {
    struct Case {
        std::string file;  // what the getter must read, below the content root
        std::function<ResourceManager::TexturePtr()> get;
    };
    // Numbers are padded to a minimum width: skill card 0 becomes "00000000" and vehicle 7 becomes
    // "0007", while teammate 12345 keeps its five digits. Ambassador levels share pictures with
    // odd numbers: 0 gives 1, 4 gives 3, 5 gives 5, 8 gives 7 and 12 gives 9, whereas the badge
    // uses 12 unchanged. Free and total sapphire lead to the same base name. For brand images only
    // the last extension is removed, so "look.v2.png" reads "look.v2".
    const std::vector<Case> cases = {
        {"Icon_Other/common_hud_sapphire_icon",
         [&] { return rm.GetWealthIcon(eWealthType::free_sapphire, eIconSize::icon); }},
        {"Icon_Other/common_hud_sapphire_small",
         [&] { return rm.GetWealthIcon(eWealthType::total_sapphire, eIconSize::small); }},
        {"Icon_Other/common_hud_princessCoin_middle",
         [&] { return rm.GetWealthIcon(eWealthType::princess_coin, eIconSize::middle); }},
        {"Icon_Other/vip_rank_3_middle", [&] { return rm.GetVIPIcon(3, eIconSize::middle); }},
        {"Icon_Other/Icon_Skill/skillcard_00000000", [&] { return rm.GetSkillCardImage(0); }},
        {"Icon_Other/Icon_Skill/skillcard_10010001",
         [&] { return rm.GetSkillCardImage(10010001); }},
        {"Icon_Other/Icon_Tier/tier_rank_2_icon",
         [&] { return rm.GetTierTexture(2, eIconSize::icon); }},
        {"Icon_Other/Icon_Dispatch/vehicle_0007_icon",
         [&] { return rm.GetDispatchItemIcon(eDispatchItem::vehicle, 7, eIconSize::icon); }},
        {"Icon_Other/Icon_Dispatch/teammate_12345_small",
         [&] { return rm.GetDispatchItemIcon(eDispatchItem::teammate, 12345, eIconSize::small); }},
        {"Icon_Other/Icon_Ambassador/amb_level_1", [&] { return rm.GetAmbassadorLevelIcon(0); }},
        {"Icon_Other/Icon_Ambassador/amb_level_3", [&] { return rm.GetAmbassadorLevelIcon(4); }},
        {"Icon_Other/Icon_Ambassador/amb_level_5", [&] { return rm.GetAmbassadorLevelIcon(5); }},
        {"Icon_Other/Icon_Ambassador/amb_level_7", [&] { return rm.GetAmbassadorLevelIcon(8); }},
        {"Icon_Other/Icon_Ambassador/amb_level_9", [&] { return rm.GetAmbassadorLevelIcon(12); }},
        {"Icon_Other/Icon_Ambassador/badge_name_12", [&] { return rm.GetAmbassadorBagdeIcon(12); }},
        {"Icon_Other/frienskill_hungary_icon", [&] { return rm.GetFriendBonusIcon(4); }},
        {"Icon_Other/Icon_Emoticon/emoticon_31", [&] { return rm.GetChatEmoticon(31); }},
        {"Icon_Other/Icon_Country/flag_kr", [&] { return rm.GetCountryIcon("flag_kr"); }},
        {"Icon_Other/Icon_Deco/frame_01", [&] { return rm.GetDecoFrameTexure("frame_01"); }},
        {"Image/Event_SeasonPass/Seasonpass_title_3", [&] { return rm.GetSeasonpassTitle(3); }},
        {"Image/Event_Gacha/lucky_event_BG_8", [&] { return rm.GetEventLukcyShopBackground(8); }},
        {"Image/CreationTheater/theatre_cover_5_middle",
         [&] { return rm.GetTheatreImg(5, eIconSize::middle); }},
        {"Image/Brand/bag", [&] { return rm.GetBrandExhibitionProductImg("bag.png"); }},
        {"Image/Brand/look.v2", [&] { return rm.GetBrandExhibitionProductImg("look.v2.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteTexture(c.file);
        const auto texture = c.get();
        // A missing texture ends the whole test here, because the next line reads through the
        // handle. The trace names the row that failed.
        ASSERT_TRUE(texture);
        // The path is compared because a non-empty texture alone would not show which file it came
        // from.
        EXPECT_EQ(texture->Path().string(), Expected(c.file));
    }
}

TEST_F(ResourceManagerTest, NamesWithoutAnIconGiveEmpty) {
    // This id has no picture name, and the getter returns before any load. The none wealth type
    // below does reach the loader, with an empty name, and so logs the refusal.
    EXPECT_FALSE(rm.GetFriendBonusIcon(2));
    EXPECT_FALSE(Logged("Texture Name is null"));  // no load at all

    EXPECT_FALSE(rm.GetWealthIcon(eWealthType::none, eIconSize::icon));
    EXPECT_TRUE(Logged("Texture Name is null"));

    lines.clear();
    // The small size is reported as wrong for a theatre image, but the getter still goes on to
    // load the "_small" file. Both the texture and the log line are expected.
    WriteTexture("Image/CreationTheater/theatre_cover_5_small");
    EXPECT_TRUE(rm.GetTheatreImg(5, eIconSize::small));
    EXPECT_TRUE(Logged("wrong size : small"));
}

TEST_F(ResourceManagerTest, BrandProductImageIsCachedUnderTheNameAsGiven) {
    WriteTexture("Image/Brand/bag");
    const auto withExtension = rm.GetBrandExhibitionProductImg("bag.png");
    ASSERT_TRUE(withExtension);
    // With the asset cache empty, getting the same object again proves that the manager kept it
    // under "bag.png".
    Assets::ClearCache();

    EXPECT_EQ(rm.GetBrandExhibitionProductImg("bag.png"), withExtension);
    const auto bare = rm.GetBrandExhibitionProductImg("bag");
    EXPECT_NE(bare, withExtension);  // another key, so loaded again
    // Two keys and two objects, but one file: removing the extension affects the path that is read
    // and not the cache key.
    EXPECT_EQ(bare->Path(), withExtension->Path());
}

// ---- Icons from the tables ----

class ResourceTablesTest : public ResourceManagerTest {
protected:
    // Puts a few rows into the shared TableManager before each test body runs. The tests below
    // depend on these ids and on the ids left out, such as 999 and 4040, which stand for unknown
    // entries.
    ResourceTablesTest() {
        TableManager& tables = TableManager::Instance();
        tables.itemUIDataDic[5] = {5, "item5_large", "item5_middle", "item5_icon", ""};
        // Reached through GetNameBox(0), which looks up its picture in the item rows.
        tables.itemUIDataDic[71001] = {71001, "tag_large", "tag_middle", "tag_icon", ""};
        TableManager::WearUIData wear;
        wear.id = 1001;
        wear.wear_icon = "icon_1001";
        tables.wearUIDataDic[1001] = wear;
        // Bounds that turn a club's number into a mascot grade: 4 gives grade 1, 6 gives grade 2
        // and 10 gives grade 3, so reaching the second bound is enough.
        tables.clubData.club_mascot_grade_1 = 5;
        tables.clubData.club_mascot_grade_2 = 10;
        // The second value is the emblem type, which decides the file name: 1 uses the icon form,
        // 2 the frame form, and 3 has no name at all.
        tables.clubEmblemDataDic[7] = {7, 1, 0, 0};
        tables.clubEmblemDataDic[8] = {8, 2, 0, 0};
        tables.clubEmblemDataDic[9] = {9, 3, 0, 0};
        TableManager::MyspacePropClient chair;
        chair.id = 3001;
        chair.prop_prefab = "chair";
        chair.icon_image = "chair_icon";
        chair.middle_image = "chair_middle";
        tables.myspacePropClientDic[3001] = chair;
    }
};

TEST_F(ResourceTablesTest, ItemWearAndNameBoxIconsComeFromTheUiRows) {
    WriteTexture("Icon_Other/item5_large");
    WriteTexture("Icon_Other/item5_icon");
    WriteTexture("Icon_Other/tag_middle");
    WriteTexture("Icon_Wear/icon_1001");

    // Asking for the small size is expected to give the row's large picture.
    EXPECT_EQ(rm.GetItemIcon(5, eIconSize::small)->Path().string(),
              Expected("Icon_Other/item5_large"));
    EXPECT_EQ(rm.GetItemIcon(5, eIconSize::icon)->Path().string(),
              Expected("Icon_Other/item5_icon"));
    EXPECT_EQ(rm.GetNameBox(0, eIconSize::middle)->Path().string(),
              Expected("Icon_Other/tag_middle"));
    EXPECT_EQ(rm.GetWearIcon(1001)->Path().string(), Expected("Icon_Wear/icon_1001"));

    // An unknown wear id returns before any texture is asked for, while an unknown item id passes
    // an empty name on and gets the refusal text. The wear check has to come first, since the item
    // call writes the very line it must not find.
    EXPECT_FALSE(rm.GetWearIcon(999));
    EXPECT_FALSE(Logged("Texture Name is null"));
    EXPECT_FALSE(rm.GetItemIcon(999, eIconSize::icon));
    EXPECT_TRUE(Logged("Texture Name is null"));
}

TEST_F(ResourceTablesTest, ClubEmblemAndMascotNamesFollowTheEmblemTypeAndMascotGrade) {
    WriteTexture("Icon_Other/Icon_Club/club_emblem_icon_7_2");
    WriteTexture("Icon_Other/Icon_Club/club_emblem_frame_8");
    // For emblem 7 the number 6 selects grade 2, giving "club_emblem_icon_7_2". Emblem 8 is a
    // frame, and its name carries only the id, so the grade plays no part.
    EXPECT_TRUE(rm.GetClubEmblemIcon(7, 6));
    EXPECT_TRUE(rm.GetClubEmblemIcon(8, 6));

    // Type 3 leaves the name empty after the folder, which is why the log shows "Icon_Club/" with
    // nothing behind it.
    EXPECT_FALSE(rm.GetClubEmblemIcon(9, 6));
    EXPECT_TRUE(Logged("OtherIcon Icon_Club/ Is Empty"));

    RegisterNamed("Animation/club/club_mascot_3_1", "grade1");
    RegisterNamed("Animation/club/club_lobby_mascot_3_3", "lobby3");
    RegisterNamed("Animation/club/clubranking_pet_3", "ranking");
    // The first argument is the mascot in the name and the second one picks the grade: 3 and 4
    // lead to "club_mascot_3_1", 3 and 10 to "club_lobby_mascot_3_3". The ranking page uses a name
    // without a grade.
    EXPECT_EQ(RootNameOf(rm.LoadClubMascotModel(3, 4)), "grade1");
    EXPECT_EQ(RootNameOf(rm.LoadClubMascotModelMainPage(3, 10)), "lobby3");
    EXPECT_EQ(RootNameOf(rm.LoadClubMascotModelRankingPage(3)), "ranking");
}

TEST_F(ResourceTablesTest, PropCopyCarriesAPropCtrlAndItsTemplateIsCached) {
    // The template has no UIPropCtrl, so the manager has to add it to the copy. The "shadow" child
    // without a texture comes before "picture", so taking the pivot's first child would not find
    // the right object for tex.
    engine::Templates::Register("Prop/chair", [](GameObject* parent) {
        GameObject* root = GameObject::Create("chair", parent);
        GameObject* pivot = GameObject::Create("pivot", root);
        GameObject::Create("shadow", pivot);
        GameObject::Create("picture", pivot)->AddComponent<engine::Texture>();
        root->GetTransform().localPosition = {5.0f, 7.0f};
        return root;
    });
    GameObject* room = GameObject::Create("room");

    UIPropCtrl* ctrl = rm.GetMyspacePropCtrl(3001, room);

    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->Owner()->Parent(), room);
    // The template's own offset must survive being placed under the room.
    EXPECT_FLOAT_EQ(ctrl->Owner()->GetTransform().localPosition.x, 5.0f);
    ASSERT_TRUE(ctrl->pivot);
    EXPECT_EQ(ctrl->pivot->Name(), "pivot");
    ASSERT_TRUE(ctrl->tex);
    EXPECT_EQ(ctrl->tex->Owner()->Name(), "picture");

    engine::Templates::Unregister("Prop/chair");
    // The template is gone from the engine, so this second copy can only be built from the cached
    // one. A null parent is allowed and leaves the copy without a parent.
    UIPropCtrl* again = rm.GetMyspacePropCtrl(3001, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Owner()->Parent(), nullptr);
    EXPECT_FALSE(rm.GetMyspacePropPrefab(3001));  // the uncached loader asks the engine again

    EXPECT_EQ(rm.GetMyspacePropCtrl(4040, room), nullptr);
}

TEST_F(ResourceTablesTest, PropTexturesAreCachedByPathMissesTooAndAnUnknownPropIsEmpty) {
    // Asked before the file exists, so that the miss is what gets cached.
    EXPECT_FALSE(rm.GetMyspacePropIcon(3001));
    WriteTexture("Icon_Prop/chair_icon");
    EXPECT_FALSE(rm.GetMyspacePropIcon(3001));  // the miss is remembered

    // Written before its first request, and under another path, so the remembered icon miss does
    // not affect it.
    WriteTexture("Icon_Prop/chair_middle");
    EXPECT_EQ(rm.GetMyspacePropMiddle(3001)->Path().string(), Expected("Icon_Prop/chair_middle"));

    EXPECT_FALSE(rm.GetMyspacePropIcon(4040));
    EXPECT_FALSE(rm.GetMyspacePropImg(4040));
    // Each getter logs the unknown id for itself, which makes two lines for the two calls.
    EXPECT_EQ(CountLogged("Resoure Load Error. Prop id:4040"), 2u);
}

// ---- Wear templates ----

TEST_F(ResourceManagerTest, WearFolderOfEachCountry) {
    EXPECT_EQ(ResourceManager::WearFolder(eCorvenaCountry::Kor), "Wear_Kor");
    EXPECT_EQ(ResourceManager::WearFolder(eCorvenaCountry::Usa), "Wear_Usa");
    EXPECT_EQ(ResourceManager::WearFolder(eCorvenaCountry::Mem), "Wear_Mem");
    EXPECT_EQ(ResourceManager::WearFolder(eCorvenaCountry::Lab), "Wear_Lab");
    // Corvena has no folder of its own and shares the Lab one, and so does a value that matches no
    // named country.
    EXPECT_EQ(ResourceManager::WearFolder(eCorvenaCountry::Corvena), "Wear_Lab");
    EXPECT_EQ(ResourceManager::WearFolder(static_cast<eCorvenaCountry>(123)), "Wear_Lab");
}

TEST_F(ResourceManagerTest, MannequinIsAnActiveCopyAtTheSceneRoot) {
    // Registered under Wear_Lab because the request below is for Corvena, which maps to that
    // folder. The root starts inactive, so an active result shows that the manager switched the
    // copy on.
    engine::Templates::Register("Wear_Lab/dress_01", [](GameObject* parent) {
        GameObject* root = GameObject::Create("dress_01", parent);
        root->SetActive(false);  // as saved in the editor
        return root;
    });

    GameObject* copy = rm.CreateObject_Mannequin(eCorvenaCountry::Corvena, "dress_01", true);

    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), nullptr);

    lines.clear();
    // The name "0" quietly gives null, while an empty name gives null and logs an error. The log
    // is emptied first so that it can be checked for complete silence.
    EXPECT_EQ(rm.CreateObject_Mannequin(eCorvenaCountry::Kor, "0", true), nullptr);
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(rm.CreateObject_Mannequin(eCorvenaCountry::Kor, "", true), nullptr);
    EXPECT_TRUE(Logged("Object create Error. Type:Kor Path:"));

    // A missing prefab writes two lines, one with the folder path that was tried and one with the
    // country and the name.
    EXPECT_EQ(rm.CreateObject_Mannequin(eCorvenaCountry::Tha, "none_01", true), nullptr);
    EXPECT_TRUE(Logged("wear prefab not found :Wear_Tha/none_01"));
    EXPECT_TRUE(Logged("Resoure Load Error. Country:Tha PrefName:none_01"));
}

TEST_F(ResourceManagerTest, CachedWearTemplatesAreKeptByCountryFolderAndName) {
    // The same prefab name in two countries, so a cache keyed by name alone would hand out the
    // Korean top twice.
    RegisterNamed("Wear_Kor/top_01", "korean top");
    RegisterNamed("Wear_Tha/top_01", "thai top");

    GameObject* korean = rm.CreateObject_Mannequin(eCorvenaCountry::Kor, "top_01", true);
    GameObject* thai = rm.CreateObject_Mannequin(eCorvenaCountry::Tha, "top_01", true);
    ASSERT_TRUE(korean && thai);
    EXPECT_EQ(korean->Name(), "korean top");
    EXPECT_EQ(thai->Name(), "thai top");

    engine::Templates::Unregister("Wear_Kor/top_01");
    GameObject* cached = rm.CreateObject_Mannequin(eCorvenaCountry::Kor, "top_01", true);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->Name(), "korean top");
    // Passing false skips the cached template and asks the engine, which no longer has it, so the
    // result is null while the call above still succeeds.
    EXPECT_EQ(rm.CreateObject_Mannequin(eCorvenaCountry::Kor, "top_01", false), nullptr);
}

// ---- Fonts ----

TEST_F(ResourceManagerTest, DefaultFontsLoadOnceAndSurviveClearAndSceneSwitches) {
    Assets::SetContentRoot(RUNWAY_CONTENT_DIR);  // the fonts the app ships
    ResourceManager::RegisterFontTemplates();
    // Taken before loading, so that the later comparison counts only the font objects, whatever
    // else the owner already holds.
    const size_t childrenBefore = rm.Owner()->ChildCount();

    rm.LoadDefaultFont();

    // Holds pointers to the manager's fields, pairing each UIFont with the font it has to use, so
    // the loop reads the fields themselves.
    const std::vector<std::pair<const engine::Ref<UIFont>*, const ResourceManager::FontPtr*>>
        pairs = {{&rm.uiFontNotoSans, &rm.fontNotoSans},
                 {&rm.uiFontNotoSerif, &rm.fontNotoSerif},
                 {&rm.uiFontSUITRegular, &rm.fontSUITRegular},
                 {&rm.uiFontSUITMedium, &rm.fontSUITMedium},
                 {&rm.uiFontSUITBold, &rm.fontSUITBold},
                 {&rm.uiFontSUITLight, &rm.fontSUITLight},
                 {&rm.uiFontSUITHeavy, &rm.fontSUITHeavy},
                 {&rm.uiFontSUITThin, &rm.fontSUITThin},
                 {&rm.uiFontSUITSemiBold, &rm.fontSUITSemiBold},
                 {&rm.uiFontSUITExtraBold, &rm.fontSUITExtraBold},
                 {&rm.uiFontSUITExtraLight, &rm.fontSUITExtraLight}};
    for (const auto& [uiFont, font] : pairs) {
        ASSERT_TRUE(*uiFont);
        ASSERT_TRUE(*font);
        // The font objects hang under the manager's own object and not in a scene, and the scene
        // switch below must leave them there.
        EXPECT_EQ((*uiFont)->Owner()->Parent(), rm.Owner());
        EXPECT_EQ((*uiFont)->DynamicFont(), *font);
    }
    EXPECT_EQ(rm.fontNotoSans->family, "Noto Sans CJK KR");
    EXPECT_EQ(rm.uiFontSUITBold->Owner()->Name(), "SUIT-Bold");
    EXPECT_EQ(rm.Owner()->ChildCount(), childrenBefore + 11);

    // Repeats the load, clears the caches and switches scenes in a row. The child count must still
    // be eleven above the start: a higher number would mean a second set of fonts, a lower one
    // that some were lost.
    rm.LoadDefaultFont();
    rm.Clear();
    engine.RegisterScene("Login", [] {});
    engine.LoadScene("Login");
    engine.RunFrames(1);

    EXPECT_EQ(rm.Owner()->ChildCount(), childrenBefore + 11);
    EXPECT_TRUE(rm.uiFontNotoSans);
    EXPECT_TRUE(rm.uiFontSUITExtraLight);
}

TEST_F(ResourceManagerTest, MissingFontTemplatesLeaveTheFontsUnsetSoALaterCallLoadsThem) {
    Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
    // The font files are in place but no font template is registered yet, so the load fails at the
    // template and logs its path.
    rm.LoadDefaultFont();
    EXPECT_FALSE(rm.uiFontNotoSans);
    EXPECT_TRUE(Logged("Font/NotoSansCJKkr-M"));

    ResourceManager::RegisterFontTemplates();
    // A failed load must not count as done: the fields are still unset, so this second call tries
    // again and fills them.
    rm.LoadDefaultFont();
    EXPECT_TRUE(rm.uiFontNotoSans);
    EXPECT_TRUE(rm.fontSUITThin);
}

}  // namespace
