#pragma once
// The country cell of the in-app shop's wear search: the country's flag and name and a selection
// mark. The cell only reports taps; the popup decides what is selected.
//
// Template: "UI/Components/UICountrySearchSlot" (InappPopupTemplates).

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIReuseScrollViewCell.h"

class UICountrySearchSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int country = 0;  // an eCorvenaCountry value
        bool isSelected = false;
        std::function<void(const std::shared_ptr<Cell>&)> onClicked;
    };

    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::GameObject> objActive;
    std::shared_ptr<Cell> _cell;

    int Index() const override { return _cell ? _cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClicked();
};
