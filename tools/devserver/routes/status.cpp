// What the client asks before and around a login: whether the server is up, whether maintenance
// is planned, whether an account may enter during one, and which app version is current.

#include "devserver/routes/routes.h"

namespace devserver {

// Registers five GET routes that need little or nothing from a player, and four of them switch the
// session requirement off. Each handler reads call.game.settings, the account or the request when
// it is called, so a changed setting shows in the next answer without registering again. The first
// three answer through Ok or Fail, and the last two through Plain, because the client reads those
// as bare files. The paths of those two start with content_prefix, which must therefore match the
// prefix the client is given for its content.
void AddStatusRoutes(RouteRegistry& routes, const std::string& content_prefix) {
    routes.Add(
        {.method = "GET",
         .path = "/v1/status",
         .session = false,
         .about = "{server_status: {aos_server_status, links, check versions}}"},
        [](Call& call) {
            const ServerStatus& s = call.game.settings.status;
            return Ok(json::object{
                {"server_status", json::object{{"aos_server_status", s.aos_server_status},
                                               {"kor_link", s.kor_link},
                                               {"global_link", s.global_link},
                                               {"and_check_version", s.and_check_version},
                                               {"ios_check_version", s.ios_check_version}}}});
        });

    // The client polls this with the session in the body of a GET.
    routes.Add({.method = "GET",
                .path = "/v1/maintenance_status",
                .about = "{plan_data: {maintain_type (\"n\": none planned), set_time}}"},
               [](Call& call) {
                   const ServerSettings& s = call.game.settings;
                   // An empty maintainType stands for no maintenance and goes out as "n", the
                   // value the client reads as none planned. The time is sent as stored in either
                   // case.
                   const bool planned = !s.maintainType.empty();
                   return Ok(json::object{
                       {"plan_data", json::object{{"maintain_type", planned ? s.maintainType : "n"},
                                                  {"set_time", s.maintainTime}}}});
               });

    routes.Add({.method = "GET",
                .path = "/v1/account",
                .session = false,
                .query = {{"user_id", Json::String}},
                .about = "{}: code 0 when the account may enter during maintenance, else 7"},
               [](Call& call) {
                   // FindAccount may give null for an id it does not know, so the value is read
                   // only behind that test.
                   Account* account = call.FindAccount(call.Text("user_id"));
                   const json::value* pass =
                       account != nullptr ? &account->Value("maintenance_pass") : nullptr;
                   // Only a stored boolean true lets the account in. An unknown account, a missing
                   // value, the number 1 or the text "true" all end in the refusal, and is_bool
                   // has to come before get_bool, which requires a boolean.
                   const bool allowed = pass != nullptr && pass->is_bool() && pass->get_bool();
                   return allowed ? Ok() : Fail(kNotAllowedInMaintenance);
               });

    // A plain file of the content host, not an envelope.
    routes.Add({.method = "GET",
                .path = content_prefix + "/manage/and_app_version/and_app_version.json",
                .session = false,
                .about = "the app-version file: {major_version, minor_version, kor_link, "
                         "global_link}, no envelope"},
               [](Call& call) {
                   const AppVersion& v = call.game.settings.appVersion;
                   return Plain(json::object{{"major_version", v.major_version},
                                             {"minor_version", v.minor_version},
                                             {"kor_link", v.kor_link},
                                             {"global_link", v.global_link}});
               });

    // The server-address file, plain: the addresses this stand-in serves its API and chat on.
    routes.Add({.method = "GET",
                .path = content_prefix + "/uri.json",
                .session = false,
                .about = "the server-address file: {server, chat} (the chat address with its "
                         "{0} kind and {1} channel), no envelope"},
               [](Call& call) {
                   // The addresses are built from the Host header the client itself used, so they
                   // lead back to a name and port it can already reach. The fallback for a request
                   // without that header carries no port.
                   const auto host = call.request.headers.find("host");
                   const std::string authority =
                       host != call.request.headers.end() ? host->second : "127.0.0.1";
                   // {0} and {1} are sent literally, as the client fills them in.
                   return Plain(json::object{{"server", "http://" + authority},
                                             {"chat", "ws://" + authority + "/ws/{0}/{1}"}});
               });
}

}  // namespace devserver
