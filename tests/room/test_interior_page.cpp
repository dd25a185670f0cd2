// The interior editor and the prop inventory page over the stand-in, as a player reaches and
// taps them: props placed from the inventory within the room's capacity and refused past it,
// turned and moved with the edit tool where it is drawn, layered, deleted, saved and loaded back;
// a sale from the inventory page.

#include <cmath>
#include <stdexcept>

#include "ui/WearTemplates.h"
#include "engine/input.h"
#include "room/InteriorRules.h"
#include "room/UIMyspaceInterior.h"
#include "room/UIMyspaceInventory.h"
#include "room/UIPopupPropSell.h"
#include "core/TimeManager.h"
#include "room_fixture.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"

namespace roomtest {
namespace {

using engine::Input;

// Drives the pages through taps and drags at the points where things are drawn, then checks both
// the page's data and its views. The helpers find a drawn tab, cell or view and give null when
// there is none.
class InteriorPage : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // The sample pictures and templates, under the sample prefab names.
        const std::pair<int, const char*> prefabs[] = {
            {kSofa, "prop_sofa_01"}, {kLamp, "prop_lamp_01"}, {kBg, "prop_bg_01"},
            {kBg2, "prop_bg_02"}, {kWall, "prop_wall_01"}, {kFloor, "prop_floor_01"},
            {kJukebox, "prop_jukebox_01"}, {kMusic, "prop_music_01"}, {kFigure, "prop_figure_01"}};
        // Replaces the "prop_<id>" names from the base SetUp, so this has to come after it.
        for (const auto& [id, prefab] : prefabs) {
            TableManager::Instance().myspacePropClientDic[id].prop_prefab = prefab;
        }
        // The widget's own default background is not in the base table, so it gets its client row
        // here.
        Client(UIMyspaceSpaceWidget::kDefaultBgPropId, false, false, 100, 100).prop_prefab =
            "prop_bg_default";
        WearTemplates::Register("Templates/room_templates");
        auto& menu = TableManager::Instance().myspacePropInvenClientDic;
        menu.clear();
        for (const auto& [category, icon] : {std::pair{1, "icon_tab_bookmark"}, std::pair{100, "icon_tab_furniture"},
                                            std::pair{200, "icon_tab_wallfloor"}, std::pair{300, "icon_tab_music"}}) {
            // Each main category gets two entries: 0 carries the icon of the tab, 1 is the "all"
            // entry beneath it.
            menu[category][0] = {category, category, 0, icon, "tab"};
            menu[category][1] = {category, category, 1, "", "all"};
        }
        Prop(kSofa, ePropType::Furniture, 10, 100, 10);
        Prop(kLamp, ePropType::Furniture, 30, 100, 20);
        Prop(kWall, ePropType::Wall, 5, 200);
        Prop(kFloor, ePropType::Floor, 5, 200);
        // Without the special argument the background now falls under category 200, beside wall
        // and floor, instead of the base table's 3.
        Prop(kBg, ePropType::Background, 20, 200);
        Prop(kJukebox, ePropType::Jukebox, 15, 300);
        SetTexts({{"txt_btn_done", "Done"}, {"common_save", "Save"}, {"txt_common_error", "Error"},
                  {"msg_myspace_capacity_not_enough", "{0} left, {1} asked"},
                  {"btn_common_confirm", "OK"}});
        SignIn(kMina);
        DataManager::Instance().m_cMyInfo->coin = 15200;
        // The server's clock, as the login starts it: every sample prop is released by then.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-06-01 12:00:00"));
    }

