#include "ui/IGetRoutes.h"

namespace {

class NoGetRoutes final : public IGetRoutes {
public:
    const std::vector<GetRouteData>& GetCurrentRouteData(eUserItemType /*userItemType*/,
                                                         int /*itemId*/) override {
        return none_;
    }
    void CheckAbleContents(int /*id*/, int /*needCount*/) override {}
    const tsl::ordered_map<int, eBatchDisassembleRoute>& WearRouteDic() override { return kinds_; }
    bool IsRecommendSetWear(int /*wearId*/) override { return false; }

private:
    std::vector<GetRouteData> none_;
    tsl::ordered_map<int, eBatchDisassembleRoute> kinds_;
};

using Instance = IGetRoutes& (*)();

Instance& Registered() {
    static Instance instance = nullptr;
    return instance;
}

}  // namespace

IGetRoutes& IGetRoutes::Get() {
    if (const Instance instance = Registered()) {
        return instance();
    }
    static NoGetRoutes none;
    return none;
}

void IGetRoutes::Register(IGetRoutes& (*instance)()) {
    Registered() = instance;
}
