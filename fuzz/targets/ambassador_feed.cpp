// The ambassador feed's answer, as the feed reads its posts and pages on. Any text reads without
// throwing; every post read is one entry of the answer, in order, with only objects of its own id
// and a look of the 29 wear types; the owners a next page leaves out are each named once; and a
// page appended to the feed held grows each list by the page's.

#include <set>

#include <boost/json.hpp>

#include "brandzone/ambassador/AmbassadorFeed.h"
#include "core/TolerantConverters.h"
#include "fuzz_target.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {
namespace {

size_t Length(const boost::json::value& list) { return list.is_array() ? list.as_array().size() : 0; }

}  // namespace

void SetUpAmbassadorFeed() { SetUpWorld(); }

void OneAmbassadorFeed(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    RecvAmbOtherUserFeedData page;
    if (!ReadGameRecord(payload, page)) {
        return;
    }
    const std::vector<AmbassadorFeed::Post> posts = AmbassadorFeed::Read(page);
    Require(posts.size() <= Length(page.user_feed_data), "a post is an entry of the answer");
    for (const AmbassadorFeed::Post& post : posts) {
        for (const AmbDecoData& object : post.objects) {
            Require(object.feed_id == post.entry.id, "a post holds only its own objects");
        }
        Require(post.outfit.feed_id == post.entry.id || post.outfit == AmbModelData{},
                "a post wears its own outfit or none");
        Require(post.wearDic.size() == 29, "a look names the 29 wear types");
    }
    const std::vector<std::string> owners = AmbassadorFeed::Owners(page);
    Require(std::set<std::string>(owners.begin(), owners.end()).size() == owners.size(),
            "the next page leaves each owner out once");
    RecvAmbOtherUserFeedData held = page;
    AmbassadorFeed::Append(held, page);
    Require(Length(held.user_feed_data) == 2 * Length(page.user_feed_data) &&
                Length(held.feed_cloth_object_data) == 2 * Length(page.feed_cloth_object_data),
            "a page appended grows each list by its own");
}

}  // namespace fuzz
