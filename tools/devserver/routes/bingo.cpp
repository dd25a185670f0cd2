// The bingo board, played as a server would. Per account: "bingo" (the board's history:
// {bingo_type 0, collected_bingo_id, collect_reward_id} per opened cell and {bingo_type 2} once
// the all-lines reward is taken), "bingo_rng" (the board's generator, started from the value
// "bingo_seed", 1 without one, so a test that sets the seed knows every pick).
//
// A pick costs the sample's exchange item at the price of bingo_detail.json's first row. The
// server chooses one closed cell at random and draws its reward from the bingo_reward.json rows
// of type 0 by their chances; each line the cell completes draws one more from those of type 1,
// and the number of complete lines reaching a bingo_line_reward.json row pays that row. Each
// reward is a reward_table.json row paid through the purse.

#include <array>
#include <cstdint>
#include <vector>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

constexpr int kNoBoard = 44000;
constexpr int kBingoFull = 44001;
constexpr int kBingoAllTaken = 44002;
constexpr int kNotAllReward = 44003;
constexpr int kBoardOpen = 44004;
// Cell ids in the tables and replies run from 1 to 25, while arrays index them from 0 to 24. The
// 12 lines are 5 rows, 5 columns and 2 diagonals, in the order CompleteLines numbers them.
constexpr int kCells = 25;
constexpr int kLines = 12;

// Returns a reference into the account, so a push or clear by the caller changes the stored
// history directly. A value that is not an array is replaced by an empty board first.
json::array& Board(Account& account) {
    json::value& stored = account.Value("bingo");
    if (!stored.is_array()) {
        stored = json::array();
    }
    return stored.as_array();
}

// Rebuilds the open cells from the history on each call. Rows of another bingo_type and ids
// outside 1 to 25 are skipped, and a repeated id just sets the same flag again.
std::array<bool, kCells> Opened(const json::array& board) {
    std::array<bool, kCells> opened{};
    for (const json::value& entry : board) {
        const json::object* row = entry.if_object();
        if (row != nullptr && rows::Number(*row, "bingo_type") == 0) {
            const std::int64_t cell = rows::Number(*row, "collected_bingo_id");
            if (cell >= 1 && cell <= kCells) {
                opened[static_cast<std::size_t>(cell - 1)] = true;
            }
        }
    }
    return opened;
}

int CompleteLines(const std::array<bool, kCells>& opened) {
    int complete = 0;
    for (int line = 0; line < kLines; ++line) {
        bool whole = true;
        for (int i = 0; i < 5; ++i) {
            const int cell = line < 5    ? 5 * line + i
                             : line < 10 ? 5 * i + (line - 5)
                             : line == 10 ? 6 * i
                                          : 4 * i + 4;
            whole = whole && opened[static_cast<std::size_t>(cell)];
        }
        complete += whole ? 1 : 0;
    }
    return complete;
}

bool AllTaken(const json::array& board) {
    for (const json::value& entry : board) {
        if (const json::object* row = entry.if_object();
            row != nullptr && rows::Number(*row, "bingo_type") == 2) {
            return true;
        }
    }
    return false;
}

// The account's bingo generator: a 64-bit linear congruential step, its high bits the answer.
std::int64_t Below(Account& account, std::int64_t bound) {
    json::value& state = account.Value("bingo_rng");
    // The seed is read only while no integer state is stored. Once a draw has been made, changing
    // "bingo_seed" has no effect until "bingo_rng" is removed as well.
    if (!state.is_int64()) {
        const json::value& seed = account.Value("bingo_seed");
        state = seed.is_int64() ? seed.get_int64() : 1;
    }
    // The step is done unsigned because it relies on wrapping modulo 2^64; the same overflow in a
    // signed type would be undefined.
    const auto next = static_cast<std::uint64_t>(state.get_int64()) * 6364136223846793005ULL +
                      1442695040888963407ULL;
    state = static_cast<std::int64_t>(next);
    // The shift leaves 31 bits and drops the low ones, which repeat with short periods in such a
    // generator. A bound of 0 gives 0, but the state has already moved on, so that call still uses
    // up a step.
    return bound > 0 ? static_cast<std::int64_t>((next >> 33) % static_cast<std::uint64_t>(bound)) : 0;
}

