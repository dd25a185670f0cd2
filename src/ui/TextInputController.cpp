#include "ui/TextInputController.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/profanity_filter.h"
#include "engine/widgets/text_metrics.h"

namespace {

// The code points that are emoji on their own (Emoji=Yes of the Emoji 13.1 data, the keycap
// bases excepted, which count only inside a keycap sequence), as inclusive ranges in order.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kEmoji[] = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},
    {0x2122, 0x2122},   {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},
    {0x231A, 0x231B},   {0x2328, 0x2328},   {0x23CF, 0x23CF},   {0x23E9, 0x23F3},
    {0x23F8, 0x23FA},   {0x24C2, 0x24C2},   {0x25AA, 0x25AB},   {0x25B6, 0x25B6},
    {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x2604},   {0x260E, 0x260E},
    {0x2611, 0x2611},   {0x2614, 0x2615},   {0x2618, 0x2618},   {0x261D, 0x261D},
    {0x2620, 0x2620},   {0x2622, 0x2623},   {0x2626, 0x2626},   {0x262A, 0x262A},
    {0x262E, 0x262F},   {0x2638, 0x263A},   {0x2640, 0x2640},   {0x2642, 0x2642},
    {0x2648, 0x2653},   {0x265F, 0x2660},   {0x2663, 0x2663},   {0x2665, 0x2666},
    {0x2668, 0x2668},   {0x267B, 0x267B},   {0x267E, 0x267F},   {0x2692, 0x2697},
    {0x2699, 0x2699},   {0x269B, 0x269C},   {0x26A0, 0x26A1},   {0x26A7, 0x26A7},
    {0x26AA, 0x26AB},   {0x26B0, 0x26B1},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26C8, 0x26C8},   {0x26CE, 0x26CF},   {0x26D1, 0x26D1},   {0x26D3, 0x26D4},
    {0x26E9, 0x26EA},   {0x26F0, 0x26F5},   {0x26F7, 0x26FA},   {0x26FD, 0x26FD},
    {0x2702, 0x2702},   {0x2705, 0x2705},   {0x2708, 0x270D},   {0x270F, 0x270F},
    {0x2712, 0x2712},   {0x2714, 0x2714},   {0x2716, 0x2716},   {0x271D, 0x271D},
    {0x2721, 0x2721},   {0x2728, 0x2728},   {0x2733, 0x2734},   {0x2744, 0x2744},
    {0x2747, 0x2747},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2763, 0x2764},   {0x2795, 0x2797},   {0x27A1, 0x27A1},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B07},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x3030, 0x3030},
    {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},   {0x1F004, 0x1F004},
    {0x1F0CF, 0x1F0CF}, {0x1F170, 0x1F171}, {0x1F17E, 0x1F17F}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F202}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F321},
    {0x1F324, 0x1F393}, {0x1F396, 0x1F397}, {0x1F399, 0x1F39B}, {0x1F39E, 0x1F3F0},
    {0x1F3F3, 0x1F3F5}, {0x1F3F7, 0x1F4FD}, {0x1F4FF, 0x1F53D}, {0x1F549, 0x1F54E},
    {0x1F550, 0x1F567}, {0x1F56F, 0x1F570}, {0x1F573, 0x1F57A}, {0x1F587, 0x1F587},
    {0x1F58A, 0x1F58D}, {0x1F590, 0x1F590}, {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A5},
    {0x1F5A8, 0x1F5A8}, {0x1F5B1, 0x1F5B2}, {0x1F5BC, 0x1F5BC}, {0x1F5C2, 0x1F5C4},
    {0x1F5D1, 0x1F5D3}, {0x1F5DC, 0x1F5DE}, {0x1F5E1, 0x1F5E1}, {0x1F5E3, 0x1F5E3},
    {0x1F5E8, 0x1F5E8}, {0x1F5EF, 0x1F5EF}, {0x1F5F3, 0x1F5F3}, {0x1F5FA, 0x1F64F},
    {0x1F680, 0x1F6C5}, {0x1F6CB, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6E0, 0x1F6E5},
    {0x1F6E9, 0x1F6E9}, {0x1F6EB, 0x1F6EC}, {0x1F6F0, 0x1F6F0}, {0x1F6F3, 0x1F6FC},
    {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F978},
    {0x1F97A, 0x1F9CB}, {0x1F9CD, 0x1F9FF}, {0x1FA70, 0x1FA74}, {0x1FA78, 0x1FA7A},
    {0x1FA80, 0x1FA86}, {0x1FA90, 0x1FAA8}, {0x1FAB0, 0x1FAB6}, {0x1FAC0, 0x1FAC2},
    {0x1FAD0, 0x1FAD6},
};

