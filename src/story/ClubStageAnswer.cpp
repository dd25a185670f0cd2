/*
 * Merges the JSON answer of a club stage into the player data that DataManager holds, and works
 * out the items gained. StoreClubAndOpenings replaces the typed club and member records and hands
 * opened stages and chapters to PutStage and AddChapter, which edit the held JSON lists in place.
 * ItemRewards changes nothing: it compares the answer with the item counts held at that moment, so
 * it has to run before those counts take the new totals.
 */
#include "story/ClubStageAnswer.h"

#include <boost/json.hpp>

#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/ServerClubData.h"
#include "player/state/club/ClubRecords.h"
#include "story/StoryUI.h"

namespace clubstage {
namespace {

DataManager& Data() { return DataManager::Instance(); }

// Makes the held value an array in place and returns a reference to it, so a push_back lands in
// the player data itself. A value that is neither object nor array, such as null, gives way to an
// empty array.
boost::json::array& Held(boost::json::value& list) {
    if (list.is_object()) {
        // One chapter record (the chapter answer's) joins a list once others come.
        boost::json::value one = std::move(list);
        list = boost::json::array{std::move(one)};
    } else if (!list.is_array()) {
        list = boost::json::array();
    }
    return list.as_array();
}

// The first object of the array `key` of `from`, or null.
const boost::json::object* FirstOf(const boost::json::object& from, const char* key) {
    const boost::json::value* list = from.if_contains(key);
    if (list == nullptr || !list->is_array() || list->as_array().empty() ||
        !list->as_array()[0].is_object()) {
        return nullptr;
    }
    return &list->as_array()[0].as_object();
}

}  // namespace

// The pointer aims into the held array, so a later push_back can leave it dangling; use it before
// adding stages.
boost::json::object* HeldStage(int stageId) {
    boost::json::value& stages = Data().serverClubChapterData.user_club_stage;
    if (!stages.is_array()) {
        return nullptr;
    }
    for (boost::json::value& record : stages.as_array()) {
        if (record.is_object() && storyui::Number(record.as_object(), "stage_id") == stageId) {
            return &record.as_object();
        }
    }
    return nullptr;
}

void PutStage(const boost::json::object& record, bool replace) {
    if (boost::json::object* held = HeldStage(storyui::Number(record, "stage_id"))) {
        if (replace) {
            *held = record;
        }
        return;
    }
    Held(Data().serverClubChapterData.user_club_stage).push_back(record);
}

void AddChapter(const boost::json::object& record) {
    // Held runs before the search, so a lone chapter object is wrapped first and then takes part
    // in the duplicate check.
    boost::json::array& chapters = Held(Data().serverClubChapterData.user_club_chapter);
    const int id = storyui::Number(record, "chapter_id");
    for (const boost::json::value& held : chapters) {
        if (held.is_object() && storyui::Number(held.as_object(), "chapter_id") == id) {
            return;
        }
    }
    chapters.push_back(record);
}

void StoreClubAndOpenings(const boost::json::object& msg) {
    if (const auto club = answer::Read<ServerClubData>(msg.if_contains("user_club"), "user_club")) {
        Data().serverClubData.detail = *club;
    }
    if (const auto member =
            answer::Read<ServerUserClubMember>(msg.if_contains("user_club_member"), "user_club_member")) {
        Data().serverUserClubMember = *member;
    }
    if (const boost::json::value* opened = msg.if_contains("open_club_stage"); opened && opened->is_array()) {
        for (const boost::json::value& record : opened->as_array()) {
            if (record.is_object()) {
                PutStage(record.as_object(), true);
            }
        }
    }
    const boost::json::value* open = msg.if_contains("club_chapter_open");
    if (open == nullptr || !open->is_object()) {
        return;
    }
    // Runs after the answer's own stage list and without replacing, so a stage named in both keeps
    // the record from that list.
    if (const boost::json::object* stage = FirstOf(open->as_object(), "open_club_stage")) {
        PutStage(*stage, false);
    }
    if (const boost::json::object* chapter = FirstOf(open->as_object(), "open_club_chapter")) {
        AddChapter(*chapter);
    }
}

std::vector<RewardInfo> ItemRewards(const boost::json::object& msg) {
    std::vector<RewardInfo> items;
    const boost::json::value* list = msg.if_contains("item_reward");
    if (list == nullptr || !list->is_array()) {
        return items;
    }
    for (const boost::json::value& item : list->as_array()) {
        if (!item.is_object()) {
            continue;
        }
        const int itemId = storyui::Number(item.as_object(), "item_id");
        // With 7 held and a cnt of 10 the reward is 3. Nothing is filtered out, so an unchanged
        // count yields a reward of 0.
        items.emplace_back(eRewardType::Item,
                           storyui::Number(item.as_object(), "cnt") - Data().GetHaveItemCount(itemId), itemId,
                           false);
    }
    return items;
}

}  // namespace clubstage
