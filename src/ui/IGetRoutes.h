#pragma once
// The where-to-get routes as the contents' pages ask for them, without knowing the lobby's route
// keeper (GetRouteManager, which implements this and gives the contract). The lobby registers its
// keeper from the start-up (LobbyServices::Register); Get() then reaches it as its own Instance()
// would, creating it on first use. Without a registration (a build without the lobby) a thing has
// no route and following one does nothing.
//
// Main thread only.

#include <vector>

#include <tsl/ordered_map.h>

#include "tables/MenuTables.h"
#include "tables/eUserItemType.h"
#include "ui/eBatchDisassembleRoute.h"

class IGetRoutes {
public:
    using GetRouteData = MenuTables::GetRouteData;

    virtual ~IGetRoutes() = default;

    // The rows of the thing (kind and id) in table order: the keeper's own list, refilled by the
    // next call.
    virtual const std::vector<GetRouteData>& GetCurrentRouteData(eUserItemType userItemType,
                                                                 int itemId) = 0;
    // Follows route `id` for a thing of which the player still needs `needCount`.
    virtual void CheckAbleContents(int id, int needCount) = 0;
    // Wear or prop id -> the bits of its route kinds.
    virtual const tsl::ordered_map<int, eBatchDisassembleRoute>& WearRouteDic() = 0;
    // The wear has a route of the kinds the wish list recommends (stages, shops, making).
    virtual bool IsRecommendSetWear(int wearId) = 0;

    static IGetRoutes& Get();
    static void Register(IGetRoutes& (*instance)());
};
