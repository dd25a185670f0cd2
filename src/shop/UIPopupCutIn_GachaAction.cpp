#include "shop/UIPopupCutIn_GachaAction.h"

void UIPopupCutIn_GachaAction::SetData(const ParameterArray& param) {
    finishedAction = UIParam::GetOr<UIAction>(param, 0, {});
    showSkip = UIParam::GetOr<bool>(param, 1, false);
}
