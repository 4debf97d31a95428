/*
 * Formats whole numbers for display, with grouping commas or as minutes and seconds.
 */
#include "engine/text/number_format.h"

#include <fmt/format.h>

std::string formatThousands(long long number) {
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // From the right, so insertions leave earlier positions valid: 1234567 is cut at 4, then 1.
    // Skipping the sign keeps -123 free of a comma.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, ",");
    return text;
}

std::string formatMinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
