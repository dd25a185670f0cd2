#include "ui/TextInputController.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/profanity_filter.h"
#include "engine/unicode.h"
#include "engine/widgets/text_metrics.h"

namespace {

using engine::Unicode::IsEmojiModifier;
using engine::Unicode::IsRegionalIndicator;

// Keycap bases are Emoji=Yes, yet a plain digit is no emoji: they count only inside a keycap.
bool IsKeycapBase(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

bool IsPictograph(char32_t c) {
    return engine::Unicode::IsEmoji(c) && !IsKeycapBase(c);
}

bool IsTagSpec(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007E;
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
        if (i < n && (in[i] == 0xFE0F || IsEmojiModifier(in[i]))) {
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
    return engine::Unicode::Utf16Length(text);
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
