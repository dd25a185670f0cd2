/*
 * Both setters go through SetMark, which gives the mark either state but touches the badge, the
 * component's owner, only when enabling.
 */
#include "ui/UINewNotice.h"

namespace {

void SetMark(engine::GameObject* badge, const engine::Ref<engine::GameObject>& mark, bool enable) {
    if (mark) {
        mark->SetActive(enable);
    }
    if (enable && badge != nullptr) {
        badge->SetActive(true);
    }
}

}  // namespace

void UINewNotice::SetEventNotice(bool enable) {
    SetMark(Owner(), objEvent, enable);
}

void UINewNotice::SetRewardNotice(bool enable) {
    SetMark(Owner(), objReward, enable);
}
