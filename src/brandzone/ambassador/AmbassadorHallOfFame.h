#pragma once
// The hall of fame of the last finished ambassador season, read from the stored answer: the
// ranked looks (highest points first, entry i holding rank i + 1), each look's outfit and placed
// objects, and each owner's profile and profile outfit. The rules of the mini-game's candidates
// and of the prize-address button live here too, free of pages and requests.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "brandzone/ambassador/AmbassadorPost.h"
#include "brandzone/ambassador/AmbassadorPostRecords.h"
#include "core/DateTime.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "tables/TableManager.h"
#include "ui/AmbDecoData.h"

// An owner of a ranked look, as the hall of fame's user_profile_data carries it.
struct AmbCelebProfile {
    std::string user_id;
    std::string nickname;
    std::string profile_country_code;
};
BOOST_DESCRIBE_STRUCT(AmbCelebProfile, (), (user_id, nickname, profile_country_code))

namespace AmbassadorHallOfFame {

struct Index {
    std::vector<AmbCelebFeedData> feeds;  // in the stored order
    std::unordered_map<int, AmbModelData> models;
    std::unordered_map<int, std::vector<AmbDecoData>> objects;  // in answer order
    std::unordered_map<std::string, AmbCelebProfile> profiles;
    std::unordered_map<std::string, AmbassadorPost::WearDic> outfits;
};
Index Read(const RecvAmbCelebData& data);

// The candidates of the mini-game in grid order, as indexes into the ranked looks, and the grid
// position of the first-ranked look; `picked` and `order` are the two random draws (picked
// holds list positions, the first-ranked first; order a permutation of picked's positions).
struct Minigame {
    std::vector<int> feedIndexes;
    int firstRankIndex = -1;
};
Minigame Arrange(const std::vector<AmbCelebFeedData>& feeds, const std::vector<int>& picked,
                 const std::vector<int>& order);
// Both draws made at random: at most ten candidates, the first-ranked look always among them.
// Empty for an empty hall of fame.
Minigame Draw(const std::vector<AmbCelebFeedData>& feeds);

// The last season whose end has passed before the first one still running, in table order; 0
// for none.
int PreviousSeason(const tsl::ordered_map<int, TableManager::AmbassadorSeason>& seasons, const DateTime& now);
// The brand of the player's promoted win of `season`: the player's first ranked look matches a
// promotion row naming its brand, or a row of brand 0 when it is the first-ranked look overall.
// None without a ranked look, without promotion rows or without a match.
std::optional<int> PromotedBrand(const tsl::ordered_map<int, TableManager::AmbassadorPromotion>* promotions,
                                 const std::vector<AmbCelebFeedData>& feeds, const std::string& myUserId);

// The preview camera's orthographic size for the screen's top anchor at local height `topY`.
float PreviewCameraSize(float topY);

}  // namespace AmbassadorHallOfFame
