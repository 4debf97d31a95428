#include "book/popup/powerup_select.h"
#include "book_test.h"
#include "events/interface_events.h"
#include "playtest/sight.h"
#include "ui/widgets/texture_button.h"

namespace {

class PowerupPanelTest : public BookTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BookTest::SetUp();
        startOn(GetParam());
        Game::currentPlayer().tutorialEnabled = false;
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, PowerupPanelTest, testing::Values("tablet", "phone"));

// The longest chapter name bends its title furthest to the right, where the close button stands.
TEST_P(PowerupPanelTest, TheLevelNumberOfALongTitleShowsBesideTheCloseButton) {
    const std::string chapter = "ChapterWonderland2";
    setStates(chapter, {LevelRecordState::OPEN});
    openAt(chapter);
    appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, chapter, 4, 0, 0);
    game->wait(1.5);
    const auto* panel = playtest::findShown<PowerupSelect>();
    ASSERT_NE(panel, nullptr);
    const auto* close = dynamic_cast<const TextureButton*>(panel->children().back());
    ASSERT_NE(close, nullptr);

    std::optional<Rect> title;
    for (const playtest::ShownText& shown : playtest::shownTexts())
        if (shown.text == "THE CATERPILLAR'S ADVICE - 4")
            title = shown.area;
    ASSERT_TRUE(title.has_value());
    EXPECT_LT(title->right(), close->stageBounds().x);
    // On a phone it stands in just far enough to be whole on the stage.
    EXPECT_NEAR(close->stageBounds().center().x - panel->localToGlobal({}).x, Constants::isPhone() ? 286 : 300, 0.5);
    EXPECT_LE(close->stageBounds().right(), Constants::GameWidth());
}

} // namespace
