/*
 * Checks that the sound constants and the baked asset folders agree in both directions. The
 * constants are parsed out of the header's text, and the files are listed from the folders that
 * the game would load. Each book's constants are matched with its chapters and then struck off, so
 * that what is left must be exactly the common sounds.
 */
#include "models/books.h"
#include "services/content/asset_folders.h"
#include "services/sound/sound_table.h"
#include "support/engine_test.h"

#include <map>
#include <set>
#include <sstream>

using namespace testing;

namespace {

// Constant to file name, read from the header itself so that a new constant cannot escape the test.
std::map<std::string, std::string> declaredSounds() {
    std::map<std::string, std::string> sounds;
    std::istringstream header(platform::readNativeFile(SOUND_TABLE_HEADER).value());
    for (std::string word, constant, value; header >> word;) {
        if (word != "constexpr")
            continue;
        // Reads type, name, equals sign and value as words parted by blanks, so a value must hold
        // no blank itself.
        header >> word >> constant >> word >> value;
        // Drops the semicolon. A quoted value then loses its quotes, while any other is taken as
        // the name of a constant declared earlier; at throws if there is none.
        value.pop_back();
        sounds[constant] = value.starts_with('"') ? value.substr(1, value.size() - 2) : sounds.at(value);
    }
    return sounds;
}

std::set<std::string> soundsIn(const asset_folders::Folders& folders) {
    std::set<std::string> names;
    for (const platform::Path& folder : folders)
        for (const platform::Path& file : platform::current().files().listTree(folder))
            if (file.extension() == ".ogg")
                names.insert(file.baseName());
    return names;
}

using SoundTableTest = EngineTest;

} // namespace

TEST_F(SoundTableTest, EverySoundIsBakedWhereItIsPlayed) {
    std::map<std::string, std::string> sounds = declaredSounds();
    for (const books::Book& book : books::all()) {
        std::string prefix = "MUSIC_";
        // The size of the literal counts its closing null, hence the minus one: ChapterWonderland
        // gives MUSIC_WONDERLAND, to which _1 or _STORYPANEL is added.
        for (char letter : std::string(book.chapterPrefix).substr(std::size("Chapter") - 1))
            prefix += std::toupper(letter);
        const std::string story = sounds.at(prefix + "_STORYPANEL");
        for (int number = 1; number <= books::CHAPTERS_PER_BOOK; ++number) {
            const std::string tune = sounds.at(prefix + "_" + std::to_string(number));
            const std::string chapter = book.chapterId(number);
            EXPECT_THAT(soundsIn(asset_folders::level(book.id, chapter, false, false)), ElementsAre(tune));
            EXPECT_THAT(soundsIn(asset_folders::level(book.id, chapter, true, false)), Contains(story));
        }
        EXPECT_THAT(soundsIn(asset_folders::level(book.id, book.chapterId(6), false, true)), Contains(story));
        EXPECT_EQ(SoundTable::bookMusic(book.package), sounds.at(std::string("MUSIC_BOOK_") + book.package));
        // MUSIC_BOOK_ constants do not begin with this prefix, so they stay and are expected among
        // the common sounds.
        std::erase_if(sounds, [&](const auto& sound) { return sound.first.starts_with(prefix); });
    }

    std::set<std::string> common;
    for (const auto& [constant, name] : sounds)
        common.insert(name);
    EXPECT_THAT(soundsIn(asset_folders::common()), ContainerEq(common));
}

TEST_F(SoundTableTest, TheMatchSoundStopsClimbingAtTheEighth) {
    EXPECT_EQ(SoundTable::matchSound(0), SoundTable::SFX_MATCH_LEVEL_1);
    // The argument is not the level itself: 0 gives the first sound and 2 the second.
    EXPECT_EQ(SoundTable::matchSound(2), SoundTable::SFX_MATCH_LEVEL_2);
    EXPECT_EQ(SoundTable::matchSound(11), SoundTable::SFX_MATCH_LEVEL_8);
}
