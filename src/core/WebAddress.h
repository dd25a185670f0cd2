#pragma once
// The one gate every address the client hands to the browser or the web view goes through. An
// address comes from tables, notices and other players' records as much as from the build, so it
// is checked where it leaves the game rather than where it was made:
// - only http and https open: a "javascript:", "file:" or "intent:" address from a record would
//   run or read something on the device;
// - every byte outside the characters an address may hold (spaces, quotes, angle brackets,
//   control characters, anything past ASCII) is percent-encoded, and so is a "%" that starts no
//   escape, so the address means what its parts say and nothing a browser guesses;
// - an address holding a secret of the log's (the session token, a restore code, the push token)
//   never leaves: another app, or the page's own logs, would keep it.
// A refused address writes one warning line (the secret cut out) and opens nothing.

#include <optional>
#include <string>
#include <string_view>

namespace WebAddress {

// The address as it may be opened, or nothing when it may not.
std::optional<std::string> Checked(std::string_view address);

// Opens the checked address in the device's browser; false when refused or not opened.
bool OpenInBrowser(std::string_view address);

}  // namespace WebAddress
