/*
 * Indexes a hall-of-fame answer by feed id and user id, and works out the mini-game's candidates,
 * the previous season, the promoted brand and the preview camera's size. Draw makes the random
 * picks and hands them to Arrange, which has no randomness of its own. No state is kept between
 * calls. Rank is the position in the feeds list, so that list must keep its order.
 */
#include "brandzone/ambassador/AmbassadorHallOfFame.h"

#include <cmath>

#include "brandzone/ambassador/AmbassadorRules.h"
#include "player/state/social/UserProfileSetData.h"

namespace AmbassadorHallOfFame {

namespace Rows = AmbassadorRows;

namespace {
constexpr int kCandidates = 10;
}  // namespace

Index Read(const RecvAmbCelebData& data) {
    Index index;
    index.feeds = Rows::ListOf<AmbCelebFeedData>(data.feed_data);
    for (const AmbModelData& model : Rows::ListOf<AmbModelData>(data.cloth_data)) {
        // The first row of a feed id wins; placed objects below are gathered instead, since one
        // look can have several.
        index.models.try_emplace(model.feed_id, model);
    }
    for (const AmbDecoData& object : Rows::ListOf<AmbDecoData>(data.obj_data)) {
        index.objects[object.feed_id].push_back(object);
    }
    for (const AmbCelebProfile& profile : Rows::ListOf<AmbCelebProfile>(data.user_profile_data)) {
        index.profiles.try_emplace(profile.user_id, profile);
    }
    for (const UserProfileSetData& look : Rows::ListOf<UserProfileSetData>(data.user_set_data)) {
        index.outfits.try_emplace(look.user_id, look.GetUserWearDic());
    }
    return index;
}

Minigame Arrange(const std::vector<AmbCelebFeedData>& feeds, const std::vector<int>& picked,
                 const std::vector<int>& order) {
    Minigame game;
    if (feeds.empty()) {
        return game;
    }
    const int firstFeed = feeds.front().feed_id;
    game.firstRankIndex = 0;
    for (const int o : order) {
        if (o < 0 || static_cast<size_t>(o) >= picked.size()) {
            continue;
        }
        const int at = picked[static_cast<size_t>(o)];
        if (at < 0 || static_cast<size_t>(at) >= feeds.size()) {
            continue;
        }
        if (feeds[static_cast<size_t>(at)].feed_id == firstFeed) {
            // The size before push_back is the grid place this look is about to take, so skipped
            // entries cannot shift it. With eight feeds, picked {0, 4, 7} and order {2, 0, 1} give
            // feedIndexes {7, 0, 4} and firstRankIndex 1.
            game.firstRankIndex = static_cast<int>(game.feedIndexes.size());
        }
        game.feedIndexes.push_back(at);
    }
    return game;
}

Minigame Draw(const std::vector<AmbCelebFeedData>& feeds) {
    const std::vector<int> picked =
        AmbassadorRules::RandomRangeIndex(kCandidates, static_cast<int>(feeds.size()), 0);
    const std::vector<int> order =
        AmbassadorRules::RandomRangeIndex(kCandidates, static_cast<int>(picked.size()), -1);
    return Arrange(feeds, picked, order);
}

int PreviousSeason(const tsl::ordered_map<int, TableManager::AmbassadorSeason>& seasons, const DateTime& now) {
    int previous = 0;
    for (const auto& [id, row] : seasons) {
        // A season whose end equals now still counts as running, and the break ignores later rows
        // even if they have ended.
        if (!(now > row.GetEndDate())) {
            break;
        }
        previous = row.season;
    }
    return previous;
}

std::optional<int> PromotedBrand(const tsl::ordered_map<int, TableManager::AmbassadorPromotion>* promotions,
                                 const std::vector<AmbCelebFeedData>& feeds, const std::string& myUserId) {
    if (promotions == nullptr || feeds.empty()) {
        return std::nullopt;
    }
    size_t mine = feeds.size();
    for (size_t i = 0; i < feeds.size(); ++i) {
        if (feeds[i].user_id == myUserId) {
            mine = i;
            break;
        }
    }
    if (mine == feeds.size()) {
        return std::nullopt;
    }
    for (const auto& [key, row] : *promotions) {
        // A row of brand 0 matches whatever brand the top look has, so the look's own brand is
        // returned, not the row's.
        const bool matches = row.brand_id == 0 ? mine == 0 : row.brand_id == feeds[mine].brand_id;
        if (matches) {
            return feeds[mine].brand_id;
        }
    }
    return std::nullopt;
}

float PreviewCameraSize(float topY) {
    const float height = std::fabs(topY);
    if (height == 640.0f || height == 0.0f) {
        return 1.0f;
    }
    // A height of 800 gives 1280 / 1600 = 0.8; zero is caught above because it would divide by
    // zero.
    return 1280.0f / (2.0f * height);
}

}  // namespace AmbassadorHallOfFame
