#pragma once
// The contest feed as other players' answers bring it: each post with its owner, the owner's
// profile look, its outfit, its placed objects and its wear dictionary, read from the five
// parallel lists of a feed answer; the owners a next page leaves out; and a page appended to the
// feed held.

#include <optional>
#include <string>
#include <vector>

#include "brandzone/ambassador/AmbassadorPost.h"
#include "brandzone/ambassador/AmbassadorPostRecords.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "player/state/social/UserProfileSetData.h"

namespace AmbassadorFeed {

struct Post {
    AmbFeedUserData entry;
    AmbUserProfileData owner;
    std::optional<UserProfileSetData> look;
    AmbModelData outfit;
    std::vector<AmbDecoData> objects;
    AmbassadorPost::WearDic wearDic;
};

// The posts in the order of user_feed_data: the first outfit and owner entry of each id win, the
// objects of a post are those with its id in list order; a missing part reads as empty. A post
// without its feed id (above 0) or its owner's id (digits) is left out, with one warning line for
// all a read leaves out.
std::vector<Post> Read(const RecvAmbOtherUserFeedData& feed);
// The owners of the posts held, each once, in order: what the next page leaves out.
std::vector<std::string> Owners(const RecvAmbOtherUserFeedData& feed);
// The longest list of owners a next page may leave out, as the comma-joined text the request's
// address carries: the game server refuses an address whose headers pass 64 KiB, and refuses it
// by closing the connection, so a longer list would only end in the network error.
inline constexpr size_t kMaxLeftOutBytes = 32 * 1024;
// Whether `owners`, joined by commas, stay within kMaxLeftOutBytes.
bool LeftOutFits(const std::vector<std::string>& owners);
// Appends each of the page's five lists to those held (a list held that is no list starts anew).
void Append(RecvAmbOtherUserFeedData& held, const RecvAmbOtherUserFeedData& page);

}  // namespace AmbassadorFeed