// A bingo_reward.json row of the type, drawn by its chance; null when the type has none with a
// chance above 0.
const json::object* DrawReward(Account& account, const json::array& rewards, std::int64_t type) {
    std::int64_t total = 0;
    for (const json::value& entry : rewards) {
        if (const json::object* row = entry.if_object(); row && rows::Number(*row, "bingo_type") == type) {
            total += std::max<std::int64_t>(0, rows::Number(*row, "reward_prob"));
        }
    }
    // The roll walks down the chances in table order. With chances 30, 0 and 70, a roll of 29
    // falls to -1 at the first row; a roll of 30 reaches 0, stays there past the second row and
    // goes negative at the third. A total of 0 leaves the roll at 0, so nothing is returned.
    std::int64_t roll = Below(account, total);
    for (const json::value& entry : rewards) {
        const json::object* row = entry.if_object();
        if (row == nullptr || rows::Number(*row, "bingo_type") != type) {
            continue;
        }
        roll -= std::max<std::int64_t>(0, rows::Number(*row, "reward_prob"));
        if (roll < 0) {
            return row;
        }
    }
    return nullptr;
}

// Pays the reward_table.json row of `rewardId` as one element of "reward_data".
void Pay(Call& call, std::int64_t rewardId, json::array& paid) {
    json::array& rewardRows = call.game.settings.rewardRows;
    // An id without a reward row pays nothing and adds no element to the list.
    if (const json::object* row = rows::Find(rewardRows, "id", rewardId)) {
        json::object reward;
        feature::PayRewardRow(call.Player(), *row, reward);
        paid.push_back(std::move(reward));
    }
}

// Needs at least one closed cell, since an empty list has no element 0 to return. Pick ensures
// this by refusing a full board first. The result is an id from 1, not an index.
std::int64_t ClosedCell(Account& me, const std::array<bool, kCells>& opened) {
    std::vector<std::int64_t> closed;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!opened[static_cast<std::size_t>(cell)]) {
            closed.push_back(cell + 1);
        }
    }
    return closed[static_cast<std::size_t>(Below(me, static_cast<std::int64_t>(closed.size())))];
}

Reply Pick(Call& call) {
    Account& me = call.Player();
    ServerSettings& settings = call.game.settings;
    const json::object* detail =
        settings.bingoDetailRows.empty() ? nullptr : settings.bingoDetailRows.front().if_object();
    if (detail == nullptr) {
        return Fail(kNoBoard);
    }
    json::array& board = Board(me);
    std::array<bool, kCells> opened = Opened(board);
    // All 12 lines are complete only when all 25 cells are open, as the rows alone cover the
    // board. Checking before TakeItem means a full board costs no items.
    if (CompleteLines(opened) == kLines) {
        return Fail(kBingoFull);
    }
    if (!purse::TakeItem(me, rows::Number(*detail, "bingo_exchange_item_id"),
                         rows::Number(*detail, "bingo_exchange_item_cnt"))) {
        return Fail(purse::kNotEnough);
    }
    // Must be counted before the new cell is marked, because the line rewards below depend on the
    // difference.
    const int linesBefore = CompleteLines(opened);
    const std::int64_t cell = ClosedCell(me, opened);
    opened[static_cast<std::size_t>(cell - 1)] = true;
    // The generator is used in a fixed order: cell, cell reward, then one draw per new line.
    // Reordering these calls would change the picks that a given seed produces.
    const json::object* drawn = DrawReward(me, settings.bingoRewardRows, 0);
    // When no row can be drawn the id is 0, and the cell is still opened and recorded with it.
    const std::int64_t rewardId = drawn != nullptr ? rows::Number(*drawn, "reward_id") : 0;
    json::array paid;
    Pay(call, rewardId, paid);
    const int linesNow = CompleteLines(opened);
    // One cell can complete several lines: the centre lies on a row, a column and both diagonals,
    // so it can bring up to four draws.
    for (int line = linesBefore; line < linesNow; ++line) {
        if (const json::object* lineReward = DrawReward(me, settings.bingoRewardRows, 1)) {
            Pay(call, rows::Number(*lineReward, "reward_id"), paid);
        }
    }
    for (const json::value& entry : settings.bingoLineRewardRows) {
        const json::object* row = entry.if_object();
        const std::int64_t count = row != nullptr ? rows::Number(*row, "bingo_line_cnt") : 0;
        // Pays just the counts newly reached. Going from 2 lines to 4 pays the rows for 3 and 4,
        // not the one for 2 again. An entry that is not an object has count 0 and fails the first
        // test, so row is never null inside.
        if (count > linesBefore && count <= linesNow) {
            Pay(call, rows::Number(*row, "reward_id"), paid);
        }
    }
    // The array of open cells is a local copy; this history row is what keeps the cell open for
    // later calls. It comes before the reply so that user_bingo_data includes the new cell.
    board.push_back(json::object{
        {"bingo_type", 0}, {"collected_bingo_id", cell}, {"collect_reward_id", rewardId}});
    return Ok(json::object{{"reward", json::array{rewardId}},
                           {"bingo_result", json::array{json::object{{"collected_bingo_id", cell}}}},
                           {"reward_data", std::move(paid)},
                           {"user_bingo_data", board}});
}

