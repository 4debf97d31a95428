#pragma once

#include "engine/geometry.h"

#include <vector>

// Where the runs of the book's figures stand: each is baked with its feet on these points, and a run in eight
// directions has one for each, from the left clockwise.
namespace pan::pivots {

using Pivots = std::vector<Point>;

inline const Pivots PETER_IDLE{{31, 108}};
inline const Pivots PETER_FLY{{50, 75}, {50, 75}, {55, 70}, {60, 75}, {60, 75}, {60, 80}, {55, 90}, {55, 80}};
inline const Pivots PETER_GRAB{{68, 55}, {47, 79}, {34, 79}, {45, 75}, {50, 58}, {48, 49}, {31, 43}, {57, 51}};
inline const Pivots PETER_PANIC{{36, 125}};
inline const Pivots PETER_KNOCK_OUT{{58, 118}};

inline const Point SHADOW_IDLE{38, 29};
inline const Point SHADOW_DAZED{35, 70};
inline const Pivots SHADOW_FLY{{40, 61}, {46, 52}, {55, 48}, {65, 52}, {69, 60}, {70, 71}, {53, 70}, {46, 69}};

inline const Pivots WENDY_IDLE{{27, 92}};
inline const Pivots WENDY_FLY{{37, 63}, {28, 60}, {23, 64}, {30, 63}, {35, 63}, {28, 51}, {30, 40}, {36, 51}};

inline const Pivots TOOTLES_IDLE{{21, 70}};
inline const Pivots TOOTLES_DAZED{{31, 61}};
inline const Pivots TOOTLES_WALK{{18, 68}, {20, 66}, {25, 60}, {31, 63}, {31, 63}, {28, 65}, {26, 68}, {20, 67}};
inline const Pivots TOOTLES_RUN{{28, 70}, {30, 70}, {30, 66}, {35, 68}, {34, 66}, {26, 65}, {30, 63}, {31, 67}};
inline const Pivots TOOTLES_LEAP{{67, 73}, {50, 91}, {25, 89}, {24, 89}, {25, 69}, {20, 62}, {35, 64}, {61, 66}};

inline const Pivots TINKER_BELL_IDLE{{31, 64}};
inline const Pivots TINKER_BELL_FLY{{32, 57}, {34, 59}, {32, 60}, {29, 60}, {29, 60}, {26, 57}, {31, 57}, {31, 56}};

// In the fight on deck Peter's idle and flight stand a few pixels from where they stand elsewhere.
inline const Pivots DUELLING_PETER_IDLE{{30, 105}};
inline const Pivots DUELLING_PETER_FLY{{40, 71}, {46, 62}, {55, 58}, {65, 62}, {69, 70}, {70, 81}, {53, 80}, {46, 79}};
inline const Pivots PETER_FIGHT{{50, 116}, {50, 115}, {38, 116}, {50, 113}, {49, 109}, {41, 120}, {29, 122}, {40, 132}};
// A blow has four directions; each diagonal borrows the one before it.
inline const Pivots PETER_STRIKE{{50, 116}, {50, 116}, {38, 116}, {38, 116},
                                 {49, 109}, {49, 109}, {29, 122}, {29, 122}};

inline const Pivots HOOK_IDLE{{37, 92}};
inline const Pivots HOOK_WALK{{51, 92}, {50, 92}, {49, 92}, {54, 92}, {52, 93}, {50, 94}, {49, 93}, {49, 93}};
inline const Pivots HOOK_FIGHT{{55, 100}, {55, 99}, {55, 99}, {57, 101}, {56, 100}, {53, 101}, {55, 99}, {55, 99}};
inline const Pivots HOOK_HIT{{69, 93}, {69, 93}, {42, 89}, {42, 89}, {61, 77}, {61, 77}, {59, 95}, {59, 95}};

inline const Point MERMAID_IDLE{44, 62};
inline const Point MERMAID_HIT{61, 86};
// By the side of the ring that she lies on: left, top, right, bottom.
inline const Point MERMAID_SPAWN[] = {{44, 58}, {32, 58}, {18, 58}, {32, 52}};
// The swim of the mermaid on the path has none of its own, and stands where her idle does.
inline const Pivots MERMAID_SWIM{MERMAID_IDLE};
// The three poses of the volleyball mermaids, with and without the ball.
inline const Point VOLLEYBALL[] = {{58, 66}, {55, 64}, {58, 62}};

// Of the three birds of the lagoon.
inline const Point PHOENIX_IDLE[] = {{34, 47}, {34, 41}, {37, 51}};
inline const Point PHOENIX_FLY[] = {{42, 75}, {66, 61}, {58, 77}};

// The figures that no table places: London's walkers and Tiger Lily.
inline const Pivots STANDING{{50, 110}};

} // namespace pan::pivots
