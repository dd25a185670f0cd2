// The step conversions of the tutorial tables.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TutorialTables.h"

namespace {

// A member's number written as text: digits with an optional sign, naming one of `count`
// members. A number that names none is refused rather than kept, since the tutorial manager
// would build a template from it.
std::optional<int> MemberNumber(std::string_view text, int count) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= count) {
        return std::nullopt;
    }
    return value;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view TrimAll(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == c) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

eUIPage TutorialTables::TutorialClientData2::StartPageType() const {
    if (const std::optional<eUIPage> page = ParseUIPage(start_page)) {
        return *page;
    }
    const std::optional<int> number =
        MemberNumber(start_page, static_cast<int>(kUIPageNames.size()));
    return number ? static_cast<eUIPage>(*number) : eUIPage::End;
}

eUIPopup TutorialTables::TutorialClientData2::StartPopupType() const {
    if (const std::optional<eUIPopup> popup = ParseUIPopup(start_popup)) {
        return *popup;
    }
    const std::optional<int> number =
        MemberNumber(start_popup, static_cast<int>(kUIPopupNames.size()));
    return number ? static_cast<eUIPopup>(*number) : eUIPopup::End;
}

std::vector<std::string> TutorialTables::TutorialClientData2::ParamStrArr() const {
    std::string_view rest = param_arr;
    while (!rest.empty() && rest.front() == '[') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && rest.back() == ']') {
        rest.remove_suffix(1);
    }
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t comma = std::min(rest.find(',', start), rest.size());
        const std::string_view piece = rest.substr(start, comma - start);
        // Emptiness is judged before trimming: a piece of blanks stays, as an empty text.
        if (!piece.empty()) {
            pieces.emplace_back(TrimAll(TrimBlanks(piece), '"'));
        }
        start = comma + 1;
    }
    return pieces;
}
