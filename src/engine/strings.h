#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the game reads the lists and numbers inside its data files. Nothing here depends on the locale.
namespace strings {

// Cuts at every separator and trims nothing, so an empty text is one empty item.
std::vector<std::string> split(std::string_view text, char separator = ',');
// As split, but an empty text is an empty list.
std::vector<std::string> splitUnlessEmpty(std::string_view text, char separator = ',');
std::string join(const std::vector<std::string>& items, std::string_view separator = ",");
std::string_view trim(std::string_view text);
// Whether `part` stands anywhere in `text`, even inside a longer word.
bool contains(std::string_view text, std::string_view part);
// Whether one of the items between the separators is exactly `item`.
bool lists(std::string_view text, std::string_view item, char separator = ',');

// Decimal, or hexadecimal after "0x", with blanks around it. None for whatever is no finite number.
std::optional<double> parseNumber(std::string_view text);
// As parseNumber, but what is no number reads as 0.
double toNumber(std::string_view text);
// As toNumber, with the fraction cut off.
int toInt(std::string_view text);
// True only for "true", in any case.
bool toFlag(std::string_view text);
// Plain decimal, with as few digits as read back the same.
std::string fromNumber(double number);

} // namespace strings
