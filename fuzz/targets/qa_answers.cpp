// The bulk QA client's readers of the game server's answers: the first byte picks the reader
// (0 a draw answer's "msg", 1 an auto-play answer's "msg", 2 the test configuration file), the
// rest is the text. A draw is taken whole or not at all and its tally adds up to what was read;
// a reward read keeps every grant it found; the configuration reader refuses or reads, never
// half-reads.

#ifdef RUNWAY_QA_TOOLS

#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "fuzz_target.h"
#include "qatools/ProbabilityCheck.h"
#include "qatools/QaSettings.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

void CheckDraw(const boost::json::value& msg) {
    const auto outcome = qatools::ReadDrawOutcome(msg);
    if (!outcome) {
        return;
    }
    const std::string tally = qatools::DrawTally({*outcome});
    std::istringstream lines(tally);
    size_t counted = 0;
    double shares = 0;
    for (std::string line; std::getline(lines, line);) {
        long long wear = 0, count = 0;
        double share = 0;
        std::istringstream(line) >> wear >> count >> share;
        Require(count > 0, "a tally line counts at least one pick");
        counted += static_cast<size_t>(count);
        shares += share;
    }
    Require(counted == outcome->size(), "the tally counts every pick read");
    Require(outcome->empty() || (shares > 0.99 && shares < 1.01), "the shares add up to one");
}

void CheckRewards(const boost::json::value& msg) {
    const auto rewards = qatools::ReadStageRewards(msg);
    if (!rewards) {
        return;
    }
    const auto& reward = msg.as_object().at("reward").as_object();
    auto size = [&](const char* key) {
        const boost::json::value* v = reward.if_contains(key);
        return v != nullptr ? v->as_array().size() : 0u;
    };
    Require(rewards->star3.size() == size("star3_wear_reward") &&
                rewards->normal.size() == size("normal_wear_reward") &&
                rewards->items.size() == size("item_reward"),
            "a reward read keeps every grant of the answer");
}

}  // namespace

void SetUpQaAnswers() {
    SetUpWorld();
}

void OneQaAnswers(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::string text(Text(input.subspan(1)));
    if (input[0] % 3 == 2) {
        std::string error;
        const auto settings = qatools::ParseQaSettings(text, &error);
        Require(settings.has_value() || !error.empty(), "a refused configuration says why");
        return;
    }
    boost::system::error_code ec;
    const boost::json::value msg = boost::json::parse(text, ec);
    if (ec) {
        return;
    }
    input[0] % 3 == 0 ? CheckDraw(msg) : CheckRewards(msg);
}

}  // namespace fuzz

#endif
