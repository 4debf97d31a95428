#include "support/game_test.h"

#include <sstream>

using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

class StackUsageTest : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        playtest::Session::recordStackUsage("");
    }

    std::vector<std::string> lines() {
        std::vector<std::string> lines;
        std::istringstream text(platform::readNativeFile(file).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    const std::string file = storage.name() + "/usage.txt";
};

// The game draws no frames of its own here: the pictures of a level at rest are seen all the same.
TEST_F(StackUsageTest, AGameAddsThePicturesThatALevelDrawsAsItEnds) {
    playtest::Session::recordStackUsage(file);
    start().enterLevel("ChapterWonderland11");
    game->wait(1);
    EXPECT_THAT(lines(), Not(Contains(StartsWith("level"))));
    close();
    const std::vector<std::string> drawn = lines();
    EXPECT_THAT(drawn, Contains("level\tpackage_common_ingame/textures/1x\thudBackground_left"));
    EXPECT_THAT(drawn, Contains("level\tpackage_common_ingame/textures/1x\tgem_red"));
    EXPECT_THAT(drawn, Not(Contains(StartsWith("bonus game"))));

    // A second game adds its lines after the first's.
    start().enterLevel("ChapterWonderland11");
    close();
    const std::vector<std::string> both = lines();
    ASSERT_GT(both.size(), drawn.size());
    EXPECT_EQ(std::vector(both.begin(), both.begin() + static_cast<long>(drawn.size())), drawn);
}

} // namespace
