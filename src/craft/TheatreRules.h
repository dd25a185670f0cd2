#pragma once
// The designer theatre's rules, on the client's copy of the theatre state:
//
//   energy    conversation_max_cnt - daily_chat_cnt, never below 0 (an account record counting
//             more steps than today's energy shows an empty battery, not a negative one); a step
//             may be taken while daily_chat_cnt is below the maximum
//   gate      mission_type 1 always; 2 every detail owned (a wear keeps one copy: owned - 1 >=
//             type_cnt; an item: owned >= type_cnt); 3 to 6 exactly one detail whose mission
//             record says complete_yn "Y"; anything else never
//   neighbour two 0-based cells of rows of 8 share a side: left and right within the row, up and
//             down; a cell is not its own neighbour
//   refill    while cnt < max_cnt and a refill runs (last_refill_time reads), one shovel is added
//             once the server time reaches last_refill_time + refill_remain, and the next interval
//             (shovel_index_time) starts from that moment; full shovels stop the refill

#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "player/state/craft/TheatreRecords.h"
#include "tables/TableManager.h"

namespace TheatreRules {

// Cells per row of the garden. (LINE_MAX itself is a POSIX macro of <limits.h>.)
inline constexpr int kLineMax = 8;

int EnergyLeft(int conversation_max_cnt, int daily_chat_cnt);
bool CanTalk(int conversation_max_cnt, int daily_chat_cnt);

enum class eGate {
    Send,      // the answer may go to the server
    NotReady,  // the chat's mission is open: lead the player to it
    Stop,      // the script is broken for this chat: nothing happens (logged)
};
// The chat's details are those of theatreConvDetailDic for the chat row's id (null when none).
eGate AnswerGate(const TableManager::TheatreConvSetting& chat,
                 const std::vector<TableManager::TheatreConvDetail>* details,
                 const RecvGetTheatre& theatre);
// Whether one hand-in detail is owned (type_spec 1 a wear with its kept copy, 2 an item).
bool IsDetailMet(const TableManager::TheatreConvDetail& detail);

bool IsNearPlace(int winningIdx, int targetIdx);

// last_refill_time read leniently (the server's form and the fixed "yyyy-MM-dd HH:mm:ss" the
// client writes back, DateTime::ToString); the minimum date, meaning no refill runs, when it
// does not read.
DateTime GetLastRefillTime(const ServerShovelData& shovels);

// The refill clock of the garden's shovels. The refill time is parsed when its text changes,
// not on every frame.
class ShovelRefill {
public:
    // The parsed last_refill_time of the record: the minimum date when it does not read.
    const DateTime& LastRefillTime(const ServerShovelData& shovels);
    // One frame's step: adds at most one shovel when its time has come; true when it did.
    bool Step(ServerShovelData& shovels, const DateTime& now, int shovel_index_time);
    // The moment the next shovel arrives, when a refill runs and the shovels are not full.
    std::optional<DateTime> NextRefill(const ServerShovelData& shovels);

private:
    std::string parsedText_;
    DateTime parsed_ = DateTime::MinValue();
    bool hasParsed_ = false;
};

// A dig answered: with full shovels the refill starts now; one shovel is spent.
void SpendShovel(ServerShovelData& shovels, const DateTime& now, int shovel_index_time);
// Shovels gained locally (bought, an advert, a ticket); false (and nothing changes) below 1.
// Reaching the maximum stops the refill.
bool IncreaseShovelCount(ServerShovelData& shovels, int value);

}  // namespace TheatreRules
