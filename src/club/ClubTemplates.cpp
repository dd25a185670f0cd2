#include "club/ClubTemplates.h"

#include <string>

#include "club/ClubJourneyStageSlot.h"
#include "club/ClubPageTemplates.h"
#include "core/ResourceManager.h"
#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};
constexpr Color kGrey{0.6f, 0.6f, 0.65f, 1.0f};

engine::Label* InkLabel(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                        int fontSize) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

GameObject* BuildClubStageSlot(GameObject* parent) {
    const Vec2 size{600.0f, 130.0f};
    GameObject* root = kit::BeginRoot("ClubJourneyStageSlot", parent);
    // A list cell hangs from its top-left corner; its parts stand around its middle.
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    auto* slot = root->AddComponent<ClubJourneyStageSlot>();
    CustomButton* face = kit::Button("btnSlot", body, {}, {580.0f, 116.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.99f, 0.9f, 0.93f, 1.0f});
    kit::Bind(face, slot, &ClubJourneyStageSlot::OnClickSlot);
    slot->stageNumLabel = InkLabel("stageNumLabel", body, {-220.0f, 0.0f}, {100.0f, 60.0f}, 40);
    slot->pointLabel = InkLabel("pointLabel", body, {60.0f, 0.0f}, {260.0f, 40.0f}, 26);
    slot->lockObj = kit::Sprite("lockObj", body, {240.0f, 0.0f}, {44.0f, 44.0f}, kGrey)->Owner();
    slot->clearObj = kit::Sprite("clearObj", body, {240.0f, 0.0f}, {44.0f, 44.0f}, kGold)->Owner();
    return kit::Finish(root);
}

// A mascot model: the mascot's emblem picture of its grade, with the "Idle" and "Action" clips
// the mascot page plays on a tap.
engine::TemplateBuilder MascotModel(const std::string& name, int mascot, int grade, float size) {
    return [name, mascot, grade, size](GameObject* parent) {
        GameObject* root = kit::BeginRoot(name, parent);
        engine::Texture* picture = kit::Texture("model", root, {}, {size, size});
        picture->SetImage(ResourceManager::Instance().GetOtherIconTexture(
            "Icon_Club/club_emblem_icon_" + std::to_string(mascot) + "_" + std::to_string(grade), true));
        auto* animator = root->AddComponent<engine::Animator>();
        animator->AddState({"Idle", 1.0f, true, {}});
        animator->AddState({"Action", 0.5f, false, {}});
        return kit::Finish(root);
    };
}

}  // namespace

namespace ClubTemplates {

std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        {"UI/Components/ClubJourneyStageSlot", BuildClubStageSlot},
    };
    for (int mascot : {1, 2}) {
        for (int grade : {1, 2, 3}) {
            const std::string suffix = std::to_string(mascot) + "_" + std::to_string(grade);
            rows.push_back({"Animation/club/club_mascot_" + suffix,
                            MascotModel("club_mascot_" + suffix, mascot, grade, 300.0f)});
            rows.push_back({"Animation/club/club_lobby_mascot_" + suffix,
                            MascotModel("club_lobby_mascot_" + suffix, mascot, grade, 180.0f)});
        }
        rows.push_back({"Animation/club/clubranking_pet_" + std::to_string(mascot),
                        MascotModel("clubranking_pet_" + std::to_string(mascot), mascot, 1, 90.0f)});
    }
    for (auto* more : {&ClubPageTemplates::Rows, &ClubPageTemplates::PopupRows,
                  &ClubPageTemplates::RewardRows, &ClubPageTemplates::TourRows}) {
        for (UITemplateRow& row : more()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace ClubTemplates
