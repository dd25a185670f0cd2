// The small runtime components: the wait cache, the utility object, ranges, asset-folder
// constants, the gallery-permission check, and the download size prompt.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/AutoRestorePoolObject.h"
#include "core/CommonType.h"
#include "core/GameManager.h"
#include "core/PermissionChecker.h"
#include "core/Range.h"
#include "core/SceneBase.h"
#include "core/UtilityFunc.h"
#include "core/Utils.h"
#include "core/YieldReturnManager.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/platform/photo_gallery.h"
#include "engine/platform/platform.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "lobby/GameTemplates.h"
#include "lobby/LobbyServices.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupAssetBundleDownload.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIRootLayers.h"

namespace {

using ::testing::ElementsAre;

// Exercises small runtime helpers, some as plain function calls and the rest against a running
// test engine. The engine tests share one fixture that registers templates and services and builds
// the UI layers, and two further fixtures build on it by adding a current scene, since their
// subjects open popups. RuntimeScene exists so that a test can choose the scene type and make
// itself the current scene in one call. Time moves only when a test runs frames or advances
// seconds, so the checks before and after such a call separate immediate effects from delayed
// ones.
class RuntimeScene : public SceneBase {
public:
    void Become(eSceneType type) {
        m_eCurScene = type;
        GameManager::Instance().SetCurScene(this);
    }
};

// The constructor registers templates and services before it creates the UI layers. As a base
// class it finishes before a derived fixture's constructor starts, so uiRoot can already be used
// there.
class RuntimeComponentTest : public support::EngineTest {
protected:
    RuntimeComponentTest() {
        GameTemplates::Register();
        LobbyServices::Register();
        uiRoot = UIRootLayers::Create();
    }

    engine::UIRoot* uiRoot = nullptr;
};

TEST(YieldReturnManagerTest, WaitsAreSharedByWholeMilliseconds) {
    // The addresses are compared, not just the durations: 0.5 and 0.5004 seconds both come to 500
    // whole milliseconds and share one object, while 0.501 comes to 501 and gets its own. The
    // reference is held over later calls, so adding an entry must not move or replace an existing
    // one.
    const engine::WaitForSeconds& half = YieldReturnManager::waitForSeconds(0.5f);
    EXPECT_EQ(&half, &YieldReturnManager::waitForSeconds(0.5004f));
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    // 0.4 ms comes to zero whole milliseconds, so a very short wait turns into a wait of zero
    // seconds.
    EXPECT_FLOAT_EQ(YieldReturnManager::waitForSeconds(0.0004f).seconds, 0.0f);
    EXPECT_NE(&half, &YieldReturnManager::waitForSeconds(0.501f));
    EXPECT_EQ(&YieldReturnManager::waitForEndOfFrame(), &YieldReturnManager::waitForEndOfFrame());
}

TEST(RangeTest, BothEndsAreIncluded) {
    const Range range(3, 5);
    EXPECT_FALSE(range.IsIncluded(2));
    EXPECT_TRUE(range.IsIncluded(3));
    EXPECT_TRUE(range.IsIncluded(5));
    EXPECT_FALSE(range.IsIncluded(6));
}

TEST(CommonTypeTest, AssetFolders) {
    EXPECT_EQ(CommonType::ASSET_PATH_FX, "Assets/AssetBundleResources/Fx/");
    EXPECT_EQ(CommonType::ASSET_PATH_ICON_SET, "Assets/AssetBundleResources/Icon_Wear/SetIcon/");
    EXPECT_EQ(CommonType::GetAssetPathChapter(3, 0), "Assets/AssetBundleResources/Chapter3/");
    // The second argument has no effect on the folder: 0 and 7 give the same path for chapter 3.
    EXPECT_EQ(CommonType::GetAssetPathChapter(3, 7), "Assets/AssetBundleResources/Chapter3/");
    EXPECT_EQ(CommonType::APP_STORE_URL, "");
}

TEST(UtilityFuncTest, CalcRemainderKeepsTheSignOfTheNumber) {
    // A zero divisor gives the number back unchanged, where a bare integer % would be undefined.
    EXPECT_EQ(UtilityFunc::CalcRemainder(7, 0), 7);
    // Division cuts toward zero, so -7 = 3 * -2 - 1 leaves -1. In the next case 7 = -3 * -2 + 1
    // leaves 1, so the divisor's sign does not matter.
    EXPECT_EQ(UtilityFunc::CalcRemainder(-7, 3), -1);
    EXPECT_EQ(UtilityFunc::CalcRemainder(7, -3), 1);
    EXPECT_EQ(UtilityFunc::CalcRemainder(5, -1), 0);
    EXPECT_EQ(UtilityFunc::getEucKrString("한글"), "한글");
}

TEST_F(RuntimeComponentTest, UtilityInstanceIsFoundOrMadeAndGoesWithItsScene) {
    UtilityFunc& first = UtilityFunc::Inst();
    EXPECT_EQ(first.Owner()->Name(), "UtilityFunc");
    // The first call made the object, and this one must find it again, or the spawn list would be
    // split between two instances.
    EXPECT_EQ(&UtilityFunc::Inst(), &first);
    EXPECT_FALSE(first.Owner()->KeptAcrossScenes());
    EXPECT_TRUE(first.AddSpawnList("fx_star"));
    // A name already in the list is refused with false and not stored twice, which the one-element
    // check below confirms.
    EXPECT_FALSE(first.AddSpawnList("fx_star"));
    EXPECT_THAT(first.spawnList, ElementsAre("fx_star"));
    EXPECT_TRUE(first.IsExistSpawnList("fx_star"));
    first.ClearSpawnList();
    EXPECT_FALSE(first.IsExistSpawnList("fx_star"));

    // The spawn list belongs to the object, so it is lost along with it. Once the frame has run,
    // the reference first must not be used, which is why the last check asks for the instance
    // again.
    engine::Destroy(first.Owner());
    engine.RunFrames(1);
    EXPECT_TRUE(UtilityFunc::Inst().spawnList.empty());
}

TEST_F(RuntimeComponentTest, HierarchyOperationsIncludeTheRootAndHiddenObjects) {
    auto make = [](const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent);
    };
    // The tree is root with children a and keep, and b below a. Hiding a puts b under an inactive
    // parent, so finding b shows that the search does not skip hidden branches.
    engine::GameObject* root = make("root", nullptr);
    engine::GameObject* a = make("a", root);
    engine::GameObject* b = make("b", a);
    a->SetActive(false);
    make("keep", root);

