// The theatre's answers as the garden reads them: the theatre state (GET /v1/theatre) and a dig
// (POST /v1/theatre/garden). Any text reads without throwing; a refill time reads as a date or
// as none (never a refill before the minimum date), a refill adds at most one shovel per step, a
// dug cell never hints at itself and a hint always shares a side with the prize within its row.

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "core/TolerantConverters.h"
#include "craft/TheatreRules.h"
#include "fuzz_target.h"
#include "player/state/craft/TheatreRecords.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpTheatreGarden() { SetUpWorld(); }

namespace {

void CheckHints(int winning, const std::vector<ServerDigData>& dug) {
    for (const ServerDigData& cell : dug) {
        const int idx = cell.digging_part_id - 1;
        if (!TheatreRules::IsNearPlace(winning, idx)) {
            continue;
        }
        Require(idx != winning, "the prize's cell never hints at itself");
        const bool sameRow = idx / TheatreRules::kLineMax == winning / TheatreRules::kLineMax &&
                             (idx - winning == 1 || winning - idx == 1);
        const bool column = idx - winning == TheatreRules::kLineMax ||
                            winning - idx == TheatreRules::kLineMax;
        Require(sameRow || column, "a hint shares a side with the prize");
    }
}

void CheckShovels(ServerShovelData shovels) {
    const DateTime last = TheatreRules::GetLastRefillTime(shovels);
    Require(last >= DateTime::MinValue(), "a refill time reads as a date or as none");
    TheatreRules::ShovelRefill refill;
    const DateTime now = DateTime::ParseStrict("2026-12-29 10:00:00");
    const int before = shovels.cnt;
    const bool added = refill.Step(shovels, now, 1800);
    Require(shovels.cnt == before + (added ? 1 : 0), "a step adds at most one shovel");
    Require(!added || TheatreRules::GetLastRefillTime(shovels) == now,
            "a refill writes its moment in a form that reads back");
}

}  // namespace

void OneTheatreGarden(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    RecvGetTheatre theatre;
    if (ReadGameRecord(payload, theatre)) {
        if (theatre.shovel_data) {
            CheckShovels(*theatre.shovel_data);
        }
        CheckHints(theatre.garden_data.winning_position_id - 1, theatre.dig_history);
    }
    RecvPostTheatreGarden dug;
    if (ReadGameRecord(payload, dug)) {
        std::vector<ServerDigData> history;
        if (const boost::json::array* rows = dug.user_dig_data.if_array()) {
            for (const boost::json::value& row : *rows) {
                ServerDigData cell;
                if (ReadGameRecord(row, cell)) {
                    history.push_back(cell);
                }
            }
        }
        CheckHints(dug.user_garden_data.winning_position_id - 1, history);
    }
}

}  // namespace fuzz
