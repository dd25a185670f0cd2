#pragma once
// The character's training and the favour with each brand designer.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/academy/DispatchRecords.h"
#include "player/state/academy/ServerDesignerFavor.h"

struct TrainingState {
    // The character's training attributes; all 0 until the login fills them.
    TrainingAttribute serverTrainingData;
    // The player's favour with each brand designer, by designer id.
    tsl::ordered_map<int, ServerDesignerFavor> serverDesignerFavorDataDic;

    bool operator==(const TrainingState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrainingState, (), (serverTrainingData, serverDesignerFavorDataDic))