    EXPECT_EQ(UtilityFunc::GetChildObj(root, "root", false), root);
    EXPECT_EQ(UtilityFunc::GetChildObj(root, "b", false), b);
    // With true the name may match in part: "ee" is found inside "keep". With false, as above, the
    // full name is given.
    EXPECT_EQ(UtilityFunc::GetChildObj(root, "ee", true)->Name(), "keep");
    EXPECT_EQ(UtilityFunc::GetChildObj(root, "zz", true), nullptr);

    UtilityFunc::ActivateAll(root);
    EXPECT_TRUE(a->ActiveSelf());
    // The root is not exempt: its name is not "keep", so its own flag is cleared. The kept child
    // retains its own flag even though its parent is now hidden.
    UtilityFunc::DeActivateChildren("keep", root);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(root->FindChild("keep")->ActiveSelf());
    UtilityFunc::ActivateAll(root);

    // The root's own name keeps the root; everything else below it goes.
    UtilityFunc::DestroyAllChild("root", root);
    // Destroyed children leave the hierarchy when the frame runs, so they are counted only
    // afterwards.
    engine.RunFrames(1);
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_FALSE(root->IsDestroying());
    // No object is called "other", so the root goes too. The flag is read before another frame
    // runs, while the pointer is still valid.
    UtilityFunc::DestroyAllChild("other", root);
    EXPECT_TRUE(root->IsDestroying());
}

