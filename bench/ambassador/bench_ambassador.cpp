// The ambassador contest's two speed goals in a Release build:
// - the feed grown to 2,000 posts by paging, ten owners a page: each page read from the answer
//   into its cells, appended to the feed held, and the owners the next page leaves out gathered
//   (within 4 ms a page, at the 2,000th post); the length of that next page's rem_uid_list is
//   reported beside it;
// - the ranking of 10,000 entries sorted by points with the player's own row found (within 4 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "goal.h"
#include "brandzone/ambassador/AmbassadorFeed.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "brandzone/ambassador/AmbassadorSlots.h"

namespace {

namespace json = boost::json;

constexpr int kOwnersPerPage = 10;
constexpr int kFeedPosts = 2000;
constexpr int kRanking = 10000;

std::string OwnerId(int n) { return "20240301" + std::to_string(10000 + n); }

// One feed answer page: ten owners, one post each, with a look and two placed objects.
RecvAmbOtherUserFeedData Page(int first) {
    json::array cloth, objects, feeds, looks, users;
    for (int n = first; n < first + kOwnersPerPage; ++n) {
        const int id = 50000 + n;
        feeds.push_back(json::object{{"id", id}, {"user_id", OwnerId(n)}, {"nickname", "Owner"},
                                     {"country_code", "FR"}, {"reg_day_index", 3}, {"brand_id", 17},
                                     {"inv_brand_id", 17}, {"feed_vote_cnt", n % 40}, {"appearing_cnt", 50}});
        cloth.push_back(json::object{{"feed_id", id}, {"id", id}, {"hair", 503}, {"top", 501}, {"bottom", 502},
                                     {"shoes", 702}, {"bg", 4001}});
        for (int o = 0; o < 2; ++o) {
            objects.push_back(json::object{{"id", o + 1}, {"feed_id", id}, {"type", o}, {"deco_id", 0},
                                           {"pos_x", 0}, {"pos_y", -120000}, {"scale", 1000}});
        }
        looks.push_back(json::object{{"user_id", OwnerId(n)}, {"hair", 503}});
        users.push_back(json::object{{"user_id", OwnerId(n)}, {"nickname", "Owner"}});
    }
    RecvAmbOtherUserFeedData page;
    page.feed_cloth_data = std::move(cloth);
    page.feed_cloth_object_data = std::move(objects);
    page.user_feed_data = std::move(feeds);
    page.user_set_data = std::move(looks);
    page.user_data = std::move(users);
    return page;
}

// What a page costs the feed: its posts read into cells, the page appended to the feed held,
// and the owners of the next request gathered.
size_t TakePage(RecvAmbOtherUserFeedData& held, const RecvAmbOtherUserFeedData& page,
                std::vector<std::shared_ptr<AmbassadorFeedSlot::Cell>>& cells) {
    for (AmbassadorFeed::Post& post : AmbassadorFeed::Read(page)) {
        auto cell = std::make_shared<AmbassadorFeedSlot::Cell>();
        cell->isBigSize = true;
        cell->detailData = std::move(post.entry);
        cell->ambUserProfile = std::move(post.owner);
        cell->profileSetData = std::move(post.look);
        cell->modelData = post.outfit;
        cell->decoDataList = std::move(post.objects);
        cell->wearDic = std::move(post.wearDic);
        cells.push_back(std::move(cell));
    }
    AmbassadorFeed::Append(held, page);
    size_t address = 0;
    for (const std::string& owner : AmbassadorFeed::Owners(held)) {
        address += owner.size() + 1;
    }
    return address;
}

void BM_AmbassadorFeedPage(benchmark::State& state) {
    // The feed held up to the page before the 2,000th post.
    RecvAmbOtherUserFeedData grown;
    std::vector<std::shared_ptr<AmbassadorFeedSlot::Cell>> grownCells;
    for (int first = 0; first + kOwnersPerPage < kFeedPosts; first += kOwnersPerPage) {
        TakePage(grown, Page(first), grownCells);
    }
    const RecvAmbOtherUserFeedData last = Page(kFeedPosts - kOwnersPerPage);
    size_t address = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RecvAmbOtherUserFeedData held = grown;
        std::vector<std::shared_ptr<AmbassadorFeedSlot::Cell>> cells = grownCells;
        state.ResumeTiming();
        address = TakePage(held, last, cells);
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["posts"] = kFeedPosts;
    state.counters["rem_uid_list_bytes"] = static_cast<double>(address);
}
BENCHMARK(BM_AmbassadorFeedPage)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_AmbassadorFeedPage", "ms", AtMost, 4);

void BM_AmbassadorRankingOwnRow(benchmark::State& state) {
    std::vector<AmbassadorRules::RankRow> rows;
    rows.reserve(kRanking);
    for (int n = 0; n < kRanking; ++n) {
        rows.push_back({OwnerId(n), "Owner", "FR", static_cast<double>((n * 7919) % 100000) / 10.0});
    }
    const std::string me = OwnerId(kRanking / 3);
    int rank = 0;
    for (auto _ : state) {
        std::vector<AmbassadorRules::RankRow> list = rows;
        AmbassadorRules::SortByPoints(list);
        rank = AmbassadorRules::OwnRank(list, me, 0);
        benchmark::DoNotOptimize(rank);
    }
    state.counters["entries"] = kRanking;
    state.counters["own_rank"] = rank;
}
BENCHMARK(BM_AmbassadorRankingOwnRow)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_AmbassadorRankingOwnRow", "ms", AtMost, 4);

}  // namespace
