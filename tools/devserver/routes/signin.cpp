// The outside services the client talks to beside the game server, played by the stand-in: the
// Apple sign-in page with its published signing keys, and the translation service.

#include <chrono>

#include "devserver/routes/routes.h"
#include "devserver/signin_keys.h"

namespace devserver {
namespace {

constexpr std::int64_t kTokenLifetimeSeconds = 600;

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void AddSignInRoutes(RouteRegistry& routes) {
    // What the provider's page posts back once the player signed in: the client's web view
    // fetches this and posts it to its own callback address.
    routes.Add({.method = "GET",
                .path = "/auth/apple/authorize",
                .session = false,
                .query = {{"response_type", Json::String},
                          {"client_id", Json::String},
                          {"scope", Json::String},
                          {"state", Json::String},
                          {"redirect_uri", Json::String}},
                .about = "the sign-in page's form post: {redirect_uri, state, id_token} (a token "
                         "signed with the seed's key, audience client_id), or {error}"},
               [](Call& call) {
                   const ServerSettings& s = call.game.settings;
                   const std::int64_t now = UnixNow();
                   const std::string token =
                       SignIdToken(s.signInKeyPem, kSignInKeyId,
                                   json::object{{"iss", s.signInIssuer},
                                                {"aud", call.Text("client_id")},
                                                {"sub", s.appleSubject},
                                                {"iat", now},
                                                {"exp", now + kTokenLifetimeSeconds}});
                   if (token.empty()) {
                       return Plain(json::object{{"redirect_uri", call.Text("redirect_uri")},
                                                 {"state", call.Text("state")},
                                                 {"error", "no signing key"}});
                   }
                   return Plain(json::object{{"redirect_uri", call.Text("redirect_uri")},
                                             {"state", call.Text("state")},
                                             {"id_token", token}});
               });

    routes.Add({.method = "GET",
                .path = "/auth/keys",
                .session = false,
                .about = "the published signing keys: {keys: [{kty, kid, use, alg, n, e}]}"},
               [](Call& call) {
                   return Plain(KeySetOf(call.game.settings.signInKeyPem, kSignInKeyId));
               });

    routes.Add({.method = "POST",
                .path = "/language/translate/v2",
                .session = false,
                .query = {{"key", Json::String}},
                .body = {{"target", Json::String}, {"format", Json::String}, {"q", Json::String}},
                .about = "{data: {translations: [{translatedText: \"[target] q\"}]}}; HTTP 403 "
                         "for another key"},
               [](Call& call) {
                   if (call.Text("key") != call.game.settings.translateKey) {
                       return Plain(json::object{{"error", "bad key"}}, 403);
                   }
                   const std::string text = "[" + call.Text("target") + "] " + call.Text("q");
                   return Plain(json::object{
                       {"data", json::object{{"translations",
                                              json::array{json::object{
                                                  {"translatedText", text}}}}}}});
               });
}

}  // namespace devserver
