// The server's side of the client's inventory-cache check: the checksum of what the account owns.

#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"
#include "player/InventoryChecksum.h"

namespace devserver {
namespace {

// The only failure these routes answer themselves; a match answers code 0 with an empty body.
constexpr int kChecksumMismatch = 10001;

// Computed with the client's own constants, so the two sides can never drift apart.
std::int64_t ChecksumOf(const json::array& rows, std::string_view table) {
    // Starts at 0, so a table with no rows matches only a posted checksum of 0.
    std::int64_t sum = 0;
    for (const json::value& element : rows) {
        const json::object* row = element.if_object();
        // An entry that is not an object adds no term, instead of failing the whole check.
        if (row == nullptr) {
            continue;
        }
        std::int64_t term = 0;
        if (table == "user_wear") {
            term = InventoryChecksum::WearTerm(rows::Number(*row, "wear_id"),
                                               rows::Number(*row, "cnt"),
                                               rows::TextOnly(*row, "favorite_yn"));
        } else if (table == "user_item") {
            term = InventoryChecksum::ItemTerm(rows::Number(*row, "item_id"),
                                               rows::Number(*row, "cnt"));
        } else {
            // Every table name other than the two above lands here, so a fourth kind added to the
            // route list needs its own branch first. The id is cast to unsigned because the term
            // is built from a 64-bit unsigned id.
            term = InventoryChecksum::SkillCardTerm(
                static_cast<std::uint64_t>(rows::Number(*row, "id")), rows::Number(*row, "level"));
        }
        sum = InventoryChecksum::Add(sum, term);
    }
    return sum;
}

}  // namespace

void AddInventoryRoutes(RouteRegistry& routes) {
    // The first pair spells out its type so that the bare brace pairs after it can be deduced as
    // the same type.
    for (const auto& [kind, table] : {std::pair<const char*, const char*>{"wear", "user_wear"},
                                      {"item", "user_item"},
                                      {"skillcard", "user_skill_card"}}) {
        // A std::string, both for joining it into the description below and for the handler to
        // capture by value: the handler runs long after this loop has ended.
        const std::string name = table;
        routes.Add({.method = "POST",
                    .path = std::string("/v1/checksum/") + kind,
                    .body = {{"checksum", Json::Int}},
                    .about = "\"\": code 0 when the checksum of the player's " + name +
                             " is the posted one, else 10001"},
                   [name](Call& call) {
                       // The table is read on each request, so the posted checksum is held against
                       // the rows as they stand at that moment.
                       if (call.Int("checksum") != ChecksumOf(call.Player().Table(name), name)) {
                           return Fail(kChecksumMismatch);
                       }
                       return Ok("");
                   });
    }
}

}  // namespace devserver
