/*
 * Lists the club's UI templates as pairs of a resource path and a builder function. `Rows` starts
 * with the journey stage cell, adds the mascot models in their sizes and grades, and then appends
 * the rows of the page template groups. Listing a template here does not build it: a builder makes
 * its object tree when it is called with a parent, and hands back the finished root.
 */
#include "club/ClubTemplates.h"

#include <string>

#include "club/ClubJourneyStageSlot.h"
#include "club/ClubPageTemplates.h"
#include "core/ResourceManager.h"
#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// These two colours repeat the values of `ClubTemplateKit`; a change there does not reach this
// cell.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};

// Sets no depth, unlike `Ink` in `ClubTemplateKit`, so a label that must stand above a cover needs
// its own `SetDepth` call.
engine::Label* InkLabel(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                        int fontSize) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

// Builds the cell and stores its parts in the fields of the `ClubJourneyStageSlot` component,
// through which the slot reaches them later. A part added here without setting its field stays
// unknown to the slot.
GameObject* BuildClubStageSlot(GameObject* parent) {
    const Vec2 size{600.0f, 130.0f};
    GameObject* root = kit::BeginRoot("ClubJourneyStageSlot", parent);
    // A list cell hangs from its top-left corner; its parts stand around its middle.
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    // With the pivot at the top-left corner and y pointing up, the middle of the 600 by 130 cell
    // is at (300, -65). Positions of the parts below are offsets from that point.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    // The component has to exist before the button is bound, since the click is sent to this
    // instance.
    auto* slot = root->AddComponent<ClubJourneyStageSlot>();
    CustomButton* face = kit::Button("btnSlot", body, {}, {580.0f, 116.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.99f, 0.9f, 0.93f, 1.0f});
    kit::Bind(face, slot, &ClubJourneyStageSlot::OnClickSlot);
    slot->stageThemaTexture = kit::Texture("stageThemaTexture", body, {-240.0f, 0.0f}, {90.0f, 90.0f});
    slot->stageInfoLabel = InkLabel("stageInfoLabel", body, {-110.0f, 30.0f}, {150.0f, 36.0f}, 28);
    slot->stageTitleLabel = InkLabel("stageTitleLabel", body, {40.0f, 30.0f}, {260.0f, 32.0f}, 22);
    GameObject* bar = kit::Object("progressObj", body, {-20.0f, -25.0f}, {330.0f, 30.0f});
    engine::Sprite* track = kit::Sprite("progressSlider", bar, {-30.0f, 0.0f}, {260.0f, 16.0f},
                                        Color{0.2f, 0.2f, 0.25f, 0.4f});
    // The fill has the same width as its track, so a full slider covers it exactly, and its depth
    // of 1 lifts it off the track. The slider component sits on the track and drives this sprite
    // as its foreground.
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {260.0f, 16.0f}, kGold);
    fill->SetDepth(1);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    slot->progressSlider = slider;
    slot->stageProgressLabel = InkLabel("stageProgressLabel", bar, {135.0f, 0.0f}, {70.0f, 28.0f}, 20);
    GameObject* model = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", body);
    // The character template may be unavailable; the cell is then finished without it and
    // `slot->character` is left unset, so code using that field must allow for it.
    if (model != nullptr) {
        model->GetTransform().localPosition = {230.0f, -10.0f};
        model->GetTransform().localScale = {0.12f, 0.12f};
        slot->character = model->GetComponent<UIMultiRoleCharacter>();
    }
    slot->stageInactiveObj = kit::Sprite("stageInactiveObj", body, {}, {580.0f, 116.0f},
                                         Color{0.3f, 0.3f, 0.35f, 0.7f})->Owner();
    // The cover for an inactive stage takes depth 3 and its label 4, above the bar's fill at 1.
    // The label is a child of the cover, so the two are shown and hidden together.
    slot->stageInactiveObj->GetComponent<engine::Sprite>()->SetDepth(3);
    slot->stageInactiveLabel = InkLabel("stageInactiveLabel", slot->stageInactiveObj.Get(), {}, {540.0f, 40.0f}, 20);
    slot->stageInactiveLabel->SetDepth(4);
    return kit::Finish(root);
}

// A mascot model: the mascot's emblem picture of its grade, with the "Idle" and "Action" clips
// the mascot page plays on a tap.
engine::TemplateBuilder MascotModel(const std::string& name, int mascot, int grade, float size) {
    // The values are captured by copy because the builder runs after `MascotModel` has returned;
    // captured references would dangle by then.
    return [name, mascot, grade, size](GameObject* parent) {
        GameObject* root = kit::BeginRoot(name, parent);
        engine::Texture* picture = kit::Texture("model", root, {}, {size, size});
        // The picture is chosen by mascot and grade, so mascot 1 at grade 2 uses
        // `club_emblem_icon_1_2`. The size has no part in the name, which lets the page, lobby and
        // ranking models share one picture.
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
    // Two mascots with three grades in two sizes make 12 rows, and one ranking pet for each mascot
    // makes 14. A new mascot or grade has to be added to these lists, and needs an emblem picture
    // under the matching name.
    for (int mascot : {1, 2}) {
        for (int grade : {1, 2, 3}) {
            const std::string suffix = std::to_string(mascot) + "_" + std::to_string(grade);
            rows.push_back({"Animation/club/club_mascot_" + suffix,
                            MascotModel("club_mascot_" + suffix, mascot, grade, 300.0f)});
            rows.push_back({"Animation/club/club_lobby_mascot_" + suffix,
                            MascotModel("club_lobby_mascot_" + suffix, mascot, grade, 180.0f)});
        }
        // The ranking pet has no grade in its path and always shows the grade 1 picture.
        rows.push_back({"Animation/club/clubranking_pet_" + std::to_string(mascot),
                        MascotModel("clubranking_pet_" + std::to_string(mascot), mascot, 1, 90.0f)});
    }
    // The loop calls each group's function in the order listed, so their rows follow the club's
    // own. The functions need the same signature, because one pointer type is deduced for the
    // whole list.
    for (auto* more : {&ClubPageTemplates::Rows, &ClubPageTemplates::PopupRows,
                  &ClubPageTemplates::RewardRows, &ClubPageTemplates::TourRows,
                  &ClubPageTemplates::RaidRows, &ClubPageTemplates::ChapterRows}) {
        for (UITemplateRow& row : more()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace ClubTemplates
