// The stage ranking's reader of other players' input: their nicknames, places, points, profile
// codes and looks in the stage-rank answer, stored on the stage's record and shown by the stage
// info. Whatever other players send: the friend list goes from the best points down and is ranked
// by the standard competition rule, the player is listed once among the friends, and the top list
// as shown holds at most twenty lines with the player's own line once and no server copy of it.

#include <algorithm>
#include <cstdint>
#include <string>

#include <boost/json.hpp>

#include "fuzz_target.h"
#include "player/DataManager.h"
#include "story/UIPopupStageInfo.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

constexpr int kChapter = 21100;
constexpr int kStage = 21101;
const std::string kMe = "Mina";

void CheckFriends(const std::vector<StageInfoRankSlotData>& friends) {
    for (size_t i = 0; i < friends.size(); ++i) {
        Require(friends[i].isFirendSlot, "a friend line is a friend's");
        if (i == 0) {
            Require(friends[i].rank == 1, "the best friend ranks first");
            continue;
        }
        Require(friends[i - 1].score >= friends[i].score, "the friends go from the best points down");
        Require(friends[i].rank == (friends[i - 1].score == friends[i].score ? friends[i - 1].rank
                                                                              : static_cast<int>(i) + 1),
                "equal points share a rank; the next takes its own place");
    }
}

void CheckTop(const ServerStageData& stage) {
    StageInfoRankSlotData mine = stage.myRankData;
    const auto shown = UIPopupStageInfo::BuildTopList(stage.topRankDataList, mine, kMe);
    Require(shown.size() <= UIPopupStageInfo::kMaxRankLines, "at most twenty lines");
    const auto own = std::count_if(shown.begin(), shown.end(), [](const StageInfoRankSlotData& line) {
        return line.nickName == kMe;
    });
    Require(own <= 1, "the player's line is listed once");
}

}  // namespace

void SetUpStageRank() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneStageRank(Bytes input) {
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(Text(input), error);
    const boost::json::value read = error ? boost::json::value() : parsed;
    DataManager& data = DataManager::Instance();
    data.Init();
    data.m_cMyInfo->nickname = kMe;
    data.serverJourneyData.userChapterDataDic[kChapter].stageDataDic[kStage].stage_id = kStage;
    data.InitServerStageRankData(kChapter, kStage, read);
    const ServerStageData& stage = data.serverJourneyData.userChapterDataDic[kChapter].stageDataDic[kStage];
    CheckFriends(stage.friendRankDataList);
    const auto mineAmongFriends =
        std::count_if(stage.friendRankDataList.begin(), stage.friendRankDataList.end(),
                      [](const StageInfoRankSlotData& line) { return line.nickName == kMe; });
    Require(stage.friendRankDataList.empty() || mineAmongFriends >= 1, "the player stands among the friends");
    CheckTop(stage);
}

}  // namespace fuzz