TEST_F(RuntimeComponentTest, EffectPoolHandsOutAHiddenCopyOrMakesAParkingOne) {
    engine::Templates::Register("Fx/fx_spark", [](engine::GameObject* parent) {
        engine::GameObject* root = engine::GameObject::Create("fx_spark", parent);
        root->AddComponent<engine::ParticleSystem>()->duration = 2.0f;
        return root;
    });
    // The pool is not passed to any call below; its name is what ties it to the effects, so the
    // name must stay exactly this.
    engine::GameObject* pool = engine::GameObject::Create("EffectPool");
    UtilityFunc& utility = UtilityFunc::Inst();
    const engine::Template spark = engine::Templates::Get("Fx/fx_spark");

    // Nothing pooled and nothing passed in: a new copy, named like the template.
    engine::GameObject* object = nullptr;
    engine::GameObject* fresh = utility.GetEffectPoolObject(spark, object);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "fx_spark");
    // The template adds only a particle system, so the restore component must have been put on the
    // copy by GetEffectPoolObject.
    auto* restore = fresh->GetComponent<AutoRestorePoolObject>();
    ASSERT_NE(restore, nullptr);

    // It parks itself under the pool once its particles' duration has passed.
    engine.RunFrames(1);
    // The template's duration is 2.0 seconds, so 2.1 is just past it.
    engine.AdvanceSeconds(2.1);
    EXPECT_EQ(fresh->Parent(), pool);
    EXPECT_FALSE(fresh->ActiveSelf());
    // Parking also switches the component off; handing the copy out again switches it back on,
    // which starts a new countdown.
    EXPECT_FALSE(restore->Enabled());

    // The hidden copy is handed out again, shown, and restarts.
    engine::GameObject* again = nullptr;
    EXPECT_EQ(utility.GetEffectPoolObject(spark, again), fresh);
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_TRUE(restore->Enabled());
    EXPECT_TRUE(fresh->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // One child means that no second copy was made, and that the reused effect stays under the
    // pool while it is in use.
    EXPECT_EQ(pool->ChildCount(), 1u);

    // Without a name the root alone is parked; a plain object is destroyed.
    UtilityFunc::RestorePoolObject("", fresh);
    EXPECT_FALSE(fresh->ActiveSelf());
    // This object has neither the restore component nor the pool as its parent, so it is not kept
    // for reuse.
    engine::GameObject* plain = engine::GameObject::Create("plain");
    UtilityFunc::RestorePoolObject("", plain);
    EXPECT_TRUE(plain->IsDestroying());
}

