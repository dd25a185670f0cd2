#pragma once
// One fashion brand as the collection pages show it: its texts, its wear sets and links, and the
// player's count of complete and incomplete sets of it (counted by the player data).

#include <string>
#include <vector>

struct BrandInfo {
    int Id = 0;
    std::string Name;  // the text of "brand_name_<id>"
    std::string Desc;  // the text of "brand_des_<id>"
    std::vector<int> Sets;  // the brand's wear sets, in the set table's order
    std::string Home;
    std::string Inst;
    std::string Faceb;
    std::string brandLogo;
    int CompleteCollectionCount = 0;
    int UnCompleteCollectionCount = 0;

    BrandInfo() = default;
    // Fills the texts, the sets and the links from the tables; the counters start at 0.
    explicit BrandInfo(int brandId);

    bool operator==(const BrandInfo&) const = default;
};
