/*
 * Converts and edits UTF-8 text by decoding it to code points, working on those and encoding the
 * result. Since decode() replaces invalid bytes, the edited texts come back as valid UTF-8 even
 * where nothing else changed. Only shortened() looks at whole graphemes; the other functions count
 * an accent that has its own code point as a separate character.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t SHARP_S = 0xDF;

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                            static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters += bytes > 0 ? static_cast<char32_t>(character) : REPLACEMENT;
        // A failed read still moves on by one byte, so the loop ends, and a sequence cut off after
        // two of its three bytes gives two replacements.
        text.remove_prefix(bytes > 0 ? static_cast<size_t>(bytes) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        // The call returns how many of the four bytes it filled, and 0 for a value above 0x10FFFF,
        // which then adds nothing.
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

std::optional<std::string> fromUtf16(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // The even length lets unit() read two bytes at every step without passing the end.
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    const bool bigEndian = (byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0 && byte(1) == '<');
    const bool littleEndian = (byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == '<' && byte(1) == 0);
    if (!bigEndian && !littleEndian)
        return std::nullopt;
    const auto unit = [&](size_t at) -> char32_t {
        return bigEndian ? byte(at) << 8 | byte(at + 1) : byte(at + 1) << 8 | byte(at);
    };
    std::u32string characters;
    // Read in the detected order, either byte-order mark gives 0xFEFF, and it is left out of the
    // result.
    for (size_t at = unit(0) == 0xFEFF ? 2 : 0; at < bytes.size(); at += 2) {
        char32_t character = unit(at);
        // A low surrogate is valid only after a high one, and the branch below consumes those.
        if (character >= 0xDC00 && character < 0xE000)
            return std::nullopt;
        if (character >= 0xD800 && character < 0xDC00) {
            at += 2;
            if (at >= bytes.size() || unit(at) < 0xDC00 || unit(at) >= 0xE000)
                return std::nullopt;
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            character = 0x10000 + ((character - 0xD800) << 10) + (unit(at) - 0xDC00);
        }
        characters += character;
    }
    return encode(characters);
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string substring(std::string_view text, int start, int count) {
    const std::u32string characters = decode(text);
    // A start past the end would make substr throw. A negative one becomes 0 and leaves the count
    // as it is: -2 and 3 on "hello" give "hel".
    const size_t first = std::min(static_cast<size_t>(std::max(start, 0)), characters.size());
    return encode(characters.substr(first, static_cast<size_t>(std::max(count, 0))));
}

std::string shortened(std::string_view text, int mostCharacters, int mostMarks) {
    const std::u32string characters = decode(text);
    std::u32string kept;
    utf8proc_int32_t state = 0;
    int count = 0;
    int marks = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto character = static_cast<utf8proc_int32_t>(characters[i]);
        // The break test carries its state from pair to pair, so it must see the original
        // characters in order, including marks that were not kept.
        if (i == 0 ||
            utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(characters[i - 1]), character, &state)) {
            // The ellipsis is added only once a further character begins: with a limit of 3, "hel"
            // stays and "hello" becomes "hel…".
            if (++count > mostCharacters)
                return encode(kept) + "\u2026";
            marks = 0;
        }
        const utf8proc_category_t category = utf8proc_category(character);
        const bool mark = category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
        // Surplus marks are dropped without an ellipsis.
        if (!mark || ++marks <= mostMarks)
            kept += characters[i];
    }
    return encode(kept);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char32_t character : decode(text))
        result.push_back(encode({&character, 1}));
    return result;
}

std::string upper(std::string_view text) {
    std::u32string result;
    for (const char32_t character : decode(text)) {
        // utf8proc_toupper maps one code point to one, so this letter needs its own case, and the
        // text can grow: "Straße" has 6 characters, "STRASSE" 7.
        if (character == SHARP_S)
            result += U"SS";
        else
            result += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
    }
    return encode(result);
}

// One code point stays one, so the length holds, and the "SS" made by upper() comes back as "ss".
std::string lower(std::string_view text) {
    std::u32string result = decode(text);
    for (char32_t& character : result)
        character = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
    return encode(result);
}

} // namespace utf8
