// Skill card and temple girl requests.

#include "net/NetworkManager.h"
#include "tables/TableManager.h"

#include "net/RecvSkillCombine.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"

using namespace requests;

namespace {

// Bodies for the POST requests below. Each one is filled by position, as in
// CombineBody{CurrentSession(), ids, grade}, so the member order here has to match those calls.
struct CombineBody {
    std::string session;
    std::vector<std::uint64_t> combine_card_list;
    int combine_grade = 0;
};
struct SellBody {
    std::string session;
    std::vector<std::uint64_t> sell_target_list;
};
struct DeployBody {
    std::string session;
    std::uint64_t user_card_id = 0;
};
// Holds one gift made of two item slots. The sp_ pair takes the favourite item and its count, the
// nor_ pair the common item and its count. All the members after the session are ints, so a
// swapped pair would still compile.
struct PresentBody {
    std::string session;
    int temple_girl_id = 0;
    int sp_item_id = 0;
    int sp_item_cnt = 0;
    int nor_item_id = 0;
    int nor_item_cnt = 0;
};

// Boost.Describe gives Boost.JSON the member names as object keys, so renaming a member renames
// its key in the request. A member added to a struct but not to its list here would be left out of
// the JSON.
BOOST_DESCRIBE_STRUCT(CombineBody, (), (session, combine_card_list, combine_grade))
BOOST_DESCRIBE_STRUCT(SellBody, (), (session, sell_target_list))
BOOST_DESCRIBE_STRUCT(DeployBody, (), (session, user_card_id))
BOOST_DESCRIBE_STRUCT(PresentBody, (),
                      (session, temple_girl_id, sp_item_id, sp_item_cnt, nor_item_id,
                       nor_item_cnt))

// The favour a gift gives, from the present table: each item's exp (the last row naming it; 0
// without one) times its count, in single precision, truncated.
int GiftExperience(int specialItem, int specialCount, int normalItem, int normalCount) {
    float specialExp = 0.0f;
    float normalExp = 0.0f;
    // The loop has no early exit, so iteration order decides between rows that name the same item.
    // The two tests are independent, which lets a single row serve both slots when the same item
    // is given as special and as normal.
    for (const auto& [id, row] : TableManager::Instance().girlTempleItemExpDic) {
        if (row.item_id == specialItem) {
            specialExp = row.exp;
        }
        if (row.item_id == normalItem) {
            normalExp = row.exp;
        }
    }
    const float normal = normalExp * static_cast<float>(normalCount);
    const float special = specialExp * static_cast<float>(specialCount);
    const float total = normal + special;
    // The fraction is dropped once, from the sum. If the products were 7.5 and 0.5 the result
    // would be 8, while truncating each one first would give 7.
    return static_cast<int>(total);
}

// The gift's answer on code 0: what the gift popup works the new level out from; nothing of the
// answer itself is read.
ParameterArray RecvGetSendGifItem(int girlId, int commonItem, int commonCount, int favouriteItem,
                                  int favouriteCount) {
    // GiftExperience takes the special pair first and this function takes the common pair first,
    // so the arguments cross over here. The array below again puts the favourite pair before the
    // common one, and its reader depends on those positions.
    const int experience = GiftExperience(favouriteItem, favouriteCount, commonItem, commonCount);
    return Utils::ToParameter(girlId, experience, false, favouriteItem, favouriteCount, commonItem,
                              commonCount);
}

}  // namespace

void NetworkManager::RequestPostSkillSlot(ParamCallBack _callback) {
    SendParam("/v1/skill/slot", SessionOnly{CurrentSession()}, Method::Post, Reply(PayloadText),
              std::move(_callback));
}

void NetworkManager::RequestPostSkillCombine(const std::vector<std::uint64_t>& ids, int grade,
                                             ParamCallBack _callback) {
    SendParam("/v1/skill/combine", CombineBody{CurrentSession(), ids, grade}, Method::Post,
              Reply(Record<RecvSkillCombine>).UpdateMissions(Mission::AfterCallBack),
              std::move(_callback));
}

// Builds the body by hand because exp_card_id must be absent when there are no materials, where a
// described struct would write an empty array. Card 7 with materials 3 and 4 sends target_card_id
// 7 and exp_card_id [3, 4]; with no materials only the session and target_card_id are sent.
void NetworkManager::RequestPostSkillLevelUp(std::uint64_t id,
                                             const std::vector<std::uint64_t>& materials,
                                             ParamCallBack _callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["target_card_id"] = id;
    if (!materials.empty()) {
        boost::json::array list;
        for (std::uint64_t material : materials) {
            list.push_back(material);
        }
        body["exp_card_id"] = std::move(list);
    }
    SendParam("/v1/skill/level_up", body, Method::Post, Reply(PayloadText), std::move(_callback));
}

void NetworkManager::RequestPostSkillSell(const std::vector<std::uint64_t>& ids,
                                          ParamCallBack _callback) {
    SendParam("/v1/skill/sell", SellBody{CurrentSession(), ids}, Method::Post, Reply(PayloadText),
              std::move(_callback));
}

void NetworkManager::RequestPostSkillDeploy(std::uint64_t id, ParamCallBack _callback) {
    SendParam("/v1/skill/deploy", DeployBody{CurrentSession(), id}, Method::Post,
              Reply(PayloadText), std::move(_callback));
}

// The parameters name the common item before the charexp one, but PresentBody wants them the other
// way round: charexpitem fills sp_item_id and commonitem fills nor_item_id. The handler uses the
// same pairing, so the experience reported is worked out for the items that were sent.
void NetworkManager::RequestSendGifItem(int TempleGirlId, int commonitem, int commonitemCnt,
                                        int charexpitem, int charexpCnt,
                                        ParamCallBack _callback) {
    // The gift travels with its own answer: a second gift sent before this one is answered
    // cannot change what this one reports.
    SendParam("/v1/temple/present",
              PresentBody{CurrentSession(), TempleGirlId, charexpitem, charexpCnt, commonitem,
                          commonitemCnt},
              Method::Post,
              Reply([=](const Answer&) {
                  // The captures are copies, since this runs when the answer arrives and the
                  // parameters of the sending call are gone by then.
                  return RecvGetSendGifItem(TempleGirlId, commonitem, commonitemCnt, charexpitem, charexpCnt);
              }).UpdateMissions(Mission::AfterCallBack),
              std::move(_callback));
}

// A GET carries its session in the URL's query, so the body argument is null.
void NetworkManager::RequestGetTempleGirl(ParamCallBack _callback) {
    SendParam("/v1/temple" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply(Whole), std::move(_callback));
}
