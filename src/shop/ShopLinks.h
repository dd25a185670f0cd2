#pragma once
// Addresses the shops hand to the device's browser. Some come from text keys of the language
// table, which the content team edits: only web pages (http and https, in any case) leave the
// game; anything else (a "file:", "intent:" or script address) is refused with a log line.

#include <string>
#include <string_view>

// Whether `address` is an http or https address with something after the scheme.
bool IsWebAddress(std::string_view address);
// Opens a web address in the device's browser; false when refused or not opened.
bool OpenWebAddress(const std::string& address);
