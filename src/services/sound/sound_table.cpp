/*
 * Finds a sound's file from a constant's name that is put together at run time. bookMusic and
 * matchSound add their family's prefix and hand the result to byName, which scans a fixed list.
 * What comes back views a literal, so nothing returned points into the temporary string.
 */
#include "services/sound/sound_table.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

const std::string MUSIC_BOOK_ = "MUSIC_BOOK_";
const std::string SFX_MATCH_LEVEL_ = "SFX_MATCH_LEVEL_";

} // namespace

std::string_view SoundTable::byName(std::string_view constant) {
    static constexpr std::pair<std::string_view, Id> NAMED[] = {
        {"MUSIC_BOOK_package_book_wonderland", MUSIC_BOOK_package_book_wonderland},
        {"MUSIC_BOOK_package_book_oz", MUSIC_BOOK_package_book_oz},
        {"MUSIC_BOOK_package_book_dracula", MUSIC_BOOK_package_book_dracula},
        {"MUSIC_BOOK_package_book_pan", MUSIC_BOOK_package_book_pan},
        {"MUSIC_BOOK_package_book_jungleBook", MUSIC_BOOK_package_book_jungleBook},
        {"SFX_MATCH_LEVEL_1", SFX_MATCH_LEVEL_1},
        {"SFX_MATCH_LEVEL_2", SFX_MATCH_LEVEL_2},
        {"SFX_MATCH_LEVEL_3", SFX_MATCH_LEVEL_3},
        {"SFX_MATCH_LEVEL_4", SFX_MATCH_LEVEL_4},
        {"SFX_MATCH_LEVEL_5", SFX_MATCH_LEVEL_5},
        {"SFX_MATCH_LEVEL_6", SFX_MATCH_LEVEL_6},
        {"SFX_MATCH_LEVEL_7", SFX_MATCH_LEVEL_7},
        {"SFX_MATCH_LEVEL_8", SFX_MATCH_LEVEL_8},
    };
    for (const auto& [name, file] : NAMED)
        if (name == constant)
            return file;
    return {};
}

std::string_view SoundTable::bookMusic(std::string_view package) {
    return byName(MUSIC_BOOK_ + std::string(package));
}

std::string_view SoundTable::matchSound(int pass) {
    const int highest = 8;
    // Passes outside the range are pulled in before the name is built: 0 gives SFX_MATCH_LEVEL_1
    // and 12 gives SFX_MATCH_LEVEL_8, so the lookup finds a row for any int.
    return byName(SFX_MATCH_LEVEL_ + std::to_string(std::clamp(pass, 1, highest)));
}
