#include "services/sound/sound_table.h"

#include <algorithm>
#include <array>
#include <utility>

std::string_view SoundTable::bookMusic(std::string_view package) {
    static constexpr std::pair<std::string_view, Id> TUNES[] = {
        {"package_book_wonderland", MUSIC_BOOK_package_book_wonderland},
        {"package_book_oz", MUSIC_BOOK_package_book_oz},
        {"package_book_dracula", MUSIC_BOOK_package_book_dracula},
        {"package_book_pan", MUSIC_BOOK_package_book_pan},
        {"package_book_jungleBook", MUSIC_BOOK_package_book_jungleBook},
    };
    for (const auto& [book, tune] : TUNES)
        if (book == package)
            return tune;
    return {};
}

std::string_view SoundTable::matchSound(int pass) {
    static constexpr std::array LADDER = {SFX_MATCH_LEVEL_1, SFX_MATCH_LEVEL_2, SFX_MATCH_LEVEL_3, SFX_MATCH_LEVEL_4,
                                          SFX_MATCH_LEVEL_5, SFX_MATCH_LEVEL_6, SFX_MATCH_LEVEL_7, SFX_MATCH_LEVEL_8};
    return LADDER[std::clamp<int>(pass, 1, LADDER.size()) - 1];
}
