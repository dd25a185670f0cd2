#include "shop/inapp/UICountrySearchSlot.h"

#include <string>

#include "core/Utils.h"
#include "tables/TableManager.h"

void UICountrySearchSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    _cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!_cell) {
        return;
    }
    // The game's own brand country and the member country have no code: the flag falls back to
    // the default one and the name to the game's own title.
    const std::string code = Utils::CountryIdToCode(_cell->country);
    if (NationalFlagTexture* flag = nationalFlag.Get()) {
        flag->Set(code);
    }
    if (engine::Label* name = lbName.Get()) {
        name->SetText(TableManager::Instance().GetStringCountryNameByCode(code));
    }
    if (engine::GameObject* mark = objActive.Get()) {
        mark->SetActive(_cell->isSelected);
    }
}

void UICountrySearchSlot::OnClicked() {
    if (_cell && _cell->onClicked) {
        _cell->onClicked(_cell);
    }
}
