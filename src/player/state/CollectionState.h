#pragma once
// Collection sets, the brands' collection counts and the wish list.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/closet/BrandInfo.h"
#include "player/state/closet/ServerWearSetData.h"
#include "player/state/closet/ServerWishList.h"

struct CollectionState {
    tsl::ordered_map<int, ServerWearSetData> serverCollectionSetDataDic;  // by set id
    tsl::ordered_map<int, BrandInfo> brandInfoDic;                        // by brand id
    tsl::ordered_map<int, ServerWishList> serverWishList;  // by slot number; a closed slot: none

    bool operator==(const CollectionState&) const = default;
};
BOOST_DESCRIBE_STRUCT(CollectionState, (),
                      (serverCollectionSetDataDic, brandInfoDic, serverWishList))
