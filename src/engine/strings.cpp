/*
 * Cuts, joins and converts text. The list functions rest on split, and toNumber and toInt on
 * parseNumber, which alone decides what counts as a number. Text that is no number gives none or 0
 * rather than an exception.
 */
#include "engine/strings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace strings {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> items;
    // Each round cuts off the front, and what follows the last separator is the last item: "a,,b"
    // gives "a", "" and "b", while "a," gives "a" and "".
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    items.emplace_back(text);
    return items;
}

std::vector<std::string> splitUnlessEmpty(std::string_view text, char separator) {
    return text.empty() ? std::vector<std::string>{} : split(text, separator);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool lists(std::string_view text, std::string_view item, char separator) {
    return std::ranges::count(split(text, separator), item) > 0;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const std::string& item : items) {
        // Compared by address, not by value, so a later item equal to the first still gets its
        // separator.
        if (&item != &items.front())
            text += separator;
        text += item;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // std::from_chars accepts neither a plus sign nor a "0x" prefix, so both are taken off first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal)
        text.remove_prefix(2);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto [stop, error] = std::from_chars(text.data(), end, number, format);
    // The whole text must be used up, so "12px" is none; so are "inf" and "1e999".
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number)
                                                                                         : std::nullopt;
}

double toNumber(std::string_view text) {
    return parseNumber(text).value_or(0);
}

int toInt(std::string_view text) {
    // Clamped before the cast, which is undefined for a double outside the range of int: "3e9"
    // gives 2147483647, and "-2.7" gives -2.
    return static_cast<int>(std::clamp<double>(toNumber(text), INT_MIN, INT_MAX));
}

bool toFlag(std::string_view text) {
    // Setting this bit turns 'T' (0x54) into 't' (0x74) and leaves lower case as it is.
    constexpr char LOWER_CASE_BIT = 'a' - 'A';
    return std::ranges::equal(text, std::string_view("true"),
                              [](char given, char wanted) { return (given | LOWER_CASE_BIT) == wanted; });
}

std::string fromNumber(double number) {
    char digits[400]; // The longest double in fixed notation has 327 characters.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed).ptr};
}

} // namespace strings