    // The editor as the hub opens it: the own room loaded, then the page.
    UIMyspaceInterior* OpenEditor() {
        // The move finishes over later frames, so the page is waited for. It can still be missing
        // at the end, in which case null is returned and the caller has to check it.
        IContentsMove::Get().MoveContents(eMoveContents::MyspaceInterior);
        Settle();
        RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceInterior>() != nullptr; });
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIMyspaceInterior>();
    }

    // False means that there was nothing visible to tap. True says only that the tap was sent to
    // the object's point, not that the object took it, so a test still checks the effect.
    bool TapAt(const engine::GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return false;
        }
        Input::Tap(Input::ScreenPointOf(*object));
        engine.RunFrames(3);
        return true;
    }
    bool TapPath(const std::string& path) {
        // Lets the popup's guard time run out before the tap, and looks the path up only
        // afterwards, when the popup has had time to appear.
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        return TapAt(engine::GameObject::Find(path));
    }

    // The drawn tab of a main category, and the drawn cell of a prop.
    static engine::GameObject* MainTab(UIMyspaceInvenWidget& widget, int category) {
        for (ICommonGridCell* cell : widget.maincategoryBarGrid->cellArray()) {
            // A cell of another kind gives null here and is passed over.
            auto* slot = dynamic_cast<UIMyspaceInventoryMaincategoryBarSlot*>(cell);
            if (slot != nullptr && slot->category == category) {
                return slot->Owner();
            }
        }
        return nullptr;
    }
    // Finds a cell only while it is active, so the prop's category has to be chosen first.
    static engine::GameObject* PropCell(UIMyspaceInvenWidget& widget, int propId) {
        for (const auto& ref : widget.inventoryGrid->cellList) {
            UICommonGridCell2* cell = ref.Get();
            const auto data = cell != nullptr ? std::dynamic_pointer_cast<UIMyspaceInventorySlot2::Data>(cell->data())
                                              : nullptr;
            if (data && data->invenPropData.prop_id == propId && cell->Owner()->ActiveInHierarchy()) {
                return cell->Owner();
            }
        }
        return nullptr;
    }
    // Picks the tab, then the cell, as the cell is drawn only under its tab. A failed ASSERT
    // leaves this helper but not the test that called it, so the test runs on and checks the
    // outcome itself.
    void PlaceFromInventory(UIMyspaceInterior& page, int category, int propId) {
        ASSERT_TRUE(TapAt(MainTab(*page.inventoryPropListWidget, category))) << category;
        ASSERT_TRUE(TapAt(PropCell(*page.inventoryPropListWidget, propId))) << propId;
    }
    // Counts what the space widget draws, not the records, so a test can tell whether the two
    // agree.
    static int Views(UIMyspaceInterior& page, int propId) {
        int n = 0;
        for (const auto& view : page.space->_placedLayablePropList) {
            n += view && view->data && view->data->prop_id == propId ? 1 : 0;
        }
        return n;
    }
    // Gives the first match, so it is clear which view is meant only while the room has one prop
    // of that id. The view is borrowed and must not be used after the prop is deleted.
    static UIProp* ViewOf(UIMyspaceInterior& page, int propId) {
        for (const auto& view : page.space->_placedLayablePropList) {
            if (view && view->data && view->data->prop_id == propId) {
                return view.Get();
            }
        }
        return nullptr;
    }
    // A drag of `delta` screen units from an object's point, over a few frames.
    void DragFrom(const engine::GameObject& object, engine::Vec2 delta) {
        // The start is the object's point at this moment, so an object that has moved is picked up
        // where it is now.
        const engine::Vec2 from = Input::ScreenPointOf(object);
        Input::Drag(from, from + delta, 4);
        engine.RunFrames(8);
    }
};

