// Reading a profile list's answer straight from its text, as the guestbook's page gets it: 21
// profiles of fresh players, shaped and ordered as the stand-in writes them (about 8.6 KB), by the
// reading in order the page uses and by the general text reader it falls back to. Beside them,
// the same text parsed into a tree and read from the tree, which the text readers replace.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/TolerantConverters.h"
#include "engine/json_record.h"
#include "engine/json_record_in_order.h"
#include "engine/json_record_text.h"
#include "social/RecvGetProfile.h"

namespace {

constexpr int kProfiles = 21;

const std::string& ListText() {
    static const std::string text = [] {
        std::string list = R"({"code":0,"msg":{"profile_list":[)";
        for (int i = 1; i <= kProfiles; ++i) {
            std::string id = std::to_string(1000000000000LL + i);
            if (i > 1) {
                list += ',';
            }
            list += R"({"user_profile_data":{"user_id":")" + id +
                    R"(","nickname":"","level":1,"current_exp":0,"target_exp":100,)"
                    R"("profile_country_code":"","using_entitle_id":0,"using_album":0,)"
                    R"("using_name_tag":0},"vip_data":{"user_id":")" +
                    id +
                    R"(","level":0,"total_exp":0,"current_exp":0,"target_exp":100},)"
                    R"("amb_data":{},"user_entitle_list":[],"badge_list":[],)"
                    R"("amb_feed_data":{"feed_cloth":[],"feed_cloth_object":[],"feed_data":[]}})";
        }
        list += "]}}";
        return list;
    }();
    return text;
}

// The list read from its text by `read` (a reader's signature), a fresh answer each time.
template <bool (*Read)(std::string_view, ProfileListAnswerText&, const engine::FieldConverters&)>
void ReadListText(benchmark::State& state) {
    const std::string& text = ListText();
    for (auto _ : state) {
        ProfileListAnswerText read;
        const bool ok = Read(text, read, GameConverters());
        benchmark::DoNotOptimize(ok);
        if (!ok || !read.msg || read.msg->profile_list.size() != kProfiles) {
            state.SkipWithError("the list did not read from its text");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ProfileListText(benchmark::State& state) {
    ReadListText<&engine::ReadRecordText<ProfileListAnswerText>>(state);
}
BENCHMARK(BM_ProfileListText)->Unit(benchmark::kMicrosecond);

void BM_ProfileListInOrder(benchmark::State& state) {
    ReadListText<&engine::ReadRecordTextInOrder<ProfileListAnswerText>>(state);
}
BENCHMARK(BM_ProfileListInOrder)->Unit(benchmark::kMicrosecond);

void BM_ProfileListTree(benchmark::State& state) {
    const std::string& text = ListText();
    engine::JsonParser parser(text.size() + 1024);
    for (auto _ : state) {
        ProfileListAnswerText read;
        const boost::json::value* tree = parser.Parse(text);
        const bool ok = tree != nullptr && engine::ReadRecord(*tree, read, GameConverters());
        benchmark::DoNotOptimize(ok);
        if (!ok || !read.msg || read.msg->profile_list.size() != kProfiles) {
            state.SkipWithError("the list did not read from its tree");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ProfileListTree)->Unit(benchmark::kMicrosecond);

}  // namespace
