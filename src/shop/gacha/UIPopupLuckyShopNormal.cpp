/*
 * Waits for the clip's end through a Ref that is looked up again at that moment, so a popup
 * already gone by then does nothing.
 */
#include "shop/gacha/UIPopupLuckyShopNormal.h"

void UIPopupLuckyShopNormal::OnAwake() {
    UIPopup::OnAwake();
    if (AnimatorEventListener* listener = aniListener.Get()) {
        engine::Ref<UIPopupLuckyShopNormal> self(this);
        listener->SetOnFinishedAnimationClip([self] {
            if (UIPopupLuckyShopNormal* live = self.Get()) {
                live->OnFinishedAnimation();
            }
        });
    }
}

void UIPopupLuckyShopNormal::SetData(const ParameterArray& param) {
    onFinished = UIParam::GetOr<UIAction>(param, 0, {});
}

void UIPopupLuckyShopNormal::OnFinishedAnimation() {
    // Taken before OnClose, so the action run afterwards no longer depends on the popup's member.
    UIAction action = onFinished;
    OnClose();
    if (action) {
        action();
    }
}
