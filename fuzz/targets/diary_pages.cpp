// What other players put in the diary answers: a diary (the player's own, or a visited one's)
// replaced and then appended to, and a feed batch applied first and then as a later batch. The
// first byte picks the reader, the rest is the JSON text. No reader may throw; every page keeps
// only wear slots in its looks, a feed page's author is the one the batch named for it, and a
// later batch never changes the pages before it.

#include <optional>
#include <string>

#include <boost/json.hpp>

#include "fuzz_target.h"
#include "player/DataManager.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

std::optional<boost::json::value> Parse(std::string_view text) {
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    if (error) {
        return std::nullopt;
    }
    return value;
}

void RequireWholeLooks(const std::vector<DiaryPageDetailData>& pages) {
    for (const DiaryPageDetailData& page : pages) {
        for (const auto& look : page.wearDicList) {
            for (const auto& [type, id] : look) {
                Require(type >= eWearType::hair && type <= eWearType::skin, "a look holds only wear slots");
            }
        }
        Require(page.styleUserIdList.size() <= page.wearDicList.size() || page.wearDicList.empty(),
                "no look owner without a look");
    }
}

void OneDiary(const boost::json::value& msg, bool other) {
    DataManager& data = DataManager::Instance();
    data.InitServerDiaryData(msg, other);
    data.UpdateDiaryUserPageData(msg, other);
    const ServerUserDiaryData& diary = other ? data.serverOtherDiaryData : data.serverUserDiaryData;
    RequireWholeLooks(diary.diaryDetailDataList);
    for (const DiaryPageDetailData& page : diary.diaryDetailDataList) {
        Require(page.userID == diary.userID, "a diary's pages are its owner's");
    }
}

void OneFeed(const boost::json::value& batch) {
    DataManager& data = DataManager::Instance();
    data.InitDiarySearchUserData(batch, false);
    data.InitDiaryPageDataList(batch, false);
    RequireWholeLooks(data.diaryPageDetailDataList);
    for (const DiaryPageDetailData& page : data.diaryPageDetailDataList) {
        const auto author = data.diarySearchUserDataDic.find(page.userID);
        if (author != data.diarySearchUserDataDic.end()) {
            Require(page.nickName == author->second.nickname, "a feed page shows the author named for it");
        }
    }
    const std::vector<DiaryPageDetailData> first = data.diaryPageDetailDataList;
    data.InitDiarySearchUserData(batch, true);
    data.InitDiaryPageDataList(batch, true);
    Require(data.diaryPageDetailDataList.size() >= first.size(), "a later batch only adds");
    for (size_t index = 0; index < first.size(); ++index) {
        Require(data.diaryPageDetailDataList[index] == first[index],
                "a later batch leaves the pages before it as they were");
    }
}

}  // namespace

void SetUpDiaryPages() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneDiaryPages(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::optional<boost::json::value> value = Parse(Text(input.subspan(1)));
    if (!value) {
        return;
    }
    switch (input[0] % 3) {
        case 0:
            OneDiary(*value, false);
            break;
        case 1:
            OneDiary(*value, true);
            break;
        default:
            OneFeed(*value);
            break;
    }
}

}  // namespace fuzz
