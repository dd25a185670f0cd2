/*
 * Passes the brand id carried by the composer's post signal to RecordJoined and keeps the
 * connection in the caller's list.
 */
#include "brandzone/BrandZoneListeners.h"

#include "brandzone/AmbassadorSeason.h"
#include "dressroom/deco/UIDressRoomDeco.h"

void RegisterBrandZoneListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(UIDressRoomDeco::AmbassadorPostMade().Connect(
        [](int brandId) { AmbassadorSeason::RecordJoined(brandId); }));
}
