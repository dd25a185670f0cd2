#pragma once
// What a club stage's result and its auto play answer: the played stage's record, the club and
// the member, the items gained, and the stages and chapter the play opened. The club's chapters
// and stages are held as the JSON the server sent (DataManager::serverClubChapterData).

#include <vector>

#include <boost/json/object.hpp>

#include "player/RewardInfo.h"

namespace clubstage {

// The club's held record of a stage, or null.
boost::json::object* HeldStage(int stageId);
// Puts a stage record among the held ones: over the held record of its stage_id when `replace`,
// else only when that stage is not held yet.
void PutStage(const boost::json::object& record, bool replace);
// Adds a chapter record unless a chapter of its chapter_id is held.
void AddChapter(const boost::json::object& record);
// "user_club" and "user_club_member" replace the held club and member, "open_club_stage" puts
// every stage over the held one, and "club_chapter_open" adds its first stage and first chapter
// where absent.
void StoreClubAndOpenings(const boost::json::object& msg);
// "item_reward" as item rewards, each the new owned count ("cnt") less the count held now.
std::vector<RewardInfo> ItemRewards(const boost::json::object& msg);

}  // namespace clubstage
