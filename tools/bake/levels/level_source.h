#pragma once

#include "bake/words/phrases.h"
#include "models/books.h"
#include "models/level/level_definitions.h"

namespace bake {

/// A level as its source describes it, with the lines that its parts came from.
struct LevelSource {
    std::string id;
    bool last = false;
    LevelDefinitions file;

    Location start;
    Location oddsLine;
    Location boardLine;
    std::vector<Location> goalLines;
    std::vector<Location> borderLines;
    std::vector<Location> gardenLines;
};

/// The levels of one ".levels" file, in order. They are not yet checked against the rules of the game.
std::vector<LevelSource> parseLevels(const std::string& file, std::string_view text, books::Chapter chapter,
                                     const Phrases& phrases);

} // namespace bake
