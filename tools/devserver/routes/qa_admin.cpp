// The operators' admin server as the QA tools reach it: a reserved-nickname account banned. It
// stands in for a server of the operators, so it answers only in test mode (--qa); a stand-in
// played as a game server never lets a client ban an account.

#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/routes.h"

namespace devserver {

void AddQaAdminRoutes(RouteRegistry& routes) {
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
