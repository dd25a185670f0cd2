// The test configuration file, read with the same strictness as the client's own tables: a key of
// the wrong type is refused rather than guessed.

#ifdef RUNWAY_QA_TOOLS

#include "qatools/QaSettings.h"

#include <fstream>
#include <sstream>

#include <boost/json.hpp>

namespace qatools {
namespace json = boost::json;

bool QaServer::MarkedLive() const {
    return environment == "live" || environment == "production" || environment == "prod";
}

namespace {

// Walks one parsed object key by key into settings fields. A missing key leaves its field as it
// was, a key of the wrong type goes through Fail, and ok stays false from then on. It holds root
// by reference, so the parsed value must outlive it.
struct Reader {
    const json::object& root;
    std::string* error;
    bool ok = true;

    void Fail(const std::string& key, const char* wanted) {
        // The first failure keeps the message: if api and operator are both wrong, the text names
        // api, which is read first.
        if (ok && error != nullptr) {
            *error = "\"" + key + "\" must be " + wanted;
        }
        ok = false;
    }
    void Text(const char* key, std::string& out) {
        if (const json::value* v = root.if_contains(key)) {
            v->is_string() ? void(out = std::string(v->get_string())) : Fail(key, "a text");
        }
    }
    void Server(const char* key, QaServer& out) {
        const json::value* v = root.if_contains(key);
        if (v == nullptr) {
            return;
        }
        // The short form, a bare address, leaves the environment at what the field already holds.
        if (v->is_string()) {
            out.uri = std::string(v->get_string());
            return;
        }
        const json::object* o = v->if_object();
        // A value that is neither text nor object makes o null, then uri null, and so ends in the
        // same failure as an object without uri.
        const json::value* uri = o ? o->if_contains("uri") : nullptr;
        const json::value* env = o ? o->if_contains("environment") : nullptr;
        if (uri == nullptr || !uri->is_string() || (env != nullptr && !env->is_string())) {
            Fail(key, "an address or {uri, environment}");
            return;
        }
        out.uri = std::string(uri->get_string());
        if (env != nullptr) {
            out.environment = std::string(env->get_string());
        }
    }
    void Texts(const char* key, std::vector<std::string>& out) {
        const json::value* v = root.if_contains(key);
        if (v == nullptr) {
            return;
        }
        // A list in the file replaces the default instead of adding to it, and an empty one
        // empties it.
        out.clear();
        if (!v->is_array()) {
            return Fail(key, "a list of texts");
        }
        for (const json::value& item : v->get_array()) {
            if (!item.is_string()) {
                return Fail(key, "a list of texts");
            }
            out.emplace_back(item.get_string());
        }
    }
    void Numbers(const char* key, std::vector<int32_t>& out) {
        const json::value* v = root.if_contains(key);
        if (v == nullptr) {
            return;
        }
        // Without this, product_list [7] would give 101, 100, 7.
        out.clear();
        if (!v->is_array()) {
            return Fail(key, "a list of whole numbers");
        }
        for (const json::value& item : v->get_array()) {
            // A number written as 5.0 parses as a double and is refused.
            if (!item.is_int64()) {
                return Fail(key, "a list of whole numbers");
            }
            out.push_back(static_cast<int32_t>(item.get_int64()));
        }
    }
};

}  // namespace

std::optional<QaSettings> ParseQaSettings(const std::string& text, std::string* error) {
    boost::system::error_code ec;
    json::value parsed = json::parse(text, ec);
    if (ec || !parsed.is_object()) {
        if (error != nullptr) {
            *error = "the configuration is not a JSON object";
        }
        return std::nullopt;
    }
    QaSettings s;
    // The remaining keys are still read after one fails; the flag is tested once at the end and a
    // half-filled result is then dropped.
    Reader r{parsed.get_object(), error};
    r.Server("api", s.api);
    r.Server("qa_api", s.qaApi);
    r.Server("global_test", s.globalTest);
    r.Server("load_balanced", s.loadBalanced);
    r.Server("nickname_api", s.nicknameApi);
    r.Server("admin", s.admin);
    r.Text("operator", s.operatorName);
    // Text writes to a string, so the path goes through this local; without the key it becomes an
    // empty path.
    std::string idFile;
    r.Text("user_id_file", idFile);
    s.userIdFile = idFile;
    r.Texts("login_accounts", s.loginAccounts);
    r.Text("friend_account", s.friendAccount);
    r.Texts("heart_accounts", s.heartAccounts);
    r.Text("numbered_account_prefix", s.numberedAccountPrefix);
    r.Numbers("product_list", s.productList);
    r.Text("google_test_id", s.googleTestId);
    r.Text("facebook_test_id", s.facebookTestId);
    if (!r.ok) {
        return std::nullopt;
    }
    return s;
}

std::optional<QaSettings> LoadQaSettings(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr) {
            *error = "cannot read " + file.string();
        }
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives empty text, which the parser refuses, so it is reported as not being a
    // JSON object.
    text << in.rdbuf();
    return ParseQaSettings(text.str(), error);
}

}  // namespace qatools

#endif
