// The styled character: dressing wear by wear with the default look and the one-piece rule, the
// working look it writes, skin tones and pose skins, grey wears, sets and their poses, the turn
// of a special pose and the character's size.

#include <gmock/gmock.h>

#include "character_fixture.h"
#include "engine/material.h"
#include "engine/widgets/texture.h"

namespace dressroomtest {
namespace {

using WearTree::FirstLiveChild;

using Character = CharacterTest;

// One row of the table. An empty string means the pivot shows nothing. A 0 means the look holds no
// wear of that type, which is also the case while a default is shown: defaults appear on the
// pivots but are not written into the look.
struct DressCase {
    const char* name;
    std::vector<int> putOn;   // in order
    std::vector<int> takeOff;  // after that
    // What the pivots show and what the look holds afterwards.
    std::string top, bottom, onePiece, makeup;
    int lookTop, lookBottom, lookOnePiece;
};

class Dressing : public Character, public ::testing::WithParamInterface<DressCase> {};

TEST_P(Dressing, KeepsTheOnePieceRuleOnThePivotsAndInTheLook) {
    const DressCase& c = GetParam();
    character->SetDefaultWear();
    for (int wear : c.putOn) {
        // The second argument writes the wear into the working look; the third says it is owned. A
        // wear that is not owned is still shown, but in grey.
        character->SetWearByPrefab(wear, true, true);
    }
    for (int wear : c.takeOff) {
        character->RemoveWearByPrefab(wear, true);
    }
    // The pivots are read after this. The look needs no such wait: other tests here read it
    // straight after the call.
    Settle();
    EXPECT_EQ(Shown(eWearType::top), c.top);
    EXPECT_EQ(Shown(eWearType::bottom), c.bottom);
    EXPECT_EQ(Shown(eWearType::one_piece), c.onePiece);
    EXPECT_EQ(Shown(eWearType::makeup), c.makeup);
    EXPECT_EQ(Worn(eWearType::top), c.lookTop);
    EXPECT_EQ(Worn(eWearType::bottom), c.lookBottom);
    EXPECT_EQ(Worn(eWearType::one_piece), c.lookOnePiece);
}

constexpr const char* kDefTop = "wear_common_irissignature_top";
constexpr const char* kDefBottom = "wear_common_irissignature_bottom";
// Must match the shown object's name letter for letter, since the comparison is by exact string.
constexpr const char* kDefMakeup = "MakeUpDafault";

// For example, kOnePiece and then kTop: the top ends the one-piece, the bare lower half gets the
// default bottom, and the look holds kTop, 0, 0. The case names become part of the test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dressing,
    ::testing::Values(
        DressCase{"OnePieceOverTheDefaults", {kOnePiece}, {}, "", "", "wear_701", kDefMakeup, 0, 0,
                  kOnePiece},
        DressCase{"OnePieceOverATopAndABottom", {kTop, kBottom, kOnePiece}, {}, "", "", "wear_701",
                  kDefMakeup, 0, 0, kOnePiece},
        DressCase{"TopOverAOnePieceBringsTheDefaultBottom", {kOnePiece, kTop}, {}, "wear_501",
                  kDefBottom, "", kDefMakeup, kTop, 0, 0},
        DressCase{"BottomOverAOnePieceBringsTheDefaultTop", {kOnePiece, kBottom}, {}, kDefTop,
                  "wear_502", "", kDefMakeup, 0, kBottom, 0},
        DressCase{"TakingTheOnePieceOffBringsBothDefaults", {kOnePiece}, {kOnePiece}, kDefTop,
                  kDefBottom, "", kDefMakeup, 0, 0, 0},
        DressCase{"TakingATopOffBringsTheDefaultTop", {kTop, kBottom}, {kTop}, kDefTop, "wear_502",
                  "", kDefMakeup, 0, kBottom, 0},
        DressCase{"TakingMakeupOffBringsTheDefaultMakeup", {kMakeup}, {kMakeup}, kDefTop,
                  kDefBottom, "", kDefMakeup, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the one-piece comes from a default look and not from SetWearByPrefab, and the one-piece
// rule must hold for it too: the top replaces it and the default bottom fills the other half. The
// ASSERT makes sure the one-piece was there to begin with.
TEST_F(Character, ATopOverTheSignatureOnePieceTakesItOff) {
    character->SetIrisDefaultWear();
    ASSERT_EQ(Shown(eWearType::one_piece), "wear_common_irissignature_onepiece");
    character->SetWearByPrefab(kTop, true, true);
    Settle();
    EXPECT_EQ(Shown(eWearType::one_piece), "");
    EXPECT_EQ(Shown(eWearType::top), "wear_501");
    EXPECT_EQ(Shown(eWearType::bottom), kDefBottom);
}

TEST_F(Character, AFigureDressedUnderAHiddenHolderWearsItsLookWhenShown) {
    // A list's cell or a tab is filled before it is shown: the figure has not woken yet.
    engine::GameObject* holder = engine::GameObject::Create("holder");
    // Has to come before the figure is made, so that the component is added under an inactive
    // parent and is dressed before it wakes.
    holder->SetActive(false);
    engine::GameObject* made = engine::GameObject::Create("hidden character", holder);
    auto* hidden = made->AddComponent<UIMultiRoleCharacter>();
    hidden->SetDefaultWear();
    hidden->SetWearByPrefab(kTop, false, true);
    hidden->SetWearByPrefab(kHair, false, true);
    holder->SetActive(true);
    Settle();
    const engine::GameObject* top = hidden->WornObject(eWearType::top);
    const engine::GameObject* hair = hidden->WornObject(eWearType::hair);
    // A wear that never arrived gives an empty name and a failed comparison instead of a null
    // dereference.
    EXPECT_EQ(top != nullptr ? top->Name() : "", "wear_501");
    EXPECT_EQ(hair != nullptr ? hair->Name() : "", "wear_503");
    engine::Destroy(holder);
}

TEST_F(Character, AMissingTemplateLeavesTheLookWhole) {
    // The one-piece's picture is missing: the look still drops the top and the bottom with it,
    // so no request ever sends a one-piece beside a top and a bottom.
    AddWear(9001, eWearType::one_piece, 0, "wear_missing_dress");
    character->SetDefaultWear();
    character->SetWearByPrefab(kTop, true, true);
    character->SetWearByPrefab(kBottom, true, true);
    character->SetWearByPrefab(9001, true, true);
    // No Settle in this test: it reads the log and the look, not the pivots. The 9001 in the look
    // next shows that a wear is recorded even when its object could not be made.
    EXPECT_TRUE(Logged("WearLoadFail : wear_missing_dress"));
    EXPECT_EQ(Worn(eWearType::one_piece), 9001);
    EXPECT_EQ(Worn(eWearType::top), 0);
    EXPECT_EQ(Worn(eWearType::bottom), 0);

    // And the other way: a top whose picture is missing still ends the one-piece in the look.
    AddWear(9002, eWearType::top, 0, "wear_missing_top");
    character->SetWearByPrefab(kOnePiece, true, true);
    character->SetWearByPrefab(9002, true, true);
    EXPECT_EQ(Worn(eWearType::top), 9002);
    EXPECT_EQ(Worn(eWearType::one_piece), 0);
}

TEST_F(Character, UnknownWearsAreLoggedAndChangeNothing) {
    character->SetDefaultWear();
    character->SetWearByPrefab(4242, true, true);
    EXPECT_TRUE(Logged("WearData NotFound ID : 4242"));
    // The second way to be unknown: this id has wear data but no UI data, so the first lookup
    // succeeds and the next one fails. Neither failure may disturb the look or the default top on
    // its pivot.
    TableManager::WearData orphan;
    orphan.id = 4243;
    orphan.type_id = 2;
    TableManager::Instance().wearDataDic[4243] = orphan;
    character->SetWearByPrefab(4243, true, true);
    EXPECT_TRUE(Logged("WearUiData NotFound ID : 4243"));
    EXPECT_EQ(Worn(eWearType::top), 0);
    EXPECT_EQ(Shown(eWearType::top), kDefTop);
}

TEST_F(Character, SkinTonesFollowTheToneTable) {
    character->SetDefaultWear();
    character->SetSkinByPrefab(0, true);
    EXPECT_EQ(Worn(eWearType::skin), 1) << "skin 0 counts as 1";
    EXPECT_EQ(character->GetSkinIndex(), 1);
    character->SetSkinByPrefab(5, true);
    // Stops here if there is no skin controller, since the lines below dereference it.
    ASSERT_TRUE(character->skinCtrl);
    EXPECT_EQ(character->skinCtrl->headTexture->GetColor(), SkinColorController::GetBodyColor(5));
    EXPECT_EQ(character->skinCtrl->bodyBottomToneTexture->GetColor(),
              SkinColorController::GetToneColor(5));

    EXPECT_EQ(SkinColorController::GetBodyColor(0), SkinColorController::GetBodyColor(1));
    EXPECT_EQ(SkinColorController::GetToneColor(0), SkinColorController::GetToneColor(1));
    // 0 is read as 1, but -1 is not: like 6 it gives opaque black, not the nearest valid tone.
    for (int outside : {6, -1}) {
        EXPECT_EQ(SkinColorController::GetBodyColor(outside), (engine::Color{0, 0, 0, 1}));
        EXPECT_EQ(SkinColorController::GetToneColor(outside), (engine::Color{0, 0, 0, 1}));
    }
    // Colour channels run from 0 to 1, so an alpha of 60 out of 255 is about 0.235.
    EXPECT_FLOAT_EQ(SkinColorController::GetEarToneColor(2).a, 60 / 255.0f);

    // Without the skin list nothing changes.
    TableManager::Instance().skinListDataDic.clear();
    character->SetSkinByPrefab(3, true);
    // Still the 5 set earlier: the request for 3 was dropped because its list was empty.
    EXPECT_EQ(Worn(eWearType::skin), 5);
}

TEST_F(Character, APosedWearPutsItsPoseSkinOnAndHidesTheBodyBelow) {
    // The last three underscore-separated parts of the wear's name are dropped and the pose is
    // appended. Six parts leave a_b_c as the prefix; three parts leave none, so the name starts at
    // pose.
    EXPECT_EQ(UIMultiRoleCharacter::PoseSkinName("a_b_c_d_e_f", 2), "a_b_c_pose_2_pose");
    EXPECT_EQ(UIMultiRoleCharacter::PoseSkinName("a_b_c", 2), "pose_2_pose");
    // The 2 is the pose number. Dropping three of this name's four parts leaves wear, hence
    // wear_pose_2_pose below.
    AddWear(9101, eWearType::one_piece, 2, "wear_common_x_701");
    // Borrows the object of wear_701 under the longer name, so the wear itself loads and the pose
    // skin is the one template that is missing.
    engine::Templates::Register("Wear_Lab/wear_common_x_701", [](engine::GameObject* parent) {
        return engine::Templates::Instantiate("Wear_Lab/wear_701", parent);
    });
    character->SetDefaultWear();
    character->SetWearByPrefab(9101, true, true);
    Settle();
    SkinColorController& body = *character->skinCtrl;
    const engine::GameObject* skin = FirstLiveChild(body.onepiecePoseSkinTr.Get());
    ASSERT_NE(skin, nullptr) << "a missing pose template still leaves its placeholder";
    EXPECT_EQ(skin->Name(), "wear_pose_2_pose");
    EXPECT_EQ(character->poseName, "wear_pose_2_pose");
    // The pose skin brings its own body, so the plain top and bottom textures must be off while it
    // is on, or both would be drawn. Taking the wear off has to undo both halves: the skin goes
    // and the textures return.
    EXPECT_FALSE(body.bodyTopTexture[0]->Owner()->ActiveSelf());
    EXPECT_FALSE(body.bodyBottomTexture->Owner()->ActiveSelf());

    character->RemoveWearByPrefab(9101, true);
    Settle();
    EXPECT_EQ(FirstLiveChild(body.onepiecePoseSkinTr.Get()), nullptr);
    EXPECT_TRUE(body.bodyTopTexture[0]->Owner()->ActiveSelf());
    EXPECT_TRUE(body.bodyBottomTexture->Owner()->ActiveSelf());
}

TEST_F(Character, AWearNotOwnedIsDrawnGrey) {
    character->SetDefaultWear();
    character->SetWearByPrefab(kTop, false, false);
    character->SetWearByPrefab(kBottom, false, true);
    // Gives the shader name of the piece's first material, or an empty string when there is no
    // material component or its list is empty. An owned wear is expected to give the empty string,
    // a wear not owned the grey shader.
    const auto shaderOf = [this](eWearType type) -> std::string {
        const auto* image = character->WornObject(type)->FindChild("pieces/image");
        const auto* materials = image->GetComponent<engine::RendererMaterials>();
        return materials != nullptr && !materials->materials.empty()
                   ? materials->materials[0]->GetShader()->Name()
                   : "";
    };
    EXPECT_EQ(shaderOf(eWearType::top), UIMultiRoleCharacter::kGrayScaleShader);
    EXPECT_EQ(shaderOf(eWearType::bottom), "");
    EXPECT_EQ(Worn(eWearType::top), 0) << "not modified: the look is untouched";
}

// Builds one set that can be worn in two ways: as kTop with kBottom, or as its reward, the
// one-piece kPosed. The set leads to the reward through reward_id 9000001, and the reward leads
// back to the set through setRewardSetIdDic. Both links are needed, since some tests start from
// the set id and others from the wear.
class Sets : public Character {
protected:
    void SetUp() override {
        Character::SetUp();
        TableManager& tables = TableManager::Instance();
        TableManager::WearSetData set;
        set.id = 1;
        set.top = kTop;
        set.bottom = kBottom;
        set.reward_id = 9000001;
        tables.wearSetDataDic[1] = set;
        // The reward: a posed one-piece that turns the figure and locks the shoes.
        AddWear(kPosed, eWearType::one_piece, 3, "wear_701");
        // Edits the UI entry under the id just added. The tests read these three values back as
        // Rotation and RotationOffset.
        TableManager::WearUIData& ui = tables.wearUIDataDic[kPosed];
        ui.rot = 12;
        ui.pos_x = 30;
        ui.pos_y = -20;
        TableManager::SetRewardData reward;
        reward.set_reward_id = 9000001;
        reward.wear_id = kPosed;
        tables.setRewardDataDic[9000001] = {reward};
        // The reverse link: from the reward wear to set 1, for a figure that puts on kPosed
        // without naming the set.
        tables.setRewardSetIdDic[kPosed] = 1;
        // One row for each locked part: the one-piece takes the place of the top and the bottom.
        for (eWearType locked : {eWearType::top, eWearType::bottom}) {
            TableManager::WearPartsLockData lock;
            lock.wear_id = kPosed;
            lock.lock_parts = static_cast<int>(locked);
            tables.wearPartsLockList.push_back(lock);
        }
    }
    static constexpr int kPosed = 9201;
};

TEST_F(Sets, ShowingASetLeavesTheWorkingLookAloneUnlessAsked) {
    // The skin a set is shown with comes from this setting, so 4 must reach currentSkinId even
    // while the look's own skin stays unchanged.
    engine::Settings::SetInt(UIMultiRoleCharacter::kSkinSettingKey, 4);
    Look()[eWearType::hair] = kHair;
    // A copy, taken after the hair is put in, so the comparison also catches a hair that is lost.
    const tsl::ordered_map<eWearType, int> before = Look();
    character->SetWearBySet(1, false, false, false);
    Settle();
    EXPECT_EQ(Look(), before) << "the skin too stays as it was";
    EXPECT_EQ(character->currentSkinId, 4);
    EXPECT_EQ(Shown(eWearType::one_piece), "wear_701") << "the reward look is shown";

    // With the second argument true the same set is written: the skin from the setting, the reward
    // one-piece, and no top beside it.
    character->SetWearBySet(1, true, false, false);
    EXPECT_EQ(Worn(eWearType::skin), 4);
    EXPECT_EQ(Worn(eWearType::one_piece), kPosed);
    EXPECT_EQ(Worn(eWearType::top), 0);

    character->SetWearBySet(77, true, false, false);
    EXPECT_TRUE(Logged("can not found set id : 77"));
}

TEST_F(Sets, TheRewardLookNeedsEveryRewardWearWhenChecked) {
    // The last argument asks for the ownership check. The set then falls back to its plain top and
    // bottom, while the test above, without the check, gets the reward look for the same wear.
    character->SetWearBySet(1, false, false, true);
    Settle();
    EXPECT_EQ(Shown(eWearType::top), "wear_501") << "the reward wear is not owned";
    EXPECT_EQ(Shown(eWearType::one_piece), "");
}

TEST_F(Sets, ASpecialPoseTurnsOnlyWhileTheSetIsWornExactly) {
    character->SetDefaultWear();
    // The look is not written here, so the turn must follow what the figure has on and not the
    // working look.
    character->SetWearByPrefab(kPosed, false, true);
    // The set's look with the one-piece in place of top and bottom: the one-piece alone.
    EXPECT_EQ(character->Rotation(), 12);
    EXPECT_EQ(character->RotationOffset(), (engine::Vec2{30, -20}));
    character->SetWearByPrefab(kMakeup, false, true);
    EXPECT_EQ(character->Rotation(), 12) << "makeup is not compared";
    character->SetWearByPrefab(kShoes, false, true);
    EXPECT_EQ(character->Rotation(), 0) << "shoes are not part of the set";
    // The turn is worked out afresh after each change: 12 with the one-piece, 12 with makeup
    // added, 0 with shoes, and 12 again once they are off.
    character->RemoveWearByPrefab(kShoes, false);
    EXPECT_EQ(character->Rotation(), 12);
}

TEST_F(Sets, ChangePoseKeepsAForegroundBothPosesShare) {
    AddWear(9301, eWearType::foregroundobject, 0, "wear_702");
    // Put into the set itself, so the plain form and the reward form share it.
    TableManager::Instance().wearSetDataDic[1].foregroundobject = 9301;
    character->SetWearBySet(1, true, false, false);
    Settle();
    const engine::GameObject* foreground = character->WornObject(eWearType::foregroundobject);
    ASSERT_NE(foreground, nullptr);
    character->ChangePose(1, eSetPoseState::Default, true, false);
    Settle();
    // Compares the object and not just its name: a foreground destroyed and made again would look
    // the same but fail here.
    EXPECT_EQ(character->WornObject(eWearType::foregroundobject), foreground);
    EXPECT_EQ(Shown(eWearType::top), "wear_501");
    EXPECT_EQ(Shown(eWearType::one_piece), "");
    EXPECT_EQ(Worn(eWearType::foregroundobject), 9301);
    // Back from the top and bottom to the reward one-piece. The same foreground object has to
    // survive the change in both directions.
    character->ChangePose(1, eSetPoseState::Special, true, false);
    Settle();
    EXPECT_EQ(Shown(eWearType::one_piece), "wear_701");
    EXPECT_EQ(character->WornObject(eWearType::foregroundobject), foreground);
}

TEST_F(Character, InitializeWearsACopyOfTheChosenLook) {
    DataManager& data = DataManager::Instance();
    data.wearUserDic = {{eWearType::hair, kHair}, {eWearType::one_piece, kOnePiece},
                        {eWearType::skin, 2}};
    character->Initialize(eCharacterDataType::WearUserDic);
    Settle();
    EXPECT_EQ(Shown(eWearType::hair), "wear_503");
    EXPECT_EQ(Shown(eWearType::one_piece), "wear_701");
    EXPECT_EQ(character->currentSkinId, 2);
    // Takes the hair out of the working look. If Initialize had shared the map, the user's chosen
    // look would lose it too. The check uses at(), which does not insert a missing key.
    data.wearCurrentDic[eWearType::hair] = 0;
    EXPECT_EQ(data.wearUserDic.at(eWearType::hair), kHair) << "a copy, never the same map";
}

TEST_F(Character, TheSizeComesFromTheOnePieceMarker) {
    engine::Vec2 size;
    engine::Vec2 position;
    character->SetDefaultWear();
    character->GetCharacterSize(size, position);
    // With no one-piece there is no marker, and the size falls back to 380 by 1000 at the origin.
    EXPECT_EQ(size, (engine::Vec2{380, 1000}));
    EXPECT_EQ(position, (engine::Vec2{}));
    character->SetWearByPrefab(kOnePiece, false, true);
    const engine::GameObject* marker =
        character->WornObject(eWearType::one_piece)->FindChild("pieces/onepiece_size");
    ASSERT_NE(marker, nullptr);
    // The marker is a widget that exists to be measured, so its alpha must be 0 or it would cover
    // the figure.
    EXPECT_EQ(marker->GetComponent<engine::Widget>()->GetColor().a, 0.0f)
        << "the marker is never drawn";
    character->GetCharacterSize(size, position);
    EXPECT_EQ(size, marker->GetTransform().size);
}

}  // namespace
}  // namespace dressroomtest
