#pragma once
// The personal room's records as the version-2 room answers carry them, and the records the room
// requests send: a placed prop, a guestbook article.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "core/Vector3.h"
#include "player/state/room/ServerMyspaceInventoryData.h"
#include "tables/ePropType.h"
#include "tables/eSpecialCategoryType.h"

// One prop placed in a room. The described fields are written in this order; the two read-only
// flags follow them in a layout save (ToJson). The prop kind is the prop table's and is never
// written.
struct MyspacePlacedPropData {
    // Every constructed prop takes the next number of the run as its guid; a prop read from an
    // answer then keeps the guid it carries. The room load moves the counter past the largest
    // guid it read, so a prop placed afterwards never shares one.
    static std::int64_t _counter;

    std::int64_t guid = 0;
    int prop_id = 0;
    float pos_x = 0.0f;
    float pos_y = 0.0f;
    float scale = 1.0f;
    std::int64_t rotate = 0;
    bool flip = false;
    int layer = 0;
    std::string owner_user_id;
    float rotate_f = 0.0f;
    // Wear-type name -> wear id: the look of a character prop; none for any other prop.
    std::optional<tsl::ordered_map<std::string, int>> wearSetDic;

    MyspacePlacedPropData() : MyspacePlacedPropData(0, 0, 0.0f, 0.0f, 1.0f, 0, false, 0, "") {}
    // The guid argument is not used: the prop takes a fresh one.
    MyspacePlacedPropData(std::int64_t guid, int prop_id, float pos_x, float pos_y, float scale,
                          std::int64_t rotate, bool flip, int layer, std::string owner_user_id);

    // The prop's kind from the prop table, kept once known; OtherCharacter without a row.
    ePropType GetPropType() const;
    // The prop row's category as a special category; None without a row.
    eSpecialCategoryType GetSpecialCategoryType() const;
    // Backgrounds, walls, floors and the music lie outside the layers.
    bool IsLayable() const;
    // What answers a touch in play mode: the jukebox, a summon and the owner's figure.
    bool NeedCollider() const;
    // The stored point in the room view's coordinates.
    Vector3 GlobalPos() const;
    // The record as a layout save writes it: its fields, then "IsLayable" and "NeedCollider".
    boost::json::object ToJson() const;

private:
    mutable ePropType _propType = static_cast<ePropType>(0);
};

struct ServerMyspaceInteriorData {
    std::vector<MyspacePlacedPropData> placed_prop_list;
    int space_lv = 0;
    int vote_recv_total = 0;
    int vote_daily_cnt = 0;
    std::string vote_daily_recent;
    std::string vote_dest_data;

    // The user ids of the rooms liked today; empty when the text is no array of texts.
    std::vector<std::string> GetVoteDestArr() const;
};

struct ProfileShort {
    int using_album = 0;
    int using_entitle_id = 0;
    int using_name_tag = 0;
    std::string nickname;

    // A guestbook article; its writer's profile is the base.
    struct TimelineArticle;
};

struct ProfileShort::TimelineArticle : ProfileShort {
    std::int64_t ridx = 0;
    std::string userid;
    std::string bodytext;
    std::string reg_dt;  // ISO 8601

    // "ridx", "userid", "bodytext", "reg_dt", then the profile fields.
    boost::json::object ToJson() const;
};

// ---- answers ----
struct ResponseSellProp {
    MyspaceInventoryPropData dest;
    boost::json::value coin_sync;
};

struct ResponseMyspaceLvUp {
    int coin = 0;
    int space_lv = 0;
    int sapphire = 0;
    int inapp_sapphire = 0;
    int free_sapphire = 0;
};

struct ServerResponseVisitRoomSpace {
    std::string user_id;
    std::string nick;
    bool isFriend = false;
    int score = 0;
    std::vector<MyspacePlacedPropData> placed_prop_list;
};

struct ResponseGetTimeLine {
    std::string user_id;
    std::vector<ProfileShort::TimelineArticle> articlelist;
};

struct ResponseWriteTimeline {
    std::string user_id;
    std::int64_t post_ridx = 0;
    std::vector<ProfileShort::TimelineArticle> articlelist;
};

struct ResponseMyspaceVote {
    int dest_vote_recv_total = 0;
    int vote_daily_cnt = 0;
    std::string vote_daily_recent;
    std::string vote_dest_data;
};

BOOST_DESCRIBE_STRUCT(MyspacePlacedPropData, (),
                      (guid, prop_id, pos_x, pos_y, scale, rotate, flip, layer, owner_user_id,
                       rotate_f, wearSetDic))
BOOST_DESCRIBE_STRUCT(ServerMyspaceInteriorData, (),
                      (placed_prop_list, space_lv, vote_recv_total, vote_daily_cnt,
                       vote_daily_recent, vote_dest_data))
BOOST_DESCRIBE_STRUCT(ProfileShort, (), (using_album, using_entitle_id, using_name_tag, nickname))
BOOST_DESCRIBE_STRUCT(ProfileShort::TimelineArticle, (ProfileShort), (ridx, userid, bodytext, reg_dt))
BOOST_DESCRIBE_STRUCT(ResponseSellProp, (), (dest, coin_sync))
BOOST_DESCRIBE_STRUCT(ResponseMyspaceLvUp, (), (coin, space_lv, sapphire, inapp_sapphire,
                                                free_sapphire))
BOOST_DESCRIBE_STRUCT(ServerResponseVisitRoomSpace, (),
                      (user_id, nick, isFriend, score, placed_prop_list))
BOOST_DESCRIBE_STRUCT(ResponseGetTimeLine, (), (user_id, articlelist))
BOOST_DESCRIBE_STRUCT(ResponseWriteTimeline, (), (user_id, post_ridx, articlelist))
BOOST_DESCRIBE_STRUCT(ResponseMyspaceVote, (),
                      (dest_vote_recv_total, vote_daily_cnt, vote_daily_recent, vote_dest_data))
