/*
 * Extends the dress room fixture with what the photo-deco composer needs: its templates, a small
 * decoration table, texts, an empty diary page and the gallery permission. A case opens the
 * composer with a join type, taps menu cells by decoration id or other parts by path, and looks at
 * the topmost decoration placed. The helpers find the page anew through the UI manager on each
 * call, so the composer must be the current page when they run.
 */
#pragma once
// The photo-deco composer's fixture: the deco templates and a few decorations, the composer
// opened by join type, and taps on its menu cells.

#include <string>

#include "dressroom/deco/DressRoomDecoListSlot.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "dressroom_fixture.h"
#include "engine/platform/platform.h"
#include "ui/DressRoomDecoController.h"

namespace dressroomtest {

using Kind = DressRoomDecoController::eDecoControlType;
using Join = UIDressRoomDeco::eDecoJoinType;

class PhotoDecoTest : public DressRoomTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since it prepares the lobby, tables and texts that the
        // lines below add to.
        DressRoomTest::SetUp();
        ASSERT_GT(WearTemplates::Register("Templates/deco_templates"), 0);
        TableManager& tables = TableManager::Instance();
        tables.dressroomDecoDataDic.clear();
        AddDeco(1, "deco_heart", 1, 0);
        AddDeco(2, "deco_star", 1, 0);
        // The one decoration with a price, 30 at sell type 1; the other rows have sell type 0 and
        // price 0.
        AddDeco(3, "deco_crown", 2, 1, 30);
        AddDeco(11, "frame_lace", 4, 0);
        AddDeco(21, "card_rose", 5, 0);
        SetTexts({{"dressroom_deco_join_desc", "Decorate a photo card?"},
                  {"magazine_create_warning", "Choose a title first."},
                  {"dressroom_deco_limit", "No more of these."}});
        DataManager::Instance().currentDiaryPageDetailData = {};
        // Set after the reset above, which would overwrite it. No decoration row has the id -1.
        DataManager::Instance().currentDiaryPageDetailData.frameID = -1;
        engine::Platform::Locals().permissions.SetState(engine::Permission::GalleryWrite,
                                                        engine::PermissionState::Granted);
    }
    static void AddDeco(int id, const char* name, int type, int sellType, int price = 0) {
        TableManager::DressroomDecoData row;
        row.id = id;
        row.deco_name = name;
        row.deco_type = type;
        row.sell_type = sellType;
        row.deco_price = price;
        TableManager::Instance().dressroomDecoDataDic[id] = row;
    }
    UIDressRoomDeco* OpenComposer(Join join) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoomDeco),
                                            {static_cast<int>(join), 0});
        // The page is asked for after two frames, which give the UI manager time to bring it up.
        engine.RunFrames(2);
        return Composer();
    }
    static UIDressRoomDeco* Composer() {
        return UIManager::Instance().GetCurrentPageInstance<UIDressRoomDeco>();
    }
    bool TapComposer(const std::string& below) { return Tap("Page/UIDressRoomDeco/" + below); }
    // Taps the menu cell showing that id.
    bool TapListCell(int id, const char* part = "btnSlot") {
        UIDressRoomDeco* page = Composer();
        for (const auto& cell : page->reuseGrid->CellListData()) {
            // The grid reuses its cells, so an inactive one may still hold an old id and is passed
            // over. An id with no live cell gives false.
            auto* slot = dynamic_cast<DressRoomDecoListSlot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveSelf() && slot->cell && slot->cell->id == id &&
                slot->cell->slotState != DressRoomDecoListSlot::eSlotState::EmptyCharacter) {
                return TapOn(slot->Owner()->FindChild(part));
            }
        }
        return false;
    }
    // Needs at least one decoration placed, as back() on an empty list is undefined.
    DressRoomDecoController* Top() { return Composer()->decoLayer.back().Get(); }
};

}  // namespace dressroomtest
