#pragma once
// Handing something to another app: the browser, the mail app, the store page and the share
// sheet. Each call returns at once: true when the other app took it, false (with a log line)
// when nothing could handle it. What happens inside the other app is not reported back.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

struct MailLink {
    std::string address;
    std::string subject;
    std::string body;
};

// Reads a "mailto:" link: the address before "?", then the "subject" and "body" fields, each
// percent-decoded ("+" stays "+", as mail links use "%20" for spaces). Empty when `url` is not a
// mail link.
std::optional<MailLink> ParseMailLink(const std::string& url);

class MailApp {
public:
    virtual ~MailApp() = default;
    // Opens a new mail from a "mailto:" link.
    virtual bool OpenMailLink(const std::string& mailtoUrl) = 0;
};

class StorePage {
public:
    virtual ~StorePage() = default;
    // `address` is the store page's address, or the store's id of the app.
    virtual bool OpenStorePage(const std::string& address) = 0;
};

struct ShareRequest {
    std::string text;
    std::string subject;
    std::vector<std::filesystem::path> files;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool Share(const ShareRequest& request) = 0;
};

// The local ones record what they were handed. Behaviour Fail (or Cancel) makes them refuse, as
// a device without such an app does.
class LocalBrowser final : public Browser {
public:
    // Refuses an address without a scheme ("https:", "mailto:", ...).
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }
    LocalBehaviour& Behaviour() { return behaviour_; }

private:
    LocalBehaviour behaviour_{"browser"};
    std::vector<std::string> opened_;
};

class LocalMailApp final : public MailApp {
public:
    bool OpenMailLink(const std::string& mailtoUrl) override;
    const std::vector<MailLink>& Mails() const { return mails_; }
    LocalBehaviour& Behaviour() { return behaviour_; }

private:
    LocalBehaviour behaviour_{"mail app"};
    std::vector<MailLink> mails_;
};

class LocalStorePage final : public StorePage {
public:
    bool OpenStorePage(const std::string& address) override;
    const std::vector<std::string>& Opened() const { return opened_; }
    LocalBehaviour& Behaviour() { return behaviour_; }

private:
    LocalBehaviour behaviour_{"store page"};
    std::vector<std::string> opened_;
};

class LocalShareSheet final : public ShareSheet {
public:
    // Refuses a request with nothing in it, or naming a file that does not exist.
    bool Share(const ShareRequest& request) override;
    const std::vector<ShareRequest>& Shares() const { return shares_; }
    LocalBehaviour& Behaviour() { return behaviour_; }

private:
    LocalBehaviour behaviour_{"share sheet"};
    std::vector<ShareRequest> shares_;
};

}  // namespace engine
