/*
 * Holds the slot through which Get reaches the registered hub, with a do-nothing hub as the
 * fallback.
 */
#include "ui/IContentsMove.h"

#include "core/RegisteredInstance.h"

namespace {

class NoContentsMove final : public IContentsMove {
public:
    void Init() override {}
    void EnterContents(eContentsType /*contents*/, MoveParam /*param*/) override {}
    void MoveContents(eMoveContents /*contents*/, MoveParam /*param*/) override {}
    // The callback is dropped, not run: without a hub no content counts as open, so the caller's
    // follow-up does not happen.
    void ContentsJoinCheck(eLimitedContents /*type*/, std::function<void()> /*callback*/) override {}
    void MoveMainLobby() override {}
    void GuideMissionWait(eMoveContents /*contents*/, int /*target*/, int /*count*/) override {}
};

using Slot = RegisteredInstance<IContentsMove, NoContentsMove>;

}  // namespace

IContentsMove& IContentsMove::Get() {
    return Slot::Get();
}

void IContentsMove::Register(IContentsMove& (*instance)()) {
    Slot::Register(instance);
}
