/*
 * Builds and serves a compact copy of the wear table, kept as a component on the table manager's
 * object. Reads go through All, which rebuilds the copy when it is marked stale or its size
 * differs from the table's. Forget marks it stale.
 */
#include "tables/WearPlaceIndex.h"

#include "tables/TableManager.h"

void WearPlaceIndex::Build(const TableManager& tables) {
    places_.clear();
    byType_.clear();
    places_.reserve(tables.wearDataDic.size());
    for (const auto& [id, wear] : tables.wearDataDic) {
        // The size before the insertion is the position the new place will take: the first wear
        // gets 0, the second 1.
        byType_[wear.type].push_back(static_cast<std::uint32_t>(places_.size()));
        places_.emplace(id, Place{wear.id, wear.type_id, wear.type, wear.category,
                                  wear.sub_category, wear.rank, wear.brand_id, wear.return_coin,
                                  wear.return_cloth_type, wear.return_cloth_cnt});
    }
    built_ = true;
}

const WearPlaceIndex::Places& WearPlaceIndex::All(const TableManager& tables) {
    if (!built_ || places_.size() != tables.wearDataDic.size()) {
        Build(tables);
    }
    return places_;
}

const WearPlaceIndex::Place* WearPlaceIndex::Find(const TableManager& tables, int id) {
    const Places& places = All(tables);
    const auto found = places.find(id);
    return found != places.end() ? &found->second : nullptr;
}

const std::vector<std::uint32_t>& WearPlaceIndex::OfType(const TableManager& tables, int type) {
    static const std::vector<std::uint32_t> kNone;
    // Called for its effect: it brings byType_ up to date before the lookup.
    All(tables);
    const auto found = byType_.find(type);
    return found != byType_.end() ? found->second : kNone;
}

WearPlaceIndex& WearPlaceIndex::Of(const TableManager& tables) {
    engine::GameObject* host = tables.Owner();
    if (WearPlaceIndex* index = host->GetComponent<WearPlaceIndex>()) {
        return *index;
    }
    return *host->AddComponent<WearPlaceIndex>();
}

void WearPlaceIndex::Forget(const TableManager& tables) {
    if (WearPlaceIndex* index = tables.Owner()->GetComponent<WearPlaceIndex>()) {
        // Clears the flag alone; the old contents stay until the next read rebuilds them, which
        // invalidates references handed out earlier.
        index->built_ = false;
    }
}
