/*
 * Checks HTTP requests against the shape each route declares, runs the route's handler inside a
 * database transaction, and wraps the reply in a JSON envelope. Find picks the route and fills the
 * path parameters; Answer then parses the body, resolves the session, checks the shape, calls the
 * handler, and saves and commits when the reply is kOk. Handlers work through a Call, which reads
 * request values and keeps the accounts met so far, so that one request works on one object per
 * account. SaveAccounts has to run before the commit, and both have to follow the handler.
 * GameState supplies the store, the clock text and the random codes.
 */
#include "devserver/route_registry.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace devserver {
namespace {

// Accepts what fits a signed 64-bit integer and uses up the whole text: "-5" passes, while "+5", "
// 5", "5.0", "12a", "" and 9223372036854775808 do not.
bool IsWholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Names what a value actually is for ShapeError's messages. Both integer kinds read "int", because
// the parser's choice between signed and unsigned means nothing to the sender.
std::string_view KindName(const json::value& value) {
    switch (value.kind()) {
        case json::kind::string:
            return "string";
        case json::kind::int64:
        case json::kind::uint64:
            return "int";
        case json::kind::double_:
            return "number";
        case json::kind::bool_:
            return "bool";
        case json::kind::object:
            return "object";
        case json::kind::array:
            return "array";
        case json::kind::null:
            break;
    }
    return "null";
}

bool HasType(const json::value& value, Json type) {
    switch (type) {
        case Json::String:
            return value.is_string();
        case Json::Int:
            // The parser stores a positive number too large for int64 as uint64, so both count. A
            // number written 1.0 is parsed as a double and fails here, though it passes as
            // Json::Number.
            return value.is_int64() || value.is_uint64();
        case Json::Number:
            return value.is_number();
        case Json::Bool:
            return value.is_bool();
        case Json::Object:
            return value.is_object();
        case Json::Array:
            return value.is_array();
        case Json::IntText:
            return value.is_string() && IsWholeNumber(value.get_string());
        case Json::IntOrText:
            return value.is_int64() || value.is_uint64() ||
                   (value.is_string() && IsWholeNumber(value.get_string()));
    }
    return false;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// Why the request breaks the route's shape, or "" when it keeps it.
std::string ShapeError(const RouteShape& shape, const HttpRequest& request,
                       const json::object& body) {
    // The checks stop at the first broken key, query before body, so one refusal names one problem
    // even when there are several.
    for (const Key& key : shape.query) {
        const auto found = request.query.find(key.name);
        if (found == request.query.end()) {
            return "missing query key " + Quoted(key.name);
        }
        // Query values arrive as text, so Int and IntText come to the same check here; Add keeps
        // other non-string types out of a query shape.
        if (key.type != Json::String && !IsWholeNumber(found->second)) {
            return "query key " + Quoted(key.name) + " must be a whole number, not " +
                   Quoted(found->second);
        }
    }
    for (const Key& key : shape.body) {
        const json::value* value = body.if_contains(key.name);
        if (value == nullptr) {
            return "missing body key " + Quoted(key.name) + " (" + std::string(JsonName(key.type)) +
                   ")";
        }
        if (!HasType(*value, key.type)) {
            return "body key " + Quoted(key.name) + " must be " + std::string(JsonName(key.type)) +
                   ", not " + std::string(KindName(*value));
        }
    }
    // An optional key may be absent, but one that is present must have its type. An explicit null
    // counts as present and is refused, since HasType accepts null for no type.
    for (const Key& key : shape.optional) {
        const json::value* value = body.if_contains(key.name);
        if (value != nullptr && !HasType(*value, key.type)) {
            return "body key " + Quoted(key.name) + " must be " + std::string(JsonName(key.type)) +
                   ", not " + std::string(KindName(*value));
        }
    }
    return {};
}

// Splits at every slash and keeps empty parts, so "/a/b" gives "", "a", "b" and "/a/" gives "",
// "a", "". The views point into the path, which must outlive them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (at <= path.size()) {
        // When no slash is left, find returns npos and min turns it into the text's end. The last
        // part is then taken, and at becomes size + 1, which ends the loop.
        const size_t slash = std::min(path.find('/', at), path.size());
        parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

// The size test demands a name between the braces, so "{}" is compared as literal text.
bool IsParam(std::string_view segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

// A multipart/form-data body's text fields as an object of strings; nothing when the body is not
// such a form or a part is malformed. (The admin server's mail order is the one form the client
// sends.)
std::optional<json::object> FormFields(const HttpRequest& request) {
    const auto type = request.headers.find("content-type");
    if (type == request.headers.end() || !type->second.starts_with("multipart/form-data")) {
        return std::nullopt;
    }
    const size_t at = type->second.find("boundary=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // 9 is the length of "boundary=". The value may be quoted in the header, but the delimiters in
    // the body carry it without the quotes, hence the stripping below.
    std::string boundary = type->second.substr(at + 9);
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    const std::string dash = "--" + boundary;
    const std::string& body = request.body;
    json::object fields;
    // Whatever precedes the first delimiter is skipped. At the top of each round pos stands on a
    // delimiter's first dash.
    size_t pos = body.find(dash);
    while (pos != std::string::npos) {
        pos += dash.size();
        if (body.compare(pos, 2, "--") == 0) {
            return fields;  // the closing delimiter
        }
        if (body.compare(pos, 2, "\r\n") != 0) {
            return std::nullopt;
        }
        const size_t headEnd = body.find("\r\n\r\n", pos);
        // The line break before a delimiter belongs to the delimiter, so searching for both
        // together keeps it out of the field's value. A header end found beyond next would belong
        // to a later part, and the form is refused.
        const size_t next = body.find("\r\n" + dash, pos);
        if (headEnd == std::string::npos || next == std::string::npos || headEnd > next) {
            return std::nullopt;
        }
        const std::string head = body.substr(pos, headEnd - pos);
        const size_t name = head.find("name=\"");
        if (name == std::string::npos) {
            return std::nullopt;
        }
        const size_t nameEnd = head.find('"', name + 6);
        if (nameEnd == std::string::npos) {
            return std::nullopt;
        }
        // The 6 skips name=" and the 4 skips the blank line after the headers. Every value becomes
        // a string, and a repeated name keeps the last one.
        fields[head.substr(name + 6, nameEnd - name - 6)] =
            json::string(body.substr(headEnd + 4, next - headEnd - 4));
        // Steps over the line break only, leaving pos on the delimiter that the next round skips.
        pos = next + 2;
    }
    // Reached only when the body holds no delimiter at all; a form that breaks off later is
    // refused inside the loop.
    return std::nullopt;
}

// Compares segment by segment, so "/user/{id}" matches "/user/7" with id = "7" but not
// "/user/7/x". Values are taken as received, without decoding.
bool Matches(const std::string& pattern, const std::string& path,
             std::map<std::string, std::string>& params) {
    if (pattern.find('{') == std::string::npos) {
        return pattern == path;
    }
    const std::vector<std::string_view> want = Segments(pattern);
    const std::vector<std::string_view> got = Segments(path);
    if (want.size() != got.size()) {
        return false;
    }
    // Collected apart and handed over only on a full match, so a pattern that fails halfway leaves
    // the caller's params as they were.
    std::map<std::string, std::string> found;
    for (size_t i = 0; i < want.size(); ++i) {
        if (IsParam(want[i])) {
            // Keeps "/user/" from matching "/user/{id}" with an empty id.
            if (got[i].empty()) {
                return false;
            }
            found[std::string(want[i].substr(1, want[i].size() - 2))] = std::string(got[i]);
        } else if (want[i] != got[i]) {
            return false;
        }
    }
    params = std::move(found);
    return true;
}

// Gives scalars as text, for example true as "true" and 7 as "7". Null, objects and arrays give
// "", which a caller cannot tell from an empty string.
std::string TextOf(const json::value& value) {
    if (const json::string* text = value.if_string()) {
        return std::string(*text);
    }
    if (value.is_number() || value.is_bool()) {
        return json::serialize(value);
    }
    return {};
}

// Text that is not entirely a number in range gives 0, so "12x" and "0" look the same to the
// caller. Where the difference matters, the route's shape has to demand a whole number first.
std::int64_t NumberOf(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

// These words appear both in refusals and in Listing, so a change here alters the text of both.
std::string_view JsonName(Json type) {
    switch (type) {
        case Json::String:
            return "string";
        case Json::Int:
            return "int";
        case Json::Number:
            return "number";
        case Json::Bool:
            return "bool";
        case Json::Object:
            return "object";
        case Json::Array:
            return "array";
        case Json::IntText:
            return "string of a whole number";
        case Json::IntOrText:
            return "int, or string of a whole number";
    }
    return "?";
}

std::string EnvelopeText(int code, const json::value& msg) {
    return EnvelopeAround(code, json::serialize(msg));
}

// msgText must already be one valid JSON value: it is inserted without escaping or checking.
std::string EnvelopeAround(int code, std::string_view msgText) {
    // What serializing {"code": code, "msg": msg} writes, without copying the message into an
    // object first: a list of profiles is most of an answer.
    std::string text = EnvelopeBegin(code, msgText.size());
    text += msgText;
    EnvelopeEnd(text);
    return text;
}

// Leaves the envelope open: the caller appends exactly one JSON value and then calls EnvelopeEnd.
// msgSize only sizes the allocation, so a wrong figure costs time and not correctness.
std::string EnvelopeBegin(int code, std::size_t msgSize) {
    std::string text;
    // The size below counts the fixed text without its terminating zero but with the closing
    // brace. Code 0 with the message null needs 16 + 1 + 4 = 21 characters.
    const std::string number = std::to_string(code);
    // One allocation for the whole answer: a long one would otherwise grow through several.
    text.reserve(sizeof "{\"code\":,\"msg\":}" - 1 + number.size() + msgSize);
    text.append("{\"code\":").append(number).append(",\"msg\":");
    return text;
}

void EnvelopeEnd(std::string& text) {
    text += '}';
}

// ---- GameState ----

GameState::GameState(const std::string& database)
    : store(database), secrets(std::random_device{}()) {}

// A time set in the settings is returned exactly as written, which holds the clock still;
// otherwise this is the current time in UTC. The fixed-width format makes later times compare
// greater as plain text.
std::string GameState::Now() const {
    if (!settings.now.empty()) {
        return settings.now;
    }
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Produces 40 lower-case hex digits. Each draw supplies up to 16 of them, lowest four bits first,
// so three draws give 16, 16 and 8, and the rest of the third is dropped.
std::string GameState::NewToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    while (token.size() < 40) {
        std::uint64_t bits = secrets();
        for (int i = 0; i < 16 && token.size() < 40; ++i, bits >>= 4) {
            token += kHex[bits & 0xF];
        }
    }
    return token;
}

std::string GameState::NewRestoreCode() {
    // 32 characters: I, O, 0 and 1 are left out, as they are easily confused when a code is read
    // or typed. The "- 1" below keeps the terminating zero from being picked.
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    for (int i = 0; i < 10; ++i) {
        code += kLetters[secrets() % (sizeof kLetters - 1)];
    }
    return code;
}

// ---- Call ----

Call::Call(const HttpRequest& request_, const json::object& body_,
           std::map<std::string, std::string> params, GameState& game_)
    : request(request_), body(body_), game(game_), params_(std::move(params)) {}

// The query wins over the body, even when its value is empty. A key found in neither gives "".
std::string Call::Text(std::string_view key) const {
    if (const auto found = request.query.find(std::string(key)); found != request.query.end()) {
        return found->second;
    }
    const json::value* value = body.if_contains(key);
    return value != nullptr ? TextOf(*value) : std::string();
}

// Returns a reference into the request, or to a shared empty string when the key is absent, so an
// absent key and an empty value look alike.
const std::string& Call::Query(const std::string& key) const {
    static const std::string kNone;
    const auto found = request.query.find(key);
    return found != request.query.end() ? found->second : kNone;
}

// An integer in the body wins here, unlike in Text. With 5 in the body and 7 in the query this
// gives 5; with the string "5" in the body it falls through to Text, finds the query first and
// gives 7. Anything unreadable gives 0.
std::int64_t Call::Int(std::string_view key) const {
    if (const json::value* value = body.if_contains(key)) {
        if (value->is_int64()) {
            return value->get_int64();
        }
        if (value->is_uint64()) {
            return static_cast<std::int64_t>(value->get_uint64());
        }
    }
    return NumberOf(Text(key));
}

const std::string& Call::Param(const std::string& name) const {
    static const std::string kNone;
    const auto found = params_.find(name);
    return found != params_.end() ? found->second : kNone;
}

// Answer sets the player before the handler runs, but only for routes whose shape asks for a
// session. The exception exposes a route that uses the player without declaring that.
Account& Call::Player() {
    if (player_ == nullptr) {
        throw std::logic_error(request.path + " reads the player but needs no session");
    }
    return *player_;
}

// Searches the accounts already met before asking the store, so repeated lookups share one object
// and a later save cannot overwrite one copy's changes with another's. Gives null for an unknown
// id or a met account that is withdrawn.
Account* Call::FindAccount(const std::string& user_id) {
    for (const std::unique_ptr<Account>& account : accounts_) {
        if (account->Id() == user_id) {
            if (account->Withdrawn()) {
                return nullptr;
            }
            // Asked for by id, the account may be written: as it stands now, it is saved.
            account->MakeWritable();
            return account.get();
        }
    }
    std::unique_ptr<Account> loaded = game.store.Load(user_id);
    if (!loaded) {
        return nullptr;
    }
    accounts_.push_back(std::move(loaded));
    return accounts_.back().get();
}

std::vector<Account*> Call::FindAccounts(const std::vector<std::string>& user_ids,
                                         const std::vector<std::string>& tables,
                                         const std::vector<std::string>& values) {
    std::vector<Account*> found = LoadAccounts(user_ids, tables, values, false);
    // ReadAccounts may have loaded some of these read-only earlier in the request, so each one is
    // made writable whether it was loaded now or before.
    for (Account* account : found) {
        if (account != nullptr) {
            account->MakeWritable();
        }
    }
    return found;
}

// Read-only applies to accounts loaded by this call; one met earlier keeps the state it had.
std::vector<Account*> Call::ReadAccounts(const std::vector<std::string>& user_ids,
                                         const std::vector<std::string>& tables,
                                         const std::vector<std::string>& values) {
    return LoadAccounts(user_ids, tables, values, true);
}

// The result matches user_ids position by position, with null for an id that is unknown or
// withdrawn. For ids a, b, a with a already met, only b is loaded and three entries come back, the
// first and third being the same object. The tables and values arguments do not affect accounts
// met earlier.
std::vector<Account*> Call::LoadAccounts(const std::vector<std::string>& user_ids,
                                         const std::vector<std::string>& tables,
                                         const std::vector<std::string>& values, bool readOnly) {
    const auto met = [this](const std::string& id) -> const std::unique_ptr<Account>* {
        for (const std::unique_ptr<Account>& account : accounts_) {
            if (account->Id() == id) {
                return &account;
            }
        }
        return nullptr;
    };
    std::vector<std::string> unmet;
    for (const std::string& id : user_ids) {
        // Dropping repeats here keeps one id from being loaded into two separate objects.
        if (met(id) == nullptr && std::find(unmet.begin(), unmet.end(), id) == unmet.end()) {
            unmet.push_back(id);
        }
    }
    for (std::unique_ptr<Account>& loaded : game.store.LoadMany(unmet, tables, values, readOnly)) {
        accounts_.push_back(std::move(loaded));
    }
    std::vector<Account*> found;
    found.reserve(user_ids.size());
    // Looks every id up again after loading, because the store's list need not follow the order of
    // user_ids or cover all of them.
    for (const std::string& id : user_ids) {
        const std::unique_ptr<Account>* account = met(id);
        found.push_back(account != nullptr && !(*account)->Withdrawn() ? account->get() : nullptr);
    }
    return found;
}

// The new account joins the accounts met, so later lookups in this request find it and
// SaveAccounts writes it along with the others.
Account& Call::CreateAccount(const std::string& user_id, json::object record) {
    accounts_.push_back(game.store.Create(user_id, std::move(record)));
    return *accounts_.back();
}

// Hands over every account met, including those only read or withdrawn since. Nothing is committed
// here; that is left to the caller's transaction.
void Call::SaveAccounts() {
    for (const std::unique_ptr<Account>& account : accounts_) {
        game.store.Save(*account);
    }
}

// ---- RouteRegistry ----

void RouteRegistry::Add(RouteShape shape, RouteHandler handler) {
    // Compares paths as text, so "/a/{x}" and "/a/{y}" are both accepted although they match the
    // same requests; Find then gives the one added first.
    for (const Route& route : routes_) {
        if (route.shape.method == shape.method && route.shape.path == shape.path) {
            throw std::logic_error("two routes for " + shape.method + " " + shape.path);
        }
    }
    for (const Key& key : shape.query) {
        if (key.type != Json::String && key.type != Json::Int && key.type != Json::IntText) {
            throw std::logic_error(shape.path + ": a query value is text, never " +
                                   std::string(JsonName(key.type)));
        }
    }
    routes_.push_back(Route{std::move(shape), std::move(handler)});
}

const RouteRegistry::Route* RouteRegistry::Find(const std::string& method, const std::string& path,
                                                std::map<std::string, std::string>& params) const {
    // An exact path wins over a pattern that also matches it.
    for (const Route& route : routes_) {
        if (route.shape.method == method && route.shape.path == path) {
            params.clear();
            return &route;
        }
    }
    // Among patterns the order of adding decides, since the first match is returned.
    for (const Route& route : routes_) {
        if (route.shape.method == method && Matches(route.shape.path, path, params)) {
            return &route;
        }
    }
    return nullptr;
}

// Each early return leaves before SaveAccounts and Commit, so a refused request does not reach the
// saving step. A handler's exception passes through to the caller in the same way.
HttpResponse RouteRegistry::Answer(const Route& route, const HttpRequest& request,
                                   std::map<std::string, std::string> params,
                                   GameState& game) const {
    const RouteShape& shape = route.shape;
    // A broken shape is told in the payload too, for whoever reads the answer by hand.
    const auto refuse = [](int code, std::string why) {
        // The status stays 200, and the client learns of the refusal from the code in the
        // envelope. Only kBadRequest puts the reason in the message; kNoSession sends "" and keeps
        // the reason on the record. The body is built first because the next step moves the text
        // away.
        HttpResponse response;
        response.body = EnvelopeText(code, json::string(code == kBadRequest ? why : ""));
        response.rejection = std::move(why);
        return response;
    };

    json::object body;
    // A request without a body sends none, or the client's "null".
    if (std::optional<json::object> form = FormFields(request)) {
        // Form fields are all strings, so a route meant for forms has to declare numbers as
        // IntText or IntOrText; Int would refuse them.
        body = std::move(*form);
    } else if (!request.body.empty() && request.body != "null") {
        // With an error code passed in, malformed JSON is reported through it and not thrown, so
        // it becomes a refusal.
        boost::system::error_code error;
        json::value parsed = json::parse(request.body, error);
        if (error || !parsed.is_object()) {
            return refuse(kBadRequest, "the body is no JSON object");
        }
        body = std::move(parsed.as_object());
    }

    Call call(request, body, std::move(params), game);
    sqlite::Transaction transaction(game.store.Db());
    // The session is settled before the shape is checked, so a request with a dead session and a
    // missing key is answered kNoSession.
    if (shape.session) {
        call.session_ = call.Text("session");
        const std::optional<std::string> user =
            call.session_.empty() ? std::nullopt : game.store.SessionUser(call.session_);
        call.player_ = user ? call.FindAccount(*user) : nullptr;
        if (call.player_ == nullptr) {
            return refuse(kNoSession, "no live session");
        }
        // This changes the account only in memory; it is saved with the rest if the handler
        // answers kOk.
        SignUpHeard(*call.player_);
    }
    if (std::string why = ShapeError(shape, request, body); !why.empty()) {
        return refuse(kBadRequest, std::move(why));
    }

    Reply reply = route.handler(call);
    // Any other code skips both the save and the commit, even if the handler changed accounts
    // before it gave up.
    if (reply.code == kOk) {
        call.SaveAccounts();
        transaction.Commit();
    }
    HttpResponse response;
    response.changed_state = reply.code == kOk;
    // The first form that is set wins: plain sends the message with no envelope, answerText is
    // sent as the complete body, msgText is ready JSON that still needs its envelope, and
    // otherwise msg is serialized into one.
    response.body = reply.plain        ? json::serialize(reply.msg)
                    : reply.answerText ? std::move(*reply.answerText)
                    : reply.msgText    ? EnvelopeAround(reply.code, *reply.msgText)
                                       : EnvelopeText(reply.code, reply.msg);
    // Only a plain reply chooses its HTTP status; an enveloped one stays at 200 whatever its code.
    if (reply.plain) {
        response.status = reply.status;
    }
    return response;
}

void SignUpHeard(Account& account) {
    json::value& unheard = account.Value(kUnheardSignUp);
    if (!unheard.is_null()) {
        unheard = nullptr;
    }
}

// Gives work outside any HTTP request the same accounts, saving and commit as a handler. The
// request and body are empty, so Text gives "" for every key, and no player is set. Returning
// false skips the save and the commit.
void RouteRegistry::RunAsRequest(GameState& game, const std::function<bool(Call&)>& work) {
    const HttpRequest request;
    const json::object body;
    Call call(request, body, {}, game);
    sqlite::Transaction transaction(game.store.Db());
    if (work(call)) {
        call.SaveAccounts();
        transaction.Commit();
    }
}

std::string RouteRegistry::Listing() const {
    // The longest path sets the column width, so it must be known before the first line is built.
    // With a longest path of 10, the session column starts at 8 + 10 + 2 = 20.
    size_t width = 0;
    for (const Route& route : routes_) {
        width = std::max(width, route.shape.path.size());
    }
    const auto keys = [](const std::vector<Key>& list, std::string_view mark) {
        std::string text;
        for (const Key& key : list) {
            // Writes a key as its name, mark and type: "id string" when required, "note? string"
            // when optional.
            text += (text.empty() ? "" : ", ") + key.name + std::string(mark) + " " +
                    std::string(JsonName(key.type));
        }
        return text;
    };
    std::string out;
    for (const Route& route : routes_) {
        const RouteShape& shape = route.shape;
        std::string line = shape.method;
        line.resize(8, ' ');
        line += shape.path;
        line.resize(8 + width + 2, ' ');
        line += shape.session ? "session  " : "-        ";
        line += shape.about;
        // Joins the parts that exist, for example "query: id string; body: n int, note? string". A
        // route that declares no keys gets no brackets.
        std::string sent;
        if (!shape.query.empty()) {
            sent = "query: " + keys(shape.query, "");
        }
        std::string inBody = keys(shape.body, "");
        if (!shape.optional.empty()) {
            inBody += (inBody.empty() ? "" : ", ") + keys(shape.optional, "?");
        }
        if (!inBody.empty()) {
            sent += (sent.empty() ? "body: " : "; body: ") + inBody;
        }
        if (!sent.empty()) {
            line += "  [" + sent + "]";
        }
        out += line + '\n';
    }
    return out;
}

}  // namespace devserver
