#pragma once
// The login's collection sets and content gates, the tutorial progress and the asset-package
// sizes, as they are read (player/AnswerReading.h), and the store's apply of each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/state/tutorial/ServerTutorialData.h"

// One collection set: only "N" (or no flag) leaves a flag unset.
struct RecvUserSet {
    std::optional<std::int32_t> set_table_id;  // a set without one is skipped with an error line
    std::string set_accomplished_yn = "N";
    std::string set_reward_yn = "N";
};
BOOST_DESCRIBE_STRUCT(RecvUserSet, (), (set_table_id, set_accomplished_yn, set_reward_yn))
// The user tables' "msg"; without the list the sets stay empty, with an error line.
struct RecvUserSetTable {
    std::optional<std::vector<RecvUserSet>> user_set_table;
};
BOOST_DESCRIBE_STRUCT(RecvUserSetTable, (), (user_set_table))

// One content gate: the ids are whole numbers or their text (an element whose ids do not read
// is skipped with an error line); open only on the text "Y".
struct RecvStageContentsLimit {
    std::string limit_id;
    std::string id;
    std::string cleared_yn;
};
BOOST_DESCRIBE_STRUCT(RecvStageContentsLimit, (), (limit_id, id, cleared_yn))
// The user tables' "msg"; without the list the gates stay empty, with an error line. A second
// element of the same limit_id replaces the first.
struct RecvUserStageContentsLimit {
    std::optional<std::vector<RecvStageContentsLimit>> user_stage_contents_limit;
};
BOOST_DESCRIBE_STRUCT(RecvUserStageContentsLimit, (), (user_stage_contents_limit))

// The tutorial answer's "msg": the progress replaced, a repeated tutorial taking the later row.
struct RecvUserTutorial {
    std::vector<ServerTutorialData> user_tutorial_data;
};
BOOST_DESCRIBE_STRUCT(RecvUserTutorial, (), (user_tutorial_data))

// One asset-package size of the size answer's list.
struct RecvAssetBundleSize {
    std::int32_t id = 0;
    std::int32_t d_type = 0;
    std::string f_type;
    std::uint64_t size = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAssetBundleSize, (), (id, d_type, f_type, size))

template <>
void DataManager::Apply(const RecvUserSetTable& answer);
template <>
void DataManager::Apply(const RecvUserStageContentsLimit& answer);
template <>
void DataManager::Apply(const RecvUserTutorial& answer);
// The sizes replaced: a size of d_type 1 is kept under the first kind, in enum order, whose name
// equals f_type in any letter case (a later one of the same kind replaces it); the rest dropped.
template <>
void DataManager::Apply(const std::vector<RecvAssetBundleSize>& sizes);
