#pragma once
// The texts the wear and set name searches compare, kept between searches: per kind of name key
// ("wear_name_", "set_name_") every key of the downloaded text table holding it, with the id its
// last "_"-separated piece names and its text in lower case with every blank removed, in
// ascending id order. Lower-casing twenty thousand names through ICU costs a search its frame;
// the table changes only when it is loaded again, which forgets the index.
//
// The index rides on the table manager's object, so it lives and dies with the manager. Main
// thread only.

#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "tables/TextTable.h"

class TableManager;

class NameSearchIndex : public engine::Component {
public:
    struct Key {
        int id = 0;
        std::string name;
    };

    // The keys of `keyPart` in `texts`, built on the first call after the last Forget. A key
    // whose id does not read is logged then, and listed with id 0.
    const std::vector<Key>& KeysOf(std::string_view keyPart,
                                   const TextTable& texts);
    // Called by every load of the text table.
    void Forget() { keys_.clear(); }

    // The index on the manager's object, added on first use.
    static NameSearchIndex& Of(const TableManager& tables);

private:
    tsl::ordered_map<std::string, std::vector<Key>> keys_;
};
