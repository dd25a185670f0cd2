// The room view's drawn frame, pixel for pixel: a small room of turned, mirrored and scaled props
// (dressed figures among them) drawn from the sample content. The checksums were taken from the
// renderer as it drew before its turned-picture pass was made quicker; any change to what a room
// shows, or where, changes them. Should the look change on purpose, the new checksums are printed
// by the failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/assets.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "room/RoomTemplates.h"
#include "room/UIMyspaceSpaceWidget.h"
#include "runway/content_dir.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateList.h"
#include "ui/WearTemplates.h"

namespace {

struct Kind {
    int id;
    ePropType type;
    const char* prefab;
};
constexpr Kind kKinds[] = {{30001, ePropType::Furniture, "prop_sofa_01"},
                           {30002, ePropType::Furniture, "prop_lamp_01"},
                           {34001, ePropType::Jukebox, "prop_jukebox_01"},
                           {36001, ePropType::OwnerCharacter, "prop_figure_01"},
                           {32001, ePropType::Wall, "prop_wall_01"},
                           {33001, ePropType::Floor, "prop_floor_01"}};

class RoomViewFrameTest : public support::EngineTest {
protected:
    RoomViewFrameTest() {
        engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
        engine::UIRoot::SetScreenSize({720, 1280});
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        tables.myspacePropDic.clear();
        tables.myspacePropClientDic.clear();
        for (const Kind& kind : kKinds) {
            TableManager::MyspaceProp& row = tables.myspacePropDic[kind.id];
            row.id = kind.id;
            row.prop_type = static_cast<int>(kind.type);
            row.category =
                kind.type == ePropType::Wall || kind.type == ePropType::Floor ? 200 : 100;
            TableManager::MyspacePropClient& client = tables.myspacePropClientDic[kind.id];
            client.id = kind.id;
            client.isscale = true;
            client.isrotate = true;
            client.scale_range_min = 50;
            client.scale_range_max = 150;
            client.prop_prefab = kind.prefab;
        }
        UITemplateList::Register(RoomTemplates::Rows());
        WearTemplates::Register();
        WearTemplates::Register("Templates/room_templates");
        root = UIRootLayers::Create();
    }

    // The room drawn: its props placed, the view built and run one frame.
    uint64_t Drawn(const std::vector<MyspacePlacedPropData>& props, engine::RenderStats& stats) {
        engine::GameObject* object = engine::GameObject::Create("space", root->Owner());
        auto* view = object->AddComponent<UIMyspaceSpaceWidget>();
        view->InitToPlayMode(props, {});
        engine.RunFrames(1);
        const uint64_t hash = engine::Renderer::Screen(&stats).Hash();
        engine::Destroy(object);
        engine.RunFrames(1);
        return hash;
    }

    engine::UIRoot* root = nullptr;
};

// A room of `count` props spread over the screen, each turned its own way (some upright), every
// other one mirrored, scaled from a half to one and a half, the figures dressed.
std::vector<MyspacePlacedPropData> Room(int count, float spread) {
    std::vector<MyspacePlacedPropData> props;
    props.push_back(MyspacePlacedPropData(0, 32001, 0.0f, 0.0f, 1.0f, 0, false, 1, ""));
    props.push_back(MyspacePlacedPropData(0, 33001, 0.0f, 0.0f, 1.0f, 0, false, 1, ""));
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kKinds[i % 4];
        MyspacePlacedPropData prop(0, kind.id, -spread + (i * 37) % static_cast<int>(2 * spread),
                                   -500.0f + (i * 53) % 1000, 0.5f + 0.1f * (i % 11),
                                   (i * 29) % 360, i % 2 == 0, count - i, "2024030100001");
        if (kind.type == ePropType::OwnerCharacter) {
            prop.wearSetDic = tsl::ordered_map<std::string, int>{
                {"hair", 1001}, {"top", 2001}, {"bottom", 3001}, {"shoes", 4001}};
        }
        props.push_back(std::move(prop));
    }
    return props;
}

TEST_F(RoomViewFrameTest, ARoomOfTurnedPropsDrawsTheSamePixelsAsBefore) {
    struct Case {
        const char* name;
        int count;
        float spread;
        uint64_t hash;
    };
    // A few props the pass draws on the calling thread, and a crowd it shares out in bands.
    const Case cases[] = {
        {"a few props", 12, 300.0f, 0x5138ad19cb3030beull},
        {"a crowded room", 90, 400.0f, 0x1b7461b2604249c7ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RenderStats stats;
        const uint64_t hash = Drawn(Room(c.count, c.spread), stats);
        EXPECT_GT(stats.turnedPictures, c.count / 2) << "most props are drawn turned";
        EXPECT_EQ(stats.missingPictures, 0);
        EXPECT_EQ(hash, c.hash) << "the room's frame is now 0x" << std::hex << hash;
    }
}

}  // namespace
