// The gate in front of event contents: whether the account may join one.

#include <algorithm>

#include "devserver/routes/routes.h"

namespace devserver {

void AddEventRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/contents",
                .body = {{"contents_type", Json::IntText}},
                .about = "{}: code 0, or 11001 for a content the account has locked"},
               [](Call& call) {
                   const std::int64_t id = call.Int("contents_type");
                   const json::value& locked = call.Player().Value("locked_contents");
                   const bool isLocked =
                       locked.is_array() &&
                       std::any_of(locked.as_array().begin(), locked.as_array().end(),
                                   [id](const json::value& entry) {
                                       return entry.is_int64() && entry.get_int64() == id;
                                   });
                   return isLocked ? Fail(kContentLocked) : Ok();
               });
}

}  // namespace devserver
