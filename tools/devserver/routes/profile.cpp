// The player's own profile settings: nickname, introduction, the shown album, title and name
// tag, and the profile country.

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;

// The reply code for a nickname that is present but empty. An empty introduction has no such check
// and is stored.
constexpr int kEmptyNickname = 23001;

}  // namespace

void AddProfileRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/profile",
                .optional = {{"nickname", Json::String},
                             {"intro", Json::String},
                             {"album", Json::Int},
                             {"entitle_id", Json::Int},
                             {"name_tag", Json::Int}},
                .about = "{the keys changed}: the nickname, or the introduction, or the album, "
                         "title and name tag together"},
               [](Call& call) {
                   // A reference into the stored account record, so the assignments below change
                   // the player at once, with no separate save step in this handler.
                   json::object& user = call.Player().Record();
                   json::object changed;
                   // Which keys the body holds picks one of three requests, and the first match
                   // wins. A body with both nickname and intro changes only the nickname, and one
                   // with neither is taken as the album, title and name tag request.
                   if (call.body.contains("nickname")) {
                       const std::string nickname = call.Text("nickname");
                       // Checked before the record is touched, so a refused nickname leaves the
                       // old one in place.
                       if (nickname.empty()) {
                           return Fail(kEmptyNickname);
                       }
                       user["nickname"] = nickname;
                       changed["nickname"] = nickname;
                   } else if (call.body.contains("intro")) {
                       user["intro"] = call.Text("intro");
                       changed["intro"] = user["intro"];
                   } else {
                       // Each pair is the request's key and the record's field. The reply uses the
                       // record's names, so a sent album of 12 comes back as using_album 12.
                       for (const auto& [key, field] :
                            {std::pair{"album", "using_album"},
                             std::pair{"entitle_id", "using_entitle_id"},
                             std::pair{"name_tag", "using_name_tag"}}) {
                           // The route lists these keys as optional because the other two requests
                           // lack them, so this branch has to ask for them itself. An empty body
                           // ends here too, answered with album as the missing key.
                           if (!call.body.contains(key)) {
                               return MissingKey(key);
                           }
                           user[field] = call.Int(key);
                           changed[field] = user[field];
                       }
                   }
                   return Ok(std::move(changed));
               });

    // One path for two requests: the profile country, and the testers' currency change
    // (routes/shop.cpp), told apart by their keys.
    routes.Add({.method = "PUT",
                .path = "/v1/user/{user_id}",
                .optional = {{"profile_country_code", Json::String}},
                .about = "{profile_country_code}: the player's own profile country; without "
                         "that key the testers' currency change: " +
                         std::string(kChangeWealthAbout)},
               [](Call& call) {
                   // The key's presence decides, not its value. The currency request leaves here,
                   // before the account check below, which guards the country change only.
                   if (!call.body.contains("profile_country_code")) {
                       return ChangeWealthForTesters(call);
                   }
                   // The id in the path has to be the signed-in player's own. The write below goes
                   // to call.Player(), so the path never selects another account.
                   if (call.Param("user_id") != call.Player().Id()) {
                       return Fail(kNotYourAccount);
                   }
                   const std::string code = call.Text("profile_country_code");
                   call.Player().Record()["profile_country_code"] = code;
                   return Ok(json::object{{"profile_country_code", code}});
               });
}

}  // namespace devserver
