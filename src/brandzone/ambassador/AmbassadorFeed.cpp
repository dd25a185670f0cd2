#include "brandzone/ambassador/AmbassadorFeed.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/log.h"

namespace AmbassadorFeed {
namespace {

namespace Rows = AmbassadorRows;

// A post's owner, read as AmbFeedUserData reads it.
struct OwnerOnly {
    std::string user_id;
};
BOOST_DESCRIBE_STRUCT(OwnerOnly, (), (user_id))

// A post names its owner by a user id of digits and itself by a feed id above 0: the cell visits
// the owner, votes for the post and reports it by them, so a post without them could only send
// the server a player or a post that is not there.
bool HasIds(const AmbFeedUserData& entry) {
    return entry.id > 0 && !entry.user_id.empty() &&
           std::all_of(entry.user_id.begin(), entry.user_id.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

void AppendList(boost::json::value& into, const boost::json::value& more) {
    if (!into.is_array()) {
        into = boost::json::array();
    }
    if (const boost::json::array* rows = more.if_array()) {
        into.as_array().insert(into.as_array().end(), rows->begin(), rows->end());
    }
}

}  // namespace

std::vector<Post> Read(const RecvAmbOtherUserFeedData& feed) {
    std::unordered_map<int, AmbModelData> outfits;
    for (AmbModelData& model : Rows::ListOf<AmbModelData>(feed.feed_cloth_data)) {
        outfits.try_emplace(model.feed_id, std::move(model));
    }
    std::unordered_map<std::string, AmbUserProfileData> owners;
    for (AmbUserProfileData& owner : Rows::ListOf<AmbUserProfileData>(feed.user_data)) {
        owners.try_emplace(owner.user_id, std::move(owner));
    }
    std::unordered_map<int, std::vector<AmbDecoData>> objects;
    for (const AmbDecoData& object : Rows::ListOf<AmbDecoData>(feed.feed_cloth_object_data)) {
        objects[object.feed_id].push_back(object);
    }
    std::unordered_map<std::string, UserProfileSetData> looks;
    if (const boost::json::array* list = feed.user_set_data.if_array()) {
        for (const boost::json::value& entry : *list) {
            const boost::json::value* owner = entry.is_object() ? entry.as_object().if_contains("user_id") : nullptr;
            UserProfileSetData look;
            if (owner != nullptr && owner->is_string() && ReadGameRecord(entry, look)) {
                looks.try_emplace(std::string(owner->as_string()), look);
            }
        }
    }
    std::vector<Post> posts;
    size_t refused = 0;
    for (AmbFeedUserData& entry : Rows::ListOf<AmbFeedUserData>(feed.user_feed_data)) {
        if (!HasIds(entry)) {
            ++refused;
            continue;
        }
        Post post;
        if (const auto owner = owners.find(entry.user_id); owner != owners.end()) {
            post.owner = owner->second;
        }
        if (const auto look = looks.find(entry.user_id); look != looks.end()) {
            post.look = look->second;
        }
        if (const auto outfit = outfits.find(entry.id); outfit != outfits.end()) {
            post.outfit = outfit->second;
        }
        if (const auto placed = objects.find(entry.id); placed != objects.end()) {
            post.objects = placed->second;
        }
        post.wearDic = AmbassadorPost::WearDicOf(post.outfit);
        post.entry = std::move(entry);
        posts.push_back(std::move(post));
    }
    if (refused > 0) {
        engine::Log::Warning("AmbassadorFeed", "feed: " + std::to_string(refused) +
                                                   " posts without a post or owner id were left out");
    }
    return posts;
}

bool LeftOutFits(const std::vector<std::string>& owners) {
    size_t bytes = owners.empty() ? 0 : owners.size() - 1;
    for (const std::string& owner : owners) {
        bytes += owner.size();
    }
    return bytes <= kMaxLeftOutBytes;
}

std::vector<std::string> Owners(const RecvAmbOtherUserFeedData& feed) {
    // Only the owner is read of each post, and the owners met are kept in a set: the feed held
    // grows by a page at a time and this runs for every page.
    std::vector<std::string> shown;
    const boost::json::array* rows = feed.user_feed_data.if_array();
    if (rows == nullptr) {
        return shown;
    }
    shown.reserve(rows->size());
    // Views of the ids as the answer holds them; an id the server sent as something else than
    // text is read as the record reads it and kept here for its view.
    std::unordered_set<std::string_view> met;
    met.reserve(rows->size());
    std::deque<std::string> converted;
    for (const boost::json::value& row : *rows) {
        const boost::json::object* post = row.if_object();
        if (post == nullptr) {
            continue;
        }
        std::string_view owner;
        if (const boost::json::value* id = post->if_contains("user_id"); id != nullptr && id->is_string()) {
            owner = id->get_string();
        } else {
            OwnerOnly read;
            ReadGameRecord(row, read);
            owner = converted.emplace_back(std::move(read.user_id));
        }
        if (met.insert(owner).second) {
            shown.emplace_back(owner);
        }
    }
    return shown;
}

void Append(RecvAmbOtherUserFeedData& held, const RecvAmbOtherUserFeedData& page) {
    AppendList(held.feed_cloth_data, page.feed_cloth_data);
    AppendList(held.feed_cloth_object_data, page.feed_cloth_object_data);
    AppendList(held.user_feed_data, page.user_feed_data);
    AppendList(held.user_set_data, page.user_set_data);
    AppendList(held.user_data, page.user_data);
}

}  // namespace AmbassadorFeed