TEST_F(InteriorPage, AFurnitureTapPlacesItOnTopAndTheSavedRoomLoadsBackEqual) {
    UIMyspaceInterior* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    // The loaded room may hold props already, so cost and count are compared with these starting
    // values.
    const int before = page->_pageData->GetCostSum();
    const int sofas = Views(*page, kSofa);
    PlaceFromInventory(*page, 100, kSofa);
    EXPECT_EQ(Views(*page, kSofa), sofas + 1);
    ASSERT_FALSE(page->_pageData->layablePropList.empty());
    // The list runs from the top layer down: with three props the layers are 3, 2, 1, and the
    // newest is at the front. The reference is good only while the list stays unchanged.
    const MyspacePlacedPropData& top = page->_pageData->layablePropList.front();
    EXPECT_EQ(top.prop_id, kSofa);
    EXPECT_EQ(top.layer, static_cast<int>(page->_pageData->layablePropList.size())) << "on top";
    EXPECT_EQ(page->placedPropListWidget->placedPropWidgetGrid->childCount(),
              static_cast<int>(page->_pageData->layablePropList.size()));
    // The sofa costs 10: a room at 30 of 100 would read "40/100".
    EXPECT_EQ(page->capacityInfoLabel->Text(),
              std::to_string(before + 10) + "/" + std::to_string(InteriorRules::Capacity(*page->_pageData)));
    EXPECT_TRUE(page->_invenWidgetEvtHandler->Dirty);

    // A copy, because the page and its data are gone once the save has gone through.
    const auto saved = page->_pageData->layablePropList;
    ASSERT_TRUE(TapAt(page->Owner()->FindChild("btnSave")));
    // Saving asks first, and the request is sent only after this answer.
    ASSERT_TRUE(TapPath("UI Root/Popup/UIPopupCommonConfirm/UIPopupNormal/grid/btnConfirm"));
    Settle();
    engine.RunFrames(5);
    ASSERT_FALSE(Received("/v2/myspace/interior").empty());
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIMyspaceInterior>(), nullptr) << "closed";

    // Loaded back from the stand-in: the same props, layers and places.
    DataManager::Instance().serverMyspaceInteriorData.reset();
    // Both in-memory copies are dropped, so that the reopened page has to load the room and the
    // comparison proves the round trip.
    DataManager::Instance().myspacePageDataCache.reset();
    page = OpenEditor();
    ASSERT_NE(page, nullptr);
    // An ASSERT, since the loop uses one index for both lists.
    ASSERT_EQ(page->_pageData->layablePropList.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(page->_pageData->layablePropList[i].prop_id, saved[i].prop_id);
        EXPECT_EQ(page->_pageData->layablePropList[i].layer, saved[i].layer);
        // Ids and layers must match exactly; a position may differ by up to 0.01.
        EXPECT_NEAR(page->_pageData->layablePropList[i].pos_x, saved[i].pos_x, 0.01f);
    }
    EXPECT_FALSE(page->_invenWidgetEvtHandler->Dirty) << "a new page opens clean";
}

// The editor's top buttons say what they do by their sign: none shows a bare letter as caption.
TEST_F(InteriorPage, TheTopButtonsShowTheirSigns) {
    UIMyspaceInterior* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    const std::pair<const char*, const char*> signs[] = {{"btnBack", "icon_arrow_left"},
                                                         {"btnCapacity", "icon_plus"},
                                                         {"btnReset", "icon_reset"},
                                                         {"btnCapture", "icon_camera"}};
    // Each button must have a child named "sign" that shows the expected picture.
    for (const auto& [name, sign] : signs) {
        engine::GameObject* button = page->Owner()->FindChild(name);
        ASSERT_NE(button, nullptr) << name;
        engine::GameObject* picture = button->FindChild("sign");
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->GetComponent<engine::Sprite>()->SpriteName(), sign) << name;
        const engine::GameObject* caption = button->FindChild(std::string(name) + "Label");
        // A missing caption is as good as an empty one. The message reads the caption only when
        // the check fails, and then the caption is known to exist.
        EXPECT_TRUE(caption == nullptr || caption->GetComponent<engine::Label>()->Text().empty())
            << name << " reads " << caption->GetComponent<engine::Label>()->Text();
    }
    // The prop edit tool's delete button and its turn-and-size handle show their signs too.
    ASSERT_NE(page->space->editor.Get(), nullptr);
    // No prop is placed in this test, so the tool's parts are looked up without asking whether
    // they are visible.
    const engine::GameObject* tool = page->space->editor->Owner();
    const std::pair<const char*, const char*> tools[] = {{"deleteBtn", "icon_cancel"},
                                                         {"scalingRotateHandle", "icon_turn_scale"}};
    for (const auto& [name, sign] : tools) {
        const engine::GameObject* control = tool->FindChild(name);
        ASSERT_NE(control, nullptr) << name;
        const engine::GameObject* picture = control->FindChild("sign");
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->GetComponent<engine::Sprite>()->SpriteName(), sign) << name;
        EXPECT_EQ(control->FindChild("mark") == nullptr ||
                      control->FindChild("mark")->GetComponent<engine::Label>()->Text().empty(),
                  true)
            << name;
    }
    // The sign's button still resets: it asks first.
    ASSERT_TRUE(TapAt(page->Owner()->FindChild("btnReset")));
    const engine::GameObject* ask =
        engine::GameObject::Find("UI Root/Popup/UIPopupCommonConfirm/UIPopupNormal/grid/btnConfirm");
    // The question is left unanswered, so this checks only that the button asks, not the reset
    // itself.
    EXPECT_TRUE(ask != nullptr && ask->ActiveInHierarchy());
}

