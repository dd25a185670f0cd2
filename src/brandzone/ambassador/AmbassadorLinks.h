#pragma once
// The contest's outside addresses: the promotion pages named by the text table, and the
// prize-address form with the player's id in it.

#include <string>
#include <string_view>

namespace AmbassadorLinks {

// Opens a table's address in the in-app web view; false, opening nothing, for an address that is
// not http or https.
bool OpenTableAddress(std::string_view address);
// The prize form's address: `format` with the user id, percent-encoded, as {0}.
std::string PrizeFormAddress(const std::string& format, std::string_view userId);

}  // namespace AmbassadorLinks
