#include "playtest/gallery/gallery.h"
#include "support/game_test.h"

#include <filesystem>
#include <sstream>

namespace {

using GalleryTest = GameTest;

// A lesson shows only to a player who has not yet finished it, and the level's scene finishes every lesson: after it,
// in the storage folder given, the lesson's scene must still find its lesson.
TEST_F(GalleryTest, EachSceneStartsFromASaveOfItsOwnInTheFolderGiven) {
    platform::Options shared = options;
    shared.storageFolder = storage.name() + "/saves";
    std::filesystem::create_directories(shared.storageFolder);
    for (const char* scene : {"level", "tutorial-map"}) {
        std::ostringstream pictures;
        EXPECT_TRUE(playtest::takeGallery(shared, {.folder = storage.name() + "/pictures", .prefix = scene}, pictures))
            << scene;
        EXPECT_THAT(pictures.str(), testing::HasSubstr(std::string(scene) + "-")) << scene;
    }
}

} // namespace
