// The share card: the picture written as a PNG for the share sheet and removed after it, the
// gallery save, the capture object's scale and lifetime, the placement of stored photo-card
// objects, and the diary card that always finishes.

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/data_folder.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/photo_gallery.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "social/CaptureDiary.h"
#include "tables/TableManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIShareDetail.h"
#include "ui/UITemplateKit.h"
#include "ui/ui_fixture.h"

namespace {

// Reads the shared file while the sheet holds it, as a receiving app would.
class ReadingShareSheet final : public engine::ShareSheet {
public:
    // What one shared file looked like at the moment of the call. It is recorded then because the
    // file is gone by the time the test checks it.
    struct Seen {
        std::filesystem::path file;
        bool existed = false;
        int width = 0;
        int height = 0;
        int finishedBefore = 0;
    };
    // Both pointers refer to fields of the fixture and are not owned. They must be set before the
    // first Share, which follows them without a null check.
    std::vector<Seen>* seen = nullptr;
    const int* finished = nullptr;

    // Notes every file of the request, then returns true as a sheet that accepted it. A file that
    // cannot be read is still noted, with its size left at 0 by 0.
    bool Share(const engine::ShareRequest& request) override {
        for (const auto& file : request.files) {
            Seen s{file, std::filesystem::exists(file)};
            if (const auto bytes = engine::ReadWholeFile(file)) {
                const engine::Image picture = engine::Image::DecodePng(*bytes);
                s.width = picture.Width();
                s.height = picture.Height();
            }
            // Reads the counter through the pointer at this moment. A 1 proves that the caller's
            // action had already run when the sheet opened; a check after the test's frames could
            // not tell the order.
            s.finishedBefore = *finished;
            seen->push_back(s);
        }
        return true;
    }
};

// Starts captures through the UI manager, runs frames by hand and looks at what is left: cards in
// the tree, files in the temporary folder, the toast and the sheet's records. The tests pass a
// callback that raises finished, which the sheet reads as well.
class ShareCapture : public uitest::UITest {
protected:
    ShareCapture() {
        SetTexts({{"txt_stage_dressroom_capture_complete", "Saved to the album"}});
        auto sheet = std::make_unique<ReadingShareSheet>();
        sheet->seen = &seen;
        sheet->finished = &finished;
        // The platform takes ownership of the sheet, so the fixture keeps no pointer to it and
        // sees its results only through seen and finished.
        engine::Platform::SetShare(std::move(sheet));
        DataManager::Instance().m_cMyInfo->tutorial_complete_yn = "Y";
    }
    // The sheet points into this fixture, so it is taken off the platform before seen and finished
    // are destroyed.
    ~ShareCapture() override { engine::Platform::SetShare(nullptr); }

    // Collects the cards that are still in the tree below the UI root, so an empty result after a
    // capture means that the card has removed itself.
    std::vector<UIShareDetail*> Cards() const {
        std::vector<UIShareDetail*> cards;
        uiRoot->Owner()->GetComponentsInChildren(cards, true);
        return cards;
    }
    std::vector<std::filesystem::path> TempPngs() const {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(CaptureShareScreen::TemporaryFolder(), error)) {
            if (entry.path().extension() == ".png") files.push_back(entry.path());
        }
        return files;
    }

    // Returns an empty string both when there is no toast and when its object has no label, so
    // comparing with the expected text fails in either case without a null access.
    std::string Toast() const {
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }

    std::vector<ReadingShareSheet::Seen> seen;
    int finished = 0;
};

TEST_F(ShareCapture, ASharedPictureIsAPngHandedToTheSheetAfterTheCallerAndThenRemoved) {
    ui().DoCaptureInDressroom(true, [this] { ++finished; }, nullptr);
    ASSERT_EQ(Cards().size(), 1u);
    // Held weakly, so the test itself does not keep the render target alive and its expiry at the
    // end shows that the card let it go. It is taken now because the card will be gone later.
    std::weak_ptr<engine::RenderTexture> target = Cards()[0]->renderTexture;
    ASSERT_FALSE(target.expired());
    engine.RunFrames(1);
    EXPECT_EQ(Cards()[0]->Owner()->GetTransform().localPosition.x, 5000.0f) << "off screen";
    EXPECT_EQ(finished, 0) << "the picture waits for the layout to settle";
    // Seven frames in all are enough for the picture to be taken, shared and removed. After the
    // first one the card exists, but the callback has not run yet.
    engine.RunFrames(6);

    EXPECT_EQ(finished, 1);
    ASSERT_EQ(seen.size(), 1u) << "one share sheet";
    EXPECT_TRUE(seen[0].existed);
    EXPECT_EQ(seen[0].finishedBefore, 1) << "the caller's action runs before the sheet opens";
    EXPECT_EQ(seen[0].width, 720);
    EXPECT_EQ(seen[0].height, 1280);
    EXPECT_EQ(seen[0].file.parent_path(), CaptureShareScreen::TemporaryFolder());
    // After the prefix the name needs four digits, five groups of two and one of three, as in
    // 0000-11-22-33-44-55-666.png.
    EXPECT_TRUE(std::regex_match(seen[0].file.filename().string(),
                                 std::regex(R"(Corvena_\d{4}(-\d{2}){5}-\d{3}\.png)")))
        << seen[0].file;
    EXPECT_FALSE(std::filesystem::exists(seen[0].file)) << "the temporary picture is removed";
    EXPECT_TRUE(Cards().empty()) << "the card destroys itself";
    EXPECT_TRUE(target.expired()) << "and its render target with it";
}

