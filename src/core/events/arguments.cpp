#include "core/events/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace event_arguments {

// Anything but a number reads as 0. The range is that of an int, which most listeners take.
double parseNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::abs(number) <= std::numeric_limits<int>::max() ? number : 0;
}

std::string formatNumber(double number) {
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, 10).ptr};
}

} // namespace event_arguments
