/*
 * Forwards a notice to the one registered function, kept in a function-local static, or runs the
 * callback itself when that is null; Register overwrites the previous one.
 */
#include "ui/ContentUnlockNotice.h"

#include <utility>

namespace ContentUnlockNotice {

namespace {

Notify& Registered() {
    static Notify notify = nullptr;
    return notify;
}

}  // namespace

void SetNotifyOpeningContent(bool isWin, int stageId, std::function<void()> callback) {
    if (const Notify notify = Registered()) {
        notify(isWin, stageId, std::move(callback));
        return;
    }
    if (callback) {
        callback();
    }
}

void Register(Notify notify) {
    Registered() = notify;
}

}  // namespace ContentUnlockNotice