Reply TakeAllReward(Call& call) {
    Account& me = call.Player();
    json::array& board = Board(me);
    // Tested first, so a repeated claim is answered as taken whatever row it names.
    if (AllTaken(board)) {
        return Fail(kBingoAllTaken);
    }
    if (CompleteLines(Opened(board)) != kLines) {
        return Fail(kBoardOpen);
    }
    // The request names the "id" of a bingo_reward row; what gets paid is that row's "reward_id",
    // looked up in the reward table.
    json::object* row = rows::Find(call.game.settings.bingoRewardRows, "id",
                                   call.Int("target_reward_id"));
    if (row == nullptr || rows::Number(*row, "bingo_type") != 2) {
        return Fail(kNotAllReward);
    }
    json::array paid;
    Pay(call, rows::Number(*row, "reward_id"), paid);
    // This marker is what AllTaken looks for. Opened ignores it, so the cells and lines stay as
    // they were.
    board.push_back(json::object{{"bingo_type", 2}});
    return Ok(json::object{{"target_reward_id", call.Int("target_reward_id")}});
}

}  // namespace

void AddBingoRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/bingo",
                .query = {{"init_yn", Json::String}},
                .about = "{user_bingo_data: the board's history}; init_yn \"Y\" starts a new "
                         "board"},
               [](Call& call) {
                   json::array& board = Board(call.Player());
                   if (call.Text("init_yn") == "Y") {
                       // Clearing removes the type 2 marker along with the cells, so the all-lines
                       // reward can be earned again. "bingo_rng" is left alone: the new board
                       // continues the sequence instead of repeating the old picks.
                       board.clear();
                   }
                   return Ok(json::object{{"user_bingo_data", board}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/event/bingo/reward",
                .body = {{"event_id", Json::Int}},
                .about = "{reward: [cell's reward id], bingo_result: [{collected_bingo_id}], "
                         "reward_data, user_bingo_data}: a closed cell drawn, the exchange item "
                         "taken; 9001 without the items, 44001 once every line is complete"},
               Pick);
    routes.Add({.method = "POST",
                .path = "/v1/event/bingo/complete",
                .body = {{"target_reward_id", Json::Int}},
                .about = "{target_reward_id}: the all-lines reward (a bingo_reward row of type 2) "
                         "paid; 44002 when taken, 44004 before every line is complete, 44003 for "
                         "another row"},
               TakeAllReward);
}

}  // namespace devserver
