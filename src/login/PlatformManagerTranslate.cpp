// Text translation through a public translation service, straight over HTTPS beside the game
// server's queue. The service's address and key are build settings; the key goes into the query
// and is registered with the log as a secret, so no line ever shows it.

#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>

#include "core/GameManager.h"
#include "engine/build_config.h"
#include "engine/dispatch.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/web_request.h"
#include "net/PlatformManager.h"

namespace {

constexpr const char* kTag = "PlatformManager";
// Applies to the connection and to the request as a whole, each set separately below.
constexpr double kTranslateTimeoutSeconds = 10.0;

// The member names are the keys of the JSON request, so renaming one changes what the service
// receives; the describe line below must list each member.
struct TranslateBody {
    std::string target;
    std::string format = "text";
    std::string q;
};
BOOST_DESCRIBE_STRUCT(TranslateBody, (), (target, format, q))

}  // namespace

// A language outside the four named here is translated into English. Traditional Chinese carries
// its region, as plain "zh" is already used for the simplified form.
std::string PlatformManager::TargetLanguageCode() {
    switch (GameManager::Instance().language) {
        case eLanguageType::KR:
            return "ko";
        case eLanguageType::JP:
            return "ja";
        case eLanguageType::SC:
            return "zh";
        case eLanguageType::TC:
            return "zh-TW";
        default:
            return "en";
    }
}

void PlatformManager::Translate(const std::string& sourceText,
                                std::function<void(bool, const std::string&)> callback) {
    if (_sendTranslate.IsRunning()) {
        // The caller holds the touch block until it hears back: a call that cannot run now
        // still answers, with failure, in a later frame.
        engine::Dispatcher::Post([callback = std::move(callback)] {
            if (callback) {
                callback(false, "");
            }
        });
        return;
    }
    // The kept handle is what the IsRunning test above looks at, which limits the manager to one
    // translation at a time.
    _sendTranslate = StartRoutine(CoTranslate(sourceText, std::move(callback)));
}

// Text and callback are taken by value because the routine outlives the call to Translate;
// references would dangle once it suspends.
engine::Routine PlatformManager::CoTranslate(
    std::string sourceText, std::function<void(bool, const std::string&)> callback) {
    // Capturing the callback by reference works because both live in the routine's own frame. An
    // empty callback is allowed and simply hears nothing.
    auto answer = [&callback](bool ok, const std::string& text) {
        if (callback) {
            callback(ok, text);
        }
    };
    const std::string host = engine::BuildConfig::GetString("translate_url", "");
    const std::string key = engine::BuildConfig::GetString("translate_key", "");
    if (host.empty() || key.empty()) {
        engine::Log::Error(kTag, "the translation service is not configured");
        _sendTranslate = {};
        answer(false, "");
        co_return;
    }
    engine::Log::SetSecret("translate_key", key);
    std::string base = host;
    // Trailing slashes are dropped because the path below brings its own: a host set as "host//"
    // still gives "host/language".
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    const std::string url =
        base + "/language/translate/v2?key=" + engine::UrlEncode(key, {});
    TranslateBody body;
    body.target = TargetLanguageCode();
    body.q = std::move(sourceText);
    auto request = engine::WebRequest::Post(url, engine::WriteRecordText(body),
                                            "application/json; charset=UTF-8");
    request->SetConnectTimeout(kTranslateTimeoutSeconds);
    request->SetTimeout(kTranslateTimeoutSeconds);
    request->SetKeepAlive(false);
    request->Send();
    // The member refers to the request while it is in flight; the local variable keeps it readable
    // after the member is reset.
    translateRequest_ = request;
    co_await engine::WaitFor(request);
    // The handle is cleared before the answer goes out, so a callback that asks for the next
    // translation is not turned away as busy.
    _sendTranslate = {};
    translateRequest_.reset();
    if (!request->Succeeded()) {
        answer(false, "");
        co_return;
    }
    // A finished exchange can still carry an error reply: 204 passes this test, while 302 or 403
    // is answered as a failure.
    if (request->Status() < 200 || request->Status() >= 300) {
        answer(false, "");
        co_return;
    }
    boost::system::error_code error;
    // With an error code passed in, malformed JSON sets the code instead of throwing out of the
    // routine.
    const boost::json::value reply = boost::json::parse(request->Body(), error);
    const boost::json::value* text = nullptr;
    // Walks down to data, translations, first entry, translatedText, testing the type at each
    // level. A missing or mistyped level leaves the pointer null. The pointer leads into the
    // reply, so the final answer copies the text.
    if (!error && reply.is_object()) {
        if (const auto* data = reply.as_object().if_contains("data"); data && data->is_object()) {
            if (const auto* list = data->as_object().if_contains("translations");
                list && list->is_array() && !list->as_array().empty() &&
                list->as_array()[0].is_object()) {
                text = list->as_array()[0].as_object().if_contains("translatedText");
            }
        }
    }
    if (text == nullptr || !text->is_string()) {
        engine::Log::Error(kTag, "failed to parse translated api msg");
        answer(false, "");
        co_return;
    }
    answer(true, std::string(text->get_string()));
}
