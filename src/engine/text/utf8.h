#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts by code point. A byte that is no valid UTF-8 counts as one replacement character.
namespace utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
// UTF-16 bytes, told by their byte-order mark or by the zero beside a first "<", as UTF-8. None for any other text, or
// for UTF-16 that breaks off or pairs its surrogates wrongly.
std::optional<std::string> fromUtf16(std::string_view bytes);

int length(std::string_view text);
// A range that reaches outside the text is cut to it.
std::string substring(std::string_view text, int start, int count);
// At most that many characters as a reader sees them (a letter with its accents is one), each with at most that many
// accents; a text that was longer ends in an ellipsis.
std::string shortened(std::string_view text, int mostCharacters, int mostMarks);
// One text for each character.
std::vector<std::string> characters(std::string_view text);

// The German sharp s becomes "SS".
std::string upper(std::string_view text);
std::string lower(std::string_view text);

} // namespace utf8
