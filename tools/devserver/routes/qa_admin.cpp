// The operators' admin server as the QA tools reach it: a reserved-nickname account banned, and a
// mail with a reward put into a player's mail box (a multipart form, as the admin server takes). It
// stands in for a server of the operators, so it answers only in test mode (--qa); a stand-in
// played as a game server never lets a client ban an account.

#include <charconv>
#include <map>
#include <optional>

#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/qa_admin.h"
#include "devserver/routes/row_helpers.h"
#include "devserver/routes/routes.h"

namespace devserver {

namespace {

using rows::Number;

// Shared by each way a reward can be wrong: an unreadable number, a kind outside the table below,
// or a quantity of 0 or less.
constexpr int kBadReward = 9902;
// Reward kinds a mail order may carry, and the mail column each fills.
const std::map<std::int64_t, const char*>& MailColumns() {
    // Built once and kept for the life of the process, so iterators from separate MailColumns()
    // calls belong to the same map and can be compared, as SendMail does.
    static const std::map<std::int64_t, const char*> columns = {
        {1, "sapphire"}, {2, "coin"},  {3, "heart"},      {4, "princess_coin"},
        {6, "wear_id"},  {11, "item_id"}, {12, "honor_coin"}, {13, "upcycle_coin"}};
    return columns;
}

// Reads form text as a number only if the whole text is one. "12" gives 12, while "12a", " 12",
// "+12", an empty text and a number too large for 64 bits give nothing.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it can't use, so the end position
    // has to be compared too; otherwise "12a" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Turns a form order into one row of the target player's user_mail table. The tests all come
// before the first write, so a refused order neither uses up a mail id nor leaves a partial mail.
Reply SendMail(Call& call) {
    if (!call.game.settings.qaTools) {
        return Fail(kQaToolsOff);
    }
    Account* account = call.FindAccount(call.Text("user_id"));
    if (account == nullptr) {
        return Fail(kNoAccount);
    }
    const auto type = WholeNumber(call.Text("reward_type"));
    const auto reward = WholeNumber(call.Text("reward_id"));
    const auto quantity = WholeNumber(call.Text("quantity"));
    // An unreadable kind becomes end(), the same as an unknown one, so one comparison below covers
    // both. Past that comparison *type is known to hold a value.
    const auto column = type ? MailColumns().find(*type) : MailColumns().end();
    if (column == MailColumns().end() || !reward || !quantity || *quantity <= 0) {
        return Fail(kBadReward);
    }
    // The counter lives in the account, so each player's mails are numbered separately. Until it
    // holds an integer the numbering starts at 900001, and 900002 is stored for the next mail.
    json::value& next = account->Value("next_mail_id");
    const std::int64_t id = next.is_int64() ? next.as_int64() : 900001;
    next = id + 1;
    json::object mail{{"id", id},
                      {"mail_lang_id", WholeNumber(call.Text("mail_lang_id")).value_or(0)},
                      {"reward_type", *type},
                      {"issued_at", call.Now()},
                      {"expires_at", "9999-12-31 23:59:59"},
                      {"manager", call.Text("manager")},
                      {"comment", call.Text("comment")}};
    // For these two kinds the column names a thing and the amount goes to item_cnt: kind 6 with
    // reward 120 and quantity 3 gives wear_id 120, item_cnt 3. For the others the column is the
    // amount itself: kind 2 with quantity 500 gives coin 500. Their reward_id is not used, though
    // it still has to be a number.
    if (*type == 6 || *type == 11) {
        mail[column->second] = *reward;
        mail["item_cnt"] = *quantity;
    } else {
        mail[column->second] = *quantity;
    }
    account->Table("user_mail").push_back(std::move(mail));
    return Ok(json::object{{"mail_id", id}, {"user_id", account->Id()}});
}

// One of every wear of the wear table.
Reply GrantAllWears(Call& call) {
    if (!call.game.settings.qaTools) {
        return Fail(kQaToolsOff);
    }
    Account& player = call.Player();
    json::array granted;
    // The list is empty until SetQaWearRows has been called, and the grant then succeeds with an
    // empty wear_reward.
    for (const json::value& row : QaWearRows()) {
        if (const json::object* wear = row.if_object()) {
            // The wear table's id becomes the wear_id of the player's row. A wear already owned
            // gains one copy, so repeating the request raises every count by one again.
            granted.push_back(purse::AddWear(player, Number(*wear, "id"), 1));
        }
    }
    return Ok(json::object{{"wear_reward", std::move(granted)}});
}

}  // namespace

namespace {
// The single store behind SetQaWearRows and QaWearRows. As a local static it is created on first
// use, so it doesn't depend on the order in which other files' globals are set up.
boost::json::array& WearRows() {
    static boost::json::array rows;
    return rows;
}
}  // namespace

// Replaces the whole list rather than adding to it. References handed out by QaWearRows refer to
// the same array and see the new rows.
void SetQaWearRows(boost::json::array rows) { WearRows() = std::move(rows); }
const boost::json::array& QaWearRows() { return WearRows(); }

void AddQaAdminRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/wear/all",
                .about = "testers only (--qa): {wear_reward: [..]}, one of every wear of the "
                         "wear table added to the player's; 9900 without --qa"},
               GrantAllWears);
    // The player is named by user_id in the form, not by a session, so SendMail looks the account
    // up itself. All fields are declared as text, which is why the numbers go through WholeNumber.
    routes.Add({.method = "POST",
                .path = "/mail/",
                .session = false,
                .body = {{"send_type", Json::String},
                         {"user_id", Json::String},
                         {"mail_lang_id", Json::String},
                         {"reward_type", Json::String},
                         {"reward_id", Json::String},
                         {"quantity", Json::String},
                         {"expire_at", Json::String},
                         {"manager", Json::String},
                         {"comment", Json::String}},
                .about = "testers only (--qa), a multipart form: {mail_id, user_id}, a mail with "
                         "the reward in the player's box; 9900 without --qa, 25001 for an "
                         "unknown account, 9902 for a reward kind, id or quantity it cannot mail"},
               SendMail);
    routes.Add({.method = "POST",
                .path = "/user/ban",
                .session = false,
                .body = {{"user_id", Json::String},
                         {"b_type", Json::String},
                         {"comment", Json::String},
                         {"manager", Json::String}},
                .about = "testers only (--qa): {user_id}, the account blocked from signing in; "
                         "9900 without --qa, 25001 for an unknown account"},
               [](Call& call) {
                   if (!call.game.settings.qaTools) {
                       return Fail(kQaToolsOff);
                   }
                   // The account to ban comes from the body, as in SendMail, and an unknown id is
                   // refused before anything is written.
                   Account* account = call.FindAccount(call.Text("user_id"));
                   if (account == nullptr) {
                       return Fail(kNoAccount);
                   }
                   account->Value("blocked") = true;
                   account->Value("ban_manager") = call.Text("manager");
                   return Ok(json::object{{"user_id", account->Id()}});
               });
}

}  // namespace devserver
