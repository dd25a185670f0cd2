// The dress room's wears: the favourite mark.

#include "devserver/routes/routes.h"

namespace devserver {
namespace {

Reply MarkFavorite(Call& call, const char* flag) {
    const std::int64_t wearId = call.Int("target_wear_id");
    for (json::value& wear : call.Player().Table("user_wear")) {
        json::object* object = wear.if_object();
        const json::value* id = object != nullptr ? object->if_contains("wear_id") : nullptr;
        // Seeds write the id as a number; a text of it names the same wear.
        const bool same =
            id != nullptr && ((id->is_int64() && id->get_int64() == wearId) ||
                              (id->is_string() && id->get_string() == std::to_string(wearId)));
        if (same) {
            (*object)["favorite_yn"] = flag;
        }
    }
    return Ok(json::object{{"target_wear_id", wearId}, {"favorite_yn", flag}});
}

}  // namespace

void AddDressRoomRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/wear/favorite",
                .body = {{"target_wear_id", Json::Int}},
                .about = "{target_wear_id, favorite_yn: \"Y\"}: the wear marked a favourite"},
               [](Call& call) { return MarkFavorite(call, "Y"); });
    routes.Add({.method = "DELETE",
                .path = "/v1/wear/favorite",
                .body = {{"target_wear_id", Json::Int}},
                .about = "{target_wear_id, favorite_yn: \"N\"}: the favourite mark taken off"},
               [](Call& call) { return MarkFavorite(call, "N"); });
}

}  // namespace devserver
