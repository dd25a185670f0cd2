#pragma once
// The events: bingo, lucky colour, quiz, dice, roulette, advertisement rewards, craft-event
// rewards and event-package purchases.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/answers/RecvReward.h"
#include "player/state/events/EventRecords.h"

struct EventState {
    ServerEventBingoData serverBingoData;
    // Unset until a lucky colour is read (an empty list leaves it unset).
    std::optional<ServerLuckyColorData> serverLuckyColorData;
    std::optional<ServerEventQuizData> serverEventQuizData;
    std::optional<ServerEventDiceConsumeData> serverEventDiceConsumeData;
    ServerEventDiceData serverEventDiceData;
    tsl::ordered_map<int, ServerAdRewad> serverAdRewardData;  // by advertisement id
    std::set<int> serverEventCraftHistorySet;  // craft-event seasons whose reward was taken
    std::vector<ServerEventPackagePurchaseData> eventPackagePurchaseData;
    // The roulette record the content hub last read; none when the answer held none.
    std::optional<ServerRouletteData> serverRouletteData;

    bool operator==(const EventState&) const = default;
};
BOOST_DESCRIBE_STRUCT(EventState, (),
                      (serverBingoData, serverLuckyColorData, serverEventQuizData,
                       serverEventDiceConsumeData, serverEventDiceData, serverAdRewardData,
                       serverEventCraftHistorySet, eventPackagePurchaseData, serverRouletteData))
