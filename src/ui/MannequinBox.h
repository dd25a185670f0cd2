#pragma once
// One wear by itself on a grey mannequin, as item details, shops, rewards and the where-to-get
// popup show it. Twenty placement pivots, one per mannequin kind of the wear's UI row
// (`mannequin` k, 1 to 20, uses pivot k - 1), and a pose pivot where a posed top, bottom or
// one-piece is shown over a grey pose body. The same wear templates, pose-skin names and size
// markers as the styled character.
//
// The box makes the pivots its template lacks when it wakes: "Pivots/0" .. "Pivots/19",
// "posePivot" and "designObj". The wear copy is named "wearedMannequin", the grey pose body
// "Mannequin_img"; a prop pivot's own child "Mannequin_img" marks where a prop goes.
// Main thread only.

#include <array>
#include <string>

#include "engine/object.h"

class MannequinBox : public engine::Component {
public:
    static constexpr int kPivotCount = 20;

    std::array<engine::Ref<engine::GameObject>, kPivotCount> Pivots;
    engine::Ref<engine::GameObject> designObj;
    engine::Ref<engine::GameObject> posePivot;
    engine::Ref<engine::GameObject> makeupLipObj;

    void SetSelectItem(int wearid);
    // The wear a design makes, with the design marker shown.
    void SetSelectItemWithDesign(int designID);
    void SetDefaultWearByPrefab(engine::GameObject* pivot, const std::string& strWearName,
                                int wearId, bool isProp);

    // The wear shown, 0 for none.
    int SelectedWearId() const { return selectedWearId_; }

protected:
    void Awake() override;

private:
    void HideAll(bool showDesign);
    void Show(int wearId, bool forDesign);

    int selectedWearId_ = 0;
};