TEST_F(InteriorPage, APropPastTheCapacityIsRefusedForEveryKind) {
    struct Case {
        const char* name;
        int category;
        int propId;
    };
    // One prop for each way a room keeps them: a layered piece, the single wall and the jukebox,
    // each with the tab it is found under.
    const Case cases[] = {{"furniture", 100, kLamp}, {"wall", 200, kWall}, {"jukebox", 300, kJukebox}};
    for (const Case& c : cases) {
        UIMyspaceInterior* page = OpenEditor();
        ASSERT_NE(page, nullptr) << c.name;
        // Exactly full: any prop that adds cost is one too many.
        Level(page->_pageData->interior_data->space_lv, page->_pageData->GetCostSum(), 0, 0);
        const auto before = page->_pageData->placed_prop_list.size();
        const int used = page->_pageData->GetCostSum();
        // The wall goes first and the capacity is then set to the smaller sum. A room at 60 with
        // its wall of cost 5 drops to 55 of 55, so putting the wall back asks for 5 with 0 left.
        if (c.propId == kWall) {
            // The wall in place is taken away first, so the next tap would put it back.
            page->_pageData->wallProp.reset();
            Level(page->_pageData->interior_data->space_lv, page->_pageData->GetCostSum(), 0, 0);
        }
        PlaceFromInventory(*page, c.category, c.propId);
        EXPECT_NE(Notice(), nullptr) << c.name << ": the capacity notice";
        EXPECT_LE(page->_pageData->GetCostSum(), used) << c.name;
        EXPECT_LE(page->_pageData->placed_prop_list.size(), before) << c.name;
        // The notice is answered before the page closes, so it is not still up when the next case
        // begins.
        if (Notice() != nullptr) {
            ConfirmNotice();
        }
        // Closed without saving. The next case opens a new page and sets the capacity again from
        // that page's own sum.
        page->OnClose();
        engine.RunFrames(3);
    }
}

