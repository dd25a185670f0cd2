/*
 * Holds the slot behind Get and Register, with a fallback that knows no routes.
 */
#include "ui/IGetRoutes.h"

#include "core/RegisteredInstance.h"

namespace {

class NoGetRoutes final : public IGetRoutes {
public:
    const std::vector<GetRouteData>& GetCurrentRouteData(eUserItemType /*userItemType*/,
                                                         int /*itemId*/) override {
        // The result is a reference, so the empty list is a member; a local one would dangle after
        // the return. Nothing fills it, so each call yields no rows.
        return none_;
    }
    void CheckAbleContents(int /*id*/, int /*needCount*/) override {}
    const tsl::ordered_map<int, eBatchDisassembleRoute>& WearRouteDic() override { return kinds_; }
    bool IsRecommendSetWear(int /*wearId*/) override { return false; }

private:
    std::vector<GetRouteData> none_;
    tsl::ordered_map<int, eBatchDisassembleRoute> kinds_;
};

using Slot = RegisteredInstance<IGetRoutes, NoGetRoutes>;

}  // namespace

IGetRoutes& IGetRoutes::Get() {
    return Slot::Get();
}

void IGetRoutes::Register(IGetRoutes& (*instance)()) {
    Slot::Register(instance);
}