TEST_F(ShareCapture, ASavedPictureGoesToTheAlbumWithTheToastAndLeavesNoTemporaryFile) {
    // The gallery permission is granted before the capture starts, so the save runs with the right
    // to write already there.
    engine::Platform::Locals().permissions.SetState(engine::Permission::GalleryWrite,
                                                    engine::PermissionState::Granted);
    // The leading false asks for a save instead of a share, which is why no sheet is expected
    // below and the picture is looked up in the album.
    ui().DoCaptureInCollection(false, [this] { ++finished; }, 0, true);
    engine.RunFrames(8);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(seen.empty());
    const auto saved = engine::Platform::Gallery().List(CaptureShareScreen::kAlbum);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].name.starts_with("Corvena_"));
    EXPECT_TRUE(TempPngs().empty());
    EXPECT_EQ(Toast(), "Saved to the album");
}

TEST_F(ShareCapture, TheCardShrinksOnScreensNarrowerThanNineBySixteen) {
    // At 1080 wide a 9:16 screen is 1920 high, and 2400 / 1920 = 1.25. An exact 9:16 screen gives
    // 1, and a wider one such as 1920 by 1080 stays at 1 instead of dropping below it.
    EXPECT_FLOAT_EQ(CaptureShareScreen::CaptureScale({1080.0f, 2400.0f}), 1.25f);
    EXPECT_FLOAT_EQ(CaptureShareScreen::CaptureScale({1080.0f, 1920.0f}), 1.0f);
    EXPECT_FLOAT_EQ(CaptureShareScreen::CaptureScale({1920.0f, 1080.0f}), 1.0f);
    // The screen size is set before the capture begins, so the new card is built for it and
    // carries the 1.25 on both axes.
    engine::UIRoot::SetScreenSize({1080.0f, 2400.0f});
    ui().DoCaptureInDressroom(false, {}, nullptr);
    engine.RunFrames(1);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_FLOAT_EQ(Cards()[0]->Owner()->GetTransform().localScale.x, 1.25f);
    EXPECT_FLOAT_EQ(Cards()[0]->Owner()->GetTransform().localScale.y, 1.25f);
}

