#include "engine/platform/external_apps.h"

#include <cctype>
#include <system_error>

#include "engine/ascii.h"
#include "engine/log.h"
#include "engine/web_request.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Platform";

// A mail link keeps a malformed escape as written rather than losing the whole field.
std::string PercentDecode(std::string_view text) {
    return UrlDecode(text).value_or(std::string(text));
}

bool HasScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return colon + 1 < url.size();
}

bool Refuses(const LocalBehaviour& behaviour, const std::string& what) {
    if (behaviour.Mode() == ServiceBehaviour::Succeed) {
        return false;
    }
    Log::Warning(kTag, "no app took " + what);
    return true;
}

}  // namespace

std::optional<MailLink> ParseMailLink(const std::string& url) {
    constexpr std::string_view kScheme = "mailto:";
    if (!Ascii::StartsWithNoCase(url, kScheme)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(url).substr(kScheme.size());
    const size_t question = rest.find('?');
    MailLink link;
    link.address = PercentDecode(rest.substr(0, question));
    if (question == std::string_view::npos) {
        return link;
    }
    std::string_view query = rest.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view field = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const size_t equals = field.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string name = Ascii::Lower(PercentDecode(field.substr(0, equals)));
        const std::string value = PercentDecode(field.substr(equals + 1));
        if (name == "subject") {
            link.subject = value;
        } else if (name == "body") {
            link.body = value;
        }
    }
    return link;
}

bool LocalBrowser::OpenUrl(const std::string& url) {
    if (!HasScheme(url)) {
        Log::Warning(kTag, "browser cannot open '" + url + "'");
        return false;
    }
    if (Refuses(behaviour_, "the address '" + url + "'")) {
        return false;
    }
    opened_.push_back(url);
    return true;
}

bool LocalMailApp::OpenMailLink(const std::string& mailtoUrl) {
    std::optional<MailLink> link = ParseMailLink(mailtoUrl);
    if (!link) {
        Log::Warning(kTag, "not a mail link: '" + mailtoUrl + "'");
        return false;
    }
    if (Refuses(behaviour_, "the mail link")) {
        return false;
    }
    mails_.push_back(std::move(*link));
    return true;
}

bool LocalStorePage::OpenStorePage(const std::string& address) {
    if (address.empty() || Refuses(behaviour_, "the store page")) {
        return false;
    }
    opened_.push_back(address);
    return true;
}

bool LocalShareSheet::Share(const ShareRequest& request) {
    if (request.text.empty() && request.files.empty()) {
        Log::Warning(kTag, "nothing to share");
        return false;
    }
    for (const std::filesystem::path& file : request.files) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            Log::Warning(kTag, "cannot share missing file '" + file.string() + "'");
            return false;
        }
    }
    if (Refuses(behaviour_, "the share")) {
        return false;
    }
    shares_.push_back(request);
    return true;
}

}  // namespace engine
