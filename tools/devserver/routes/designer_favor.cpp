// The brand designers' favour, read by the brand-zone test page: the account's user table
// "user_designer_favor", answered only to testers (--qa).

#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

// The click route picks between this code and the next by the request's type, so the client can
// tell which of the two daily marks is used up.
constexpr int kAlreadyClicked = 58001;
constexpr int kAlreadyLinked = 58002;
constexpr int kGiftRefused = 58003;

// The account's favour row of a designer, made at level 1 when asked to.
json::object* FavorRow(Account& me, std::int64_t designer, bool make) {
    // The comparison is by JSON value, so designer_id must be stored as a number; the text "5"
    // would not match 5 and a second row would be made. The pointer returned leads into the stored
    // table, so changes through it persist, and it should not be kept across a later insertion.
    json::array& rows = me.Table("user_designer_favor");
    for (json::value& row : rows) {
        if (row.as_object().at("designer_id") == json::value(designer)) {
            return &row.as_object();
        }
    }
    if (!make) {
        return nullptr;
    }
    // The points are kept as text, which Raise parses back, and level 1 agrees with Raise's
    // formula for 0 points.
    rows.push_back(json::object{{"id", static_cast<std::int64_t>(rows.size()) + 1},
                                {"designer_id", designer},
                                {"favor_point", "0"},
                                {"favor_lv", 1},
                                {"today_click", "N"},
                                {"today_link", "N"}});
    return &rows.back().as_object();
}

// Ten points a level.
void Raise(json::object& row, std::int64_t points) {
    // Expects the stored points to be a JSON string; as_string throws for a number, so writers of
    // this field must keep the text form.
    const std::int64_t total = std::stoll(std::string(row.at("favor_point").as_string())) + points;
    row["favor_point"] = std::to_string(total);
    // The level is worked out anew from the total, not counted up, so one raise can skip levels: 9
    // points are level 1, 10 are level 2, and 8 raised by 25 gives 33 and level 4.
    row["favor_lv"] = 1 + total / 10;
}

// Serves both gift routes. Favour depends on designer_id and cnt alone; item_id is part of the
// body but has no effect on the points.
Reply Gift(Call& call) {
    if (!call.game.settings.qaTools) {
        return Fail(kQaToolsOff);
    }
    const std::int64_t count = call.Int("cnt");
    // Tested before FavorRow is called, so a refused gift does not leave a new row behind.
    if (count < 1 || count > 99) {
        return Fail(kGiftRefused);
    }
    // With make set to true FavorRow does not return null, which is why the result is dereferenced
    // at once.
    Raise(*FavorRow(call.Player(), call.Int("designer_id"), true), count);
    return Ok();
}

void AddFavorRaises(RouteRegistry& routes) {
    const std::vector<Key> gift{{"designer_id", Json::Int}, {"item_id", Json::Int}, {"cnt", Json::Int}};
    routes.Add({.method = "POST", .path = "/v1/favor/givePresent", .body = gift,
                .about = "testers only (--qa): {}, a point of favour per item; 58003 for a count "
                         "outside 1..99"},
               Gift);
    routes.Add({.method = "POST", .path = "/v1/favor_designer/givePresent", .body = gift,
                .about = "testers only (--qa): the fixed test gift, answered as /v1/favor/givePresent"},
               Gift);
    routes.Add({.method = "POST",
                .path = "/v1/favor/clickFavoriteUp",
                .body = {{"designer_id", Json::Int}, {"type", Json::Int}},
                .about = "testers only (--qa): {}, a point for the day's first click of the "
                         "character (type 1) or the link (2); 58001 / 58002 when already clicked"},
               [](Call& call) {
                   if (!call.game.settings.qaTools) {
                       return Fail(kQaToolsOff);
                   }
                   // The row is made here if needed, with both marks at "N", so the first click on
                   // a new designer goes through.
                   json::object& row = *FavorRow(call.Player(), call.Int("designer_id"), true);
                   // Type 2 is the link; every other value is treated as the character click.
                   const bool link = call.Int("type") == 2;
                   const char* key = link ? "today_link" : "today_click";
                   if (row.at(key) == json::value("Y")) {
                       return Fail(link ? kAlreadyLinked : kAlreadyClicked);
                   }
                   // The two marks are separate, so a click and a link, each still at "N",
                   // together bring two points.
                   row[key] = "Y";
                   Raise(row, 1);
                   return Ok();
               });
}

void AddGrantsForTesters(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/item",
                .body = {{"item_id", Json::IntText}, {"cnt", Json::IntText}},
                .about = "testers only (--qa): {}, the items added to the account"},
               [](Call& call) {
                   // Checked before the purse is touched, so the account stays unchanged when the
                   // tester tools are off.
                   if (!call.game.settings.qaTools) {
                       return Fail(kQaToolsOff);
                   }
                   purse::AddItem(call.Player(), call.Int("item_id"), call.Int("cnt"));
                   return Ok();
               });
    routes.Add({.method = "POST",
                .path = "/v1/wear",
                .body = {{"wear_id", Json::IntText}},
                .about = "testers only (--qa): {}, one of the wear added to the account"},
               [](Call& call) {
                   if (!call.game.settings.qaTools) {
                       return Fail(kQaToolsOff);
                   }
                   purse::AddWear(call.Player(), call.Int("wear_id"), 1);
                   return Ok();
               });
}

}  // namespace

void AddDesignerFavorRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/favor/getUserFavor",
                .about = "testers only (--qa): [{id, designer_id, favor_point, favor_lv, "
                         "today_click, today_link}], the account's designer favour; 9900 "
                         "without --qa"},
               [](Call& call) {
                   if (!call.game.settings.qaTools) {
                       return Fail(kQaToolsOff);
                   }
                   const std::string designer = call.Text("designer_id");
                   // An empty designer_id selects the whole table; otherwise the answer is still
                   // an array, with one row or none.
                   if (designer.empty()) {
                       return Ok(call.Player().Table("user_designer_favor"));
                   }
                   json::array one;
                   // Passing false keeps a read from creating a row, so a designer without favour
                   // gives an empty array.
                   if (json::object* row = FavorRow(call.Player(), std::stoll(designer), false)) {
                       one.push_back(*row);
                   }
                   return Ok(std::move(one));
               });
    AddFavorRaises(routes);
    AddGrantsForTesters(routes);
}

}  // namespace devserver
