/*
 * Copies one brand's texts, wear sets and links out of the tables once, at construction; later
 * table changes do not reach the record.
 */
#include "player/state/closet/BrandInfo.h"

#include "tables/TableManager.h"

BrandInfo::BrandInfo(int brandId) : Id(brandId) {
    const TableManager& tables = TableManager::Instance();
    Name = tables.GetString("brand_name_" + std::to_string(brandId));
    Desc = tables.GetString("brand_des_" + std::to_string(brandId));
    for (const auto& [setId, set] : tables.wearSetDataDic) {
        if (set.brand_id == brandId) {
            Sets.push_back(setId);
        }
    }
    // A brand without a row here keeps empty links, while its sets are still listed.
    if (const auto row = tables.clientBrandDataDic.find(brandId);
        row != tables.clientBrandDataDic.end()) {
        Home = row->second.homepage_link;
        Inst = row->second.instagram_link;
        Faceb = row->second.facebook_link;
    }
}
