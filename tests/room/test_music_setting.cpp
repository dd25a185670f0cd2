// The jukebox's music bubble: its switch, and the one scroll routine of its title; the room's
// music played from its prop's row.

#include "core/SoundManager.h"
#include "engine/widgets/label.h"
#include "room/RoomTemplates.h"
#include "room/UIMusicSettingCtrl.h"
#include "room/UIMyspaceSpaceWidget.h"
#include "room_fixture.h"
#include "ui/UITemplateList.h"

namespace roomtest {
namespace {

class MusicSetting : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        SetTexts({{"txt_on", "ON"}, {"txt_off", "OFF"}, {"prop_name_35001", "Lobby tune"}});
        engine::GameObject* jukebox = engine::GameObject::Create("jukebox", uiRoot->Owner());
        engine::GameObject* object = engine::GameObject::Create("musicSettingCtrl", jukebox);
        engine::GameObject* titleObject = engine::GameObject::Create("lbTitle", object);
        titleObject->GetTransform().localPosition = {-102.0f, 0.0f};
        title = titleObject->AddComponent<engine::Label>();
        title->SetSize({205.0f, 30.0f});
        button = engine::GameObject::Create("lbBtn", object)->AddComponent<engine::Label>();
        active = engine::GameObject::Create("objMusicActive", object);
        inactive = engine::GameObject::Create("objMusicInactive", object);
        // The template's fields are set before the control wakes, as a template builds it.
        object->SetActive(false);
        ctrl = object->AddComponent<UIMusicSettingCtrl>();
        ctrl->lbTitle = title;
        ctrl->lbBtn = button;
        ctrl->objMusicActive = active;
        ctrl->objMusicInactive = inactive;
        object->SetActive(true);
        engine.RunFrames(1);
    }
    float TitleX() const { return title->Owner()->GetTransform().localPosition.x; }

    engine::Label* title = nullptr;
    engine::Label* button = nullptr;
    engine::GameObject* active = nullptr;
    engine::GameObject* inactive = nullptr;
    UIMusicSettingCtrl* ctrl = nullptr;
};

TEST_F(MusicSetting, TheSwitchFlipsTheStateAndTellsTheEditor) {
    std::vector<std::pair<int, bool>> told;
    ctrl->Set(kMusic, true, [&](int id, bool on) { told.emplace_back(id, on); });
    EXPECT_EQ(title->Text(), "Lobby tune");
    EXPECT_EQ(button->Text(), "ON");
    EXPECT_TRUE(active->ActiveSelf());
    EXPECT_FALSE(inactive->ActiveSelf());
    ctrl->OnClickMusicActiveBtn();
    EXPECT_EQ(button->Text(), "OFF");
    EXPECT_TRUE(inactive->ActiveSelf());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(kMusic, false));
}

TEST_F(MusicSetting, ASecondSetLeavesOneScrollThatStepsAfterASecondAndReturns) {
    EXPECT_EQ(ctrl->START_POS_X, -102);
    EXPECT_EQ(ctrl->ORIGIN_WIDTH, 205);
    // One frame per span of time: each wait ends at the first frame after it.
    ctrl->Set(kMusic, false, {});
    engine.RunFrames(1, 0.5);
    ctrl->Set(kMusic, false, {});
    engine.RunFrames(1, 0.6);
    EXPECT_FLOAT_EQ(TitleX(), -102.0f) << "the second routine still waits its first second";
    engine.RunFrames(1, 0.45);
    EXPECT_NEAR(TitleX(), -102.6f, 1e-4) << "one step of one routine: the first has ended";
    engine.RunFrames(1, 0.02);
    EXPECT_NEAR(TitleX(), -102.6f, 1e-4);
    // A title that fits waits a second after its step, then returns to its place.
    engine.RunFrames(1, 1.1);
    EXPECT_FLOAT_EQ(TitleX(), -102.0f);
    EXPECT_EQ(title->Width(), 205.0f);
}

// A room's music is its row's track, and a row whose name is no track plays the lobby's music
// rather than leaving the last page's playing.
TEST_F(MusicSetting, ARoomsMusicPlaysItsRowsTrackAndANameOfNoTrackTheLobbys) {
    UITemplateList::Register(RoomTemplates::Rows());
    struct Case {
        const char* name;
        eSoundID plays;
    };
    for (const Case c : {Case{"bgm_club_bgm_01", eSoundID::bgm_club_bgm_01},
                         Case{"no such track", eSoundID::bgm_lobby_bgm_01}}) {
        SCOPED_TRACE(c.name);
        TableManager::Instance().myspacePropClientDic[kMusic].sound_name = c.name;
        SoundManager::Instance().PlayBGM(eSoundID::bgm_korea_bgm_01, true);
        engine::GameObject* object = engine::GameObject::Create("space", uiRoot->Owner());
        auto* room = object->AddComponent<UIMyspaceSpaceWidget>();
        room->InitToPlayMode({Placed(kSofa, 1), Placed(kMusic, 1)}, {});
        engine.RunFrames(1);
        EXPECT_EQ(SoundManager::Instance().GetCurrentPlayBgm(), c.plays);
        engine::Destroy(object);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace roomtest
