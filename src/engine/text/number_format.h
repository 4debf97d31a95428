#pragma once

#include <string>

// With a comma between groups of three digits, in every language: 1234567 is "1,234,567".
std::string formatThousands(long long number);

// Minutes and seconds with at least two digits each: 59 is "00:59" and 6000 is "100:00".
std::string formatMinutesAndSeconds(int seconds);
