/*
 * Cuts a request target at its first '?', keeps the left part as it stands and walks the right
 * part pair by pair into a map.
 */
#include "devserver/target.h"

#include "engine/web_request.h"

namespace devserver {
ParsedTarget ParseTarget(std::string_view target) {
    ParsedTarget parsed;
    const size_t mark = target.find('?');
    parsed.path = std::string(target.substr(0, mark));
    if (mark == std::string_view::npos) {
        return parsed;
    }
    std::string_view rest = target.substr(mark + 1);
    // A fragment never reaches a server from a real client, but a hand-typed one must not leak
    // into the last value.
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        // The pair is cut off before any continue, so the loop always ends; "a=1&&b=2" yields an
        // empty middle pair.
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const size_t eq = pair.find('=');
        // Decoding comes after the splitting, so an encoded '&' or '=' stays inside its text;
        // "a=b=c" gives "a" the value "b=c".
        auto key = engine::UrlDecode(pair.substr(0, eq), true);
        auto value = eq == std::string_view::npos ? std::optional<std::string>(std::string())
                                                  : engine::UrlDecode(pair.substr(eq + 1), true);
        if (!key || !value || key->empty()) {
            continue;
        }
        parsed.query[std::move(*key)] = std::move(*value);
    }
    return parsed;
}

}  // namespace devserver