TEST_F(RuntimeComponentTest, AnEffectWithoutParticlesOrDurationParksOnItsFirstFrame) {
    engine::GameObject* pool = engine::GameObject::Create("EffectPool");
    engine::GameObject* effect = engine::GameObject::Create("fx_plain");
    // There is no particle system to supply a duration, so there is nothing to wait for. Two
    // frames are enough for the effect to hide itself and move under the pool.
    effect->AddComponent<AutoRestorePoolObject>();
    engine.RunFrames(2);
    EXPECT_EQ(effect->Parent(), pool);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(RuntimeComponentTest, DocumentsPathIsBesideTheDataFolder) {
    // The last path component is cut off and Texts put in its place: a data folder /x/Data would
    // give /x/Texts/a.txt.
    const std::string data = engine::DataFolder::Get().string();
    EXPECT_EQ(UtilityFunc::pathForDocumentsFile("a.txt"),
              data.substr(0, data.find_last_of('/')) + "/Texts/a.txt");
}

// Sets up a lobby scene and its page before each test, so that the popup for a denied permission
// has a screen to open over.
class PermissionCheckerTest : public RuntimeComponentTest {
protected:
    PermissionCheckerTest() {
        scene = engine::GameObject::Create("Scene")->AddComponent<RuntimeScene>();
        scene->Become(eSceneType::MainLobby);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    }
    engine::LocalPermissions& Permissions() {
        // A cast to a reference throws std::bad_cast if the platform uses another implementation,
        // so a wrong setup stops the test at once.
        return dynamic_cast<engine::LocalPermissions&>(engine::Platform::Permissions());
    }
    RuntimeScene* scene = nullptr;
};

TEST_F(PermissionCheckerTest, GrantedCallsBackUndecidedAsksDeniedExplains) {
    // One counter runs through all three states. It must reach 1 in the granted case and stay
    // there, which shows that the other two never run the callback.
    int called = 0;
    auto callback = [&called] { ++called; };

    Permissions().SetState(engine::Permission::GalleryWrite, engine::PermissionState::Granted);
    // No frame is run before the count is checked, so a granted permission must call back within
    // the call itself.
    PermissionChecker::CheckPermissionAboutWriteExternalStorage(callback);
    EXPECT_EQ(called, 1);

    Permissions().SetState(engine::Permission::GalleryWrite,
                           engine::PermissionState::NotDetermined);
    PermissionChecker::CheckPermissionAboutWriteExternalStorage(callback);
    // The frames give a late answer the chance to arrive; even so, the prompt is shown once and
    // the callback stays unused.
    engine.RunFrames(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Permissions().PromptCount(engine::Permission::GalleryWrite), 1);

    Permissions().SetState(engine::Permission::GalleryWrite, engine::PermissionState::Denied);
    PermissionChecker::CheckPermissionAboutWriteExternalStorage(callback);
    auto* select =
        dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
    ASSERT_NE(select, nullptr);
    // Confirming leads to the system settings and does not grant anything by itself, so the
    // callback is still not run.
    select->OnClickConfirm();
    EXPECT_EQ(Permissions().SettingsOpened(), 1);
    EXPECT_EQ(called, 1);
}

// Fills in the texts before creating the popup under the UI root. Each text is different, so a
// label that takes the wrong key fails its check.
class DownloadPromptTest : public RuntimeComponentTest {
protected:
    DownloadPromptTest() {
        scene = engine::GameObject::Create("Scene")->AddComponent<RuntimeScene>();
        scene->Become(eSceneType::Login);
        auto& texts = TableManager::Instance().systemLanguageDataDic;
        texts["txt_intro_data_download_warning"] = "Download?";
        texts["txt_intro_data_download_fail"] = "Download failed";
        texts["common_confirm"] = "OK";
        texts["common_cancel"] = "Cancel";
        texts["txt_connect_retry"] = "Retry";
        texts["txt_intro_move_first"] = "To the title";
        texts["txt_intro_download_msg"] = "Tables will be downloaded.";
        texts["txt_download_msg"] = "Use Wi-Fi.";
        popup =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupAssetBundleDownload", uiRoot->Owner())
                ->GetComponent<UIPopupAssetBundleDownload>();
    }
    RuntimeScene* scene = nullptr;
    UIPopupAssetBundleDownload* popup = nullptr;
};

TEST_F(DownloadPromptTest, ConfirmShowsTheSizeAndRunsTheActionOnce) {
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    int ran = 0;
    // The size is 5 * 1048576 + 524288 = 5767168 bytes, or 5.5 times 1048576, so the fraction
    // matters in the label. The expected text comes from the same formatter, with 2 as its second
    // argument.
    popup->Set(UIPopupAssetBundleDownload::EType::Confirm, 5u * 1048576u + 524288u,
               [&ran] { ++ran; });
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->lbTitle->Text(), "Download?");
    EXPECT_EQ(popup->lbLeftBtn->Text(), "OK");
    EXPECT_EQ(popup->lbRightBtn->Text(), "Cancel");
    EXPECT_EQ(popup->lbDesc->Text(), "Tables will be downloaded.");
    EXPECT_EQ(popup->lbSubDesc->Text(), "Use Wi-Fi.");
    EXPECT_EQ(popup->lbFileSize->Text(), Utils::SizeSuffix(5u * 1048576u + 524288u, 2));
    popup->OnClickConfirm();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(DownloadPromptTest, FailOffersARetryAndTheRightButtonResetsTheGame) {
    // The popup is first set up as a confirmation, so the second Set must replace the title, both
    // buttons and the action left from the first.
    popup->Set(UIPopupAssetBundleDownload::EType::Confirm, 10, [] {});
    bool retried = false;
    popup->Set(UIPopupAssetBundleDownload::EType::Fail, 10, [&retried] { retried = true; });
    EXPECT_EQ(popup->lbTitle->Text(), "Download failed");
    EXPECT_EQ(popup->lbLeftBtn->Text(), "Retry");
    EXPECT_EQ(popup->lbRightBtn->Text(), "To the title");
    // The scene has to be registered before the popup closes, because a load can only become
    // pending for a scene the engine knows.
    engine.RegisterScene("Intro", [] {});
    popup->OnClose();
    EXPECT_FALSE(retried);
    EXPECT_FALSE(popup->IsShown());
    // No frame has run since the click, so the load is requested but not yet carried out.
    EXPECT_TRUE(engine.SceneLoadPending());
    EXPECT_EQ(GameManager::Instance().isLogined, false);
}

}  // namespace
