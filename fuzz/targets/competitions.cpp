// The competitions' readers of other players' input: the academy's state answer with its
// opponents (their nicknames, looks and places), the battle end's next opponents, and the ranking
// answers of both competitions with their players' and sample entries' rows. The first byte picks
// the reader, the rest is the answer's text. Whatever other players send: the offers stay sorted
// by difficulty, the chosen offer is always one the list holds, an empty offer keeps nothing
// but its name, and the ranks are a standard competition ranking of the scores.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "academy/UIRank.h"
#include "fuzz_target.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/AcademyAnswers.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

void CheckOffers(DataManager& data) {
    ServerAcademyData& academy = data.serverAcademyData;
    for (size_t i = 1; i < academy.opponents.size(); ++i) {
        Require(academy.opponents[i - 1].diff <= academy.opponents[i].diff, "the offers are sorted by difficulty");
    }
    for (const ServerOpponentData& offer : academy.opponents) {
        if (offer.opponent_nickname == "0") {
            Require(offer.opp_user_id.empty() && offer.opponentWearDic.empty(),
                    "an empty offer keeps nothing but its name");
        }
    }
    for (const int chosen : {-1, 0, 1, 7}) {
        academy.SetOpponentTargetIdx(chosen);
        const ServerOpponentData offer = academy.GetOpponent();
        Require(academy.opponentTargetIdx >= 0 &&
                    (academy.opponents.empty() || static_cast<size_t>(academy.opponentTargetIdx) < academy.opponents.size()),
                "the chosen offer is one the list holds");
        Require(academy.opponents.empty() || offer == academy.opponents[static_cast<size_t>(academy.opponentTargetIdx)],
                "the offer given is the one chosen");
    }
}

void CheckRanking(const boost::json::value& answer, bool academy) {
    std::vector<std::shared_ptr<RankingCellData>> rows;
    const boost::json::object* root = answer.if_object();
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    for (const char* key : {"top_ranking_data", "bot_ranking_data", "friend_ranking_data"}) {
        const boost::json::value* list = msg != nullptr && msg->is_object() ? msg->as_object().if_contains(key) : nullptr;
        if (list == nullptr || !list->is_array()) {
            continue;
        }
        for (const boost::json::value& element : list->as_array()) {
            if (const boost::json::object* row = element.if_object()) {
                rows.push_back(std::make_shared<RankingCellData>(UIRank::ReadRow(*row, academy)));
                Require(rows.back()->wearDic.size() == 29u, "a row's look has every wear type");
            }
        }
    }
    UIRank::RankRows(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        Require(rows[i]->index == static_cast<int>(i), "a row's place is its index");
        if (i == 0) {
            Require(rows[i]->ranking == 1, "the best row ranks first");
            continue;
        }
        Require(rows[i - 1]->collected_vote >= rows[i]->collected_vote, "the rows go from the best score down");
        Require(rows[i]->ranking == (rows[i - 1]->collected_vote == rows[i]->collected_vote ? rows[i - 1]->ranking
                                                                                          : static_cast<int>(i) + 1),
                "equal scores share a rank; the next score takes its own place");
    }
}

}  // namespace

void SetUpCompetitions() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneCompetitions(Bytes input) {
    if (input.empty()) {
        return;
    }
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(Text(input.subspan(1)), error);
    const boost::json::value read = error ? boost::json::value() : parsed;
    DataManager& data = DataManager::Instance();
    data.Init();
    switch (input[0] % 4) {
        case 0:
            data.InitServerAcademyData(read);
            CheckOffers(data);
            break;
        case 1:
            if (const auto end = answer::ReadMsg<RecvAcademyEnd>(read, "fuzz", answer::LenientConverters())) {
                data.Apply(*end);
            }
            CheckOffers(data);
            break;
        case 2:
            CheckRanking(read, true);
            break;
        default:
            CheckRanking(read, false);
            break;
    }
}

}  // namespace fuzz