TEST_F(ShareCapture, PhotoCardObjectsArePlacedAndOrderedByTheirView) {
    using T = UIShareDetail::eCreateType;
    ModelUIData object;
    object.position = {100.0f, 0.0f, 0.0f};
    object.scale = {1.0f, 1.0f, 1.0f};
    object.sortOrder = 10;
    // The view adds its own base to the object's order: 2500 + 10 for a share, 4100 + 10 for the
    // ambassador profile and nothing for the magazine.
    EXPECT_EQ(UIShareDetail::SortingOrderOf(object, T::Share), 2510);
    EXPECT_EQ(UIShareDetail::SortingOrderOf(object, T::AmbassadorProfile), 4110);
    EXPECT_EQ(UIShareDetail::SortingOrderOf(object, T::Magazine), 10);
    EXPECT_FLOAT_EQ(UIShareDetail::PlacementOf(T::MagazineThumbnail).factor, 0.43f);
    EXPECT_FLOAT_EQ(UIShareDetail::PlacementOf(T::AmbassadorVote).factor, 0.5f);
    EXPECT_FLOAT_EQ(UIShareDetail::PlacementOf(T::AmbassadorThumbnail).factor, 0.272f);
    EXPECT_FALSE(UIShareDetail::PlacementOf(T::Myspace).setsTransform);

    engine::GameObject* parent = engine::GameObject::Create("card", uiRoot->Owner());
    // With the share factor 0.85 the scale of 1 becomes 0.85, but the position stays at 100. The
    // sticker further down starts from the same object and has both scaled.
    UIMultiRoleCharacter* character = UIShareDetail::CreateDecoCharacter(object, parent, T::Share);
    ASSERT_NE(character, nullptr);
    const engine::Transform& placed = character->Owner()->GetTransform();
    EXPECT_FLOAT_EQ(placed.localPosition.x, 100.0f) << "a shared character keeps its position";
    EXPECT_FLOAT_EQ(placed.localScale.x, 0.85f);
    // The panel sits on the character's parent, not on the character. Its depth is a tenth of its
    // sorting order: 2510 gives 251.
    auto* panel = character->Owner()->Parent()->GetComponent<engine::Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SortingOrder(), 2510);
    EXPECT_EQ(panel->Depth(), 251);

    // The table row and the template belong together: the name deco_heart leads to the path
    // Icon_Other/Icon_Deco/deco_heart_middle, so both must be in place before CreateDecoration
    // looks up id 41.
    TableManager::Instance().dressroomDecoDataDic[41].deco_name = "deco_heart";
    engine::Templates::Register("Icon_Other/Icon_Deco/deco_heart_middle", [](engine::GameObject* p) {
        engine::GameObject* root = UITemplateKit::BeginRoot("deco_heart_middle", p);
        return UITemplateKit::Finish(root);
    });
    object.id = 41;
    engine::GameObject* card = engine::GameObject::Create("stickers", uiRoot->Owner());
    UIShareDetail::CreateDecoration(object, card, T::Share);
    engine::GameObject* holder = card->FindChild("CharacterParent");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 1u);
    engine::GameObject* sticker = holder->Child(0);
    ASSERT_NE(sticker, nullptr);
    // 100 * 0.85 = 85, where the character above kept its 100.
    EXPECT_FLOAT_EQ(sticker->GetTransform().localPosition.x, 85.0f) << "a sticker scales both";
    EXPECT_FLOAT_EQ(sticker->GetTransform().localScale.x, 0.85f);

    object.id = 999999;  // no row in the wear table
    // An id without a table row yields a null pointer, so callers have to check the result before
    // they use it.
    EXPECT_EQ(UIShareDetail::CreateDecoProp(object, parent, T::Share), nullptr);
}

TEST_F(ShareCapture, AnimationsFreezeAtTheirCapturePoseAndOthersKeepTheirs) {
    engine::GameObject* holder = engine::GameObject::Create("fx", uiRoot->Owner());
    auto* posed = holder->AddComponent<engine::Animator>();
    posed->AddState({"idle", 2.0f, true, {}});
    posed->AddState({"capture", 1.0f, true, {}});
    posed->Play("idle");
    auto* plain = engine::GameObject::Create("plain", holder)->AddComponent<engine::Animator>();
    plain->AddState({"idle", 2.0f, true, {}});
    plain->Play("idle");
    engine.RunFrames(3);
    // Taken before the calls below, so that the later comparison shows time still passing for the
    // animator that has no "capture" state.
    const float plainTime = plain->Time();

    CaptureShareScreen::SetCaptureAniTime(posed);
    CaptureShareScreen::SetCaptureAniTime(plain);
    // These frames prove the hold: an animator that was only moved to the pose would have run past
    // 0.5 by now.
    engine.RunFrames(3);
    ASSERT_NE(posed->CurrentState(), nullptr);
    EXPECT_EQ(posed->CurrentState()->name, "capture");
    EXPECT_FLOAT_EQ(posed->Time(), 0.5f) << "held half a second in";
    EXPECT_EQ(plain->CurrentState()->name, "idle");
    EXPECT_GT(plain->Time(), plainTime) << "an animation without the pose goes on";
}

TEST_F(ShareCapture, ADiaryCardWithoutItsPageSlotStillFinishes) {
    // The layout image gives the template its name: frame 6 has diary_c, which leads to
    // UI/Components/diary_c_share registered below.
    TableManager::Instance().diaryPageLayoutDic[6].layout_image = "diary_c";
    engine::Templates::Register("UI/Components/diary_c_share", [](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot("diary_c_share", parent);
        // The component is added bare, with no page slot given to it. That is the failure the test
        // is after.
        root->AddComponent<CaptureDiary>();
        return UITemplateKit::Finish(root);
    });
    DiaryPageDetailData page;
    page.frameID = 6;
    ui().DoCaptureDiaryStory([this] { ++finished; }, page);
    engine.RunFrames(2);
    // Exactly one call is expected on the failing path too. The card must also be gone from the
    // tree, and no share sheet may have opened.
    EXPECT_EQ(finished, 1) << "the caller's share lock must come off";
    EXPECT_TRUE(Logged("Can't find DiaryPageSlot"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(uiRoot->Owner()->FindChild("diary_c_share"), nullptr);
}

}  // namespace