// One sofa goes through all the steps in turn, so each starts from the state the one before left
// behind, and the delete has to come last.
TEST_F(InteriorPage, TheEditToolMovesScalesTurnsFlipsLayersAndDeletesWhereItIsDrawn) {
    UIMyspaceInterior* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    // The room swiped sideways first (it glides on), so the new props stand away from the room's
    // origin, where room and view coordinates differ.
    const float x0Room = page->space->props->GetTransform().localPosition.x;
    // A point away from the middle of the page, meant to be bare room: the swipe has to catch the
    // room, not a prop.
    const engine::Vec2 empty = Input::ScreenPointOf(*page->Owner()) + engine::Vec2{-200.0f, 200.0f};
    Input::Drag(empty, empty + engine::Vec2{400.0f, 0.0f}, 4);
    // The glide has to die down first, or the points taken below would be out of date by the time
    // they are used.
    engine.RunFrames(90);
    ASSERT_GT(page->space->props->GetTransform().localPosition.x, x0Room + 100.0f) << "scrolled";
    // The lamp goes in first so that the sofa ends up on top and selected, with at least one prop
    // beneath it to change places with later.
    PlaceFromInventory(*page, 100, kLamp);
    PlaceFromInventory(*page, 100, kSofa);
    UIProp* sofa = ViewOf(*page, kSofa);
    ASSERT_NE(sofa, nullptr);
    UIMyspacePropEditTool* tool = page->space->editor.Get();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->Owner()->ActiveSelf()) << "the new prop is selected";
    // The new sofa has every button of furniture that scales and turns.
    EXPECT_TRUE(tool->scalingRotateHandle->ActiveSelf());
    EXPECT_TRUE(tool->flipBtn->ActiveSelf());
    EXPECT_FALSE(tool->settingBtn->ActiveSelf());
    // Kept apart from the view, because the guid is still needed after the view is gone.
    const std::int64_t guid = sofa->data->guid;
    // Looks the sofa up by guid on each call, since its index changes with its layer, and returns
    // a copy, so earlier values can be kept. It may be called only while the sofa is in the list,
    // as the result of FindLayable is dereferenced unchecked.
    auto stored = [&] { return page->_pageData->layablePropList[*InteriorRules::FindLayable(*page->_pageData, guid)]; };

    const float x0 = stored().pos_x;
    // The tool's frame is what gets dragged, so this also shows that the frame lies where the prop
    // is drawn.
    DragFrom(*tool->frame->Owner(), {60.0f, 0.0f});
    EXPECT_GT(stored().pos_x, x0 + 10.0f) << "moved right";

    // The handle drawn out from the prop's centre scales up without turning.
    const MyspacePlacedPropData beforeHandle = stored();
    const engine::Vec2 centre = sofa->Owner()->WorldPosition();
    const engine::Vec2 handle = Input::ScreenPointOf(*tool->scalingRotateHandle);
    // Three tenths of the arm, along the arm: a handle at (100, -100) from the centre moves by
    // (30, -30) and stays in the same direction, so only the distance grows.
    const engine::Vec2 out = (handle - centre) * 0.3f;
    DragFrom(*tool->scalingRotateHandle, out);
    EXPECT_GT(stored().scale, beforeHandle.scale);
    // The sofa's row allows up to 150 percent, which is a scale of 1.5.
    EXPECT_LE(stored().scale, 1.5f) << "within the row's range";
    EXPECT_NEAR(stored().rotate_f, beforeHandle.rotate_f, 0.5f) << "a radial drag does not turn";
    // Round the centre: a turn.
    const engine::Vec2 now = Input::ScreenPointOf(*tool->scalingRotateHandle);
    const engine::Vec2 arm = now - centre;
    // (-y, x) is the arm turned by 90 degrees. Half an arm sideways swings the handle by
    // atan(0.5), about 26.6 degrees, well past the 10 asked for below. The sign is left open by
    // the fabs.
    DragFrom(*tool->scalingRotateHandle, engine::Vec2{-arm.y, arm.x} * 0.5f);
    EXPECT_GT(std::fabs(stored().rotate_f - beforeHandle.rotate_f), 10.0f);
    // The whole-number field drops the fraction toward zero: -26.6 is stored as -26, not -27.
    EXPECT_EQ(stored().rotate, static_cast<std::int64_t>(std::trunc(stored().rotate_f)));

    ASSERT_TRUE(TapAt(tool->flipBtn.Get()));
    EXPECT_TRUE(stored().flip);
    // The flip shows as a negative x scale on the drawn prop, so this checks the view as well as
    // the record.
    EXPECT_LT(sofa->commonRoot->WorldScale().x, 0.0f) << "drawn mirrored";

    // The list's down button takes the top prop one layer down.
    ASSERT_TRUE(TapAt(page->placedPropListWidget->Owner()->FindChild("widgetFoldBtn")));
    const int top = stored().layer;
    // The list was unfolded just before; TapAt refuses a button that is not visible.
    ASSERT_TRUE(TapAt(page->placedPropListWidget->layerDownBtn->Owner()));
    // The sofa was on top, so one step down takes it from layer n to n - 1.
    EXPECT_EQ(stored().layer, top - 1);
    EXPECT_TRUE(page->_placedPropWidgetEvtHandler->Dirty);

    const auto count = page->_pageData->layablePropList.size();
    ASSERT_TRUE(TapAt(tool->deleteBtn.Get()));
    EXPECT_EQ(page->_pageData->layablePropList.size(), count - 1);
    // An empty result here, so stored() must not be called from this point on.
    EXPECT_FALSE(InteriorRules::FindLayable(*page->_pageData, guid));
    EXPECT_EQ(Views(*page, kSofa), 0);
    EXPECT_FALSE(tool->Owner()->ActiveSelf()) << "nothing selected after the delete";
    for (size_t i = 0; i < page->_pageData->layablePropList.size(); ++i) {
        // The layers close up after the delete: if there were 4 props, the 3 left carry 3, 2, 1
        // from the front.
        EXPECT_EQ(page->_pageData->layablePropList[i].layer, static_cast<int>(count - 1 - i)) << "no gaps";
    }
}

