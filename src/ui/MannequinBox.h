#pragma once
// The mannequin of the reward popup: shows one wear on a stand. The wear's template (its UI row's
// `wear_prefab`, from the wear's country folder) is copied under `mannequinRoot` (this object when
// not set), replacing what was shown. A wear without a UI row or a template shows nothing.
//
// Only what the shared popups ask of it so far; the posing and sizing rules come with the dress
// room.

#include "engine/object.h"

class MannequinBox : public engine::Component {
public:
    engine::Ref<engine::GameObject> mannequinRoot;

    // Shows the wear; 0 shows nothing.
    void SetSelectItem(int wearId);
    // Shows the wear that the design makes (the design table's `design_wear_id`); a design not in
    // the table shows nothing.
    void SetSelectItemWithDesign(int designId);

    // The wear shown, 0 for none.
    int SelectedWearId() const { return selectedWearId_; }

private:
    engine::GameObject* Root();
    void ClearShown();

    int selectedWearId_ = 0;
};
