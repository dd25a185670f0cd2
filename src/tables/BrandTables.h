#pragma once
// The records and containers of the brand zone and ambassador tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct BrandTables {
    // A brand's client row ("brand_client.json"), by id.
    struct ClientBrandData : TableBaseData {
        // Countries whose rows stand for no brand.
        static constexpr int kNoBrandCountry = 980000;

        int country_id = 0;
        int id = 0;
        int brandpage_designer = 0;
        int brandpage_concept = 0;
        float designer_scale = 0.0f;
        int designer_coordinate_x = 0;
        std::string homepage_link;
        std::string instagram_link;
        std::string facebook_link;
        std::string logo_prefab;
        std::string wear_icon_1;
        std::string wear_icon_2;
        std::string wear_icon_3;
        std::string wear_icon_4;
        std::string wear_icon_5;

        bool IsNoBrandData() const { return country_id == kNoBrandCountry; }
    };

    // ---- containers ----
    tsl::ordered_map<int, ClientBrandData> clientBrandDataDic;
};

BOOST_DESCRIBE_STRUCT(BrandTables::ClientBrandData, (TableBaseData),
                      (country_id, id, brandpage_designer, brandpage_concept, designer_scale,
                       designer_coordinate_x, homepage_link, instagram_link, facebook_link,
                       logo_prefab, wear_icon_1, wear_icon_2, wear_icon_3, wear_icon_4,
                       wear_icon_5))
