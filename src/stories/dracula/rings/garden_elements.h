#pragma once

#include <string_view>

namespace dracula {

// How many of the garden's torches or candle sticks burn, from 0 to 1. It is 0 where there are none.
double litShare(std::string_view slotType);

} // namespace dracula
