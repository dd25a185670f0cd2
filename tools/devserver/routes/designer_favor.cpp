// The brand designers' favour, read by the brand-zone test page: the account's user table
// "user_designer_favor", answered only to testers (--qa).

#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/routes.h"

namespace devserver {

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
                   return Ok(call.Player().Table("user_designer_favor"));
               });
}

}  // namespace devserver
