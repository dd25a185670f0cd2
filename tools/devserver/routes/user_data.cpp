// The player's user tables, new marks and the asset-package sizes.

#include "devserver/routes/routes.h"

namespace devserver {

void AddUserDataRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/data",
                .query = {{"request_list", Json::String}},
                .about = "{table name: its rows, [] when the player has none} for each name of "
                         "the comma-separated request_list"},
               [](Call& call) {
                   const std::string names = call.Text("request_list");
                   json::object msg;
                   size_t at = 0;
                   while (at < names.size()) {
                       const size_t end = std::min(names.find(',', at), names.size());
                       if (end > at) {
                           const std::string name = names.substr(at, end - at);
                           msg[name] = call.Player().Table(name);
                       }
                       at = end + 1;
                   }
                   return Ok(std::move(msg));
               });

    routes.Add({.method = "GET",
                .path = "/v1/new_mark",
                .about = "the account's new marks: {mail, friend, ...: \"Y\" or \"N\"}"},
               [](Call& call) {
                   const json::value& marks = call.Player().Value("new_mark");
                   return Ok(marks.is_object() ? marks : json::object());
               });

    // The client sends the session in the body of a GET.
    routes.Add({.method = "GET",
                .path = "/v1/file_size",
                .about = "the asset-package sizes: [{id, d_type, f_type, size}]"},
               [](Call& call) { return Ok(call.game.settings.fileSizes); });
}

}  // namespace devserver