bool IsPictograph(char32_t c) {
    const Range* end = std::end(kEmoji);
    const Range* found = std::lower_bound(std::begin(kEmoji), end, c,
                                          [](const Range& r, char32_t v) { return r.last < v; });
    return found != end && found->first <= c;
}

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsSkinTone(char32_t c) {
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool IsTagSpec(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007E;
}

bool IsKeycapBase(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

// The end of the emoji that starts at `at`, or `at` when none starts there. An emoji is a keycap
// (base, optional U+FE0F, U+20E3), a pair of regional indicators, or a pictograph with an optional
// U+FE0F or skin tone, an optional tag sequence (tags closed by U+E007F), and any number of
// further such pictographs joined by U+200D.
size_t EmojiEnd(const std::u32string& in, size_t at) {
    const size_t n = in.size();
    if (IsKeycapBase(in[at])) {
        size_t j = at + 1;
        if (j < n && in[j] == 0xFE0F) {
            ++j;
        }
        return j < n && in[j] == 0x20E3 ? j + 1 : at;
    }
    if (IsRegionalIndicator(in[at]) && at + 1 < n && IsRegionalIndicator(in[at + 1])) {
        return at + 2;
    }
    auto element = [&in, n](size_t i) {
        if (i >= n || !IsPictograph(in[i])) {
            return i;
        }
        ++i;
        if (i < n && (in[i] == 0xFE0F || IsSkinTone(in[i]))) {
            ++i;
        }
        size_t tags = i;
        while (tags < n && IsTagSpec(in[tags])) {
            ++tags;
        }
        if (tags > i && tags < n && in[tags] == 0xE007F) {
            i = tags + 1;
        }
        return i;
    };
    size_t end = element(at);
    if (end == at) {
        return at;
    }
    while (end + 1 < n && in[end] == 0x200D) {
        const size_t next = element(end + 1);
        if (next == end + 1) {
            break;
        }
        end = next;
    }
    return end;
}

// The sample word list of the local profanity filter, under the content root.
constexpr const char* kWordList = "Data/ProfanityWordList";

}  // namespace

bool TextInputController::CheckIllegalityText(std::string_view text) {
    isBadwords = false;
    badWordList.clear();
    if (text.empty()) {
        return false;
    }
    EnsureWordList();
    badWordList = engine::Platform::Profanity().FindBadWords(text);
    isBadwords = !badWordList.empty();
    return isBadwords;
}

void TextInputController::EnsureWordList() {
    engine::LocalProfanityFilter& local = engine::Platform::Locals().profanity;
    if (local.WordCount() != 0) {
        return;
    }
    const std::filesystem::path file = engine::Assets::Resolve(engine::AssetKind::Text, kWordList);
    if (file.empty()) {
        engine::Log::Warning("TextInputController", std::string("no word list ") + kWordList);
        return;
    }
    local.LoadWordList(file);
}

bool TextInputController::CheckEmptyText(std::string_view text) {
    isEmpty = text.empty();
    return isEmpty;
}

size_t TextInputController::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (char32_t c : engine::TextMetrics::Decode(text)) {
        units += c >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool TextInputController::IsOutOfRangeNickname(std::string_view text) {
    const size_t length = Utf16Length(text);
    return text.empty() || length < 3 || length > 10;
}

bool TextInputController::IsOutOfRangeClubName(std::string_view text) const {
    const size_t length = Utf16Length(text);
    return length < 2 || length > 12;
}

std::string TextInputController::ReplaceSpaceText(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

std::string TextInputController::ReplaceNextLineText(std::string_view text) {
    std::string out(text);
    std::erase(out, '\n');
    return out;
}

int TextInputController::CalculateEnterText(std::string_view text, std::string_view /*ignored*/) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string TextInputController::ReplaceEmojiText(std::string_view text) {
    const std::u32string in = engine::TextMetrics::Decode(text);
    std::u32string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const size_t end = EmojiEnd(in, i);
        if (end > i) {
            i = end;
            continue;
        }
        out.push_back(in[i]);
        ++i;
    }
    return engine::TextMetrics::Encode(out);
}
