#include "ui/TextInputController.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/platform/profanity_filter.h"
#include "engine/widgets/text_metrics.h"

namespace {

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsSkinTone(char32_t c) {
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool IsTag(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007F;
}

bool IsKeycapBase(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

// Code points that are emoji on their own (with or without U+FE0F).
bool IsPictograph(char32_t c) {
    if (c >= 0x1F000 && c <= 0x1FAFF) {
        return true;
    }
    if (c >= 0x2600 && c <= 0x27BF) {
        return true;
    }
    if (c >= 0x2B05 && c <= 0x2B07) {
        return true;
    }
    if (c >= 0x2934 && c <= 0x2935) {
        return true;
    }
    if (c >= 0x231A && c <= 0x231B) {
        return true;
    }
    if (c >= 0x23E9 && c <= 0x23FA) {
        return true;
    }
    if (c >= 0x2194 && c <= 0x21AA) {
        return true;
    }
    if (c >= 0x25AA && c <= 0x25FE) {
        return true;
    }
    switch (c) {
        case 0x00A9:
        case 0x00AE:
        case 0x203C:
        case 0x2049:
        case 0x2122:
        case 0x2139:
        case 0x2328:
        case 0x23CF:
        case 0x24C2:
        case 0x2B1B:
        case 0x2B1C:
        case 0x2B50:
        case 0x2B55:
        case 0x3030:
        case 0x303D:
        case 0x3297:
        case 0x3299:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool TextInputController::CheckIllegalityText(std::string_view text) {
    isBadwords = false;
    badWordList.clear();
    if (text.empty()) {
        return false;
    }
    badWordList = engine::Platform::Profanity().FindBadWords(text);
    isBadwords = !badWordList.empty();
    return isBadwords;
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
    // Takes the modifiers, variation selectors and tags that may follow an emoji, and another
    // emoji joined on by U+200D, so a whole sequence goes at once.
    auto skipTail = [&in](size_t at) {
        while (at < in.size()) {
            const char32_t c = in[at];
            if (c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || IsSkinTone(c) || IsTag(c)) {
                ++at;
            } else if (c == 0x200D && at + 1 < in.size() &&
                       (IsPictograph(in[at + 1]) || IsRegionalIndicator(in[at + 1]))) {
                at += 2;
            } else {
                break;
            }
        }
        return at;
    };
    while (i < in.size()) {
        const char32_t c = in[i];
        if (IsKeycapBase(c)) {
            size_t j = i + 1;
            if (j < in.size() && in[j] == 0xFE0F) {
                ++j;
            }
            if (j < in.size() && in[j] == 0x20E3) {
                i = j + 1;
                continue;
            }
            out.push_back(c);
            ++i;
            continue;
        }
        if (IsRegionalIndicator(c)) {
            i = (i + 1 < in.size() && IsRegionalIndicator(in[i + 1])) ? i + 2 : i + 1;
            i = skipTail(i);
            continue;
        }
        if (IsPictograph(c) || IsSkinTone(c)) {
            i = skipTail(i + 1);
            continue;
        }
        if (c == 0xFE0F || c == 0x200D || c == 0x20E3 || IsTag(c)) {
            ++i;  // a stray part of a sequence whose head was removed or never typed
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return engine::TextMetrics::Encode(out);
}