// Starts a layer drag, deletes the dragged prop in the middle of it, and expects both the drag and
// its preview to be gone.
TEST_F(InteriorPage, ALayerDragWhosePropIsDeletedEndsAndTakesItsPreview) {
    UIMyspaceInterior* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    PlaceFromInventory(*page, 100, kLamp);
    UIMyspacePlacedPropListWidget& list = *page->placedPropListWidget;
    // A copy, as the delete below takes the record out of the list while its data is still being
    // passed along.
    const MyspacePlacedPropData lamp = page->_pageData->layablePropList.front();
    // The pointer goes down first and stays down until the checks are done, so it is the delete
    // that ends the drag and not a release.
    Input::Press(Input::ScreenPointOf(*page->Owner()));
    engine.RunFrames(1);
    list.DragStartToMovePlacedPropLayer(lamp.guid);
    engine.RunFrames(1);
    ASSERT_TRUE(list._isDragging);
    ASSERT_TRUE(list.avtPreview);
    // Sent straight to the handler, since the pointer is busy holding the drag.
    page->_spaceWidgetEvtHandler->OnClickPropDelete(lamp);
    engine.RunFrames(3);
    EXPECT_FALSE(list._isDragging);
    EXPECT_FALSE(list.avtPreview);
    // Lets go of the pointer pressed above, now that no drag is left to finish.
    Input::Release(Input::ScreenPointOf(*page->Owner()));
    engine.RunFrames(2);
}

// With 3 sofas owned and 1 of them placed, 2 can be sold and 1 must remain.
TEST_F(InteriorPage, TheInventoryPageSellsOnlyCopiesNotPlacedAndShowsTheNewCount) {
    IContentsMove::Get().MoveContents(eMoveContents::MyspaceInventory);
    Settle();
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceInventory>() != nullptr; });
    engine.RunFrames(3);
    UIMyspaceInventory* page = UIManager::Instance().GetCurrentPageInstance<UIMyspaceInventory>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapAt(MainTab(*page->invenWidget, 100)));
    const int owned = page->_pageData->inventory_data->GetPropCount(kSofa);
    // Taken before the popup opens, so the popup's own count is checked against the page's.
    const int sellable = page->GetSellableCount({kSofa, owned});
    ASSERT_TRUE(TapAt(PropCell(*page->invenWidget, kSofa)));
    auto* sell = UIManager::Instance().GetCurrentPopupInstance<UIPopupPropSell>();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->_sellableCount, sellable) << "the copies placed are not offered";
    // Max picks every copy on offer, which is why the count at the end drops by the full sellable
    // number.
    ASSERT_TRUE(TapPath("UI Root/Popup/UIPopupPropSell/UIPopupNormal/btnMax"));
    ASSERT_TRUE(TapPath("UI Root/Popup/UIPopupPropSell/UIPopupNormal/btnSell"));
    Settle();
    engine.RunFrames(5);
    ASSERT_FALSE(Received("/v2/myspace/sellprop").empty());
    // Read from the page that is still open, so the sale has to reach the data it shows without a
    // reload.
    EXPECT_EQ(page->_pageData->inventory_data->GetPropCount(kSofa), owned - sellable);
}

// The inventory works on its own copy and offers no undo: a snapshot asked of it is refused
// loudly, where the interior and the capture pages take it and do nothing.
TEST_F(InteriorPage, TheInventoryPageRefusesASnapshot) {
    IContentsMove::Get().MoveContents(eMoveContents::MyspaceInventory);
    Settle();
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceInventory>() != nullptr; });
    UIMyspaceInventory* page = UIManager::Instance().GetCurrentPageInstance<UIMyspaceInventory>();
    ASSERT_NE(page, nullptr);
    // Only a logic_error passes; returning quietly or throwing another type fails the test.
    EXPECT_THROW(page->ApplySnapshot(Snapshot<OwnSpace>()), std::logic_error);
}

}  // namespace
}  // namespace roomtest
