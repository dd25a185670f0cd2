// The main road continued from the dress room into the photo-deco composer, against the stand-in
// over loopback from a fresh install: the dress room's photo-deco exit loads the decorations, one
// sticker goes on the card, the frame is chosen and the card is saved to the gallery.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dressroom/deco/UIDressRoomDeco.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget_tree.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "ui/CaptureShareScreen.h"
#include "ui/UIManager.h"

namespace logintest {
namespace {

class DecoRoad : public LoginTest {};

TEST_F(DecoRoad, AFreshGuestPutsAStickerOnAPhotoCardFromTheDressRoom) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    engine::Platform::Locals().permissions.SetState(engine::Permission::GalleryWrite,
                                                    engine::PermissionState::Granted);
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));

    const std::string menu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
    ASSERT_TRUE(player.Tap(menu + "bottomMenu2"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(menu + "bottomMenuPanel2/list/submenu_2"));
    ASSERT_TRUE(player.Tap("UI Root/Page/UIDressRoom/bottomUI/btnDeco"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    const std::string deco = "UI Root/Page/UIDressRoomDeco/";
    ASSERT_TRUE(player.Tap(deco + "menu/categoryTab3"));
    EXPECT_EQ(standIn.Received("/v1/decoration").size(), 1u);
    ASSERT_TRUE(player.Tap(deco + "menu/ScrollView/reuseGrid/DressRoomDecoListSlot_0/btnSlot"));
    UIDressRoomDeco* page = UIManager::Instance().GetCurrentPageInstance<UIDressRoomDeco>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->decoLayer.size(), 2u) << "the own character and the sticker";
    EXPECT_EQ(page->decoLayer[1]->decoControlType, DressRoomDecoController::eDecoControlType::Deco);
    ASSERT_TRUE(player.Tap(deco + "bottomBar/btnFrameSelect"));
    ASSERT_TRUE(player.Tap(deco + "frameSelectObj/btnComplete"));
    // From the frame on, the picture shows through its preview alone: nothing of the placed
    // figure is drawn on the screen beside it, while the preview holds the rendered picture.
    const std::vector<engine::Widget*> drawn = engine::WidgetTree::DrawOrder();
    const engine::GameObject* figure = page->decoLayer[0]->Owner();
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [figure](const engine::Widget* widget) {
        for (const engine::GameObject* at = widget->Owner(); at != nullptr; at = at->Parent()) {
            if (at == figure) {
                return true;
            }
        }
        return false;
    })) << "the placed figure shows on the screen outside the card";
    ASSERT_TRUE(page->previewDecoTexture);
    ASSERT_NE(page->previewDecoTexture->Image(), nullptr);
    // Drawn at the pixels it shows on this screen, not a whole screen's.
    const engine::Vec2 shown = page->previewDecoTexture->Size() * engine::Renderer::LayoutScale();
    EXPECT_EQ(page->previewDecoTexture->Image()->Width(), static_cast<int>(std::lround(shown.x)));
    EXPECT_EQ(page->previewDecoTexture->Image()->Height(), static_cast<int>(std::lround(shown.y)));
    EXPECT_LT(page->previewDecoTexture->Image()->Width(), 720);
    ASSERT_TRUE(player.Tap(deco + "shareBtnObj/btnSave"));
    ASSERT_TRUE(player.WaitFor(
        [] { return !engine::Platform::Gallery().List(CaptureShareScreen::kAlbum).empty(); }));
    const auto saved = engine::Platform::Gallery().List(CaptureShareScreen::kAlbum);
    ASSERT_EQ(saved.size(), 1u);
    const engine::Image picture = engine::Image::ReadPng(saved[0].path);
    EXPECT_EQ(picture.Width(), 720);
    EXPECT_EQ(picture.Height(), 1280);
}

}  // namespace
}  // namespace logintest
