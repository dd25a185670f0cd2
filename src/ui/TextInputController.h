#pragma once
// The checks and clean-ups applied to typed names, chat lines and texts. Each page that takes
// text owns one. Lengths are counted in UTF-16 code units, as the original platform counted them:
// a character outside the Basic Multilingual Plane counts two.

#include <string>
#include <string_view>
#include <vector>

class TextInputController {
public:
    // The bad words found by the last CheckIllegalityText.
    std::vector<std::string> badWordList;
    bool isEmpty = false;
    bool isBadwords = false;

    // True when the profanity filter finds at least one bad word; the words go to badWordList.
    // The device's own filter gets the sample word list of the content (Data/ProfanityWordList)
    // the first time it is asked with no words loaded.
    bool CheckIllegalityText(std::string_view text);
    bool CheckEmptyText(std::string_view text);
    // True for an empty text or a length outside 3..10.
    static bool IsOutOfRangeNickname(std::string_view text);
    // True for a length outside 2..12.
    bool IsOutOfRangeClubName(std::string_view text) const;

    // Removes every U+0020 space.
    static std::string ReplaceSpaceText(std::string_view text);
    // Removes every emoji of the Unicode emoji set (as of the ICU the client runs on, so emoji
    // newer than the game keep being caught): pictographs with or without the variation
    // selector U+FE0F, keycap sequences (a digit, "#" or "*", optional U+FE0F, U+20E3), skin-tone
    // modifiers, regional-indicator flag pairs, tag sequences and the zero-width-joiner sequences
    // that join them. Other symbols (a star, a note, a check mark) and a lone joiner or selector
    // stay.
    static std::string ReplaceEmojiText(std::string_view text);
    // Removes every line feed.
    static std::string ReplaceNextLineText(std::string_view text);
    // The number of line feeds; the second text plays no part.
    static int CalculateEnterText(std::string_view text, std::string_view ignored = {});

    static size_t Utf16Length(std::string_view text);

    // Loads the content's word list into the device's own filter when it holds no words.
    static void EnsureWordList();
};
