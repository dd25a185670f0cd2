// The hall of fame's answer, as the top-rank pages read it. Any text reads without throwing;
// every look's placed objects are filed under its own id; and the mini-game drawn from the ranked
// looks holds at most ten distinct ones, the first-ranked among them at the position it names.

#include <set>

#include <boost/json.hpp>

#include "brandzone/ambassador/AmbassadorHallOfFame.h"
#include "core/TolerantConverters.h"
#include "fuzz_target.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpAmbassadorHall() { SetUpWorld(); }

void OneAmbassadorHall(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    RecvAmbCelebData hall;
    if (!ReadGameRecord(payload, hall)) {
        return;
    }
    const AmbassadorHallOfFame::Index index = AmbassadorHallOfFame::Read(hall);
    for (const auto& [feed, objects] : index.objects) {
        for (const AmbDecoData& object : objects) {
            Require(object.feed_id == feed, "a look holds only its own objects");
        }
    }
    for (const auto& [feed, model] : index.models) {
        Require(model.feed_id == feed, "a look wears its own outfit");
    }
    const AmbassadorHallOfFame::Minigame game = AmbassadorHallOfFame::Draw(index.feeds);
    Require(game.feedIndexes.size() <= 10 && game.feedIndexes.size() <= index.feeds.size(),
            "at most ten candidates, each a ranked look");
    Require(std::set<int>(game.feedIndexes.begin(), game.feedIndexes.end()).size() == game.feedIndexes.size(),
            "no look is a candidate twice");
    if (!index.feeds.empty()) {
        Require(game.firstRankIndex >= 0 && static_cast<size_t>(game.firstRankIndex) < game.feedIndexes.size() &&
                    index.feeds[static_cast<size_t>(game.feedIndexes[static_cast<size_t>(game.firstRankIndex)])]
                            .feed_id == index.feeds.front().feed_id,
                "the first-ranked look is among the candidates where the game says");
    }
}

}  // namespace fuzz
