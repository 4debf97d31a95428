#pragma once

namespace dracula {

// The torches and candle sticks of the level count themselves in and out, and the candles count those that burn.
// All three are 0 again once the level's lights are gone.
int totalTorches();
int totalCandles();
int totalLit();
// From 0 to 1; 0 where there are none.
double litCandleShare();

} // namespace dracula
