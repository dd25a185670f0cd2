#include "ui/IContentsMove.h"

namespace {

class NoContentsMove final : public IContentsMove {
public:
    void Init() override {}
    void EnterContents(eContentsType /*contents*/, MoveParam /*param*/) override {}
    void MoveContents(eMoveContents /*contents*/, MoveParam /*param*/) override {}
    void ContentsJoinCheck(eLimitedContents /*type*/, std::function<void()> /*callback*/) override {}
    void MoveMainLobby() override {}
    void GuideMissionWait(eMoveContents /*contents*/, int /*target*/, int /*count*/) override {}
};

using Instance = IContentsMove& (*)();

Instance& Registered() {
    static Instance instance = nullptr;
    return instance;
}

}  // namespace

IContentsMove& IContentsMove::Get() {
    if (const Instance instance = Registered()) {
        return instance();
    }
    static NoContentsMove none;
    return none;
}

void IContentsMove::Register(IContentsMove& (*instance)()) {
    Registered() = instance;
}
