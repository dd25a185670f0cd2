#pragma once
// What the wardrobe lists read of each wear, kept between lists: its place in the dress-room tree,
// its grade and brand and what taking it apart gives, in one compact array in the wear table's order, with each first
// category's wears. A list of tens of thousands of wears filters and sorts on these without
// visiting every wear row of the table, whose rows are many times larger and scattered.
//
// The index rides on the table manager's object, so it lives and dies with the manager. It is
// made on its first read after the last Forget: every load of the wear table and the lobby's
// thinning of it forget it, and a table that has gained or lost rows since is read again. A row
// changed in place is not seen until then. Main thread only.

#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"

class TableManager;

class WearPlaceIndex : public engine::Component {
public:
    struct Place {
        int id = 0;  // the row's own id, which a well-formed table keys it by
        int type_id = 0;
        int type = 0;
        int category = 0;
        int sub_category = 0;
        int rank = 0;
        int brand_id = 0;
        int return_coin = 0;
        int return_cloth_type = 0;
        int return_cloth_cnt = 0;
    };
    using Places = tsl::ordered_map<int, Place, std::hash<int>, std::equal_to<int>,
                                    std::allocator<std::pair<int, Place>>,
                                    std::vector<std::pair<int, Place>>, std::uint32_t>;

    // Every wear by id, in the wear table's order.
    const Places& All(const TableManager& tables);
    // The wear of `id`, or null for a wear not in the table.
    const Place* Find(const TableManager& tables, int id);
    // The places in All of the wears of first category `type`, in the table's order.
    const std::vector<std::uint32_t>& OfType(const TableManager& tables, int type);

    // The index on the manager's object, added on first use.
    static WearPlaceIndex& Of(const TableManager& tables);
    // Called by every change of the wear table the game makes; a manager without an index yet
    // is left without one.
    static void Forget(const TableManager& tables);

private:
    void Build(const TableManager& tables);

    bool built_ = false;
    Places places_;
    tsl::ordered_map<int, std::vector<std::uint32_t>> byType_;
};
