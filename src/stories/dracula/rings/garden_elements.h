#pragma once

namespace dracula {

// The torches and candle sticks of the level count themselves in and out, and the candles count those that burn: the
// level's TOTAL_TORCHES, TOTAL_CANDLES and TOTAL_LIT. All three are 0 again once the level's lights are gone.
int totalTorches();
int totalCandles();
int totalLit();
// From 0 to 1; 0 where there are none.
double litCandleShare();

} // namespace dracula
