// The capture page's character strip: one figure per player, the delete button for others only,
// the selection mark, emptying by guid, the slide, and figures that never write the working look.

#include "engine/tween.h"
#include "room/UIMyspaceCharacterListWidget.h"
#include "room_fixture.h"

namespace roomtest {
namespace {

// Keeps the slots in the order they were reported. The pointers are borrowed and serve only for
// comparing with the fixture's own slots.
class RecordingHandler : public BaseMyspaceCharaListWidgetEvtHandler {
public:
    void OnClickSlot(UIMyspaceCharacterListWidgetSlot* slot) override { clicked.push_back(slot); }
    void OnClickDelete(UIMyspaceCharacterListWidgetSlot* slot) override { deleted.push_back(slot); }
    std::vector<UIMyspaceCharacterListWidgetSlot*> clicked;
    std::vector<UIMyspaceCharacterListWidgetSlot*> deleted;
};

// Starts each test as kMina in a room kMina owns, with three empty slots and the recording handler
// attached.
class CharacterList : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // The same id as the room's owner_id below; this match is what makes amIOwner true in the
        // tests.
        DataManager::Instance().m_cMyInfo->user_id = kMina;
        // A top the figures wear, with its presentation row.
        TableManager& tables = TableManager::Instance();
        tables.wearDataDic[601].id = 601;
        tables.wearDataDic[601].type_id = static_cast<int>(eWearType::top);
        tables.wearDataDic[601].country_id = 10000;
        tables.wearUIDataDic[601].id = 601;
        tables.wearUIDataDic[601].wear_prefab = "wear_601";
        tables.wearUIDataDic[601].effect_fg = "0";
        tables.wearUIDataDic[601].sound_fx = "0";
        engine::GameObject* object = engine::GameObject::Create("charaList", uiRoot->Owner());
        list = object->AddComponent<UIMyspaceCharacterListWidget>();
        auto* gridObject = engine::GameObject::Create("grid", object);
        gridObject->AddComponent<engine::Widget>();
        auto* grid = gridObject->AddComponent<UICommonGrid>();
        // The widget is put together by hand, so the grid needs its cell template before any slot
        // is added.
        grid->cellPrefab = engine::Templates::Get("UI/Components/UIMyspaceCharacterListWidgetSlot");
        list->grid = grid;
        engine.RunFrames(1);
        auto room = std::make_shared<UIMyspacePageData::InteriorData>();
        room->owner_id = kMina;
        list->Init(room, &handler);
        // Three slots exactly: the first test relies on a fourth player finding no place.
        for (int i = 0; i < 3; ++i) {
            slots.push_back(list->AddEmptySlot(kFigure, true));
        }
        engine.RunFrames(1);
    }
    // The guid is set by hand so that a test can name the figure later, as UnplaceChara does.
    static MyspacePlacedPropData Figure(const std::string& owner, std::int64_t guid) {
        MyspacePlacedPropData prop(0, kFigure, 0, 0, 1, 0, false, 1, owner);
        prop.guid = guid;
        return prop;
    }

    // A member, so it lives as long as the test that uses the list holding its address.
    RecordingHandler handler;
    UIMyspaceCharacterListWidget* list = nullptr;
    std::vector<UIMyspaceCharacterListWidgetSlot*> slots;
};

TEST_F(CharacterList, OneFigurePerPlayerAndOnlyOthersCanBeDeleted) {
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_NE(slots[0], nullptr);
    EXPECT_TRUE(list->amIOwner());
    const MyspaceOutfit look{{eWearType::top, 601}, {eWearType::skin, 2},
                             {eWearType::backgroundobject, 6020}};
    // A copy taken before any figure is dressed, so a write to the working look would show up in
    // the comparison below.
    const MyspaceOutfit before = DataManager::Instance().wearCurrentDic;
    list->PlaceChara(kMina, "Mina", look, Figure(kMina, 11));
    list->PlaceChara(kTester, "Tester", look, Figure(kTester, 12));
    // The same player under a new guid, 13 instead of 11: the repeat is recognised by the player,
    // not by the placed prop.
    list->PlaceChara(kMina, "Mina again", look, Figure(kMina, 13));
    EXPECT_EQ(slots[0]->user_id, kMina);
    EXPECT_EQ(slots[1]->user_id, kTester);
    EXPECT_TRUE(slots[2]->user_id.empty()) << "a player already shown gets no second slot";
    EXPECT_FALSE(slots[0]->deleteBtnRoot->ActiveSelf()) << "the player's own figure";
    EXPECT_TRUE(slots[1]->deleteBtnRoot->ActiveSelf());
    EXPECT_TRUE(slots[0]->charaNameLabel->Owner()->ActiveSelf()) << "placed figures show names";
    EXPECT_EQ(slots[1]->charaNameLabel->Text(), "Tester");
    EXPECT_EQ(DataManager::Instance().wearCurrentDic, before)
        << "display figures leave the working look alone";

    // The third player takes the slot the repeat left free. The fourth finds all three taken and
    // is dropped without pushing anyone out.
    list->PlaceChara("2024030100003", "Third", look, Figure("2024030100003", 14));
    list->PlaceChara("2024030100004", "Fourth", look, Figure("2024030100004", 15));
    EXPECT_EQ(slots[2]->user_id, "2024030100003");
    for (auto* slot : slots) {
        EXPECT_NE(slot->user_id, "2024030100004") << "every slot is full";
    }
}

TEST_F(CharacterList, SelectionUnplacingAndTheSlide) {
    list->PlaceChara(kMina, "Mina", {}, Figure(kMina, 21));
    list->PlaceChara(kTester, "Tester", {}, Figure(kTester, 22));
    // A freshly built record, not the one that was placed: the slot is found by the values in it.
    list->SelectChara(Figure(kTester, 22));
    EXPECT_TRUE(slots[1]->activeRoot->ActiveSelf());
    EXPECT_EQ(list->_selectedUserId, kTester);
    // No slot shows this owner or guid, so the call marks nothing, yet it still removes the old
    // mark.
    list->SelectChara(Figure("42", 99));
    EXPECT_FALSE(slots[1]->activeRoot->ActiveSelf()) << "the old mark is cleared";
    EXPECT_EQ(list->_selectedUserId, kTester) << "the remembered selection stays";

    // Guid 22 is the selected figure, so emptying its slot also clears the remembered selection.
    list->UnplaceChara(22);
    EXPECT_TRUE(slots[1]->user_id.empty());
    EXPECT_TRUE(slots[1]->emptyCharaRoot->ActiveSelf());
    EXPECT_TRUE(list->_selectedUserId.empty());

    list->OnClickToggleBtn();
    // Long enough for the slide to finish; the exact comparison below would fail on a position
    // still in motion.
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(list->Owner()->GetTransform().localPosition.y, -255.0f);
    list->OnClickToggleBtn();
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(list->Owner()->GetTransform().localPosition.y, 0.0f);

    // Called directly, not through a tap, so a hidden button does not matter. Slot 0 holds the
    // player's own figure and slot 1 is empty by now, and both still report to the handler, once
    // each.
    slots[0]->OnClickDelete();
    slots[1]->OnClickSlot();
    ASSERT_EQ(handler.deleted.size(), 1u);
    EXPECT_EQ(handler.deleted[0], slots[0]);
    ASSERT_EQ(handler.clicked.size(), 1u);
    EXPECT_EQ(handler.clicked[0], slots[1]);
}

}  // namespace
}  // namespace roomtest
