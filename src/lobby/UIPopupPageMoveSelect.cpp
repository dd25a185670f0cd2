#include "lobby/UIPopupPageMoveSelect.h"

#include "engine/log.h"

void UIPopupPageMoveSelect::SetData(const ParameterArray& param) {
    const PopupData* data = UIParam::Get<PopupData>(param, 0);
    if (data == nullptr) {
        engine::Log::Error("UIPopupPageMoveSelect", "no popup data");
        popupData = {};
        return;
    }
    popupData = *data;
}
