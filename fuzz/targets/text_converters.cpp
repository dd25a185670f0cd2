// The text converters, through their public functions only: the tolerant number readers, the
// UTF-8 helpers, the emoji and length rules of typed text, and the colour codes.
//
// The input is the text itself; its first eight bytes are also read as the number whose text the
// readers must give back unchanged.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "core/Utils.h"
#include "engine/crypto.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"
#include "ui/TextInputController.h"

namespace fuzz {

namespace {

// Without a precision argument, to_chars writes the fewest digits that still read back as the same
// value, so any difference after reading lies with the reader. It writes no terminating zero,
// hence the string ends at result.ptr.
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void CheckNumbersRoundTrip(Bytes input) {
    std::uint64_t bits = 0;
    // An input under eight bytes leaves the rest of bits zero, and the min keeps the copy inside
    // the input.
    std::memcpy(&bits, input.data(), std::min(input.size(), sizeof bits));
    const auto asInt64 = static_cast<std::int64_t>(bits);
    // Keeps the low 32 bits, so 0xFFFFFFFF gives -1 and negative numbers are covered too.
    const auto asInt = static_cast<int>(static_cast<std::uint32_t>(bits));
    Require(Utils::IntConvert(std::to_string(asInt)) == asInt, "an int reads back from its text");
    Require(Utils::Int64Convert(std::to_string(asInt64)) == asInt64,
            "an int64 reads back from its text");
    Require(Utils::UInt64Convert(std::to_string(bits)) == bits, "a uint64 reads back from its text");
    double asDouble = 0.0;
    std::memcpy(&asDouble, &bits, sizeof asDouble);
    // NaN never equals itself, so the comparison below would fail even for a right reading;
    // infinities are left out with it.
    if (std::isfinite(asDouble)) {
        Require(Utils::DoubleConvert(Shortest(asDouble)) == asDouble,
                "a double reads back from its shortest text");
    }
    float asFloat = 0.0f;
    const auto low = static_cast<std::uint32_t>(bits);
    std::memcpy(&asFloat, &low, sizeof asFloat);
    if (std::isfinite(asFloat)) {
        Require(Utils::FloatConvert(Shortest(asFloat)) == asFloat,
                "a float reads back from its shortest text");
    }
}

// A text that reads as a narrow integer reads as the same number in every wider type.
void CheckWidthsAgree(std::string_view text) {
    // Only a nonzero result binds the wider reader. If "70000" gives 0 as a short, IntConvert may
    // still give 70000.
    if (const std::int16_t narrow = Utils::ShortConvert(text); narrow != 0) {
        Require(Utils::IntConvert(text) == narrow, "a short reads as the same int");
    }
    if (const int narrow = Utils::IntConvert(text); narrow != 0) {
        Require(Utils::Int64Convert(text) == narrow, "an int reads as the same int64");
    }
    if (const std::uint32_t narrow = Utils::UIntConvert(text); narrow != 0) {
        Require(Utils::UInt64Convert(text) == narrow, "a uint reads as the same uint64");
        // Every 32-bit unsigned value fits in an int64, so the signed reader has to agree as well.
        Require(Utils::Int64Convert(text) == narrow, "a uint reads as the same int64");
    }
    if (const std::uint8_t narrow = Utils::ByteConvert(text); narrow != 0) {
        Require(Utils::UshortConvert(text) == narrow, "a byte reads as the same ushort");
    }
}

void CheckUtf8(std::string_view text) {
    const std::size_t count = engine::Utf8::CountCodePoints(text);
    Require(count <= text.size(), "no more code points than bytes");
    // Five code points are cut at 0, 1, 2 and 5. An empty text is still cut at 1, more than it
    // has, which is why the count below is held to the smaller of limit and count.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, count / 2, count}) {
        const std::string_view cut = engine::Utf8::Truncate(text, limit);
        // Comparing the pointers shows the cut is a view into the same text, so even an empty cut
        // must start where the text does.
        Require(cut.data() == text.data() && cut.size() <= text.size(),
                "a cut is a prefix of the text");
        Require(engine::Utf8::CountCodePoints(cut) == std::min(limit, count),
                "a cut keeps as many code points as it may");
        Require(!engine::Utf8::IsValid(text) || engine::Utf8::IsValid(cut),
                "a cut never ends inside a character");
    }
    if (engine::Utf8::IsValid(text)) {
        std::size_t astral = 0;
        for (const char c : text) {
            // A lead byte of the form 11110xxx opens a four-byte character, which UTF-16 writes as
            // a surrogate pair. The bytes F0 9F 98 80 are one code point and one astral, so two
            // units. In a damaged text such a byte may stand alone, hence the validity test around
            // the count.
            astral += (static_cast<unsigned char>(c) & 0xF8) == 0xF0 ? 1 : 0;
        }
        Require(TextInputController::Utf16Length(text) == count + astral,
                "a character beyond the first plane counts two units");
    }
}

void CheckTypedText(std::string_view text) {
    const std::string withoutEmoji = TextInputController::ReplaceEmojiText(text);
    // A byte that starts no character reads as U+FFFD, three bytes: only a well-formed text is
    // bound never to grow.
    if (engine::Utf8::IsValid(text)) {
        Require(withoutEmoji.size() <= text.size(), "removing emoji never adds bytes");
    } else {
        // Two stray bytes may thus become six, but no more.
        Require(withoutEmoji.size() <= 3 * text.size(),
                "a byte that starts no character becomes one replacement character at most");
    }
    Require(engine::Utf8::IsValid(withoutEmoji), "removing emoji leaves a text well-formed");
    bool ascii = true;
    for (const char c : text) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    Require(!ascii || withoutEmoji == text, "a text of plain ASCII has no emoji");
    const std::string withoutSpaces = TextInputController::ReplaceSpaceText(text);
    Require(withoutSpaces.find(' ') == std::string::npos, "no space is left");
    const std::string oneLine = TextInputController::ReplaceNextLineText(text);
    Require(oneLine.find('\n') == std::string::npos, "no line feed is left");
    // A line feed is one byte, so the bytes lost equal the feeds removed: "a\nb\n" shrinks from 4
    // to 2 and must count 2. Dropping any other byte uncounted would break the equality.
    Require(TextInputController::CalculateEnterText(text) ==
                static_cast<int>(text.size() - oneLine.size()),
            "the line feeds counted are the ones removed");
}

// Both readers must give a colour for any text, even one that is no colour code. A NaN channel
// fails too, since its comparisons are false.
void CheckColour(std::string_view text) {
    for (const engine::Color colour : {Utils::HexToColor(text), Utils::HexCodeToColor(text)}) {
        for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
            Require(channel >= 0.0f && channel <= 1.0f, "a colour channel lies in 0 to 1");
        }
    }
}

}  // namespace

void SetUpTextConverters() {
    SetUpWorld();
}

// No byte is spent on picking a part: every check runs on the whole input.
void OneTextConverters(Bytes input) {
    const std::string_view text = Text(input);
    CheckNumbersRoundTrip(input);
    CheckWidthsAgree(text);
    CheckUtf8(text);
    CheckTypedText(text);
    CheckColour(text);
}

}  // namespace fuzz
