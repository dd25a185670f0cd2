// The photo-deco composer over loopback: the wire form of placed objects, a card composed from
// the dress room with stickers moved, scaled and mirrored, captured into the gallery, uploaded as a
// diary style page, the placing limit, the card title asked only of diary pages, and the
// decoration purchase taking the reply's totals.

#include <gmock/gmock.h>

#include <regex>
#include <string>

#include "ui/ModelUIData.h"
#include "ui/DressRoomDecoController.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "dressroom/deco/UIPopupDecorationPurchase.h"
#include "deco_fixture.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/widgets/label.h"
#include "net/requests/OutfitKeys.h"
#include "runway/content_dir.h"
#include "ui/CaptureShareScreen.h"

namespace dressroomtest {
namespace {

using ::testing::ElementsAre;

std::string ToastText() {
    engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
    auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
    return text != nullptr ? text->Text() : "";
}

TEST(PhotoCardWire, GoesOutInThousandthsWithHalvesToEvenAndComesBack) {
    struct Case {
        float value;
        int wire;
    };
    // 0.0025 and 0.0015 multiply to exactly 2.5 and 1.5 in single precision.
    for (const Case& c : {Case{0.0025f, 2}, {0.0015f, 2}, {0.0035f, 4}, {-0.5f, -500}, {-150.0f, -150000},
                          {270.0f, 270000}, {0.1234564f, 123}}) {
        EXPECT_EQ(ModelUIData::ToThousandths(c.value), c.wire) << c.value;
    }
    ModelUIData sticker;
    sticker.scale = {-0.5f, 0.5f, 1.0f};
    sticker.rotation = {0.0f, 0.0f, 270.0f};
    sticker.position = {-150.0f, 40.25f, 0.0f};
    sticker.id = 2;
    sticker.sortOrder = 134;
    sticker.decoType = static_cast<int>(Kind::Deco);
    const MagazineObjectData wire = sticker.ToMagazineObjectData();
    EXPECT_EQ(wire, (MagazineObjectData{0, 0, 2, 2, -150000, 40250, -500, 134, 270000, 0}));
    const ModelUIData back(wire);
    EXPECT_EQ(back.scale, (Vector3{-0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(back.rotation, sticker.rotation);
    EXPECT_EQ(back.position, sticker.position);
    EXPECT_EQ(back.id, 2);
    EXPECT_EQ(back.sortOrder, 134);
    EXPECT_EQ(back.decoType, 2);
    AmbDecoData feed;
    feed.deco_id = 2;
    feed.scale = -500;
    feed.spin = 270000;
    EXPECT_EQ(ModelUIData(feed).scale, back.scale);
    // The element object carries its numbers as texts, "id" left out.
    const boost::json::array sent = DecorationList({wire});
    EXPECT_EQ(sent[0].at("pos_x"), "-150000");
    EXPECT_EQ(sent[0].at("scale"), "-500");
    EXPECT_FALSE(sent[0].as_object().contains("id"));
}

TEST_F(PhotoDecoTest, TheDressRoomsDecoButtonLoadsTheDecorationsAndOpensTheComposer) {
    Own({kHairId, kTopId, kBottomId});
    ASSERT_NE(Open(Utils::ToParameter(eUIPage::UIMainLobby)), nullptr);
    ASSERT_TRUE(TapPage("bottomUI/btnDeco"));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(RunUntil([] { return Composer() != nullptr; }));
    EXPECT_EQ(Received("/v1/decoration").size(), 1u);
    UIDressRoomDeco* page = Composer();
    EXPECT_EQ(page->joinType, Join::DressroomDeco);
    ASSERT_EQ(page->decoLayer.size(), 1u) << "the own character alone";
    EXPECT_EQ(page->decoLayer[0]->decoControlType, Kind::Character);
    EXPECT_EQ(page->decoLayer[0]->GetModelUIData().sortOrder, 101);
    EXPECT_EQ(page->wearDicList.size(), 1u);
}

TEST_F(PhotoDecoTest, AStickerIsPlacedMovedScaledMirroredAndCapturedIntoTheGallery) {
    UIDressRoomDeco* page = OpenComposer(Join::DressroomDeco);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapComposer("menu/categoryTab3"));
    ASSERT_TRUE(TapListCell(1));
    ASSERT_EQ(page->decoLayer.size(), 2u);
    DressRoomDecoController* heart = Top();
    EXPECT_EQ(heart->decoControlType, Kind::Deco);
    EXPECT_EQ(page->selectedCtrl.Get(), heart);
    EXPECT_EQ(heart->GetModelUIData().sortOrder, 112);
    // The same cell again selects the placed sticker instead of placing a second one.
    ASSERT_TRUE(TapListCell(1));
    EXPECT_EQ(page->decoLayer.size(), 2u);

    // A drag of the box moves it; a drag of the handle onto the pivot scales it to the floor.
    const engine::Vec2 box = engine::Input::ScreenPointOf(*heart->boxCollider->Owner());
    engine::Input::Drag(box, {box.x - 150.0f, box.y + 200.0f}, 6);
    engine.RunFrames(10);
    const ModelUIData moved = heart->GetModelUIData();
    EXPECT_NEAR(moved.position.x, -150.0f, 1.0f);
    EXPECT_NEAR(moved.position.y, 200.0f, 1.0f);
    const engine::Vec2 handle = engine::Input::ScreenPointOf(*heart->scaleBtnTr.Get());
    const engine::Vec2 pivot = heart->Owner()->WorldPosition();
    engine::Input::Drag(handle, pivot, 6);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(heart->GetModelUIData().scale.y, 0.1f);
    ASSERT_TRUE(TapComposer("bottomBar/btnFlip"));
    EXPECT_FLOAT_EQ(heart->GetModelUIData().scale.x, -0.1f);

    // Frame, complete, save: the share card rebuilds the 720 × 1280 picture from the placed
    // objects and the chosen frame, saves it into the game's album under its time, and says so.
    SetTexts({{"txt_stage_dressroom_capture_complete", "Saved to the gallery."}});
    ASSERT_TRUE(TapComposer("bottomBar/btnFrameSelect"));
    EXPECT_EQ(page->decoStep, UIDressRoomDeco::eDecoStep::FreameSelect);
    EXPECT_EQ(page->selectedFrame, 11);
    ASSERT_TRUE(TapComposer("frameSelectObj/btnComplete"));
    EXPECT_EQ(page->decoStep, UIDressRoomDeco::eDecoStep::Share) << "no title is asked off the diary";
    ASSERT_TRUE(TapComposer("shareBtnObj/btnSave"));
    ASSERT_TRUE(RunUntil([page] { return !page->isDoingCapture; }));
    const auto saved = engine::Platform::Gallery().List(CaptureShareScreen::kAlbum);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(std::regex_match(saved[0].name, std::regex(R"(Corvena_\d{4}(-\d{2}){5}-\d{3}\.png)")))
        << saved[0].name;
    EXPECT_EQ(ToastText(), "Saved to the gallery.");
    const engine::Image picture = engine::Image::ReadPng(saved[0].path);
    ASSERT_EQ(picture.Width(), 720);
    ASSERT_EQ(picture.Height(), 1280);
    // The card draws a sticker at 0.85 of where it stands: the heart's centre 127.5 left of and
    // 170 up from the picture's centre.
    const auto pixel = picture.At(360 - 127, 640 - 170);
    EXPECT_GT(pixel.r, 200) << "the sticker's rose";
    EXPECT_LT(pixel.g, 120);
    EXPECT_EQ(pixel.a, 255);
    // The chosen frame lies over the card where its own picture draws, neither moved nor scaled.
    const engine::Image frame =
        engine::Image::ReadPng(std::string(RUNWAY_CONTENT_DIR) + "/Icon_Other/Icon_Deco/frame_lace_middle.png");
    ASSERT_EQ(frame.Width(), 720);
    int border = 0;
    while (border < 100 && frame.At(border, border).a < 255) {
        ++border;
    }
    ASSERT_LT(border, 100) << "the frame draws near its corner";
    EXPECT_EQ(picture.At(border, border), frame.At(border, border));

    // A share hands the card's picture to the share sheet, after the share is reported.
    auto* sheet = dynamic_cast<engine::LocalShareSheet*>(&engine::Platform::Share());
    ASSERT_NE(sheet, nullptr);
    const size_t shares = sheet->Shares().size();
    ASSERT_TRUE(TapComposer("shareBtnObj/btnShare"));
    ASSERT_TRUE(RunUntil([page] { return !page->isDoingCapture; }));
    ASSERT_EQ(sheet->Shares().size(), shares + 1);
    EXPECT_TRUE(sheet->Shares().back().files.front().filename().string().starts_with("Corvena_"));
    EXPECT_EQ(engine::Platform::Gallery().List(CaptureShareScreen::kAlbum).size(), 1u);
}

TEST_F(PhotoDecoTest, EachKindPlacesAtMostTwenty) {
    for (int id = 100; id < 121; ++id) {
        AddDeco(id, "deco_star", 1, 0);
    }
    UIDressRoomDeco* page = OpenComposer(Join::DressroomDeco);
    ASSERT_NE(page, nullptr);
    for (int id = 100; id < 120; ++id) {
        page->CreateDeco(Kind::Deco, id);
    }
    EXPECT_FALSE(page->CheckCreateDeco(Kind::Deco));
    EXPECT_TRUE(page->CheckCreateDeco(Kind::Prop)) << "props are counted apart";
    ASSERT_TRUE(TapComposer("menu/categoryTab3"));
    const auto& grid = *page->reuseGrid;
    ASSERT_GT(grid.MaxCellData(), 20);
    page->ClickDecoSlot(grid.MaxCellData() - 1);  // the last sticker row, not yet placed
    EXPECT_EQ(page->PlacedCount(Kind::Deco), 20);
}

TEST_F(PhotoDecoTest, OnlyADiaryPageAsksForACardTitle) {
    // A title left over from another page, or none at all, stops nothing off the diary.
    for (Join join : {Join::DressroomDeco, Join::Ambassador, Join::Magazine}) {
        UIDressRoomDeco* page = OpenComposer(join);
        ASSERT_NE(page, nullptr);
        page->OnClickFrameSelectBtn();
        page->OnClickCompleteBtn();
        EXPECT_EQ(page->decoStep == UIDressRoomDeco::eDecoStep::Share, join != Join::Magazine)
            << static_cast<int>(join);
        UIManager::Instance().PopUIBaseInfo(eUIPage::UIDressRoomDeco);
    }
}

TEST_F(PhotoDecoTest, ADiaryStylePageUploadsItsObjectsPropsFirstAndItsLooksByCharacter) {
    DiaryPageDetailData& record = DataManager::Instance().currentDiaryPageDetailData;
    record.type = 1;
    record.frameID = 3;
    record.wearDicList = {DataManager::Instance().wearUserDic};
    record.styleUserIdList = {lobbytest::kMina, lobbytest::kMina};
    DataManager::Instance().wearCurrentDic[eWearType::top] = kTopId;
    UIDressRoomDeco* page = OpenComposer(Join::Magazine);
    ASSERT_NE(page, nullptr);
    WearsByType friendLook;
    friendLook[eWearType::one_piece] = kOnePieceId;
    page->SetFriendCharacter("2024030100002", "Tess", friendLook);
    page->CreateDeco(Kind::Deco, 2);
    Top()->Flip();
    Top()->scaleTr->GetTransform().localScale = {0.5f, 0.5f};
    ASSERT_EQ(page->decoLayer.size(), 3u);
    page->OnClickUploadBtn();
    ASSERT_TRUE(RunUntil([this] { return !Received("/v1/diary").empty(); }));
    const boost::json::object body = nettest::BodyOf(Received("/v1/diary")[0]);
    const auto& objects = body.at("style_object_list").as_array();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].at("type"), "2") << "the sticker first";
    EXPECT_EQ(objects[0].at("scale"), "-500");
    EXPECT_EQ(objects[1].at("deco_id"), "1");
    EXPECT_EQ(objects[2].at("deco_id"), "2");
    const auto& looks = body.at("set_style_list").as_array();
    ASSERT_EQ(looks.size(), 3u) << "the author's, the own character's, the friend's";
    EXPECT_EQ(looks[1].at("top"), kTopId);
    EXPECT_EQ(looks[2].at("one_piece"), kOnePieceId);
    EXPECT_EQ(looks[2].at("user_id"), "2024030100002");
    // Pressing again after the answer would add each look once more, never twice. The answer
    // may already have closed the composer, whose page is then gone.
    if (UIDressRoomDeco* again = Composer()) {
        again->OnClickUploadBtn();
    }
    EXPECT_EQ(record.wearDicList.size(), 3u);
}

TEST_F(PhotoDecoTest, ACreatedPageCountsOneUpToTheLimitAndNoFurther) {
    DataManager& data = DataManager::Instance();
    for (const auto& [before, after] : {std::pair{49, 50}, std::pair{50, 50}}) {
        DiaryPageDetailData& record = data.currentDiaryPageDetailData;
        record = {};
        record.type = 1;
        record.frameID = 3;
        record.wearDicList = {data.wearUserDic};
        data.serverUserDiaryData.createCount = before;
        const size_t sent = Received("/v1/diary").size();
        ASSERT_NE(OpenComposer(Join::Magazine), nullptr);
        ASSERT_TRUE(TapComposer("bottomBar/btnFrameSelect"));
        ASSERT_TRUE(TapComposer("frameSelectObj/btnComplete"));
        ASSERT_TRUE(TapComposer("magazineUploadBtnObj/btnUpload"));
        ASSERT_TRUE(RunUntil([&] { return Received("/v1/diary").size() > sent; }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(data.serverUserDiaryData.createCount, after) << before;
    }
}

TEST_F(PhotoDecoTest, APurchaseTakesBothPoolsFromTheReplyEvenOverAStaleCache) {
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    UIDressRoomDeco* page = OpenComposer(Join::DressroomDeco);
    ASSERT_NE(page, nullptr);
    // The cache lags below the server's pools (120 free): it still covers the price, and the
    // reply's totals are above it.
    account.SetSapphire(0, 40);
    const std::string user = lobbytest::kMina;
    ASSERT_TRUE(TapComposer("menu/categoryTab3"));
    ASSERT_TRUE(TapListCell(3));
    auto* popup = Popup<UIPopupDecorationPurchase>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupDecorationPurchase/UIPopupNormal/grid/btnSapphire"));
    // The spend confirmation.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(RunUntil([this] { return !Received("/v1/decoration").empty() &&
                                         !NetworkManager::Instance().HasPendingRequest(); }));
    const std::optional<boost::json::object> owner = game.User(user);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(account.free_sapphire, owner->at("free_sapphire").as_int64());
    EXPECT_EQ(account.inapp_sapphire, owner->at("inapp_sapphire").as_int64());
    EXPECT_TRUE(UIDressRoomDeco::CanUseDeco(3));
}

}  // namespace
}  // namespace dressroomtest
