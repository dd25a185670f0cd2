/*
 * Forwards the ui floor's requests to the registered request layer, or drops them when there is
 * none.
 */
#include "ui/IUIRequests.h"

#include "core/RegisteredInstance.h"

namespace {

// Each callback is discarded uncalled, so whatever a caller leaves to the answer does not happen
// here.
class NoUIRequests final : public IUIRequests {
public:
    void RequestContentsJoinCheck(int /*contentsID*/, Answered /*callback*/) override {}
    void RequestPostDailyMissionProcess(int /*id*/, Answered /*callback*/) override {}
    void RequestDailyMissionList(Answered /*callback*/) override {}
    void RequestPostWearFavorite(Answered /*callback*/, int /*wearId*/) override {}
    void RequestDeleteWearFavorite(Answered /*callback*/, int /*wearId*/) override {}
};

using Slot = RegisteredInstance<IUIRequests, NoUIRequests>;

}  // namespace

IUIRequests& IUIRequests::Get() {
    return Slot::Get();
}

void IUIRequests::Register(IUIRequests& (*instance)()) {
    Slot::Register(instance);
}
