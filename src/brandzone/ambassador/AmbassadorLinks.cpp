/*
 * Sends a table's address to the in-app web view once WebAddress::Checked has passed it, and fills
 * the player's id into the prize form's address.
 */
#include "brandzone/ambassador/AmbassadorLinks.h"

#include "core/TextFormat.h"
#include "core/WebAddress.h"
#include "engine/web_request.h"
#include "ui/WebViewController.h"

namespace AmbassadorLinks {

bool OpenTableAddress(std::string_view address) {
    const std::optional<std::string> checked = WebAddress::Checked(address);
    if (!checked) {
        return false;
    }
    WebViewController::CreateWebViewOpenUrl(*checked);
    return true;
}

// An & in the id goes in as %26, so it cannot begin another query parameter.
std::string PrizeFormAddress(const std::string& format, std::string_view userId) {
    return TextFormat::Format(format, {FormatArg(engine::UrlEncode(userId))});
}

}  // namespace AmbassadorLinks
